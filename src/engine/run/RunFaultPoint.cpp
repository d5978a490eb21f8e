// Finding where a run's fault arose, by taking the faulting steps again on what the run held.

#include "RunFaultPoint.h"

#include "AnimationRun.h"
#include "ViewEngine.h"

#include <cmath>
#include <limits>
#include <memory>

// The x axis is tried before y, and the scale itself is thrown away: only whether WindowScale
// throws matters. Width goes with XMin and XMax, height with YMin and YMax, so the two choices
// must stay paired.
std::optional<int> FaultingWindowAxis(FloatFaultKind kind, const ViewEngine& view) {
    for (int axis = 0; axis < 2; ++axis) {
        const double from = axis == 0 ? view.XMin : view.YMin;
        const double to = axis == 0 ? view.XMax : view.YMax;
        const int32_t pixels = axis == 0 ? view.Image().Width() : view.Image().Height();
        try {
            ViewEngine::WindowScale(pixels, from, to);
        } catch (const FloatFault& fault) {
            // The run would have stopped at this axis, so a fault of another kind ends the search.
            // Going on to y could blame an axis the run never reached.
            if (fault.Kind() != kind)
                return std::nullopt;
            return axis;
        }
    }
    return std::nullopt;
}

// The step's matrix is built again from the stage's phase and applied to run.Box(), which must
// still be the box before the step. Each result goes to a local point, so the run's own corners
// stay as they were.
std::optional<int> FaultingCarriedCorner(FloatFaultKind kind, const AnimationRun& run) {
    const TMatrix4 step = AnimationRun::PhaseStep(run.Stage().Phase);
    for (int corner = 0; corner < 8; ++corner) {
        TPoint3D moved;
        try {
            TransformPoint(run.Box()[corner], step, moved);
        } catch (const FloatFault& fault) {
            if (fault.Kind() != kind)
                return std::nullopt;
            return corner;
        }
    }
    return std::nullopt;
}

// The cast comes before the multiplication, so each product is formed in Extended and not in
// double. With axis 1 the factors are i'.y, j'.y and k'.y, still paired with the point's X, Y and
// Z.
std::array<Extended, 3> PlaneTerms(const ViewEngine& view, const TPoint3D& point, int axis) {
    const auto along = [axis](const TPoint2D& image) { return axis == 0 ? image.X : image.Y; };
    return {static_cast<Extended>(along(view.IPrime)) * point.X,
            static_cast<Extended>(along(view.JPrime)) * point.Y,
            static_cast<Extended>(along(view.KPrime)) * point.Z};
}

// Columns are tried in order, and the first whose sum does not fit a double gives the terms. The
// fourth row's term counts in that sum but has no place in the result, so the three returned terms
// need not add up to the coordinate that overflowed.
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

// The engine's own projection decides whether there is a fault; the terms worked out afterwards
// only tell the axis. Point is left at -1 for FirstDrawingFault to fill in.
std::optional<PointFault> ProjectionFault(const ViewEngine& view, const TPoint3D& point) {
    TPoint2D plane;
    try {
        view.ParallelProject(point, plane);
        return std::nullopt;
    } catch (const FloatFault& fault) {
        // The projection stores x before y; the first sum a double cannot hold is the one.
        const std::array<Extended, 3> terms = PlaneTerms(view, point, 0);
        const Extended x = terms[0] + terms[1] + terms[2];
        // Only x is tested; y is what remains when x fits. If x comes to 5 and y is beyond a
        // double, the axis is 1; if both are beyond it, the axis is 0.
        const int axis = std::isinf(static_cast<double>(x)) ? 0 : 1;
        return PointFault{-1, PointFault::Projection, fault.Kind(), axis};
    }
}

