// The axis drag's arithmetic, in the engine's extended precision and with its faults, and the
// picture it shows.

#include "AxisDrag.h"

#include "AnimationRun.h"
#include "Arithmetic.h"
#include "NumberText.h"
#include "NumberTextReport.h"
#include "Translation.h"
#include "ViewAnalysis.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <climits>
#include <cstddef>

namespace {

constexpr std::size_t VectorField(Axis axis, int coordinate) {
    return static_cast<std::size_t>(FirstProjectionField + 2 * static_cast<int>(axis) + coordinate);
}

// The magnitude of a whole number below 2^64.
uint64_t WholeMagnitude(const Extended& whole) {
    if (whole == Extended())
        return 0;
    const int exponent = (whole.X87SignAndExponent() & 0x7fff) - 16383;
    assert(exponent >= 0 && exponent < 64);
    return whole.X87Significand() >> (63 - exponent);
}

} // namespace

const char* VectorKey(Axis axis) {
    return SceneKeys[8 + static_cast<std::size_t>(axis)].Key;
}

const char* AxisLetter(Axis axis) {
    static constexpr const char* letters[] = {"x", "y", "z"};
    return letters[static_cast<int>(axis)];
}

double RoundToThousandths(Extended value) {
    const Extended thousandths = value * Extended(1000);
    if (!(Abs(thousandths) < Extended::Scaled(1, 63)))
        return StoreDouble(value); // a whole number already, or too large for a double
    // Adding 2^63 leaves no bits below the units, so the sum is rounded to a whole number, ties
    // to even; taking 2^63 away again is exact.
    const Extended shift = Extended::Scaled(1, 63, SignBit(thousandths));
    const Extended whole = (thousandths + shift) - shift;
    // The decimal read back by the number rule: the double nearest to it, rounded once.
    std::string digits = std::to_string(WholeMagnitude(whole));
    if (digits.size() < 4)
        digits.insert(0, 4 - digits.size(), '0');
    digits.insert(digits.size() - 3, ".");
    if (SignBit(whole) && whole != Extended())
        digits.insert(0, "-");
    return ReadNumber(digits).Value;
}

PixelPoint DrawnPixel(const ViewEngine& view, const TPoint3D& point) {
    TPoint3D inPlane = point;
    const ProjectionChoice drawn = DrawnAs(view.ProjectionKind);
    if (drawn == ProjectionChoice::Central)
        view.CentralProject(point, inPlane);
    else if (drawn == ProjectionChoice::Sphere)
        view.SphereProject(point, inPlane); // the sphere path's last sample lies at the end
    TPoint2D onPlane;
    view.ParallelProject(inPlane, onPlane);
    return {view.ScreenX(onPlane.X), view.ScreenY(onPlane.Y)};
}

TPoint3D AxisEndPoint(const ViewEngine& view, Axis axis) {
    TPoint3D end;
    switch (axis) {
    case Axis::X:
        end.X = view.XMax;
        break;
    case Axis::Y:
        end.Y = view.YMax;
        break;
    case Axis::Z:
        end.Z = view.XMax;
        break;
    }
    return end;
}

void DrawKeptPicture(const SceneNumbers& scene, ViewEngine& view) {
    // The run's own set-up, with the start box drawn once: the run draws it three times and every
    // moving box twice, and drawing twice in NOT-XOR leaves a pixel as it was.
    scene.StoreSetting(view);
    view.FillImage(255, 255, 255);
    view.Pen().SetPenMode(PenMode::NotXor);
    view.SetWindow(view.XMin, view.XMax, view.YMin, view.YMax);
    DrawAxes(view);
    view.DrawBox(scene.Box(), 0, 0, 255);
}

AxisDrag::AxisDrag(int32_t width, int32_t height) : scratch_(std::make_unique<ViewEngine>()) {
    scratch_->SetImageSize(width, height);
}

std::string AxisDrag::Refusal(bool runUnderWay, ProjectionChoice projection) {
    if (runUnderWay)
        return Tr("The axis ends move only while no run is under way");
    switch (projection) {
    case ProjectionChoice::Central:
        return Tr("The axis ends move only under the parallel projection, not the central one");
    case ProjectionChoice::Sphere:
        return Tr("The axis ends move only under the parallel projection, not the sphere one");
    case ProjectionChoice::Parallel:
        break;
    }
    return {};
}

bool AxisDrag::Map(const Scene& typed, SceneNumbers& numbers) {
    if (ReadSceneNumbers(typed, numbers))
        return false;
    numbers.StoreSetting(*scratch_);
    try {
        scratch_->SetWindow(scratch_->XMin, scratch_->XMax, scratch_->YMin, scratch_->YMax);
    } catch (const FloatFault&) {
        return false;
    }
    return true;
}

