// The controller page and the display routines that write the live records
// into it: texts, colours, bars, the battery and mains rules.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include "app/live/controller_display.h"
#include "app/live/monitor_presenter.h"
#include "app/live/power_clock_display.h"
#include "app/pages/controller_panel.h"
#include "app/widgets/widget_colours.h"
#include "common/test_wait.h"
#include "monitor/monitor_host.h"
#include "monitor/status_display_rules.h"

using namespace krx;

namespace {

// The power page's controls by name, as the section 11 page carries them.
// The page's controls by the names the window description gives them, for
// display routines that the test drives one by one.
ControllerWidgets WidgetsOf(QWidget& page) {
    // qFatal stops the run at once when a name is missing, instead of handing a null pointer to
    // the display.
    auto label = [&page](const char* name) {
        auto* found = page.findChild<QLabel*>(QLatin1String(name));
        if (!found) qFatal("no label %s", name);
        return found;
    };
    // The same check as above, for controls that are not labels.
    auto widget = [&page](const QString& name) {
        auto* found = page.findChild<QWidget*>(name);
        if (!found) qFatal("no control %s", qPrintable(name));
        return found;
    };
    ControllerWidgets w;
    w.deviceName = label("iDeviceNameLabel");
    w.modification = label("iModificationLabel");
    w.hardwareVersion = label("iHardVerLabel");
    w.softwareVersion = label("iSoftVerLabel");
    w.bootLoaderVersion = label("iBLLabel");
    w.productionDate = label("iDateLabel");
    w.countryCode = label("iLabelCountryCode");
    w.bindingId = label("iLabelDevSNLocked");
    w.imei = label("iGSMIMEILabel");
    w.uniqueId = label("iLabelDevSN");
    // The signal bar is looked up without the fatal check.
    w.signal = page.findChild<QProgressBar*>("ProgressBarSignalQuality");
    w.gsmState = label("LabelGSMState");
    w.armingMode = label("PanelArmDisarmStatus");
    // PanelLed1 to PanelLed16 and PanelOut1 to PanelOut7 fill the fixed arrays at index i.
    for (int i = 0; i < 16; ++i) w.indicators[std::size_t(i)] = widget(QString("PanelLed%1").arg(i + 1));
    for (int i = 0; i < 7; ++i) w.outputs[std::size_t(i)] = widget(QString("PanelOut%1").arg(i + 1));
    w.balance = label("LabelBalans");
    w.gpsValid = widget("PanelValidate");
    w.gpsValidText = label("LabelValidate");
    // The seven GPS value labels, given in this order.
    w.gpsValues = {label("LabelDateTime"), label("LabelLat"),    label("LabelLong"),
                   label("LabelAltitude"), label("LabelSpeed"), label("LabelCourse"),
                   label("LabelSatellitesUsed")};
    w.showOnMap = page.findChild<QPushButton*>("ButtonShowOnMap");
    w.actionName = label("ActionName");
    return w;
}

// A bare page holding only the power and clock controls. page is declared first, so it exists when
// the members below are created with it as their parent, and it deletes them when it is destroyed.
struct PowerPageFixture {
    QWidget page;
    QLabel* percent = new QLabel(&page);
    QProgressBar* battery = new QProgressBar(&page);
    QLabel* batteryMessage = new QLabel(&page);
    QLabel* mains = new QLabel(&page);
    QProgressBar* mainsBar = new QProgressBar(&page);
    QLineEdit* controllerTime = new QLineEdit(&page);
    QLineEdit* pcTime = new QLineEdit(&page);
    PowerPageFixture() {
        percent->setObjectName("Label17");
        battery->setObjectName("ProgressBarBatCharge");
        // The battery bar runs from 0 to 100 and the mains bar from 0 to 165. The mains rules rely
        // on that top value.
        battery->setRange(0, 100);
        batteryMessage->setObjectName("LabelBatMsg");
        mains->setObjectName("LabelMainPower");
        mainsBar->setObjectName("ProgressBarMainPower");
        mainsBar->setRange(0, 165);
        controllerTime->setObjectName("MaskEditContrCurTime");
        pcTime->setObjectName("MaskEditPCTime");
    }
    // Only the five power controls are returned. The clock fields go to ClockDisplay separately.
    PowerWidgets widgets() const { return {percent, battery, batteryMessage, mains, mainsBar}; }
};

}  // namespace

