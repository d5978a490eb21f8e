#pragma once
// The state and the operations of the view window's 3-D drawing engine: projections, the
// viewport mapping, segment and box drawing and the raster they draw on. The view window
// TDraw3D is this engine with controls added; everything here works without a display.

#include "Canvas.h"
#include "Geometry.h"
#include "ProjectionChoice.h"
#include "Raster.h"

#include <array>
#include <cstdint>

class ViewEngine {
public:
    static constexpr int CurveCapacity = 801; // room in the scratch arrays of the sphere path
    static constexpr int CurveSamples = 21;   // samples the sphere path takes of a segment
    // The sphere path's step and end, 0.05 and 1.05 rounded to 64-bit significands: exact
    // values, where a decimal literal would mean something else on each processor.
    static constexpr Extended CurveStep = Extended::Scaled(0xCCCCCCCCCCCCCCCDULL, -68);
    static constexpr Extended CurveEnd = Extended::Scaled(0x8666666666666666ULL, -63);
    // A box's twelve edges in drawing order, each from its first corner to its second: the
    // face A B C D as a loop, then A' B' C' D', then the four edges between them.
    static constexpr int BoxEdges[12][2] = {
        {TBox::A, TBox::B},           {TBox::B, TBox::C},           {TBox::C, TBox::D},
        {TBox::D, TBox::A},           {TBox::APrime, TBox::BPrime}, {TBox::BPrime, TBox::CPrime},
        {TBox::CPrime, TBox::DPrime}, {TBox::DPrime, TBox::APrime}, {TBox::A, TBox::APrime},
        {TBox::B, TBox::BPrime},      {TBox::C, TBox::CPrime},      {TBox::D, TBox::DPrime},
    };

    ViewEngine() = default;
    ViewEngine(const ViewEngine&) = delete;
    ViewEngine& operator=(const ViewEngine&) = delete;

    // The engine's fields, all zero at creation. A run's Setting stores the projection with i',
    // j', k' and the window: the panel's choice, a scene file's or the command line's. Until then
    // the engine draws with the parallel projection alone.
    ProjectionChoice ProjectionKind = ProjectionChoice::Parallel; // any byte; see DrawnAs
    TPoint3D Eye;
    TPoint3D PlaneNormal;
    double ScaleX = 0.0;  // pixels per plane unit along x
    double ScaleY = 0.0;  // pixels per plane unit along y
    double OffsetX = 0.0; // pixel column of plane x = 0
    double OffsetY = 0.0; // pixel row of plane y = 0
    TPoint3D AxisEndX;
    TPoint3D AxisEndY;
    TPoint3D AxisEndZ;
    TPoint3D AxisOrigin;
    TPoint2D IPrime; // plane images of the unit vectors along x, y and z
    TPoint2D JPrime;
    TPoint2D KPrime;
    double XMin = 0.0; // the visible window of the drawing plane
    double XMax = 0.0;
    double YMin = 0.0;
    double YMax = 0.0;
    std::array<TPoint3D, CurveCapacity> CurvePoints{};
    std::array<TPoint3D, CurveCapacity> CurveImages{};

    // A new white raster of the given size, in place of the old one.
    void SetImageSize(int32_t width, int32_t height);
    // Every pixel of the raster to one colour, row by row; marks the raster changed.
    void FillImage(uint8_t red, uint8_t green, uint8_t blue);

    // The viewport mapping: plane x from xMin to xMax onto columns 0 to the raster's width,
    // plane y from yMax to yMin onto rows 0 to its height.
    void SetWindow(double xMin, double xMax, double yMin, double yMax);
    // Pixels per plane unit when plane coordinates from..to fill `pixels` pixels, stored as
    // SetWindow stores ScaleX and ScaleY, with the same faults.
    static double WindowScale(int32_t pixels, double from, double to);
    int32_t ScreenX(double x) const;
    int32_t ScreenY(double y) const;
    // The pixel column of plane x (axis 0) or row of plane y (axis 1) before it is rounded:
    // ScreenX and ScreenY round it, and a fault's explanation measures how far out it lies.
    Extended PixelCoordinate(int axis, double value) const;

    void ParallelProject(const TPoint3D& P, TPoint2D& Q) const;
    void CentralProject(const TPoint3D& P, TPoint3D& Q) const; // Q.W is left as it was
    // The central projection as segment drawing takes it: a point on the far side of the eye from
    // the drawing plane would be drawn mirrored through the eye, so it is the fault BehindEye,
    // raised after the projection's own faults and before Q is written.
    void CentralProjectInSight(const TPoint3D& P, TPoint3D& Q) const;
    void SphereProject(const TPoint3D& P, TPoint3D& Q) const; // Q.W is left as it was

    // Draws from P to Q (end pixel left out) through the projection ProjectionKind selects.
    void DrawSegment(const TPoint3D& P, const TPoint3D& Q, uint8_t red, uint8_t green, uint8_t blue);
    // The twelve edges: A B C D as a loop, then A' B' C' D', then A A', B B', C C', D D'.
    void DrawBox(const TBox& box, uint8_t red, uint8_t green, uint8_t blue);

    // Every field, the raster and the pen as other has them; the whole raster is marked changed.
    // Copying is this explicit call alone: a raster is too large to copy by accident.
    void CopyFrom(const ViewEngine& other);

    Raster& Image() { return raster_; }
    const Raster& Image() const { return raster_; }
    Canvas& Pen() { return canvas_; }
    const Canvas& Pen() const { return canvas_; }
    // The segments drawn in NOT-XOR mode since the raster was last filled, those drawn twice the
    // same way taken out: the picture as lines, when the fill was white.
    const SegmentLog& Drawn() const { return drawn_; }

private:
    // The central projection's factor t along the line from the eye through the point, stored;
    // behind tells whether the point lies on the far side of the eye from the plane.
    double CentralFactor(const TPoint3D& point, bool& behind) const;

    Raster raster_;
    SegmentLog drawn_;
    Canvas canvas_{raster_, &drawn_};
};
