#include "reports/print/ui/report_sort_order_editor.h"

#include "core/command_line.h"
#include "core/text_literal.h"
#include "reports/print/report_tree.h"

#include <QComboBox>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace qarn::reports {

namespace {
using qarn::core::S;
} // namespace

void TReportListDataSource::SetReports(TQARNReports* reports)
{
    if (reports == FReports)
        return;
    FReports = reports;
    Pointers.clear();
    for (int i = 0; reports && i < reports->Count(); ++i)
        Pointers.push_back(reports->Items(i));
}

QString TReportListDataSource::Value(int row, int column) const
{
    const TCalculatorReport* r = Pointers.at(static_cast<size_t>(row));
    return column == 1 ? r->Caption : r->ReportID;
}

QString TReportListDataSource::ReportOrderIds() const
{
    QStringList ids;
    for (const TCalculatorReport* r : Pointers)
        ids << r->ReportID;
    return ids.join(S(", "));
}

void TReportListDataSource::LoadConfig(const QStringList& ids)
{
    size_t front = 0;
    for (const QString& id : ids)
        for (size_t i = front; i < Pointers.size(); ++i)
            if (Pointers[i]->ReportID.compare(id.trimmed(), Qt::CaseInsensitive) == 0) {
                std::rotate(Pointers.begin() + static_cast<long>(front), Pointers.begin() + static_cast<long>(i),
                            Pointers.begin() + static_cast<long>(i) + 1);
                ++front;
                break;
            }
}

TfrmQARNPrintSort::TfrmQARNPrintSort(QWidget* parent) : QDialog(parent)
{
    setObjectName(S("frmQARNPrintSort"));
    setWindowTitle(S("Edit Report Sort Order"));
    setWindowFlag(Qt::Tool);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    top->addWidget(new QLabel(S("Calculator"), this), 0, 0);
    calculator_ = new QComboBox(this);
    calcLabel_ = new QLabel(S("N/A"), this);
    top->addWidget(calculator_, 0, 1);
    top->addWidget(calcLabel_, 0, 1);
    categoryCaption_ = new QLabel(S("Category"), this);
    top->addWidget(categoryCaption_, 1, 0);
    category_ = new QComboBox(this);
    top->addWidget(category_, 1, 1);
    layout->addLayout(top);
    auto* middle = new QHBoxLayout;
    grid_ = new QTableWidget(0, 2, this);
    grid_->setHorizontalHeaderLabels({S("ID"), S("Name")});
    grid_->setColumnHidden(0, !core::IsDebugMode());
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->verticalHeader()->hide();
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows are dragged into place with the mouse; the drop itself is ours (it moves the report).
    grid_->setDragEnabled(true);
    grid_->setAcceptDrops(true);
    grid_->setDragDropMode(QAbstractItemView::InternalMove);
    grid_->setDropIndicatorShown(true);
    grid_->viewport()->installEventFilter(this);
    middle->addWidget(grid_, 1);
    auto* moves = new QVBoxLayout;
    up_ = new QPushButton(S("Move Up"), this);
    down_ = new QPushButton(S("Move Down"), this);
    moves->addWidget(up_);
    moves->addWidget(down_);
    moves->addStretch();
    middle->addLayout(moves);
    layout->addLayout(middle, 1);
    auto* note = new QLabel(
        S("<b>Notes</b><br>To change the order of reports, use the Move Up and Move Down buttons or drag and drop the reports into the "
          "preferred order.<br>Some reports listed may not be available in the print dialog. "),
        this);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(S("&OK"), this);
    ok->setIcon(QIcon(S(":/images/CHECK_24")));
    // Enter is OK, not the first button after the list (which would move the focused report).
    ok->setDefault(true);
    up_->setAutoDefault(false);
    down_->setAutoDefault(false);
    auto* cancel = new QPushButton(S("&Cancel"), this);
    cancel->setIcon(QIcon(S(":/images/CANCEL_24")));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    resize(460, 420);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(up_, &QPushButton::clicked, this, [this] { MoveFocused(-1); });
    connect(down_, &QPushButton::clicked, this, [this] { MoveFocused(1); });
    connect(calculator_, qOverload<int>(&QComboBox::activated), this, &TfrmQARNPrintSort::SelectEntry);
    connect(category_, qOverload<int>(&QComboBox::activated), this, &TfrmQARNPrintSort::SelectCategory);
    connect(grid_, &QTableWidget::currentCellChanged, this, [this] { updateControls(); });
}

void TfrmQARNPrintSort::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!FStarted && !Start())
        QTimer::singleShot(0, this, &QDialog::reject);
}

