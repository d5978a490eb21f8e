// The page's strip and Make orthogonal: what the view of i', j' and k' is, worded by the program
// for the texts the page's fields hold, as the desktop's panel words it.

#include "ProgramModel.h"

#include <emscripten/bind.h>

#include <string>

using emscripten::val;

namespace {

ProjectionState::ImageTexts ImageTextsOf(const val& texts) {
    ProjectionState::ImageTexts strings;
    const auto length = texts["length"].as<unsigned>();
    for (unsigned index = 0; index < strings.size() && index < length; ++index)
        strings[index] = texts[index].as<std::string>();
    return strings;
}

// The strip's line, and the same in full sentences for a screen reader.
val ViewLineOf(const ProgramModel& program, const val& texts) {
    const ProjectionState::ImageTexts strings = ImageTextsOf(texts);
    val view = val::object();
    view.set("line", program.StripLine(strings));
    view.set("sentence", program.StripSentence(strings));
    return view;
}

// The six texts that replace i', j' and k', one step of the panel's undo; none when refused.
val MakeOrthogonal(ProgramModel& program, const val& texts) {
    val made = val::array();
    if (const auto after = program.MakeOrthogonal(ImageTextsOf(texts)))
        for (const std::string& text : *after)
            made.call<void>("push", text);
    return made;
}

} // namespace

EMSCRIPTEN_BINDINGS(vexlar_view) {
    emscripten::function("viewLine", &ViewLineOf);
    emscripten::function("makeOrthogonal", &MakeOrthogonal);
}
