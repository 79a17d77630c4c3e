// krxctl's configuration texts: dump and load give a file back byte for
// byte, a faulty text writes no file, diff names the differing settings of
// any mix of files and texts, and compare names them against the controller.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "cli_fixture.h"
#include "config/cp1251.h"
#include "config/default_image.h"

using namespace krx;
using krx::test::Cli;

namespace {

// Whole content of a file, or an empty array when it cannot be opened.
QByteArray Contents(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only when the file was opened and every byte written; Truncate drops any earlier, longer
// content.
bool Put(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Writes exactly `width` bytes of the image at `offset`: the CP1251 form of the text, cut off
// after `width` bytes or padded with zeros, e.g. the 12 bytes of "+79031234567" and then four
// zeros in a 16-byte field.
void PutText(ConfigImage& image, std::size_t offset, std::string_view utf8, std::size_t width) {
    const std::string bytes = Utf8ToCp1251(utf8);
    for (std::size_t i = 0; i < width; ++i) image.bytes()[offset + i] = i < bytes.size() ? std::uint8_t(bytes[i]) : 0;
}

// The default body with a phone for connection 2 (record at 68 + 36), task 3
// at 08:30 (2680 + 32: hour in byte 5, minute in byte 6) and scenario 2's
// step 4 (2196 + 34 + 8), by default L2 (low, 200 ms), 2.5 s high.
ConfigImage ThreeEdits() {
    // Offsets index bytes(), the whole image, as the record offsets in the comment above do.
    ConfigImage image = DefaultImage();
    PutText(image, 104, "+79031234567", 16);
    // 2717 is 2680 + 32 + 5: the low five bits take hour 8 and the top three bits (mask 0xE0) keep
    // their value.
    image.bytes()[2717] = static_cast<std::uint8_t>((image.bytes()[2717] & 0xE0) | 8);
    // 2718 is 2680 + 32 + 6: the low six bits take minute 30 and the top two bits (mask 0xC0) keep
    // their value.
    image.bytes()[2718] = static_cast<std::uint8_t>((image.bytes()[2718] & 0xC0) | 30);
    // 2238 is 2196 + 34 + 8; 25 shows in the diff as Duration 2 -> 25, and the whole next byte is
    // set to 0x80, which shows as High false -> true.
    image.bytes()[2238] = 25;
    image.bytes()[2239] = 0x80;
    return image;
}

}  // namespace

// Each test builds its own Cli fixture, whose path() places files in the fixture's folder and
// whose controller is the simulated one the port commands talk to.
class TestKrxctlText : public QObject {
    Q_OBJECT
private slots:
    void dumpThenLoad_givesTheFileBackByteForByte();
    void dump_jsonToStdout();
    void load_faultyText_namesTheLine_andWritesNoFile();
    void loadOnto_changesOnlyTheListedSettings_keepsEveryOtherByte();
    void loadOnto_badPart_isRefusedWithItsLine_andWritesNoFile_data();
    void loadOnto_badPart_isRefusedWithItsLine_andWritesNoFile();
    void dumpChanged_listsOnlyWhatDiffersFromTheDefaults();
    void diff_namesTheChangedSettings_data();
    void diff_namesTheChangedSettings();
    void diff_unmappedByte_isListedByOffset();
    void diff_unusableFile_exit4();
    void compare_printsTheDiffAgainstTheController();
    void report_withTheControllersIdentification();
};

void TestKrxctlText::dumpThenLoad_givesTheFileBackByteForByte() {
    Cli cli;
    ConfigImage image = ThreeEdits();
    // Byte 3000 belongs to no setting, so back.cnt matching file byte for byte shows the text
    // carries such bytes as well.
    image.bytes()[3000] = 0x5A;  // a byte of the larger model
    const QString file = cli.writeFile(image, "site.cnt");
    const QString text = cli.path("site.toml");
    auto r = cli.run({"dump", file, "-o", text});
    QCOMPARE(r.exitCode, 0);
    QVERIFY(Contents(text).contains("Phone = \"+79031234567\""));
    r = cli.run({"load", text, "-o", cli.path("back.cnt")});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(Contents(cli.path("back.cnt")), Contents(file));
    // Without -o the text goes to stdout, the same as the file.
    r = cli.run({"dump", file});
    QCOMPARE(r.exitCode, 0);
    // Without -o the text goes to stdout and equals the file written with -o, byte for byte.
    QCOMPARE(r.out.toUtf8(), Contents(text));
}

void TestKrxctlText::dump_jsonToStdout() {
    Cli cli;
    // The phone is checked as the first setting of the third section, the one headed "Соединение
    // 2".
    const auto r = cli.run({"dump", cli.writeFile(ThreeEdits()), "--format", "json"});
    QCOMPARE(r.exitCode, 0);
    const QJsonObject root = QJsonDocument::fromJson(r.out.toUtf8()).object();
    const QJsonObject connection2 = root.value("sections").toArray().at(2).toObject();
    QCOMPARE(connection2.value("section").toString(), QStringLiteral("Соединение 2"));
    const QJsonObject phone = connection2.value("settings").toArray().at(0).toObject();
    QCOMPARE(phone.value("setting").toString(), QStringLiteral("Phone"));
    QCOMPARE(phone.value("value").toString(), QStringLiteral("+79031234567"));
    // An unknown format gives 2 although x.cnt does not exist, so the format is refused before any
    // file is read.
    QCOMPARE(cli.run({"dump", "x.cnt", "--format", "yaml"}).exitCode, 2);
}

void TestKrxctlText::load_faultyText_namesTheLine_andWritesNoFile() {
    Cli cli;
    const QString text = cli.path("bad.toml");
    QVERIFY(cli.run({"dump", cli.writeFile(DefaultImage()), "-o", text}).exitCode == 0);
    QByteArray bytes = Contents(text);
    const qsizetype at = bytes.indexOf("ACK = true");
    QVERIFY(at > 0);
    // The line number is one more than the newlines before the match, the way the error message
    // counts lines.
    const int line = int(bytes.left(at).count('\n')) + 1;
    // The 10 bytes of "ACK = true" become "ACK = yes", which is not a valid boolean.
    bytes.replace(at, 10, "ACK = yes");
    QVERIFY(Put(text, bytes));
    const QString target = cli.path("kept.cnt");
    // A target that already exists must keep its old content when loading fails.
    QVERIFY(Put(target, "what was there"));
    const auto r = cli.run({"load", text, "-o", target});
    QCOMPARE(r.exitCode, 4);
    QVERIFY2(r.err.contains(QString("line %1").arg(line)), qPrintable(r.err));
    QCOMPARE(Contents(target), QByteArray("what was there"));
    QVERIFY(!QFile::exists(cli.path("never.cnt")));
    QCOMPARE(cli.run({"load", text, "-o", cli.path("never.cnt")}).exitCode, 4);
    QVERIFY(!QFile::exists(cli.path("never.cnt")));
}

void TestKrxctlText::loadOnto_changesOnlyTheListedSettings_keepsEveryOtherByte() {
    Cli cli;
    ConfigImage base = ThreeEdits();
    base.bytes()[3000] = 0x5A;  // a byte of no setting
    const QString baseFile = cli.writeFile(base, "base.cnt");
    QVERIFY(Put(cli.path("preset.toml"), QStringLiteral("format = 1\n"
                                                         "[\"Соединение 1\"]\n"
                                                         "Phone = \"+79990001122\"\n"
                                                         "[\"Часы, планировщик задач\"]\n"
                                                         "TimeZone = 10\n").toUtf8()));
    const auto r = cli.run({"load", cli.path("preset.toml"), "--onto", baseFile, "-o", cli.path("out.cnt")});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // Connection 1's phone is 16 bytes of text at 68; the time zone at 2672
    // holds the hours from UTC, index 10 being -2.
    ConfigImage expected = base;
    const QByteArray phone("+79990001122");
    for (int i = 0; i < 16; ++i) expected.bytes()[68 + i] = i < phone.size() ? std::uint8_t(phone[i]) : 0;
    expected.bytes()[2672] = 0xFE;
    const QByteArray file = Contents(cli.path("out.cnt"));
    // The expected image goes through the same writer, so the file headers compare equal too.
    QCOMPARE(file, Contents(cli.writeFile(expected, "expected.cnt")));
    // A text given as the base serves as well.
    QCOMPARE(cli.run({"dump", baseFile, "-o", cli.path("base.toml")}).exitCode, 0);
    // The base given as a dumped text produces the same output file as the .cnt base.
    QCOMPARE(cli.run({"load", cli.path("preset.toml"), "--onto", cli.path("base.toml"), "-o", cli.path("out2.cnt")}).exitCode, 0);
    QCOMPARE(Contents(cli.path("out2.cnt")), file);
    // Without --onto the text must still be whole.
    const auto whole = cli.run({"load", cli.path("preset.toml"), "-o", cli.path("never.cnt")});
    QCOMPARE(whole.exitCode, 4);
    QVERIFY(!QFile::exists(cli.path("never.cnt")));
}

void TestKrxctlText::loadOnto_badPart_isRefusedWithItsLine_andWritesNoFile_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("says");
    const QByteArray head = "format = 1\n[\"Соединение 2\"]\nPhone = \"1\"\n";
    QTest::newRow("unknown name") << head + "Phon = \"2\"\n" << "line 4: \"Соединение 2\" Phon: no setting of this name";
    QTest::newRow("value out of its range")
        << head + "[\"Сценарии управления\"]\nScenario1.Step1.Duration = -1\n"
        << "line 5: \"Сценарии управления\" Scenario1.Step1.Duration: a whole number from";
    QTest::newRow("item beyond its list")
        << head + "[\"Часы, планировщик задач\"]\nTimeZone = 99\n"
        << "line 5: \"Часы, планировщик задач\" TimeZone: an item index from -1 to 25";
    // A .cnt file header given as text is refused as a whole, not at any line.
    QTest::newRow("a .cnt file is no text") << QByteArray("[KRXControllerConfiguration_v01.02]") << "not a configuration text";
}

void TestKrxctlText::loadOnto_badPart_isRefusedWithItsLine_andWritesNoFile() {
    QFETCH(QByteArray, text);
    QFETCH(QString, says);
    Cli cli;
    QVERIFY(Put(cli.path("bad.toml"), text));
    const QString target = cli.path("kept.cnt");
    QVERIFY(Put(target, "what was there"));
    const auto r = cli.run({"load", cli.path("bad.toml"), "--onto", cli.writeFile(DefaultImage()), "-o", target});
    QCOMPARE(r.exitCode, 4);
    QVERIFY2(r.err.contains(says), qPrintable(r.err));
    QCOMPARE(Contents(target), QByteArray("what was there"));
    // A base that cannot be read is a file fault too.
    QCOMPARE(cli.run({"load", cli.path("bad.toml"), "--onto", cli.path("missing.cnt"), "-o", target}).exitCode, 4);
    QCOMPARE(cli.run({"load", cli.path("bad.toml"), "--onto", "", "-o", target}).exitCode, 2);
}

void TestKrxctlText::dumpChanged_listsOnlyWhatDiffersFromTheDefaults() {
    Cli cli;
    // On the default image --changed prints nothing but comments and the "format = 1" line.
    const auto none = cli.run({"dump", cli.writeFile(DefaultImage(), "default.cnt"), "--changed"});
    QCOMPARE(none.exitCode, 0);
    for (const QString& line : none.out.split('\n', Qt::SkipEmptyParts))
        QVERIFY2(line.startsWith('#') || line == "format = 1", qPrintable(line));
    const auto some = cli.run({"dump", cli.writeFile(ThreeEdits(), "edited.cnt"), "--changed"});
    QCOMPARE(some.exitCode, 0);
    QStringList settings;
    for (const QString& line : some.out.split('\n', Qt::SkipEmptyParts))
        if (!line.startsWith('#') && line != "format = 1") settings << line;
    // Exactly the three sections touched by ThreeEdits and their four settings remain, in the
    // order of the sections.
    QCOMPARE(settings, QStringList({"[\"Соединение 2\"]", "Phone = \"+79031234567\"",
                                    "[\"Часы, планировщик задач\"]", "SchedulerTask3.Time = \"08:30\"",
                                    "[\"Сценарии управления\"]", "Scenario2.Step4.High = true",
                                    "Scenario2.Step4.Duration = 25"}));
    // The preset puts the edits back onto the defaults.
    QVERIFY(Put(cli.path("preset.toml"), some.out.toUtf8()));
    // Loading the changed-only text onto the defaults rebuilds edited.cnt byte for byte, so the
    // dump holds every difference.
    QCOMPARE(cli.run({"load", cli.path("preset.toml"), "--onto", cli.path("default.cnt"), "-o", cli.path("back.cnt")}).exitCode, 0);
    QCOMPARE(Contents(cli.path("back.cnt")), Contents(cli.path("edited.cnt")));
}

// Each of the two diff inputs is given either as a .cnt file or as its dumped text.
void TestKrxctlText::diff_namesTheChangedSettings_data() {
    QTest::addColumn<bool>("aAsText");
    QTest::addColumn<bool>("bAsText");
    QTest::newRow("two files") << false << false;
    QTest::newRow("file and text") << false << true;
    QTest::newRow("text and file") << true << false;
    QTest::newRow("two texts") << true << true;
}

void TestKrxctlText::diff_namesTheChangedSettings() {
    QFETCH(bool, aAsText);
    QFETCH(bool, bAsText);
    Cli cli;
    QString a = cli.writeFile(DefaultImage(), "a.cnt");
    QString b = cli.writeFile(ThreeEdits(), "b.cnt");
    // The elements of a braced list are evaluated left to right, so the old .cnt path in `a` is
    // copied before the assignment makes `a` the text path.
    if (aAsText) QCOMPARE(cli.run({"dump", a, "-o", a = cli.path("a.toml")}).exitCode, 0);
    if (bAsText) QCOMPARE(cli.run({"dump", b, "-o", b = cli.path("b.toml")}).exitCode, 0);
    const auto r = cli.run({"diff", a, b});
    // diff exits 1 on a difference and prints one line per setting as "old -> new", first file to
    // second.
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.out, QStringLiteral("\"Соединение 2\"  Phone: \"\" -> \"+79031234567\"\n"
                                   "\"Часы, планировщик задач\"  SchedulerTask3.Time: \"00:00\" -> \"08:30\"\n"
                                   "\"Сценарии управления\"  Scenario2.Step4.High: false -> true\n"
                                   "\"Сценарии управления\"  Scenario2.Step4.Duration: 2 -> 25\n"));
    // Equal inputs give code 0 and nothing on stdout.
    QCOMPARE(cli.run({"diff", a, a}).exitCode, 0);
    QCOMPARE(cli.run({"diff", a, a}).out, QString());
}

