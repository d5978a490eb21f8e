#pragma once
// What the tests of runs on the engine alone share: a host whose scene is the panel's initial
// one with some fields changed, an engine the size of the view window, and pictures kept as
// fingerprints so that a run's several hundred of them cost little memory.

#include "AnimationRun.h"
#include "NumberText.h"
#include "Scene.h"
#include "SceneRunHost.h"
#include "ViewEngine.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

using FieldTexts = QList<QPair<int, QString>>; // scene field, the text typed there

constexpr int XFrom = FirstWindowField;
constexpr int XTo = FirstWindowField + 1;
constexpr int YFrom = FirstWindowField + 2;
constexpr int YTo = FirstWindowField + 3;

// A run's scene, read by the panel's number rule; what a wait does is up to the test.
class SceneHost : public SceneRunHost {
public:
    explicit SceneHost(const FieldTexts& changes = {}) : SceneRunHost(InitialWith(changes)) {}
    void WaitForTick() override {
        if (Wait)
            Wait();
    }

    std::function<void()> Wait;

private:
    static SceneNumbers InitialWith(const FieldTexts& changes) {
        Scene scene = Scene::Initial();
        for (const auto& [field, text] : changes)
            scene.Texts[static_cast<std::size_t>(field)] = text.toStdString();
        SceneNumbers numbers;
        for (int field = 0; field < SceneFieldCount; ++field) {
            const NumberReading reading = ReadNumber(scene.Texts[static_cast<std::size_t>(field)]);
            Q_ASSERT(reading.IsNumber);
            numbers.Values[static_cast<std::size_t>(field)] = reading.Value;
        }
        return numbers;
    }
};

// The view window's engine before its first run: 500 x 500 pixels, all white.
inline void MakeViewWindowEngine(ViewEngine& view) {
    view.SetImageSize(500, 500);
    view.FillImage(255, 255, 255);
}

inline std::vector<uint8_t> PictureBytes(const ViewEngine& view) {
    const Raster& image = view.Image();
    const uint8_t* bits = image.Bits();
    return {bits,
            bits + static_cast<std::size_t>(image.BytesPerLine()) * static_cast<std::size_t>(image.Height())};
}

// Differs between two pictures that differ, but for a chance too small to matter here.
inline std::size_t PictureFingerprint(const ViewEngine& view) {
    const Raster& image = view.Image();
    return std::hash<std::string_view>{}(
        {reinterpret_cast<const char*>(image.Bits()),
         static_cast<std::size_t>(image.BytesPerLine()) * static_cast<std::size_t>(image.Height())});
}

// The index of the first entry where two sequences differ, or -1 when they are equal.
template <typename Entry>
qsizetype FirstDifferingEntry(const std::vector<Entry>& a, const std::vector<Entry>& b) {
    for (std::size_t index = 0; index < a.size() || index < b.size(); ++index)
        if (index >= a.size() || index >= b.size() || !(a[index] == b[index]))
            return static_cast<qsizetype>(index);
    return -1;
}
