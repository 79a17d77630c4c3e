// KRX Configurator: one copy per user session, the main window, and an
// orderly close on SIGTERM/SIGINT.

#include <QCommandLineParser>
#include <QDir>
#include <QMessageBox>
#include <QTranslator>

#include "app/shell/application.h"
#include "app/shell/close_on_signal.h"
#include "app/shell/configurator_assembly.h"
#include "app/shell/single_instance.h"
#include "config/language_file.h"
#include "device/translation.h"
#include "device/working_folder.h"

int main(int argc, char** argv) {
    krx::Application app(argc, argv);

    // "--workdir" may come without its folder, which the parser cannot take:
    // it is taken out before the parser sees the line.
    QStringList arguments = app.arguments();
    const std::optional<QString> workdir = krx::TakeWorkdirOption(arguments);

    QCommandLineParser parser;
    parser.setApplicationDescription(krx::kApplicationTitle);
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption portOption(
        "port", "Serial port to use instead of the one in KRXConfig.cfg.", "NAME");
    parser.addOption(portOption);
    parser.addOption(QCommandLineOption(
        "workdir",
        "Keep the working files (KRXConfig.cfg, default.cnt, lng.txt, history) in DIR; without DIR in the "
        "user's data folder. Without the option: the current directory.",
        "DIR"));
    parser.process(arguments);

    const krx::WorkingFolder folder = krx::ChooseWorkingFolder(workdir);
    if (folder.fault != krx::WorkingFolderFault::None || !QDir::setCurrent(folder.path)) {
        QMessageBox::critical(nullptr, krx::kApplicationTitle,
                              QCoreApplication::translate("main", "Невозможно использовать рабочую папку %1")
                                  .arg(QDir::toNativeSeparators(folder.path)));
        return 1;
    }

    // The language file chosen in the working folder brings its translation
    // of the texts it has no line for.
    const std::unique_ptr<QTranslator> translation = krx::InstallTranslation(
        krx::LanguageOfFile(QDir(folder.path).filePath(QString::fromLatin1(krx::kLanguageFileName))));

    krx::SingleInstanceGuard guard(krx::kApplicationTitle);
    if (!guard.tryAcquire()) {
        QMessageBox::warning(nullptr, krx::kApplicationTitle,
                             QCoreApplication::translate("main", "Программа уже запущена"));
        return 0;
    }

    krx::AssemblyOptions options;
    options.window.portOverride = parser.value(portOption);
    krx::Configurator configurator = krx::AssembleConfigurator(std::move(options));
    krx::ConfiguratorWindow& window = *configurator.window;
    krx::CloseOnSignal closeOnSignal([&window] { window.closeWhenIdle(); });
    window.show();
    return app.exec();
}
