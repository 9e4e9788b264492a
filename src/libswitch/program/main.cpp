#include "ui/libswitch/libswitchwindow.h"

#include <QApplication>

// The program folder is the one LibSwitch lies in: the player, its modules and their
// version-tagged copies are all there.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    LibSwitchWindow window(QApplication::applicationDirPath());
    QObject::connect(&window, &LibSwitchWindow::finished, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    window.show();
    return app.exec();
}
