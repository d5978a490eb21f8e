// The scene's view described on the command line.

#include "SceneDescription.h"

#include "ViewAnalysis.h"

#include <algorithm>
#include <optional>

namespace {

std::string Joined(const std::array<std::string, 3>& texts) {
    return texts[0] + " " + texts[1] + " " + texts[2];
}

// The colons mark a ratio, so only the proportions of the three figures are meant to be read.
std::string Triple(const std::array<double, 3>& values) {
    return ViewAnalysis::FigureText(values[0]) + " : " + ViewAnalysis::FigureText(values[1]) + " : " +
           ViewAnalysis::FigureText(values[2]);
}

// Degenerate leaves the switch and shares the final return, which also answers for a value outside
// the enumeration.
const char* KindWord(ViewAnalysis::Kind kind) {
    switch (kind) {
    case ViewAnalysis::Kind::Orthogonal:
        return "orthogonal";
    case ViewAnalysis::Kind::Oblique:
        return "oblique";
    case ViewAnalysis::Kind::Degenerate:
        break;
    }
    return "degenerate";
}

} // namespace

// The analysis comes before any text is built, so the result is either empty or starts with the
// strip's line, never a lone heading. Lines that do not apply are left out, so a reader should
// look them up by name and not by position.
std::string SceneDescription(const Scene& scene) {
    ViewAnalysis::ImageTexts texts;
    // Copies the run of fields starting at FirstProjectionField, two texts for each of i', j' and
    // k' in that order.
    std::copy_n(scene.Texts.begin() + FirstProjectionField, texts.size(), texts.begin());
    const std::optional<ViewAnalysis> analysis = ViewAnalysis::OfTexts(texts);
    if (!analysis)
        return {};
    std::string lines = "strip: " + ViewLine(scene) + "\n";
    lines += std::string("projection: ") + ProjectionWord(scene.Projection.Kind) + "\n";
    if (UsesEye(scene.Projection.Kind))
        lines += "eye: " + Joined(scene.Projection.Eye) + "\n";
    if (UsesNormal(scene.Projection.Kind))
        lines += "normal: " + Joined(scene.Projection.Normal) + "\n";
    lines += "i' j' k': " + texts[0] + " " + texts[1] + ", " + texts[2] + " " + texts[3] + ", " + texts[4] +
             " " + texts[5] + "\n";
    // Under the central and sphere projections i', j' and k' still draw the plane's points, so
    // what they make of a parallel view is said there too.
    lines += "view: " + analysis->Sentence() + "\n";
    lines += std::string("kind: ") + KindWord(analysis->What()) + "\n";
    if (const std::string name = ViewAnalysis::NameWord(analysis->Named()); !name.empty())
        lines += "name: " + name + "\n";
    // Indexed by the axis the plane lacks: axis 0 (x) gives "yz", axis 2 (z) gives "xy".
    static constexpr const char* planes[] = {"yz", "xz", "xy"};
    // A negative axis means no coordinate plane fits; testing it here keeps it from indexing the
    // array.
    if (analysis->What() == ViewAnalysis::Kind::Oblique && analysis->Axis() >= 0)
        lines += std::string("plane parallel to the drawing plane: ") + planes[analysis->Axis()] + "\n";
    lines += "rank: " + std::to_string(analysis->Rank()) + "\n";
    // With a rank of 0 or 1 the description ends at the rank line, and the figures below are not
    // asked for.
    if (analysis->Rank() < 2)
        return lines;
    lines += "rays to the plane: " + ViewAnalysis::AngleText(analysis->RaysAngle()) + "\n";
    lines += "foreshortenings x : y : z: " + Triple(analysis->Foreshortenings()) + "\n";
    const std::array<double, 3> seen = analysis->SeenFrom();
    lines += "seen from: " + ViewAnalysis::FigureText(seen[0]) + " " + ViewAnalysis::FigureText(seen[1]) +
             " " + ViewAnalysis::FigureText(seen[2]) + "\n";
    lines += "singular values: " + ViewAnalysis::FigureText(analysis->LargerSingularValue()) + " " +
             ViewAnalysis::FigureText(analysis->SmallerSingularValue()) + "\n";
    return lines;
}

int RunDescribe(const CommandLine& command) {
    const std::optional<Scene> scene = ReadCommandScene(command);
    // ReadCommandScene has already written the reason to standard error, so only the exit code is
    // left to give.
    if (!scene)
        return ExitUsage;
    // A scene file's numbers were read whole before it was taken, so i', j' and k' are numbers.
    return PrintToStandardOutput(SceneDescription(*scene));
}
