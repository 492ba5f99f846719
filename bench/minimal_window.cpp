// The start-up peer of the desktop program: the least a Qt Widgets program does to show one
// 500 x 500 white window. scripts/bench.sh times both from process start to the first frame.
// With the argument --text the window also shows one line of text in the default font, so that
// the font set-up every window with text pays is counted too.

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QWidget>

#include <cstring>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    // White like the program's picture, so one test of the screen finds both first frames.
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.resize(500, 500);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        auto* label = new QLabel(QStringLiteral("Speed"), &window);
        label->move(8, 8);
    }
    window.show();
    return QApplication::exec();
}
