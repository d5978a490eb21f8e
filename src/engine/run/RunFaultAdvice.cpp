// Wording a run's fault: the point, the window or the eye that met it, in plain numbers, and the
// field that takes it there.

#include "RunFaultAdvice.h"

#include "AnimationRun.h"
#include "NumberText.h"
#include "NumberTextReport.h"
#include "Scene.h"
#include "ViewEngine.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

// More pixels per unit than this and no point a unit away from the window can be drawn: the
// window itself is too narrow, whatever the point.
constexpr Extended PixelRange = Extended::Scaled(1, 31);

constexpr const char* TooFarToDraw = "too far from the Scale window to be drawn";

constexpr const char* LargestNumber = "the largest number the program holds (about 1.8e308)";

// A number the user typed or the engine stored, in its shortest exact form.
std::string Exact(double value) {
    return TypedText(value);
}

// A number the run computed, to a few figures.
std::string Rounded(double value, int figures) {
    return TidyExponent(RoundedText(value, figures));
}

// How far outside, in window widths, as plainly as a number can be written.
std::string Distance(Extended widths) {
    const double distance = static_cast<double>(widths);
    if (!std::isfinite(distance))
        return "more than " + PlainNumber(std::numeric_limits<double>::max());
    return PlainNumber(distance);
}

std::string Point(const TPoint3D& point, bool exact) {
    const auto number = [exact](double value) { return exact ? Exact(value) : Rounded(value, 3); };
    return "(" + number(point.X) + ", " + number(point.Y) + ", " + number(point.Z) + ")";
}

std::string Quoted(int field) {
    return "«" + SceneFieldName(field) + "»";
}

const char* AxisLetter(int axis) {
    return axis == 0 ? "x" : "y";
}

// The two fields of the window's edges along a plane axis, the one to change first first: the
// edge of the larger magnitude, since a stray exponent or digit makes an edge larger; "to" on
// a tie.
std::array<int, 2> WindowEdges(const ViewEngine& view, int axis) {
    const int from = FirstWindowField + 2 * axis;
    const double fromValue = axis == 0 ? view.XMin : view.YMin;
    const double toValue = axis == 0 ? view.XMax : view.YMax;
    if (std::fabs(fromValue) > std::fabs(toValue))
        return {from, from + 1};
    return {from + 1, from};
}

// What the faulting point is and how the user's fields reach it.
struct FaultingPoint {
    std::string Subject;  // the sentence's start, up to its verb
    bool Moving = false;  // the moving box's corner during the frames
    int Phase = 0;        // with a moving corner: the phase of the run
    int MovingField = -1; // with a moving corner: its start coordinate of largest magnitude
    // The field of each coordinate of the point, -1 where no field gives it.
    std::array<int, 3> CoordinateFields{-1, -1, -1};
};

// The field whose number weighs most in the point's plane coordinate along the axis: the larger
// factor of the largest term, the point's own coordinate on a tie. -1 when every term is zero.
int WeightiestField(const ViewEngine& view, const TPoint3D& point, const FaultingPoint& faulting, int axis) {
    const std::array<Extended, 3> terms = PlaneTerms(view, point, axis);
    int largest = 0;
    for (int index = 1; index < 3; ++index)
        if (Abs(terms[index]) > Abs(terms[largest]))
            largest = index;
    if (terms[largest] == 0.0)
        return -1;
    const std::array<TPoint2D, 3> images{view.IPrime, view.JPrime, view.KPrime};
    const double image = axis == 0 ? images[largest].X : images[largest].Y;
    if (std::fabs(image) > std::fabs(point[largest]))
        return FirstProjectionField + 2 * largest + axis;
    return faulting.Moving ? faulting.MovingField : faulting.CoordinateFields[largest];
}