namespace {

// The first pixel coordinate of a point on the drawing plane that faults, with its axis.
std::optional<std::pair<FloatFaultKind, int>> ScreenFault(const ViewEngine& view, const TPoint2D& plane) {
    // ScreenX and ScreenY are called only for what they throw. The column is tried before the row,
    // so a point that faults in both is reported for x.
    for (int axis = 0; axis < 2; ++axis) {
        try {
            if (axis == 0)
                view.ScreenX(plane.X);
            else
                view.ScreenY(plane.Y);
        } catch (const FloatFault& fault) {
            return std::pair{fault.Kind(), axis};
        }
    }
    return std::nullopt;
}

// The projected point's plane coordinates and pixel, as segment drawing takes them; the fault
// and the plane axis where it arose, if any.
std::optional<std::pair<FloatFaultKind, int>> DrawingFault(const ViewEngine& view, const TPoint3D& image) {
    TPoint2D plane;
    try {
        view.ParallelProject(image, plane);
    } catch (const FloatFault& fault) {
        return std::pair{fault.Kind(), 0};
    }
    return ScreenFault(view, plane);
}

// Both ends are projected before either is drawn, and the two loops keep that order. If the start
// projects but has a faulting pixel, and the end does not project at all, the result is the end's
// Projection fault with index 1.
std::optional<ProjectedFault> CentralSegmentFault(const ViewEngine& view, const TPoint3D& start,
                                                  const TPoint3D& end) {
    const std::array<TPoint3D, 2> ends{start, end};
    std::array<TPoint3D, 2> images{};
    for (int index = 0; index < 2; ++index) {
        try {
            view.CentralProjectInSight(ends[index], images[index]);
        } catch (const FloatFault& fault) {
            return ProjectedFault{-1, index, ProjectedFault::Projection, fault.Kind(), ends[index], {}, 0};
        }
    }
    for (int index = 0; index < 2; ++index)
        if (const auto fault = DrawingFault(view, images[index]))
            return ProjectedFault{
                -1, index, ProjectedFault::Drawing, fault->first, ends[index], images[index], fault->second};
    return std::nullopt;
}

// The sphere path is taken again on an engine of its own with the same fields, so its samples
// are the ones the run took; the first that faults is found among them.
std::optional<ProjectedFault> SphereSegmentFault(const ViewEngine& view, const TPoint3D& start,
                                                 const TPoint3D& end) {
    auto scratch = std::make_unique<ViewEngine>();
    // One pixel is enough, because the raster is not read afterwards: only the samples and their
    // images are.
    scratch->SetImageSize(1, 1);
    scratch->ProjectionKind = view.ProjectionKind;
    scratch->Eye = view.Eye;
    scratch->IPrime = view.IPrime;
    scratch->JPrime = view.JPrime;
    scratch->KPrime = view.KPrime;
    scratch->ScaleX = view.ScaleX;
    scratch->ScaleY = view.ScaleY;
    scratch->OffsetX = view.OffsetX;
    scratch->OffsetY = view.OffsetY;
    const double unwritten = std::numeric_limits<double>::quiet_NaN();
    // NaN marks the slots that DrawSegment has not reached, so the fill must come before the call.
    // Without it, a sample that was never taken could not be told from a real one.
    scratch->CurvePoints.fill(TPoint3D{unwritten, unwritten, unwritten, 0.0});
    try {
        // A segment that draws to its end has no fault to place. When it throws, the exception is
        // dropped, because the loops below meet the fault again together with its kind and its
        // sample.
        scratch->DrawSegment(start, end, 0, 0, 0);
        return std::nullopt;
    } catch (const FloatFault&) {
    }
    // Counts the samples written before the fault. If slots 0 to 11 hold numbers and slot 12 is
    // still NaN, taken is 12. The bound is tested first, so the index stays inside the array when
    // every slot was written.
    int taken = 0;
    while (taken < ViewEngine::CurveSamples && !std::isnan(scratch->CurvePoints[taken].X))
        ++taken;
    for (int sample = 0; sample < taken; ++sample) {
        TPoint3D image;
        try {
            view.SphereProject(scratch->CurvePoints[sample], image);
        } catch (const FloatFault& fault) {
            return ProjectedFault{
                -1, -1, ProjectedFault::Projection, fault.Kind(), scratch->CurvePoints[sample], {}, 0};
        }
    }
    if (taken < ViewEngine::CurveSamples)
        return std::nullopt; // a sample itself too large: not a fault of the projection
    // Here all samples were taken and each one projects, so drawing them is the step left to
    // check. The images are those DrawSegment left in the scratch engine.
    for (int sample = 0; sample < taken; ++sample)
        if (const auto fault = DrawingFault(view, scratch->CurveImages[sample]))
            return ProjectedFault{-1,
                                  -1,
                                  ProjectedFault::Drawing,
                                  fault->first,
                                  scratch->CurvePoints[sample],
                                  scratch->CurveImages[sample],
                                  fault->second};
    return std::nullopt;
}

} // namespace

// ParallelProject is called outside any try, so a point that cannot be projected makes this throw.
// Call ProjectionFault first, as FirstDrawingFault does for both ends of a segment.
std::optional<PointFault> PixelFault(const ViewEngine& view, const TPoint3D& point) {
    TPoint2D plane;
    view.ParallelProject(point, plane);
    if (const auto fault = ScreenFault(view, plane))
        return PointFault{-1, PointFault::Pixel, fault->first, fault->second};
    return std::nullopt;
}

// Any kind not drawn as Central is taken as the sphere, so a parallel view must not come here.
// AxesCause and BoxCause keep to this by testing the projection first.
std::optional<ProjectedFault> ProjectedSegmentFault(const ViewEngine& view, const TPoint3D& start,
                                                    const TPoint3D& end) {
    if (DrawnAs(view.ProjectionKind) == ProjectionChoice::Central)
        return CentralSegmentFault(view, start, end);
    return SphereSegmentFault(view, start, end);
}
