#pragma once
// "Графики": what the controller reported over time, drawn with Qt Charts in
// a dockable window. One chart per quantity (mains volts, battery percent,
// board °C, GSM level, balance, each input in its sensor's units) over one
// time axis, and the outputs', indicators', arming mode's and GSM state's
// changes as marks on a chart of events. Check boxes choose the charts;
// windows of 1 min, 10 min, 1 h or everything kept; pause; zoom by
// dragging over a chart (all charts follow); a cursor that reads every
// chart's value at the time under the mouse; what is shown exported as PNG
// or CSV. Where no controller answered the line breaks.

#include <QDockWidget>
#include <QList>
#include <QPointF>
#include <vector>

#include "monitor/trend_store.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QScrollArea;
class QVBoxLayout;

QT_BEGIN_NAMESPACE
class QChart;
class QChartView;
class QDateTimeAxis;
class QGraphicsLineItem;
class QLineSeries;
class QScatterSeries;
class QValueAxis;
QT_END_NAMESPACE

namespace krx {

class ConfiguratorWindow;
class TrendRecorder;

class TrendsDock : public QDockWidget {
    Q_OBJECT
public:
    // The time windows, as the list offers them.
    enum Window { kMinute, kTenMinutes, kHour, kEverything };

    TrendsDock(ConfiguratorWindow& window, TrendRecorder& recorder);

    // Draws what is kept now into every chart shown.
    void refresh();
    // The drawn stretches of `series` between gaps (tests, the cursor).
    std::vector<QList<QPointF>> drawnStretches(TrendSeries series) const;
    // What the cursor reads at `ms`, as the label shows it.
    QString readingAt(qint64 ms) const;
    // The shown time range.
    qint64 fromMs() const { return fromMs_; }
    qint64 toMs() const { return toMs_; }

    bool exportPng(const QString& file);
    bool exportCsv(const QString& file) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Plot {
        Plot(TrendSeries s, QString t) : series(s), title(std::move(t)) {}
        TrendSeries series;
        QString title;
        QCheckBox* shown = nullptr;
        QChartView* view = nullptr;
        QDateTimeAxis* time = nullptr;
        QValueAxis* values = nullptr;
        std::vector<QLineSeries*> stretches;  // one line between two gaps
        QGraphicsLineItem* cursor = nullptr;
        std::vector<TrendPoint> points;       // as last read from the store
        bool stale = true;                    // points newer than the chart
    };
    // Which charts a redraw reaches: those scrolled out of sight are drawn
    // when they come into it, so a tick costs only what is looked at.
    enum class Reach { Everything, InSight };

    void buildPlot(Plot& plot, QVBoxLayout& charts);
    void buildEvents(QVBoxLayout& charts);
    // Reads the plot's points for the shown time; the chart follows in draw().
    void read(Plot& plot, TrendStore::Detail detail);
    void draw(Plot& plot);
    // The store's detail for the time shown (fromMs_ to toMs_).
    TrendStore::Detail detailShown() const;
    bool inSight(const QWidget* view) const;
    // Draws the charts whose points are newer than their drawing.
    void drawStale(Reach reach);
    // One more line, the same colour, on the plot's axes.
    void addStretch(Plot& plot);
    void drawEvents();
    void refresh(Reach reach);
    void zoomTo(qint64 from, qint64 to, Reach reach);
    void showCursor(qint64 ms);
    QString unitOf(const Plot& plot) const;
    void chooseAndExport(bool png);

    ConfiguratorWindow& window_;
    TrendRecorder& recorder_;
    std::vector<Plot> plots_;
    QChartView* eventsView_ = nullptr;
    QDateTimeAxis* eventsTime_ = nullptr;
    std::vector<QScatterSeries*> eventMarks_;
    QComboBox* window_choice_ = nullptr;
    QCheckBox* pause_ = nullptr;
    QLabel* cursor_ = nullptr;
    QWidget* chartsBox_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    bool eventsStale_ = true;
    qint64 fromMs_ = 0;
    qint64 toMs_ = 0;
    bool drawing_ = false;
};

}  // namespace krx