// How far outside the window a point's pixel would lie along axis, in widths or heights of the
// window: "3 million window widths right of the Scale window, too far to be drawn". Nothing when
// the point or its pixel is beyond any number.
std::optional<std::string> OutsideWindow(const ViewEngine& view, const TPoint3D& point, int axis) {
    TPoint2D plane;
    try {
        view.ParallelProject(point, plane);
    } catch (const FloatFault&) {
        return std::nullopt; // beyond any number even on the drawing plane
    }
    const int32_t size = axis == 0 ? view.Image().Width() : view.Image().Height();
    const Extended pixel = view.PixelCoordinate(axis, axis == 0 ? plane.X : plane.Y);
    if (!IsFinite(pixel) || size <= 0)
        return std::nullopt;
    const bool before = pixel < 0.0;
    const Extended widths = (before ? -pixel : pixel - size) / size;
    const std::string side = axis == 0 ? (before ? "left of" : "right of") : (before ? "above" : "below");
    return Distance(widths) + " window " + (axis == 0 ? "widths " : "heights ") + side +
           " the Scale window, too far to be drawn";
}

RunFaultCause PointCause(const ViewEngine& view, const TPoint3D& point, const FaultingPoint& faulting,
                         const PointFault& fault) {
    const int axis = fault.Axis;
    const int field = WeightiestField(view, point, faulting, axis);
    const bool moved = faulting.Moving && field == faulting.MovingField;
    if (fault.Where == PointFault::Projection) {
        if (field < 0)
            return {};
        const std::string fix = moved ? "Make the box's corners smaller, starting with " + Quoted(field) + "."
                                      : "Change " + Quoted(field) + ", which takes it there.";
        return {faulting.Subject + " goes beyond " + LargestNumber +
                    " when it is projected onto the drawing plane. " + fix,
                field};
    }

    const std::optional<std::string> outside = OutsideWindow(view, point, axis);
    if (!outside)
        return {};
    const std::string where = faulting.Subject + " lies " + *outside + ". ";

    const double scale = axis == 0 ? view.ScaleX : view.ScaleY;
    const std::array<int, 2> edges = WindowEdges(view, axis);
    const std::string edgeNames = Quoted(edges[0]) + " or " + Quoted(edges[1]);
    if (Abs(Extended(scale)) > PixelRange)
        return {where + "The window is too narrow for it: widen it with " + edgeNames + ".", edges[0]};
    if (field < 0)
        return {where + "Bring the window nearer the origin, or widen it, with " + edgeNames + ".", edges[0]};
    if (!moved)
        return {where + "Change " + Quoted(field) + ", which takes it there, or widen the Scale window.",
                field};
    const std::string towards = faulting.Phase == 1 ? "the window," : "the origin, about which it turns,";
    return {where + "Move the box nearer " + towards + " starting with " + Quoted(field) +
                ", or widen the Scale window.",
            field};
}

// The phase and frame of the run, to open a sentence about the moving box.
std::string During(const RunStage& stage) {
    static constexpr std::array<const char*, 4> motions{"moves along y and z", "turns about the x axis",
                                                        "turns about the y axis", "turns about the z axis"};
    const int frames = stage.Phase == 1 ? AnimationRun::ShiftFrames : AnimationRun::TurnFrames;
    return "While the box " + std::string(motions[static_cast<std::size_t>(stage.Phase - 1)]) +
           ", at frame " + std::to_string(stage.FrameInPhase) + " of " + std::to_string(frames) + " (frame " +
           std::to_string(stage.FrameOfRun) + " of " + std::to_string(AnimationRun::Frames) + ")";
}

std::string CornerName(int corner) {
    return SceneKeys[static_cast<std::size_t>(corner)].Key;
}

// The start corner's field of largest magnitude, since the moving corner is that corner carried
// along; among equals, the one of the greatest weight in the sum that failed.
int LargestCoordinateField(const TBox& start, int corner, const std::array<Extended, 3>& weights) {
    int axis = 0;
    for (int other = 1; other < 3; ++other) {
        const double magnitude = std::fabs(start[corner][other]);
        const double largest = std::fabs(start[corner][axis]);
        if (magnitude > largest || (magnitude == largest && Abs(weights[other]) > Abs(weights[axis])))
            axis = other;
    }
    return 3 * corner + axis;
}

// The index of the largest magnitude among three values; the first on a tie.
int LargestOf(const TPoint3D& vector) {
    int largest = 0;
    for (int axis = 1; axis < 3; ++axis)
        if (std::fabs(vector[axis]) > std::fabs(vector[largest]))
            largest = axis;
    return largest;
}

