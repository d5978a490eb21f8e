// The yardstick for Vexlar's start-up: a Qt Widgets program that shows one empty 500 by 500
// window and nothing else.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(500, 500);
    window.show();
    return QApplication::exec();
}
