// The picture on the page's screen, drawn from its pieces at the device's pixels: the layout the
// program gives for a canvas of that size, and the full screen's status line.

#include "PictureSvg.h"
#include "ProgramModel.h"
#include "ScreenPicture.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <vector>

using emscripten::val;

namespace {

// The lines as one flat array, four numbers a line (the two ends), and their colours beside it
// as the program writes colours for the page ("#rrggbb").
val ScreenPictureOf(ProgramModel& program, double deviceWidth, double deviceHeight, bool axisNames) {
    const ScreenPicture screen = PictureOnScreen(program.View(), deviceWidth, deviceHeight, axisNames);
    val object = val::object();
    object.set("scale", screen.Scale);
    object.set("left", screen.Left);
    object.set("top", screen.Top);
    object.set("width", screen.Width);
    object.set("height", screen.Height);
    object.set("lineWidth", screen.LineWidth);
    std::vector<double> flat;
    flat.reserve(screen.Lines.size() * 4);
    val colours = val::array();
    for (const ScreenLine& line : screen.Lines) {
        flat.insert(flat.end(), {line.From.X, line.From.Y, line.To.X, line.To.Y});
        colours.call<void>("push", ColorText(line.Colour));
    }
    // A copy the script keeps: the view into wasm memory would not outlive this call.
    object.set("lines", val(emscripten::typed_memory_view(flat.size(), flat.data())).call<val>("slice"));
    object.set("colours", colours);
    object.set("namePixelSize", screen.NamePixelSize);
    val names = val::array();
    for (const ScreenAxisName& name : screen.Names) {
        val item = val::object();
        item.set("letter", std::string(name.Letter));
        item.set("x", name.Middle.X);
        item.set("y", name.Middle.Y);
        names.call<void>("push", item);
    }
    object.set("names", names);
    object.set("statusPixelSize", screen.StatusPixelSize);
    object.set("statusX", screen.StatusPlace.X);
    object.set("statusY", screen.StatusPlace.Y);
    return object;
}

std::string FullScreenStatusOf(const ProgramModel& program) {
    return FullScreenStatus(program.Controls());
}

val ScreenChoiceSettings() {
    val object = val::object();
    object.set("pixels", std::string(PixelPictureSetting));
    object.set("pixelsAtFirst", PixelPictureAtFirst);
    object.set("statusLine", std::string(StatusLineSetting));
    object.set("statusLineAtFirst", StatusLineAtFirst);
    return object;
}

} // namespace

EMSCRIPTEN_BINDINGS(vexlar_screen) {
    emscripten::function("screenPicture", &ScreenPictureOf);
    emscripten::function("fullScreenStatus", &FullScreenStatusOf);
    emscripten::function("screenChoiceSettings", &ScreenChoiceSettings);
}