// The eye's coordinate that takes it off a segment fastest: the one along which the segment runs
// least.
int AcrossSegment(const TPoint3D& start, const TPoint3D& end) {
    int least = 0;
    for (int axis = 1; axis < 3; ++axis)
        if (std::fabs(end[axis] - start[axis]) < std::fabs(end[least] - start[least]))
            least = axis;
    return least;
}

// A projected point's pixel out of reach because the window is too narrow for any point.
std::optional<RunFaultCause> NarrowWindowCause(const ViewEngine& view, const ProjectedFault& fault) {
    const double scale = fault.Axis == 0 ? view.ScaleX : view.ScaleY;
    if (fault.Where != ProjectedFault::Drawing || Abs(Extended(scale)) <= PixelRange)
        return std::nullopt;
    const std::array<int, 2> edges = WindowEdges(view, fault.Axis);
    return RunFaultCause{"The Scale window is too narrow for the projected picture: widen it with " +
                             Quoted(edges[0]) + " or " + Quoted(edges[1]) + ".",
                         edges[0]};
}

// What the user reads about a projected fault, for a point or segment named by subject ("Corner
// B of the box, at (5, 0, 0),"; "The x axis, from (0, 0, 0) to (20, 0, 0)").
RunFaultCause ProjectedCause(const ViewEngine& view, const ProjectedFault& fault,
                             const std::string& pointSubject, const std::string& segmentSubject,
                             const TPoint3D& start, const TPoint3D& end) {
    const TPoint3D& eye = view.Eye;
    const TPoint3D& normal = view.PlaneNormal;
    const std::string eyeAt = "the eye, at " + Point(eye, true) + ",";
    if (DrawnAs(view.ProjectionKind) == ProjectionChoice::Central) {
        const int alongNormal = FirstEyeField + LargestOf(normal);
        const std::string plane = "the drawing plane through the origin with normal " + Point(normal, true);
        if (fault.Where == ProjectedFault::Projection) {
            if (fault.Kind == FloatFaultKind::InvalidOperation) {
                if (normal.X == 0.0 && normal.Y == 0.0 && normal.Z == 0.0)
                    return {"The plane normal is zero, so there is no drawing plane to project onto. Give " +
                                Quoted(FirstNormalField) + ", " + Quoted(FirstNormalField + 1) + " or " +
                                Quoted(FirstNormalField + 2) + " a value other than 0.",
                            FirstNormalField};
                return {pointSubject + " and " + eyeAt + " both lie in " + plane +
                            ", so the line from the eye through it has no one point there. Move the eye "
                            "off the plane with " +
                            Quoted(alongNormal) + ".",
                        alongNormal};
            }
            if (fault.Kind == FloatFaultKind::BehindEye)
                return {pointSubject + " lies behind " + eyeAt +
                            " on the far side of the plane through the eye parallel to " + plane +
                            ", so the eye cannot see it. Move the eye along the normal with " +
                            Quoted(alongNormal) +
                            ", so that the box and the axes lie before it, or tilt the "
                            "plane with the normal.",
                        alongNormal};
            if (fault.Kind == FloatFaultKind::DivisionByZero)
                return {pointSubject + " lies level with " + eyeAt +
                            " in the plane through the eye parallel to " + plane +
                            ", so the line from the eye through it never meets the drawing plane. Move the "
                            "eye along the normal with " +
                            Quoted(alongNormal) + ", or tilt the plane with the normal.",
                        alongNormal};
            // Overflow: -N.E itself, or the point's image far out along its line from the eye.
            try {
                TPoint3D image;
                view.CentralProject(TPoint3D{}, image);
            } catch (const FloatFault& numerator) {
                if (numerator.Kind() == FloatFaultKind::Overflow) {
                    const int eyeAxis = LargestOf(eye);
                    const int normalAxis = LargestOf(normal);
                    const bool eyeLarger = std::fabs(eye[eyeAxis]) >= std::fabs(normal[normalAxis]);
                    const int field = eyeLarger ? FirstEyeField + eyeAxis : FirstNormalField + normalAxis;
                    return {"The eye and the normal are too large together: their product goes beyond " +
                                std::string(LargestNumber) + ". Make them smaller, starting with " +
                                Quoted(field) + ".",
                            field};
                }
            }
            return {pointSubject + " lies almost level with " + eyeAt + " as seen along the normal " +
                        Point(normal, true) + ", so its image on the drawing plane goes beyond " +
                        LargestNumber + ". Move the eye along the normal with " + Quoted(alongNormal) + ".",
                    alongNormal};
        }
        if (const std::optional<RunFaultCause> narrow = NarrowWindowCause(view, fault))
            return *narrow;
        return {pointSubject + " projected from " + eyeAt + " lands at " + Point(fault.Image, false) + ", " +
                    OutsideWindow(view, fault.Image, fault.Axis).value_or(TooFarToDraw) +
                    "; it lies almost level with the eye as seen along the normal. Move the eye with " +
                    Quoted(alongNormal) + ", or widen the Scale window.",
                alongNormal};
    }

    const int farthest = FirstEyeField + LargestOf(eye);
    if (fault.Where == ProjectedFault::Projection) {
        TPoint3D image;
        try {
            view.SphereProject(TPoint3D{eye.X + 1.0, eye.Y, eye.Z, 0.0}, image);
        } catch (const FloatFault& radius) {
            if (radius.Kind() == FloatFaultKind::Overflow)
                return {"The eye, at " + Point(eye, true) +
                            ", lies so far out that the sphere about it goes "
                            "beyond " +
                            std::string(LargestNumber) + ". Bring it nearer, starting with " +
                            Quoted(farthest) + ".",
                        farthest};
        }
        const int across = FirstEyeField + AcrossSegment(start, end);
        const std::string theEye = "the eye at " + Point(eye, true);
        const std::string meets = fault.Kind == FloatFaultKind::Overflow
                                      ? " passes so near " + theEye + ", at " + Point(fault.Point, false)
                                      : " passes through " + theEye;
        return {
            segmentSubject + meets +
                ", and a point there has no direction from the eye to project along. Move the eye off the "
                "paths of the box and the axes, starting with " +
                Quoted(across) + ".",
            across};
    }
    if (const std::optional<RunFaultCause> narrow = NarrowWindowCause(view, fault))
        return *narrow;
    return {segmentSubject + ", projected onto the sphere about " + eyeAt + " reaches " +
                Point(fault.Image, false) + ", " +
                OutsideWindow(view, fault.Image, fault.Axis).value_or(TooFarToDraw) +
                ". Bring the eye nearer the origin, starting with " + Quoted(farthest) +
                ", or widen the Scale window.",
            farthest};
}

} // namespace

