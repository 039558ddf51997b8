#include <QApplication>
#include <QScreen>

#include "orbalin_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    OrbalinWindow window(QCoreApplication::applicationDirPath());
    // The power key unloads the window; the program then ends.
    QObject::connect(&window, &OrbalinWindow::unloaded, &app, [] { QCoreApplication::exit(0); });
    window.show();
    return QApplication::exec();
}
