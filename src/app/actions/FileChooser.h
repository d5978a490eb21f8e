#pragma once
// The file dialogs of the windows' actions. A dialog is shown without a nested event loop, so a
// run on the screen goes on while the user picks a file; the chosen path goes to the action.

#include <QString>

#include <functional>

class QWidget;

struct FileChoice {
    QString Caption;
    QString Filter;        // as "PNG pictures (*.png)", several parted by ";;"
    QString DefaultSuffix; // added to a name typed without one, until another filter is chosen
    QString SuggestedName; // the name the dialog proposes
    bool Save = true;      // false: an existing file is opened
};

// Shows the dialog over the window, which it blocks meanwhile, and calls chosen with the path
// once the user accepts. A cancelled dialog calls nothing.
void ChooseFile(QWidget& window, const FileChoice& choice, std::function<void(const QString& path)> chosen);
