// The script log window.
#include "scripting/ui/script_log_window.h"

#include "core/clock.h"
#include "core/format.h"
#include "core/program_files.h"
#include "core/reporter.h"
#include "core/ui/layout_looks.h"
#include "scripting/scripted_functions.h"
#include "settings/ui/grid_export.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace qarn::scripting {

namespace {

enum Column { colTime, colCaption, colType, colDetails };
enum Page { pgNone, pgMemo, pgGrid };

QString timeText(core::DateTime t) { return core::FormatDateTime(QStringLiteral("hh:nn:ss.z"), t); }

QString cellText(const core::Variant& v, const TLogGridColumn& c)
{
    switch (c.Type) {
    case TLogFieldType::ftFloat:
    case TLogFieldType::ftCurrency:
        return v.type() == core::VariantType::String ? v.toString() : core::FormatFloat(c.DisplayFormat, v.toDouble());
    case TLogFieldType::ftDate: return v.type() == core::VariantType::Date ? core::DateToStr(v.toDateTime()) : v.toString();
    case TLogFieldType::ftBoolean: return QString();
    default: return v.toString();
    }
}

} // namespace

TfrmScriptLog::TfrmScriptLog(QWidget* parent) : core::TQARNBaseForm(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Script Log"));
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Max # of Records")));
    maxRecords_ = new QSpinBox;
    maxRecords_->setRange(10, 9999);
    maxRecords_->setValue(100);
    maxRecords_->setGroupSeparatorShown(true);
    top->addWidget(maxRecords_);
    // Ctrl+X closes the window even from the number box, which would take it as Cut.
    maxRecords_->installEventFilter(this);
    auto* clear = new QPushButton(QStringLiteral("&Clear"));
    connect(clear, &QPushButton::clicked, this, &TfrmScriptLog::ClearCurrentList);
    top->addWidget(clear);
    top->addStretch();
    alwaysInFront_ = new QCheckBox(QStringLiteral("Show Always in Front"));
    alwaysInFront_->setChecked(true);
    top->addWidget(alwaysInFront_);
    auto* close = new QPushButton(QStringLiteral("C&lose"));
    close->setToolTip(QStringLiteral("Press Ctrl-X to close"));
    connect(close, &QPushButton::clicked, this, [this] { QTimer::singleShot(0, this, &QWidget::close); });
    auto* closeKey = new QShortcut(QKeySequence(QStringLiteral("Ctrl+X")), this);
    connect(closeKey, &QShortcut::activated, close, &QPushButton::click);
    top->addWidget(close);

    tabs_ = new QTabWidget;
    makeSide(pension_, QStringLiteral("Pension"), 0);
    makeSide(tax_, QStringLiteral("Taxes"), 1);
    connect(tabs_, &QTabWidget::currentChanged, this, &TfrmScriptLog::updateDetails);

    details_ = new QStackedWidget;
    noDetails_ = new QLabel(QStringLiteral("No details available for item"));
    noDetails_->setAlignment(Qt::AlignCenter);
    noDetails_->setStyleSheet(core::dmLayoutLAF().ItemStyleSheet(core::TdmLayoutLAF::Look::Skin));
    memo_ = new QPlainTextEdit;
    memo_->setObjectName(QStringLiteral("Details"));
    memo_->setReadOnly(true);
    auto* gridPage = new QWidget;
    auto* gridLayout = new QVBoxLayout(gridPage);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    detailGrid_ = new QTableView;
    detailModel_ = new QStandardItemModel(this);
    detailGrid_->setModel(detailModel_);
    detailGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridLayout->addWidget(detailGrid_);
    auto* gridButtons = new QHBoxLayout;
    openAfterExport_ = new QCheckBox(QStringLiteral("Open File After Export"));
    gridButtons->addWidget(openAfterExport_);
    gridButtons->addStretch();
    auto* exportButton = new QPushButton(QStringLiteral("Export..."));
    connect(exportButton, &QPushButton::clicked, this, &TfrmScriptLog::exportGrid);
    gridButtons->addWidget(exportButton);
    auto* copy = new QPushButton(QStringLiteral("Copy to Clipboard"));
    connect(copy, &QPushButton::clicked, this, &TfrmScriptLog::CopyGridToClipboard);
    gridButtons->addWidget(copy);
    gridLayout->addLayout(gridButtons);
    details_->insertWidget(pgNone, noDetails_);
    details_->insertWidget(pgMemo, memo_);
    details_->insertWidget(pgGrid, gridPage);

    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(tabs_);
    split->addWidget(details_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(split);
    resize(700, 560);

    SetPensionLogCallback([this](const QString& m) { arrive(pension_, m); });
    SetTaxLogCallback([this](const QString& m) { arrive(tax_, m); });
    updateDetails();
    if (alwaysInFront_->isChecked())
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
    connect(alwaysInFront_, &QCheckBox::toggled, this, [this](bool on) {
        const bool shown = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, on);
        if (shown)
            show();
    });
}

bool TfrmScriptLog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == maxRecords_ && event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_X))
        return true; // not claimed: the window's shortcut runs
    return core::TQARNBaseForm::eventFilter(watched, event);
}

TfrmScriptLog::~TfrmScriptLog()
{
    SetPensionLogCallback({});
    SetTaxLogCallback({});
}

