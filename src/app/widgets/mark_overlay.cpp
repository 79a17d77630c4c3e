/*
 * Paints the change marks of one page from a child widget laid over it. The constructor makes the
 * overlay cover the page and ignore mouse and focus, and the event filter keeps its geometry equal
 * to the page's on every resize. setMarks replaces the list and repaints. paintEvent asks
 * PlaceRect where each setting is at that moment, so marks follow scrolling and hiding without
 * storing coordinates.
 */
#include "app/widgets/mark_overlay.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace krx {
namespace {

// Side in pixels of the circle; the triangle drawn beside a control has legs one pixel longer.
constexpr int kMarkSize = 7;

// A right triangle standing on `bottomLeft`, its legs `size` long.
QPainterPath Triangle(QPointF bottomLeft, qreal size) {
    QPainterPath triangle;
    triangle.moveTo(bottomLeft);
    triangle.lineTo(bottomLeft + QPointF(size, 0));
    // Up is negative y in widget coordinates, so the right angle sits at bottomLeft and the
    // slanted side faces up and to the right.
    triangle.lineTo(bottomLeft + QPointF(0, -size));
    triangle.closeSubpath();
    return triangle;
}

}  // namespace

QColor MarkColour(MarkKind kind) {
    // Any kind other than kMarkFromDefault gets the second colour.
    return kind == kMarkFromDefault ? QColor(0x1E, 0x88, 0xE5) : QColor(0xF5, 0x7C, 0x00);
}

QIcon NotInControllerIcon() {
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(MarkColour(kMarkNotInController));
    // Standing on (1, 11) with legs of 10, the triangle spans x 1..11 and y 1..11, leaving a
    // one-pixel margin in the 12-pixel square.
    painter.drawPath(Triangle(QPointF(1, 11), 10));
    return QIcon(pixmap);
}

MarkOverlay::MarkOverlay(QWidget* page) : QWidget(page) {
    setObjectName(QStringLiteral("ChangeMarkOverlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(page->rect());
    // The page's resize events reach eventFilter, which keeps the overlay covering the whole page.
    page->installEventFilter(this);
    // Raised above its sibling controls so its painting lands on top of them.
    raise();
    show();
}

void MarkOverlay::setMarks(QVector<SettingMark> marks) {
    marks_ = std::move(marks);
    // Raised again because controls added to the page after construction would otherwise lie above
    // the overlay.
    raise();
    update();
}

bool MarkOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
    }
    // The event is never consumed, so the page still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void MarkOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const SettingMark& mark : marks_) {
        const QRect r = PlaceRect(mark.place, *parentWidget());
        // Hidden controls and cells scrolled out of view get an empty rectangle and no mark.
        if (r.isEmpty()) continue;
        // Left of a control, where its label's text does not reach; inside
        // a cell, whose neighbours touch it.
        const int left = mark.place.isCell() ? r.left() + 1 : r.left() - kMarkSize - 2;
        if (mark.kinds & kMarkFromDefault) {
            painter.setBrush(MarkColour(kMarkFromDefault));
            // The circle sits at the top of the left column, one pixel below the control's top; a
            // control at x=100 gets a circle over x 91..97.
            painter.drawEllipse(QRect(left, r.top() + 1, kMarkSize, kMarkSize));
        }
        if (mark.kinds & kMarkNotInController) {
            painter.setBrush(MarkColour(kMarkNotInController));
            // The triangle sits at the bottom of the same column with legs of 8, so a setting with
            // both kinds shows both shapes stacked one above the other.
            painter.drawPath(Triangle(QPointF(left, r.bottom() - 1), kMarkSize + 1));
        }
    }
}

}  // namespace krx