class TestControllerPanel : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void adaptation_keepsFourInputsAndHidesProtection();
    void adaptation_refillsTestListsAndClearsActionName();

    void identification_showsVersionsAndPanel2();
    void placeholderIdentification_showsDashes();

    void armingPanel_blinksOnModeChange();
    void armingPanel_steadyCodes_data();
    void armingPanel_steadyCodes();
    void indicatorsAndOutputs_limeWhenSet();
    void gsmState_unknownCodesAndReplacedTexts();
    void balance_inCurrencyFormatOrEmpty();
    void statusLost_resetsOnlyNamedIndicators();
    void gpsPanel_reset();
    void actionName_textAndColour();

    void battery_rules_data();
    void battery_rules();
    void mains_rules_data();
    void mains_rules();
    void clocks_writeTheirFields();

private:
    // A raw pointer, deleted in cleanup only after the presenter, host and display that refer to
    // the panel are gone.
    ControllerPanel* panel_ = nullptr;
    InterfaceTexts texts_;
    std::unique_ptr<ControllerDisplay> display_;
    std::unique_ptr<MonitorHost> host_;
    std::unique_ptr<MonitorPresenter> presenter_;
    // The texts the presenter hands to status panels, keyed by panel number.
    QMap<int, QString> statusPanels_;

    // Finds a control in the panel by name and stops the run if it is missing.
    template <typename W>
    W* w(const char* name) {
        auto* found = panel_->findChild<W*>(QLatin1String(name));
        if (!found) qFatal("no control %s", name);
        return found;
    }
};

void TestControllerPanel::init() {
    panel_ = new ControllerPanel;
    statusPanels_.clear();
    // A member rather than a temporary, because the display goes on reading this catalogue after
    // it is built.
    texts_ = BuiltInInterfaceTexts();
    display_ = std::make_unique<ControllerDisplay>(WidgetsOf(*panel_), texts_);
    // The C locale fixes the number formats for the tests that do not set a locale of their own.
    display_->setLocale(QLocale::c());
    host_ = std::make_unique<MonitorHost>(MonitorHost::ExchangeFactory{}, nullptr);
    LiveViews views;
    views.controller = panel_;
    presenter_ = std::make_unique<MonitorPresenter>(
        host_.get(), views, [this](int p, const QString& t) { statusPanels_[p] = t; });
    // The panel is adapted but not shown. Only the adaptation test shows it.
    panel_->adaptToModel(SectionId::FromIndex(0));
}

void TestControllerPanel::cleanup() {
    // Torn down in reverse order: the presenter, host and display go before the panel they refer
    // to is deleted.
    presenter_.reset();
    host_.reset();
    display_.reset();
    delete panel_;
    panel_ = nullptr;
}

void TestControllerPanel::adaptation_keepsFourInputsAndHidesProtection() {
    panel_->show();
    // The panel must be exposed so that visibility and geometry are laid out.
    QVERIFY(QTest::qWaitForWindowExposed(panel_, krx::test::kEventWaitMs));
    QVERIFY(w<QPushButton>("Button22")->isHidden());
    // With Button22 hidden, Button18 and Button19 have the same width.
    QCOMPARE(w<QPushButton>("Button18")->width(), w<QPushButton>("Button19")->width());
    for (const char* hidden : {"BevelInputIndicator", "PanelLed5", "Label117", "Button30",
                               "PanelLed16", "Button34"}) {
        QVERIFY2(!w<QWidget>(hidden)->isVisible(), hidden);
    }
    // Inputs 1-4 keep their indicator and imitation button.
    for (const char* shown : {"PanelLed1", "PanelLed4", "Button25", "Button27", "Button28",
                              "Button29"}) {
        QVERIFY2(w<QWidget>(shown)->isVisible(), shown);
    }
    const int inputsBottom = w<QWidget>("GroupBoxInputIndicator")->geometry().bottom();
    // QRect::bottom is inclusive, so the -1 leaves the real gap between the groups, which must be
    // 8 pixels.
    QCOMPARE(w<QWidget>("GroupBoxOutIndicator")->geometry().top() - inputsBottom - 1, 8);
    QCOMPARE(panel_->headerLabel(), w<QLabel>("Label30"));
}

