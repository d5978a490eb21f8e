#pragma once
// The view window TDraw3D: the drawing engine with its window, a beveled panel and the image
// control that shows the engine's raster. The global Draw3D holds the one instance.

#include "ViewEngine.h"
#include "ui_Graph3d_2005.h"

#include <QWidget>

class TDraw3D : public QWidget, public ViewEngine, private Ui::TDraw3D {
    Q_OBJECT

public:
    explicit TDraw3D(QWidget* parent = nullptr);
    ~TDraw3D() override;

    // The window's controls, built from its form description.
    using Ui::TDraw3D::Image;
    using Ui::TDraw3D::MemoryImage;
    using Ui::TDraw3D::Panel;

    // The raster the engine draws on, which Image shows.
    Raster& Bitmap() { return ViewEngine::Image(); }
    const Raster& Bitmap() const { return ViewEngine::Image(); }

    // Sizes the panel and the image control to the raster and gives the image a new white
    // raster of that size. The engine's own SetImageSize, reached through a ViewEngine&, sizes
    // the raster alone; the image shows it all the same, within the control's old size.
    void SetImageSize(int32_t width, int32_t height);

    // Asks the screen for the part of the raster that drawing changed since the last call.
    void RepaintChanged();

signals:
    // The user closed the window. It stays open; whoever runs the program decides what follows.
    void CloseRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The panel fills the client area and the images fill the panel inside its bevel until
    // SetImageSize fixes their sizes.
    void FollowClientArea();
    // Maximised, full screen or resized, the image control covers the whole client area, bevel and all,
    // and shows the picture enlarged in it; at the window's own size the panel and the image
    // stand where they stood before.
    void FitPictureToWindow(bool fit);

    bool panelFollowsWindow_ = true;
    bool imageFollowsPanel_ = true;
    QRect panelAtOwnSize_;
    QRect imageAtOwnSize_;
    QSize ownSize_; // the window's size that shows the raster pixel for pixel
};

extern TDraw3D* Draw3D;
