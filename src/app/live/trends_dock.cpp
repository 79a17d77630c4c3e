/*
 * Draws the TrendRecorder's store in a dock: one line chart per quantity and a scatter chart of
 * events. The timer, the window list, unpausing and the dock becoming visible all call refresh.
 * refresh picks a time range and hands it to zoomTo, which reads each shown plot's points and
 * marks the plot stale. drawStale then draws the stale charts, only those in the scroll area's
 * sight unless the reach is Everything. Dragging on one chart pauses and zooms every chart to that
 * time. The cursor and the CSV export use the points last read; the PNG export first draws
 * everything.
 */
#include "app/live/trends_dock.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QFile>
#include <QGraphicsLineItem>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPushButton>
#include <QScatterSeries>
#include <QScrollArea>
#include <QTimer>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "app/live/trend_recorder.h"
#include "app/shell/configurator_window.h"
#include "monitor/status_sample.h"

namespace krx {
namespace {

// The timer ticks every half second, but a tick refreshes only while the dock is visible and not
// paused, and draws only what is in sight.
constexpr int kRefreshMs = 500;
// A chart is about a thousand pixels wide: more points draw nothing more.
constexpr int kMostPoints = 1000;
constexpr int kChartHeight = 210;

// Each list entry's span in ms. kEverything, or any other index, gives 0, which refresh takes to
// mean starting from the first kept sample.
qint64 WindowMs(int window) {
    switch (window) {
        case TrendsDock::kMinute: return 60'000;
        case TrendsDock::kTenMinutes: return 600'000;
        case TrendsDock::kHour: return 3'600'000;
        default: return 0;
    }
}

// The points of one stretch: a range of an interval as its low and high.
void Append(QList<QPointF>& line, const TrendPoint& p) {
    // Each TrendPoint adds one point, or two at the same time when low and high differ, so an
    // interval's range shows as a vertical stroke: low 220 and high 231 at t give (t,220) and
    // (t,231).
    line.append(QPointF(double(p.ms), p.low));
    if (p.high != p.low) line.append(QPointF(double(p.ms), p.high));
}

}  // namespace

TrendsDock::TrendsDock(ConfiguratorWindow& window, TrendRecorder& recorder)
    : QDockWidget(tr("Графики"), &window), window_(window), recorder_(recorder) {
    setObjectName(QStringLiteral("TrendsDock"));
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);

    auto* bar = new QHBoxLayout;
    window_choice_ = new QComboBox(body);
    window_choice_->setObjectName(QStringLiteral("TrendWindow"));
    window_choice_->addItems({tr("1 мин"), tr("10 мин"), tr("1 ч"), tr("Всё")});
    window_choice_->setCurrentIndex(kTenMinutes);
    pause_ = new QCheckBox(tr("Пауза"), body);
    pause_->setObjectName(QStringLiteral("TrendPause"));
    auto* png = new QPushButton(tr("PNG..."), body);
    png->setObjectName(QStringLiteral("TrendExportPng"));
    png->setToolTip(tr("Сохранить показанные графики как рисунок PNG"));
    auto* csv = new QPushButton(tr("CSV..."), body);
    csv->setObjectName(QStringLiteral("TrendExportCsv"));
    csv->setToolTip(tr("Сохранить показанные значения как таблицу CSV"));
    bar->addWidget(new QLabel(tr("Окно:"), body));
    bar->addWidget(window_choice_);
    bar->addWidget(pause_);
    bar->addStretch();
    bar->addWidget(png);
    bar->addWidget(csv);
    layout->addLayout(bar);

    auto* choices = new QGridLayout;
    layout->addLayout(choices);
    cursor_ = new QLabel(body);
    cursor_->setObjectName(QStringLiteral("TrendCursor"));
    cursor_->setWordWrap(true);
    cursor_->setText(tr("Наведите указатель на график, чтобы прочитать значения."));
    layout->addWidget(cursor_);

