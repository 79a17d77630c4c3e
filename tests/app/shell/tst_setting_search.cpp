// The setting search in the window as the program builds it: by a setting's
// name, by the Russian words beside its control, by the English ones with
// the shipped language file, by its section and its value; Enter and a
// double click go to the control.

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/shell/setting_search.h"
#include "app/shell/setting_search_box.h"
#include "support/sim_window_rig.h"
#include "support/working_directory.h"

using namespace krx;
using krx::test::Rig;

namespace {

bool Finds(const std::vector<SearchMatch>& found, SectionId section, const std::string& setting) {
    return std::any_of(found.begin(), found.end(), [&](const SearchMatch& m) {
        return m.section == section && m.setting == setting;
    });
}

SettingSearchBox* Box(const Rig& rig) { return rig.window->findChild<SettingSearchBox*>(); }

}  // namespace

class TestSettingSearch : public QObject {
    Q_OBJECT
private slots:
    // Each test in a folder of its own: no other test's history copies.
    void init() { workingDirectory_ = std::make_unique<krx::test::ScopedWorkingDirectory>(); }
    void cleanup() { workingDirectory_.reset(); }
    void query_findsTheAveragingTimeOfThePowerPage_data();
    void query_findsTheAveragingTimeOfThePowerPage();
    void englishCaptions_withTheShippedLanguageFile();
    void theNameItself_comesFirst();
    void sectionAndValue_findTheirSettings();
    void enter_goesToTheControl();
    void doubleClick_goesToTheCell();

private:
    std::unique_ptr<krx::test::ScopedWorkingDirectory> workingDirectory_;
};

void TestSettingSearch::query_findsTheAveragingTimeOfThePowerPage_data() {
    QTest::addColumn<QString>("query");
    QTest::newRow("the name") << "PowerSignAverTime";
    QTest::newRow("part of the name, any case") << "signavertime";
    QTest::newRow("the Russian label beside it") << "усредн";
    QTest::newRow("its group box") << "Основное питание";
}

void TestSettingSearch::query_findsTheAveragingTimeOfThePowerPage() {
    QFETCH(QString, query);
    Rig rig;
    SettingSearch search(*rig.window);
    QVERIFY(Finds(search.find(query), sections::kPower, "PowerSignAverTime"));
}

void TestSettingSearch::englishCaptions_withTheShippedLanguageFile() {
    QVERIFY(QFile::copy(KRX_PROJECT_DIR "/lang/lng-en.txt", workingDirectory_->path() + "/lng.txt"));
    {
        Rig rig;
        QVERIFY(rig.window->languageLoaded());
        SettingSearch search(*rig.window);
        QVERIFY(Finds(search.find("Averaging"), sections::kPower, "PowerSignAverTime"));
        // The Russian words are gone from the screen, and from the search.
        QVERIFY(!Finds(search.find("усредн"), sections::kPower, "PowerSignAverTime"));
    }
}

void TestSettingSearch::theNameItself_comesFirst() {
    Rig rig;
    SettingSearch search(*rig.window);
    // "Phone" is a name on every connection and part of others' names.
    const std::vector<SearchMatch> found = search.find("phone");
    QVERIFY(found.size() >= 8);
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(found[std::size_t(i)].setting, std::string("Phone"));
        QCOMPARE(found[std::size_t(i)].tier, 0);
        QCOMPARE(found[std::size_t(i)].section, SectionId::FromIndex(2 + i));  // the tree's order
    }
    QVERIFY(search.find("  ").empty());
    QVERIFY(search.find("no setting is called this").empty());
}

void TestSettingSearch::sectionAndValue_findTheirSettings() {
    Rig rig;
    SettingSearch search(*rig.window);
    // A check box below the averaging time's label is not named by it.
    QVERIFY(!Finds(search.find("усредн"), sections::kPower, "ExtPowerFault"));
    // The section's node text.
    QVERIFY(Finds(search.find("Соединение 3"), SectionId::FromIndex(4), "Phone"));
    // A value as the window shows it: the averaging time's list item.
    auto* list = qobject_cast<QComboBox*>(
        rig.window->page(sections::kPower)->placeOf("PowerSignAverTime").control);
    rig.window->selectSection(sections::kPower);
    list->setCurrentIndex(7);  // "256 Sec."
    rig.window->storeCurrentSection();
    QVERIFY(Finds(search.find("256 Sec"), sections::kPower, "PowerSignAverTime"));
}

void TestSettingSearch::enter_goesToTheControl() {
    Rig rig;
    rig.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(rig.window.get()));
    SettingSearchBox* box = Box(rig);
    QVERIFY(box);
    QTest::keyClick(rig.window.get(), Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(box->field()->hasFocus(), krx::test::kEventWaitMs);
    QTest::keyClicks(box->field(), "PowerSignAverTime");
    QVERIFY(box->results()->isVisible());
    QVERIFY(box->results()->count() >= 1);
    QVERIFY(box->results()->item(0)->text().startsWith("Время усреднения сигнала (PowerSignAverTime) — "));

    QTest::keyClick(box->field(), Qt::Key_Return);

    QCOMPARE(rig.window->currentSectionId(), sections::kPower);
    QWidget* control = rig.window->page(sections::kPower)->placeOf("PowerSignAverTime").control;
    QTRY_VERIFY_WITH_TIMEOUT(control->hasFocus(), krx::test::kEventWaitMs);
    QVERIFY(rig.window->page(sections::kPower)->findChild<QWidget*>("SettingFlash"));
}

void TestSettingSearch::doubleClick_goesToTheCell() {
    Rig rig;
    SettingSearchBox* box = Box(rig);
    box->field()->setText("Scenario3.Step2.Duration");
    QCOMPARE(box->results()->count(), 1);
    emit box->results()->itemActivated(box->results()->item(0));
    QCOMPARE(rig.window->currentSectionId(), sections::kScenarios);
    auto* grid = qobject_cast<QTableWidget*>(
        rig.window->page(sections::kScenarios)->placeOf("Scenario3.RepeatCount").control);
    QVERIFY(grid);
    QCOMPARE(grid->currentRow(), 3);
    QCOMPARE(grid->currentColumn(), 5);
}

QTEST_MAIN(TestSettingSearch)
#include "tst_setting_search.moc"
