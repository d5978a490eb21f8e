// Wording a run's fault: the point, the window or the eye that met it, in plain numbers, and the
// field that takes it there.

#include "RunFaultAdvice.h"

#include "AnimationRun.h"
#include "NumberText.h"
#include "NumberTextReport.h"
#include "Scene.h"
#include "Translation.h"
#include "ViewEngine.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

// More pixels per unit than this and no point a unit away from the window can be drawn: the
// window itself is too narrow, whatever the point.
constexpr Extended PixelRange = Extended::Scaled(1, 31);

// A number the user typed or the engine stored, in its shortest exact form.
std::string Exact(double value) {
    // Used for values that should read back as they were entered, such as the window edges, the
    // eye and the normal, so that the user can recognise them on the form.
    return TypedText(value);
}

// A number the run computed, to a few figures.
std::string Rounded(double value, int figures) {
    // Used for values the run has worked out, such as a moved corner or a projected image, where
    // the full digits would only bury the message.
    return TidyExponent(RoundedText(value, figures));
}

// How far outside, in window widths, as plainly as a number can be written.
std::string Distance(Extended widths) {
    // An Extended can hold finite values larger than a double can, so this conversion may give
    // infinity. The next test turns that case into a "more than" wording with the largest double
    // instead of printing an infinity.
    const double distance = static_cast<double>(widths);
    if (!std::isfinite(distance))
        return Filled(Tr("more than {number}"),
                      {{"number", PlainNumber(std::numeric_limits<double>::max())}});
    return PlainNumber(distance);
}

// Writes the three coordinates and leaves out the fourth component of TPoint3D. Pass exact as true
// for points taken from fields or stored by the engine, and false for computed ones, which are cut
// to three figures: 1234.5678 is far more than a reader needs to find a moving corner.
std::string Point(const TPoint3D& point, bool exact) {
    const auto number = [exact](double value) { return exact ? Exact(value) : Rounded(value, 3); };
    return "(" + number(point.X) + ", " + number(point.Y) + ", " + number(point.Z) + ")";
}

// Puts a field's name in the quotes by which messages refer to it. The name comes from
// SceneFieldName, so messages follow whatever that function calls the field.
std::string Quoted(int field) {
    return "«" + SceneFieldName(field) + "»";
}

// Axis 0 is x, and everything else is taken as y. The same 0 and 1 are added into field numbers
// elsewhere, so callers must keep to these two values.
const char* AxisLetter(int axis) {
    return axis == 0 ? "x" : "y";
}

// The two fields of the window's edges along a plane axis, the one to change first first: the
// edge of the larger magnitude, since a stray exponent or digit makes an edge larger; "to" on
// a tie.
std::array<int, 2> WindowEdges(const ViewEngine& view, int axis) {
    // The window's fields lie in the order x from, x to, y from, y to. Axis 0 therefore gives
    // offsets 0 and 1, and axis 1 gives offsets 2 and 3.
    const int from = FirstWindowField + 2 * axis;
    const double fromValue = axis == 0 ? view.XMin : view.YMin;
    const double toValue = axis == 0 ? view.XMax : view.YMax;
    if (std::fabs(fromValue) > std::fabs(toValue))
        return {from, from + 1};
    // Reached on a tie as well: a window from -5 to 5 names the "to" edge first, while one from
    // -1e300 to 5 has already returned the "from" edge first. Callers put the first entry into the
    // cause as the field to change.
    return {from + 1, from};
}

// What a sentence about a point names it by: the kind of point picks the sentence, each written
// whole for each kind, so that every language can put the point's words where they belong.
enum class PointKind { Origin, AxisEnd, Corner, MovingCorner };
// The same for a segment.
enum class SegmentKind { Axis, Edge, MovingEdge };

// One sentence for each kind of point, in PointKind's order.
using PointSentences = std::array<const char*, 4>;
using SegmentSentences = std::array<const char*, 3>;

// The faulting point and the words that name it: "{axis}", "{corner}", "{point}", "{during}".
struct NamedPoint {
    // Used as an index into a PointSentences array, so the enumerators and the sentences in each
    // such array must stay in the same order. A new kind needs a new sentence in every array and a
    // larger array size.
    PointKind Kind = PointKind::Origin;
    // Holds just the placeholders that the sentence of this kind uses; for the origin it is empty,
    // since that sentence names the point in words.
    std::vector<Placeholder> Names;
};

// The words for an axis, an edge of the still box or an edge of the moving box: "{axis}",
// "{start}" and "{end}" for an axis, "{from}" and "{to}" for an edge, and "{during}" as well when
// the box moves.
struct NamedSegment {
    SegmentKind Kind = SegmentKind::Axis;
    std::vector<Placeholder> Names;
};

// The sentence for the point's kind, translated, with its names and the further values filled in.
std::string Said(const PointSentences& sentences, const NamedPoint& point, std::vector<Placeholder> values) {
    // The vector is passed by value, so the names can be added to it without touching the caller's
    // list. Callers pass only what the fault adds, such as "{eye}" or "{outside}", and the point
    // brings its own names.
    values.insert(values.end(), point.Names.begin(), point.Names.end());
    return Filled(Tr(sentences[static_cast<std::size_t>(point.Kind)]), values);
}

// The same joining for segments. The two overloads are told apart by the type of the sentence
// array, which also keeps a point's four sentences from being used with a segment's three.
std::string Said(const SegmentSentences& sentences, const NamedSegment& segment,
                 std::vector<Placeholder> values) {
    values.insert(values.end(), segment.Names.begin(), segment.Names.end());
    return Filled(Tr(sentences[static_cast<std::size_t>(segment.Kind)]), values);
}