    scroll_ = new QScrollArea(body);
    scroll_->setWidgetResizable(true);
    chartsBox_ = new QWidget(scroll_);
    auto* charts = new QVBoxLayout(chartsBox_);
    charts->setContentsMargins(0, 0, 0, 0);
    scroll_->setWidget(chartsBox_);
    layout->addWidget(scroll_, 1);
    setWidget(body);

    plots_ = {
        {TrendSeries::MainsVoltage, tr("Напряжение сети, В")},
        {TrendSeries::BatteryCharge, tr("Заряд аккумулятора, %")},
        {TrendSeries::BoardTemperature, tr("Температура платы, °C")},
        {TrendSeries::GsmLevel, tr("Уровень сигнала GSM")},
        {TrendSeries::Balance, tr("Баланс")},
        {TrendSeries::Input1Value, tr("Вход 1")},
        {TrendSeries::Input2Value, tr("Вход 2")},
        {TrendSeries::Input3Value, tr("Вход 3")},
        {TrendSeries::Input4Value, tr("Вход 4")},
    };
    int column = 0;
    for (Plot& plot : plots_) {
        buildPlot(plot, *charts);
        // The label is the title up to its first comma, so "Напряжение сети, В" gives "Напряжение
        // сети". The same label names the series in the cursor text and in the CSV.
        plot.shown = new QCheckBox(plot.title.section(QLatin1Char(','), 0, 0), body);
        plot.shown->setObjectName(QStringLiteral("TrendShow%1").arg(int(plot.series)));
        plot.shown->setChecked(true);
        connect(plot.shown, &QCheckBox::toggled, plot.view, &QWidget::setVisible);
        // A chart shown again was not drawn while hidden.
        connect(plot.shown, &QCheckBox::toggled, this, [this, &plot](bool shown) {
            if (!shown) return;
            read(plot, detailShown());
        });
        // Five check boxes to a row: the nine plots fill one row of five and one of four.
        choices->addWidget(plot.shown, column / 5, column % 5);
        ++column;
    }
    buildEvents(*charts);
    charts->addStretch();

    auto* timer = new QTimer(this);
    timer->setInterval(kRefreshMs);
    connect(timer, &QTimer::timeout, this, [this] {
        // Nothing is refreshed while paused, so a zoomed range stays where the drag put it.
        if (isVisible() && !pause_->isChecked()) refresh(Reach::InSight);
    });
    // What scrolls or grows into sight is drawn as it comes; the layout has
    // placed the charts by the time the viewport hears of it.
    scroll_->viewport()->installEventFilter(this);
    // chartsBox_ moves when scrolled and asks for layout when charts are shown or hidden; the
    // viewport is resized along with the dock.
    chartsBox_->installEventFilter(this);
    timer->start();
    connect(window_choice_, &QComboBox::currentIndexChanged, this, [this] {
        // Choosing a window ends any pause, so the ticks move the new range forward.
        pause_->setChecked(false);
        refresh();
    });
    connect(pause_, &QCheckBox::toggled, this, [this](bool paused) {
        if (!paused) refresh();
    });
    connect(png, &QPushButton::clicked, this, [this] { chooseAndExport(true); });
    connect(csv, &QPushButton::clicked, this, [this] { chooseAndExport(false); });
    // Only what is looked at makes the monitor read more.
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        // While the dock is visible, the recorder makes the monitor read status on every page.
        recorder_.setWatched(visible);
        if (visible) refresh();
    });
    window.addDock(this, Qt::BottomDockWidgetArea, window.actions().ViewTrends, window_choice_);
    // Docked below the pages, the charts need half the window to be read.
    connect(window.actions().ViewTrends, &QAction::triggered, this,
            [this, &window] { window.resizeDocks({this}, {window.height() / 2}, Qt::Vertical); });
    setFloating(false);
}

