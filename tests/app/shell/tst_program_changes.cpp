// "Программировать изменения" (Shift+F5) from the window: the same operation
// as krxctl's program --changed-only, through the same device gate. It
// writes and verifies exactly the blocks that differ, then restarts the
// controller; with nothing to write it says so and writes nothing.

#include <QtTest>
#include <memory>

#include "common/operation_frames.h"
#include "config/default_image.h"
#include "support/sim_window_rig.h"
#include "support/working_directory.h"

using namespace krx;
using namespace krx::test::code;
using krx::test::Rig;

class TestProgramChanges : public QObject {
    Q_OBJECT
private slots:
    void init() { workingDirectory_ = std::make_unique<krx::test::ScopedWorkingDirectory>(); }
    void cleanup() { workingDirectory_.reset(); }
    void twoEdits_writeExactlyTheirBlocks_andTheControllerHoldsTheEditorsBody();
    void nothingDiffers_writesNothing_andSaysSo();

private:
    std::unique_ptr<krx::test::ScopedWorkingDirectory> workingDirectory_;
};

// The simulated controller's area 1 is set equal to the editor's body first, so exactly the two
// edits below differ from it.
void TestProgramChanges::twoEdits_writeExactlyTheirBlocks_andTheControllerHoldsTheEditorsBody() {
    Rig rig;
    ConfiguratorWindow& w = *rig.window;
    QVERIFY(krx::test::WaitIdle(rig));
    rig.setArea(1, w.image().body());
    // Connection 2's phone (body offset 104: block 0) and the upper
    // temperature border (2844: block 11, 2816..3071).
    QVERIFY(krx::test::TypeSetting(rig, SectionId::FromIndex(3), "Phone", "+79005550011"));
    w.selectSection(sections::kPower);
    QVERIFY(krx::test::ChangeControl(w.page(sections::kPower)->placeOf("TemperatHiBorder")));
    // Waits until the slider change reaches byte 2844 of the editor's image, so the two bodies
    // differ there before programming.
    QTRY_VERIFY(w.image().body()[2844] != rig.area(1)[2844]);
    rig.quiet();

    QVERIFY(rig.actions().ProgramChanged->isEnabled());
    // Besides being enabled, the action must carry the Shift+F5 shortcut.
    QCOMPARE(rig.actions().ProgramChanged->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F5));
    rig.actions().ProgramChanged->trigger();
    QVERIFY(krx::test::WaitIdle(rig));

    // The controller is identified and given the password, then all 21 blocks of area 1 are read
    // to compare. Each differing block is written and read back, block 0 first and then block 11,
    // and the controller is restarted last.
    const auto codes = krx::test::Join({{kIdent, kPassword}, krx::test::Repeat(kReadArea1, 21),
                                        {kWriteArea1, kReadArea1, kWriteArea1, kReadArea1, kRestart}});
    // The commands of the whole operation are compared byte for byte, so any extra or missing
    // write fails the test.
    QCOMPARE(rig.operationCommands(), QByteArray(reinterpret_cast<const char*>(codes.data()), qsizetype(codes.size())));
    const std::vector<krx::test::Frame> frames = *rig.framesAtMonitorStart;
    // Frames 0 and 1 are ident and password and frames 2 to 22 are the 21 reads, so the first
    // write is frame 23. It covers a whole block: address 0, 256 bytes.
    QCOMPARE(krx::test::FrameAddress(frames.at(23)), 0u);
    QCOMPARE(krx::test::FrameCount(frames.at(23)), std::uint16_t(256));
    QCOMPARE(krx::test::FrameAddress(frames.at(24)), 0u);
    // Block 11 starts at 11 × 256 = 2816, which is where the temperature border at 2844 falls.
    QCOMPARE(krx::test::FrameAddress(frames.at(25)), 2816u);
    QCOMPARE(krx::test::FrameAddress(frames.at(26)), 2816u);
    const auto body = w.image().body();
    // After programming, the controller's area holds the editor's body byte for byte.
    QCOMPARE(rig.area(1), std::vector<std::uint8_t>(body.begin(), body.end()));
    QVERIFY2(rig.actionText().endsWith(QStringLiteral("Записано блоков: 2 из 21")), qPrintable(rig.actionText()));
}

// With area 1 already equal to the body, the comparing reads are the only traffic: there are no
// writes and no restart, and the action text reports the match.
void TestProgramChanges::nothingDiffers_writesNothing_andSaysSo() {
    Rig rig;
    ConfiguratorWindow& w = *rig.window;
    QVERIFY(krx::test::WaitIdle(rig));
    rig.setArea(1, w.image().body());
    rig.quiet();
    rig.actions().ProgramChanged->trigger();
    QVERIFY(krx::test::WaitIdle(rig));
    const auto codes = krx::test::Join({{kIdent, kPassword}, krx::test::Repeat(kReadArea1, 21)});
    QCOMPARE(rig.operationCommands(), QByteArray(reinterpret_cast<const char*>(codes.data()), qsizetype(codes.size())));
    QCOMPARE(rig.actionText(), QStringLiteral("Данные в памяти контроллера аналогичны текущим"));
}

QTEST_MAIN(TestProgramChanges)
#include "tst_program_changes.moc"
