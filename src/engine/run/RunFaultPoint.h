#pragma once
// Where a run's fault arose: the window's axis, the corner a step carried too far, or the point
// or segment whose drawing faulted. Each step that can fault is taken again, in the order the run
// takes it, with the engine's own operations on what the run held when it stopped, so the place
// found is the one the run met, never a guess. RunFaultAdvice words what is found.

#include "Arithmetic.h"
#include "Geometry.h"

#include <array>
#include <optional>
#include <utility>

class AnimationRun;
class ViewEngine;

// The plane axis (0 for x, 1 for y) whose window scale faults with a fault of this kind;
// nothing when neither does, or the first that faults does so with another kind.
std::optional<int> FaultingWindowAxis(FloatFaultKind kind, const ViewEngine& view);

// The first corner of the run's box that the frame's step would carry beyond any double, when the
// step faults with this kind.
std::optional<int> FaultingCarriedCorner(FloatFaultKind kind, const AnimationRun& run);

// The terms i'.x X, j'.x Y, k'.x Z (or their y counterparts) of a point's plane coordinate.
std::array<Extended, 3> PlaneTerms(const ViewEngine& view, const TPoint3D& point, int axis);

// The terms of the first coordinate of P x M that a double cannot hold, by the row they come
// from; all zero when none overflows.
std::array<Extended, 3> TransformTerms(const TPoint3D& point, const TMatrix4& step);

// Where a point's drawing faults under the parallel projection: in its projection onto the
// drawing plane, or in rounding its plane coordinate along an axis to a pixel.
struct PointFault {
    enum Step { Projection, Pixel };
    int Point = -1; // which of the points checked
    Step Where = Projection;
    FloatFaultKind Kind = FloatFaultKind::Overflow;
    int Axis = 0; // the plane axis: 0 for x, a column; 1 for y, a row
};

std::optional<PointFault> ProjectionFault(const ViewEngine& view, const TPoint3D& point);
std::optional<PointFault> PixelFault(const ViewEngine& view, const TPoint3D& point);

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

// Where a segment's drawing faults under the central or the sphere projection: in projecting
// one of its ends or samples, or in drawing the projected point under i', j', k'.
struct ProjectedFault {
    enum Step { Projection, Drawing };
    int Segment = -1;
    int End = -1; // the central projection: 0 for the segment's start, 1 for its end
    Step Where = Projection;
    FloatFaultKind Kind = FloatFaultKind::Overflow;
    TPoint3D Point; // the end or sample that met the fault
    TPoint3D Image; // its projected point, when the fault came after the projection
    int Axis = 0;   // with Drawing: the plane axis whose pixel faulted
};

// The first fault of one segment drawn through the engine's projection.
std::optional<ProjectedFault> ProjectedSegmentFault(const ViewEngine& view, const TPoint3D& start,
                                                    const TPoint3D& end);

// The first segment whose drawing faults through the central or sphere projection, in order.
template <typename Segments>
std::optional<ProjectedFault> FirstProjectedFault(const ViewEngine& view, const TPoint3D* points,
                                                  const Segments& segments) {
    int index = 0;
    for (const auto& segment : segments) {
        if (std::optional<ProjectedFault> fault =
                ProjectedSegmentFault(view, points[segment[0]], points[segment[1]])) {
            fault->Segment = index;
            return fault;
        }
        ++index;
    }
    return std::nullopt;
}