void TrendsDock::buildPlot(Plot& plot, QVBoxLayout& charts) {
    auto* chart = new QChart;
    chart->setTitle(plot.title);
    chart->legend()->hide();
    chart->setMargins(QMargins(4, 2, 4, 2));
    plot.time = new QDateTimeAxis(chart);
    plot.time->setFormat(QStringLiteral("HH:mm:ss"));
    plot.time->setTickCount(7);
    plot.time->setLabelsVisible(true);
    plot.values = new QValueAxis(chart);
    plot.values->setLabelFormat(QStringLiteral("%.4g"));
    chart->addAxis(plot.time, Qt::AlignBottom);
    chart->addAxis(plot.values, Qt::AlignLeft);
    plot.view = new QChartView(chart, chartsBox_);
    // A first stretch from the start: an axis with no series is not drawn.
    addStretch(plot);
    plot.view->setObjectName(QStringLiteral("TrendChart%1").arg(int(plot.series)));
    plot.view->setRubberBand(QChartView::HorizontalRubberBand);
    plot.view->setMinimumHeight(kChartHeight);
    plot.view->viewport()->installEventFilter(this);
    plot.view->viewport()->setMouseTracking(true);
    plot.cursor = new QGraphicsLineItem(chart);
    plot.cursor->setPen(QPen(QColor(0xE0, 0x60, 0x00), 1, Qt::DashLine));
    plot.cursor->hide();
    // A zoom by dragging: every chart shows the same time, and the view stays.
    connect(plot.time, &QDateTimeAxis::rangeChanged, this, [this](const QDateTime& from, const QDateTime& to) {
        if (drawing_) return;
        pause_->setChecked(true);
        // The other charts take the same range and are drawn as they come into sight.
        zoomTo(from.toMSecsSinceEpoch(), to.toMSecsSinceEpoch(), Reach::InSight);
    });
    charts.addWidget(plot.view);
}

void TrendsDock::buildEvents(QVBoxLayout& charts) {
    auto* chart = new QChart;
    chart->setTitle(tr("События: выходы, индикаторы, режим охраны, состояние GSM"));
    chart->setMargins(QMargins(4, 2, 4, 2));
    eventsTime_ = new QDateTimeAxis(chart);
    eventsTime_->setFormat(QStringLiteral("HH:mm:ss"));
    eventsTime_->setTickCount(7);
    auto* rows = new QValueAxis(chart);
    // Kinds are drawn on rows 1 to kTrendEventKinds, with one empty row below and one above.
    rows->setRange(0, kTrendEventKinds + 1);
    rows->setLabelsVisible(false);
    rows->setGridLineVisible(false);
    chart->addAxis(eventsTime_, Qt::AlignBottom);
    chart->addAxis(rows, Qt::AlignLeft);
    // One series per kind, in kind order. drawEvents indexes eventMarks_ by each kind's number, so
    // these names must match kTrendEventKinds in count.
    const QStringList names{tr("Выходы"), tr("Индикаторы"), tr("Режим охраны"), tr("Состояние GSM")};
    for (const QString& name : names) {
        auto* marks = new QScatterSeries(chart);
        marks->setName(name);
        marks->setMarkerSize(8);
        chart->addSeries(marks);
        marks->attachAxis(eventsTime_);
        marks->attachAxis(rows);
        eventMarks_.push_back(marks);
    }
    eventsView_ = new QChartView(chart, chartsBox_);
    eventsView_->setObjectName(QStringLiteral("TrendEvents"));
    eventsView_->setMinimumHeight(kChartHeight);
    charts.addWidget(eventsView_);
}

void TrendsDock::refresh() { refresh(Reach::Everything); }

