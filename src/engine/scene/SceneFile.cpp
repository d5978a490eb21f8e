// Reads and writes scene files. Each line is checked as it comes; the first fault ends the
// reading, so a refused file reports the line a user would fix first.

#include "SceneFile.h"

#include "Arithmetic.h"
#include "NumberText.h"
#include "NumberTextReport.h"
#include "QuotedText.h"
#include "Translation.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Turns the bytes of a scene file into a scene's texts and numbers, and a scene back into such a
// file. ReadSceneFile first judges the whole file by its starting bytes and size, then
// SceneFileReader takes it line by line, noting each key with its line in seen_. Missing keys, and
// the eye and normal that the projection needs, can be judged only after the last line. A failing
// step stores its text in problem_ and returns false, and Refusal pairs that text with line_. The
// functions at the end put the file's name before a problem or warning.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view SpeedKey = "speed";
constexpr std::string_view ProjectionKey = "projection";
// The eye's and the plane normal's lines, numbered after the panel's fields.
inline constexpr std::array<SceneKey, 2> ProjectionKeys{{
    {"eye", FirstEyeField, 3},
    {"normal", FirstNormalField, 3},
}};

// Space and tab only. Any other character that merely looks like a blank stays inside its token,
// which is why ReadNumbers searches the tokens for invisible characters when their count is wrong.
bool IsBlank(char character) {
    return character == ' ' || character == '\t';
}

// Gives a view into the same characters, not a copy, so the text behind it must live on. A text of
// blanks alone comes back empty.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Splits at runs of blanks, so no token is empty: "  5  0 " gives "5" and "0". The tokens are
// views into text and last only as long as its characters do.
std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t position = 0;
    while (position < text.size()) {
        while (position < text.size() && IsBlank(text[position]))
            ++position;
        const std::size_t start = position;
        while (position < text.size() && !IsBlank(text[position]))
            ++position;
        // Trailing blanks bring position to the end with nothing after them; this test keeps an
        // empty token from being counted as a number.
        if (position > start)
            tokens.push_back(text.substr(start, position - start));
    }
    return tokens;
}

// A token as a problem quotes it, as every report quotes what the user typed: any invisible
// character by its code point, so that a message never carries a control sequence to the
// user's terminal, and a long token shortened around its end.
std::string Quote(std::string_view token) {
    return QuotedText::Guillemets(token);
}

// The first invisible character of a text, if it holds one (U+0000 among them).
std::optional<char32_t> FirstInvisible(std::string_view text) {
    for (const char32_t character : QuotedText::CodePoints(text))
        if (QuotedText::IsInvisible(character))
            return character;
    return std::nullopt;
}

