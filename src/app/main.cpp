#include <QApplication>
#include <QScreen>

#include "orbalin_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    OrbalinWindow window(QCoreApplication::applicationDirPath());
    window.show();
    return QApplication::exec();
}
