#include "paycheck/ui/pay_proj_grids_page.h"

#include "core/format.h"
#include "core/ui/banded_header.h"
#include "core/ui/fitted_columns.h"
#include "core/ui/ui_queue.h"
#include "engine/projection/retire_calcs.h"
#include "paycheck/pay_proj_print.h"
#include "paycheck/paycheck_print.h"
#include "settings/pay_setup.h"
#include "settings/ui/grid_export.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace qarn::paycheck::ui {

namespace {

using Showing = settings::TPayProjectionShowing;

enum PayProjAccumColumn {
    ppacNo,
    ppacAge,
    ppacDate,
    ppacTSAEEDep,
    ppacTSAERDep,
    ppacTSATtlDep,
    ppacTSARothEEDep,
    ppac457EEDep,
    ppac457ERDep,
    ppac457TtlDep,
    ppac457RothEEDep,
    ppacOtherActDep,
    ppacTSAValue,
    ppacTSARothValue,
    ppac457Value,
    ppac457RothValue,
    ppacOtherValue,
    ppacTtlBalance,
    ppacCount
};
enum PayProjDistColumn {
    ppdcNo,
    ppdcAge,
    ppdcDate,
    ppdcTSADist,
    ppdcTSARothDist,
    ppdc457Dist,
    ppdc457RothDist,
    ppdcOtherActDist,
    ppdcTotalDist,
    ppdcTSAValue,
    ppdcTSARothValue,
    ppdc457Value,
    ppdc457RothValue,
    ppdcOtherActsValue,
    ppdcTotalValue,
    ppdcCount
};

QString payProjGridMoney(Money v) { return core::Format(QStringLiteral("%.0m"), {v}); }
QString payProjGridDate(DateTime d) { return d.toQDate().toString(QStringLiteral("MMM, yyyy")); }

} // namespace

// ---- Data sources -----------------------------------------------------------------------

TPayProjYearsDS::TPayProjYearsDS(TKind aKind, TdmPayProjPrint& aPrint, QObject* aParent)
    : QAbstractTableModel(aParent), FKind(aKind), FPrint(aPrint)
{
    if (aKind == kAccum) {
        Captions = {"End of Year",
                    "Age",
                    "Date",
                    "EE TSA Dep",
                    "ER TSA Dep",
                    "Ttl TSA Dep",
                    "EE TSA Roth Dep",
                    "EE 457 Dep",
                    "ER 457 Dep",
                    "Ttl 457 Dep",
                    "EE 457 Roth Dep",
                    "Other Act Dep",
                    "TSA Balance",
                    "TSA Roth Balance",
                    "457 Balance",
                    "457 Roth Balance",
                    "Other Account(s) Balance",
                    "Total Value"};
        BandCaptions = {"End of Calendar Year", "Contributions", "End-Of-Year Balances"};
        Bands = {0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2};
    } else {
        Captions = {"End of Year",   "Age",
                    "Date",          "TSA",
                    "TSA Roth",      "457",
                    "457 Roth",      "Other Account(s) Dist",
                    "Total Monthly", "TSA",
                    "TSA Roth",      "457",
                    "457 Roth",      "Other Account(s)",
                    "Total Value"};
        BandCaptions = {"", "Monthly Distributions", "End-Of-Year Balances"};
        Bands = {0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2};
    }
}

int TPayProjYearsDS::RecordCount() const
{
    const int n = FKind == kAccum ? FPrint.AccumYears().Count() : FPrint.DistYears().Count();
    return TdmPayProjPrint::GetRecordCount(FViewType == 1 ? Showing::ppsSummary : Showing::ppsDetails, n);
}

int TPayProjYearsDS::rowCount(const QModelIndex& aParent) const
{
    if (aParent.isValid())
        return 0;
    const int n = RecordCount();
    return n + (FShowFooter && n > 0 ? 1 : 0);
}

int TPayProjYearsDS::columnCount(const QModelIndex& aParent) const { return aParent.isValid() ? 0 : static_cast<int>(Captions.size()); }