// What a file that is no scene file at all is, told by the bytes it starts with; nullptr for a
// file that may be text. None of these starts can begin a scene file's first line.
const char* FileKind(std::string_view content) {
    struct Signature {
        std::string_view Start;
        const char* Kind;
    };
    // Starts that hold a zero byte are given with their length, since a string_view made from a
    // plain literal ends at the first zero. Octal escapes stand where the next character is itself
    // a hexadecimal digit, which a \x escape would swallow. The kinds are returned untranslated;
    // ReadSceneFile passes them through Tr.
    static constexpr std::array<Signature, 16> signatures{{
        {std::string_view("\x89PNG\r\n\x1A\n", 8), Marked("not a scene file: it is PNG image data")},
        {"GIF87a", Marked("not a scene file: it is GIF image data")},
        {"GIF89a", Marked("not a scene file: it is GIF image data")},
        {"\xFF\xD8\xFF", Marked("not a scene file: it is JPEG image data")},
        {std::string_view("II*\0", 4), Marked("not a scene file: it is TIFF image data")},
        {std::string_view("MM\0*", 4), Marked("not a scene file: it is TIFF image data")},
        {"%PDF-", Marked("not a scene file: it is a PDF document")},
        {"PK\x03\x04", Marked("not a scene file: it is a ZIP archive")},
        {"\x1F\x8B", Marked("not a scene file: it is gzip-compressed data")},
        {"BZh", Marked("not a scene file: it is bzip2-compressed data")},
        {std::string_view("\3757zXZ\0", 6), Marked("not a scene file: it is xz-compressed data")},
        {"7z\xBC\xAF\x27\x1C", Marked("not a scene file: it is a 7-Zip archive")},
        {"\x28\xB5\x2F\xFD", Marked("not a scene file: it is Zstandard-compressed data")},
        {"\177ELF", Marked("not a scene file: it is a program or library (ELF)")},
        {std::string_view("\xFF\xFE\0\0", 4), Marked("the file is UTF-32 text: save it as UTF-8")},
        {std::string_view("\0\0\xFE\xFF", 4), Marked("the file is UTF-32 text: save it as UTF-8")},
    }};
    // substr cuts at the end of a short file, so a file shorter than a signature simply does not
    // match.
    for (const Signature& signature : signatures)
        if (content.substr(0, signature.Start.size()) == signature.Start)
            return signature.Kind;
    // Must come after the table: the little-endian UTF-32 mark begins with these same two bytes FF
    // FE and would be reported as UTF-16 here.
    if (content.substr(0, 2) == "\xFF\xFE" || content.substr(0, 2) == "\xFE\xFF")
        return Marked("the file is UTF-16 text: save it as UTF-8");
    // RIFF is a container for several formats, and four bytes of length stand between the two
    // words, so the second is looked for at byte 8. The size test comes first because substr
    // throws when its start lies past the end.
    if (content.size() >= 12 && content.substr(0, 4) == "RIFF" && content.substr(8, 4) == "WEBP")
        return Marked("not a scene file: it is WebP image data");
    return nullptr;
}

// UTF-16 text without a byte-order mark: within its first bytes, every other byte is zero and
// the bytes between are not, as ASCII text saved as UTF-16 is.
bool LooksLikeUtf16(std::string_view content) {
    // Looks at no more than 64 bytes and rounds down to an even number, so that only whole pairs
    // are compared: 13 bytes give 12. Under 8 bytes the pattern would say too little.
    const std::size_t checked = std::min<std::size_t>(content.size(), 64) & ~std::size_t{1};
    if (checked < 8)
        return false;
    // With 0 the even bytes must be zero, as in big-endian text; with 1 the odd ones, as in
    // little-endian text. "A" then "=" in little-endian is 41 00 3D 00, which fails for 0 at its
    // first byte and holds throughout for 1. A single character beyond U+00FF among those checked
    // breaks the pattern.
    for (const std::size_t zeroFirst : {0, 1}) {
        bool pattern = true;
        for (std::size_t index = 0; index < checked && pattern; ++index)
            pattern = (content[index] == '\0') == (index % 2 == zeroFirst);
        if (pattern)
            return true;
    }
    return false;
}

// Where a line stops being UTF-8: the byte and its place, as a hex viewer would show them.
std::string NotUtf8(std::string_view line) {
    // Steps over whole sequences until one has length 0. The line must hold such a fault: for a
    // text valid to its end, at would equal its size and line[at] below would lie outside it.
    // ReadLine calls this only after IsUtf8 has refused the line.
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t length = QuotedText::SequenceLength(line.substr(at));
        if (length == 0)
            break;
        at += length;
    }
    // Room for "0xE9" and its closing zero. The cast through unsigned char matters where char is
    // signed: byte E9 would otherwise widen to a negative value and print as FFFFFFE9.
    std::array<char, 8> byte{};
    std::snprintf(byte.data(), byte.size(), "0x%02X",
                  static_cast<unsigned>(static_cast<unsigned char>(line[at])));
    // The position counts bytes, not characters, from 1 at the start of the line.
    return Filled(Tr("the line is not UTF-8 text (its byte {position} is {byte}); save the file as UTF-8"),
                  {{"position", std::to_string(at + 1)}, {"byte", byte.data()}});
}