bool TfrmQARNPrintSort::Start()
{
    FStarted = true;
    calculator_->clear();
    for (int i = 0; i < FReports.Count(); ++i)
        calculator_->addItem(FReports.Items(i)->Description);
    calculator_->setVisible(FReports.Count() > 1);
    calcLabel_->setVisible(FReports.Count() <= 1);
    if (FReports.Count() == 0)
        return false;
    calcLabel_->setText(FReports.Items(0)->Description);
    SelectEntry(0);
    return true;
}

void TfrmQARNPrintSort::SelectEntry(int index)
{
    calculator_->setCurrentIndex(index);
    category_->clear();
    const TQARNCalculatorReport* entry = FReports.Items(index);
    QStringList names;
    for (int c = 0; c < entry->Categories().Count(); ++c) {
        const QString name = entry->Categories().Items(c)->Name.isEmpty() ? kGeneralReports : entry->Categories().Items(c)->Name;
        if (!names.contains(name, Qt::CaseInsensitive)) {
            names << name;
            category_->addItem(name, c);
        }
    }
    category_->setVisible(names.size() > 1);
    categoryCaption_->setVisible(names.size() > 1);
    if (!names.isEmpty())
        SelectCategory(0);
}

QString TfrmQARNPrintSort::categoryKey() const
{
    const QString name = category_->currentText();
    return name == kGeneralReports ? QString() : name;
}

void TfrmQARNPrintSort::SelectCategory(int index)
{
    category_->setCurrentIndex(index);
    TQARNCalculatorReport* entry = FReports.Items(std::max(0, calculator_->currentIndex()));
    FSource.SetReports(&entry->Categories().Items(category_->itemData(index).toInt())->Reports());
    if (const auto* config = FConfigs.GetByTypeAndCat(entry->ReportType, categoryKey()); config && config->OrderSet())
        FSource.LoadConfig(config->ReportIdOrder);
    refresh(0);
}

void TfrmQARNPrintSort::refresh(int focus)
{
    grid_->setRowCount(FSource.RecordCount());
    for (int r = 0; r < FSource.RecordCount(); ++r)
        for (int c = 0; c < 2; ++c)
            grid_->setItem(r, c, new QTableWidgetItem(FSource.Value(r, c)));
    if (focus >= 0 && focus < FSource.RecordCount())
        grid_->setCurrentCell(focus, 1);
    updateControls();
}

void TfrmQARNPrintSort::MoveFocused(int delta)
{
    const int from = grid_->currentRow();
    const int to = from + delta;
    if (from < 0 || to < 0 || to >= FSource.RecordCount())
        return;
    std::swap(FSource.Pointers[static_cast<size_t>(from)], FSource.Pointers[static_cast<size_t>(to)]);
    refresh(to);
    storeOrder();
}

void TfrmQARNPrintSort::DropFocusedOn(int row)
{
    const int from = grid_->currentRow();
    if (from < 0 || row < 0 || row >= FSource.RecordCount() || row == from)
        return;
    auto& p = FSource.Pointers;
    TCalculatorReport* moved = p[static_cast<size_t>(from)];
    p.erase(p.begin() + from);
    p.insert(p.begin() + row, moved);
    refresh(row);
    storeOrder();
}

bool TfrmQARNPrintSort::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid_->viewport() && (event->type() == QEvent::DragMove || event->type() == QEvent::Drop)) {
        auto* drop = static_cast<QDropEvent*>(event);
        const int row = grid_->rowAt(drop->position().toPoint().y());
        // Only a row of this list, dropped on another row.
        if (drop->source() != grid_ || row < 0 || row == grid_->currentRow()) {
            drop->ignore();
            return true;
        }
        if (event->type() == QEvent::DragMove) {
            drop->acceptProposedAction();
            return true;
        }
        DropFocusedOn(row);
        // Not answered as a move (nor as a copy, which a move-only drag turns into one): after a
        // move the list clears the dragged row's cells, which now hold the report dropped there.
        drop->setDropAction(Qt::IgnoreAction);
        drop->accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmQARNPrintSort::storeOrder()
{
    const TQARNCalculatorReport* entry = FReports.Items(std::max(0, calculator_->currentIndex()));
    FConfigs.Add(entry->ReportType, categoryKey()).ReportIdOrder = FSource.ReportOrderIds().split(S(", "));
}

void TfrmQARNPrintSort::updateControls()
{
    const int row = grid_->currentRow();
    up_->setEnabled(row > 0);
    down_->setEnabled(row >= 0 && row < grid_->rowCount() - 1);
}

} // namespace qarn::reports
