// The view window: its form, its sizing to the raster and its repaints.

#include "Graph3d_2005.h"

#include "PanelFont.h"

#include <QCloseEvent>
#include <QEvent>

TDraw3D* Draw3D = nullptr;

TDraw3D::TDraw3D(QWidget* parent) : QWidget(parent) {
    Draw3D = this;          // Before the form is built: everything reaches the window through it.
    setFont(PanelFont(10)); // before the controls, so they start in the face they keep
    setupUi(this);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    FollowClientArea();
}

TDraw3D::~TDraw3D() {
    // The engine and its raster go before QWidget's destructor deletes the controls.
    Image->SetPicture(nullptr);
    if (Draw3D == this)
        Draw3D = nullptr;
}

void TDraw3D::SetImageSize(int32_t width, int32_t height) {
    FitPictureToWindow(false); // the sizes are those of the window's own size
    panelFollowsWindow_ = false;
    Panel->resize(width, height);
    imageFollowsPanel_ = false;
    ownSize_ = QSize(width, height);
    ViewEngine::SetImageSize(width, height);
    Image->SetPicture(&Bitmap());
    Image->resize(width, height);
    Image->setVisible(true);
    FollowClientArea();
}

void TDraw3D::RepaintChanged() {
    const PixelRect changed = Bitmap().TakeChangedRect();
    if (!changed.IsEmpty())
        Image->RepaintPixels(QRect(changed.Left, changed.Top, changed.Width(), changed.Height()));
}

void TDraw3D::closeEvent(QCloseEvent* event) {
    event->ignore();
    emit CloseRequested();
}

void TDraw3D::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FollowClientArea();
}

void TDraw3D::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        FollowClientArea();
}

void TDraw3D::FollowClientArea() {
    // A window made larger or smaller than its own size by hand fills it too.
    const bool resized = !panelFollowsWindow_ && size() != ownSize_;
    FitPictureToWindow((windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0 || resized);
    if (Image->FillsArea())
        return;
    if (panelFollowsWindow_)
        Panel->setGeometry(rect());
    const QRect insideBevel = Panel->contentsRect();
    if (imageFollowsPanel_)
        Image->setGeometry(insideBevel);
    MemoryImage->setGeometry(insideBevel);
}

void TDraw3D::FitPictureToWindow(bool fit) {
    if (fit != Image->FillsArea()) {
        if (fit) {
            panelAtOwnSize_ = Panel->geometry();
            imageAtOwnSize_ = Image->geometry();
        } else {
            Panel->setGeometry(panelAtOwnSize_);
            Image->setGeometry(imageAtOwnSize_);
        }
        Image->SetFillsArea(fit);
    }
    if (fit) {
        Panel->setGeometry(rect());
        Image->setGeometry(Panel->rect());
    }
}
