// Reads and writes scene files. Each line is checked as it comes; the first fault ends the
// reading, so a refused file reports the line a user would fix first.

#include "SceneFile.h"

#include "Arithmetic.h"
#include "NumberText.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

// Turns a scene file's bytes into texts and numbers, or into one problem with its line, and turns
// a scene back into such a file. ReadSceneFile limits the size, then Read cuts off one line at a
// time for ReadLine, which hands the tokens to ReadSpeed or ReadNumbers. These fill texts_ and
// numbers_ side by side, so both describe the same scene. A failed step stores its message through
// Fail, and the false it returns travels up to Read, which ends with Refusal. Reading and writing
// both take their keys and field numbers from SceneKeys.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view SpeedKey = "speed";
constexpr std::size_t LongestQuote = 40; // characters of a token quoted in a problem

// A carriage return is not blank: Read drops one at a line's end, and one elsewhere becomes part
// of a key or token.
bool IsBlank(char character) {
    return character == ' ' || character == '\t';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The tokens are views into text and live only as long as it does. Runs of blanks give no empty
// tokens, so «A =» yields none and fails the count check.
std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t position = 0;
    while (position < text.size()) {
        while (position < text.size() && IsBlank(text[position]))
            ++position;
        const std::size_t start = position;
        while (position < text.size() && !IsBlank(text[position]))
            ++position;
        if (position > start)
            tokens.push_back(text.substr(start, position - start));
    }
    return tokens;
}

