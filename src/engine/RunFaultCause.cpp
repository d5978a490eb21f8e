// The explanation of a run's arithmetic fault: each step that can fault is checked again, in
// the order the run takes it, with the engine's own operations on what the run held when it
// stopped. The first fault found, if it is of the kind reported, is the cause.

#include "RunFaultCause.h"

#include "AnimationRun.h"
#include "NumberText.h"
#include "Scene.h"
#include "ViewEngine.h"

#include <array>
#include <cmath>
#include <optional>

namespace {

// More pixels per unit than this and no point a unit away from the window can be drawn: the
// window itself is too narrow, whatever the point.
constexpr Extended PixelRange = Extended::Scaled(1, 31);

constexpr const char* LargestNumber = "the largest number the program holds (about 1.8e308)";

// An exponent as a user types it: "1e300", "5.3e-7", never "1e+300" or "5.3e-07".
std::string TidyExponent(std::string text) {
    const std::size_t e = text.find('e');
    if (e == std::string::npos)
        return text;
    std::size_t digits = e + 1;
    std::string sign;
    if (digits < text.size() && (text[digits] == '+' || text[digits] == '-')) {
        if (text[digits] == '-')
            sign = "-";
        ++digits;
    }
    while (digits + 1 < text.size() && text[digits] == '0')
        ++digits;
    return text.substr(0, e + 1) + sign + text.substr(digits);
}

// A number the user typed or the engine stored, in its shortest exact form.
std::string Exact(double value) {
    return TidyExponent(ShortestText(value));
}

// A number the run computed, to a few figures.
std::string Rounded(double value, int figures) {
    return TidyExponent(RoundedText(value, figures));
}

// How far outside, in window widths: millions and billions in words, more as a power of ten.
std::string Distance(Extended widths) {
    if (widths < 1e9)
        return Rounded(static_cast<double>(widths / 1e6), 2) + " million";
    if (widths < 1e12)
        return Rounded(static_cast<double>(widths / 1e9), 2) + " billion";
    return Rounded(static_cast<double>(widths), 2);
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

RunFaultCause WindowCause(FloatFaultKind kind, const ViewEngine& view) {
    for (int axis = 0; axis < 2; ++axis) {
        const double from = axis == 0 ? view.XMin : view.YMin;
        const double to = axis == 0 ? view.XMax : view.YMax;
        const int32_t pixels = axis == 0 ? view.Image().Width() : view.Image().Height();
        try {
            ViewEngine::WindowScale(pixels, from, to);
            continue;
        } catch (const FloatFault& fault) {
            if (fault.Kind() != kind)
                return {};
        }
        const std::string runs =
            std::string(AxisLetter(axis)) + " runs from " + Exact(from) + " to " + Exact(to);
        const int toField = FirstWindowField + 2 * axis + 1;
        if (kind == FloatFaultKind::DivisionByZero)
            return {"The Scale window has no " + std::string(axis == 0 ? "width" : "height") + ": " + runs +
                        ". Give " + Quoted(toField) + " a value other than " + Quoted(toField - 1) + ".",
                    toField};
        if (kind == FloatFaultKind::Overflow) {
            const std::array<int, 2> edges = WindowEdges(view, axis);
            return {"The Scale window is too narrow: " + runs +
                        ", so that one unit would span more pixels than " + LargestNumber +
                        ". Widen it with " + Quoted(edges[0]) + " or " + Quoted(edges[1]) + ".",
                    edges[0]};
        }
        return {};
    }
    return {};
}

// Where a point's drawing faults: in its projection onto the drawing plane, or in rounding its plane
// coordinate along an axis to a pixel.
struct PointFault {
    enum Step { Projection, Pixel };
    int Point = -1; // which of the points checked
    Step Where = Projection;
    FloatFaultKind Kind = FloatFaultKind::Overflow;
    int Axis = 0; // the plane axis: 0 for x, a column; 1 for y, a row
};

// The terms i'.x X, j'.x Y, k'.x Z (or their y counterparts) of a point's plane coordinate.
std::array<Extended, 3> PlaneTerms(const ViewEngine& view, const TPoint3D& point, int axis) {
    const auto along = [axis](const TPoint2D& image) { return axis == 0 ? image.X : image.Y; };
    return {static_cast<Extended>(along(view.IPrime)) * point.X,
            static_cast<Extended>(along(view.JPrime)) * point.Y,
            static_cast<Extended>(along(view.KPrime)) * point.Z};
}

std::optional<PointFault> ProjectionFault(const ViewEngine& view, const TPoint3D& point) {
    TPoint2D plane;
    try {
        view.ParallelProject(point, plane);
        return std::nullopt;
    } catch (const FloatFault& fault) {
        // The projection stores x before y; the first sum a double cannot hold is the one.
        const std::array<Extended, 3> terms = PlaneTerms(view, point, 0);
        const Extended x = terms[0] + terms[1] + terms[2];
        const int axis = std::isinf(static_cast<double>(x)) ? 0 : 1;
        return PointFault{-1, PointFault::Projection, fault.Kind(), axis};
    }
}

std::optional<PointFault> PixelFault(const ViewEngine& view, const TPoint3D& point) {
    TPoint2D plane;
    view.ParallelProject(point, plane);
    for (int axis = 0; axis < 2; ++axis) {
        try {
            if (axis == 0)
                view.ScreenX(plane.X);
            else
                view.ScreenY(plane.Y);
        } catch (const FloatFault& fault) {
            return PointFault{-1, PointFault::Pixel, fault.Kind(), axis};
        }
    }
    return std::nullopt;
}

// The first point whose drawing faults when the segments are drawn in order, each as segment
// drawing takes it: both ends projected, then the first end's column and row, then the second's.
template <typename Segments>
std::optional<PointFault> FirstDrawingFault(const ViewEngine& view, const TPoint3D* points,
                                            const Segments& segments) {
    for (const auto& segment : segments) {
        for (const int end : {segment[0], segment[1]})
            if (std::optional<PointFault> fault = ProjectionFault(view, points[end])) {
                fault->Point = end;
                return fault;
            }
        for (const int end : {segment[0], segment[1]})
            if (std::optional<PointFault> fault = PixelFault(view, points[end])) {
                fault->Point = end;
                return fault;
            }
    }
    return std::nullopt;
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

    // How far outside the window the pixel would lie, in widths or heights of the window.
    TPoint2D plane;
    view.ParallelProject(point, plane);
    const int32_t size = axis == 0 ? view.Image().Width() : view.Image().Height();
    const Extended pixel =
        axis == 0 ? static_cast<Extended>(view.ScaleX) * plane.X + view.OffsetX
                  : static_cast<Extended>(view.OffsetY) - static_cast<Extended>(view.ScaleY) * plane.Y;
    if (!IsFinite(pixel) || size <= 0)
        return {};
    const bool before = pixel < 0.0;
    const Extended widths = (before ? -pixel : pixel - size) / size;
    const std::string side = axis == 0 ? (before ? "left of" : "right of") : (before ? "above" : "below");
    const std::string where = faulting.Subject + " lies " + Distance(widths) + " window " +
                              (axis == 0 ? "widths " : "heights ") + side +
                              " the Scale window, too far to be drawn. ";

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

RunFaultCause AxesCause(FloatFaultKind kind, const ViewEngine& view) {
    const std::array<TPoint3D, 4> points{view.AxisOrigin, view.AxisEndX, view.AxisEndY, view.AxisEndZ};
    static constexpr std::array<std::array<int, 2>, 3> segments{{{0, 1}, {0, 2}, {0, 3}}};
    const std::optional<PointFault> fault = FirstDrawingFault(view, points.data(), segments);
    if (!fault || fault->Kind != kind)
        return {};
    FaultingPoint faulting;
    const TPoint3D& point = points[static_cast<std::size_t>(fault->Point)];
    if (fault->Point == 0) {
        faulting.Subject = "The origin, where the axes start,";
    } else {
        static constexpr std::array<const char*, 3> axes{"x", "y", "z"};
        faulting.Subject = "The end of the " + std::string(axes[static_cast<std::size_t>(fault->Point - 1)]) +
                           " axis, at " + Point(point, true) + ",";
    }
    // The axes reach as far as the window's right and top edges; the z axis takes the x extent.
    faulting.CoordinateFields = {FirstWindowField + 1, FirstWindowField + 3, FirstWindowField + 1};
    return PointCause(view, point, faulting, *fault);
}

RunFaultCause BoxCause(FloatFaultKind kind, const ViewEngine& view, const TBox& box, const TBox* start,
                       const RunStage& stage) {
    const std::optional<PointFault> fault = FirstDrawingFault(view, box.Corner.data(), ViewEngine::BoxEdges);
    if (!fault || fault->Kind != kind)
        return {};
    const int corner = fault->Point;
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
        faulting.MovingField = LargestCoordinateField(*start, corner, PlaneTerms(view, point, fault->Axis));
    }
    return PointCause(view, point, faulting, *fault);
}

// The terms of the first coordinate of P x M that a double cannot hold, by the row they come
// from; all zero when none overflows.
std::array<Extended, 3> TransformTerms(const TPoint3D& point, const TMatrix4& step) {
    for (int column = 0; column < 4; ++column) {
        std::array<Extended, 3> terms{};
        Extended sum = 0.0;
        for (int row = 0; row < 4; ++row) {
            const Extended term = static_cast<Extended>(point[row]) * step.M[row][column];
            sum += term;
            if (row < 3)
                terms[static_cast<std::size_t>(row)] = term;
        }
        if (std::isinf(static_cast<double>(sum)))
            return terms;
    }
    return {};
}

RunFaultCause TransformCause(FloatFaultKind kind, const AnimationRun& run) {
    const RunStage& stage = run.Stage();
    const TMatrix4 step = AnimationRun::PhaseStep(stage.Phase);
    for (int corner = 0; corner < 8; ++corner) {
        TPoint3D moved;
        try {
            TransformPoint(run.Box()[corner], step, moved);
        } catch (const FloatFault& fault) {
            if (fault.Kind() != kind)
                return {};
            const int field =
                LargestCoordinateField(run.StartBox(), corner, TransformTerms(run.Box()[corner], step));
            return {During(stage) + ", its corner " + CornerName(corner) + ", at " +
                        Point(run.Box()[corner], false) + ", would be carried beyond " + LargestNumber +
                        ". Make the box's corners smaller, starting with " + Quoted(field) + ".",
                    field};
        }
    }
    return {};
}

} // namespace

RunFaultCause RunFaultCause::Of(FloatFaultKind kind, const AnimationRun& run) {
    const ViewEngine& view = run.View();
    // Only the parallel projection is checked again; the program draws with nothing else.
    if (view.ProjectionKind > 1)
        return {};
    const RunStage& stage = run.Stage();
    switch (stage.Now) {
    case RunStage::Window:
        return WindowCause(kind, view);
    case RunStage::Axes:
        return AxesCause(kind, view);
    case RunStage::StartBox:
        return BoxCause(kind, view, run.Box(), nullptr, stage);
    case RunStage::Frame:
        if (stage.Part == RunStage::Move)
            return TransformCause(kind, run);
        return BoxCause(kind, view, stage.Part == RunStage::Erase ? run.Box() : run.NewBox(), &run.StartBox(),
                        stage);
    default:
        // Reading the panel reports its own faults, and the final erase draws a box that the last
        // frame drew: neither faults here.
        return {};
    }
}

std::string RunFaultCause::Message(const std::string& faultText) const {
    if (Explanation.empty())
        return faultText;
    return faultText + ". " + Explanation;
}