QString TPayProjYearsDS::CellText(int aRecord, int aColumn) const
{
    if (aRecord < 0 || aRecord >= RecordCount())
        return QString();
    const int n = FKind == kAccum ? FPrint.AccumYears().Count() : FPrint.DistYears().Count();
    const int k = FViewType == 1 ? TdmPayProjPrint::GetSummaryModeIdx(aRecord, n) : aRecord;
    // The first row leaves a zero deposit or payout blank.
    auto flow = [aRecord](Money v) { return aRecord == 0 && v == Money() ? QString() : payProjGridMoney(v); };
    if (FKind == kAccum) {
        const TPayProjAccumYear& y = *FPrint.AccumYears().Items(k);
        switch (aColumn) {
        case ppacNo: return k == 0 ? QStringLiteral("Now") : QString::number(y.Year);
        case ppacAge: return QString::number(y.Age);
        case ppacDate: return payProjGridDate(y.Date);
        case ppacTSAEEDep: return flow(y.TSA.EEDeposit);
        case ppacTSAERDep: return flow(y.TSA.ERDeposit);
        case ppacTSATtlDep: return flow(y.TSA.TotalDeposits());
        case ppacTSARothEEDep: return flow(y.TSARoth.EEDeposit);
        case ppac457EEDep: return flow(y.Four57.EEDeposit);
        case ppac457ERDep: return flow(y.Four57.ERDeposit);
        case ppac457TtlDep: return flow(y.Four57.TotalDeposits());
        case ppac457RothEEDep: return flow(y.Four57Roth.EEDeposit);
        case ppacOtherActDep: return flow(y.Other.EEDeposit);
        case ppacTSAValue: return payProjGridMoney(y.TSA.Balance);
        case ppacTSARothValue: return payProjGridMoney(y.TSARoth.Balance);
        case ppac457Value: return payProjGridMoney(y.Four57.Balance);
        case ppac457RothValue: return payProjGridMoney(y.Four57Roth.Balance);
        case ppacOtherValue: return payProjGridMoney(y.Other.Balance);
        case ppacTtlBalance: return payProjGridMoney(y.TotalBalance());
        default: return QString();
        }
    }
    const TPayProjDistYear& y = *FPrint.DistYears().Items(k);
    switch (aColumn) {
    case ppdcNo: return k == 0 ? QStringLiteral("Retirement") : QString::number(y.Year);
    case ppdcAge: return QString::number(y.Age);
    case ppdcDate: return payProjGridDate(y.Date);
    case ppdcTSADist: return flow(y.TSA.Dist);
    case ppdcTSARothDist: return flow(y.TSARoth.Dist);
    case ppdc457Dist: return flow(y.Four57.Dist);
    case ppdc457RothDist: return flow(y.Four57Roth.Dist);
    case ppdcOtherActDist: return flow(y.Other.Dist);
    case ppdcTotalDist: return flow(y.TotalDist());
    case ppdcTSAValue: return payProjGridMoney(y.TSA.Balance);
    case ppdcTSARothValue: return payProjGridMoney(y.TSARoth.Balance);
    case ppdc457Value: return payProjGridMoney(y.Four57.Balance);
    case ppdc457RothValue: return payProjGridMoney(y.Four57Roth.Balance);
    case ppdcOtherActsValue: return payProjGridMoney(y.Other.Balance);
    case ppdcTotalValue: return payProjGridMoney(y.TotalBalance());
    default: return QStringLiteral("?");
    }
}