void TestControllerPanel::adaptation_refillsTestListsAndClearsActionName() {
    // Stale text that the adaptation must clear.
    w<QLabel>("ActionName")->setText("old");
    panel_->adaptToModel(SectionId::FromIndex(0));
    auto* outs = w<QComboBox>("ComboBoxTestOut");
    // Four test outputs for this model: the relays first, ending with "Выход 2".
    QCOMPARE(outs->count(), 4);
    QCOMPARE(outs->itemText(0), QStringLiteral("Реле 1"));
    QCOMPARE(outs->itemText(3), QStringLiteral("Выход 2"));
    QCOMPARE(outs->currentIndex(), 0);
    auto* scen = w<QComboBox>("ComboBoxTestScen");
    QCOMPARE(scen->count(), 14);
    QCOMPARE(scen->itemText(0), QStringLiteral("сценарий 1"));
    QCOMPARE(scen->itemText(13), QStringLiteral("сценарий 14"));
    QCOMPARE(scen->currentIndex(), 0);
    QCOMPARE(w<QLabel>("ActionName")->text(), QString());
}

void TestControllerPanel::identification_showsVersionsAndPanel2() {
    IdentValues id;
    id.deviceName = "KRX310";
    id.modification = "LT";
    // Each version is two bytes shown as two hex pairs joined by a dot: 0x0102 becomes "01.02" and
    // 0x0A10 becomes "0A.10".
    id.hardwareVersion = 0x0102;
    id.softwareVersion = 0x0101;
    id.bootLoaderVersion = 0x0A10;
    id.productionDate = "12.03.2009";
    id.countryCode = "RUS";
    // Four 32-bit words, each shown as 8 hex digits, separated by spaces.
    id.bindingId = {0x01020304, 0, 0xDEADBEEF, 0x10};
    id.imei = "356789012345678";
    // As the monitor and the operations show it: the page and panel 2.
    presenter_->showIdentification(id);
    QCOMPARE(w<QLabel>("iDeviceNameLabel")->text(), QStringLiteral("KRX310"));
    QCOMPARE(w<QLabel>("iModificationLabel")->text(), QStringLiteral("LT"));
    QCOMPARE(w<QLabel>("iHardVerLabel")->text(), QStringLiteral("01.02"));
    QCOMPARE(w<QLabel>("iSoftVerLabel")->text(), QStringLiteral("01.01"));
    QCOMPARE(w<QLabel>("iBLLabel")->text(), QStringLiteral("0A.10"));
    QCOMPARE(w<QLabel>("iDateLabel")->text(), QStringLiteral("12.03.2009"));
    QCOMPARE(w<QLabel>("iLabelCountryCode")->text(), QStringLiteral("RUS"));
    QCOMPARE(w<QLabel>("iLabelDevSNLocked")->text(),
             QStringLiteral("01020304 00000000 DEADBEEF 00000010"));
    QCOMPARE(w<QLabel>("iGSMIMEILabel")->text(), QStringLiteral("356789012345678"));
    // uniqueId is left unset, and it shows as four groups of dashes.
    QCOMPARE(w<QLabel>("iLabelDevSN")->text(),
             QStringLiteral("- - - - - - - -  - - - - - - - -  - - - - - - - -  - - - - - - - -"));
    // Panel 2 shows the modification and the software version joined by dots: "LT.01.01".
    QCOMPARE(statusPanels_.value(2), QStringLiteral("LT.01.01"));
}