// Two whole sentences, one after the other.
std::string Sentences(const std::string& first, const std::string& second) {
    // Each part is translated before it gets here, so a translation must be a complete sentence
    // and cannot move words across the join.
    return first + " " + second;
}

// What the faulting point is and how the user's fields reach it.
struct FaultingPoint {
    // The kind and the placeholders are passed to Said, while the members below serve the search
    // for the field to blame and the choice of remedy.
    NamedPoint Name;
    bool Moving = false;  // the moving box's corner during the frames
    int Phase = 0;        // with a moving corner: the phase of the run
    // When Moving is set, this replaces CoordinateFields: a turned corner's coordinates mix
    // several start coordinates, so no single field gives one of them, and the largest start
    // coordinate stands for the corner.
    int MovingField = -1; // with a moving corner: its start coordinate of largest magnitude
    // The field of each coordinate of the point, -1 where no field gives it.
    std::array<int, 3> CoordinateFields{-1, -1, -1};
};

// The field whose number weighs most in the point's plane coordinate along the axis: the larger
// factor of the largest term, the point's own coordinate on a tie. -1 when every term is zero.
int WeightiestField(const ViewEngine& view, const TPoint3D& point, const FaultingPoint& faulting, int axis) {
    // The point's plane coordinate along the axis is a sum of three terms, one for each of x, y
    // and z. The search below compares magnitudes, so a large negative term counts as much as a
    // positive one, and on equal terms the earlier one stays.
    const std::array<Extended, 3> terms = PlaneTerms(view, point, axis);
    int largest = 0;
    for (int index = 1; index < 3; ++index)
        if (Abs(terms[index]) > Abs(terms[largest]))
            largest = index;
    // The largest term being zero means that all three are, so neither the point nor the
    // projection vectors push the image away from zero along this axis. Callers read -1 as "no
    // field to name".
    if (terms[largest] == 0.0)
        return -1;
    // The order of i', j' and k' matches the order of the terms, so one index picks the vector and
    // the point's coordinate that were multiplied together.
    const std::array<TPoint2D, 3> images{view.IPrime, view.JPrime, view.KPrime};
    const double image = axis == 0 ? images[largest].X : images[largest].Y;
    // Example: if the z term is largest along axis 1, with a k' component of 1e200 and a point z
    // of 3, the vector is the larger factor and the field is FirstProjectionField + 2 * 2 + 1, the
    // sixth projection field. With the two sizes swapped, the point's own field is returned.
    if (std::fabs(image) > std::fabs(point[largest]))
        return FirstProjectionField + 2 * largest + axis;
    // May itself be -1, when the coordinate has no field in CoordinateFields, so callers must test
    // the result before naming it.
    return faulting.Moving ? faulting.MovingField : faulting.CoordinateFields[largest];
}

// How far outside the window a point's pixel would lie along axis, in widths or heights of the
// window: "3 million window widths right of the Scale window, too far to be drawn". Nothing when
// the point or its pixel is beyond any number.
std::optional<std::string> OutsideWindow(const ViewEngine& view, const TPoint3D& point, int axis) {
    // The distance is measured on the plane coordinates of the parallel projection, even when the
    // caller passes a point that has already been projected centrally or onto the sphere, as
    // OutsideOrTooFar does.
    TPoint2D plane;
    try {
        view.ParallelProject(point, plane);
    } catch (const FloatFault&) {
        // The fault being explained is already known. A second one met while working out the
        // wording must not escape, so it becomes an empty result that the caller handles.
        return std::nullopt; // beyond any number even on the drawing plane
    }
    const int32_t size = axis == 0 ? view.Image().Width() : view.Image().Height();
    const Extended pixel = view.PixelCoordinate(axis, axis == 0 ? plane.X : plane.Y);
    // A pixel that is not finite gives no distance to report, and a size of zero or less would
    // spoil the division below.
    if (!IsFinite(pixel) || size <= 0)
        return std::nullopt;
    const bool before = pixel < 0.0;
    // Measured from the nearer edge. In an image 500 pixels wide, pixel 1500 gives (1500 - 500) /
    // 500 = 2 widths to the right, and pixel -1000 gives 1000 / 500 = 2 widths to the left. Along
    // y, negative pixels lie above the window, because pixel rows count downwards.
    const Extended widths = (before ? -pixel : pixel - size) / size;
    const char* where = axis == 0
                            ? (before ? Marked("{distance} window widths left of the Scale window, too far "
                                               "to be drawn")
                                      : Marked("{distance} window widths right of the Scale window, too far "
                                               "to be drawn"))
                            : (before ? Marked("{distance} window heights above the Scale window, too far "
                                               "to be drawn")
                                      : Marked("{distance} window heights below the Scale window, too far "
                                               "to be drawn"));
    return Filled(Tr(where), {{"distance", Distance(widths)}});
}

// Where a point's image lies when the window cannot say how far outside it is.
std::string OutsideOrTooFar(const ViewEngine& view, const TPoint3D& image, int axis) {
    // The fallback fits the same "{outside}" slot as the measured wording, so a sentence about a
    // projected image can always be completed. PointCause, by contrast, gives no cause at all when
    // the distance is missing.
    return OutsideWindow(view, image, axis).value_or(Tr("too far from the Scale window to be drawn"));
}

std::string Field(int field) {
    return Quoted(field);
}

