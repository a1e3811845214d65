/*
 * Checks how TextBoxFile carries text between a file and an editor: loading to text with LF line
 * ends, and saving with CR LF in Windows-1252 or, where that will not do, UTF-8. Round trips run
 * in both directions, from bytes to text and back and from text to bytes and back. Other tests pin
 * down the limits on line length and file size, the handling of RTF, and the messages for paths
 * that cannot be loaded. The last ones make a save fail and look at the folder afterwards, which
 * must hold just what it held before. Each test works in a temporary folder of its own.
 */
#include "platform/TextBoxFile.h"
#include "fakes/FullDisk.h"
#include "fakes/QStringPrinting.h"
#include "fakes/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <sys/stat.h>

using namespace kalvurem;
using namespace kalvurem::testing;

namespace {

class TextBoxFileTest : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, and the folder is deleted with it, so no test
    // sees the files of another.
    QTemporaryDir dir;
    // Only joins the names; nothing is created.
    QString path(const QString& name) const { return dir.filePath(name); }
};

struct RoundTripCase
{
    const char* name;
    QByteArray bytes;
};

void PrintTo(const RoundTripCase& c, std::ostream* out)
{
    *out << c.name;
}

class PlainTextRoundTrip : public ::testing::TestWithParam<RoundTripCase>
{
protected:
    QTemporaryDir dir;
};

} // namespace

// A plain-text file that is loaded and saved unchanged comes back byte for byte.
TEST_P(PlainTextRoundTrip, GivesBackTheSameBytes)
{
    // Two different files, so that a save which wrote nothing could not pass by leaving the
    // original in place.
    const QString original = dir.filePath(QStringLiteral("original.kvt"));
    const QString saved = dir.filePath(QStringLiteral("saved.kvt"));
    ASSERT_TRUE(writeFileBytes(original, GetParam().bytes));

    const Result<TextBoxContent> content = TextBoxFile::loadAsRichText(original);
    ASSERT_TRUE(content.isOk()) << content.message().toStdString();
    EXPECT_TRUE(TextBoxFile::save(saved, content.value().text).isDone());

    EXPECT_EQ(fileBytes(saved), GetParam().bytes);
}

// Saving ends every line with CR LF, so the files here that hold text end theirs that way too;
// "a\nb" would come back as "a\r\nb\r\n". The bytes 81, 8D, 8F, 90 and 9D have no character
// assigned in Windows-1252, yet loading must keep them distinct for saving to restore them. Some
// literals are split because the next letter, such as the F of FC, would otherwise be taken into
// the hex escape.
INSTANTIATE_TEST_SUITE_P(
    Files, PlainTextRoundTrip,
    ::testing::Values(RoundTripCase{"TeamFileInWindows1252",
                                    "\"Rot-Wei\xDF Essen\",1,1,1\r\n\"K\xF6ln\",1.5,2,0.75\r\n"},
                      RoundTripCase{"EuroSignAndQuotesInWindows1252", "\"\x80uro \x93"
                                                                      "FC\x94\",1,1,1\r\n"},
                      RoundTripCase{"UnassignedWindows1252Bytes", "a\x81\x8D\x8F\x90\x9D"
                                                                  "b\r\n"},
                      RoundTripCase{"Utf8WithCharactersOutsideWindows1252",
                                    "\"\xC5\x81\xC3\xB3"
                                    "d\xC5\xBA\",1,1,1\r\n\"\xE2\x82\xAC\",2,2,2\r\n"},
                      RoundTripCase{"EmptyLinesKept", "a\r\n\r\n\r\nb\r\n"},
                      RoundTripCase{"EmptyFile", ""}),
    [](const ::testing::TestParamInfo<RoundTripCase>& info) {
        return std::string(info.param.name);
    });

namespace {

struct TypedTextCase
{
    const char* name;
    QString text;
};

void PrintTo(const TypedTextCase& c, std::ostream* out)
{
    *out << c.name;
}

class TypedTextRoundTrip : public ::testing::TestWithParam<TypedTextCase>
{
protected:
    QTemporaryDir dir;
};

} // namespace

