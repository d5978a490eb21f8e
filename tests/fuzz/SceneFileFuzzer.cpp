// A libFuzzer target for the scene file reader. Its judge checks what must hold of any input:
// an accepted file holds every key once with numbers the number reader reads to the same
// values, and writes back to itself; a refused file names a line of the file and a printable
// problem (a tab in a quote stays, as the gap it makes), names the first faulty line (cut
// before it, the file fails no earlier), and line ends, a byte-order mark or a comment line
// added at the end change nothing of the verdict. A file refused whole, as a picture or UTF-16
// text, names no line; its bytes, not its lines, tell what it is, so other line ends may tell
// otherwise.

#include "Arithmetic.h"
#include "NumberText.h"
#include "SceneFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <tuple>

namespace {

void Require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "scene file judge: %s\n", what);
        std::abort();
    }
}

bool SameVerdict(const SceneFileReading& one, const SceneFileReading& other) {
    if (one.IsScene != other.IsScene)
        return false;
    if (one.IsScene)
        return one.Texts == other.Texts && one.Numbers.Values == other.Numbers.Values;
    return one.Line == other.Line && one.Problem == other.Problem;
}

// Lines as the reader counts them: a final line end ends the last line, it starts no new one.
int LineCount(std::string_view content) {
    int lines = 1;
    for (std::size_t index = 0; index < content.size(); ++index)
        lines += content[index] == '\n' && index + 1 < content.size();
    return lines;
}

void JudgeAccepted(const SceneFileReading& reading) {
    for (int field = 0; field < SceneFieldCount; ++field) {
        const NumberReading number = ReadNumber(reading.Texts.Texts[field]);
        Require(number.IsNumber, "an accepted text is no number");
        Require(number.Value == reading.Numbers.Values[field] ||
                    (number.Value != number.Value &&
                     reading.Numbers.Values[field] != reading.Numbers.Values[field]),
                "an accepted text reads to another value");
    }
    Require(reading.Texts.Speed >= MinSpeed && reading.Texts.Speed <= MaxSpeed, "speed out of range");
    Require(reading.Texts.Speed == reading.Numbers.Speed, "two speeds");
    // The projection: its eye and normal texts are numbers where it uses them, and empty where
    // it does not; what it ignored was warned about, on a line of the file.
    const SceneProjection& projection = reading.Texts.Projection;
    Require(projection.Kind == reading.Numbers.Projection, "two projections");
    for (int axis = 0; axis < 3; ++axis) {
        const std::size_t index = static_cast<std::size_t>(axis);
        for (const auto& [texts, value, used] :
             {std::tuple{&projection.Eye, reading.Numbers.Eye[axis], UsesEye(projection.Kind)},
              std::tuple{&projection.Normal, reading.Numbers.PlaneNormal[axis],
                         UsesNormal(projection.Kind)}}) {
            if (!used) {
                Require((*texts)[index].empty() && value == 0.0, "an unused key kept");
                continue;
            }
            const NumberReading number = ReadNumber((*texts)[index]);
            Require(number.IsNumber && number.Value == value, "an eye or normal reads to another value");
        }
    }
    for (const SceneFileWarning& warning : reading.Warnings)
        Require(warning.Line >= 1 && !warning.Text.empty(), "a warning without its line");
    const SceneFileReading again = ReadSceneFile(WriteSceneFile(reading.Texts));
    Require(again.IsScene && again.Texts == reading.Texts, "a written scene reads back otherwise");
    Require(again.Warnings.empty(), "a written scene warns");
}

// Refused whole, for what the file is rather than for one of its lines.
bool RefusedWhole(const SceneFileReading& reading) {
    return !reading.IsScene && reading.Line == 0;
}

void JudgeRefused(std::string_view content, const SceneFileReading& reading) {
    Require(RefusedWhole(reading) || (reading.Line >= 1 && reading.Line <= LineCount(content)),
            "the line is not in the file");
    Require(!reading.Problem.empty(), "no problem said");
    for (const char byte : reading.Problem)
        Require((static_cast<unsigned char>(byte) >= 0x20 || byte == '\t') && byte != 0x7F,
                "a control character in the problem");
    if (content.size() > MaxSceneFileSize || reading.Line <= 1)
        return;
    // Cut before the faulty line, the file holds no earlier fault: it reads, misses a key or
    // holds none at all.
    std::size_t cut = 0;
    for (int line = 1; line < reading.Line; ++line)
        cut = content.find('\n', cut) + 1;
    const SceneFileReading before = ReadSceneFile(content.substr(0, cut));
    Require(before.IsScene || before.Problem.find("is missing") != std::string::npos ||
                before.Problem == "the file is empty" || before.Problem.starts_with("the file holds no key"),
            "a fault before the line reported");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    SceneFileReading reading;
    try {
        reading = ReadSceneFile(content);
    } catch (...) {
        Require(false, "the reader threw");
    }
    if (reading.IsScene)
        JudgeAccepted(reading);
    else
        JudgeRefused(content, reading);

    if (size > MaxSceneFileSize / 2 || content.find('\r') != std::string_view::npos || RefusedWhole(reading))
        return 0;
    std::string crlf;
    for (const char byte : content)
        crlf += byte == '\n' ? std::string("\r\n") : std::string(1, byte);
    const SceneFileReading withCrlf = ReadSceneFile(crlf);
    Require(RefusedWhole(withCrlf) || SameVerdict(reading, withCrlf), "CRLF line ends change the verdict");
    if (content.substr(0, 3) != "\xEF\xBB\xBF")
        Require(SameVerdict(reading, ReadSceneFile("\xEF\xBB\xBF" + std::string(content))),
                "a byte-order mark changes the verdict");
    if (reading.IsScene) {
        const std::string withComment =
            std::string(content) + (content.empty() || content.back() == '\n' ? "" : "\n") + "# end\n";
        Require(SameVerdict(reading, ReadSceneFile(withComment)), "a comment line changes the verdict");
    }
    return 0;
}