// Explains a fault of a point under the parallel projection. The tests run from the cause that
// rules out the others to the most ordinary: beyond the numbers on the plane, a window too narrow
// for whatever point, no field that moves the point, then the weightiest field. An empty cause
// means that nothing useful can be said. The field returned with the text is the first one the
// text tells the user to change.
RunFaultCause PointCause(const ViewEngine& view, const TPoint3D& point, const FaultingPoint& faulting,
                         const PointFault& fault) {
    const int axis = fault.Axis;
    const int field = WeightiestField(view, point, faulting, axis);
    // False when a projection vector outweighs the moving corner. The advice must then name that
    // vector's field and use the plain "Change" wording, since making the box smaller is not the
    // direct remedy.
    const bool moved = faulting.Moving && field == faulting.MovingField;
    if (fault.Where == PointFault::Projection) {
        // With every term zero there is no number to blame for a value out of range, so no cause
        // is given.
        if (field < 0)
            return {};
        static constexpr PointSentences beyond{
            Marked(
                "The origin, where the axes start, goes beyond the largest number the program holds (about "
                "1.8e308) when it is projected onto the drawing plane."),
            Marked("The end of the {axis} axis, at {point}, goes beyond the largest number the program holds "
                   "(about 1.8e308) when it is projected onto the drawing plane."),
            Marked("Corner {corner} of the box, at {point}, goes beyond the largest number the program holds "
                   "(about 1.8e308) when it is projected onto the drawing plane."),
            Marked(
                "{during}, its corner {corner}, then at {point}, goes beyond the largest number the program "
                "holds (about 1.8e308) when it is projected onto the drawing plane.")};
        // A moving corner is not itself a field. The advice therefore speaks of the box's corners
        // in general and names the start coordinate to begin with, whereas a still point or a
        // vector has a field that can be named outright.
        const std::string fix =
            moved ? Filled(Tr("Make the box's corners smaller, starting with {field}."),
                           {{"field", Field(field)}})
                  : Filled(Tr("Change {field}, which takes it there."), {{"field", Field(field)}});
        return {Sentences(Said(beyond, faulting.Name, {}), fix), field};
    }

    // Asked before the remedies are weighed, because each sentence below needs the "{outside}"
    // words.
    const std::optional<std::string> outside = OutsideWindow(view, point, axis);
    if (!outside)
        return {};
    static constexpr PointSentences lies{
        Marked("The origin, where the axes start, lies {outside}."),
        Marked("The end of the {axis} axis, at {point}, lies {outside}."),
        Marked("Corner {corner} of the box, at {point}, lies {outside}."),
        Marked("{during}, its corner {corner}, then at {point}, lies {outside}.")};
    const std::string where = Said(lies, faulting.Name, {{"outside", *outside}});

    const double scale = axis == 0 ? view.ScaleX : view.ScaleY;
    const std::array<int, 2> edges = WindowEdges(view, axis);
    const std::vector<Placeholder> edgeNames{{"edge", Field(edges[0])}, {"other", Field(edges[1])}};
    // Tested before the point's field: at such a scale the point's own numbers may be quite
    // ordinary, and changing them would hardly help. The edge is returned as the field even if
    // WeightiestField found another.
    if (Abs(Extended(scale)) > PixelRange)
        return {
            Sentences(where, Filled(Tr("The window is too narrow for it: widen it with {edge} or {other}."),
                                    edgeNames)),
            edges[0]};
    // The point's plane coordinate is zero along this axis whatever its fields hold, so the window
    // has to come to the point.
    if (field < 0)
        return {
            Sentences(where,
                      Filled(Tr("Bring the window nearer the origin, or widen it, with {edge} or {other}."),
                             edgeNames)),
            edges[0]};
    // Covers the box at rest, the axes and a projection vector that outweighs a moving corner; in
    // all of these the named field acts directly on the point.
    if (!moved)
        return {
            Sentences(where, Filled(Tr("Change {field}, which takes it there, or widen the Scale window."),
                                    {{"field", Field(field)}})),
            field};
    // In phase 1 the box is only shifted, so its distance from the window is what counts. In the
    // later phases it swings about an axis through the origin, and a corner far from the origin
    // sweeps a wide circle even if it starts near the window.
    const char* move =
        faulting.Phase == 1
            ? Marked("Move the box nearer the window, starting with {field}, or widen the Scale window.")
            : Marked("Move the box nearer the origin, about which it turns, starting with {field}, "
                     "or widen the Scale window.");
    return {Sentences(where, Filled(Tr(move), {{"field", Field(field)}})), field};
}

// The phase and frame of the run, to open a sentence about the moving box.
std::string During(const RunStage& stage) {
    // Indexed by Phase - 1, so Phase must be 1 to 4. A stage with phase 0 would index outside the
    // array, which is why callers ask for these words only when the box is moving. The text has no
    // full stop, since the sentence goes on after "{during}".
    static constexpr std::array<const char*, 4> motions{
        Marked("While the box moves along y and z, at frame {frame} of {frames} (frame {runFrame} of "
               "{runFrames})"),
        Marked("While the box turns about the x axis, at frame {frame} of {frames} (frame {runFrame} of "
               "{runFrames})"),
        Marked("While the box turns about the y axis, at frame {frame} of {frames} (frame {runFrame} of "
               "{runFrames})"),
        Marked("While the box turns about the z axis, at frame {frame} of {frames} (frame {runFrame} of "
               "{runFrames})")};
    // "{frame}" and "{frames}" count within the phase and the other pair over the whole run, so
    // the total for the phase has to be chosen here: phase 1 has its own number of frames and the
    // three turns share one.
    const int frames = stage.Phase == 1 ? AnimationRun::ShiftFrames : AnimationRun::TurnFrames;
    return Filled(Tr(motions[static_cast<std::size_t>(stage.Phase - 1)]),
                  {{"frame", std::to_string(stage.FrameInPhase)},
                   {"frames", std::to_string(frames)},
                   {"runFrame", std::to_string(stage.FrameOfRun)},
                   {"runFrames", std::to_string(AnimationRun::Frames)}});
}