// Each key of the table brings its own comma, so the fixed tail can follow directly. The tail is
// written by hand: a key handled outside SceneKeys has to be added here as well.
std::string KeyList() {
    std::string list;
    for (const SceneKey& key : SceneKeys)
        list += std::string(key.Key) + ", ";
    return list + "speed, projection, eye, normal";
}

// Good for one Read, which uses up content_ and leaves its marks in the fields. It holds a view,
// so the file's bytes must outlive it; the reading it returns is built from texts_ and numbers_,
// which are filled side by side.
class SceneFileReader {
public:
    explicit SceneFileReader(std::string_view content) : content_(content) {}

    SceneFileReading Read() {
        if (content_.substr(0, ByteOrderMark.size()) == ByteOrderMark)
            content_.remove_prefix(ByteOrderMark.size());
        // Has to be noted before the loop, which eats content_ down to nothing for every file it
        // reads to the end.
        empty_ = content_.empty();
        // The test on line_ lets an empty file pass once as a single blank line. A final line
        // break opens no further line: "A = 0 0 0\n" is one line.
        while (!content_.empty() || line_ == 0) {
            ++line_;
            const std::size_t end = std::min(content_.find('\n'), content_.size());
            std::string_view text = content_.substr(0, end);
            // Without a final line break end is the size itself, and end + 1 would reach past the
            // text; the minimum stops at its end.
            content_.remove_prefix(std::min(end + 1, content_.size()));
            // Drops the first half of a Windows line ending. IsBlank does not count it as a blank,
            // so it would otherwise stick to the last token.
            if (!text.empty() && text.back() == '\r')
                text.remove_suffix(1);
            if (!ReadLine(text))
                return Refusal();
            if (content_.empty())
                break;
        }
        // A file with no key at all is no scene the user began, so naming its first missing key
        // would send them looking for a typing mistake.
        if (seen_.empty()) {
            line_ = 0;
            problem_ =
                empty_
                    ? Tr("the file is empty")
                    : Filled(Tr("the file holds no key, only comments and blank lines; a scene gives {keys}"),
                             {{"keys", KeyList()}});
            return Refusal();
        }
        for (const SceneKey& key : SceneKeys) {
            if (KeyLine(key.Key) == 0) {
                problem_ =
                    Filled(Tr("the key «{key}» is missing; every key but speed and the projection's must be "
                              "given"),
                           {{"key", std::string(key.Key)}});
                return Refusal();
            }
        }
        if (!CheckProjection())
            return Refusal();
        // Only a file that passed every check gets here, so Texts and Numbers are complete and
        // describe the same scene.
        SceneFileReading reading;
        reading.IsScene = true;
        reading.Texts = texts_;
        reading.Numbers = numbers_;
        reading.Warnings = warnings_;
        return reading;
    }

private:
    // Reads one line: a comment or blank line passes, any other must be a known key not given
    // before. False means problem_ is set and the reading ends.
    bool ReadLine(std::string_view text) {
        // Checked before the comment is cut off, so a bad byte inside a comment refuses the file
        // too.
        if (!QuotedText::IsUtf8(text))
            return Fail(NotUtf8(text));
        // A # starts a comment wherever it stands, with no way to escape it: "A = 0 0 0 # origin"
        // leaves "A = 0 0 0".
        text = Trimmed(text.substr(0, std::min(text.find('#'), text.size())));
        if (text.empty())
            return true;
        // The first equals sign divides the line; a later one stays among the tokens.
        const std::size_t equals = text.find('=');
        if (equals == std::string_view::npos)
            return Fail(Tr("a scene line reads «key = numbers», and this one has no «=»"));
        const std::string_view key = Trimmed(text.substr(0, equals));
        const std::vector<std::string_view> tokens = Tokens(text.substr(equals + 1));
        if (key.empty())
            return Fail(Tr("the line has no key before its «=»"));
        // Comes before the readers below because each of them records its key in seen_ at once,
        // and a later check would find the line's own entry.
        if (const int first = KeyLine(key); first != 0)
            return Fail(Filled(Tr("the key {key} comes a second time; it was first given on line {line}"),
                               {{"key", Quote(key)}, {"line", std::to_string(first)}}));
        if (key == SpeedKey)
            return ReadSpeed(tokens);
        if (key == ProjectionKey)
            return ReadProjection(tokens);
        // Keys match exactly, capitals included: "a" is not "A".
        for (const SceneKey& known : SceneKeys)
            if (key == known.Key)
                return ReadNumbers(known, tokens);
        for (const SceneKey& known : ProjectionKeys)
            if (key == known.Key)
                return ReadNumbers(known, tokens);
        // A key may look right on the screen and still be unknown because of a character that does
        // not show; the report then names that character.
        const std::optional<char32_t> invisible = FirstInvisible(key);
        if (invisible)
            return Fail(Filled(Tr("{key} is no key of a scene: it holds {character}; the keys are {keys}"),
                               {{"key", Quote(key)},
                                {"character", QuotedText::CharacterName(*invisible)},
                                {"keys", KeyList()}}));
        return Fail(Filled(Tr("{key} is no key of a scene; the keys are {keys}"),
                           {{"key", Quote(key)}, {"keys", KeyList()}}));
    }

