/*
 * Collects the captions shown around a setting's control: its own text or its grid column heading,
 * then the nearest label beside it in its layout, then the titles of the group boxes around it.
 * LabelBeside finds the layout that directly holds the control with the recursive LayoutHolding.
 * It then reads a grid row leftwards, or the box item just before the control.
 */
#include "app/widgets/setting_captions.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTableWidget>

namespace krx {
namespace {

// The layout below `layout` that holds `widget` as one of its own items.
QLayout* LayoutHolding(QLayout* layout, const QWidget* widget) {
    // Items are compared by widget pointer, depth first; the first layout found that holds the
    // control wins, nested layouts included.
    if (!layout) return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget) return layout;
        if (QLayout* inner = LayoutHolding(item->layout(), widget)) return inner;
    }
    return nullptr;
}

QString LabelText(QLayoutItem* item) {
    // Null items, spacers and widgets that are not labels all give an empty text.
    auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    return label ? label->text() : QString();
}

// The label left of the control in a grid's row, or the one before it in a box.
QString LabelBeside(const QWidget& control) {
    QWidget* parent = control.parentWidget();
    QLayout* layout = parent ? LayoutHolding(parent->layout(), &control) : nullptr;
    // A control with no parent, or one outside its parent's layout tree, has no label.
    if (!layout) return {};
    const int index = layout->indexOf(&control);
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        int row = 0, column = 0, rows = 0, columns = 0;
        // Only the control's top-left row and column are used; its row and column spans are
        // ignored.
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        // Walks left from the column before the control; the nearest non-empty label wins, so
        // empty cells and other widgets are skipped.
        for (int c = column - 1; c >= 0; --c) {
            const QString text = LabelText(grid->itemAtPosition(row, c));
            if (!text.isEmpty()) return text;
        }
        return {};
    }
    // In a box only the immediately preceding item counts; in a vertical box that is the item
    // above.
    if (qobject_cast<QBoxLayout*>(layout) && index > 0) return LabelText(layout->itemAt(index - 1));
    return {};
}

}  // namespace

QStringList SettingCaptions(const SettingPlace& place, const QWidget& page) {
    QStringList captions;
    // A place with no control yields no captions.
    if (!place.found()) return captions;
    const QWidget* control = place.control;
    if (place.isCell()) {
        // The grid's column heading names the cell.
        if (auto* grid = qobject_cast<const QTableWidget*>(control)) {
            // A column without a heading item gives no caption.
            if (QTableWidgetItem* heading = grid->horizontalHeaderItem(place.column)) {
                captions << heading->text().trimmed();
            }
        }
    } else if (auto* button = qobject_cast<const QAbstractButton*>(control)) {
        // Button text is kept as it is, while headings and group titles are trimmed.
        captions << button->text();
    }
    // For a cell this looks beside the grid widget itself, not the cell.
    const QString beside = LabelBeside(*control);
    if (!beside.isEmpty()) captions << beside;
    // Group titles are added innermost first, and the walk stops before the page, so the page's
    // own title is never included.
    for (const QWidget* w = control->parentWidget(); w && w != &page; w = w->parentWidget()) {
        if (auto* box = qobject_cast<const QGroupBox*>(w)) captions << box->title().trimmed();
    }
    // Drops the empty entries left by blank titles, headings or button texts.
    captions.removeAll(QString());
    return captions;
}

}  // namespace krx