std::string CornerName(int corner) {
    // Indexed by the corner's own number, not by a field number such as 3 * corner, so the first
    // entries of SceneKeys must be the box's corners in the order of TBox.
    return SceneKeys[static_cast<std::size_t>(corner)].Key;
}

// The start corner's field of largest magnitude, since the moving corner is that corner carried
// along; among equals, the one of the greatest weight in the sum that failed.
int LargestCoordinateField(const TBox& start, int corner, const std::array<Extended, 3>& weights) {
    // Example: corner 2 starts at (0, 7, -7) and the weights of y and z are 10 and 40. Y beats x
    // with 7 over 0, z ties with y in magnitude and wins on weight, and the result is field 3 * 2
    // + 2 = 8. The weights matter only for such ties.
    int axis = 0;
    for (int other = 1; other < 3; ++other) {
        const double magnitude = std::fabs(start[corner][other]);
        const double largest = std::fabs(start[corner][axis]);
        if (magnitude > largest || (magnitude == largest && Abs(weights[other]) > Abs(weights[axis])))
            axis = other;
    }
    // The box's coordinates are the first fields of the scene, three to a corner, so no base
    // number is added here, unlike for the window, eye and normal fields.
    return 3 * corner + axis;
}

// The index of the largest magnitude among three values; the first on a tie.
int LargestOf(const TPoint3D& vector) {
    // Magnitudes are compared, so (1, -4, 4) gives 1. A zero vector gives 0, which is still a
    // valid offset for a field.
    int largest = 0;
    for (int axis = 1; axis < 3; ++axis)
        if (std::fabs(vector[axis]) > std::fabs(vector[largest]))
            largest = axis;
    return largest;
}

// The eye's coordinate that takes it off a segment fastest: the one along which the segment runs
// least.
int AcrossSegment(const TPoint3D& start, const TPoint3D& end) {
    // Example: a segment from (0, 0, 0) to (0, 0, 10) differs by 0, 0 and 10, so the result is 0
    // and the advice is to shift the eye in x. Shifting it in z would only slide it along the
    // segment.
    int least = 0;
    for (int axis = 1; axis < 3; ++axis)
        if (std::fabs(end[axis] - start[axis]) < std::fabs(end[least] - start[least]))
            least = axis;
    return least;
}

// A projected point's pixel out of reach because the window is too narrow for any point.
std::optional<RunFaultCause> NarrowWindowCause(const ViewEngine& view, const ProjectedFault& fault) {
    // Shared by the central and the sphere projection. It gives nothing for a fault met while
    // projecting, since the window's scale plays no part until the image is turned into pixels.
    const double scale = fault.Axis == 0 ? view.ScaleX : view.ScaleY;
    if (fault.Where != ProjectedFault::Drawing || Abs(Extended(scale)) <= PixelRange)
        return std::nullopt;
    // The edges belong to the axis whose pixel failed; the other axis may have a perfectly usable
    // width.
    const std::array<int, 2> edges = WindowEdges(view, fault.Axis);
    return RunFaultCause{
        Filled(
            Tr("The Scale window is too narrow for the projected picture: widen it with {edge} or {other}."),
            {{"edge", Field(edges[0])}, {"other", Field(edges[1])}}),
        edges[0]};
}

