#include "quickgap/ui/act_accumulation_frame.h"

#include "core/diagnostic_log.h"
#include "core/program_files.h"
#include "core/ui/base_form.h"
#include "engine/pre_retire_values.h"
#include "engine/retire_account.h"
#include "settings/ui/grid_export.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <map>

namespace qarn::quickgap {

TframeRetireActAccumulation::TframeRetireActAccumulation(QWidget* aOwner) : QWidget(aOwner)
{
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    FAccum = new TPreRetireValuesDS(this);
    grdData = new QTableView(this);
    grdData->setObjectName(QStringLiteral("grdData"));
    grdData->setModel(FAccum);
    grdData->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdData->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grdData->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdData->verticalHeader()->hide();
    const int rowHeight = fontMetrics().height() + 8;
    grdData->verticalHeader()->setMinimumSectionSize(rowHeight);
    grdData->verticalHeader()->setDefaultSectionSize(rowHeight);
    grdData->horizontalHeader()->setDefaultAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    grdData->horizontalHeader()->setSectionsMovable(false);
    lay->addWidget(grdData, 1);
    // The transfers of the current row. Nothing offers the view yet, so it stays hidden and
    // unbound: a hidden view must not read the projection.
    FTxs = new TPreRetireTransfersDS(*FAccum, this);
    tvwTransfers = new QTableView(this);
    tvwTransfers->setObjectName(QStringLiteral("tvwTransfers"));
    tvwTransfers->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvwTransfers->setSelectionBehavior(QAbstractItemView::SelectRows);
    tvwTransfers->verticalHeader()->hide();
    tvwTransfers->hide();
    lay->addWidget(tvwTransfers);
    FFooterRows = new QStandardItemModel(1, acColumnCount, this);
    grdFooter = new QTableView(this);
    grdFooter->setObjectName(QStringLiteral("grdFooter"));
    grdFooter->setModel(FFooterRows);
    grdFooter->horizontalHeader()->hide();
    grdFooter->verticalHeader()->hide();
    grdFooter->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdFooter->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdFooter->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdFooter->setSelectionMode(QAbstractItemView::NoSelection);
    grdFooter->setFocusPolicy(Qt::NoFocus);
    grdFooter->verticalHeader()->setMinimumSectionSize(rowHeight);
    grdFooter->verticalHeader()->setDefaultSectionSize(rowHeight);
    grdFooter->setFixedHeight(rowHeight + 4);
    lay->addWidget(grdFooter);
    // The sums stay under their columns.
    connect(grdData->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int aSection, int, int aSize) { grdFooter->setColumnWidth(aSection, aSize); });
    connect(grdData->horizontalScrollBar(), &QScrollBar::valueChanged, grdFooter->horizontalScrollBar(), &QScrollBar::setValue);
    connect(FAccum, &QAbstractItemModel::modelReset, this, [this] { updateFooter(); });
    // The grid's own menu is a developer's tool; advisers copy and export from the window's buttons.
    if (core::TQARNBaseForm::DebugMode()) {
        grdData->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(grdData, &QTableView::customContextMenuRequested, this, [this](const QPoint& p) {
            QMenu menu(this);
            QAction* copy = menu.addAction(QStringLiteral("&Copy to Clipboard"));
            copy->setShortcut(QKeySequence::Copy);
            QAction* exp = menu.addAction(QStringLiteral("&Export Grid to Excel File"));
            QAction* chosen = menu.exec(grdData->viewport()->mapToGlobal(p));
            if (chosen == copy) {
                CopyGridToClipboard();
            } else if (chosen == exp) {
                QString written;
                settings::ExportGridData(QStringLiteral("Export Accumulation Grid"), *grdData, {}, written, {}, this, FFooterRows);
            }
        });
        auto* copyAction = new QAction(this);
        copyAction->setShortcut(QKeySequence::Copy);
        copyAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(copyAction, &QAction::triggered, this, [this] { CopyGridToClipboard(); });
        grdData->addAction(copyAction);
    }
    connect(grdData, &QTableView::clicked, this, [this](const QModelIndex& aIndex) {
        if (!tvwTransfers->isHidden())
            FTxs->SetMasterRow(aIndex.row());
    });
}

TframeRetireActAccumulation::~TframeRetireActAccumulation()
{
    tvwTransfers->setModel(nullptr);
    grdData->setModel(nullptr);
}

void TframeRetireActAccumulation::SetAccount(engine::TRetireAccount* aAct)
{
    FAct = aAct;
    FAccum->Name = aAct ? aAct->Name() : QString();
    FTxs->Clear();
    tvwTransfers->setModel(tvwTransfers->isHidden() ? nullptr : FTxs);
    FAccum->SetPreRetireValues(aAct ? &aAct->PreRetireValues() : nullptr);
    UpdateColumns();
}

