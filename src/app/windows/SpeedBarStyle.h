#pragma once
// The speed bar's style: the application's own, with the groove, the handle and the tick marks
// drawn inside the bar's rectangle, clear of the "max" and "min" labels that flank it.

#include <QProxyStyle>

class SpeedBarStyle : public QProxyStyle {
public:
    // The old trackbar's channel began and ended this far inside the control, so its thumb
    // never reached the labels beside it.
    static constexpr int ChannelInset = 8;

    // The style belongs to owner, which must outlive every widget that uses it.
    explicit SpeedBarStyle(QObject* owner);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget = nullptr) const override;

private:
    // While the base style draws inside the channel, the painter is already shifted into it.
    mutable bool drawingInChannel_ = false;
};
