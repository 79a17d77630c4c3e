#pragma once
// The one bridge between the configuration model's texts (UTF-8 in standard
// strings) and Qt's: every layer above the model converts through here.

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>

namespace krx {

inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Any list of UTF-8 texts (std::string, std::string_view, const char*).
template <class Texts>
QStringList ToQStringList(const Texts& texts) {
    QStringList out;
    for (const auto& text : texts) out << FromUtf8(std::string_view(text));
    return out;
}

}  // namespace krx
