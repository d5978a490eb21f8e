#pragma once
// How a report names a file: as QuotedText::Path words it, for the paths Qt hands around.

#include <QString>

// "out/run.gif" as it is; "«out[U+001B][2J.gif»" for a path that holds an invisible character.
QString ReportedPath(const QString& path);