// The length of the UTF-8 sequence at the start of text, or 0 when it is not well-formed
// (overlong forms, surrogates and code points beyond U+10FFFF included).
std::size_t SequenceLength(std::string_view text, char32_t* codePoint = nullptr) {
    // The text must not be empty, since its first byte is read unchecked. Lead bytes C0 and C1
    // could only begin overlong forms, and F5 upwards only values beyond U+10FFFF, so they match
    // no branch below.
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        length = 1, value = lead;
    } else if (lead >= 0xC2 && lead < 0xE0) {
        length = 2, value = lead & 0x1F, smallest = 0x80;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        length = 3, value = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead < 0xF5) {
        length = 4, value = lead & 0x07, smallest = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t index = 1; index < length; ++index) {
        const auto next = static_cast<unsigned char>(text[index]);
        if ((next & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
        value = (value << 6) | (next & 0x3F);
    }
    // The smallest value for the length catches the overlong forms that the lead byte lets
    // through: E0 80 80 decodes to 0, below 0x800.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value < 0xE000))
        return 0;
    if (codePoint != nullptr)
        *codePoint = value;
    return length;
}

bool IsUtf8(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = SequenceLength(text);
        if (length == 0)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

// A token as a problem quotes it: printable ASCII as it is, any other character by its code
// point, so that a message never carries a control sequence to the user's terminal. A long
// token is cut, saying so.
std::string Quote(std::string_view token) {
    std::string quote = "«";
    std::size_t characters = 0;
    while (!token.empty()) {
        // Tested only while characters remain, so a token of exactly 40 is quoted whole and one of
        // 41 gets the ellipsis.
        if (characters == LongestQuote) {
            quote += "…";
            break;
        }
        char32_t codePoint = 0;
        // SequenceLength gives 0 for a malformed byte; taking at least 1 keeps the loop moving,
        // and the code point then stays 0.
        const std::size_t length = std::max<std::size_t>(SequenceLength(token, &codePoint), 1);
        if (codePoint >= 0x20 && codePoint < 0x7F) {
            quote += static_cast<char>(codePoint);
        } else {
            std::array<char, 16> name{};
            std::snprintf(name.data(), name.size(), "<U+%04X>", static_cast<unsigned>(codePoint));
            quote += name.data();
        }
        token.remove_prefix(length);
        ++characters;
    }
    return quote + "»";
}

// 1-based position of a byte of a well-formed UTF-8 text, counted in characters.
std::size_t CharacterPosition(std::string_view text, std::size_t byte) {
    std::size_t characters = 1;
    // Counts the bytes that start a character and skips continuation bytes. In «é5x» the x is byte
    // 3, and the two starts before it make its position 3.
    for (std::size_t index = 0; index < byte && index < text.size(); ++index)
        characters += (static_cast<unsigned char>(text[index]) & 0xC0) != 0x80;
    return characters;
}

std::string KeyList() {
    std::string list;
    for (const SceneKey& key : SceneKeys)
        list += std::string(key.Key) + ", ";
    return list + "speed";
}

class SceneFileReader {
public:
    // Keeps a view, not a copy, so the content must outlive the reader. Read uses up content_ and
    // fills seen_, so a reader serves for one reading.
    explicit SceneFileReader(std::string_view content) : content_(content) {}

    SceneFileReading Read() {
        if (content_.substr(0, ByteOrderMark.size()) == ByteOrderMark)
            content_.remove_prefix(ByteOrderMark.size());
        while (!content_.empty() || line_ == 0) {
            ++line_;
            const std::size_t end = std::min(content_.find('\n'), content_.size());
            std::string_view text = content_.substr(0, end);
            // Steps past the newline too; min covers a last line without one. A newline at the
            // file's end therefore starts no further line.
            content_.remove_prefix(std::min(end + 1, content_.size()));
            if (!text.empty() && text.back() == '\r')
                text.remove_suffix(1);
            if (!ReadLine(text))
                return Refusal();
            if (content_.empty())
                break;
        }
        // Checked only after the last line, because keys may come in any order. The refusal then
        // carries the number of the last line read. A missing speed is no fault: both results keep
        // their default, MinSpeed.
        for (const SceneKey& key : SceneKeys) {
            if (KeyLine(key.Key) == 0) {
                problem_ =
                    "the key «" + std::string(key.Key) + "» is missing; every key but speed must be given";
                return Refusal();
            }
        }
        SceneFileReading reading;
        reading.IsScene = true;
        reading.Texts = texts_;
        reading.Numbers = numbers_;
        return reading;
    }

private:
    bool ReadLine(std::string_view text) {
        // Comes before the comment is cut off, so a malformed byte refuses the line even inside a
        // comment. Everything quoted later is thus well-formed, as CharacterPosition needs.
        if (!IsUtf8(text))
            return Fail("the line is not UTF-8 text");
        text = Trimmed(text.substr(0, std::min(text.find('#'), text.size())));
        if (text.empty())
            return true;
        const std::size_t equals = text.find('=');
        if (equals == std::string_view::npos)
            return Fail("a scene line reads «key = numbers», and this one has no «=»");
        const std::string_view key = Trimmed(text.substr(0, equals));
        const std::vector<std::string_view> tokens = Tokens(text.substr(equals + 1));
        if (key.empty())
            return Fail("the line has no key before its «=»");
        // Stands before the split into speed and number keys, so it covers both. An unknown key
        // never enters seen_ and is refused below.
        if (const int first = KeyLine(key); first != 0)
            return Fail("the key " + Quote(key) + " comes a second time; it was first given on line " +
                        std::to_string(first));
        if (key == SpeedKey)
            return ReadSpeed(tokens);
        for (const SceneKey& known : SceneKeys)
            if (key == known.Key)
                return ReadNumbers(known, tokens);
        return Fail(Quote(key) + " is no key of a scene; the keys are " + KeyList());
    }

    bool ReadSpeed(const std::vector<std::string_view>& tokens) {
        seen_.push_back({std::string(SpeedKey), line_});
        const bool single = tokens.size() == 1;
        int speed = 0;
        // More than two characters leave speed at 0, which the range check refuses, and the sum
        // cannot overflow.
        if (single && tokens[0].size() <= 2) {
            // Once a character that is no digit has made speed negative, a following digit cannot
            // bring it back: «x9» gives -1, then -10 + 9 = -1. «07» is accepted as 7.
            for (const char digit : tokens[0])
                speed = (digit >= '0' && digit <= '9') ? speed * 10 + (digit - '0') : -1;
        }
        if (!single || speed < MinSpeed || speed > MaxSpeed) {
            const std::string found = tokens.empty() ? std::string("nothing")
                                      : single       ? Quote(tokens[0])
                                                     : std::to_string(tokens.size()) + " tokens";
            return Fail("«speed» takes one whole number from 1 to 10, not " + found);
        }
        texts_.Speed = speed;
        numbers_.Speed = speed;
        return true;
    }

    bool ReadNumbers(const SceneKey& key, const std::vector<std::string_view>& tokens) {
        seen_.push_back({key.Key, line_});
        // Must precede the loop, which indexes tokens up to key.Count without a further check.
        if (tokens.size() != static_cast<std::size_t>(key.Count))
            return Fail("«" + std::string(key.Key) + "» takes " + std::to_string(key.Count) +
                        " numbers, not " + std::to_string(tokens.size()));
        for (int index = 0; index < key.Count; ++index) {
            const int field = key.FirstField + index;
            const std::string_view token = tokens[static_cast<std::size_t>(index)];
            const std::string name = "«" + SceneFieldName(field) + "» holds " + Quote(token);
            NumberReading reading;
            // ReadNumber can throw a FloatFault; catching it here turns it into a refusal that
            // names the field and token, instead of letting it leave the reader.
            try {
                reading = ReadNumber(token);
            } catch (const FloatFault& fault) {
                return Fail(name + ": " + fault.what());
            }
            if (!reading.IsNumber)
                return Fail(name + ", which is not a number: " + reading.Problem + " at position " +
                            std::to_string(CharacterPosition(token, reading.ErrorPosition)));
            // The text is kept as typed beside its value, under the same field number: the second
            // token of «B'» goes to 15 + 1 = 16 in both arrays.
            texts_.Texts[static_cast<std::size_t>(field)] = std::string(token);
            numbers_.Values[static_cast<std::size_t>(field)] = reading.Value;
        }
        return true;
    }

    // The line where a key was given, or 0.
    int KeyLine(std::string_view key) const {
        // Lines count from 1, which leaves 0 free to mean not given.
        for (const auto& [name, line] : seen_)
            if (name == key)
                return line;
        return 0;
    }

    // Returns false so that a caller can store the problem and stop in one statement.
    bool Fail(std::string problem) {
        problem_ = std::move(problem);
        return false;
    }

    // Leaves out the texts and numbers gathered so far, so a half-read scene does not reach the
    // caller.
    SceneFileReading Refusal() const {
        SceneFileReading reading;
        reading.Line = line_;
        reading.Problem = problem_;
        return reading;
    }

    std::string_view content_;
    int line_ = 0;
    std::string problem_;
    std::vector<std::pair<std::string, int>> seen_;
    Scene texts_;
    SceneNumbers numbers_;
};

} // namespace

SceneFileReading ReadSceneFile(std::string_view content) {
    // A file of exactly MaxSceneFileSize bytes is still read. The check comes before any line is
    // scanned.
    if (content.size() > MaxSceneFileSize) {
        SceneFileReading reading;
        reading.Line = 1;
        reading.Problem = "the file is larger than 1 MiB, far too large for a scene";
        return reading;
    }
    return SceneFileReader(content).Read();
}

std::string WriteSceneFile(const Scene& scene) {
    // The heading begins with #, so ReadLine takes it for an empty line.
    std::string file = "# Vexlar scene\n";
    for (const SceneKey& key : SceneKeys) {
        file += std::string(key.Key) + " =";
        for (int index = 0; index < key.Count; ++index) {
            file += ' ';
            // Writes the text rather than a converted number, so the user's spelling survives
            // saving. Trimming leaves one space between fields that carry blanks at their ends.
            file += Trimmed(scene.Texts[static_cast<std::size_t>(key.FirstField + index)]);
        }
        file += '\n';
    }
    return file + "speed = " + std::to_string(scene.Speed) + "\n";
}
