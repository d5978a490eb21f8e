// The help's words. The standard views' figures are taken from the views themselves, so the
// examples always say what the menu does.

#include "HelpText.h"

#include "StandardView.h"
#include "Translation.h"

namespace {

// Builds the help as translated paragraphs followed by the key lists of both windows.
// HelpParagraphs looks up two standard views and has VectorsOf write their vectors into the
// example sentences. HelpKeys takes its lines from the command table for the face asked for, so
// the keys follow that face while the paragraphs are the same for both. HelpText joins the two
// into one text, and nothing is kept between calls.
std::string VectorsOf(const StandardView& view) {
    const auto& t = view.Texts;
    // The six texts are read as x then y for i', j' and k' in turn, so t[2] and t[3] are j'. They
    // go in as the view writes them, with no number parsed or rounded.
    return "i' = (" + t[0] + ", " + t[1] + "), j' = (" + t[2] + ", " + t[3] + "), k' = (" + t[4] + ", " +
           t[5] + ")";
}

} // namespace

std::vector<std::string> HelpParagraphs() {
    const std::vector<StandardView> views = StandardView::All();
    const auto named = [&views](const std::string& start) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: a name may go on after "Isometric" and still be found. The first match in the list
        // wins.
        for (const StandardView& view : views)
            if (view.Name.rfind(start, 0) == 0)
                return view;
        // Without a match the first view stands in, so the sentence would quote that view's
        // figures under the wrong name. Renaming a view means changing the prefixes below too. The
        // list must not be empty.
        return views.front();
    };
    const StandardView isometric = named("Isometric");
    const StandardView cavalier = named("Cavalier");
    return {
        Tr("Vexlar draws a box in space the way a drawing on paper shows it: every point (x, y, z) "
           "lands on the drawing plane at x·i' + y·j' + z·k'. So i', j' and k' are where the unit "
           "steps along the x, y and z axes end up on the paper, and together they fix the parallel "
           "projection. The box's corners A, B, C, D and A', B', C', D' are typed in space."),

        Filled(Tr("The standard views in the panel's menu fill in i', j' and k' for you. Isometric is "
                  "{isometric}: the three axes stand 120 degrees apart and keep equal lengths. Cavalier is "
                  "{cavalier}: the front face keeps its true shape and depth runs off at 45 degrees at full "
                  "length. You can also drag the end of an axis in the picture, and its vector follows "
                  "the pointer."),
               {{"isometric", VectorsOf(isometric)}, {"cavalier", VectorsOf(cavalier)}}),

        Tr("Under the parallel projection the line below the box's corners says what the view is, as "
           "the numbers change. Oblique or orthogonal: the angle at which the rays of the projection "
           "meet the drawing plane, 90 degrees for an orthogonal view such as the isometric one, 45 for "
           "the cavalier one. x : y : z: the foreshortenings, how long a unit of each axis is drawn "
           "against the edge of the cube the view shows. Seen from: the direction, in the box's "
           "coordinates, the view looks from. Make orthogonal in the panel's menu keeps that direction "
           "and makes the rays meet the plane at right angles."),

        Tr("The panel's menu also chooses the projection. Parallel is the one above. Central "
           "projects each point from an eye onto the plane through the origin with the normal you "
           "give, as a camera or the eye sees: what is near looks larger. Sphere projects each edge "
           "from the eye onto a sphere about it, so straight edges bend as in a fish-eye lens. Both "
           "then draw the result with i', j' and k'."),

        Tr("Scale is the window of the drawing plane that the picture shows: x from its first to its "
           "second number, left to right, and y from bottom to top."),

        Tr("Start clears the picture, draws the axes and the box, and then moves the box in four "
           "phases: 33 steps along y and z together, then a full turn about the x axis, one about "
           "the y axis and one about the z axis, in 100 steps each. The speed bar sets the time "
           "between two steps."),

        Tr("The axes are red and the box is blue. Lines are drawn so that drawing one again erases "
           "it, and where a blue line crosses a red one the pixels turn green."),
    };
}

std::vector<HelpKeySection> HelpKeys(CommandFaces face) {
    return {{Tr("Keys in the picture's window"), CommandTable::KeyLines(CommandWindow::View, face)},
            {Tr("Keys in the control panel"), CommandTable::KeyLines(CommandWindow::Panel, face)}};
}

std::string HelpText(CommandFaces face) {
    std::string text;
    // The text is empty only before the first paragraph, so blank lines come between paragraphs
    // and none comes at the top.
    for (const std::string& paragraph : HelpParagraphs())
        text += (text.empty() ? "" : "\n\n") + paragraph;
    for (const HelpKeySection& section : HelpKeys(face)) {
        // The colon is part of the translated pattern, so a language can set its own spacing or
        // sign around the heading. The blank line before it separates the section from whatever
        // came last, a paragraph or the previous section's keys.
        text += "\n\n" + Filled(Tr("{heading}:"), {{"heading", section.Heading}});
        for (const std::string& line : section.Lines)
            text += "\n" + line;
    }
    return text;
}
