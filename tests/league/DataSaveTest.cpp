/*
 * Saves a season through League::DataSave and checks the file on disk, the dialog shown and that
 * the season can go on afterwards. The fixture starts the game with a longer result file already
 * in place, so a replaced file, a kept one and one merely written over can be told apart.
 * Successful saves are compared with what ResultFileWriter makes of the same season. The refused
 * ones first set up one obstacle, take a snapshot of the folders, save, and compare the snapshot
 * again. The last test saves in a child process, because the signal it provokes could end the
 * whole test program.
 */
#include "fakes/FullDisk.h"
#include "fakes/LeagueRig.h"
#include "fakes/LeagueTestAccess.h"
#include "fakes/StartUpFolder.h"
#include "league/League.h"
#include "league/ResultFileWriter.h"
#include "platform/ProcessSetUp.h"

#include "fakes/QStringPrinting.h"
#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <csignal>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <ostream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kalvurem;
using namespace kalvurem::testing;

namespace {

const QString title = QStringLiteral("Ombrevik Hal Vessin");

// The game in its start-up folder, which already holds a result file from an earlier save.
struct Saving : public LeagueRig
{
    StartUpFolder folder;
    // 44 bytes a hundred times over, 4400 in all. A save that wrote over the old file without
    // cutting it would leave a tail of this text behind the new result, and the comparison with
    // fileNow() would fail.
    const QByteArray earlier =
        QByteArrayLiteral("an earlier result, longer than any new one\r\n").repeated(100);

    // The earlier file gets the name that a save without a name uses here, the tournament name
    // KalVurem plus the extension. Such a save must replace it, and a refused one must leave it as
    // it is.
    Saving()
    {
        controls.directory = folder.path();
        random.fallback = 0.5f;
        league.startUp();
        folder.write(QStringLiteral("KalVurem.kve"), earlier);
    }

    // Writes the season anew on every call, so calling it before and after a step shows whether
    // the step changed what would be saved. The tests compare files with this and do not check the
    // format itself.
    QByteArray fileNow() const { return ResultFileWriter(s).bytes(); }
    QString report(const QString& name) const
    {
        return QStringLiteral("Result saved in ") + folder.path() + QLatin1Char('/') + name;
    }
};

struct SavingTest : public ::testing::Test, public Saving
{
};

} // namespace

// The season is given a result file name of its own first. With an empty argument the save must go
// by the tournament name, neither writing to kept.kve nor changing that field.
TEST_F(SavingTest, AnEmptyNameSavesUnderTheTournamentNameAndReportsWhere)
{
    LeagueTestAccess::season(league).ErgebnisDatei = QStringLiteral("kept.kve");

    ASSERT_TRUE(league.DataSave(QString()).isDone());

    EXPECT_EQ(folder.read(QStringLiteral("KalVurem.kve")), fileNow());
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].kind, "report");
    EXPECT_EQ(dialogs.shown[0].title, title);
    EXPECT_EQ(dialogs.shown[0].text, report(QStringLiteral("KalVurem.kve")));
    // The operation filled in its own copy of the name.
    EXPECT_EQ(s.ErgebnisDatei, "kept.kve");
}

// A given name gets no extension: Finale stays Finale. The earlier file under the tournament name
// is not touched, so two files stand in the folder afterwards.
TEST_F(SavingTest, AGivenNameIsUsedAsItStands)
{
    ASSERT_TRUE(league.DataSave(QStringLiteral("Finale")).isDone());

    EXPECT_EQ(folder.written(), QStringList({"Finale", "KalVurem.kve"}));
    EXPECT_EQ(folder.read(QStringLiteral("Finale")), fileNow());
    EXPECT_EQ(folder.read(QStringLiteral("KalVurem.kve")), earlier);
    EXPECT_EQ(dialogs.shown.value(0).text, report(QStringLiteral("Finale")));
}

namespace {

struct NameCase
{
    const char* name;
    QString tournament;
    QString file;
};

void PrintTo(const NameCase& c, std::ostream* out)
{
    *out << c.name;
}

class SavedName : public SavingTest, public ::testing::WithParamInterface<NameCase>
{
};

} // namespace