// What the user reads about a projected fault, for a point or a segment.
RunFaultCause ProjectedCause(const ViewEngine& view, const ProjectedFault& fault, const NamedPoint& point,
                             const NamedSegment& segment, const TPoint3D& start, const TPoint3D& end) {
    // The central projection fails at a point, so its branch reads only the named point. The
    // sphere projection fails somewhere along a segment, so its branch reads the named segment
    // with its start and end. Callers fill in both without asking which projection is in use. In
    // each branch, faults of the projection itself are dealt with first and faults of drawing the
    // image last.
    const TPoint3D& eye = view.Eye;
    const TPoint3D& normal = view.PlaneNormal;
    const Placeholder eyeAt{"eye", Point(eye, true)};
    if (DrawnAs(view.ProjectionKind) == ProjectionChoice::Central) {
        // What matters to the central projection is the eye's distance along the normal, and the
        // coordinate where the normal is largest changes it fastest. For a normal of (0, 0, 1)
        // this is the eye's z, FirstEyeField + 2.
        const int alongNormal = FirstEyeField + LargestOf(normal);
        const Placeholder normalIs{"normal", Point(normal, true)};
        const Placeholder fieldIs{"field", Field(alongNormal)};
        if (fault.Where == ProjectedFault::Projection) {
            // Zero divided by zero: both the eye and the point have no height above the drawing
            // plane. A zero normal gives the same fault for whatever eye and point, so it has to
            // be ruled out first, or the text would speak of a plane that does not exist.
            if (fault.Kind == FloatFaultKind::InvalidOperation) {
                if (normal.X == 0.0 && normal.Y == 0.0 && normal.Z == 0.0)
                    return {
                        Filled(Tr("The plane normal is zero, so there is no drawing plane to project onto. "
                                  "Give {x}, {y} or {z} a value other than 0."),
                               {{"x", Field(FirstNormalField)},
                                {"y", Field(FirstNormalField + 1)},
                                {"z", Field(FirstNormalField + 2)}}),
                        FirstNormalField};
                static constexpr PointSentences inPlane{
                    Marked(
                        "The origin, where the axes start, and the eye, at {eye}, both lie in the drawing "
                        "plane "
                        "through the origin with normal {normal}, so the line from the eye through it has no "
                        "one point there."),
                    Marked(
                        "The end of the {axis} axis, at {point}, and the eye, at {eye}, both lie in the "
                        "drawing "
                        "plane through the origin with normal {normal}, so the line from the eye through it "
                        "has no one point there."),
                    Marked(
                        "Corner {corner} of the box, at {point}, and the eye, at {eye}, both lie in the "
                        "drawing "
                        "plane through the origin with normal {normal}, so the line from the eye through it "
                        "has no one point there."),
                    Marked("{during}, its corner {corner}, then at {point}, and the eye, at {eye}, both lie "
                           "in the "
                           "drawing plane through the origin with normal {normal}, so the line from the eye "
                           "through it has no one point there.")};
                // The normal is not zero here, so its largest component is not either, and a
                // change of that eye coordinate does lift the eye off the plane.
                return {Sentences(Said(inPlane, point, {eyeAt, normalIs}),
                                  Filled(Tr("Move the eye off the plane with {field}."), {fieldIs})),
                        alongNormal};
            }
            // The text names the field but not which way to go, as that depends on the signs of
            // the normal and on the side on which the eye stands.
            if (fault.Kind == FloatFaultKind::BehindEye) {
                static constexpr PointSentences behind{
                    Marked(
                        "The origin, where the axes start, lies behind the eye, at {eye}, on the far side of "
                        "the plane through the eye parallel to the drawing plane through the origin with "
                        "normal {normal}, so the eye cannot see it."),
                    Marked(
                        "The end of the {axis} axis, at {point}, lies behind the eye, at {eye}, on the far "
                        "side of the plane through the eye parallel to the drawing plane through the origin "
                        "with normal {normal}, so the eye cannot see it."),
                    Marked(
                        "Corner {corner} of the box, at {point}, lies behind the eye, at {eye}, on the far "
                        "side of the plane through the eye parallel to the drawing plane through the origin "
                        "with normal {normal}, so the eye cannot see it."),
                    Marked("{during}, its corner {corner}, then at {point}, lies behind the eye, at {eye}, "
                           "on the "
                           "far side of the plane through the eye parallel to the drawing plane through the "
                           "origin with normal {normal}, so the eye cannot see it.")};
                return {
                    Sentences(Said(behind, point, {eyeAt, normalIs}),
                              Filled(Tr("Move the eye along the normal with {field}, so that the box and the "
                                        "axes lie before it, or tilt the plane with the normal."),
                                     {fieldIs})),
                    alongNormal};
            }
            // The eye is off the drawing plane, but the point has the same height along the
            // normal. With normal (0, 0, 1), an eye at z = 10 and a corner at z = 10, the line
            // between them runs parallel to the plane.
            if (fault.Kind == FloatFaultKind::DivisionByZero) {
                static constexpr PointSentences level{
                    Marked(
                        "The origin, where the axes start, lies level with the eye, at {eye}, in the plane "
                        "through the eye parallel to the drawing plane through the origin with normal "
                        "{normal}, so the line from the eye through it never meets the drawing plane."),
                    Marked(
                        "The end of the {axis} axis, at {point}, lies level with the eye, at {eye}, in the "
                        "plane through the eye parallel to the drawing plane through the origin with normal "
                        "{normal}, so the line from the eye through it never meets the drawing plane."),
                    Marked(
                        "Corner {corner} of the box, at {point}, lies level with the eye, at {eye}, in the "
                        "plane through the eye parallel to the drawing plane through the origin with normal "
                        "{normal}, so the line from the eye through it never meets the drawing plane."),
                    Marked("{during}, its corner {corner}, then at {point}, lies level with the eye, at "
                           "{eye}, in "
                           "the plane through the eye parallel to the drawing plane through the origin with "
                           "normal {normal}, so the line from the eye through it never meets the drawing "
                           "plane.")};
                return {
                    Sentences(Said(level, point, {eyeAt, normalIs}),
                              Filled(Tr("Move the eye along the normal with {field}, or tilt the plane with "
                                        "the normal."),
                                     {fieldIs})),
                    alongNormal};
            }
            // Overflow: -N.E itself, or the point's image far out along its line from the eye.
            try {
                // A trial projection that tells the two overflows apart. No far point takes part
                // in it, so an overflow here is put down to the eye and the normal themselves. The
                // image is not used.
                TPoint3D image;
                view.CentralProject(TPoint3D{}, image);
            } catch (const FloatFault& numerator) {
                // A fault of another kind concerns the trial point and not the one being
                // explained, so it is dropped and the wording for an almost level point follows.
                if (numerator.Kind() == FloatFaultKind::Overflow) {
                    const int eyeAxis = LargestOf(eye);
                    const int normalAxis = LargestOf(normal);
                    // An eye of (0, 0, 1e200) with a normal of (0, 0, 1e190) has a product of
                    // 1e390. The eye holds the larger number, so its z is named; on a tie the eye
                    // is chosen too.
                    const bool eyeLarger = std::fabs(eye[eyeAxis]) >= std::fabs(normal[normalAxis]);
                    const int field = eyeLarger ? FirstEyeField + eyeAxis : FirstNormalField + normalAxis;
                    return {
                        Filled(Tr("The eye and the normal are too large together: their product goes beyond "
                                  "the largest number the program holds (about 1.8e308). Make them smaller, "
                                  "starting with {field}."),
                               {{"field", Field(field)}}),
                        field};
                }
            }
            // What is left is a division by a very small height difference: the point is not level
            // with the eye, but near enough for the quotient to run out of range.
            static constexpr PointSentences almostLevel{
                Marked("The origin, where the axes start, lies almost level with the eye, at {eye}, as seen "
                       "along the normal {normal}, so its image on the drawing plane goes beyond the largest "
                       "number the program holds (about 1.8e308)."),
                Marked("The end of the {axis} axis, at {point}, lies almost level with the eye, at {eye}, as "
                       "seen along the normal {normal}, so its image on the drawing plane goes beyond the "
                       "largest number the program holds (about 1.8e308)."),
                Marked("Corner {corner} of the box, at {point}, lies almost level with the eye, at {eye}, as "
                       "seen along the normal {normal}, so its image on the drawing plane goes beyond the "
                       "largest number the program holds (about 1.8e308)."),
                Marked("{during}, its corner {corner}, then at {point}, lies almost level with the eye, at "
                       "{eye}, "
                       "as seen along the normal {normal}, so its image on the drawing plane goes beyond the "
                       "largest number the program holds (about 1.8e308).")};
            return {Sentences(Said(almostLevel, point, {eyeAt, normalIs}),
                              Filled(Tr("Move the eye along the normal with {field}."), {fieldIs})),
                    alongNormal};
        }
        // The projection succeeded and the image could not be drawn. The window is tried first,
        // because with too many pixels to the unit, moving the eye would not bring the image into
        // reach.
        if (const std::optional<RunFaultCause> narrow = NarrowWindowCause(view, fault))
            return *narrow;
        static constexpr PointSentences lands{
            Marked("The origin, where the axes start, projected from the eye, at {eye}, lands at {image}, "
                   "{outside}; it lies almost level with the eye as seen along the normal."),
            Marked(
                "The end of the {axis} axis, at {point}, projected from the eye, at {eye}, lands at {image}, "
                "{outside}; it lies almost level with the eye as seen along the normal."),
            Marked(
                "Corner {corner} of the box, at {point}, projected from the eye, at {eye}, lands at {image}, "
                "{outside}; it lies almost level with the eye as seen along the normal."),
            Marked(
                "{during}, its corner {corner}, then at {point}, projected from the eye, at {eye}, lands at "
                "{image}, {outside}; it lies almost level with the eye as seen along the normal.")};
        // The eye is written exactly as entered, while the image is a computed point and is
        // rounded. Its distance is taken along the axis on which drawing failed.
        return {Sentences(Said(lands, point,
                               {eyeAt,
                                {"image", Point(fault.Image, false)},
                                {"outside", OutsideOrTooFar(view, fault.Image, fault.Axis)}}),
                          Filled(Tr("Move the eye with {field}, or widen the Scale window."), {fieldIs})),
                alongNormal};
    }

    // From here on the projection is onto the sphere about the eye. The eye's largest coordinate
    // contributes most to its distance from the origin, so it is the one to reduce when the eye is
    // too far out.
    const int farthest = FirstEyeField + LargestOf(eye);
    if (fault.Where == ProjectedFault::Projection) {
        TPoint3D image;
        try {
            // A trial with a point one unit from the eye in x, which is meant to have a plain
            // direction from it. An overflow then points to the size of the sphere and not to a
            // segment passing close to the eye; other faults are ignored and the segment is blamed
            // below.
            view.SphereProject(TPoint3D{eye.X + 1.0, eye.Y, eye.Z, 0.0}, image);
        } catch (const FloatFault& radius) {
            if (radius.Kind() == FloatFaultKind::Overflow)
                return {
                    Filled(Tr("The eye, at {eye}, lies so far out that the sphere about it goes beyond the "
                              "largest number the program holds (about 1.8e308). Bring it nearer, starting "
                              "with {field}."),
                           {eyeAt, {"field", Field(farthest)}}),
                    farthest};
        }
        // Worked out from the segment's ends as they stood at the fault, so for a moving box it
        // refers to the edge's position in that frame and not to its start.
        const int across = FirstEyeField + AcrossSegment(start, end);
        static constexpr SegmentSentences passesNear{
            Marked("The {axis} axis from {start} to {end} passes so near the eye at {eye}, at {near}, and a "
                   "point "
                   "there has no direction from the eye to project along."),
            Marked(
                "The box's edge from {from} to {to} passes so near the eye at {eye}, at {near}, and a point "
                "there has no direction from the eye to project along."),
            Marked("{during}, its edge from {from} to {to} passes so near the eye at {eye}, at {near}, and a "
                   "point there has no direction from the eye to project along.")};
        static constexpr SegmentSentences passesThrough{
            Marked("The {axis} axis from {start} to {end} passes through the eye at {eye}, and a point there "
                   "has no direction from the eye to project along."),
            Marked(
                "The box's edge from {from} to {to} passes through the eye at {eye}, and a point there has "
                "no direction from the eye to project along."),
            Marked(
                "{during}, its edge from {from} to {to} passes through the eye at {eye}, and a point there "
                "has no direction from the eye to project along.")};
        // An overflow means that the distance to the eye was tiny but not zero, so there is a
        // nearest point worth showing, rounded because it was computed. The other kinds are worded
        // as the segment going through the eye itself, where the point would only repeat the eye's
        // coordinates.
        const std::string meets =
            fault.Kind == FloatFaultKind::Overflow
                ? Said(passesNear, segment, {eyeAt, {"near", Point(fault.Point, false)}})
                : Said(passesThrough, segment, {eyeAt});
        return {
            Sentences(meets, Filled(Tr("Move the eye off the paths of the box and the axes, starting with "
                                       "{field}."),
                                    {{"field", Field(across)}})),
            across};
    }
    // As in the central branch, the window is ruled out before the eye is blamed for an image that
    // cannot be drawn.
    if (const std::optional<RunFaultCause> narrow = NarrowWindowCause(view, fault))
        return *narrow;
    static constexpr SegmentSentences reaches{
        Marked("The {axis} axis from {start} to {end}, projected onto the sphere about the eye, at {eye}, "
               "reaches "
               "{image}, {outside}."),
        Marked(
            "The box's edge from {from} to {to}, projected onto the sphere about the eye, at {eye}, reaches "
            "{image}, {outside}."),
        Marked("{during}, its edge from {from} to {to}, projected onto the sphere about the eye, at {eye}, "
               "reaches {image}, {outside}.")};
    // Bringing the eye nearer the origin makes the sphere smaller and so draws the image in; the
    // field is the eye's largest coordinate, not the one across the segment.
    return {
        Sentences(
            Said(reaches, segment,
                 {eyeAt,
                  {"image", Point(fault.Image, false)},
                  {"outside", OutsideOrTooFar(view, fault.Image, fault.Axis)}}),
            Filled(Tr("Bring the eye nearer the origin, starting with {field}, or widen the Scale window."),
                   {{"field", Field(farthest)}})),
        farthest};
}

} // namespace

