/*
 * Writes a PDF or HTML report of the editor's image from File → Report, ignoring the trigger while
 * the gate is busy. It suggests a name from the current configuration file and includes the
 * monitor's identification when it has one. writeReport returns the written path, or an empty
 * string on cancel or failure.
 */
#include "app/shell/report_command.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "app/live/monitor_presenter.h"
#include "app/shell/configurator_window.h"
#include "app/shell/file_commands.h"
#include "app/shell/shown_setting_words.h"
#include "app/shell/user_dialogs.h"
#include "config/config_file.h"
#include "device/ident_record.h"
#include "report/config_report.h"

namespace krx {

const QString ReportCommand::kFilter = QStringLiteral("Отчёт PDF (*.pdf);;Отчёт HTML (*.html)");

ReportCommand::ReportCommand(ConfiguratorWindow& window, MonitorPresenter& presenter)
    : QObject(&window), window_(window), presenter_(presenter) {
    setObjectName(QStringLiteral("ReportCommand"));
    connect(window.actions().FileReport, &QAction::triggered, this, [this] {
        // The image belongs to a running job until it ends.
        if (!window_.gate().busy()) writeReport();
    });
}

QString ReportCommand::writeReport() {
    // The report describes what the editor shows, completed and normalised.
    window_.storeCurrentSection();
    window_.loadCurrentSection();
    const InterfaceTexts& texts = window_.texts();
    const QString title = QString::fromStdString(texts.report.title);
    const QString source = window_.fileCommands().fileName();
    // For example, source "work/site.v2.cfg" gives "site.v2.pdf"; an unsaved configuration gives
    // no suggestion.
    const QString suggested = source.isEmpty() ? QString() : QFileInfo(source).completeBaseName() + ".pdf";
    const QString file = window_.dialogs().chooseFileToSave(
        &window_, {title, kFilter, QStringLiteral("pdf"), QDir::currentPath(), suggested});
    if (file.isEmpty()) return {};
    ReportSetup setup;
    setup.source = source;
    setup.made = QDateTime::currentDateTime();
    setup.texts = &texts;
    setup.tell = ShownSettingWords(window_);
    // Without an identification, the setup keeps its default identification.
    if (presenter_.identification()) setup.identification = IdentificationValues(*presenter_.identification());
    if (!WriteReport(window_.image(), setup, file)) {
        window_.dialogs().warn(&window_, title, QString::fromUtf8(kSaveFailedMessage.data(),
                                                                    qsizetype(kSaveFailedMessage.size())));
        return {};
    }
    return file;
}

}  // namespace krx