TEST_P(SavedName, IsTheTournamentNameWithKveBehindIt)
{
    const NameCase c = GetParam();
    league.setTournamentName(c.tournament);

    ASSERT_TRUE(league.DataSave(QString()).isDone()) << dialogs.errors().join('\n').toStdString();

    EXPECT_EQ(folder.read(c.file), fileNow());
    EXPECT_EQ(dialogs.shown.value(0).text, report(c.file));
    EXPECT_TRUE(folder.written().contains(c.file));
}

// The file name is the tournament name with the four bytes of ".kve" behind it. Two dots thus give
// "...kve", an ordinary name and not the parent folder, and a backslash is an ordinary character
// in a Linux file name. 244 one-byte characters plus 4 make 248; the TooLong case further down
// starts one character above.
INSTANTIATE_TEST_SUITE_P(
    Names, SavedName,
    ::testing::Values(
        NameCase{"Plain", QStringLiteral("Spring Cup"), QStringLiteral("Spring Cup.kve")},
        // An empty tournament name leaves the extension alone, a hidden file.
        NameCase{"Empty", QString(), QStringLiteral(".kve")},
        NameCase{"Umlauts", QStringLiteral("Pokal Süß"), QStringLiteral("Pokal Süß.kve")},
        NameCase{"DotsOnly", QStringLiteral(".."), QStringLiteral("...kve")},
        NameCase{"Backslash", QStringLiteral("a\\b"), QStringLiteral("a\\b.kve")},
        // 248 bytes with the extension: the longest name that is written.
        NameCase{"Longest", QString(244, 'x'), QString(244, 'x') + ".kve"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SavingTest, AStartUpFolderEndingInASeparatorIsJoinedAsItStands)
{
    // As a root folder does: the report shows two separators in a row.
    controls.directory = folder.path() + QLatin1Char('/');

    ASSERT_TRUE(league.DataSave(QString()).isDone());

    EXPECT_EQ(dialogs.shown.value(0).text, QStringLiteral("Result saved in ") + folder.path() +
                                               QStringLiteral("//KalVurem.kve"));
    EXPECT_EQ(folder.read(QStringLiteral("KalVurem.kve")), fileNow());
}

// A match day is played between the two saves so that the season moves on and the second file has
// new content to show. The list of names then proves that no other file, such as a temporary one,
// stays behind.
TEST_F(SavingTest, SavingAgainLeavesOnlyTheNewestFile)
{
    ASSERT_TRUE(league.DataSave(QString()).isDone());
    league.DataOpen();
    ASSERT_TRUE(league.SpieltagRechnung().isDone());
    ASSERT_TRUE(league.DataSave(QString()).isDone());

    EXPECT_EQ(folder.read(QStringLiteral("KalVurem.kve")), fileNow());
    EXPECT_EQ(folder.written(), QStringList({"KalVurem.kve"}));
}

// Three match days are played first so that there is a state to lose. The snapshots are taken
// after them, so a difference can come from the save alone. The number of clears catches a page
// that was wiped and filled again with the same lines.
TEST_F(SavingTest, ChangesNothingOnThePageOrInTheSeason)
{
    league.DataOpen();
    for (int day = 0; day < 3; ++day) {
        ASSERT_TRUE(league.SpieltagRechnung().isDone());
    }
    const QStringList pageBefore = page.lines();
    const int clearsBefore = page.clears();
    const QByteArray before = fileNow();

    ASSERT_TRUE(league.DataSave(QString()).isDone());

    EXPECT_EQ(page.lines(), pageBefore);
    EXPECT_EQ(page.clears(), clearsBefore);
    EXPECT_EQ(fileNow(), before);
    EXPECT_EQ(s.Spieltag, 3);
    EXPECT_TRUE(league.isFixtureFileOpen());
}

namespace {

// Drops the power to write where the permissions forbid it, which a test run as root
// otherwise has, so a read-only folder is read-only for the test too.
class WithoutPermissionOverride
{
public:
    // Reads the capability sets of the calling thread, keeps them in saved_ and sets a copy
    // without the two overrides. Both capability numbers are below 32, so their bits lie in the
    // first of the two 32-bit halves. If either call fails, lowered_ stays false and the powers
    // remain, which is why the test still probes the folder.
    WithoutPermissionOverride()
    {
        if (syscall(SYS_capget, &header_, saved_) != 0) {
            return;
        }
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        // Cleared in the effective set alone. The bits stay in the permitted set, from which the
        // destructor can take them back; dropped there as well, they could not be regained.
        lowered[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
        lowered_ = syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~WithoutPermissionOverride()
    {
        if (lowered_) {
            syscall(SYS_capset, &header_, saved_);
        }
    }
    // A copy would restore the saved sets at its own end, while the first object is still meant to
    // hold them lowered.
    WithoutPermissionOverride(const WithoutPermissionOverride&) = delete;
    WithoutPermissionOverride& operator=(const WithoutPermissionOverride&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool lowered_ = false;
};

QString contentDigest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QStringLiteral("unreadable");
    }
    return QString::fromLatin1(
        QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
}

// What stands in a folder, without following links: each name with its kind and, for a
// regular file its content, for a link where it points, for a device its number. A save
// that was refused must leave all of it as it was.
QStringList folderState(const QString& folder)
{
    QStringList state;
    // Hidden adds names that begin with a dot; System adds links that lead nowhere, FIFOs and
    // devices, which a plain listing leaves out. Sorting by name lets two states be compared
    // directly. A folder that does not exist gives an empty list.
    const QStringList names = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names) {
        const QString path = folder + QLatin1Char('/') + name;
        struct stat info
        {
        };
        // lstat describes a link itself, where stat would describe its target. Content is read
        // from regular files alone, since opening a FIFO for reading would wait for a writer.
        if (lstat(QFile::encodeName(path).constData(), &info) != 0) {
            state << name + QStringLiteral(": gone");
        } else if (S_ISREG(info.st_mode)) {
            state << name + QStringLiteral(": file ") + contentDigest(path);
        } else if (S_ISLNK(info.st_mode)) {
            state << name + QStringLiteral(": link to ") + QFile::symLinkTarget(path);
        } else if (S_ISFIFO(info.st_mode)) {
            state << name + QStringLiteral(": FIFO");
        } else if (S_ISCHR(info.st_mode)) {
            state << name + QStringLiteral(": device %1,%2")
                                .arg(major(info.st_rdev))
                                .arg(minor(info.st_rdev));
        } else {
            // Folders end up here, with kind and permissions in octal: one with permissions 0755
            // shows as "mode 40755".
            state << name + QStringLiteral(": mode %1").arg(info.st_mode, 0, 8);
        }
    }
    return state;
}

// What stands in the way of the save. None means that the tournament name itself is the obstacle.
// ReadOnlyFolder and FullDisk are made in the test body, close around the save, and the others by
// arrange().
enum class Trouble
{
    None,
    ReadOnlyFolder,
    MissingFolder,
    FullDisk,
    FolderInTheWay,
    // Under the result file's name, Link.kve, in the start-up folder:
    LinkToAFileOutside,
    DanglingLink,
    Fifo,
    LinkToADevice,
};

// Tournament and trouble must fit together: arrange() puts its obstacles at Pokal.kve and
// Link.kve, so a case using one needs the tournament Pokal or Link, or the save would never meet
// it.
struct FailureCase
{
    const char* name;
    QString tournament;
    Trouble trouble;
    // The whole message, with <folder> for the start-up folder, or for the system's own
    // reasons the part that must be in it.
    QString message;
    bool exactMessage;
};

void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.name;
}

class FailedSave : public SavingTest, public ::testing::WithParamInterface<FailureCase>
{
protected:
    // A folder beside the start-up folder, where links made there lead.
    TestFolder outside;
    const QString outsideFile = outside.write(QStringLiteral("outside.txt"), "not the game's\n");

    // Puts in the start-up folder, under the result file's name, what the trouble asks for.
    void arrange(Trouble trouble)
    {
        const QString resultFile = folder.filePath(QStringLiteral("Link.kve"));
        // A failed ASSERT or a skip leaves arrange() but not the test that called it, so the
        // caller has to ask IsSkipped() and HasFatalFailure() afterwards. Troubles made elsewhere
        // fall to the default branch.
        switch (trouble) {
        case Trouble::MissingFolder:
            controls.directory = folder.path() + QStringLiteral("/gone");
            break;
        case Trouble::FolderInTheWay:
            ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Pokal.kve")));
            break;
        case Trouble::LinkToAFileOutside:
            ASSERT_TRUE(QFile::link(outsideFile, resultFile));
            break;
        case Trouble::DanglingLink:
            // The target does not exist. A save that wrote through the link would create made.kve,
            // and the snapshot of the outside folder would show it.
            ASSERT_TRUE(QFile::link(outside.filePath(QStringLiteral("made.kve")), resultFile));
            break;
        case Trouble::Fifo:
            ASSERT_EQ(mkfifo(QFile::encodeName(resultFile).constData(), 0644), 0);
            break;
        case Trouble::LinkToADevice: {
            // A device of the test's own, like /dev/null: should the save follow the link,
            // it replaces this one and not the machine's.
            const QString device = outside.filePath(QStringLiteral("null"));
            if (mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
                GTEST_SKIP() << "this process cannot make a device";
            }
            ASSERT_TRUE(QFile::link(device, resultFile));
            break;
        }
        default:
            break;
        }
    }
};

} // namespace

TEST_P(FailedSave, WritesNothingKeepsTheEarlierFileAndSaysWhy)
{
    const FailureCase c = GetParam();
    league.setTournamentName(c.tournament);
    LeagueTestAccess::season(league).ErgebnisDatei = QStringLiteral("as before");
    // Comes before arrange(), because the missing-folder case moves controls.directory, which is
    // where DataOpen() looks for the fixture file.
    league.DataOpen();
    ASSERT_TRUE(league.SpieltagRechnung().isDone());
    const QByteArray seasonBefore = fileNow();
    arrange(c.trouble);
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    // Taken after arrange(), so the obstacle itself is part of what the save must leave alone.
    const QStringList stateBefore = folderState(folder.path());
    const QStringList outsideBefore = folderState(outside.path());

    // Begins as done, so the check for a refusal fails unless a save has really set it.
    Outcome saved = Outcome::done();
    if (c.trouble == Trouble::ReadOnlyFolder) {
        ASSERT_TRUE(
            QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        {
            WithoutPermissionOverride asEveryone;
            QFile probe(folder.filePath(QStringLiteral("probe")));
            // Tests the folder by trying to make a file in it. If that works, for instance because
            // the capability calls failed under root, the save would not be refused either, and
            // the case says nothing about the game.
            if (probe.open(QIODevice::WriteOnly)) {
                probe.remove();
                GTEST_SKIP() << "this process writes into read-only folders";
            }
            saved = league.DataSave(QString());
        }
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner);
    } else if (c.trouble == Trouble::FullDisk) {
        FullDisk full(100);
        saved = league.DataSave(QString());
    } else {
        saved = league.DataSave(QString());
    }

    ASSERT_TRUE(saved.isRefused());
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].kind, "error");
    EXPECT_EQ(dialogs.shown[0].text, saved.message());
    if (c.exactMessage) {
        // The placeholder stands for controls.directory and not folder.path(), as the two differ
        // in some cases. replace() changes its string in place, so it works on a copy of the
        // constant message.
        EXPECT_EQ(saved.message(), QString(c.message).replace("<folder>", controls.directory));
    } else {
        EXPECT_TRUE(saved.message().startsWith(
            QStringLiteral("The result cannot be saved in \"%1/").arg(controls.directory)))
            << saved.message().toStdString();
        EXPECT_TRUE(saved.message().contains(c.message)) << saved.message().toStdString();
    }
    // Every file, link and FIFO as it was, inside the folder and where its links lead, and
    // nothing left behind.
    EXPECT_EQ(folderState(folder.path()), stateBefore);
    EXPECT_EQ(folderState(outside.path()), outsideBefore);
    EXPECT_EQ(folder.read(QStringLiteral("KalVurem.kve")), earlier);
    // Meant for the tournament "../escape": simply joined to the folder, that name would lead to a
    // file beside the start-up folder, where neither snapshot looks.
    EXPECT_FALSE(QFile::exists(folder.path() + QStringLiteral("/../escape.kve")));
    // The season goes on as it stood.
    EXPECT_EQ(fileNow(), seasonBefore);
    EXPECT_EQ(s.ErgebnisDatei, "as before");
    EXPECT_TRUE(league.isFixtureFileOpen());
    EXPECT_TRUE(league.SpieltagRechnung().isDone());
}

