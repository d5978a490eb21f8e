// The view window's engine: the raster operations, the viewport mapping, the three
// projections and segment and box drawing, with every formula in extended precision.
#include "ViewEngine.h"

#include "Arithmetic.h"

#include <cassert>
#include <cstring>

void ViewEngine::SetImageSize(int32_t width, int32_t height) {
    // The new raster comes marked changed, which asks the window for a repaint.
    raster_.Reset(width, height);
    drawn_.Clear();
}

void ViewEngine::FillImage(uint8_t red, uint8_t green, uint8_t blue) {
    drawn_.Clear();
    const int32_t width = raster_.Width();
    const int32_t height = raster_.Height();
    if (width == 0 || height == 0)
        return;
    const std::size_t rowBytes = static_cast<std::size_t>(raster_.BytesPerLine());
    // Row 0 is written pixel by pixel, or by memset when one byte serves all three channels;
    // every further row is a copy of it, which costs what a memset costs.
    uint8_t* firstRow = raster_.Row(0);
    if (red == green && green == blue) {
        std::memset(firstRow, red, rowBytes);
    } else {
        for (int32_t column = 0; column < width; ++column) {
            uint8_t* pixel = firstRow + static_cast<std::size_t>(column) * Raster::BytesPerPixel;
            pixel[0] = blue;
            pixel[1] = green;
            pixel[2] = red;
        }
    }
    for (int32_t row = 1; row < height; ++row)
        std::memcpy(raster_.Row(row), firstRow, rowBytes);
    raster_.MarkChanged(PixelRect{0, 0, width, height});
}

void ViewEngine::SetWindow(double xMin, double xMax, double yMin, double yMax) {
    // Each field is stored before the next step reads it, so a fault in a later step keeps
    // the earlier fields' new values.
    ScaleX = WindowScale(raster_.Width(), xMin, xMax);
    ScaleY = WindowScale(raster_.Height(), yMin, yMax);
    OffsetX = StoreDouble(-static_cast<Extended>(xMin) * ScaleX);
    OffsetY = StoreDouble(static_cast<Extended>(yMax) * ScaleY);
}

double ViewEngine::WindowScale(int32_t pixels, double from, double to) {
    return StoreDouble(Divide(pixels, static_cast<Extended>(to) - from));
}

Extended ViewEngine::PixelCoordinate(int axis, double value) const {
    // Neither the product nor the sum is rounded before the pixel is.
    if (axis == 0)
        return static_cast<Extended>(ScaleX) * value + OffsetX;
    return static_cast<Extended>(OffsetY) - static_cast<Extended>(ScaleY) * value;
}

int32_t ViewEngine::ScreenX(double x) const {
    return RoundToPixel(PixelCoordinate(0, x));
}

int32_t ViewEngine::ScreenY(double y) const {
    return RoundToPixel(PixelCoordinate(1, y));
}

void ViewEngine::ParallelProject(const TPoint3D& P, TPoint2D& Q) const {
    const TPoint3D point = P;
    Q.X = StoreDouble(static_cast<Extended>(IPrime.X) * point.X + static_cast<Extended>(JPrime.X) * point.Y +
                      static_cast<Extended>(KPrime.X) * point.Z);
    Q.Y = StoreDouble(static_cast<Extended>(IPrime.Y) * point.X + static_cast<Extended>(JPrime.Y) * point.Y +
                      static_cast<Extended>(KPrime.Y) * point.Z);
}

namespace {

// (P - E) x factor + E, one component, stored.
double AlongLine(double point, double eye, double factor) {
    return StoreDouble((static_cast<Extended>(point) - eye) * factor + eye);
}

} // namespace

double ViewEngine::CentralFactor(const TPoint3D& point, bool& behind) const {
    const TPoint3D eye = Eye;
    const TPoint3D normal = PlaneNormal;
    // -N.E, stored; the plane passes through the origin.
    const double numerator =
        StoreDouble(-static_cast<Extended>(normal.X) * eye.X - static_cast<Extended>(normal.Y) * eye.Y -
                    static_cast<Extended>(normal.Z) * eye.Z);
    const Extended denominator = (static_cast<Extended>(point.X) - eye.X) * normal.X +
                                 (static_cast<Extended>(point.Y) - eye.Y) * normal.Y +
                                 (static_cast<Extended>(point.Z) - eye.Z) * normal.Z;
    const double t = StoreDouble(Divide(numerator, denominator));
    // t < 0, read from the signs rather than from t, which a tiny quotient rounds to zero.
    behind = numerator != 0.0 && (numerator < 0.0) != (denominator < 0.0);
    return t;
}

void ViewEngine::CentralProject(const TPoint3D& P, TPoint3D& Q) const {
    const TPoint3D point = P;
    const TPoint3D eye = Eye;
    bool behind = false;
    const double t = CentralFactor(point, behind);
    Q.X = AlongLine(point.X, eye.X, t);
    Q.Y = AlongLine(point.Y, eye.Y, t);
    Q.Z = AlongLine(point.Z, eye.Z, t);
}

void ViewEngine::CentralProjectInSight(const TPoint3D& P, TPoint3D& Q) const {
    const TPoint3D point = P;
    const TPoint3D eye = Eye;
    bool behind = false;
    const double t = CentralFactor(point, behind);
    if (behind)
        throw FloatFault(FloatFaultKind::BehindEye);
    Q.X = AlongLine(point.X, eye.X, t);
    Q.Y = AlongLine(point.Y, eye.Y, t);
    Q.Z = AlongLine(point.Z, eye.Z, t);
}