// Explains a window that gives no usable scale along one axis. It needs no point, since the fault
// lies in the two edges alone, and both are shown as typed so that the user can find them.
RunFaultCause WindowAdvice(FloatFaultKind kind, const ViewEngine& view, int axis) {
    const double from = axis == 0 ? view.XMin : view.YMin;
    const double to = axis == 0 ? view.XMax : view.YMax;
    const std::vector<Placeholder> runs{{"axis", AxisLetter(axis)}, {"from", Exact(from)}, {"to", Exact(to)}};
    // The "to" field follows its "from" field directly, so toField - 1 below is the "from" field:
    // for axis 1 the offsets are 3 and 2.
    const int toField = FirstWindowField + 2 * axis + 1;
    // The edges are equal, so the scale would divide by a width or height of zero. Changing either
    // edge would do; the text settles on "to" and names "from" as the value to avoid.
    if (kind == FloatFaultKind::DivisionByZero) {
        std::vector<Placeholder> values = runs;
        values.push_back({"toField", Field(toField)});
        values.push_back({"fromField", Field(toField - 1)});
        return {Filled(axis == 0 ? Tr("The Scale window has no width: {axis} runs from {from} to {to}. Give "
                                      "{toField} a value other than {fromField}.")
                                 : Tr("The Scale window has no height: {axis} runs from {from} to {to}. Give "
                                      "{toField} a value other than {fromField}."),
                       values),
                toField};
    }
    // The edges differ by too little. From 0 to 1e-307 in an image of 500 pixels, one unit would
    // take 5e309 pixels, more than a double can hold. Here the "to" edge has the larger magnitude
    // and is named first.
    if (kind == FloatFaultKind::Overflow) {
        const std::array<int, 2> edges = WindowEdges(view, axis);
        std::vector<Placeholder> values = runs;
        values.push_back({"edge", Field(edges[0])});
        values.push_back({"other", Field(edges[1])});
        return {
            Filled(
                Tr("The Scale window is too narrow: {axis} runs from {from} to {to}, so that one unit would "
                   "span more pixels than the largest number the program holds (about 1.8e308). Widen it "
                   "with {edge} or {other}."),
                values),
            edges[0]};
    }
    // Other kinds of fault have no wording for a window, and the caller gets an empty cause.
    return {};
}