    bool ReadSpeed(const std::vector<std::string_view>& tokens) {
        seen_.push_back({std::string(SpeedKey), line_});
        const bool single = tokens.size() == 1;
        int speed = 0;
        // Two characters are enough for 10 and keep the sum far from overflow. A longer token
        // leaves speed at 0, which the range test refuses, so "007" fails while "07" reads as 7.
        if (single && tokens[0].size() <= 2) {
            // A character that is no digit sets speed to -1, and a digit after it cannot bring it
            // back: "x9" gives -1, then -10 + 9 = -1, below MinSpeed.
            for (const char digit : tokens[0])
                speed = (digit >= '0' && digit <= '9') ? speed * 10 + (digit - '0') : -1;
        }
        if (!single || speed < MinSpeed || speed > MaxSpeed) {
            if (tokens.empty())
                return Fail(Tr("«speed» takes one whole number from 1 to 10, not nothing"));
            if (single)
                return Fail(Filled(Tr("«speed» takes one whole number from 1 to 10, not {typed}"),
                                   {{"typed", Quote(tokens[0])}}));
            return Fail(Filled(TrCount("«speed» takes one whole number from 1 to 10, not {count} token",
                                       "«speed» takes one whole number from 1 to 10, not {count} tokens",
                                       tokens.size()),
                               {{"count", std::to_string(tokens.size())}}));
        }
        // Texts and numbers each carry the speed; both must be set, or the scene and its numbers
        // would disagree.
        texts_.Speed = speed;
        numbers_.Speed = speed;
        return true;
    }

    // Takes exactly one of ProjectionWord's words. Whether the eye and the normal fit the kind is
    // left to CheckProjection, since their lines may come before or after this one.
    bool ReadProjection(const std::vector<std::string_view>& tokens) {
        seen_.push_back({std::string(ProjectionKey), line_});
        const std::optional<ProjectionChoice> kind =
            tokens.size() == 1 ? ProjectionOfWord(tokens[0]) : std::nullopt;
        if (!kind) {
            if (tokens.empty())
                return Fail(Tr("«projection» is parallel, central or sphere, not nothing"));
            if (tokens.size() == 1)
                return Fail(Filled(Tr("«projection» is parallel, central or sphere, not {typed}"),
                                   {{"typed", Quote(tokens[0])}}));
            return Fail(Filled(TrCount("«projection» is parallel, central or sphere, not {count} word",
                                       "«projection» is parallel, central or sphere, not {count} words",
                                       tokens.size()),
                               {{"count", std::to_string(tokens.size())}}));
        }
        texts_.Projection.Kind = *kind;
        numbers_.Projection = *kind;
        return true;
    }

