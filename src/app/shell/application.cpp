#include "app/shell/application.h"

#include "config/program_version.h"

#include <QMessageBox>

#include <exception>

namespace krx {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(kApplicationTitle);
    setApplicationDisplayName(kApplicationTitle);
    setApplicationVersion(QString::fromLatin1(kProgramVersion));
    // The desktop entry the package installs, for the task bar's icon.
    setDesktopFileName(QStringLiteral("krx-configurator"));
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        QMessageBox::critical(activeWindow(), kApplicationTitle, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        // Whatever else escaped a handler is shown too, and the program goes
        // on, as with the standard errors above.
        QMessageBox::critical(activeWindow(), kApplicationTitle, QStringLiteral("Unknown error"));
    }
    return false;
}

}  // namespace krx