// Explains a corner that the next step of the motion would carry out of range. The text shows the
// corner as the run's box holds it, and says "would be carried" because that position is the one
// the step was applied to. The stage must be in one of the phases 1 to 4, as During requires.
RunFaultCause CarriedCornerAdvice(const AnimationRun& run, int corner) {
    const RunStage& stage = run.Stage();
    const TMatrix4 step = AnimationRun::PhaseStep(stage.Phase);
    // The user can change the start box but not the moved one, so the field comes from the start
    // corner. The terms of the failing step, taken from the moved corner, only settle ties between
    // equal start coordinates.
    const int field = LargestCoordinateField(run.StartBox(), corner, TransformTerms(run.Box()[corner], step));
    return {
        Sentences(
            Filled(Tr("{during}, its corner {corner}, at {point}, would be carried beyond the largest "
                      "number the program holds (about 1.8e308)."),
                   {{"during", During(stage)},
                    {"corner", CornerName(corner)},
                    {"point", Point(run.Box()[corner], false)}}),
            Filled(Tr("Make the box's corners smaller, starting with {field}."), {{"field", Field(field)}})),
        field};
}

RunFaultCause AxesAdvice(const ViewEngine& view, const PointFault& fault) {
    // The order follows fault.Point: 0 is the origin, and 1, 2 and 3 are the ends of the x, y and
    // z axes. The ends are stored by the engine, so they are written exactly.
    const std::array<TPoint3D, 4> points{view.AxisOrigin, view.AxisEndX, view.AxisEndY, view.AxisEndZ};
    FaultingPoint faulting;
    const TPoint3D& point = points[static_cast<std::size_t>(fault.Point)];
    if (fault.Point == 0) {
        faulting.Name = {PointKind::Origin, {}};
    } else {
        static constexpr std::array<const char*, 3> axes{"x", "y", "z"};
        faulting.Name = {
            PointKind::AxisEnd,
            {{"axis", axes[static_cast<std::size_t>(fault.Point - 1)]}, {"point", Point(point, true)}}};
    }
    // The axes reach as far as the window's right and top edges; the z axis takes the x extent.
    faulting.CoordinateFields = {FirstWindowField + 1, FirstWindowField + 3, FirstWindowField + 1};
    // Moving is left false, so PointCause takes its field from CoordinateFields or the projection
    // vectors and advises changing it directly.
    return PointCause(view, point, faulting, fault);
}

