// Draws and measures a horizontal slider inside its channel. A style draws a slider's tick
// marks from the painter's origin, not from the option's rectangle, so the channel is reached
// by shifting the painter and narrowing the rectangle, never by moving the rectangle alone.

#include "SpeedBarStyle.h"

#include <QPainter>
#include <QStyleOptionSlider>

namespace {

const QStyleOptionSlider* HorizontalSlider(QStyle::ComplexControl control,
                                           const QStyleOptionComplex* option) {
    if (control != QStyle::CC_Slider)
        return nullptr;
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    return slider != nullptr && slider->orientation == Qt::Horizontal ? slider : nullptr;
}

} // namespace

SpeedBarStyle::SpeedBarStyle(QObject* owner) {
    setParent(owner);
}

void SpeedBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                       QPainter* painter, const QWidget* widget) const {
    const QStyleOptionSlider* slider = HorizontalSlider(control, option);
    if (slider == nullptr || drawingInChannel_) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    QStyleOptionSlider inChannel = *slider;
    inChannel.rect.setWidth(slider->rect.width() - 2 * ChannelInset);
    painter->save();
    painter->translate(ChannelInset, 0);
    drawingInChannel_ = true;
    QProxyStyle::drawComplexControl(control, &inChannel, painter, widget);
    drawingInChannel_ = false;
    painter->restore();
}

QRect SpeedBarStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                    SubControl part, const QWidget* widget) const {
    const QStyleOptionSlider* slider = HorizontalSlider(control, option);
    if (slider == nullptr || drawingInChannel_)
        return QProxyStyle::subControlRect(control, option, part, widget);
    // Measured for a click or a drag, in the bar's own coordinates.
    QStyleOptionSlider inChannel = *slider;
    inChannel.rect.adjust(ChannelInset, 0, -ChannelInset, 0);
    return QProxyStyle::subControlRect(control, &inChannel, part, widget);
}