TfrmScriptLog::Side& TfrmScriptLog::makeSide(Side& side, const QString& caption, int tab)
{
    side.tab = tab;
    side.model = new QStandardItemModel(0, 4, this);
    side.model->setHorizontalHeaderLabels({QStringLiteral("Time"), QStringLiteral("Caption"), QString(), QStringLiteral("Details")});
    side.view = new QTableView;
    side.view->setModel(side.model);
    side.view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    side.view->setSelectionBehavior(QAbstractItemView::SelectRows);
    side.view->setSelectionMode(QAbstractItemView::SingleSelection);
    side.view->setColumnHidden(colType, true);
    side.view->setColumnHidden(colDetails, true);
    side.view->setColumnWidth(colTime, 90);
    side.view->setColumnWidth(colCaption, 140);
    side.view->horizontalHeader()->setStretchLastSection(true);
    side.view->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    side.view->verticalHeader()->hide();
    connect(side.view->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TfrmScriptLog::updateDetails);
    side.timer = new QTimer(this);
    side.timer->setSingleShot(true);
    side.timer->setInterval(100);
    connect(side.timer, &QTimer::timeout, this, [this, &side] { flush(side); });
    tabs_->insertTab(tab, side.view, caption);
    return side;
}

void TfrmScriptLog::arrive(Side& side, const QString& aMsg)
{
    side.cache.push_back(MakeLogItem(aMsg, core::Clock::now()));
    side.timer->stop();
    side.timer->start();
}

void TfrmScriptLog::flush(Side& side)
{
    side.timer->stop();
    if (tabs_->currentIndex() != side.tab)
        tabs_->setCurrentIndex(side.tab);
    if (!side.cache.empty()) {
        side.view->setUpdatesEnabled(false);
        // The newest first, as the list is sorted by time descending.
        for (const TCachedLogItem& item : side.cache) {
            QList<QStandardItem*> row{new QStandardItem(timeText(item.DateTime)), new QStandardItem(item.Caption),
                                      new QStandardItem(QString::number(static_cast<int>(item.DataType))), new QStandardItem(item.Data)};
            side.model->insertRow(0, row);
        }
        side.cache.clear();
        while (side.model->rowCount() > maxRecords_->value())
            side.model->removeRow(side.model->rowCount() - 1);
        side.view->setUpdatesEnabled(true);
    }
    updateDetails();
}

void TfrmScriptLog::ClearCurrentList()
{
    Side& side = tabs_->currentIndex() == tax_.tab ? tax_ : pension_;
    side.model->removeRows(0, side.model->rowCount());
    updateDetails();
}

void TfrmScriptLog::updateDetails()
{
    const Side& side = tabs_->currentIndex() == tax_.tab ? tax_ : pension_;
    const QModelIndex cur = side.view->selectionModel()->currentIndex();
    QString data;
    int type = 0;
    if (cur.isValid()) {
        data = side.model->item(cur.row(), colDetails)->text();
        type = side.model->item(cur.row(), colType)->text().toInt();
    }
    if (data.isEmpty()) {
        memo_->clear();
        details_->setCurrentIndex(pgNone);
    } else if (type == static_cast<int>(TLogDataType::dtGrid)) {
        showGrid(data);
        details_->setCurrentIndex(pgGrid);
    } else {
        memo_->setPlainText(data);
        details_->setCurrentIndex(pgMemo);
    }
}

void TfrmScriptLog::showGrid(const QString& data)
{
    detailModel_->clear();
    const TLogGrid grid = ParseLogGrid(data);
    QStringList headers;
    for (const TLogGridColumn& c : grid.Columns)
        headers << c.Caption;
    detailModel_->setColumnCount(static_cast<int>(grid.Columns.size()));
    detailModel_->setHorizontalHeaderLabels(headers);
    for (const auto& record : grid.Rows) {
        QList<QStandardItem*> row;
        for (std::size_t i = 0; i < record.size(); ++i) {
            const TLogGridColumn& c = grid.Columns[i];
            auto* item = new QStandardItem(cellText(record[i], c));
            if (c.Type == TLogFieldType::ftBoolean) {
                item->setCheckable(true);
                item->setCheckState(record[i].toBool() ? Qt::Checked : Qt::Unchecked);
            }
            if (c.Type != TLogFieldType::ftString)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            row << item;
        }
        detailModel_->appendRow(row);
    }
    // Said once the selection that shows the grid is over: a box may not wait inside the list's
    // click.
    if (!grid.Messages.isEmpty())
        QTimer::singleShot(0, this, [this, messages = grid.Messages] {
            for (const QString& m : messages)
                core::reportWarning(windowTitle(), m);
        });
}

void TfrmScriptLog::CopyGridToClipboard()
{
    QStringList lines;
    QStringList header;
    for (int c = 0; c < detailModel_->columnCount(); ++c)
        header << detailModel_->horizontalHeaderItem(c)->text();
    lines << header.join(QLatin1Char('\t'));
    for (int r = 0; r < detailModel_->rowCount(); ++r) {
        QStringList fields;
        for (int c = 0; c < detailModel_->columnCount(); ++c) {
            const QStandardItem* item = detailModel_->item(r, c);
            fields << (!item                 ? QString()
                       : item->isCheckable() ? (item->checkState() == Qt::Checked ? QStringLiteral("True") : QStringLiteral("False"))
                                             : item->text());
        }
        lines << fields.join(QLatin1Char('\t'));
    }
    QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

void TfrmScriptLog::exportGrid()
{
    QString fileName;
    settings::ExportGridData(QStringLiteral("Export Values"), *detailGrid_, {}, fileName, {}, this);
    if (!fileName.isEmpty() && QFileInfo::exists(fileName) && openAfterExport_->isChecked())
        core::ShellOpen(fileName);
}

} // namespace qarn::scripting