// The length cases count bytes with the extension. 245 one-byte characters plus 4 are 249, one
// over the limit of 248. 123 characters of two bytes are 246, plus 4 makes 250, although the name
// has just 127 characters. A name that is too long is quoted by its first 40 characters and an
// ellipsis.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailedSave,
    ::testing::Values(
        FailureCase{
            "SlashInTheName", QStringLiteral("a/b"), Trouble::None,
            QStringLiteral("The tournament name \"a/b\" cannot be a file name: it holds \"/\"."),
            true},
        FailureCase{"ParentFolder", QStringLiteral("../escape"), Trouble::None,
                    QStringLiteral("The tournament name \"../escape\" cannot be a file name: it "
                                   "holds \"/\"."),
                    true},
        FailureCase{"NulCharacter", QStringLiteral("a") + QChar(0) + QStringLiteral("b"),
                    Trouble::None,
                    // The quote shows the NUL character as a visible sign.
                    QStringLiteral("The tournament name \"a\u2400b\" cannot be a file name: it "
                                   "holds a NUL character."),
                    true},
        // Control and direction characters, as a name pasted into the name box may hold:
        // shown as visible signs, or by their code where they have none.
        FailureCase{"LineFeed", QStringLiteral("Cup\nFinal"), Trouble::None,
                    QStringLiteral("The tournament name \"Cup\u240aFinal\" cannot be a file name: "
                                   "it holds a control character (\u240a)."),
                    true},
        FailureCase{"Tab", QStringLiteral("Cup\tFinal"), Trouble::None,
                    QStringLiteral("The tournament name \"Cup\u2409Final\" cannot be a file name: "
                                   "it holds a control character (\u2409)."),
                    true},
        FailureCase{"RightToLeftOverride",
                    QStringLiteral("Cup") + QChar(0x202E) + QStringLiteral("lanif"), Trouble::None,
                    QStringLiteral("The tournament name \"Cup\ufffdlanif\" cannot be a file name: "
                                   "it holds a bidirectional control character (U+202E)."),
                    true},
        FailureCase{"TooLong", QString(245, 'x'), Trouble::None,
                    QStringLiteral("The tournament name \"") + QString(40, 'x') + QChar(0x2026) +
                        QStringLiteral("\" cannot be a file name: it is too long: a file "
                                       "name may have at most 248 bytes."),
                    true},
        // Two bytes each in the file system's UTF-8: 127 characters are already too many.
        FailureCase{"TooLongInBytes", QString(123, QChar(0xE4)), Trouble::None,
                    QStringLiteral("The tournament name \"") + QString(40, QChar(0xE4)) +
                        QChar(0x2026) +
                        QStringLiteral("\" cannot be a file name: it is too long: a file "
                                       "name may have at most 248 bytes."),
                    true},
        FailureCase{"ReadOnlyFolder", QStringLiteral("KalVurem"), Trouble::ReadOnlyFolder,
                    QStringLiteral("Permission denied"), false},
        FailureCase{"MissingFolder", QStringLiteral("KalVurem"), Trouble::MissingFolder,
                    QStringLiteral("No such file or directory"), false},
        FailureCase{"FullDisk", QStringLiteral("KalVurem"), Trouble::FullDisk,
                    QStringLiteral("File too large"), false},
        FailureCase{"FolderInTheWay", QStringLiteral("Pokal"), Trouble::FolderInTheWay,
                    QStringLiteral("The result cannot be saved in \"<folder>/Pokal.kve\": it is "
                                   "a folder."),
                    true},
        // Whatever a link leads to, or nothing: the link is what stands under the name.
        FailureCase{"LinkToAFileOutside", QStringLiteral("Link"), Trouble::LinkToAFileOutside,
                    QStringLiteral("The result cannot be saved in \"<folder>/Link.kve\": it is "
                                   "a symbolic link."),
                    true},
        FailureCase{"DanglingLink", QStringLiteral("Link"), Trouble::DanglingLink,
                    QStringLiteral("The result cannot be saved in \"<folder>/Link.kve\": it is "
                                   "a symbolic link."),
                    true},
        FailureCase{"Fifo", QStringLiteral("Link"), Trouble::Fifo,
                    QStringLiteral("The result cannot be saved in \"<folder>/Link.kve\": it is "
                                   "a FIFO."),
                    true},
        FailureCase{"LinkToADevice", QStringLiteral("Link"), Trouble::LinkToADevice,
                    QStringLiteral("The result cannot be saved in \"<folder>/Link.kve\": it is "
                                   "a symbolic link."),
                    true}),
    [](const auto& info) { return std::string(info.param.name); });