void TframeRetireActAccumulation::UpdateColumns()
{
    if (!FAct)
        return;
    FLayout = UpdateViewColumns(FAct->PreRetireValues(), FOptions);
    // A band's caption heads its columns; a band of one shown column needs no second line.
    std::map<int, int> shownInBand;
    for (int c = 0; c < acColumnCount; ++c)
        if (FLayout.Visible[c])
            ++shownInBand[static_cast<int>(AccumColumnInfo(c).Band)];
    std::array<QString, acColumnCount> captions;
    for (int c = 0; c < acColumnCount; ++c) {
        const QString band = FLayout.BandCaptions[AccumColumnInfo(c).Band];
        const bool alone = shownInBand[static_cast<int>(AccumColumnInfo(c).Band)] < 2;
        captions[c] = band.isEmpty() || alone ? FLayout.Captions[c] : band + QLatin1Char('\n') + FLayout.Captions[c];
        grdData->setColumnHidden(c, !FLayout.Visible[c]);
        grdFooter->setColumnHidden(c, !FLayout.Visible[c]);
    }
    FAccum->SetColumnCaptions(captions);
    grdData->resizeColumnsToContents();
    updateFooter();
}

void TframeRetireActAccumulation::updateFooter()
{
    for (int c = 0; c < acColumnCount; ++c) {
        auto* item = new QStandardItem(FAccum->FooterText(c));
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont f = item->font();
        f.setBold(true);
        item->setFont(f);
        FFooterRows->setItem(0, c, item);
        grdFooter->setColumnWidth(c, grdData->columnWidth(c));
    }
}

QString TframeRetireActAccumulation::FooterText(int aColumn) const { return FAccum->FooterText(aColumn); }

void TframeRetireActAccumulation::RefreshGrid()
{
    // The account may have been recalculated: read its rows again.
    if (FAct) {
        engine::TPreRetireValues& values = FAct->PreRetireValues();
        if (auto& log = core::DiagnosticLogger::instance(); log.enabled())
            log.send(QStringLiteral("FAct.PreRetireValues.TotalTxCount"), QString::number(values.ItemizedValues().TransferCount()));
    }
    FAccum->DataChanged();
}

void TframeRetireActAccumulation::SetValueType(TAccumPreRetireValueType aValue)
{
    FOptions.ValueType = aValue;
    FAccum->SetDisplayValueType(aValue);
    UpdateColumns();
}

void TframeRetireActAccumulation::SetShowInterestClms(bool aValue)
{
    if (aValue == FOptions.ShowInterestClms)
        return;
    FOptions.ShowInterestClms = aValue;
    UpdateColumns();
}

void TframeRetireActAccumulation::SetShowDetailBalances(bool aValue)
{
    if (aValue == FOptions.ShowDetailBalances)
        return;
    FOptions.ShowDetailBalances = aValue;
    UpdateColumns();
}

void TframeRetireActAccumulation::SetShowDecimals(bool aValue)
{
    FAccum->SetShowDecimals(aValue);
    updateFooter();
}

void TframeRetireActAccumulation::SetShowYearClm(bool aValue)
{
    FOptions.ShowYearClm = aValue;
    UpdateColumns();
}

void TframeRetireActAccumulation::SetGridActive(bool aValue) { FAccum->SetGridActive(aValue); }

QString TframeRetireActAccumulation::GridText() const
{
    QStringList lines;
    QStringList head;
    for (int c = 0; c < acColumnCount; ++c)
        if (!grdData->isColumnHidden(c))
            head << FAccum->headerData(c, Qt::Horizontal).toString().replace(QLatin1Char('\n'), QLatin1Char(' '));
    lines << head.join(QLatin1Char('\t'));
    for (int r = 0; r < FAccum->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < acColumnCount; ++c)
            if (!grdData->isColumnHidden(c))
                cells << FAccum->DisplayText(r, c);
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n'));
}

void TframeRetireActAccumulation::CopyGridToClipboard() const { QApplication::clipboard()->setText(GridText()); }

bool TframeRetireActAccumulation::ExportGrid(core::TAfterExportFileAction aAction)
{
    QString written;
    settings::ExportGridData(QStringLiteral("Export Retirement Values"), *grdData, {}, written, {}, this, FFooterRows);
    if (written.isEmpty() || !QFileInfo::exists(written))
        return false;
    if (aAction == core::TAfterExportFileAction::aeaOpenFile)
        core::ShellOpen(written);
    else if (aAction == core::TAfterExportFileAction::aeaOpenFolder)
        core::OpenFolderAndSelect(written);
    return true;
}

} // namespace qarn::quickgap
