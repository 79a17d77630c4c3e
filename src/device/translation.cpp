#include "device/translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTranslator>

#include "device/working_folder.h"

namespace krx {
namespace {

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

std::unique_ptr<QTranslator> InstallTranslation(const QString& language) {
    if (language.isEmpty() || !QCoreApplication::instance()) return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/krx_") + language + QStringLiteral(".qm")) ||
        !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator;
}

QString LanguageOfFile(const QString& languageFile) {
    if (!QFileInfo::exists(languageFile)) return {};
    const QByteArray held = Contents(languageFile);
    for (const QString& shipped : ShippedFiles(QStringLiteral("lng-*.txt"))) {
        if (Contents(shipped) == held) return QFileInfo(shipped).completeBaseName().section(QLatin1Char('-'), 1);
    }
    return {};
}

}  // namespace krx
