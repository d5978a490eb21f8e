#pragma once
// The short help both faces show (F1, "Help" in the menus, the page's help button): what the
// numbers, the run and the colours of the picture are. One text, so the desktop and the page
// cannot tell the user different things.

#include "CommandTable.h"
#include "Translation.h"

#include <string>
#include <vector>

// The help's caption, in English: each face translates it where it shows it.
inline constexpr const char* HelpTitle = Marked("What am I looking at");

// The help's paragraphs, in order.
std::vector<std::string> HelpParagraphs();
// The keys of one window on one face, from the table of commands, under a heading.
struct HelpKeySection {
    std::string Heading;
    std::vector<std::string> Lines;
};
// The picture's window, then the panel's.
std::vector<HelpKeySection> HelpKeys(CommandFaces face);
// The paragraphs, then the keys of both windows, as one text, a blank line between two parts.
std::string HelpText(CommandFaces face);
