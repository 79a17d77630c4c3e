#pragma once
// Runs a window test in a folder of its own, as the program runs in the
// technician's working directory: the history copies its operations keep,
// and any file it reads there, are its own and no other test's.

#include <QDir>
#include <QTemporaryDir>

namespace krx::test {

class ScopedWorkingDirectory {
public:
    ScopedWorkingDirectory() : previous_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
    ~ScopedWorkingDirectory() { QDir::setCurrent(previous_); }
    ScopedWorkingDirectory(const ScopedWorkingDirectory&) = delete;
    ScopedWorkingDirectory& operator=(const ScopedWorkingDirectory&) = delete;

    QString path() const { return dir_.path(); }

private:
    QString previous_;
    QTemporaryDir dir_;
};

}  // namespace krx::test