    // The projection's keys, once every line is read: the ones the projection needs must be
    // there, and the ones it does not use are dropped with a warning.
    bool CheckProjection() {
        const ProjectionChoice kind = numbers_.Projection;
        // 0 when the file has no projection line; the kind is then the default, parallel, and the
        // texts without {line} are chosen.
        const int projectionLine = KeyLine(ProjectionKey);
        const std::vector<Placeholder> projection{{"kind", ProjectionWord(kind)},
                                                  {"line", std::to_string(projectionLine)}};
        const bool onLine = projectionLine != 0;
        for (const SceneKey& key : ProjectionKeys) {
            const bool eye = key.FirstField == FirstEyeField;
            const bool used = key.FirstField == FirstEyeField ? UsesEye(kind) : UsesNormal(kind);
            const int line = KeyLine(key.Key);
            if (used && line == 0) {
                // Points the refusal at the line that asks for the missing key; otherwise it would
                // name the last line of the file.
                line_ = projectionLine;
                const char* needs =
                    eye ? (onLine ? Marked("the {kind} projection (line {line}) needs «eye = x y z»; the key "
                                           "is missing")
                                  : Marked("the {kind} projection needs «eye = x y z»; the key is missing"))
                        : (onLine
                               ? Marked(
                                     "the {kind} projection (line {line}) needs «normal = x y z»; the key is "
                                     "missing")
                               : Marked("the {kind} projection needs «normal = x y z»; the key is missing"));
                return Fail(Filled(Tr(needs), projection));
            }
            if (used || line == 0)
                continue;
            const char* unused =
                eye ? (onLine ? Marked("«eye» is used by the central and sphere projections only; the {kind} "
                                       "projection (line {line}) ignores it")
                              : Marked("«eye» is used by the central and sphere projections only; the {kind} "
                                       "projection ignores it"))
                    : (onLine
                           ? Marked("«normal» is used by the central projection only; the {kind} projection "
                                    "(line {line}) ignores it")
                           : Marked("«normal» is used by the central projection only; the {kind} projection "
                                    "ignores it"));
            warnings_.push_back({line, Filled(Tr(unused), projection)});
            std::array<std::string, 3>& texts =
                key.FirstField == FirstEyeField ? texts_.Projection.Eye : texts_.Projection.Normal;
            // Emptied as if the key had not been given, so that scenes differing only in unused
            // values compare equal, and the numbers keep their rule of zero where the kind uses
            // none. The dropped values still had to be numbers, as ReadNumbers had read them
            // before.
            texts = {};
            (key.FirstField == FirstEyeField ? numbers_.Eye : numbers_.PlaneNormal) = TPoint3D{};
        }
        return true;
    }

    // Puts one checked number into texts_ and numbers_ at the same field. The token is copied,
    // because it only points into the file's bytes.
    void Store(int field, std::string_view token, double value) {
        if (field < SceneFieldCount) {
            texts_.Texts[static_cast<std::size_t>(field)] = std::string(token);
            numbers_.Values[static_cast<std::size_t>(field)] = value;
            return;
        }
        const bool eye = field < FirstNormalField;
        // Field 38 is not an eye field, so its axis is 38 - 37 = 1, the normal's y.
        const int axis = field - (eye ? FirstEyeField : FirstNormalField);
        (eye ? texts_.Projection.Eye : texts_.Projection.Normal)[static_cast<std::size_t>(axis)] = token;
        (eye ? numbers_.Eye : numbers_.PlaneNormal)[axis] = value;
    }