// A null start means the box is drawn at rest, and then the stage is not read. With a start box,
// the given box is the moved one and the stage must have a phase from 1 to 4.
RunFaultCause BoxAdvice(const ViewEngine& view, const TBox& box, const TBox* start, const RunStage& stage,
                        const PointFault& fault) {
    const int corner = fault.Point;
    const TPoint3D& point = box[corner];
    FaultingPoint faulting;
    // At rest the corner's coordinates are the user's own numbers, so they are shown exactly and
    // each has its own field: corner 3 has fields 9, 10 and 11.
    if (start == nullptr) {
        faulting.Name = {PointKind::Corner, {{"corner", CornerName(corner)}, {"point", Point(point, true)}}};
        faulting.CoordinateFields = {3 * corner, 3 * corner + 1, 3 * corner + 2};
    } else {
        faulting.Name = {
            PointKind::MovingCorner,
            {{"during", During(stage)}, {"corner", CornerName(corner)}, {"point", Point(point, false)}}};
        faulting.Moving = true;
        faulting.Phase = stage.Phase;
        // The weights come from the plane sum along the axis that failed, so between start
        // coordinates of equal size the one that matters more to this fault is named.
        // CoordinateFields stays at -1, since it is not read for a moving corner.
        faulting.MovingField = LargestCoordinateField(*start, corner, PlaneTerms(view, point, fault.Axis));
    }
    return PointCause(view, point, faulting, fault);
}

RunFaultCause ProjectedAxesAdvice(const ViewEngine& view, const ProjectedFault& fault) {
    const std::array<TPoint3D, 4> points{view.AxisOrigin, view.AxisEndX, view.AxisEndY, view.AxisEndZ};
    static constexpr std::array<const char*, 3> axes{"x", "y", "z"};
    // Segment numbers the axes from 0, while the first entry of points is the origin, so the end
    // of axis 0 is points[1].
    const int axisEnd = fault.Segment + 1;
    const TPoint3D& end = points[static_cast<std::size_t>(axisEnd)];
    const std::string axis = axes[static_cast<std::size_t>(fault.Segment)];
    // End tells which end of the segment failed. All axes start at the origin, so end 0 is named
    // as the origin, without saying which axis was being drawn.
    const NamedPoint point =
        fault.End == 0 ? NamedPoint{PointKind::Origin, {}}
                       : NamedPoint{PointKind::AxisEnd, {{"axis", axis}, {"point", Point(end, true)}}};
    // Built even when the fault concerns a point, because ProjectedCause decides by the kind of
    // projection which of the two names it needs.
    const NamedSegment segment{
        SegmentKind::Axis, {{"axis", axis}, {"start", Point(points[0], true)}, {"end", Point(end, true)}}};
    return ProjectedCause(view, fault, point, segment, points[0], end);
}

RunFaultCause ProjectedBoxAdvice(const ViewEngine& view, const TBox& box, bool moving, const RunStage& stage,
                                 const ProjectedFault& fault) {
    // A box edge is a pair of corner numbers, and its order decides which corner is "from" and
    // which is "to" in the text.
    const auto& edge = ViewEngine::BoxEdges[static_cast<std::size_t>(fault.Segment)];
    // An End other than 1 falls back on the first corner of the edge.
    const int corner = fault.End == 1 ? edge[1] : edge[0];
    const Placeholder from{"from", CornerName(edge[0])};
    const Placeholder to{"to", CornerName(edge[1])};
    NamedPoint point;
    NamedSegment segment;
    // The box's state sets both the kind of sentence and the way the corner is written: exact for
    // the typed box, rounded for a moved one.
    if (!moving) {
        point = {PointKind::Corner, {{"corner", CornerName(corner)}, {"point", Point(box[corner], true)}}};
        segment = {SegmentKind::Edge, {from, to}};
    } else {
        // Asked for in this branch only, since without a motion the stage may have no phase to
        // index by. The same words serve the point and the segment.
        const std::string during = During(stage);
        point = {PointKind::MovingCorner,
                 {{"during", during}, {"corner", CornerName(corner)}, {"point", Point(box[corner], false)}}};
        segment = {SegmentKind::MovingEdge, {{"during", during}, from, to}};
    }
    // The ends are taken from the box as it stood at the fault, and they must be in the same order
    // as the "from" and "to" names above.
    return ProjectedCause(view, fault, point, segment, box[edge[0]], box[edge[1]]);
}