void TrendsDock::refresh(Reach reach) {
    // now is the later of the clock and the last sample, so a sample stamped ahead of the clock
    // still falls inside the range.
    const qint64 now = std::max(recorder_.store().lastMs(), QDateTime::currentMSecsSinceEpoch());
    const qint64 span = WindowMs(window_choice_->currentIndex());
    const qint64 first = recorder_.store().firstMs();
    // With the 10 min window and now = 1,000,000 the range runs from 400,000. "Всё" starts at the
    // first kept sample; with nothing kept (firstMs 0) it shows the last minute.
    zoomTo(span > 0 ? now - span : (first > 0 ? first : now - WindowMs(kMinute)), now, reach);
}

void TrendsDock::zoomTo(qint64 from, qint64 to, Reach reach) {
    // An empty or reversed range becomes one second long, so the axes always have a span.
    if (to <= from) to = from + 1000;
    fromMs_ = from;
    toMs_ = to;
    const TrendStore::Detail detail = detailShown();
    // Every shown chart's points are read, so the cursor and the CSV export
    // are always of the time shown; only the drawing waits for sight.
    for (Plot& plot : plots_)
        if (plot.shown->isChecked()) read(plot, detail);
    // Events are not read here; drawEvents reads them from the store when it draws.
    eventsStale_ = true;
    drawStale(reach);
}

TrendStore::Detail TrendsDock::detailShown() const {
    // The detail the kept stretch of the window allows, not the window's.
    const qint64 kept = toMs_ - std::max(fromMs_, recorder_.store().firstMs());
    return TrendStore::DetailFor(std::max<qint64>(kept, 1), kMostPoints);
}

bool TrendsDock::inSight(const QWidget* view) const {
    // Placed within the scroll area's opening; the view's own visible region
    // says nothing, its viewport covering it whole.
    return view->isVisible() &&
           QRect(view->mapTo(scroll_->viewport(), QPoint(0, 0)), view->size()).intersects(scroll_->viewport()->rect());
}

void TrendsDock::drawStale(Reach reach) {
    drawing_ = true;
    // A hidden plot is skipped; its toggled handler reads it again when it is shown, and drawStale
    // draws it then.
    for (Plot& plot : plots_)
        if (plot.stale && plot.shown->isChecked() && (reach == Reach::Everything || inSight(plot.view))) draw(plot);
    if (eventsStale_ && (reach == Reach::Everything || inSight(eventsView_))) drawEvents();
    drawing_ = false;
}

QString TrendsDock::unitOf(const Plot& plot) const {
    // Only the four input series get a unit here; the other titles already carry theirs.
    const int input = int(plot.series) - int(TrendSeries::Input1Value);
    if (input < 0 || input > 3) return {};
    const InputScale scale = InputScalesOf(window_.image())[std::size_t(input)];
    // A reading of 0 is converted only to learn the unit; no result means no sensor is chosen.
    const auto reading = InputValueInUnits(scale.sensorType, scale.minText, scale.maxText, 0);
    if (!reading) return tr("датчик не выбран");
    switch (reading->unit) {
        case InputUnit::Volts: return tr("В");
        case InputUnit::Celsius: return tr("°C");
        case InputUnit::Scale: return tr("по шкале %1..%2").arg(scale.minText, scale.maxText);
    }
    return {};
}

void TrendsDock::read(Plot& plot, TrendStore::Detail detail) {
    plot.points = recorder_.store().points(plot.series, fromMs_, toMs_, detail);
    // Marked stale even if the points did not change; draw() clears the mark.
    plot.stale = true;
}