    // Reads one key's numbers in two steps: the count must be right first, and only then is each
    // token read. The comma and invisible character hints belong to a wrong count; with the right
    // count a token holding a comma goes to ReadNumber like any other.
    bool ReadNumbers(const SceneKey& key, const std::vector<std::string_view>& tokens) {
        seen_.push_back({key.Key, line_});
        if (tokens.size() != static_cast<std::size_t>(key.Count)) {
            // A character that looks like a blank, or shows nothing, joins two numbers or makes
            // a token of its own: the count alone would not tell the user why.
            std::vector<Placeholder> values{{"key", std::string(key.Key)},
                                            {"count", std::to_string(key.Count)},
                                            {"found", std::to_string(tokens.size())}};
            const unsigned long count = static_cast<unsigned long>(key.Count);
            // Captures values by reference, so the placeholders pushed after this line are filled
            // in as well. A copy would lose line, option, token and character.
            const auto takes = [&](const std::string& text) { return Fail(Filled(text, values)); };
            const CommaUse commas = CommaHint(key, tokens);
            // Both may be empty; the cases below pick texts that name {line} or {option} only
            // where CommaHint filled them.
            values.push_back({"line", commas.Line});
            values.push_back({"option", commas.Option});
            switch (commas.Hint) {
            case CommaUse::AsIn:
                return takes(
                    TrCount("«{key}» takes {count} number, not {found}: a scene file separates numbers with "
                            "blanks, as in {line}",
                            "«{key}» takes {count} numbers, not {found}: a scene file separates numbers with "
                            "blanks, as in {line}",
                            count));
            case CommaUse::NotCommas:
                return takes(
                    TrCount("«{key}» takes {count} number, not {found}: a scene file separates numbers with "
                            "blanks, not commas",
                            "«{key}» takes {count} numbers, not {found}: a scene file separates numbers with "
                            "blanks, not commas",
                            count));
            case CommaUse::AsInOnTheCommandLine:
                return takes(
                    TrCount("«{key}» takes {count} number, not {found}: a scene file separates numbers with "
                            "blanks, as in {line}; only the command line joins them with commas ({option})",
                            "«{key}» takes {count} numbers, not {found}: a scene file separates numbers with "
                            "blanks, as in {line}; only the command line joins them with commas ({option})",
                            count));
            case CommaUse::NotCommasOnTheCommandLine:
                return takes(
                    TrCount("«{key}» takes {count} number, not {found}: a scene file separates numbers with "
                            "blanks, not commas; only the command line joins them with commas",
                            "«{key}» takes {count} numbers, not {found}: a scene file separates numbers with "
                            "blanks, not commas; only the command line joins them with commas",
                            count));
            case CommaUse::None:
                break;
            }
            // Reached only when no token holds a comma. The first token with an invisible
            // character is taken as the cause of the wrong count.
            for (const std::string_view token : tokens) {
                if (const std::optional<char32_t> invisible = FirstInvisible(token)) {
                    values.push_back({"token", Quote(token)});
                    values.push_back({"character", QuotedText::CharacterName(*invisible)});
                    return takes(TrCount(
                        "«{key}» takes {count} number, not {found}: {token} holds {character}, which is "
                        "no blank between numbers",
                        "«{key}» takes {count} numbers, not {found}: {token} holds {character}, which is "
                        "no blank between numbers",
                        count));
                }
            }
            return takes(TrCount("«{key}» takes {count} number, not {found}",
                                 "«{key}» takes {count} numbers, not {found}", count));
        }
        for (int index = 0; index < key.Count; ++index) {
            const int field = key.FirstField + index;
            const std::string_view token = tokens[static_cast<std::size_t>(index)];
            const std::string name = "«" + SceneFieldName(field) + "»";
            NumberReading reading;
            // ReadNumber can throw FloatFault rather than return a reading. Caught here, it
            // becomes a refusal with a line number; uncaught, it would leave ReadSceneFile as an
            // exception.
            try {
                reading = ReadNumber(token);
            } catch (const FloatFault&) {
                return Fail(TooLargeReport(name, token));
            }
            if (!reading.IsNumber)
                return Fail(NotANumberReport(name, token, reading));
            // The panel's field would cut it short, and the scene would change without a word.
            if (token.size() > MaxFieldCharacters)
                return Fail(TooLongReport(name, token));
            // Stored only after all three checks. When a later token of the line fails, the
            // earlier ones stay in texts_ and numbers_, but a refusal does not hand them out.
            Store(field, token, reading.Value);
        }
        return true;
    }

