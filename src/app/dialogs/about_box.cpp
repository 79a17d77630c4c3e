/*
 * Fills the dialog from its generated form with the captions passed in, the program version and
 * the working folder, and turns two labels, web and mail, into clickable links. The dialog filters
 * its own link labels: a left-button release on one emits linkRequested with that link, and
 * opening it is left to whoever connects to the signal.
 */
#include "app/dialogs/about_box.h"

#include <QDir>
#include <QMouseEvent>

#include "app/shell/outward_links.h"
#include "app/shell/product_settings.h"
#include "config/program_version.h"
#include "ui_about_box.h"

namespace krx {

AboutBox::AboutBox(const QString& caption, const QString& forVersion, const QString& windowCaption,
                   const QString& workingFolder, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::AboutBox>()) {
    ui_->setupUi(this);
    setWindowTitle(caption);
    ui_->Label1->setText(windowCaption);
    // The controller version this program supports.
    ui_->Label2->setText(forVersion + QLatin1Char(' ') + "LT" + "." + "01.01");
    ui_->Label3->setText(QStringLiteral("Ver. ") + QString::fromLatin1(kProgramVersion));
    ui_->LabelWorkingFolder->setText(tr("Рабочая папка: %1").arg(QDir::toNativeSeparators(workingFolder)));
    ui_->Label4->setText(QString::fromLatin1(product::kWebAddress));
    ui_->Label5->setText(QStringLiteral("E-mail: ") + product::kSupportAddress);
    // Both link labels get a hand cursor, an underline and blue text so they look like links, and
    // the dialog installs itself as their event filter, which is how eventFilter sees their
    // clicks.
    for (QLabel* link : {ui_->Label4, ui_->Label5}) {
        link->setCursor(Qt::PointingHandCursor);
        QFont font = link->font();
        font.setUnderline(true);
        link->setFont(font);
        link->setStyleSheet(QStringLiteral("color: #0000ff;"));
        link->installEventFilter(this);
    }
    connect(ui_->OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

AboutBox::~AboutBox() = default;

QLabel* AboutBox::workingFolderLabel() const { return ui_->LabelWorkingFolder; }

// Numbers 1 to 5 map onto Label1 to Label5; any other number gives nullptr, so callers must check
// the result.
QLabel* AboutBox::label(int number) const {
    switch (number) {
    case 1: return ui_->Label1;
    case 2: return ui_->Label2;
    case 3: return ui_->Label3;
    case 4: return ui_->Label4;
    case 5: return ui_->Label5;
    default: return nullptr;
    }
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == ui_->Label4) emit linkRequested(QString::fromLatin1(product::kWebAddress));
        // The mail label emits AboutMailLink() rather than the text it shows, which carries an
        // "E-mail: " prefix.
        if (watched == ui_->Label5) emit linkRequested(AboutMailLink());
    }
    // The release is not consumed here; the result is left to QDialog::eventFilter.
    return QDialog::eventFilter(watched, event);
}

}  // namespace krx