void TrendsDock::draw(Plot& plot) {
    plot.stale = false;
    const qint64 from = fromMs_, to = toMs_;
    std::vector<QList<QPointF>> lines(1);
    // The infinities let any first point set both bounds; with no points low stays above high.
    double low = INFINITY, high = -INFINITY;
    for (const TrendPoint& p : plot.points) {
        if (p.gap()) {
            // A gap closes the current line. A leading gap or several gaps in a row open no empty
            // line.
            if (!lines.back().isEmpty()) lines.emplace_back();
            continue;
        }
        Append(lines.back(), p);
        low = std::min(low, double(p.low));
        high = std::max(high, double(p.high));
    }
    // Stretch series are only ever added. Extra ones left from an earlier draw are emptied, not
    // removed: three lines on a plot with one stretch add two stretches.
    QChart* chart = plot.view->chart();
    while (plot.stretches.size() < lines.size()) addStretch(plot);
    for (std::size_t i = 0; i < plot.stretches.size(); ++i)
        plot.stretches[i]->replace(i < lines.size() ? lines[i] : QList<QPointF>());
    plot.time->setRange(QDateTime::fromMSecsSinceEpoch(from), QDateTime::fromMSecsSinceEpoch(to));
    // With no points, the value range falls back to 0..1.
    if (low > high) low = 0, high = 1;
    // The margin is 10% of the range, but at least 1% of |high| plus 0.1, so a flat line still has
    // room. A flat 230 gives max(0, 2.4) = 2.4, so the range is 227.6 to 232.4 before nice
    // numbers.
    const double margin = std::max((high - low) * 0.1, std::abs(high) * 0.01 + 0.1);
    plot.values->setRange(low - margin, high + margin);
    plot.values->applyNiceNumbers();
    const QString unit = unitOf(plot);
    // The unit is worked out on every draw, so a change of sensor shows up in the title.
    chart->setTitle(unit.isEmpty() ? plot.title : plot.title + QStringLiteral(", ") + unit);
}

void TrendsDock::addStretch(Plot& plot) {
    QChart* chart = plot.view->chart();
    auto* line = new QLineSeries(chart);
    line->setColor(QColor(0x1F, 0x5F, 0xBF));
    chart->addSeries(line);
    line->attachAxis(plot.time);
    line->attachAxis(plot.values);
    plot.stretches.push_back(line);
}

void TrendsDock::drawEvents() {
    eventsStale_ = false;
    const qint64 from = fromMs_, to = toMs_;
    std::vector<QList<QPointF>> marks(kTrendEventKinds);
    // Each mark's y is its kind plus one, which puts it on that kind's row.
    for (const TrendEvent& e : recorder_.store().events(from, to))
        marks[std::size_t(e.kind)].append(QPointF(double(e.ms), int(e.kind) + 1));
    for (int k = 0; k < kTrendEventKinds; ++k) eventMarks_[std::size_t(k)]->replace(marks[std::size_t(k)]);
    eventsTime_->setRange(QDateTime::fromMSecsSinceEpoch(from), QDateTime::fromMSecsSinceEpoch(to));
}

// Only non-empty stretches are returned, so the emptied extra lines do not count.
std::vector<QList<QPointF>> TrendsDock::drawnStretches(TrendSeries series) const {
    std::vector<QList<QPointF>> out;
    for (const Plot& plot : plots_) {
        if (plot.series != series) continue;
        for (const QLineSeries* line : plot.stretches)
            if (line->count() > 0) out.push_back(line->points());
    }
    return out;
}

QString TrendsDock::readingAt(qint64 ms) const {
    QStringList parts{QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("HH:mm:ss"))};
    for (const Plot& plot : plots_) {
        if (!plot.shown->isChecked()) continue;
        // The last point at or before the time; nothing across a gap.
        const auto after = std::upper_bound(plot.points.begin(), plot.points.end(), ms,
                                            [](qint64 t, const TrendPoint& p) { return t < p.ms; });
        // upper_bound over the time-ordered points finds the first point after ms. A chart is left
        // out when ms falls before its first point or when the point at or before ms is a gap.
        if (after == plot.points.begin() || std::prev(after)->gap()) continue;
        const TrendPoint& p = *std::prev(after);
        // Four significant digits: a single value such as "230", or a range such as "228…231".
        const QString value = p.low == p.high ? QString::number(p.low, 'g', 4)
                                              : QStringLiteral("%1…%2").arg(p.low, 0, 'g', 4).arg(p.high, 0, 'g', 4);
        parts << plot.shown->text() + QStringLiteral(": ") + value;
    }
    return parts.join(QStringLiteral("; "));
}