    // A comma inside a token, as in "eye = 25,2.5,2.5", joins numbers the way the command line
    // joins them: the count alone would leave the user wondering. When the commas make up the
    // count, the line is shown as it should read.
    // How commas were used among a key's numbers, and the line as it should read.
    struct CommaUse {
        // The two AsIn kinds come with Line filled, and only AsInOnTheCommandLine with Option too.
        // The NotCommas kinds carry neither, because the parts did not make up the count.
        enum Kind { None, AsIn, NotCommas, AsInOnTheCommandLine, NotCommasOnTheCommandLine };
        Kind Hint = None;
        std::string Line;   // the key's line with blanks, quoted
        std::string Option; // the command line's option with commas, quoted
    };
    // Cuts every token at its commas and counts the parts. For "A = 1 , 2 , 3" the five tokens
    // give the parts 1, 2 and 3, which is A's count, so the line is shown as "A = 1 2 3". The
    // parts are not tested for being numbers.
    static CommaUse CommaHint(const SceneKey& key, const std::vector<std::string_view>& tokens) {
        std::vector<std::string_view> parts;
        bool comma = false;
        for (std::string_view token : tokens) {
            for (std::size_t at = token.find(','); at != std::string_view::npos; at = token.find(',')) {
                comma = true;
                // A comma at the start of what is left, or two in a row, has nothing before it;
                // skipping it keeps empty parts out of the count.
                if (at > 0)
                    parts.push_back(token.substr(0, at));
                token.remove_prefix(at + 1);
            }
            if (!token.empty())
                parts.push_back(token);
        }
        // Without a comma the default, None, goes back, and ReadNumbers looks for another cause.
        if (!comma)
            return {};
        CommaUse use;
        // Only a matching count allows a corrected line: "eye = 25,2.5" has two parts for three
        // places, so the hint can only say that commas are wrong.
        const bool shown = parts.size() == static_cast<std::size_t>(key.Count);
        if (shown) {
            std::string line = std::string(key.Key) + " =";
            for (const std::string_view part : parts)
                line += " " + std::string(part);
            use.Line = Quote(line);
        }
        // Eye and normal are the keys whose hint also speaks of the command line. "eye =
        // 25,2.5,2.5" gives the line "eye = 25 2.5 2.5" and the option "--eye 25,2.5,2.5".
        if (key.FirstField == FirstEyeField || key.FirstField == FirstNormalField) {
            std::string joined;
            for (const std::string_view part : parts)
                joined += (joined.empty() ? "" : ",") + std::string(part);
            if (shown)
                use.Option = Quote("--" + std::string(key.Key) + " " + joined);
            use.Hint = shown ? CommaUse::AsInOnTheCommandLine : CommaUse::NotCommasOnTheCommandLine;
        } else {
            use.Hint = shown ? CommaUse::AsIn : CommaUse::NotCommas;
        }
        return use;
    }

    // The line where a key was given, or 0.
    int KeyLine(std::string_view key) const {
        // 0 can stand for absence because Read raises line_ to 1 before the first line is read.
        for (const auto& [name, line] : seen_)
            if (name == key)
                return line;
        return 0;
    }

    // Returns false so that a caller can store its problem and stop in one statement. It leaves
    // line_ alone: that is the line being read, unless the caller has set another.
    bool Fail(std::string problem) {
        problem_ = std::move(problem);
        return false;
    }

    // Carries the line and the problem alone; fields already read and warnings already gathered
    // are left behind.
    SceneFileReading Refusal() const {
        SceneFileReading reading;
        reading.Line = line_;
        reading.Problem = problem_;
        return reading;
    }

    // What is still unread; Read takes each line off its front.
    std::string_view content_;
    bool empty_ = false; // nothing but perhaps a byte-order mark
    int line_ = 0;
    std::string problem_;
    // Each key given so far with its line. It serves three checks: a key given twice, a key
    // missing, and a file without any key.
    std::vector<std::pair<std::string, int>> seen_;
    std::vector<SceneFileWarning> warnings_;
    // Starts as a default Scene, not as Scene::Initial, so a file without speed or projection gets
    // MinSpeed and parallel.
    Scene texts_;
    SceneNumbers numbers_;
};

} // namespace

