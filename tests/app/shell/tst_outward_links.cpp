// The support message, the map link and the about box: the texts they hand
// to the desktop, worked out by hand, and the window's buttons and menu item
// that hand them over.

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "app/dialogs/about_box.h"
#include "app/pages/controller_panel.h"
#include "app/shell/outward_links.h"
#include "common/test_wait.h"
#include "support/fake_window_services.h"
#include "support/sim_window_rig.h"

using namespace krx;
using krx::test::Rig;

namespace {

// Builds a fully filled identification whose fields appear in the expected support subject in the
// same order; each test copies it and overrides only the field it checks.
IdentificationCaptions Identified() {
    IdentificationCaptions c;
    c.deviceName = "KRX310";
    c.modification = "LT";
    c.hardwareVersion = "01.00";
    c.softwareVersion = "01.01";
    c.date = "14.03.2013";
    c.countryCode = "RU";
    c.bootLoaderVersion = "01.02";
    c.uniqueId = "4B525833 31304C54 00A1B2C3 0000002A";
    c.imei = "356938035643809";
    return c;
}

// This is the subject expected when no controller is known. The rows below show that an empty
// device name and a run of dashes both yield it, whatever the other fields hold.
const QString kFallback = QStringLiteral("KRX740, нет информации о версии устройства");

// The downcast relies on the rig installing the fake dialog services. The fake records every link
// handed to the desktop and counts modal dialogs.
test::FakeDialogs& Dialogs(const Rig& rig) { return static_cast<test::FakeDialogs&>(rig.window->dialogs()); }

}  // namespace

class TestOutwardLinks : public QObject {
    Q_OBJECT
private slots:
    void supportSubject_identifiedController();
    void supportSubject_noController_data();
    void supportSubject_noController();
    void supportButton_beforeAndAfterIdentification();
    void mapLink_onlyForFixModesTwoToFour_data();
    void mapLink_onlyForFixModesTwoToFour();
    void mapButton_handsTheLinkOverOnlyWithAFix();
    void aboutBox_labelsAndLinks();
};

// Fields are joined with dashes: hardware gets an h prefix, software an s, the boot loader a d,
// and the identifier and IMEI get labels. For example, hardware 01.00 becomes h01.00.
void TestOutwardLinks::supportSubject_identifiedController() {
    QCOMPARE(SupportSubject(Identified()),
             QStringLiteral("KRX310-LT-h01.00-s01.01-14.03.2013-RU-d01.02-ID:4B525833 31304C54 00A1B2C3 "
                            "0000002A-IMEI:356938035643809"));
    // Not escaped: the blanks of the identifier stay as they are.
    QCOMPARE(SupportMailLink("a b"), QStringLiteral("mailto:support@example.com?subject=a b"));
}

void TestOutwardLinks::supportSubject_noController_data() {
    QTest::addColumn<QString>("deviceName");
    QTest::newRow("placeholder identification") << "--------";
    QTest::newRow("nothing identified yet") << "";
}

void TestOutwardLinks::supportSubject_noController() {
    QFETCH(QString, deviceName);
    IdentificationCaptions c = Identified();
    c.deviceName = deviceName;
    QCOMPARE(SupportSubject(c), kFallback);
}

// The first click comes before the simulated monitor has identified the controller, so its link
// carries the fallback subject.
void TestOutwardLinks::supportButton_beforeAndAfterIdentification() {
    Rig rig;
    auto* button = rig.window->findChild<QPushButton*>("Button21");
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Написать в техническую поддержку"));
    // The monitor has not identified anything yet.
    button->click();
    QCOMPARE(Dialogs(rig).links, QStringList{"mailto:support@example.com?subject=" + kFallback});

    // The IMEI label filling in shows identification has arrived, so the second click must use the
    // real subject.
    QTRY_COMPARE_WITH_TIMEOUT(rig.label("iGSMIMEILabel")->text(), QStringLiteral("356938035643809"),
                              krx::test::kEventWaitMs);
    button->click();
    QCOMPARE(Dialogs(rig).links.size(), 2);
    const QString link = Dialogs(rig).links.last();
    QVERIFY2(link.startsWith("mailto:support@example.com?subject=KRX310-LT-h"), qPrintable(link));
    // The identifier is read back from the window's label rather than fixed here, so only the
    // subject's start and end are pinned.
    QVERIFY2(link.endsWith("-ID:" + rig.label("iLabelDevSN")->text() + "-IMEI:356938035643809"), qPrintable(link));
}

// There are eight rows, for modes 0 to 7. Only modes 2, 3 and 4 expect a link; for example, modes
// 1 and 5 expect an empty string.
void TestOutwardLinks::mapLink_onlyForFixModesTwoToFour_data() {
    QTest::addColumn<int>("fixMode");
    QTest::addColumn<bool>("opens");
    for (int mode = 0; mode <= 7; ++mode) {
        QTest::addRow("fix mode %d", mode) << mode << (mode >= 2 && mode <= 4);
    }
}