void TrendsDock::showCursor(qint64 ms) {
    cursor_->setText(readingAt(ms));
    for (Plot& plot : plots_) {
        QChart* chart = plot.view->chart();
        if (plot.stretches.empty()) continue;
        // The line runs from the top to the bottom of the value axis at ms. It is mapped through
        // the first stretch, since every stretch shares the plot's axes.
        const QPointF top = chart->mapToPosition(QPointF(double(ms), plot.values->max()), plot.stretches.front());
        const QPointF bottom = chart->mapToPosition(QPointF(double(ms), plot.values->min()), plot.stretches.front());
        plot.cursor->setLine(QLineF(top, bottom));
        plot.cursor->show();
    }
}

bool TrendsDock::eventFilter(QObject* watched, QEvent* event) {
    // Scrolling, resizing and relayout can each bring charts into sight.
    if ((watched == chartsBox_ && event->type() == QEvent::Move) ||
        (watched == scroll_->viewport() && event->type() == QEvent::Resize) ||
        (watched == chartsBox_ && event->type() == QEvent::LayoutRequest)) {
        // Posted, so the charts have their new places when it runs.
        QMetaObject::invokeMethod(this, [this] { drawStale(Reach::InSight); }, Qt::QueuedConnection);
    }
    if (event->type() == QEvent::MouseMove) {
        for (const Plot& plot : plots_) {
            if (plot.view->viewport() != watched || plot.stretches.empty()) continue;
            // Mouse position to scene, then to chart, then to values; x is ms since the epoch, and
            // every chart's cursor follows it.
            const QPointF at = plot.view->mapToScene(static_cast<QMouseEvent*>(event)->position().toPoint());
            const QPointF value = plot.view->chart()->mapToValue(plot.view->chart()->mapFromScene(at),
                                                                 plot.stretches.front());
            showCursor(qint64(value.x()));
        }
    }
    return QDockWidget::eventFilter(watched, event);
}

bool TrendsDock::exportPng(const QString& file) {
    // Without this, charts out of sight would be grabbed with their old drawing.
    drawStale(Reach::Everything);
    return chartsBox_->grab().save(file, "PNG");
}

bool TrendsDock::exportCsv(const QString& file) const {
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // One row per point: time, quoted series name, low, high. A gap leaves low and high empty,
    // ending the row in ",,".
    QByteArray text = "time,series,low,high\n";
    for (const Plot& plot : plots_) {
        if (!plot.shown->isChecked()) continue;
        const QByteArray name = plot.shown->text().toUtf8();
        for (const TrendPoint& p : plot.points) {
            text += QDateTime::fromMSecsSinceEpoch(p.ms).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")).toUtf8() +
                    ",\"" + name + "\",";
            text += p.gap() ? QByteArray(",") : QByteArray::number(p.low, 'g', 8) + ',' + QByteArray::number(p.high, 'g', 8);
            text += '\n';
        }
    }
    // Succeeds only if every byte was written.
    return out.write(text) == text.size();
}

void TrendsDock::chooseAndExport(bool png) {
    const QString title = png ? tr("Сохранение графиков") : tr("Сохранение значений графиков");
    const QString file = window_.dialogs().chooseFileToSave(
        this, {title, png ? tr("Рисунок PNG (*.png)") : tr("Таблица CSV (*.csv)"),
               png ? QStringLiteral("png") : QStringLiteral("csv"), window_.programDirectory(), {}});
    // An empty file name means no file was chosen, and nothing is saved.
    if (file.isEmpty()) return;
    if (!(png ? exportPng(file) : exportCsv(file)))
        window_.dialogs().warn(this, title, tr("Невозможно сохранить файл %1").arg(file));
}

}  // namespace krx