PixelPoint AxisDrag::EndPixel(Axis axis) const {
    return DrawnPixel(*scratch_, AxisEndPoint(*scratch_, axis));
}

std::optional<std::array<PixelPoint, 3>> AxisDrag::Ends(const Scene& typed) {
    SceneNumbers numbers;
    if (!Map(typed, numbers))
        return std::nullopt;
    try {
        return std::array<PixelPoint, 3>{EndPixel(Axis::X), EndPixel(Axis::Y), EndPixel(Axis::Z)};
    } catch (const FloatFault&) {
        return std::nullopt;
    }
}

std::optional<Axis> AxisDrag::EndNear(const Scene& typed, PixelPoint pixel) {
    const auto ends = Ends(typed);
    if (!ends)
        return std::nullopt;
    std::optional<Axis> nearest;
    int64_t nearestSquare = int64_t{GrabDistance} * GrabDistance;
    for (const Axis axis : {Axis::X, Axis::Y, Axis::Z}) {
        const PixelPoint end = (*ends)[static_cast<std::size_t>(axis)];
        const int64_t right = int64_t{pixel.X} - end.X;
        const int64_t down = int64_t{pixel.Y} - end.Y;
        // On a tie the axis drawn last, which lies on top, is taken.
        if (right * right + down * down <= nearestSquare) {
            nearestSquare = right * right + down * down;
            nearest = axis;
        }
    }
    return nearest;
}

TPoint2D AxisDrag::VectorAt(PixelPoint pixel) const {
    const ViewEngine& view = *scratch_;
    // The inverse of ScreenX and ScreenY, stored as a point of the plane.
    const TPoint2D plane{StoreDouble(Divide(static_cast<Extended>(pixel.X) - view.OffsetX, view.ScaleX)),
                         StoreDouble(Divide(static_cast<Extended>(view.OffsetY) - pixel.Y, view.ScaleY))};
    const double extent = held_->Which == Axis::Y ? view.YMax : view.XMax;
    return {RoundToThousandths(Divide(plane.X, extent)), RoundToThousandths(Divide(plane.Y, extent))};
}

bool AxisDrag::Begin(const Scene& typed, Axis axis, ViewEngine& view) {
    held_.reset();
    Hold hold;
    if (!Map(typed, hold.Numbers))
        return false;
    try {
        hold.Cursor = EndPixel(axis);
    } catch (const FloatFault&) {
        return false;
    }
    hold.Which = axis;
    hold.Typed = typed;
    for (std::size_t index = 0; index < hold.Before.size(); ++index)
        hold.Before[index] = typed.Texts[FirstProjectionField + index];
    held_ = std::move(hold);
    try {
        DrawKeptPicture(held_->Numbers, view);
    } catch (const FloatFault&) {
        // The picture shows what was drawn before the fault; "Start" will say what it was.
    }
    return true;
}

bool AxisDrag::MoveTo(PixelPoint pixel, ViewEngine& view) {
    assert(Holding());
    held_->Cursor = pixel;
    TPoint2D vector;
    try {
        vector = VectorAt(pixel);
    } catch (const FloatFault&) {
        return false;
    }
    bool changed = false;
    for (int coordinate = 0; coordinate < 2; ++coordinate) {
        const double value = coordinate == 0 ? vector.X : vector.Y;
        const std::size_t field = VectorField(held_->Which, coordinate);
        std::string text = TypedText(value);
        if (held_->Typed.Texts[field] == text)
            continue;
        held_->Typed.Texts[field] = std::move(text);
        held_->Numbers.Values[field] = value;
        changed = true;
    }
    if (!changed)
        return false;
    try {
        DrawKeptPicture(held_->Numbers, view);
    } catch (const FloatFault&) {
        // As at the start: the picture keeps what was drawn before the fault.
    }
    return true;
}

bool AxisDrag::MoveBy(int32_t right, int32_t down, ViewEngine& view) {
    assert(Holding());
    const auto clamped = [](int64_t value) {
        return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
    };
    return MoveTo({clamped(int64_t{held_->Cursor.X} + right), clamped(int64_t{held_->Cursor.Y} + down)},
                  view);
}

std::array<std::string, 6> AxisDrag::Texts() const {
    std::array<std::string, 6> texts;
    for (std::size_t index = 0; index < texts.size(); ++index)
        texts[index] = held_->Typed.Texts[FirstProjectionField + index];
    return texts;
}

std::string AxisDrag::Announcement() const {
    std::string words = std::string(VectorKey(held_->Which)) + " = (" +
                        held_->Typed.Texts[VectorField(held_->Which, 0)] + ", " +
                        held_->Typed.Texts[VectorField(held_->Which, 1)] + ")";
    // What the view has become, so that a listener hears the drag pass through an orthogonal one.
    std::string view = ViewLine(held_->Typed);
    if (view.empty())
        return words;
    view[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(view[0])));
    return words + "; " + view;
}