void TestOutwardLinks::mapLink_onlyForFixModesTwoToFour() {
    QFETCH(int, fixMode);
    QFETCH(bool, opens);
    // A locale with a decimal comma changes nothing.
    const QLocale previous;
    // A German default locale formats decimals with a comma. The previous default is restored
    // before any comparison, so a failing row cannot leave it changed for later rows or tests.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString link = MapLink({fixMode, 55.7558f, 37.6173f});
    QLocale::setDefault(previous);
    if (!opens) {
        QCOMPARE(link, QString());
        return;
    }
    // 55.7558 and 37.6173 held in single precision are 55.7557983... and
    // 37.6172981...; nine significant digits.
    QCOMPARE(link, QStringLiteral("http://maps.example.com/maps?&hl=ru&q=55.7557983,37.6172981"
                                  "&ie=UTF8&output=html&zoom=0&zp=OO"));
}

// The button starts disabled, and enabling it by hand stands in for a fix. With fix mode 1 the
// click hands nothing over. With mode 3 exactly one link goes out, carrying the same nine-digit
// coordinates as the map link test.
void TestOutwardLinks::mapButton_handsTheLinkOverOnlyWithAFix() {
    Rig rig;
    auto* page = dynamic_cast<ControllerPanel*>(rig.window->page(sections::kController));
    QVERIFY(page);
    auto* button = rig.window->findChild<QPushButton*>("ButtonShowOnMap");
    QVERIFY(!button->isEnabled());
    QCOMPARE(button->toolTip(), QStringLiteral("Для этой функции требуется подключение к Интернет"));
    button->setEnabled(true);  // as a GPS fix would
    page->setGpsPosition({1, 55.7558f, 37.6173f});
    button->click();
    QVERIFY(Dialogs(rig).links.isEmpty());
    page->setGpsPosition({3, 55.7558f, 37.6173f});
    button->click();
    QCOMPARE(Dialogs(rig).links.size(), 1);
    QVERIFY(Dialogs(rig).links.first().contains("q=55.7557983,37.6172981"));
}

void TestOutwardLinks::aboutBox_labelsAndLinks() {
    Rig rig;
    QStringList seen;
    QString folder;
    // This callback runs while the about box is shown modally. It records the box's name, title
    // and five labels, then clicks both link labels so their hand-overs land in the fake.
    Dialogs(rig).onModal = [&seen, &folder](QDialog& dialog) {
        auto* box = qobject_cast<AboutBox*>(&dialog);
        QVERIFY(box);
        seen << box->objectName() << box->windowTitle();
        // In order, labels 1 to 5 hold the program title, the device version, the program version,
        // the site and the e-mail, as the expected list below shows.
        for (int n = 1; n <= 5; ++n) seen << box->label(n)->text();
        folder = box->workingFolderLabel()->text();
        QCOMPARE(box->label(4)->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(box->label(5)->cursor().shape(), Qt::PointingHandCursor);
        auto* ok = box->findChild<QPushButton*>("OKButton");
        QVERIFY(ok && ok->isDefault());
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        // Clicking label 4 hands over the site. Clicking label 5 hands over a mail link whose
        // subject is just the device name, not the full support subject.
        QTest::mouseClick(box->label(4), Qt::LeftButton);
        QTest::mouseClick(box->label(5), Qt::LeftButton);
    };
    rig.actions().Abaut->trigger();
    // The single count shows the menu action opens the box once and the label clicks open no
    // further dialog.
    QCOMPARE(Dialogs(rig).modals, 1);
    QCOMPARE(seen, (QStringList{"TAboutBox", "О программе", "Конфигуратор GSM контроллера KRX310",
                                "для версии устройства LT.01.01", "Ver. 1.2.1", "http://www.example.com",
                                "E-mail: support@example.com"}));
    // The working files' folder: the working directory the window started in.
    QCOMPARE(folder, QStringLiteral("Рабочая папка: ") + QDir::currentPath());
    QCOMPARE(Dialogs(rig).links,
             (QStringList{"http://www.example.com", "mailto:support@example.com?subject=KRX740"}));

    // The about words are the catalogue's.
    InterfaceTexts texts = rig.window->texts();
    // Only the caption words change; the version suffix after them still comes from the
    // identification.
    texts.aboutCaption = "About";
    texts.aboutForVersion = "for the device version";
    rig.window->setTexts(texts);
    seen.clear();
    rig.actions().Abaut->trigger();
    QCOMPARE(seen.at(1), QStringLiteral("About"));
    // Index 3 is label 2, because the object name and the title come first in the list.
    QCOMPARE(seen.at(3), QStringLiteral("for the device version LT.01.01"));
}

QTEST_MAIN(TestOutwardLinks)
#include "tst_outward_links.moc"
