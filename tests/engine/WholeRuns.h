#pragma once
// Whole animations hashed picture by picture and frame by frame: the scenes, the hashes and the
// run that takes them, with nothing of Qt, so that every build of the engine (x86-64, aarch64,
// wasm) checks itself against the same recorded hashes in WholeRunHashes.txt, one line per
// picture: "scene picture pictureHash cornersHash".

#include "AnimationRun.h"
#include "Scene.h"
#include "ViewEngine.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace WholeRuns {

// FNV-1a, 64 bits: short, and the same on every processor.
class Fnv1a {
public:
    void Add(const uint8_t* bytes, std::size_t count) {
        for (std::size_t index = 0; index < count; ++index) {
            hash_ ^= bytes[index];
            hash_ *= 0x100000001b3ULL;
        }
    }
    void Add(double value) {
        uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        for (int shift = 0; shift < 64; shift += 8) {
            const auto byte = static_cast<uint8_t>(bits >> shift);
            Add(&byte, 1);
        }
    }
    uint64_t Value() const { return hash_; }

private:
    uint64_t hash_ = 0xcbf29ce484222325ULL;
};

inline uint64_t PictureHash(const Raster& raster) {
    Fnv1a hash;
    hash.Add(raster.Bits(), static_cast<std::size_t>(raster.BytesPerLine()) * raster.Height());
    return hash.Value();
}

inline uint64_t CornersHash(const TBox& box) {
    Fnv1a hash;
    for (const TPoint3D& corner : box.Corner)
        for (int component = 0; component < 4; ++component)
            hash.Add(corner[component]);
    return hash.Value();
}

struct Hashes {
    uint64_t Picture = 0;
    uint64_t Corners = 0;
    bool operator==(const Hashes&) const = default;
};

// A run's host whose ticks come at once: at each wait it hashes the picture shown and the
// corners the frame has just moved the box to.
class HashingHost : public RunHost {
public:
    HashingHost(const SceneNumbers& scene, const ViewEngine& view, const TBox& newBox)
        : scene_(scene), view_(view), newBox_(newBox) {}

    void Setting(ViewEngine& view) override { scene_.StoreSetting(view); }
    void ReadBox(TBox& box) override { box = scene_.Box(); }
    void WaitForTick() override { hashes.push_back({PictureHash(view_.Image()), CornersHash(newBox_)}); }

    std::vector<Hashes> hashes;

private:
    const SceneNumbers& scene_;
    const ViewEngine& view_;
    const TBox& newBox_;
};

// One scene, the projection it is drawn with, and for the central and sphere paths the eye.
struct WholeRunScene {
    const char* Name;
    std::array<double, SceneFieldCount> Values;
    uint8_t ProjectionKind = 1;
    TPoint3D Eye{};
    TPoint3D PlaneNormal{};
};

// clang-format off
inline const WholeRunScene Scenes[] = {
    {"initial",
     {0, 0, 0, 5, 0, 0, 5, 5, 0, 0, 5, 0, 0, 0, 5, 5, 0, 5, 5, 5, 5, 0, 5, 5,
      -0.4, -0.4, 1, 0, 0, 1, -20, 20, -20, 20}},
    // The window's edges swapped both ways: the picture mirrored, the scales negative.
    {"flipped window",
     {0, 0, 0, 5, 0, 0, 5, 5, 0, 0, 5, 0, 0, 0, 5, 5, 0, 5, 5, 5, 5, 0, 5, 5,
      -0.4, -0.4, 1, 0, 0, 1, 20, -20, 17, -23}},
    {"oblique projection",
     {-3, -2, -1, 4, -2, -1, 4, 3, -1, -3, 3, -1, -3, -2, 6, 4, -2, 6, 4, 3, 6, -3, 3, 6,
      0.7071067811865476, -0.3, 0.2, 0.9, -0.55, -0.45, -15, 25, -12, 18}},
    {"fractional corners",
     {0.1, 0.2, 0.3, 5.7, -0.25, 0.1, 5.3, 6.1, 0.2, 0.3, 5.05, -0.1, 0.2, 0.3, 5.9, 4.99, 0.01, 6.2,
      5.55, 5.45, 5.35, -0.15, 4.85, 5.65,
      -0.35, -0.45, 1.1, 0.05, -0.05, 0.95, -17.3, 19.9, -21.1, 18.7}},
    // A scale of 16 pixels a unit and corners' x at odd multiples of 1/32: every column of the
    // start box, and of the box as it shifts, is an exact half that rounds to even.
    {"rounding ties",
     {0.03125, 0.09375, 0, 5.15625, 0.09375, 0, 5.15625, 5.03125, 0, 0.03125, 5.03125, 0,
      0.03125, 0.09375, 5, 5.15625, 0.09375, 5, 5.15625, 5.03125, 5, 0.03125, 5.03125, 5,
      1, 0, 0, 1, 0, 0.5, -15.625, 15.625, -15.625, 15.625}},
    {"central projection",
     {0, 0, 0, 5, 0, 0, 5, 5, 0, 0, 5, 0, 0, 0, 5, 5, 0, 5, 5, 5, 5, 0, 5, 5,
      -0.4, -0.4, 1, 0, 0, 1, -20, 20, -20, 20},
     2, {3, 4, 40, 1}, {0.1, 0.2, 1, 0}},
    {"sphere projection",
     {-1, -1, -1, 1, -1, -1, 1, 1, -1, -1, 1, -1, -1, -1, 1, 1, -1, 1, 1, 1, 1, -1, 1, 1,
      -0.4, -0.4, 1, 0, 0, 1, -3, 3, -3, 3},
     3, {0.5, 1.5, 6, 1}, {}},
};
// clang-format on

inline std::vector<Hashes> RunHashes(const WholeRunScene& scene) {
    SceneNumbers numbers;
    numbers.Values = scene.Values;
    // The run's Setting stores the projection with the rest of the scene. Kind 1 draws as the
    // parallel kind 0 does; the hashes were recorded with it.
    numbers.Projection = static_cast<ProjectionChoice>(scene.ProjectionKind);
    numbers.Eye = scene.Eye;
    numbers.PlaneNormal = scene.PlaneNormal;
    ViewEngine view;
    view.SetImageSize(500, 500);
    view.FillImage(255, 255, 255);
    TBox box;
    TBox newBox;
    HashingHost host(numbers, view, newBox);
    AnimationRun run(view, box, newBox, host);
    run.Run();
    // The picture the run keeps, after the last frame and its final erase.
    host.hashes.push_back({PictureHash(view.Image()), CornersHash(box)});
    return host.hashes;
}

} // namespace WholeRuns
