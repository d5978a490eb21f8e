#pragma once
// A control of a window's form by the name the panel's table gives it. The form and the table
// are made together, so a name the form lacks is a mistake in the program, found at its first
// start rather than as a null control later.

#include <QString>
#include <QWidget>

#include <string_view>

inline QString FormText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <typename Control> Control* FormControl(const QWidget& window, std::string_view name) {
    auto* control = window.findChild<Control*>(FormText(name), Qt::FindDirectChildrenOnly);
    if (control == nullptr)
        qFatal("The form of %s has no %s", qPrintable(window.objectName()), qPrintable(FormText(name)));
    return control;
}