void TestControllerPanel::placeholderIdentification_showsDashes() {
    presenter_->showPlaceholderIdentification();
    QCOMPARE(w<QLabel>("iDeviceNameLabel")->text(), QStringLiteral("--------"));
    QCOMPARE(w<QLabel>("iSoftVerLabel")->text(), QStringLiteral("--.--"));
    QCOMPARE(w<QLabel>("iDateLabel")->text(), QStringLiteral("-----------"));
    QCOMPARE(w<QLabel>("iGSMIMEILabel")->text(), QStringLiteral("---------------"));
    // The binding id shows as 48 spaces followed by a dash.
    QCOMPARE(w<QLabel>("iLabelDevSNLocked")->text(), QString(48, ' ') + "-");
    QCOMPARE(statusPanels_.value(2), QStringLiteral("--------.--.--"));
}

void TestControllerPanel::armingPanel_blinksOnModeChange() {
    auto* arm = w<QLabel>("PanelArmDisarmStatus");
    QList<QColor> colours;
    // Three calls with mode 1 give red, button face, red. Each call switches the colour, while the
    // caption stays "Смена режима".
    for (int cycle = 0; cycle < 3; ++cycle) {
        display_->showArmingMode(1);
        QCOMPARE(arm->text(), QStringLiteral("Смена режима"));
        colours << BackgroundColour(arm);
    }
    QCOMPARE(colours, (QList<QColor>{QColor(0xFF0000), ButtonFaceColour(), QColor(0xFF0000)}));
}

void TestControllerPanel::armingPanel_steadyCodes_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("observation") << 0 << "НАБЛЮДЕНИЕ" << ButtonFaceColour();
    QTest::newRow("armed") << 2 << "ОХРАНА" << QColor(0xFF0000);
    QTest::newRow("protection") << 3 << "ЗАЩИТА" << QColor(0xFFDC0E);
    // Code 255, a failed read, gives no caption on the button face colour.
    QTest::newRow("failed read") << 255 << "" << ButtonFaceColour();
}

void TestControllerPanel::armingPanel_steadyCodes() {
    QFETCH(int, code);
    QFETCH(QString, caption);
    QFETCH(QColor, colour);
    display_->showArmingMode(2);  // red before: the steady codes do not blink
    display_->showArmingMode(static_cast<std::uint8_t>(code));
    QCOMPARE(w<QLabel>("PanelArmDisarmStatus")->text(), caption);
    QCOMPARE(BackgroundColour(w<QLabel>("PanelArmDisarmStatus")), colour);
}

void TestControllerPanel::indicatorsAndOutputs_limeWhenSet() {
    display_->showIndicators(0x0105);  // indicators 1, 3 and 9
    // A set bit shows lime and a clear bit shows green.
    const QColor lime(0x00FF00), green(0x008000);
    QCOMPARE(BackgroundColour(w<QWidget>("PanelLed1")), lime);
    QCOMPARE(BackgroundColour(w<QWidget>("PanelLed2")), green);
    QCOMPARE(BackgroundColour(w<QWidget>("PanelLed3")), lime);
    QCOMPARE(BackgroundColour(w<QWidget>("PanelLed8")), green);
    QCOMPARE(BackgroundColour(w<QWidget>("PanelLed9")), lime);
    QCOMPARE(BackgroundColour(w<QWidget>("PanelLed16")), green);

    display_->showOutputs(0x41);  // relay 1 and output 5
    QCOMPARE(BackgroundColour(w<QWidget>("PanelOut1")), lime);
    for (const char* off : {"PanelOut2", "PanelOut3", "PanelOut4", "PanelOut5", "PanelOut6"}) {
        QCOMPARE(BackgroundColour(w<QWidget>(off)), green);
    }
    QCOMPARE(BackgroundColour(w<QWidget>("PanelOut7")), lime);
}

