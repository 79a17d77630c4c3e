/*
 * Loads a controller configuration from a file that may be either a binary configuration file or a
 * text configuration, and writes a byte array to a file through the durable writer.
 * ReadAnyConfiguration looks at the file's first bytes to choose the reader, and it reports any
 * failure as a message that names the file.
 */
#include "cli/configuration_files.h"

#include <QFile>

#include "config/config_file.h"
#include "config/durable_file.h"
#include "config/readable_config.h"
#include "device/text_bridge.h"

namespace krx::cli {

namespace {

// A text configuration is about 70 KB; anything far larger is not one.
constexpr qint64 kLargestText = 4 << 20;

}  // namespace

LoadedConfiguration ReadAnyConfiguration(const QString& fileName) {
    LoadedConfiguration loaded;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        loaded.error = FromUtf8(OpenResultMessage(kConfigFileCannotOpen)) + ": " + fileName;
        return loaded;
    }
    // peek leaves the read position at the start, so the readAll below still sees the whole file;
    // a file shorter than the header gives a shorter array.
    const QByteArray start = file.peek(qint64(kConfigFileHeaderSize));
    if (LooksLikeConfigFile(std::string_view(start.constData(), std::size_t(start.size())))) {
        // ReadConfigFile is given the path and opens the file itself, so this handle is closed
        // first.
        file.close();
        const int code = ReadConfigFile(loaded.image, fileName.toStdString());
        loaded.ok = code == kConfigFileOk;
        if (!loaded.ok) loaded.error = FromUtf8(OpenResultMessage(code)) + ": " + fileName;
        return loaded;
    }
    // The size is checked before reading, so a large file that is not a configuration is refused
    // as an unknown format without being loaded.
    if (file.size() > kLargestText) {
        loaded.error = FromUtf8(OpenResultMessage(kConfigFileUnknownFormat)) + ": " + fileName;
        return loaded;
    }
    const QByteArray text = file.readAll();
    const TextLoadResult read = BodyFromText(std::string_view(text.constData(), std::size_t(text.size())));
    loaded.ok = read.ok;
    if (read.ok) loaded.image = read.image;
    else loaded.error = fileName + ": " + QString::fromStdString(read.error);
    return loaded;
}

bool WriteWholeFile(const QString& fileName, const QByteArray& bytes) {
    return WriteFileDurably(QFile::encodeName(fileName).toStdString(),
                            std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                      std::size_t(bytes.size())));
}

}  // namespace krx::cli
