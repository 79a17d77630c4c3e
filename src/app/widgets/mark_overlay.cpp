#include "app/widgets/mark_overlay.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTableWidget>

namespace krx {
namespace {

// Saturated enough to read on light and dark palettes alike.
const QColor kFromDefaultColour(0x1E, 0x88, 0xE5);
const QColor kNotInControllerColour(0xF5, 0x7C, 0x00);
constexpr int kMarkSize = 7;

}  // namespace

MarkOverlay::MarkOverlay(QWidget* page) : QWidget(page) {
    setObjectName(QStringLiteral("ChangeMarkOverlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(page->rect());
    page->installEventFilter(this);
    raise();
    show();
}

void MarkOverlay::setMarks(QVector<SettingMark> marks) {
    marks_ = std::move(marks);
    raise();
    update();
}

bool MarkOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
    }
    return QWidget::eventFilter(watched, event);
}

QRect MarkOverlay::markedRect(const SettingPlace& place) const {
    QWidget* page = parentWidget();
    if (!place.found() || !place.control->isVisibleTo(page)) return {};
    if (!place.isCell()) {
        return {place.control->mapTo(page, QPoint(0, 0)), place.control->size()};
    }
    auto* grid = qobject_cast<QTableWidget*>(place.control);
    if (!grid) return {};
    const QRect cell = grid->visualRect(grid->model()->index(place.row, place.column));
    const QRect shown = cell.intersected(grid->viewport()->rect());
    if (shown.isEmpty()) return {};
    return {grid->viewport()->mapTo(page, shown.topLeft()), shown.size()};
}

void MarkOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const SettingMark& mark : marks_) {
        const QRect r = markedRect(mark.place);
        if (r.isEmpty()) continue;
        // Left of a control, where its label's text does not reach; inside
        // a cell, whose neighbours touch it.
        const int left = mark.place.isCell() ? r.left() + 1 : r.left() - kMarkSize - 2;
        if (mark.kinds & kMarkFromDefault) {
            painter.setBrush(kFromDefaultColour);
            painter.drawEllipse(QRect(left, r.top() + 1, kMarkSize, kMarkSize));
        }
        if (mark.kinds & kMarkNotInController) {
            painter.setBrush(kNotInControllerColour);
            const QPointF a(left, r.bottom() - 1);
            QPainterPath triangle;
            triangle.moveTo(a);
            triangle.lineTo(a + QPointF(kMarkSize + 1, 0));
            triangle.lineTo(a + QPointF(0, -(kMarkSize + 1)));
            triangle.closeSubpath();
            painter.drawPath(triangle);
        }
    }
}

}  // namespace krx