// Text typed into the editor, saved and loaded again, comes back as it was typed.
TEST_P(TypedTextRoundTrip, GivesBackTheTextTyped)
{
    const QString file = dir.filePath(QStringLiteral("typed.kvt"));

    ASSERT_TRUE(TextBoxFile::save(file, GetParam().text).isDone());
    const Result<TextBoxContent> content = TextBoxFile::loadAsRichText(file);

    ASSERT_TRUE(content.isOk()) << content.message().toStdString();
    // QString compares null and empty as equal, so the empty case does not depend on which of the
    // two loading returns.
    EXPECT_EQ(content.value().text, GetParam().text);
}

// Each text is empty or ends in a line end, because saving adds a missing one and "a" would come
// back as "a\n". The third case must be saved as UTF-8: written in Windows-1252, it would load as
// "ä ö €".
INSTANTIATE_TEST_SUITE_P(
    Texts, TypedTextRoundTrip,
    ::testing::Values(
        TypedTextCase{"Ascii", QStringLiteral("\"Club 1\",1,1,1\n\"Club 2\",2,2,2\n")},
        TypedTextCase{"UmlautsAndSharpS", QStringLiteral("\"Rot-Weiß Köln\",1,1,1\nÄÖÜ äöü\n")},
        // In Windows-1252 these are C3 A4 20 C3 B6 20 E2 82 AC, the UTF-8 of "ä ö €".
        TypedTextCase{"Windows1252BytesThatReadAsUtf8", QStringLiteral("Ã¤ Ã¶ â‚¬\n")},
        TypedTextCase{"CharacterOutsideWindows1252", QStringLiteral("\"Łódź\",1,1,1\n")},
        TypedTextCase{"Empty", QString()}),
    [](const ::testing::TestParamInfo<TypedTextCase>& info) {
        return std::string(info.param.name);
    });

TEST(TextBoxFileBytes, EndEveryLineWithCrLf)
{
    EXPECT_EQ(TextBoxFile::plainTextBytes(QStringLiteral("a\nb")), QByteArray("a\r\nb\r\n"));
    EXPECT_EQ(TextBoxFile::plainTextBytes(QStringLiteral("a\nb\n")), QByteArray("a\r\nb\r\n"));
    // CR LF is one line end and a lone CR is another, so neither doubles nor disappears.
    EXPECT_EQ(TextBoxFile::plainTextBytes(QStringLiteral("a\r\nb\rc")),
              QByteArray("a\r\nb\r\nc\r\n"));
    EXPECT_EQ(TextBoxFile::plainTextBytes(QStringLiteral("\n")), QByteArray("\r\n"));
    // No text gives no bytes, not an empty line; that is what sets it apart from the single LF
    // above.
    EXPECT_EQ(TextBoxFile::plainTextBytes(QString()), QByteArray());
}

TEST(TextBoxFileBytes, AreWindows1252UnlessACharacterHasNoByteThere)
{
    // The literal is split after \xDF, since the e that follows is a hex digit too.
    EXPECT_EQ(TextBoxFile::plainTextBytes(QStringLiteral("Straße €")), QByteArray("Stra\xDF"
                                                                                  "e \x80\r\n"));
    // One character outside the code page puts the whole file in UTF-8.
    EXPECT_EQ(TextBoxFile::plainTextBytes(QStringLiteral("Straße Łódź")),
              QStringLiteral("Straße Łódź\r\n").toUtf8());
    EXPECT_EQ(TextBoxFile::plainTextBytes(QStringLiteral("?")), QByteArray("?\r\n"));
    // Windows-1252 bytes that would read back as UTF-8 put the file in UTF-8 too; the same
    // bytes broken up by a blank are no UTF-8, and stay.
    EXPECT_EQ(TextBoxFile::plainTextBytes(QStringLiteral("Ã¤")), QStringLiteral("Ã¤\r\n").toUtf8());
    // C3 opens a two-byte sequence in UTF-8 and needs a byte from 80 to BF next. The blank is 20,
    // so these bytes cannot be mistaken for UTF-8 on loading.
    EXPECT_EQ(TextBoxFile::plainTextBytes(QStringLiteral("Ã ¤")), QByteArray("\xC3 \xA4\r\n"));
}