RunFaultCause WindowAdvice(FloatFaultKind kind, const ViewEngine& view, int axis) {
    const double from = axis == 0 ? view.XMin : view.YMin;
    const double to = axis == 0 ? view.XMax : view.YMax;
    const std::string runs = std::string(AxisLetter(axis)) + " runs from " + Exact(from) + " to " + Exact(to);
    const int toField = FirstWindowField + 2 * axis + 1;
    if (kind == FloatFaultKind::DivisionByZero)
        return {"The Scale window has no " + std::string(axis == 0 ? "width" : "height") + ": " + runs +
                    ". Give " + Quoted(toField) + " a value other than " + Quoted(toField - 1) + ".",
                toField};
    if (kind == FloatFaultKind::Overflow) {
        const std::array<int, 2> edges = WindowEdges(view, axis);
        return {"The Scale window is too narrow: " + runs +
                    ", so that one unit would span more pixels than " + LargestNumber + ". Widen it with " +
                    Quoted(edges[0]) + " or " + Quoted(edges[1]) + ".",
                edges[0]};
    }
    return {};
}

RunFaultCause CarriedCornerAdvice(const AnimationRun& run, int corner) {
    const RunStage& stage = run.Stage();
    const TMatrix4 step = AnimationRun::PhaseStep(stage.Phase);
    const int field = LargestCoordinateField(run.StartBox(), corner, TransformTerms(run.Box()[corner], step));
    return {During(stage) + ", its corner " + CornerName(corner) + ", at " + Point(run.Box()[corner], false) +
                ", would be carried beyond " + LargestNumber +
                ". Make the box's corners smaller, starting with " + Quoted(field) + ".",
            field};
}