QString TPayProjYearsDS::footerText(int aColumn) const
{
    const bool summed = FKind == kAccum ? aColumn >= ppacTSAEEDep && aColumn <= ppacOtherActDep
                                        : aColumn >= ppdcTSADist && aColumn <= ppdcTotalDist;
    if (aColumn == 0)
        return QStringLiteral("Total");
    if (!summed)
        return QString();
    Money total;
    const int n = RecordCount();
    const int years = FKind == kAccum ? FPrint.AccumYears().Count() : FPrint.DistYears().Count();
    for (int r = 0; r < n; ++r) {
        const int k = FViewType == 1 ? TdmPayProjPrint::GetSummaryModeIdx(r, years) : r;
        if (FKind == kAccum) {
            const TPayProjAccumYear& y = *FPrint.AccumYears().Items(k);
            const Money v[] = {y.TSA.EEDeposit,          y.TSA.ERDeposit,        y.TSA.TotalDeposits(),
                               y.TSARoth.EEDeposit,      y.Four57.EEDeposit,     y.Four57.ERDeposit,
                               y.Four57.TotalDeposits(), y.Four57Roth.EEDeposit, y.Other.EEDeposit};
            total += v[aColumn - ppacTSAEEDep];
        } else {
            const TPayProjDistYear& y = *FPrint.DistYears().Items(k);
            const Money v[] = {y.TSA.Dist, y.TSARoth.Dist, y.Four57.Dist, y.Four57Roth.Dist, y.Other.Dist, y.TotalDist()};
            total += v[aColumn - ppdcTSADist];
        }
    }
    return payProjGridMoney(total);
}

