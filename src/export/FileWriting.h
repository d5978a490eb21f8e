#pragma once
// Every file the program writes goes through here: a regular file is replaced whole or not at
// all, a pipe, terminal or other device is written to in place, and nothing else is touched.

#include <QByteArray>
#include <QString>

// Writes the bytes to path. A missing file or a regular file (also behind symbolic links) is
// replaced atomically, so a failure leaves the old file byte for byte; an existing pipe,
// character device or socket is written to directly and never replaced; a folder, a block
// device and the like are refused. Returns an empty text on success, else "cannot write PATH:
// REASON" with the system's reason and the path as ReportedPath names it.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);

// Whether the two paths name one file, as the file system sees it: the same device and inode,
// whatever links or spellings lead there. A path that names nothing is no other file.
bool NamesTheSameFile(const QString& one, const QString& other);

// Whether the path names, at the end of its links, a pipe, a character device or a socket: what
// is written to in place.
bool IsStream(const QString& path);
