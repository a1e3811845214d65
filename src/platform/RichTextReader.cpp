#include "platform/RichTextReader.h"

#include "platform/Cp1252.h"

#include <QList>
#include <algorithm>
#include <array>
#include <climits>
#include <string_view>

namespace kalvurem {

namespace {

// Rich text allows control words of up to 32 letters; a longer one is read whole and
// ignored like any other word the reader does not know.
constexpr int maxControlWordLetters = 32;

// Destinations whose text is no part of the document's own text.
constexpr std::array<std::string_view, 22> skippedDestinations{
    "colortbl", "datastore",  "fldinst",   "filetbl",          "fonttbl", "footer",
    "footerf",  "footerl",    "footerr",   "footnote",         "header",  "headerf",
    "headerl",  "headerr",    "info",      "listtable",        "pict",    "revtbl",
    "rsidtbl",  "stylesheet", "themedata", "listoverridetable"};

// Destinations whose text is part of the document's text, also where a writer marks them
// as ignorable: the text a field shows, such as a link's words.
constexpr std::array<std::string_view, 1> textDestinations{"fldrslt"};

// Control words that stand for one character of the text.
struct CharacterWord
{
    std::string_view word;
    char16_t character;
};
constexpr std::array<CharacterWord, 18> characterWords{{
    {"par", u'\n'},
    {"line", u'\n'},
    {"sect", u'\n'},
    {"page", u'\n'},
    {"row", u'\n'},
    {"tab", u'\t'},
    {"cell", u'\t'},
    {"emdash", u'\u2014'},
    {"endash", u'\u2013'},
    {"emspace", u'\u2003'},
    {"enspace", u'\u2002'},
    {"qmspace", u'\u2005'},
    {"bullet", u'\u2022'},
    {"lquote", u'\u2018'},
    {"rquote", u'\u2019'},
    {"ldblquote", u'\u201C'},
    {"rdblquote", u'\u201D'},
    {"zwj", u'\u200D'},
}};

bool isLetter(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(unsigned char c)
{
    if (isDigit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// What a group inherits from the group around it and may change for itself.
struct GroupState
{
    bool skipping = false;
    // A \* was read: the next control word names a destination, which is skipped unless
    // the reader knows it.
    bool ignorableDestination = false;
    // How many characters follow a \u character as its fallback for older readers.
    int fallbackLength = 1;
};

class Reader
{
public:
    explicit Reader(const QByteArray& bytes)
        : bytes_(reinterpret_cast<const unsigned char*>(bytes.constData())), size_(bytes.size())
    {
        text_.reserve(size_);
    }

    RichTextReading run()
    {
        while (at_ < size_ && !ended_) {
            const unsigned char c = bytes_[at_];
            if (c == '{') {
                ++at_;
                openGroup();
            } else if (c == '}') {
                ++at_;
                closeGroup();
            } else if (c == '\\') {
                controlSequence();
            } else {
                ++at_;
                // Line ends in rich text only keep lines short; the text's own line ends
                // are control words. Other control characters are no text either.
                if (c == '\t' || c >= 0x20) {
                    character(cp1252Character(c));
                }
            }
        }
        if (!ended_ && damage_.isEmpty()) {
            damage_ = QStringLiteral("it ends before all its groups are closed");
        }
        replaceLoneSurrogates();
        return {std::move(text_), std::move(damage_)};
    }

private:
    GroupState& group() { return groups_.isEmpty() ? outside_ : groups_.last(); }

    void openGroup()
    {
        settleIgnorableDestination({});
        fallbackLeft_ = 0;
        if (groups_.size() >= RichTextReader::maxGroupDepth) {
            ++untrackedDepth_;
            if (damage_.isEmpty()) {
                damage_ = QStringLiteral("its groups nest deeper than %1 levels")
                              .arg(RichTextReader::maxGroupDepth);
            }
            return;
        }
        groups_.append(group());
    }

    void closeGroup()
    {
        fallbackLeft_ = 0;
        if (untrackedDepth_ > 0) {
            --untrackedDepth_;
            return;
        }
        if (!groups_.isEmpty()) {
            groups_.removeLast();
        }
        // The document is the outermost group: whatever follows it is not read.
        if (groups_.isEmpty()) {
            ended_ = true;
        }
    }

    // A character of the text, unless it is part of a skipped destination or the
    // fallback of a \u character.
    void character(QChar c)
    {
        settleIgnorableDestination({});
        if (consumedAsFallback()) {
            return;
        }
        text_.append(c);
    }

    bool consumedAsFallback()
    {
        if (group().skipping) {
            return true;
        }
        if (fallbackLeft_ > 0) {
            --fallbackLeft_;
            return true;
        }
        return false;
    }

    void controlSequence()
    {
        ++at_; // the backslash
        if (at_ >= size_) {
            return;
        }
        const unsigned char c = bytes_[at_];
        if (isLetter(c)) {
            controlWord();
            return;
        }
        ++at_;
        if (c != '*') {
            settleIgnorableDestination({});
        }
        switch (c) {
        case '\\':
        case '{':
        case '}':
            character(QChar(c));
            break;
        case '\'':
            hexCharacter();
            break;
        case '~':
            character(QChar(0x00A0));
            break;
        case '_':
            character(QChar(0x2011));
            break;
        case '\r':
        case '\n':
            character(QChar(u'\n'));
            break;
        case '*':
            group().ignorableDestination = true;
            break;
        default:
            // The optional hyphen and the symbols of formulas and indexes are no text.
            consumedAsFallback();
            break;
        }
    }

    void hexCharacter()
    {
        const int high = at_ < size_ ? hexValue(bytes_[at_]) : -1;
        const int low = high >= 0 && at_ + 1 < size_ ? hexValue(bytes_[at_ + 1]) : -1;
        if (low < 0) {
            // Not two hex digits: the broken escape, with the digit it has, stands for
            // nothing.
            at_ += high >= 0 ? 1 : 0;
            consumedAsFallback();
            return;
        }
        at_ += 2;
        character(cp1252Character(static_cast<unsigned char>(high * 16 + low)));
    }

    void controlWord()
    {
        const qsizetype start = at_;
        while (at_ < size_ && isLetter(bytes_[at_])) {
            ++at_;
        }
        const qsizetype letters = at_ - start;
        const std::string_view word =
            letters <= maxControlWordLetters
                ? std::string_view(reinterpret_cast<const char*>(bytes_ + start),
                                   static_cast<std::size_t>(letters))
                : std::string_view();

        bool negative = false;
        if (at_ + 1 < size_ && bytes_[at_] == '-' && isDigit(bytes_[at_ + 1])) {
            negative = true;
            ++at_;
        }
        bool hasParameter = false;
        long long parameter = 0;
        while (at_ < size_ && isDigit(bytes_[at_])) {
            hasParameter = true;
            // Digits past the range of a parameter are read but change nothing.
            parameter = std::min<long long>(parameter * 10 + (bytes_[at_] - '0'), INT_MAX);
            ++at_;
        }
        if (negative) {
            parameter = -parameter;
        }
        // One blank ends a control word and belongs to it.
        if (at_ < size_ && bytes_[at_] == ' ') {
            ++at_;
        }
        handleWord(word, hasParameter, static_cast<int>(parameter));
    }

    void handleWord(std::string_view word, bool hasParameter, int parameter)
    {
        settleIgnorableDestination(word);
        if (word == "bin") {
            // Binary data is never text, whatever its bytes look like.
            const qsizetype length = hasParameter && parameter > 0 ? parameter : 0;
            at_ += std::min(length, size_ - at_);
            return;
        }
        if (group().skipping) {
            return;
        }
        if (word == "uc") {
            group().fallbackLength = hasParameter ? std::max(parameter, 0) : 1;
            return;
        }
        if (word == "u") {
            if (consumedAsFallback() || !hasParameter) {
                return;
            }
            unicodeCharacter(parameter);
            fallbackLeft_ = group().fallbackLength;
            return;
        }
        for (const std::string_view destination : skippedDestinations) {
            if (word == destination) {
                group().skipping = true;
                return;
            }
        }
        for (const CharacterWord& known : characterWords) {
            if (word == known.word) {
                character(QChar(known.character));
                return;
            }
        }
        // Formatting: fonts, sizes, paragraph settings and the rest.
        consumedAsFallback();
    }

    // After a \*, the group is read as the destination that follows when that is one whose
    // text the reader keeps, and skipped otherwise, as rich-text readers are meant to skip
    // the ignorable destinations they do not know (those it skips anyway come to the
    // same). Anything but a control word after the \* names no destination.
    void settleIgnorableDestination(std::string_view word)
    {
        GroupState& current = group();
        if (!current.ignorableDestination) {
            return;
        }
        current.ignorableDestination = false;
        if (std::find(textDestinations.begin(), textDestinations.end(), word) ==
            textDestinations.end()) {
            current.skipping = true;
        }
    }

    void unicodeCharacter(int value)
    {
        // Values above 32767 are written as negative 16-bit numbers.
        if (value < 0) {
            value += 65536;
        }
        if (value >= 0 && value <= 0xFFFF) {
            text_.append(QChar(static_cast<char16_t>(value)));
        }
    }

    // A surrogate without its partner stands for no character.
    void replaceLoneSurrogates()
    {
        const qsizetype n = text_.size();
        for (qsizetype i = 0; i < n; ++i) {
            const QChar c = text_.at(i);
            if (c.isHighSurrogate() && i + 1 < n && text_.at(i + 1).isLowSurrogate()) {
                ++i;
            } else if (c.isSurrogate()) {
                text_[i] = QChar::ReplacementCharacter;
            }
        }
    }

    const unsigned char* bytes_;
    qsizetype size_;
    qsizetype at_ = 0;
    QString text_;
    QString damage_;
    QList<GroupState> groups_; // the innermost last
    GroupState outside_;       // only before the first group, which a rich-text file has at 0
    int untrackedDepth_ = 0;   // groups past the depth limit, read as their parent
    int fallbackLeft_ = 0;
    bool ended_ = false;
};

} // namespace

bool RichTextReader::isRichText(const QByteArray& bytes)
{
    return bytes.startsWith("{\\rtf");
}

RichTextReading RichTextReader::read(const QByteArray& bytes)
{
    return Reader(bytes).run();
}

} // namespace kalvurem