void TestControllerPanel::gsmState_unknownCodesAndReplacedTexts() {
    // The built-in catalogue gives code 12 the text for an unknown state.
    display_->showGsmState(12);
    QCOMPARE(w<QLabel>("LabelGSMState")->text(), QStringLiteral("Неизвестное состояние GSM модуля"));
    display_->showGsmState(3);
    QCOMPARE(w<QLabel>("LabelGSMState")->text(), QStringLiteral("SIM карта не установлена"));
    // The display reads the catalogue it was given whenever it shows a text.
    texts_.gsmStates.clear();
    for (int i = 0; i < 12; ++i) texts_.gsmStates.push_back("state " + std::to_string(i));
    // Code 255 lies beyond the twelve replacement entries and shows the last of them.
    display_->showGsmState(255);
    QCOMPARE(w<QLabel>("LabelGSMState")->text(), QStringLiteral("state 11"));
    display_->showGsmSignal(31);
    QCOMPARE(w<QProgressBar>("ProgressBarSignalQuality")->value(), 31);
}

void TestControllerPanel::balance_inCurrencyFormatOrEmpty() {
    // The currency format follows the display's locale: US English turns 1234.5 into "$1,234.50".
    display_->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    display_->showBalance(true, 1234.5f);
    QCOMPARE(w<QLabel>("LabelBalans")->text(), QStringLiteral("Баланс лицевого счета: $1,234.50"));
    // When the balance is not valid, the label is emptied.
    display_->showBalance(false, 1234.5f);
    QCOMPARE(w<QLabel>("LabelBalans")->text(), QString());
}

void TestControllerPanel::statusLost_resetsOnlyNamedIndicators() {
    StatusValues s;
    s.gsmSignal = 20;
    s.gsmState = 8;
    s.armingMode = 2;
    s.indicators = 0xFF;
    s.outputs = 0x7F;
    s.balanceValid = true;
    s.balance = 10.0f;
    s.temperatureValid = true;
    s.boardTemperature = 30;
    // Every field holds a lit value, so the reset that follows can be seen against it.
    display_->showControllerStatus(s);
    const QString balance = w<QLabel>("LabelBalans")->text();
    QVERIFY(!balance.isEmpty());

    display_->showControllerStatusLost();
    // After the loss, the signal is 0, the GSM and arming texts are empty, and all indicators and
    // outputs are green.
    QCOMPARE(w<QProgressBar>("ProgressBarSignalQuality")->value(), 0);
    QCOMPARE(w<QLabel>("LabelGSMState")->text(), QString());
    QCOMPARE(w<QLabel>("PanelArmDisarmStatus")->text(), QString());
    QCOMPARE(BackgroundColour(w<QLabel>("PanelArmDisarmStatus")), ButtonFaceColour());
    QCOMPARE(BackgroundColour(w<QWidget>("PanelLed1")), QColor(0x008000));
    QCOMPARE(BackgroundColour(w<QWidget>("PanelOut7")), QColor(0x008000));
    // The balance keeps its last value.
    QCOMPARE(w<QLabel>("LabelBalans")->text(), balance);
}

void TestControllerPanel::gpsPanel_reset() {
    w<QLabel>("LabelLat")->setText("55.7");
    w<QLabel>("LabelValidate")->setText("x");
    w<QPushButton>("ButtonShowOnMap")->setEnabled(true);
    // Non-default values are put in place so the reset has something to clear.
    SetBackgroundColour(w<QWidget>("PanelValidate"), Qt::green);
    display_->resetGpsPanel();
    for (const char* name : {"LabelDateTime", "LabelLat", "LabelLong", "LabelAltitude",
                             "LabelSpeed", "LabelCourse", "LabelSatellitesUsed"}) {
        QCOMPARE(w<QLabel>(name)->text(), QStringLiteral("-"));
    }
    QCOMPARE(w<QLabel>("LabelValidate")->text(), QString());
    QVERIFY(!w<QPushButton>("ButtonShowOnMap")->isEnabled());
    QCOMPARE(BackgroundColour(w<QWidget>("PanelValidate")), ButtonFaceColour());
}

