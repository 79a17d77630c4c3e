/*
 * Edits the control scenarios in a QTableWidget whose cell texts are the only state. grid() reads
 * every cell into a ScenarioGrid, and showGrid() and showRow() write one back, so loading and
 * storing go through LoadScenarios and StoreScenarios without a separate model. CellDelegate
 * decides which cells accept typing. Each user change goes through onCellChanged or
 * onDoubleClicked, which apply the grid rules to a fresh copy and write the row back with filling_
 * set, so the write does not re-enter the handler. A transparent Waveform child of the viewport
 * redraws the current row after each edit, selection change or scroll.
 */
#include "app/pages/scenario_panel.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "app/widgets/scenario_waveform.h"
#include "config/scenario_grid_rules.h"
#include "ui_scenario_panel.h"

namespace krx {
namespace {

// Column 0 holds the row titles; the constructor makes the other columns 46 pixels wide before
// kFirstDurationColumn and 52 pixels wide from it on.
constexpr int kTitleColumnWidth = 110;
constexpr int kHeaderRowHeight = 28;
// The train is drawn 2 pixels wide in this colour; the return line and its arrow head are drawn 1
// pixel wide in kReturnColour.
const QColor kTrainColour(0, 0, 255);
const QColor kReturnColour(128, 0, 0);

}  // namespace

// Paints the selected row's waveform over the grid's viewport.
class ScenarioPanel::Waveform : public QWidget {
public:
    // Mouse events pass through to the table and no background is filled, so the cells stay
    // visible and editable under the drawing.
    explicit Waveform(ScenarioPanel& page, QWidget* viewport) : QWidget(viewport), page_(page) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    // Everything is recomputed from the table's current text on each paint: the row's waveform,
    // then the on-screen rectangles of its duration cells, which ComputeWaveform turns into a
    // polyline and an optional return line.
    void paintEvent(QPaintEvent*) override {
        QTableWidget* table = page_.table();
        const int row = table->currentRow();
        // Row 0 holds the titles and -1 means there is no current cell; neither draws anything.
        if (row < 1) return;
        const ScenarioGrid grid = page_.grid();
        const ScenarioWaveform wave =
            WaveformOfRow(grid.cells.at(std::size_t(row)), page_.texts_->scenarioGrid);
        // There is one rectangle per duration column, in column order, including columns scrolled
        // out of view.
        std::vector<QRectF> cells;
        for (int c = kFirstDurationColumn; c < kScenarioGridColumns; ++c) {
            cells.push_back(table->visualRect(table->model()->index(row, c)));
        }
        // The start of the train is on screen unless the grid is scrolled
        // past the first duration column.
        const bool startVisible = table->columnViewportPosition(kFirstDurationColumn) >= 0;
        const WaveformGeometry g = ComputeWaveform(wave, cells, startVisible);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kTrainColour, 2));
        // A polyline needs at least two points.
        if (g.train.size() > 1) p.drawPolyline(g.train.data(), int(g.train.size()));
        if (g.returnLine) {
            p.setPen(QPen(kReturnColour, 1));
            p.drawLine(*g.returnLine);
        }
        // The head is placed at the return line's end point, so it is drawn only when there is a
        // return line.
        if (g.returnLine && g.returnArrow) {
            // A small arrow head at the start of the train.
            const QPointF tip = g.returnLine->p2();
            // The triangle's point is at the tip and its 6-pixel-tall base lies 6 pixels to the
            // right, so it points left.
            QPainterPath head;
            head.moveTo(tip);
            head.lineTo(tip + QPointF(6, -3));
            head.lineTo(tip + QPointF(6, 3));
            head.closeSubpath();
            p.fillPath(head, kReturnColour);
        }
    }

private:
    // The panel supplies the table, the current grid text and the rule words.
    ScenarioPanel& page_;
};

// Only the cells the rules allow take typing; durations and counts take at
// most five digits.
class ScenarioPanel::CellDelegate : public QStyledItemDelegate {
public:
    // The delegate is parented to the panel, which deletes it.
    explicit CellDelegate(ScenarioPanel& page) : QStyledItemDelegate(&page), page_(page) {}

