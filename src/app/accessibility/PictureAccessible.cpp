// The picture's accessible interface: its words come from the picture's narrator.

#include "PictureAccessible.h"

#include "PictureNarrator.h"
#include "RasterView.h"

// Presents the picture widget as a graphic whose description is fetched from its PictureNarrator
// at each request, so no words are stored here and none are given without a narrator.
PictureAccessible::PictureAccessible(RasterView* picture)
    : QAccessibleWidget(picture, QAccessible::Graphic, QStringLiteral("Picture")) {}

QString PictureAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Description)
        return imageDescription();
    return QAccessibleWidget::text(kind);
}

void* PictureAccessible::interface_cast(QAccessible::InterfaceType kind) {
    // With two base classes the image part has its own address, so the cast must come before the
    // pointer turns into void*.
    if (kind == QAccessible::ImageInterface)
        return static_cast<QAccessibleImageInterface*>(this);
    return QAccessibleWidget::interface_cast(kind);
}

QString PictureAccessible::imageDescription() const {
    const PictureNarrator* narrator = PictureNarrator::Of(object());
    return narrator != nullptr ? narrator->Description() : QString();
}

QSize PictureAccessible::imageSize() const {
    return static_cast<const RasterView*>(widget())->Picture().size();
}

// Screen coordinates of the widget's top left corner.
QPoint PictureAccessible::imagePosition() const {
    return widget()->mapToGlobal(QPoint(0, 0));
}