SceneFileReading ReadSceneFile(std::string_view content) {
    // What the file is matters more than its size or its first line: a picture dropped on the
    // panel is no scene file, whatever its first bytes say as text.
    std::string_view withoutMark = content;
    // Taken off for the tests on the first bytes only; the reader gets the content with its mark
    // and removes it itself.
    if (withoutMark.substr(0, ByteOrderMark.size()) == ByteOrderMark)
        withoutMark.remove_prefix(ByteOrderMark.size());
    // Holds problems of the file as a whole, so no line is set in it.
    SceneFileReading wholeFile;
    if (const char* kind = FileKind(withoutMark)) {
        wholeFile.Problem = Tr(kind);
        return wholeFile;
    }
    // Tested before any line is read, so the reader's work is bounded. A file of exactly
    // MaxSceneFileSize bytes is still read; the shift by 20 turns bytes into MiB for the message.
    if (content.size() > MaxSceneFileSize) {
        wholeFile.Problem = Filled(Tr("the file is larger than {size} MiB, far too large for a scene"),
                                   {{"size", std::to_string(MaxSceneFileSize >> 20)}});
        return wholeFile;
    }
    SceneFileReading reading = SceneFileReader(content).Read();
    // Asked only of a refused file, so that no scene is ever taken for UTF-16.
    if (!reading.IsScene && LooksLikeUtf16(withoutMark)) {
        wholeFile.Problem = Tr("the file is UTF-16 text: save it as UTF-8");
        return wholeFile;
    }
    return reading;
}

// Writes the texts as they were typed, blanks trimmed, rather than the numbers, so nothing is
// rounded on the way. The texts are not checked: an empty one would leave its key a number short,
// and ReadNumbers would refuse that line.
std::string WriteSceneFile(const Scene& scene) {
    std::string file = "# Vexlar scene\n";
    for (const SceneKey& key : SceneKeys) {
        file += std::string(key.Key) + " =";
        for (int index = 0; index < key.Count; ++index) {
            file += ' ';
            file += Trimmed(scene.Texts[static_cast<std::size_t>(key.FirstField + index)]);
        }
        file += '\n';
    }
    file += "speed = " + std::to_string(scene.Speed) + "\n";
    const SceneProjection& projection = scene.Projection;
    // Parallel is what the reader assumes without a projection line. An eye or normal written here
    // would only bring a warning when the file is read.
    if (projection.Kind == ProjectionChoice::Parallel)
        return file;
    file += std::string(ProjectionKey) + " = " + ProjectionWord(projection.Kind) + "\n";
    const auto vector = [&file](std::string_view key, const std::array<std::string, 3>& texts) {
        file += std::string(key) + " =";
        for (const std::string& text : texts) {
            file += ' ';
            file += Trimmed(text);
        }
        file += '\n';
    };
    vector("eye", projection.Eye);
    // Written only where it is used, by the same test as in CheckProjection, so a sphere scene
    // reads back without a warning.
    if (UsesNormal(projection.Kind))
        vector("normal", projection.Normal);
    return file;
}

// Gives "name:12: problem", or "name: problem" when the line is 0 and the fault is the whole
// file's.
std::string SceneFileProblem(std::string_view name, const SceneFileReading& reading) {
    const std::string file = QuotedText::Path(name);
    if (reading.Line == 0)
        return file + ": " + reading.Problem;
    return file + ':' + std::to_string(reading.Line) + ": " + reading.Problem;
}

// Always prints a line number, since CheckProjection warns only about a key that was given and so
// has its line.
std::string SceneFileWarningLine(std::string_view name, const SceneFileWarning& warning) {
    return Filled(Tr("{file}:{line}: warning: {warning}"), {{"file", QuotedText::Path(name)},
                                                            {"line", std::to_string(warning.Line)},
                                                            {"warning", warning.Text}});
}

std::string SceneFileUnreadable(std::string_view name, std::string_view why) {
    return "cannot read " + QuotedText::Path(name) + ": " + std::string(why);
}