void TestKrxctlText::diff_unmappedByte_isListedByOffset() {
    Cli cli;
    ConfigImage other = DefaultImage();
    // XOR with 0x81 always changes byte 3000, which belongs to no setting, so it appears under
    // "bytes" by its offset and "differences" stays empty.
    other.bytes()[3000] ^= 0x81;
    const auto r = cli.run({"diff", cli.writeFile(DefaultImage(), "a.cnt"), cli.writeFile(other, "b.cnt"), "--json"});
    QCOMPARE(r.exitCode, 1);
    const QJsonObject root = QJsonDocument::fromJson(r.out.toUtf8()).object();
    QCOMPARE(root.value("differences").toArray().size(), 0);
    const QJsonArray bytes = root.value("bytes").toArray();
    QCOMPARE(bytes.size(), 1);
    QCOMPARE(bytes.at(0).toObject().value("offset").toInt(), 3000);
    QCOMPARE(bytes.at(0).toObject().value("b").toInt(), DefaultImage().bytes()[3000] ^ 0x81);
}

void TestKrxctlText::diff_unusableFile_exit4() {
    Cli cli;
    const QString good = cli.writeFile(DefaultImage());
    QCOMPARE(cli.run({"diff", good, cli.path("missing.cnt")}).exitCode, 4);
    QVERIFY(Put(cli.path("junk.toml"), "not = [toml"));
    const auto r = cli.run({"diff", cli.path("junk.toml"), good});
    QCOMPARE(r.exitCode, 4);
    QVERIFY(r.err.contains("line 1"));
    QCOMPARE(cli.run({"diff", good}).exitCode, 2);
}