RunFaultCause AxesAdvice(const ViewEngine& view, const PointFault& fault) {
    const std::array<TPoint3D, 4> points{view.AxisOrigin, view.AxisEndX, view.AxisEndY, view.AxisEndZ};
    FaultingPoint faulting;
    const TPoint3D& point = points[static_cast<std::size_t>(fault.Point)];
    if (fault.Point == 0) {
        faulting.Subject = "The origin, where the axes start,";
    } else {
        static constexpr std::array<const char*, 3> axes{"x", "y", "z"};
        faulting.Subject = "The end of the " + std::string(axes[static_cast<std::size_t>(fault.Point - 1)]) +
                           " axis, at " + Point(point, true) + ",";
    }
    // The axes reach as far as the window's right and top edges; the z axis takes the x extent.
    faulting.CoordinateFields = {FirstWindowField + 1, FirstWindowField + 3, FirstWindowField + 1};
    return PointCause(view, point, faulting, fault);
}

RunFaultCause BoxAdvice(const ViewEngine& view, const TBox& box, const TBox* start, const RunStage& stage,
                        const PointFault& fault) {
    const int corner = fault.Point;
    const TPoint3D& point = box[corner];
    FaultingPoint faulting;
    if (start == nullptr) {
        faulting.Subject = "Corner " + CornerName(corner) + " of the box, at " + Point(point, true) + ",";
        faulting.CoordinateFields = {3 * corner, 3 * corner + 1, 3 * corner + 2};
    } else {
        faulting.Subject =
            During(stage) + ", its corner " + CornerName(corner) + ", then at " + Point(point, false) + ",";
        faulting.Moving = true;
        faulting.Phase = stage.Phase;
        faulting.MovingField = LargestCoordinateField(*start, corner, PlaneTerms(view, point, fault.Axis));
    }
    return PointCause(view, point, faulting, fault);
}

RunFaultCause ProjectedAxesAdvice(const ViewEngine& view, const ProjectedFault& fault) {
    const std::array<TPoint3D, 4> points{view.AxisOrigin, view.AxisEndX, view.AxisEndY, view.AxisEndZ};
    static constexpr std::array<const char*, 3> axes{"x", "y", "z"};
    const int axisEnd = fault.Segment + 1;
    const TPoint3D& end = points[static_cast<std::size_t>(axisEnd)];
    const std::string pointSubject =
        fault.End == 0 ? std::string("The origin, where the axes start,")
                       : "The end of the " + std::string(axes[static_cast<std::size_t>(fault.Segment)]) +
                             " axis, at " + Point(end, true) + ",";
    const std::string segmentSubject = "The " + std::string(axes[static_cast<std::size_t>(fault.Segment)]) +
                                       " axis from " + Point(points[0], true) + " to " + Point(end, true);
    return ProjectedCause(view, fault, pointSubject, segmentSubject, points[0], end);
}

RunFaultCause ProjectedBoxAdvice(const ViewEngine& view, const TBox& box, bool moving, const RunStage& stage,
                                 const ProjectedFault& fault) {
    const auto& edge = ViewEngine::BoxEdges[static_cast<std::size_t>(fault.Segment)];
    const int corner = fault.End == 1 ? edge[1] : edge[0];
    const std::string edgeName = "edge from " + CornerName(edge[0]) + " to " + CornerName(edge[1]);
    std::string pointSubject;
    std::string segmentSubject;
    if (!moving) {
        pointSubject = "Corner " + CornerName(corner) + " of the box, at " + Point(box[corner], true) + ",";
        segmentSubject = "The box's " + edgeName;
    } else {
        pointSubject = During(stage) + ", its corner " + CornerName(corner) + ", then at " +
                       Point(box[corner], false) + ",";
        segmentSubject = During(stage) + ", its " + edgeName;
    }
    return ProjectedCause(view, fault, pointSubject, segmentSubject, box[edge[0]], box[edge[1]]);
}