void ViewEngine::SphereProject(const TPoint3D& P, TPoint3D& Q) const {
    const TPoint3D point = P;
    const TPoint3D eye = Eye;
    const Extended eyeX = eye.X;
    const Extended eyeY = eye.Y;
    const Extended eyeZ = eye.Z;
    // The radius of the sphere about the eye that touches the unit sphere.
    const double radius = StoreDouble(Sqrt(eyeX * eyeX + eyeY * eyeY + eyeZ * eyeZ) - 1);
    const Extended deltaX = eyeX - point.X;
    const Extended deltaY = eyeY - point.Y;
    const Extended deltaZ = eyeZ - point.Z;
    const Extended distance = Sqrt(deltaX * deltaX + deltaY * deltaY + deltaZ * deltaZ);
    const double scale = StoreDouble(Divide(radius, distance));
    Q.X = AlongLine(point.X, eye.X, scale);
    Q.Y = AlongLine(point.Y, eye.Y, scale);
    Q.Z = AlongLine(point.Z, eye.Z, scale);
}

void ViewEngine::DrawSegment(const TPoint3D& P, const TPoint3D& Q, uint8_t red, uint8_t green, uint8_t blue) {
    // Copies: P or Q may be one of the scratch entries the sphere path overwrites.
    const TPoint3D start = P;
    const TPoint3D end = Q;
    const uint32_t color = Canvas::PackColor(red, green, blue);
    const ProjectionChoice path = DrawnAs(ProjectionKind);
    if (path == ProjectionChoice::Sphere) {
        // t is a stored double compared with the extended 1.05; the step is the extended 0.05.
        // That takes 21 samples, the last at t = 1.0000000000000002.
        double t = 0.0;
        int count = 0;
        while (static_cast<Extended>(t) <= CurveEnd) {
            assert(count < CurveCapacity);
            TPoint3D& sample = CurvePoints[count];
            sample.X = StoreDouble((static_cast<Extended>(end.X) - start.X) * t + start.X);
            sample.Y = StoreDouble((static_cast<Extended>(end.Y) - start.Y) * t + start.Y);
            sample.Z = StoreDouble((static_cast<Extended>(end.Z) - start.Z) * t + start.Z);
            SphereProject(sample, CurveImages[count]);
            ++count;
            t = StoreDouble(static_cast<Extended>(t) + CurveStep);
        }
        TPoint2D p;
        ParallelProject(CurveImages[0], p);
        canvas_.SetPenColor(color);
        const int32_t firstX = ScreenX(p.X);
        canvas_.MoveTo(firstX, ScreenY(p.Y));
        for (int index = 1; index < count; ++index) {
            ParallelProject(CurveImages[index], p);
            const int32_t x = ScreenX(p.X);
            canvas_.LineTo(x, ScreenY(p.Y));
        }
        return;
    }
    TPoint3D startInPlane = start;
    TPoint3D endInPlane = end;
    if (path == ProjectionChoice::Central) {
        CentralProjectInSight(start, startInPlane);
        CentralProjectInSight(end, endInPlane);
    }
    TPoint2D p;
    TPoint2D q;
    ParallelProject(startInPlane, p);
    ParallelProject(endInPlane, q);
    // All four coordinates before the pen moves, so a fault here draws nothing.
    const int32_t x1 = ScreenX(p.X);
    const int32_t y1 = ScreenY(p.Y);
    const int32_t x2 = ScreenX(q.X);
    const int32_t y2 = ScreenY(q.Y);
    canvas_.SetPenColor(color);
    canvas_.MoveTo(x1, y1);
    canvas_.LineTo(x2, y2);
}

void ViewEngine::DrawBox(const TBox& box, uint8_t red, uint8_t green, uint8_t blue) {
    // The order and direction of the edges are fixed, so drawing the box again erases it edge
    // by edge.
    const TBox corners = box;
    for (const auto& edge : BoxEdges)
        DrawSegment(corners[edge[0]], corners[edge[1]], red, green, blue);
}

void ViewEngine::CopyFrom(const ViewEngine& other) {
    ProjectionKind = other.ProjectionKind;
    Eye = other.Eye;
    PlaneNormal = other.PlaneNormal;
    ScaleX = other.ScaleX;
    ScaleY = other.ScaleY;
    OffsetX = other.OffsetX;
    OffsetY = other.OffsetY;
    AxisEndX = other.AxisEndX;
    AxisEndY = other.AxisEndY;
    AxisEndZ = other.AxisEndZ;
    AxisOrigin = other.AxisOrigin;
    IPrime = other.IPrime;
    JPrime = other.JPrime;
    KPrime = other.KPrime;
    XMin = other.XMin;
    XMax = other.XMax;
    YMin = other.YMin;
    YMax = other.YMax;
    CurvePoints = other.CurvePoints;
    CurveImages = other.CurveImages;
    raster_ = other.raster_;
    drawn_ = other.drawn_;
    raster_.MarkChanged({0, 0, raster_.Width(), raster_.Height()});
    canvas_.SetPenColor(other.canvas_.PenColor());
    canvas_.SetPenMode(other.canvas_.Mode());
    canvas_.MoveTo(other.canvas_.PenX(), other.canvas_.PenY());
}