    // Returning no editor keeps the cell from being edited by that trigger. ScenarioCellTypable
    // decides from the whole current grid together with the cell's row and column.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        if (!ScenarioCellTypable(page_.grid(), index.row(), index.column(),
                                 page_.texts_->scenarioGrid)) {
            return nullptr;
        }
        // The cast yields null for any editor that is not a QLineEdit; such an editor is returned
        // without a validator.
        auto* editor = qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(parent, option, index));
        if (editor) {
            // The pattern accepts up to kDurationCellDigits decimal digits and also accepts empty
            // text. The editor owns the validator.
            editor->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(kDurationCellDigits)), editor));
        }
        return editor;
    }

private:
    ScenarioPanel& page_;
};

// All kScenarioGridRows by kScenarioGridColumns items are created up front, so item(r, c) in
// grid() and showRow() always finds an item.
ScenarioPanel::ScenarioPanel(QWidget* parent)
    : SectionPanel(parent), ui_(std::make_unique<Ui::ScenarioPanel>()) {
    ui_->setupUi(this);
    QTableWidget* t = ui_->StringGrid2;
    t->setRowCount(kScenarioGridRows);
    t->setColumnCount(kScenarioGridColumns);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->setItemDelegate(new CellDelegate(*this));
    // Editing starts on a key press, on the platform's edit key, or on a click on the already
    // selected cell. Double-click is not a trigger, so it only reaches onDoubleClicked.
    t->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                       QAbstractItemView::SelectedClicked);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int r = 0; r < kScenarioGridRows; ++r) {
        for (int c = 0; c < kScenarioGridColumns; ++c) {
            auto* item = new QTableWidgetItem;
            // Row 0 and column 0 are fixed: titles, never selected or typed.
            if (r == 0 || c == 0) {
                // These cells are only enabled, neither selectable nor editable, so the delegate
                // is never asked to edit them.
                item->setFlags(Qt::ItemIsEnabled);
                item->setBackground(palette().button());
            }
            t->setItem(r, c, item);
        }
    }
    t->setColumnWidth(0, kTitleColumnWidth);
    t->setRowHeight(0, kHeaderRowHeight);
    for (int c = 1; c < kScenarioGridColumns; ++c) t->setColumnWidth(c, c < kFirstDurationColumn ? 46 : 52);
    // The overlay is created after the items exist. adaptToModel and every redraw set its geometry
    // again.
    waveform_ = new Waveform(*this, t->viewport());
    waveform_->setObjectName(QStringLiteral("ScenarioWaveform"));
    // cellChanged fires for programmatic setText calls as well, which is why the writes are
    // guarded by filling_.
    connect(t, &QTableWidget::cellChanged, this, &ScenarioPanel::onCellChanged);
    connect(t, &QTableWidget::cellDoubleClicked, this, &ScenarioPanel::onDoubleClicked);
    // A scroll moves the viewport's children with its contents: the picture
    // is put back over the whole viewport, where the cells' rectangles are.
    const auto redraw = [this] {
        waveform_->setGeometry(ui_->StringGrid2->viewport()->rect());
        waveform_->update();
    };
    // A change of the current cell also selects which row's waveform is drawn.
    connect(t, &QTableWidget::currentCellChanged, this, redraw);
    connect(t->horizontalScrollBar(), &QScrollBar::valueChanged, this, redraw);
    connect(t->verticalScrollBar(), &QScrollBar::valueChanged, this, redraw);
}

ScenarioPanel::~ScenarioPanel() = default;

QLabel* ScenarioPanel::headerLabel() const { return ui_->Label79; }
QTableWidget* ScenarioPanel::table() const { return ui_->StringGrid2; }

