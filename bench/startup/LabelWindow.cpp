// The second yardstick: the bare window with one word on it, in the application's font. What
// it adds to the bare window is what showing any text at all costs a Qt program: fontconfig,
// the font database, FreeType and HarfBuzz, loaded and run for the first time.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(500, 500);
    QLabel word(QStringLiteral("Start"), &window);
    word.move(8, 8);
    window.show();
    return QApplication::exec();
}
