#pragma once
// The view window's picture as a screen reader meets it: a graphic named "Picture", whose
// description says what the picture shows now, with an image interface for its size and place.

#include <QAccessibleImageInterface>
#include <QAccessibleWidget>

class RasterView;

class PictureAccessible : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit PictureAccessible(RasterView* picture);

    QString text(QAccessible::Text kind) const override;
    void* interface_cast(QAccessible::InterfaceType kind) override;

    QString imageDescription() const override;
    QSize imageSize() const override;
    QPoint imagePosition() const override;
};
