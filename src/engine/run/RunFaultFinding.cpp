// The explanation of a run's arithmetic fault: RunFaultPoint finds where the run met it, in the
// order the run takes its steps, and RunFaultAdvice words it. The first fault found, if it is of
// the kind reported, is the cause. The cause's finders live here, apart from the value itself
// (RunFaultCause.cpp), because the advice makes values and this calls the advice.

#include "RunFaultCause.h"

#include "AnimationRun.h"
#include "RunFaultAdvice.h"
#include "RunFaultPoint.h"
#include "ViewEngine.h"

#include <array>
#include <memory>

namespace {

// The axes' three segments, from the origin to each end, as DrawAxes draws them.
constexpr std::array<std::array<int, 2>, 3> AxisSegments{{{0, 1}, {0, 2}, {0, 3}}};

std::array<TPoint3D, 4> AxisPoints(const ViewEngine& view) {
    return {view.AxisOrigin, view.AxisEndX, view.AxisEndY, view.AxisEndZ};
}

RunFaultCause AxesCause(FloatFaultKind kind, const ViewEngine& view, bool projected) {
    const std::array<TPoint3D, 4> points = AxisPoints(view);
    if (projected) {
        const std::optional<ProjectedFault> fault = FirstProjectedFault(view, points.data(), AxisSegments);
        return fault && fault->Kind == kind ? ProjectedAxesAdvice(view, *fault) : RunFaultCause{};
    }
    const std::optional<PointFault> fault = FirstDrawingFault(view, points.data(), AxisSegments);
    return fault && fault->Kind == kind ? AxesAdvice(view, *fault) : RunFaultCause{};
}

// The box as drawn at the start (start is nullptr) or during the frames.
RunFaultCause BoxCause(FloatFaultKind kind, const ViewEngine& view, const TBox& box, const TBox* start,
                       const RunStage& stage, bool projected) {
    if (projected) {
        const std::optional<ProjectedFault> fault =
            FirstProjectedFault(view, box.Corner.data(), ViewEngine::BoxEdges);
        return fault && fault->Kind == kind ? ProjectedBoxAdvice(view, box, start != nullptr, stage, *fault)
                                            : RunFaultCause{};
    }
    const std::optional<PointFault> fault = FirstDrawingFault(view, box.Corner.data(), ViewEngine::BoxEdges);
    return fault && fault->Kind == kind ? BoxAdvice(view, box, start, stage, *fault) : RunFaultCause{};
}

} // namespace

RunFaultCause RunFaultCause::Of(FloatFaultKind kind, const AnimationRun& run) {
    const ViewEngine& view = run.View();
    // The central and the sphere projection fault in ways of their own, named by the eye and
    // the normal.
    const bool projected = DrawnAs(view.ProjectionKind) != ProjectionChoice::Parallel;
    const RunStage& stage = run.Stage();
    switch (stage.Now) {
    case RunStage::Window: {
        const std::optional<int> axis = FaultingWindowAxis(kind, view);
        return axis ? WindowAdvice(kind, view, *axis) : RunFaultCause{};
    }
    case RunStage::Axes:
        return AxesCause(kind, view, projected);
    case RunStage::StartBox:
        return BoxCause(kind, view, run.Box(), nullptr, stage, projected);
    case RunStage::Frame: {
        if (stage.Part == RunStage::Move) {
            const std::optional<int> corner = FaultingCarriedCorner(kind, run);
            return corner ? CarriedCornerAdvice(run, *corner) : RunFaultCause{};
        }
        const TBox& drawn = stage.Part == RunStage::Erase ? run.Box() : run.NewBox();
        return BoxCause(kind, view, drawn, &run.StartBox(), stage, projected);
    }
    default:
        // Reading the panel reports its own faults, and the final erase draws a box that the last
        // frame drew: neither faults here.
        return {};
    }
}

std::optional<RunFaultCause::Report> RunFaultCause::OfCentralProjection(const TPoint3D& eye,
                                                                        const TPoint3D& normal) {
    auto view = std::make_unique<ViewEngine>();
    view->ProjectionKind = ProjectionChoice::Central;
    view->Eye = eye;
    view->PlaneNormal = normal;
    // The origin is where the axes start, whatever the window; it is the first point a run projects.
    try {
        TPoint3D image;
        view->CentralProjectInSight(view->AxisOrigin, image);
        return std::nullopt;
    } catch (const FloatFault& fault) {
        ProjectedFault found;
        found.Segment = 0;
        found.End = 0;
        found.Where = ProjectedFault::Projection;
        found.Kind = fault.Kind();
        found.Point = view->AxisOrigin;
        const RunFaultCause cause = ProjectedAxesAdvice(*view, found);
        return Report{cause.Message(fault.what()), cause.Field};
    }
}
