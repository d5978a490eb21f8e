#pragma once
// The user's hands: mouse clicks and key presses sent through the X server's test extension
// by xdotool, so the program receives them exactly as it would from a real keyboard and mouse.

#include <QPoint>
#include <QString>
#include <QStringList>

class UserInput {
public:
    explicit UserInput(const QString& displayName) : displayName_(displayName) {}

    // Each returns once the X server has taken the input; false when xdotool failed.
    bool Click(QPoint screenPoint, int button = 1) const;
    bool ClickRepeatedly(QPoint screenPoint, int count, int millisecondsBetween) const;
    // Keys by their X names, as "Return" or "ctrl+a".
    bool Key(const QString& keys) const;
    bool Type(const QString& text) const;

private:
    bool Run(const QStringList& arguments) const;

    QString displayName_;
};
