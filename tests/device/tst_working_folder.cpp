// Where the working files live: the current directory from a terminal,
// the folder "--workdir DIR" names, or the user's data folder for
// "--workdir" alone (as the menu entry starts the programs), created when
// missing.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "device/working_folder.h"

using namespace krx;

// Tests how the program picks its working folder and how it takes the workdir option out of the
// argument list. initTestCase points XDG_DATA_HOME into one temporary directory and makes a second
// temporary directory the current one, so every case touches only these two. cleanupTestCase
// restores the earlier current directory. Qt Test runs the slots in the order they are declared,
// and that order matters: the current-directory case checks that the data folder is still absent
// before the data-folder case creates it.
class TestWorkingFolder : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void option_isTakenOutOfTheLine_data();
    void option_isTakenOutOfTheLine();
    void withoutTheOption_theCurrentDirectory();
    void withoutAFolder_theUsersDataFolder_createdOnFirstStart();
    void aFolderNamed_isCreated_relativeToTheCurrentDirectory();
    void aFileInTheWay_isRefused();

private:
    QTemporaryDir home_;
    QTemporaryDir current_;
    QString previous_;
};

void TestWorkingFolder::initTestCase() {
    // The XDG rules: $XDG_DATA_HOME is the user's data folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(home_.filePath("data")));
    previous_ = QDir::currentPath();
    QVERIFY(QDir::setCurrent(current_.path()));
}

void TestWorkingFolder::cleanupTestCase() { QDir::setCurrent(previous_); }

void TestWorkingFolder::option_isTakenOutOfTheLine_data() {
    QTest::addColumn<QStringList>("line");
    QTest::addColumn<QStringList>("rest");
    QTest::addColumn<bool>("given");
    QTest::addColumn<QString>("folder");
    // Each row gives the argument line, what should be left of it, whether the option was found,
    // and the folder. The "alone" rows show that a following word starting with "--" is not taken
    // as the folder, so the result is an empty string. The "after --" row shows that nothing after
    // a "--" marker is treated as the option.
    QTest::newRow("absent") << QStringList{"--port", "pts/3"} << QStringList{"--port", "pts/3"} << false << QString();
    QTest::newRow("alone, last") << QStringList{"--port", "pts/3", "--workdir"} << QStringList{"--port", "pts/3"}
                                 << true << QString();
    QTest::newRow("alone, before an option") << QStringList{"--workdir", "--port", "pts/3"}
                                             << QStringList{"--port", "pts/3"} << true << QString();
    QTest::newRow("with a folder") << QStringList{"--workdir", "/srv/krx", "--json"} << QStringList{"--json"} << true
                                   << QString("/srv/krx");
    QTest::newRow("with =") << QStringList{"-p", "x", "--workdir=site a"} << QStringList{"-p", "x"} << true
                            << QString("site a");
    QTest::newRow("after --") << QStringList{"--", "--workdir"} << QStringList{"--", "--workdir"} << false << QString();
}

void TestWorkingFolder::option_isTakenOutOfTheLine() {
    QFETCH(QStringList, line);
    QFETCH(QStringList, rest);
    QFETCH(bool, given);
    QFETCH(QString, folder);
    // TakeWorkdirOption edits line in place, which is why line itself is compared with rest
    // afterwards.
    const std::optional<QString> taken = TakeWorkdirOption(line);
    QCOMPARE(line, rest);
    QCOMPARE(taken.has_value(), given);
    // The folder is compared only when the option was found, because dereferencing an empty
    // optional is undefined.
    if (given) QCOMPARE(*taken, folder);
}

void TestWorkingFolder::withoutTheOption_theCurrentDirectory() {
    const WorkingFolder folder = ChooseWorkingFolder(std::nullopt);
    QCOMPARE(folder.fault, WorkingFolderFault::None);
    QCOMPARE(folder.path, QDir::currentPath());
    // Choosing the current directory must not create the data folder as a side effect.
    QVERIFY(!QFileInfo::exists(home_.filePath("data")));
}

void TestWorkingFolder::withoutAFolder_theUsersDataFolder_createdOnFirstStart() {
    const QString expected = home_.filePath("data/krx-configurator");
    QCOMPARE(UserDataFolder(), expected);
    QVERIFY(!QFileInfo::exists(expected));
    // An empty string is what the option rows yield for "--workdir" given with no folder.
    const WorkingFolder folder = ChooseWorkingFolder(QString());
    QCOMPARE(folder.fault, WorkingFolderFault::None);
    QCOMPARE(folder.path, expected);
    QVERIFY(QFileInfo(expected).isDir());
    // The second start finds it.
    QCOMPARE(ChooseWorkingFolder(QString()).path, expected);
}

void TestWorkingFolder::aFolderNamed_isCreated_relativeToTheCurrentDirectory() {
    const WorkingFolder folder = ChooseWorkingFolder(QStringLiteral("sites/north"));
    QCOMPARE(folder.fault, WorkingFolderFault::None);
    QCOMPARE(folder.path, current_.filePath("sites/north"));
    QVERIFY(QFileInfo(folder.path).isDir());
}

void TestWorkingFolder::aFileInTheWay_isRefused() {
    QFile file(current_.filePath("plain"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // An existing plain file at the name gives NotAFolder. A path that would have to go below that
    // file cannot be made, which gives CannotCreate.
    QCOMPARE(ChooseWorkingFolder(QStringLiteral("plain")).fault, WorkingFolderFault::NotAFolder);
    QCOMPARE(ChooseWorkingFolder(QStringLiteral("plain/below")).fault, WorkingFolderFault::CannotCreate);
}

QTEST_GUILESS_MAIN(TestWorkingFolder)
#include "tst_working_folder.moc"