void TestControllerPanel::actionName_textAndColour() {
    display_->showActionName("Устройство KRX740 не поддерживается", QColor(0xFF0000));
    QCOMPARE(w<QLabel>("ActionName")->text(), QStringLiteral("Устройство KRX740 не поддерживается"));
    QCOMPARE(TextColour(w<QLabel>("ActionName")), QColor(0xFF0000));
    // An empty name with black brings the text colour back to black.
    display_->showActionName(QString(), Qt::black);
    QCOMPARE(TextColour(w<QLabel>("ActionName")), QColor(Qt::black));
}

void TestControllerPanel::battery_rules_data() {
    QTest::addColumn<int>("raw");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<int>("bar");
    QTest::addColumn<QString>("message");
    // A raw value from 0 to 100 is the charge itself, and the message starts with a newline.
    QTest::newRow("charged 80") << 80 << "80%" << 80 << "\nАккумулятор подключен";
    QTest::newRow("failed read shows 0") << 0 << "0%" << 0 << "\nАккумулятор подключен";
    // Raw 254 means the battery test is running: the charge shows 0 and the message asks the user
    // to wait.
    QTest::newRow("test") << 254 << "0%" << 0 << "Тестирование АКБ,\nподождите (не более 1 мин.)";
    // Raw 255 means no battery is connected.
    QTest::newRow("no battery") << 255 << "0%" << 0 << "\nАккумулятор не подключен";
}

void TestControllerPanel::battery_rules() {
    QFETCH(int, raw);
    QFETCH(QString, percent);
    QFETCH(int, bar);
    QFETCH(QString, message);
    PowerPageFixture f;
    PowerDisplay display(f.widgets());
    // The bar starts at 50, so a write of 0 can be seen.
    f.battery->setValue(50);
    display.showBatteryCharge(static_cast<std::uint8_t>(raw));
    QCOMPARE(f.percent->text(), percent);
    QCOMPARE(f.battery->value(), bar);
    QCOMPARE(f.batteryMessage->text(), message);
}

void TestControllerPanel::mains_rules_data() {
    QTest::addColumn<int>("raw");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bar");
    // Raw 4 counts as noise and shows 0.0 V.
    QTest::newRow("noise") << 4 << "0.0 В" << 0;
    // The raw value is in tenths of a volt: 124 shows as 12.4 V, and the bar takes the raw value.
    QTest::newRow("12.4") << 124 << "12.4 В" << 124;
    QTest::newRow("beyond the bar") << 200 << "20.0 В" << 165;
}

void TestControllerPanel::mains_rules() {
    QFETCH(int, raw);
    QFETCH(QString, text);
    QFETCH(int, bar);
    PowerPageFixture f;
    PowerDisplay display(f.widgets());
    display.setLocale(QLocale::c());
    // The bar starts at 100. QProgressBar ignores values outside its range, so the 165 expected
    // for raw 200 has to be clamped by the display itself.
    f.mainsBar->setValue(100);
    display.showMainsVoltage(static_cast<std::uint8_t>(raw));
    QCOMPARE(f.mains->text(), text);
    QCOMPARE(f.mainsBar->value(), bar);
}

void TestControllerPanel::clocks_writeTheirFields() {
    PowerPageFixture f;
    // ClockDisplay takes the PC field first and the controller field second.
    ClockDisplay display({f.pcTime, f.controllerTime});
    StatusValues s;
    s.year = 26;
    s.month = 12;
    s.day = 7;
    s.hour = 10;
    s.minute = 5;
    s.second = 30;
    display.showControllerClock(s);
    QCOMPARE(f.controllerTime->text(), QStringLiteral("07.12.26 10:05:30"));
    display.showPcClock(QDateTime(QDate(2026, 12, 7), QTime(9, 0, 1)));
    QCOMPARE(f.pcTime->text(), QStringLiteral("07.12.26 09:00:01"));
}

// Creates the QApplication and runs each private slot as a test.
QTEST_MAIN(TestControllerPanel)
#include "tst_controller_panel.moc"