// A write past RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process. Once the signal
// is ignored, the same write fails with an error instead, and the save can report that.
TEST_F(SavingTest, TheGamesOwnSetUpTurnsAWritePastTheFileSizeLimitIntoARefusal)
{
    const QStringList stateBefore = folderState(folder.path());
    int report[2];
    ASSERT_EQ(pipe(report), 0);

    // The save runs in a child that starts as the program does: with the limit's signal at
    // its default, which kills, and then the game's own start-up setting.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        close(report[0]);
        // A child inherits ignored signals from its parent. Without this reset the test could pass
        // even if the game's own call did nothing.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Lowers the soft limit and keeps the hard one as read. The limit holds for this child
        // alone and for regular files, so the message still gets through the pipe whatever its
        // length.
        limit.rlim_cur = 100;
        setrlimit(RLIMIT_FSIZE, &limit);
        ignoreFileSizeLimitSignal();

        const Outcome saved = league.DataSave(QString());
        const QByteArray message = saved.message().toUtf8();
        [[maybe_unused]] const ssize_t sent = write(report[1], message.constData(), message.size());
        // The game goes on: the season's first match day after the failed save.
        league.DataOpen();
        const bool goesOn = league.SpieltagRechnung().isDone();
        // _exit runs no destructors, so the child does not remove the folder that the parent still
        // examines, nor does it go on with the remaining tests. Status 0 stands for both
        // conditions together: the save refused and the match day played.
        _exit(saved.isRefused() && goesOn ? 0 : 1);
    }
    // The parent has to close its own copy of the write end, or read() would never report the end
    // of the data and the loop would not finish.
    close(report[1]);
    QByteArray message;
    char piece[512];
    // Reads until the child's end is closed, whether it exited or was killed, and waits for the
    // child after that. Waiting first could block both sides if a message filled the pipe.
    for (ssize_t got; (got = read(report[0], piece, sizeof piece)) > 0;) {
        message.append(piece, got);
    }
    close(report[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);

    ASSERT_FALSE(WIFSIGNALED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(
        message.startsWith(QStringLiteral("The result cannot be saved in \"%1/KalVurem.kve\": ")
                               .arg(folder.path())
                               .toUtf8()))
        << message.toStdString();
    EXPECT_TRUE(message.contains("File too large")) << message.toStdString();
    EXPECT_EQ(folder.read(QStringLiteral("KalVurem.kve")), earlier);
    EXPECT_EQ(folderState(folder.path()), stateBefore);
}
