// Every setting the configuration lists is found where its page edits it:
// the control named after it by the naming rule (a kind prefix and the
// setting's name), the few controls the window names otherwise, or the cell
// of a grid.

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMetaProperty>
#include <QSlider>
#include <QTableWidget>
#include <QtTest>
#include <map>
#include <tuple>

#include "app/pages/section_panel.h"
#include "config/body_settings.h"
#include "support/sim_window_rig.h"

using namespace krx;

class TestSettingPlaces : public QObject {
    Q_OBJECT
private slots:
    void everySetting_hasItsPlaceOnItsPage();
    void places_byTheNamingRuleAndByTheirPages_data();
    void places_byTheNamingRuleAndByTheirPages();
};

// The rig builds the whole window, so every section's page exists to be looked up.
void TestSettingPlaces::everySetting_hasItsPlaceOnItsPage() {
    krx::test::Rig rig;
    const std::vector<ShownSetting>& settings = ShownSettings();
    // Over a thousand settings is a sanity floor, so an empty or truncated list fails here.
    QVERIFY(settings.size() > 1000);
    // Sections that share a page (the connections, the inputs ...) each
    // have the page to themselves.
    std::map<std::tuple<int, QWidget*, int, int>, std::string> taken;
    for (const ShownSetting& s : settings) {
        const QString what = QString::number(s.section.index()) + ' ' + QString::fromStdString(s.name);
        auto* page = qobject_cast<SectionPanel*>(rig.window->page(s.section));
        QVERIFY2(page, qPrintable(what));
        const SettingPlace place = page->placeOf(s.name);
        QVERIFY2(place.found(), qPrintable(what));
        // The place's control must lie inside the page that serves the setting's section.
        QVERIFY2(page->isAncestorOf(place.control), qPrintable(what));
        if (place.isCell()) {
            auto* grid = qobject_cast<QTableWidget*>(place.control);
            QVERIFY2(grid, qPrintable(what));
            // A cell's column must lie within the grid, and its row below the grid's row count.
            QVERIFY2(place.row < grid->rowCount() && place.column >= 0 &&
                         place.column < grid->columnCount(),
                     qPrintable(what));
        } else {
            // A control that holds a value, through its user property.
            QVERIFY2(place.control->metaObject()->userProperty().isValid(), qPrintable(what));
        }
        // No two settings of a section share a place, except a scenario step's
        // level, drawn over its duration's cell.
        const auto key = std::make_tuple(s.section.index(), place.control, place.row, place.column);
        // emplace leaves an existing entry untouched and returns it with fresh set to false; the
        // clash is then checked against the earlier name.
        const auto [at, fresh] = taken.emplace(key, s.name);
        if (!fresh) {
            const std::string& other = at->second;
            // Two names pair as one step when they match up to their last dot:
            // "Scenario2.Step1.Duration" and "Scenario2.Step1.High" both give "Scenario2.Step1".
            const bool stepPair = other.size() > 9 && s.name.size() > 5 &&
                                  other.substr(0, other.rfind('.')) ==
                                      s.name.substr(0, s.name.rfind('.'));
            QVERIFY2(stepPair, qPrintable(what + " shares its place with " +
                                          QString::fromStdString(other)));
        }
    }
}

// Row and column are -1 for a control that is not a grid cell, and an empty control name means no
// place is found. In these rows key N sits in row N-1, scenario N in row N, step 16's duration in
// column 19 and step 1's level in column 4.
void TestSettingPlaces::places_byTheNamingRuleAndByTheirPages_data() {
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("a list") << 11 << "PowerSignAverTime" << "ComboBoxPowerSignAverTime" << -1 << -1;
    QTest::newRow("a check box") << 11 << "ExtPowerFault" << "CheckBoxExtPowerFault" << -1 << -1;
    QTest::newRow("a slider") << 11 << "TemperatHiBorder" << "TrackBarTemperatHiBorder" << -1 << -1;
    QTest::newRow("the up-down, not its text field")
        << 12 << "DelayARM" << "UpDownDelayARM" << -1 << -1;
    QTest::newRow("named otherwise") << 11 << "PowerRecoveryTime" << "ComboBoxRecoveryTime" << -1 << -1;
    QTest::newRow("named otherwise, on every connection")
        << 5 << "MaskDRestrictedArm" << "CheckBoxMaskCRestrictedArm" << -1 << -1;
    QTest::newRow("a scheduler task's time")
        << 10 << "SchedulerTask3.Time" << "MaskEditTaskTime3" << -1 << -1;
    QTest::newRow("a scheduler task's day") << 10 << "SchedulerTask8.Sun" << "CheckBoxTaskSun8" << -1 << -1;
    QTest::newRow("a profile's input") << 26 << "Input4.ProfHiBarrier" << "TrackBarProfHiBarrier4" << -1 << -1;
    QTest::newRow("a key's code") << 12 << "TouchKey1.Code" << "StringGrid1" << 0 << 1;
    QTest::newRow("a key's name") << 12 << "TouchKey32.Name" << "StringGrid1" << 31 << 2;
    QTest::newRow("a scenario's count") << 23 << "Scenario1.RepeatCount" << "StringGrid2" << 1 << 2;
    QTest::newRow("a scenario step's duration")
        << 23 << "Scenario14.Step16.Duration" << "StringGrid2" << 14 << 19;
    QTest::newRow("a scenario step's level") << 23 << "Scenario2.Step1.High" << "StringGrid2" << 2 << 4;
    QTest::newRow("no such setting") << 11 << "NoSuchSetting" << "" << -1 << -1;
    // Step 17 and key 33 find no place, one past step 16 and key 32 above.
    QTest::newRow("no such step") << 23 << "Scenario2.Step17.High" << "" << -1 << -1;
    QTest::newRow("no such key") << 12 << "TouchKey33.Code" << "" << -1 << -1;
}

void TestSettingPlaces::places_byTheNamingRuleAndByTheirPages() {
    QFETCH(int, section);
    QFETCH(QString, setting);
    QFETCH(QString, control);
    QFETCH(int, row);
    QFETCH(int, column);
    krx::test::Rig rig;
    auto* page = qobject_cast<SectionPanel*>(rig.window->page(SectionId::FromIndex(section)));
    QVERIFY(page);
    const SettingPlace place = page->placeOf(setting.toStdString());
    // An unfound place is compared as an empty name, so the row and column must also come back as
    // -1.
    QCOMPARE(place.found() ? place.control->objectName() : QString(), control);
    QCOMPARE(place.row, row);
    QCOMPARE(place.column, column);
}

QTEST_MAIN(TestSettingPlaces)
#include "tst_setting_places.moc"
