#pragma once
// The panel's table and the shared constants as one JSON object, for the page's build: the
// script that lays the page's panel out from the form reads it, so the page takes every name,
// label, initial text and number from the same table as the desktop.

#include <string>
#include <string_view>

// The whole table; version is the program's, for the version label's tip.
std::string PanelTableJson(std::string_view version);

// text as a JSON string, quotes included: UTF-8 passes as it is, quotes, backslashes and
// control characters are escaped.
std::string JsonString(std::string_view text);
