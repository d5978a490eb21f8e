// The names and the marker, painted over the picture.

#include "AxisOverlay.h"

#include "AxisNames.h"
#include "PictureSvg.h"
#include "RasterView.h"
#include "ScreenPicture.h"

#include <QEvent>
#include <QPainter>

#include <cmath>

AxisOverlay::AxisOverlay(QWidget& picture, const ViewEngine& view) : QWidget(&picture), view_(view) {
    setObjectName(QStringLiteral("AxisOverlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(picture.rect());
    picture.installEventFilter(this); // to follow the picture's size
    hide();                           // shown only while it has something to paint
}

void AxisOverlay::SetNamesShown(bool shown) {
    namesShown_ = shown;
    setVisible(namesShown_ || marker_.has_value());
    update();
}

void AxisOverlay::SetMarker(std::optional<PixelPoint> marker) {
    marker_ = marker;
    setVisible(namesShown_ || marker_.has_value());
    update();
}

bool AxisOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void AxisOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const auto* shown = qobject_cast<const RasterView*>(parentWidget());
    const bool namesForScreen = namesShown_ && shown != nullptr && shown->DrawsLines();
    if (namesForScreen) {
        // Drawn as lines, the picture has its names laid out for the screen: as large as the
        // picture makes them, and clear of the axes' thicker lines.
        const qreal ratio = devicePixelRatioF();
        painter.save();
        painter.scale(1 / ratio, 1 / ratio);
        const ScreenPicture screen =
            PictureOnScreen(view_, std::floor(width() * ratio), std::floor(height() * ratio), true);
        painter.setPen(QColor(AxisNameColor.Red, AxisNameColor.Green, AxisNameColor.Blue));
        QFont font = painter.font();
        font.setPixelSize(int(std::lround(screen.NamePixelSize)));
        font.setItalic(true);
        painter.setFont(font);
        const double side = screen.NamePixelSize * 1.25;
        for (const ScreenAxisName& name : screen.Names)
            painter.drawText(QRectF(name.Middle.X - side / 2, name.Middle.Y - side / 2, side, side),
                             Qt::AlignCenter, QString::fromLatin1(name.Letter));
        painter.restore();
    }
    // Over the raster's pixels wherever the picture shows them: at the corner 1:1, or enlarged and
    // centred when the view fills the screen.
    if (const auto* picture = qobject_cast<const RasterView*>(parentWidget())) {
        const QRectF area = picture->PictureArea();
        const int width = view_.Image().Width();
        if (area.width() > 0 && width > 0) {
            painter.translate(area.topLeft());
            painter.scale(area.width() / width, area.height() / width);
        }
    }
    if (namesShown_ && !namesForScreen) {
        if (const auto places = AxisNamePlaces(view_)) {
            // Dark red on the white picture, like the axes but readable in any face.
            painter.setPen(QColor(160, 0, 0));
            QFont font = painter.font();
            font.setPixelSize(13);
            font.setItalic(true);
            painter.setFont(font);
            for (const AxisNamePlace& place : *places) {
                const QRectF box(place.X - 8, place.Y - 8, 16, 16);
                painter.drawText(box, Qt::AlignCenter, QString::fromLatin1(place.Letter));
            }
        }
    }
    PaintMarker(painter);
}

void AxisOverlay::PaintMarker(QPainter& painter) const {
    if (marker_) {
        // Black on white and white on black: seen over the axes, the box and the background.
        const QRect square(marker_->X - MarkerHalf, marker_->Y - MarkerHalf, 2 * MarkerHalf + 1,
                           2 * MarkerHalf + 1);
        painter.setPen(Qt::black);
        painter.drawRect(square.adjusted(0, 0, -1, -1));
        painter.setPen(Qt::white);
        painter.drawRect(square.adjusted(-1, -1, 0, 0));
    }
}
