#pragma once
// The axes under the hand: the end of an axis dragged across the picture sets the plane image of
// its unit vector, i' for x, j' for y, k' for z. The pixel under the pointer becomes a point of
// the drawing plane by the inverse of the mapping "Start" sets from the Scale fields, and that
// point divided by the axis's extent is the new vector, rounded to thousandths. While the end
// moves, the picture is the one a run of the new scene keeps at its end: the axes and the box
// where it starts. Both faces drive the same drag, with the pointer or with the keyboard.

#include "Extended.h"
#include "Scene.h"
#include "ViewEngine.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

enum class Axis { X = 0, Y = 1, Z = 2 };

struct PixelPoint {
    int32_t X = 0;
    int32_t Y = 0;
    bool operator==(const PixelPoint&) const = default;
};

// The value rounded to three decimals, ties to the even thousandth, as the double nearest to
// that decimal. Beyond 2^63 thousandths a value has no decimals left to round.
double RoundToThousandths(Extended value);

// The pixel where the engine, as its fields stand, draws the point under its projection, as the
// end of a segment. Throws FloatFault where drawing it would fault.
PixelPoint DrawnPixel(const ViewEngine& view, const TPoint3D& point);
// The end of an axis as the axes are drawn under the engine's window: the z axis takes the x
// extent.
TPoint3D AxisEndPoint(const ViewEngine& view, Axis axis);

// The picture a run of the scene keeps once it is over: the red axes and the blue box at its
// start, drawn in NOT-XOR on white, with the scene's projection and window stored in the engine
// as "Start" stores them. A fault leaves what was drawn before it and throws FloatFault.
void DrawKeptPicture(const SceneNumbers& scene, ViewEngine& view);

class AxisDrag {
public:
    // How near an axis end the pointer takes hold of it, in pixels either way.
    static constexpr int GrabDistance = 6;

    // For pictures of this size, as the view's raster has.
    AxisDrag(int32_t width, int32_t height);

    // Why the axis ends cannot be moved now, in a line for the view's menu; empty when they can.
    static std::string Refusal(bool runUnderWay, ProjectionChoice projection);

    // The pixels where "Start" would draw the ends of the x, y and z axes for the typed scene,
    // under its projection; nothing when a field holds no number or the ends cannot be drawn.
    std::optional<std::array<PixelPoint, 3>> Ends(const Scene& typed);
    // The axis whose end is nearest the pixel, within GrabDistance; nothing when none is.
    std::optional<Axis> EndNear(const Scene& typed, PixelPoint pixel);

    // Takes hold of the axis's end on the typed scene and draws the scene's kept picture. Gives
    // false, and holds nothing, when a field holds no number or the end cannot be placed.
    bool Begin(const Scene& typed, Axis axis, ViewEngine& view);
    // Moves the held end to the pixel, or by so many pixels: the vector's texts change in the
    // scene, and the picture is drawn anew for it. Returns whether the texts changed. A pixel
    // whose vector faults changes nothing.
    bool MoveTo(PixelPoint pixel, ViewEngine& view);
    bool MoveBy(int32_t right, int32_t down, ViewEngine& view);
    // Lets go of the end.
    void End() { held_.reset(); }

    bool Holding() const { return held_.has_value(); }
    Axis Held() const { return held_->Which; }
    // Where the held end is: the pointer's last pixel, or the end's own at the start.
    PixelPoint Cursor() const { return held_->Cursor; }
    // The typed scene, with the vector as the drag has set it.
    const Scene& Current() const { return held_->Typed; }
    // The six texts of i', j' and k', as they were when the drag began and as they are now.
    const std::array<std::string, 6>& TextsAtBegin() const { return held_->Before; }
    std::array<std::string, 6> Texts() const;
    // The held vector as a reader announces it, with what the view has become: "i' = (-0.6, -0.6);
    // oblique, rays at 54.7° to the plane; …".
    std::string Announcement() const;

private:
    struct Hold {
        Axis Which = Axis::X;
        PixelPoint Cursor;
        Scene Typed;
        SceneNumbers Numbers;
        std::array<std::string, 6> Before;
    };

    // Stores the scene's setting and window into the scratch engine; false when a field holds no
    // number or the window faults.
    bool Map(const Scene& typed, SceneNumbers& numbers);
    // The end's pixel under the scratch engine's setting.
    PixelPoint EndPixel(Axis axis) const;
    // The vector that moving the held end to the pixel gives: the plane point under it divided
    // by the axis's extent, each coordinate rounded to thousandths. Throws FloatFault where the
    // arithmetic faults (an extent of zero, a window too large to invert).
    TPoint2D VectorAt(PixelPoint pixel) const;

    std::unique_ptr<ViewEngine> scratch_; // the mapping "Start" sets, computed where it is set
    std::optional<Hold> held_;
};

// The key of the vector each axis end sets, as the panel labels its row: "i'", "j'", "k'".
const char* VectorKey(Axis axis);
// The letter an axis is named by: "x", "y", "z".
const char* AxisLetter(Axis axis);
