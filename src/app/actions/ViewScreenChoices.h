#pragma once
// How the view window shows its picture when it fills more than its own size: drawn as lines or
// as the raster's pixels ("Pixels" in its menu), and whether full screen writes where the run
// stands ("Status line"). Both choices are remembered.

#include <QObject>

class QAction;
class RunControl;
class TDraw3D;

class ViewScreenChoices : public QObject {
    Q_OBJECT

public:
    ViewScreenChoices(TDraw3D& view, RunControl& runs);

    static ViewScreenChoices* Of(const TDraw3D& view);

    bool PixelPicture() const;
    bool StatusLineShown() const;

protected:
    // Going into full screen and out of it shows the status line and takes it away.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowStatusLine();

    TDraw3D& view_;
    RunControl& runs_;
    QAction* pixels_ = nullptr;
    QAction* statusLine_ = nullptr;
};
