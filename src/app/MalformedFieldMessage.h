#pragma once
// The report on a field whose text is not a number: which field, what it holds, what is wrong
// and where, in words a user can act on.

#include "NumberText.h"

#include <QString>

// The report's text for a field named as the panel shows it («Scale x, to»), holding this text,
// which the number reader refused so.
QString MalformedFieldMessage(const QString& fieldName, const QString& text, const NumberReading& reading);
