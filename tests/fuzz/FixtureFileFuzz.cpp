// Plays the input as a fixture file through the league: "Start" opens it, then match
// days are played until the season ends or one is refused. A played day moves the season
// on by one without a message. A refused day must leave the season and the page as they
// were, with one message that names the file and the match day and stays the size of a
// message; tried again, it is refused again the same way, since the file went back to where
// the day began. Inputs of even length play a season of 12 clubs, odd ones a season of 8:
// the mutations reach both, at the cost of one season a run rather than two.
//
// The season reads the file under the field reader's real limit, which inputs of a
// fuzzer's usual size never reach; so the input is also read field by field under a small
// limit, where every field held must stay within it and every reported position must lead
// back to the same field.

#include "fakes/LeagueRig.h"
#include "fakes/SeasonSnapshot.h"
#include "fakes/TestFiles.h"
#include "fuzz/FuzzCheck.h"
#include "platform/FieldReader.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>

using namespace kalvurem;
using namespace kalvurem::testing;

namespace {

// Room for the wording, the numbers and a quote of 40 characters, beside the path.
constexpr qsizetype messageRoom = 200;

void playSeason(int clubs, const QString& folder)
{
    LeagueRig rig;
    rig.random.fallback = 0.3f;
    rig.league.startUp();
    rig.league.chooseClubCount(clubs);
    rig.controls.directory = folder;
    const QString path = folder + QLatin1Char('/') + rig.s.DataDatei;

    rig.league.DataOpen();
    check(rig.dialogs.shown.isEmpty() && rig.league.isFixtureFileOpen(), "a regular file opens");

    while (rig.s.Spieltag < rig.s.Spieltage) {
        const double day = rig.s.Spieltag;
        const SeasonState seasonBefore = rig.s;
        const QStringList pageBefore = rig.page.lines();
        const int clearsBefore = rig.page.clears();

        const Outcome outcome = rig.league.SpieltagRechnung();

        if (outcome.isDone()) {
            check(rig.dialogs.shown.isEmpty(), "a played day shows no message");
            check(rig.s.Spieltag == day + 1, "a played day moves the season on by one");
            continue;
        }
        check(rig.dialogs.errors() == QStringList{outcome.message()},
              "a refused day shows its message once");
        check(outcome.message().contains(path), "the message names the file");
        check(outcome.message().startsWith(
                  QStringLiteral("Match day %1 ").arg(QString::number(day + 1))),
              "the message names the match day");
        check(outcome.message().size() <= path.size() + messageRoom,
              "the message stays the size of a message");
        check(sameSeason(rig.s, seasonBefore), "a refused day changed the season");
        check(rig.page.lines() == pageBefore && rig.page.clears() == clearsBefore,
              "a refused day changed the page");

        const Outcome again = rig.league.SpieltagRechnung();
        check(again.isRefused() && again.message() == outcome.message(),
              "the same day is refused again the same way");
        check(sameSeason(rig.s, seasonBefore), "a second refusal changed the season");
        return;
    }
}

void readFields(const QByteArray& input)
{
    constexpr qsizetype limit = 16;
    QByteArray bytes = input;
    QBuffer buffer(&bytes);
    // The reader reads ahead in chunks of its own, and it seeks back for every field here: a
    // buffered device would throw its buffer away and fill it afresh each time.
    buffer.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    FieldReader reader(buffer, limit);

    qint64 start = reader.position();
    for (;;) {
        const FieldRead field = reader.read();
        check(field.text.size() <= limit, "a field held stays within the limit");
        if (field.status == FieldRead::Status::End) {
            check(field.text.isEmpty(), "the end holds no field");
            return;
        }
        const qint64 after = reader.position();
        check(after > start && after <= bytes.size(), "every field moves the reader on");

        check(reader.seek(start), "a reported position can be sought");
        const FieldRead again = reader.read();
        check(again.status == field.status && again.text == field.text,
              "a reported position leads back to the same field");
        check(reader.position() == after, "and on to the same place");
        if (field.status == FieldRead::Status::TooLong) {
            return;
        }
        start = after;
    }
}

// Each input goes through a file, so the scratch folder lies in memory where Linux keeps
// one: a file on disk cost more than playing the input.
QString scratchFolderTemplate()
{
    const QString shared = QStringLiteral("/dev/shm");
    const QString base =
        QFileInfo(shared).isDir() && QFileInfo(shared).isWritable() ? shared : QDir::tempPath();
    return base + QStringLiteral("/fixture_file_fuzz-XXXXXX");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir(scratchFolderTemplate());
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const bool twelve = size % 2 == 0;
    const QString path = dir.filePath(QLatin1String(twelve ? "DATA12.KVD" : "DATA08.KVD"));
    // A new file each time: cutting the last one short and writing it again makes some
    // file systems (ext4) put it on disk at once, which took longer than playing the input.
    QFile::remove(path);
    check(writeFileBytes(path, input), "the input is written");
    playSeason(twelve ? 12 : 8, dir.path());
    readFields(input);
    return 0;
}
