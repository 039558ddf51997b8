#include <QApplication>
#include <QScreen>

#include "orbalin_window.h"
#include "qt_comm_control.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString folder = QCoreApplication::applicationDirPath();
    OrbalinWindow window(folder, std::make_unique<QtCommControl>(folder.toStdString()));
    // The power key unloads the window; the program then ends.
    QObject::connect(&window, &OrbalinWindow::unloaded, &app, [] { QCoreApplication::exit(0); });
    window.show();
    return QApplication::exec();
}