void TestKrxctlText::compare_printsTheDiffAgainstTheController() {
    Cli cli;
    // The controller holds the edits and the file the defaults, so each line reads from the file's
    // value to the controller's, e.g. "" -> "+79031234567".
    cli.controller->setArea(1, ThreeEdits().body());
    const auto r = cli.run(cli.onPort({"compare", cli.writeFile(DefaultImage())}));
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.err, QStringLiteral("Данные в памяти контроллера отличаются от текущих\n"));
    QVERIFY2(r.out.startsWith(QStringLiteral("\"Соединение 2\"  Phone: \"\" -> \"+79031234567\"\n")), qPrintable(r.out));
    QVERIFY(r.out.contains(QStringLiteral("SchedulerTask3.Time: \"00:00\" -> \"08:30\"")));
    // Equal: nothing but the controller's answer.
    const auto same = cli.run(cli.onPort({"compare", cli.writeFile(ThreeEdits(), "same.cnt")}));
    QCOMPARE(same.exitCode, 0);
    QVERIFY(!same.out.contains("->"));
}

// The report's format follows the -o extension: html or pdf are accepted, while docx or a missing
// -o give 2, and a missing input gives 4 and leaves no output file.
void TestKrxctlText::report_withTheControllersIdentification() {
    Cli cli;
    const QString file = cli.writeFile(ThreeEdits());
    auto r = cli.run({"report", file, "-o", cli.path("r.html")});
    QCOMPARE(r.exitCode, 0);
    QString html = QString::fromUtf8(Contents(cli.path("r.html")));
    QVERIFY(html.contains(QStringLiteral("<td>Соединение 2</td><td>+79031234567</td>")));
    QVERIFY(!html.contains(QStringLiteral("Идентификация контроллера")));
    // Without a port no request reaches the controller and the report has no identification
    // section.
    QVERIFY(cli.controller->requests().empty());  // no port given: no controller asked

    r = cli.run(cli.onPort({"report", file, "-o", cli.path("r.pdf")}));
    QCOMPARE(r.exitCode, 0);
    QVERIFY(Contents(cli.path("r.pdf")).startsWith("%PDF-"));
    // With a port exactly one request is sent, command 5, and the PDF begins with its "%PDF-"
    // signature.
    QCOMPARE(cli.commands(), std::vector<std::uint8_t>{5});  // the identification only
    r = cli.run(cli.onPort({"report", file, "-o", cli.path("id.html")}));
    html = QString::fromUtf8(Contents(cli.path("id.html")));
    QVERIFY(html.contains(QStringLiteral("Идентификация контроллера")));
    // The IMEI in the report equals what the imei command prints for the same controller.
    QVERIFY(html.contains(QStringLiteral("<td>IMEI</td><td>") + cli.run(cli.onPort({"imei"})).out.trimmed() + "</td>"));

    QCOMPARE(cli.run({"report", file}).exitCode, 2);
    QCOMPARE(cli.run({"report", file, "-o", cli.path("r.docx")}).exitCode, 2);
    QCOMPARE(cli.run({"report", cli.path("missing.cnt"), "-o", cli.path("m.pdf")}).exitCode, 4);
    QVERIFY(!QFile::exists(cli.path("m.pdf")));
}

QTEST_MAIN(TestKrxctlText)
#include "tst_krxctl_text.moc"
