#pragma once
// The short help both faces show (F1, "Help" in the menus, the page's help button): what the
// numbers, the run and the colours of the picture are. One text, so the desktop and the page
// cannot tell the user different things.

#include <string>
#include <vector>

// The help's caption, and the menu item that opens it.
inline constexpr const char* HelpTitle = "What am I looking at";
inline constexpr const char* HelpItem = "Help";

// The help's paragraphs, in order.
std::vector<std::string> HelpParagraphs();
// The paragraphs as one text, a blank line between two.
std::string HelpText();
