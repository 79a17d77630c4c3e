/*
 * Lets the user pick a serial port and accepts only a port that opens. The combo box lists the
 * ports PortAccess offers, with each port's details as a tooltip and in a label that follows the
 * choice. OK sets the trimmed name on the port and tries to open it: on failure a warning is shown
 * and the dialog stays; on success the port is closed again and the dialog accepts. Any way the
 * dialog ends, done() reports the link state from ProbePort through linkStateChanged.
 */
#include "app/dialogs/port_dialog.h"

#include "app/shell/port_access.h"
#include "app/shell/user_dialogs.h"
#include "ui_port_dialog.h"

namespace krx {


TFormCOMPortConfig::TFormCOMPortConfig(PortAccess& port, UserDialogs& dialogs,
                                       const QString& caption, const QString& errorText,
                                       QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::PortDialog>()),
      port_(port),
      dialogs_(dialogs),
      errorText_(errorText) {
    ui_->setupUi(this);
    setWindowTitle(caption);
    ui_->ComComboBox1->addItems(port_.availablePorts());
    // Each port says what it is, so the USB adapter can be told apart.
    for (int i = 0; i < ui_->ComComboBox1->count(); ++i)
        ui_->ComComboBox1->setItemData(i, port_.portDetails(ui_->ComComboBox1->itemText(i)), Qt::ToolTipRole);
    connect(ui_->ComComboBox1, &QComboBox::currentTextChanged, this, [this](const QString& name) {
        ui_->LabelPortDetails->setText(name.trimmed().isEmpty() ? QString() : port_.portDetails(name.trimmed()));
    });
    ui_->ComComboBox1->setCurrentText(port_.portName());
    // Set directly as well, because a name that is already current emits no currentTextChanged.
    ui_->LabelPortDetails->setText(port_.portDetails(port_.portName()));
    connect(ui_->ButtonOK, &QPushButton::clicked, this, &TFormCOMPortConfig::tryChosenPort);
    connect(ui_->ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TFormCOMPortConfig::~TFormCOMPortConfig() = default;

void TFormCOMPortConfig::tryChosenPort() {
    // The name is set before the open, so it stays set on the port even when opening fails.
    port_.setPortName(ui_->ComComboBox1->currentText().trimmed());
    QString reason;
    if (!port_.open(&reason)) {
        dialogs_.warn(this, windowTitle(), errorText_, reason);
    }
    // The port's state decides, not open's result: a closed port reports kLinkDownText and leaves
    // the dialog up for another choice.
    if (!port_.isOpen()) {
        emit linkStateChanged(kLinkDownText);
        return;
    }
    // The port is only tried here; it is closed again, and its name is reported as the link before
    // accepting.
    port_.close();
    emit linkStateChanged(port_.portName());
    accept();
}

// Runs on accept and on reject alike, so a ProbePort report always ends the dialog, after any
// report from tryChosenPort.
void TFormCOMPortConfig::done(int result) {
    emit linkStateChanged(ProbePort(port_));
    QDialog::done(result);
}

}  // namespace krx
