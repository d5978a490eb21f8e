// The speed bar's accessible interface: its positions in milliseconds per frame.

#include "SpeedBarAccessible.h"

#include "SpeedWords.h"

#include <QAbstractSlider>

// Lets a screen reader read and set the slider through Qt's value interface, while text gives the
// position in words from SpeedWords. Numbers pass straight to and from the slider, so nothing is
// kept here that could fall out of step with it.
SpeedBarAccessible::SpeedBarAccessible(QAbstractSlider* bar) : QAccessibleWidget(bar, QAccessible::Slider) {}

QAbstractSlider* SpeedBarAccessible::Bar() const {
    return static_cast<QAbstractSlider*>(widget());
}

QString SpeedBarAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value)
        return QString::fromStdString(SpeedWords(Bar()->value()));
    // A description set on the widget itself wins; only an empty one is replaced by the value's
    // words.
    if (kind == QAccessible::Description && widget()->accessibleDescription().isEmpty())
        return text(QAccessible::Value);
    return QAccessibleWidget::text(kind);
}

void* SpeedBarAccessible::interface_cast(QAccessible::InterfaceType kind) {
    if (kind == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(kind);
}

QVariant SpeedBarAccessible::currentValue() const {
    return Bar()->value();
}

void SpeedBarAccessible::setCurrentValue(const QVariant& value) {
    // toInt gives 0 for a value that can't be converted, and the slider bounds what it gets to its
    // own range.
    Bar()->setValue(value.toInt());
}

QVariant SpeedBarAccessible::maximumValue() const {
    return Bar()->maximum();
}

QVariant SpeedBarAccessible::minimumValue() const {
    return Bar()->minimum();
}

QVariant SpeedBarAccessible::minimumStepSize() const {
    return Bar()->singleStep();
}
