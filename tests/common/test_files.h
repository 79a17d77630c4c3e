#pragma once
// File helpers the tests share.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace krx::test {

// The whole file, or nothing when it cannot be read.
inline QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace krx::test