namespace {

struct LineLengthCase
{
    const char* name;
    QByteArray bytes;
    QString error; // empty when the file is shown
};

void PrintTo(const LineLengthCase& c, std::ostream* out)
{
    *out << c.name;
}

class LongestLine : public ::testing::TestWithParam<LineLengthCase>
{
protected:
    QTemporaryDir dir;
};

QByteArray xs(qsizetype count)
{
    return QByteArray(count, 'x');
}

// Taken from the class, so that the cases and the messages expected follow the limit when it
// changes.
constexpr qsizetype limit = TextBoxFile::maxLineLength;

} // namespace

// Lines up to the limit are shown; a file with a longer one is refused by that line.
TEST_P(LongestLine, DecidesWhetherTheFileIsShown)
{
    const QString file = dir.filePath(QStringLiteral("long.kvt"));
    ASSERT_TRUE(writeFileBytes(file, GetParam().bytes));

    const Result<TextBoxContent> content = TextBoxFile::loadAsRichText(file);

    EXPECT_EQ(content.isOk(), GetParam().error.isEmpty());
    // Compared on success too, where the message must be empty.
    EXPECT_EQ(content.message(), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LongestLine,
    ::testing::Values(
        LineLengthCase{"AtTheLimit", "\"A\",1,1,1\r\n" + xs(limit) + "\r\n\"B\",1,1,1\r\n", {}},
        LineLengthCase{"OneOverTheLimit", "\"A\",1,1,1\r\n" + xs(limit + 1) + "\r\n",
                       QStringLiteral("line 2 is longer than %1 characters").arg(limit)},
        LineLengthCase{"LastLineWithoutLineEndOverTheLimit", "a\nb\rc\r\n" + xs(limit + 1),
                       QStringLiteral("line 4 is longer than %1 characters").arg(limit)},
        LineLengthCase{"LinesEndedByCrAloneAtTheLimit", xs(limit) + "\r" + xs(limit) + "\r", {}},
        // Counted in characters: each of these takes four bytes in UTF-8, two in a QString.
        LineLengthCase{"AtTheLimitInCharactersOutsideThePlane",
                       QStringLiteral("\U0001F600").toUtf8().repeated(limit),
                       {}},
        // A rich-text file is judged by the lines of its text, not of its source.
        LineLengthCase{"RichTextInOneSourceLineOfShortLines",
                       "{\\rtf1 " + QByteArray("\"A\",1,1,1\\par ").repeated(limit) + "}",
                       {}},
        LineLengthCase{
            "RichTextWithALineOverTheLimit",
            "{\\rtf1 \"A\",1,1,1\\par\r\n" + xs(limit / 2) + "\r\n" + xs(limit / 2 + 1) + "\\par}",
            QStringLiteral("line 2 of its text is longer than %1 characters").arg(limit)}),
    [](const ::testing::TestParamInfo<LineLengthCase>& info) {
        return std::string(info.param.name);
    });

TEST_F(TextBoxFileTest, LoadsLineEndsOfEveryKindAsLines)
{
    ASSERT_TRUE(writeFileBytes(path(QStringLiteral("mixed.kvt")), "a\r\nb\nc\rd"));

    const Result<TextBoxContent> content =
        TextBoxFile::loadAsRichText(path(QStringLiteral("mixed.kvt")));

    ASSERT_TRUE(content.isOk());
    // The last line has no line end in the file, and loading adds none; only saving does.
    EXPECT_EQ(content.value().text, QStringLiteral("a\nb\nc\nd"));
}

TEST_F(TextBoxFileTest, LoadsRichTextAsItsPlainTextAndSavesThatBack)
{
    // The name does not end in .rtf: the content decides that the file is read as rich text.
    const QString rich = path(QStringLiteral("rich.kvt"));
    ASSERT_TRUE(writeFileBytes(rich, "{\\rtf1\\ansi{\\fonttbl{\\f0 Courier New;}}\\f0\\fs20 "
                                     "\"Gr\\'fcn-Wei\\'df\",1,1,1\\par \"Blau\",2,2,2\\par }"));

    const Result<TextBoxContent> content = TextBoxFile::loadAsRichText(rich);
    ASSERT_TRUE(content.isOk());
    EXPECT_EQ(content.value().damage, QString());
    EXPECT_EQ(content.value().text, QStringLiteral("\"Grün-Weiß\",1,1,1\n\"Blau\",2,2,2\n"));

    // Saving over the rich-text file leaves plain text in its place. The formatting is gone, and
    // the ü that came from \'fc is written as the single byte FC.
    ASSERT_TRUE(TextBoxFile::save(rich, content.value().text).isDone());
    EXPECT_EQ(fileBytes(rich), QByteArray("\"Gr\xFCn-Wei\xDF\",1,1,1\r\n\"Blau\",2,2,2\r\n"));
}

TEST_F(TextBoxFileTest, ShowsDamagedRichTextAsFarAsItGoesAndSaysWhy)
{
    ASSERT_TRUE(
        writeFileBytes(path(QStringLiteral("cut.rtf")), "{\\rtf1 \"Blau\",2,2,2\\par \"Ro"));

    const Result<TextBoxContent> content =
        TextBoxFile::loadAsRichText(path(QStringLiteral("cut.rtf")));

    // Damage is no refusal: the result is ok and carries the reason beside the text that could be
    // read.
    ASSERT_TRUE(content.isOk());
    EXPECT_EQ(content.value().text, QStringLiteral("\"Blau\",2,2,2\n\"Ro"));
    EXPECT_FALSE(content.value().damage.isEmpty());
}

TEST_F(TextBoxFileTest, LoadsRichTextAsItsSourceWhenAskedForPlainText)
{
    ASSERT_TRUE(writeFileBytes(path(QStringLiteral("rich.rtf")), "{\\rtf1 a\\par}"));

    // The same kind of file as in the tests above, but this call does not interpret the markup, so
    // the source comes back as it stands.
    const Result<TextBoxContent> content =
        TextBoxFile::loadAsPlainText(path(QStringLiteral("rich.rtf")));

    ASSERT_TRUE(content.isOk());
    EXPECT_EQ(content.value().text, QStringLiteral("{\\rtf1 a\\par}"));
}

TEST_F(TextBoxFileTest, RefusesWhatIsNoRegularFileOrTooLarge)
{
    const QString fifo = path(QStringLiteral("fifo.kvt"));
    // Opening a FIFO for reading normally waits until somebody writes to it. Loading has to notice
    // the kind of file first, or this test would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString large = path(QStringLiteral("large.kvt"));
    {
        // The inner block closes the file before it is loaded.
        QFile file(large);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(TextBoxFile::maxBytes + 1)); // sparse: no 16 MiB written
    }
    // As many bytes as are read, in lines the editor shows.
    const QString exact = path(QStringLiteral("exact.kvt"));
    // 1023 letters and a line end are 1024 bytes, repeated 16,384 times for exactly 16,777,216.
    // This relies on maxBytes being a multiple of 1024 and on lines of 1023 characters being
    // allowed.
    ASSERT_TRUE(writeFileBytes(exact, (xs(1023) + '\n').repeated(TextBoxFile::maxBytes / 1024)));

    const struct
    {
        QString path;
        // The size message is spelled out with its number, so a change of maxBytes has to be made
        // here as well.
        QString error;
    } refused[] = {
        {path(QStringLiteral("missing.kvt")), QStringLiteral("No such file or directory")},
        {dir.path(), QStringLiteral("it is a folder")},
        {fifo, QStringLiteral("it is a FIFO")},
        {large, QStringLiteral("it is larger than 16777216 bytes")},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.path.toStdString());
        const Result<TextBoxContent> content = TextBoxFile::loadAsRichText(c.path);
        EXPECT_FALSE(content.isOk());
        EXPECT_EQ(content.message(), c.error);
    }
    // The size limit is inclusive: a file of exactly maxBytes still loads.
    EXPECT_TRUE(TextBoxFile::loadAsRichText(exact).isOk());
}