// Maps a setting name to a grid cell: the scenario number gives the row, and the step number gives
// the offset from kFirstDurationColumn. For example, "Scenario3.Step12.Duration" gives row 3,
// column kFirstDurationColumn + 11. Other names, and numbers out of range, give an empty place.
SettingPlace ScenarioPanel::placeOf(std::string_view setting) const {
    // "Scenario3.RepeatCount" and "Scenario3.Step12.Duration" are cells of
    // row 3; a step's level is drawn over its duration's cell.
    const std::optional<PartOfName> scenario = SplitPart(setting);
    if (!scenario || scenario->part != "Scenario" || scenario->number < 1 ||
        scenario->number > scenario_layout::kScenarioCount) {
        return {};
    }
    const int row = scenario->number;
    if (scenario->field == "RepeatCount") return {ui_->StringGrid2, row, kCountColumn};
    const std::optional<PartOfName> step = SplitPart(scenario->field);
    if (step && step->part == "Step" && step->number >= 1 &&
        step->number <= scenario_layout::kStepCount &&
        (step->field == "Duration" || step->field == "High")) {
        return {ui_->StringGrid2, row, kFirstDurationColumn + step->number - 1};
    }
    return {};
}

// Only a pointer is kept, so the catalogue must stay alive as long as the panel uses it.
void ScenarioPanel::applyTexts(const InterfaceTexts& texts) { texts_ = &texts; }

void ScenarioPanel::adaptToModel(SectionId section) {
    Q_UNUSED(section);
    // Fits the overlay to the viewport every time the page is brought to the front.
    waveform_->setGeometry(ui_->StringGrid2->viewport()->rect());
}

// Takes a snapshot of every cell's text, the title row and column included.
ScenarioGrid ScenarioPanel::grid() const {
    ScenarioGrid g;
    for (int r = 0; r < kScenarioGridRows; ++r) {
        for (int c = 0; c < kScenarioGridColumns; ++c) {
            g.at(r, c) = ui_->StringGrid2->item(r, c)->text().toStdString();
        }
    }
    return g;
}

void ScenarioPanel::showRow(int r, const ScenarioGrid& g) {
    for (int c = 0; c < kScenarioGridColumns; ++c) {
        ui_->StringGrid2->item(r, c)->setText(QString::fromStdString(g.at(r, c)));
    }
}

void ScenarioPanel::showGrid(const ScenarioGrid& g) {
    // While filling_ is set, the cellChanged signals from these writes skip onCellChanged, so
    // loading applies no editing rules.
    filling_ = true;
    for (int r = 0; r < kScenarioGridRows; ++r) showRow(r, g);
    filling_ = false;
    waveform_->update();
}

void ScenarioPanel::onCellChanged(int row, int column) {
    Q_UNUSED(column);
    // Programmatic writes and the title row are ignored.
    if (filling_ || row < 1) return;
    ScenarioGrid g = grid();
    // Rule 4: a count of 1 or a row without the cyclic mark loses both.
    if (ScenarioRowEdited(g, row, texts_->scenarioGrid)) {
        filling_ = true;
        showRow(row, g);
        filling_ = false;
    }
    waveform_->update();
}

void ScenarioPanel::onDoubleClicked(int row, int column) {
    // Only the cyclic and level columns toggle. The toggle goes through the rules and the whole
    // row is written back.
    if (row < 1 || (column != kCyclicColumn && column != kLevelColumn)) return;
    ScenarioGrid g = grid();
    ToggleScenarioCell(g, row, column, texts_->scenarioGrid);
    filling_ = true;
    showRow(row, g);
    filling_ = false;
    waveform_->update();
}

void ScenarioPanel::loadSection(SectionId section, const ConfigImage& image) {
    Q_UNUSED(section);
    // LoadScenarios fills this default grid from the image before it is shown.
    ScenarioGrid g;
    LoadScenarios(g, image, texts_->scenarioGrid);
    showGrid(g);
}

void ScenarioPanel::storeSection(SectionId section, ConfigImage& image) {
    Q_UNUSED(section);
    // The grid is stored exactly as the cells show it; unlike storeSection on other pages, no
    // normalised text is written back.
    StoreScenarios(grid(), image, texts_->scenarioGrid);
}

}  // namespace krx
