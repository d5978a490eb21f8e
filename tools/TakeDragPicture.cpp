// Takes the README's picture of a drag in progress: the panel and the view window side by side,
// the x axis's end held from the keyboard and on its way, with the axes' names shown. It runs on
// Qt's offscreen platform, so it needs no display; the windows are drawn without frames.
// Usage: TakeDragPicture PICTURE.png

#include "AxisHandles.h"
#include "ControlPanel.h"
#include "Graph3d_2005.h"
#include "Program.h"

#include <QApplication>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: TakeDragPicture PICTURE.png\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir settings; // the user's own choice of names stays untouched
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    CreateWindows();
    Control_Panel->Timer1->stop();
    AxisHandles::Of(*Draw3D)->SetNamesShown(true);
    Draw3D->Image->setFocus();
    QTest::keyClick(Draw3D->Image, Qt::Key_X);
    for (int step = 0; step < 3; ++step) {
        QTest::keyClick(Draw3D->Image, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(Draw3D->Image, Qt::Key_Down, Qt::ShiftModifier);
    }
    const QPixmap panel = Control_Panel->grab();
    const QPixmap view = Draw3D->grab();
    constexpr int Margin = 8;
    QPixmap picture(panel.width() + view.width() + 3 * Margin,
                    std::max(panel.height(), view.height()) + 2 * Margin);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.drawPixmap(Margin, Margin, panel);
    painter.drawPixmap(panel.width() + 2 * Margin, Margin, view);
    painter.end();
    const bool saved = picture.save(QString::fromLocal8Bit(argv[1]), "png");
    DestroyWindows();
    if (!saved) {
        std::fprintf(stderr, "TakeDragPicture: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