TEST_F(TextBoxFileTest, ReplacesAnExistingFileWhole)
{
    const QString file = path(QStringLiteral("teams.kvt"));
    // Far longer than the 11 bytes saved next, so a save that overwrote the start without cutting
    // off the rest would show.
    ASSERT_TRUE(writeFileBytes(file, QByteArray(500, 'x')));

    ASSERT_TRUE(TextBoxFile::save(file, QStringLiteral("\"A\",1,1,1")).isDone());

    EXPECT_EQ(fileBytes(file), QByteArray("\"A\",1,1,1\r\n"));
    // Nothing else may be left beside the file, such as a temporary copy used for writing.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("teams.kvt")});
}

TEST_F(TextBoxFileTest, FailedSaveLeavesTheFolderAsItWas)
{
    // A bystander: no save below is aimed at this file, and it must come through untouched.
    const QString kept = path(QStringLiteral("kept.kvt"));
    ASSERT_TRUE(writeFileBytes(kept, "old\r\n"));
    // Picked in the dialog, a link is followed: to a FIFO, it is the FIFO that stays.
    const QString fifo = path(QStringLiteral("fifo.kvt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString link = path(QStringLiteral("link.kvt"));
    ASSERT_TRUE(QFile::link(fifo, link));

    const struct
    {
        QString path;
        // Empty where only the refusal is checked and not its wording.
        QString error;
    } failing[] = {
        {dir.path(), QStringLiteral("it is a folder")},
        {fifo, QStringLiteral("it is a FIFO")},
        {link, QStringLiteral("it is a FIFO")},
        {path(QStringLiteral("no-such-folder/new.kvt")), QString()},
    };
    for (const auto& c : failing) {
        SCOPED_TRACE(c.path.toStdString());
        // As with loading, opening a FIFO to write would normally wait for the other end, so the
        // refusal has to come before that.
        const Outcome saved = TextBoxFile::save(c.path, QStringLiteral("new"));
        EXPECT_TRUE(saved.isRefused());
        if (!c.error.isEmpty()) {
            EXPECT_EQ(saved.message(), c.error);
        }
    }
    EXPECT_EQ(fileBytes(kept), QByteArray("old\r\n"));
    // QDir::System is needed for the FIFO to be listed at all, and sorting by name makes the order
    // the one expected.
    EXPECT_EQ(QDir(dir.path())
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name),
              QStringList({QStringLiteral("fifo.kvt"), QStringLiteral("kept.kvt"),
                           QStringLiteral("link.kvt")}));
    EXPECT_EQ(QFileInfo(fifo).isFile(), false) << "the FIFO is still one";
    // The link must still be a link to the FIFO; a save that replaced it by a new file would lose
    // the target.
    EXPECT_EQ(QFile::symLinkTarget(link), fifo);
}

TEST_F(TextBoxFileTest, SaveThatFailsWhileWritingKeepsTheOldFile)
{
    const QString kept = path(QStringLiteral("kept.kvt"));
    ASSERT_TRUE(writeFileBytes(kept, "old\r\n"));

    // A file-size limit makes the write fail part-way, as a full disk would, even for root.
    const Outcome saved = [&] {
        // The object lives only until the lambda returns, so it is gone before the checks below
        // run. The 1000 letters come to 1002 bytes with their line end, well beyond the 64 given
        // here.
        const FullDisk full(64);
        return TextBoxFile::save(kept, QString(1000, QLatin1Char('n')));
    }();

    EXPECT_TRUE(saved.isRefused());
    // The old content survives only if the new text is written elsewhere first and takes the place
    // of the file once it is complete.
    EXPECT_EQ(fileBytes(kept), QByteArray("old\r\n"));
    // The part already written must be cleared away as well.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("kept.kvt")});
}
