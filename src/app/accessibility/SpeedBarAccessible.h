#pragma once
// The speed bar as a screen reader meets it: a slider whose value reads as the time between
// two frames ("50 ms per frame, fastest"), not as the bare position "1". Readers that take no
// value text from the platform's bridge get the same words as the bar's description.

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

class QAbstractSlider;

class SpeedBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SpeedBarAccessible(QAbstractSlider* bar);

    QString text(QAccessible::Text kind) const override;
    void* interface_cast(QAccessible::InterfaceType kind) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    QAbstractSlider* Bar() const;
};