QVariant TPayProjYearsDS::data(const QModelIndex& aIndex, int aRole) const
{
    if (!aIndex.isValid())
        return {};
    const bool footer = aIndex.row() >= RecordCount();
    if (aRole == Qt::DisplayRole)
        return footer ? footerText(aIndex.column()) : CellText(aIndex.row(), aIndex.column());
    if (aRole == Qt::TextAlignmentRole)
        return QVariant::fromValue<Qt::Alignment>(aIndex.column() <= 2 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
    if (aRole == Qt::FontRole && footer) {
        QFont f;
        f.setBold(true);
        return f;
    }
    return {};
}

QVariant TPayProjYearsDS::headerData(int aSection, Qt::Orientation aOrientation, int aRole) const
{
    if (aOrientation != Qt::Horizontal || aSection < 0 || aSection >= Captions.size())
        return {};
    if (aRole == Qt::DisplayRole) {
        // Long captions take two lines, broken at the blank nearest the middle.
        QString c = Captions[aSection];
        if (c.size() > 12) {
            int best = -1;
            for (int i = 0; i < c.size(); ++i)
                if (c[i] == QLatin1Char(' ') && (best < 0 || std::abs(i - c.size() / 2) < std::abs(best - c.size() / 2)))
                    best = i;
            if (best > 0)
                c[best] = QLatin1Char('\n');
        }
        return c;
    }
    if (aRole == Qt::ToolTipRole)
        return Captions[aSection];
    if (aRole == Qt::TextAlignmentRole)
        return QVariant::fromValue<Qt::Alignment>(Qt::AlignHCenter | Qt::AlignBottom);
    return {};
}

void TPayProjYearsDS::DataChanged()
{
    beginResetModel();
    endResetModel();
}

// ---- The page ---------------------------------------------------------------------------

TframePayProjCalcGrids::TframePayProjCalcGrids(QWidget* aOwner, TdmPayProjPrint& aPrint, TdmPayCalc& aDMPayCalc)
    : TframePayProjBaseCalc(aOwner, aPrint, aDMPayCalc)
{
    QVBoxLayout* lay = LayoutUnderConfigButton();
    FAccumDS = new TPayProjYearsDS(TPayProjYearsDS::kAccum, aPrint, this);
    FDistDS = new TPayProjYearsDS(TPayProjYearsDS::kDist, aPrint, this);
    auto group = [this](QWidget*& aGroup, QLabel*& aDescrip, QTableView*& aGrid, TPayProjYearsDS* aDS, const QString& aTitle,
                        const QString& aExport) {
        aGroup = new QWidget(this);
        auto* v = new QVBoxLayout(aGroup);
        v->setContentsMargins(0, 0, 0, 0);
        auto* title = new QLabel(QStringLiteral("<b>%1</b>").arg(aTitle), aGroup);
        v->addWidget(title);
        aDescrip = new QLabel(aGroup);
        aDescrip->setWordWrap(true);
        aDescrip->hide();
        v->addWidget(aDescrip);
        aGrid = makeGrid(aDS, aExport);
        aGrid->setParent(aGroup);
        v->addWidget(aGrid, 1);
    };
    group(FAccumGroup, FAccumDescrip, bndvwAccum, FAccumDS, QStringLiteral("Accumulation"), QStringLiteral("Export Accumulation Years"));
    group(FDistGroup, FDistDescrip, bndvwDist, FDistDS, QStringLiteral("Distribution"), QStringLiteral("Export Distribution Years"));
    FVertical = new QSplitter(Qt::Vertical, this);
    FTabs = new QTabWidget(this);
    lay->addWidget(FVertical, 1);
    lay->addWidget(FTabs, 1);
    FTabs->hide();

    FConfigMenu = new QMenu(this);
    FConfigMenu->addSection(QStringLiteral("Grid Layout"));
    auto check = [this](const QString& aText, QActionGroup* aGroup) {
        QAction* a = FConfigMenu->addAction(aText);
        a->setCheckable(true);
        if (aGroup)
            aGroup->addAction(a);
        return a;
    };
    auto* layouts = new QActionGroup(this);
    actVertical = check(QStringLiteral("Vertical"), layouts);
    actTabs = check(QStringLiteral("Tabs"), layouts);
    FConfigMenu->addSection(QStringLiteral("Grid Content"));
    auto* contents = new QActionGroup(this);
    actDetail = check(QStringLiteral("Detail View (Every Year)"), contents);
    actSummary = check(QStringLiteral("Summary View"), contents);
    actPerPaycheck = check(QStringLiteral("Per-Paycheck"), contents);
    actPerPaycheck->setVisible(false);
    actTSASection = FConfigMenu->addSection(QString());
    actTSASeparate = check(QStringLiteral("Show Employee and Employer Deposits Separately"), nullptr);
    act457Section = FConfigMenu->addSection(QString());
    act457Separate = check(QStringLiteral("Show Employee and Employer Deposits Separately"), nullptr);
    FConfigMenu->addSeparator();
    actFooters = check(QStringLiteral("Show Grid Footers"), nullptr);
    connect(FConfigMenu, &QMenu::aboutToShow, this, [this] { prepareMenu(); });
    for (QAction* a : {actVertical, actTabs, actDetail, actSummary})
        connect(a, &QAction::triggered, this, [this] { UpdateDisplay(); });
    for (QAction* a : {actTSASeparate, act457Separate})
        connect(a, &QAction::triggered, this, [this] { ConfigureColumns(); });
    connect(actFooters, &QAction::toggled, this, [this](bool on) {
        FAccumDS->FShowFooter = on;
        FDistDS->FShowFooter = on;
        FAccumDS->DataChanged();
        FDistDS->DataChanged();
    });

    (FPayConfig.PayProjGridLayout == settings::TPayProjGridLayout::ppglTabs ? actTabs : actVertical)->setChecked(true);
    (FPayConfig.PayProjShowing == Showing::ppsSummary ? actSummary : actDetail)->setChecked(true);
    FAccumDS->FViewType = actSummary->isChecked() ? 1 : 0;
    bndvwAccum->setColumnHidden(ppacOtherActDep, true);
}

TframePayProjCalcGrids::~TframePayProjCalcGrids()
{
    FPayConfig.PayProjShowing = FAccumDS->FViewType == 1 ? Showing::ppsSummary : Showing::ppsDetails;
    FPayConfig.PayProjGridLayout = actTabs->isChecked() ? settings::TPayProjGridLayout::ppglTabs : settings::TPayProjGridLayout::ppglVert;
    bndvwAccum->setModel(nullptr);
    bndvwDist->setModel(nullptr);
}

QTableView* TframePayProjCalcGrids::makeGrid(TPayProjYearsDS* aDS, const QString& aExportTitle)
{
    auto* g = new QTableView(this);
    g->setHorizontalHeader(new core::ui::TBandedHeader(aDS->Bands, aDS->BandCaptions, g));
    g->setModel(aDS);
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 6);
    // Every caption whole (over its two lines): a narrow window scrolls the grid rather than
    // squeeze its columns below their captions.
    core::ui::KeepColumnsFitted(g);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(g, &QTableView::customContextMenuRequested, this, [this, g, aExportTitle](const QPoint& at) {
        QMenu menu(this);
        QAction* save = menu.addAction(QStringLiteral("Save Data to File..."));
        QAction* copy = menu.addAction(QStringLiteral("Copy to Clipboard"));
        QAction* chosen = menu.exec(g->viewport()->mapToGlobal(at));
        if (chosen == save) {
            QString written;
            settings::ExportGridData(aExportTitle, *g, {}, written, {}, this);
        } else if (chosen == copy) {
            QApplication::clipboard()->setText(GridText(*g));
        }
    });
    return g;
}

QString TframePayProjCalcGrids::GridText(const QTableView& aGrid)
{
    const QAbstractItemModel* m = aGrid.model();
    if (!m)
        return QString();
    QStringList lines, cells;
    const QHeaderView* h = aGrid.horizontalHeader();
    for (int v = 0; v < h->count(); ++v)
        if (const int c = h->logicalIndex(v); !aGrid.isColumnHidden(c))
            cells << m->headerData(c, Qt::Horizontal).toString();
    lines << cells.join(QLatin1Char('\t'));
    for (int r = 0; r < m->rowCount(); ++r) {
        cells.clear();
        for (int v = 0; v < h->count(); ++v)
            if (const int c = h->logicalIndex(v); !aGrid.isColumnHidden(c))
                cells << m->index(r, c).data().toString();
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n'));
}

void TframePayProjCalcGrids::ConfigureColumns()
{
    const TEmployer* E = GetActiveEmployer();
    const QString tsa = GetActiveTSAName(), four57 = GetActive457Name();
    const bool tsaER = E && E->TSA().HasERContrib();
    const bool tsaSplit = tsaER && actTSASeparate->isChecked();
    bndvwAccum->setColumnHidden(ppacTSAEEDep, !tsaSplit);
    bndvwAccum->setColumnHidden(ppacTSAERDep, !tsaSplit);
    bndvwAccum->setColumnHidden(ppacTSATtlDep, tsaSplit);
    auto caption = [](TPayProjYearsDS* aDS, int aColumn, const QString& aText) { aDS->Captions[aColumn] = aText; };
    caption(FAccumDS, ppacTSAEEDep, tsa + QStringLiteral(" Employee"));
    caption(FAccumDS, ppacTSAERDep, tsa + QStringLiteral(" Employer"));
    caption(FAccumDS, ppacTSATtlDep, tsa);
    caption(FAccumDS, ppacTSAValue, tsa);
    caption(FDistDS, ppdcTSADist, tsa);
    caption(FDistDS, ppdcTSAValue, tsa);
    const bool tsaRoth = GetActiveHasTSARoth();
    for (int c : {static_cast<int>(ppacTSARothEEDep), static_cast<int>(ppacTSARothValue)}) {
        bndvwAccum->setColumnHidden(c, !tsaRoth);
        caption(FAccumDS, c, tsa + QStringLiteral(" Roth"));
    }
    for (int c : {static_cast<int>(ppdcTSARothDist), static_cast<int>(ppdcTSARothValue)}) {
        bndvwDist->setColumnHidden(c, !tsaRoth);
        caption(FDistDS, c, tsa + QStringLiteral(" Roth"));
    }
    const bool has457 = GetActiveHas457();
    const bool split457 = has457 && E && E->Four57().HasERContrib() && act457Separate->isChecked();
    bndvwAccum->setColumnHidden(ppac457EEDep, !split457);
    bndvwAccum->setColumnHidden(ppac457ERDep, !split457);
    bndvwAccum->setColumnHidden(ppac457TtlDep, !has457 || split457);
    bndvwAccum->setColumnHidden(ppac457Value, !has457);
    bndvwDist->setColumnHidden(ppdc457Dist, !has457);
    bndvwDist->setColumnHidden(ppdc457Value, !has457);
    caption(FAccumDS, ppac457EEDep, four57 + QStringLiteral(" Employee"));
    caption(FAccumDS, ppac457ERDep, four57 + QStringLiteral(" Employer"));
    caption(FAccumDS, ppac457TtlDep, four57);
    caption(FAccumDS, ppac457Value, four57);
    caption(FDistDS, ppdc457Dist, four57);
    caption(FDistDS, ppdc457Value, four57);
    const bool roth457 = has457 && GetActiveHas457Roth();
    for (int c : {static_cast<int>(ppac457RothEEDep), static_cast<int>(ppac457RothValue)}) {
        bndvwAccum->setColumnHidden(c, !roth457);
        caption(FAccumDS, c, four57 + QStringLiteral(" Roth"));
    }
    for (int c : {static_cast<int>(ppdc457RothDist), static_cast<int>(ppdc457RothValue)}) {
        bndvwDist->setColumnHidden(c, !roth457);
        caption(FDistDS, c, four57 + QStringLiteral(" Roth"));
    }
    emit FAccumDS->headerDataChanged(Qt::Horizontal, 0, FAccumDS->columnCount() - 1);
    emit FDistDS->headerDataChanged(Qt::Horizontal, 0, FDistDS->columnCount() - 1);
}

void TframePayProjCalcGrids::applyLayout(bool aTabs)
{
    const int want = aTabs ? 1 : 0;
    if (FLayout == want)
        return;
    FLayout = want;
    if (aTabs) {
        FTabs->addTab(FAccumGroup, QStringLiteral("Accumulation"));
        FTabs->addTab(FDistGroup, QStringLiteral("Distribution"));
        FTabs->setCurrentIndex(0);
        FVertical->hide();
        FTabs->show();
    } else {
        while (FTabs->count() > 0)
            FTabs->removeTab(0);
        FVertical->addWidget(FAccumGroup);
        FVertical->addWidget(FDistGroup);
        FAccumGroup->show();
        FDistGroup->show();
        FTabs->hide();
        FVertical->show();
    }
}

void TframePayProjCalcGrids::UpdateDisplay()
{
    ConfigureColumns();
    FdmPayCalcs.RetireCalcs().RetireValues().Calculate();
    applyLayout(actTabs->isChecked());
    const int view = actDetail->isChecked() ? 0 : 1;
    FAccumDescrip->setVisible(view == 1);
    FDistDescrip->setVisible(view == 1);
    FdmProjData.UpdateAccumDistValues();
    if (view == 1) {
        FAccumDescrip->setText(FdmProjData.AccumDescrip());
        FDistDescrip->setText(FdmProjData.DistDescrip());
    }
    FAccumDS->FViewType = view;
    FDistDS->FViewType = view;
    FAccumDS->DataChanged();
    FDistDS->DataChanged();
    FDataChanged = false;
}

void TframePayProjCalcGrids::prepareMenu()
{
    const TEmployer* E = GetActiveEmployer();
    const bool tsaER = E && E->TSA().HasERContrib();
    const bool er457 = E && GetActiveHas457() && E->Four57().HasERContrib();
    actTSASection->setText(GetActiveTSAName() + QStringLiteral(" Column Configuration"));
    actTSASection->setVisible(tsaER);
    actTSASeparate->setVisible(tsaER);
    act457Section->setText(GetActive457Name() + QStringLiteral(" Column Configuration"));
    act457Section->setVisible(er457);
    act457Separate->setVisible(er457);
}

void TframePayProjCalcGrids::ShowConfigMenu() { PopupUnderConfig(FConfigMenu); }

namespace {
const TframePayProjBaseCalcClassInfo kPayProjGridsClass{
    TframePayProjCalcGrids::PageTitle(), TframePayProjCalcGrids::DefaultDisplayOrder(),
    [](QWidget* o, TdmPayProjPrint& p, TdmPayCalc& d) -> TframePayProjBaseCalc* { return new TframePayProjCalcGrids(o, p, d); }};
} // namespace

TframePayProjBaseCalcClass PayProjGridsPageClass() { return &kPayProjGridsClass; }

} // namespace qarn::paycheck::ui
