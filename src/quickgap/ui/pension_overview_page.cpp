#include "quickgap/ui/pension_overview_page.h"

#include "core/format.h"
#include "engine/projection/retire_calcs.h"

#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace qarn::quickgap {

namespace {

QString money(core::Money v) { return core::Format(QStringLiteral("%.0m"), {v}); }
QString date(core::DateTime d) { return d.toQDate().toString(QStringLiteral("MM/dd/yyyy")); }

QTableWidget* makeGrid(QWidget* parent, const QStringList& aHeaders)
{
    auto* g = new QTableWidget(0, aHeaders.size(), parent);
    g->setHorizontalHeaderLabels(aHeaders);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 8);
    return g;
}

// The funding search runs between a need adjusted by -90% and +200%; outside that range it only reports which
// end was passed.
QString fundedText(double aFunded)
{
    if (aFunded == -1.0)
        return QStringLiteral("Under 10%");
    if (aFunded < 0)
        return QStringLiteral("Over 300%");
    return core::Format(QStringLiteral("%.1f%%"), {aFunded});
}

void setCell(QTableWidget* g, int r, int c, const QString& text, bool aRight)
{
    auto* item = new QTableWidgetItem(text);
    if (aRight)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->setItem(r, c, item);
}

} // namespace

TfrmPensionOverview::TfrmPensionOverview(QWidget* aOwner, engine::TRetireCalcs& aRetireCalcs, TdmFedPenData& aPenData, bool aAdvanced,
                                         TdmDBCalcs* aDBCalcs)
    : TfrmDBCalcBaseFrame(aOwner, aRetireCalcs, aPenData, aAdvanced, aDBCalcs)
{
    setObjectName(QStringLiteral("TfrmPensionOverview"));
    auto* lay = new QVBoxLayout(this);
    lblMessages_ = new QLabel(this);
    lblMessages_->setWordWrap(true);
    lblMessages_->hide();
    grdSummary_ = makeGrid(this, {QStringLiteral("Value at Retirement"), QStringLiteral("Amount")});
    grdSummary_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdYears_ = makeGrid(this, {QStringLiteral("Year"), QStringLiteral("Income Needed"), QStringLiteral("Income"),
                                QStringLiteral("Shortfall"), QStringLiteral("Balance")});
    lay->addWidget(lblMessages_);
    lay->addWidget(grdSummary_);
    lay->addWidget(new QLabel(QStringLiteral("Retirement Years"), this));
    lay->addWidget(grdYears_, 1);
}

TfrmDBCalcBaseFrameClass TfrmPensionOverview::ClassInfo()
{
    static const TDBCalcPageClassInfo info = [] {
        TDBCalcPageClassInfo c;
        c.ClassName = QStringLiteral("TfrmPensionOverview");
        c.PageOrder = 5;
        c.Descrip = QStringLiteral("Provides an overview of the various values at retirement.");
        c.PageName = QStringLiteral("Overview");
        c.Required = true;
        c.ImageBase = QStringLiteral("OVERVIEW");
        c.PageType = TGapPageType::gptOverview;
        c.CalcReportPageName = QStringLiteral("Gap_Overview");
        c.Create = [](QWidget* owner, TdmDBCalcs* dbCalcs, engine::TRetireCalcs& calcs, TdmFedPenData& data,
                      bool advanced) -> TfrmDBCalcBaseFrame* { return new TfrmPensionOverview(owner, calcs, data, advanced, dbCalcs); };
        return c;
    }();
    return &info;
}

void TfrmPensionOverview::UpdateDisplay(bool)
{
    ++updates_;
    engine::TRetireSavingValues& v = FRetireCalcs.RetireValues();
    engine::TRetirePerson& person = FRetireCalcs.Person(WorkingWith());
    std::vector<std::pair<QString, QString>> rows = {
        {QStringLiteral("Retirement Date"), date(person.RetireDate())},
        {QStringLiteral("Years Until Retirement"), core::Format(QStringLiteral("%.1f"), {person.YearsUntilRetire()})},
        {QStringLiteral("Life Expectancy"), core::Format(QStringLiteral("%.1f"), {person.RetireLifeExpectAgeData()})},
        {QStringLiteral("Percent of Income Funded"), QStringLiteral("Calculating...")},
        {QStringLiteral("Balances at Retirement"), money(v.RetireBalance())},
        {QStringLiteral("Additional Savings Needed at Retirement"), money(v.RetireSavingsNeeded())},
        {QStringLiteral("Balance at End of Retirement"), money(v.FinalBalanceTotal())},
    };
    grdSummary_->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        setCell(grdSummary_, i, 0, rows[i].first, false);
        setCell(grdSummary_, i, 1, rows[i].second, true);
    }
    grdSummary_->setFixedHeight(grdSummary_->horizontalHeader()->sizeHint().height() +
                                grdSummary_->verticalHeader()->defaultSectionSize() * grdSummary_->rowCount() +
                                2 * grdSummary_->frameWidth());
    engine::TRetireValuesTimePeriods& years = v.AnnualValues();
    grdYears_->setRowCount(years.Count());
    for (int i = 0; i < years.Count(); ++i) {
        const engine::TRetireValuesTimePeriod& y = years[i];
        setCell(grdYears_, i, 0, QString::number(y.Year()), false);
        setCell(grdYears_, i, 1, money(y.TotalNeed()), true);
        setCell(grdYears_, i, 2, money(y.GrossIncome()), true);
        setCell(grdYears_, i, 3, money(y.Shortfall()), true);
        setCell(grdYears_, i, 4, money(y.TotalBalance()), true);
    }
    engine::TRetireActMsgs& msgs = v.CalcMessages();
    lblMessages_->setVisible(msgs.Count() > 0);
    if (msgs.Count() > 0)
        lblMessages_->setText(msgs.Text());
    SetDirty(false);
    fundingShown_ = false;
    const int update = updates_;
    QTimer::singleShot(0, this, [this, update] { showFunding(update); });
}

void TfrmPensionOverview::showFunding(int aUpdate)
{
    // A later edit has refilled the page and queued its own search.
    if (aUpdate != updates_ || fundingShown_)
        return;
    const QString text = fundedText(FRetireCalcs.RetireValues().GetPercentOfIncomeFunded(1));
    for (int r = 0; r < grdSummary_->rowCount(); ++r)
        if (grdSummary_->item(r, 0) && grdSummary_->item(r, 0)->text() == QStringLiteral("Percent of Income Funded"))
            grdSummary_->item(r, 1)->setText(text);
    fundingShown_ = true;
}

QString TfrmPensionOverview::SummaryValue(const QString& aCaption) const
{
    for (int r = 0; r < grdSummary_->rowCount(); ++r)
        if (grdSummary_->item(r, 0) && grdSummary_->item(r, 0)->text() == aCaption)
            return grdSummary_->item(r, 1)->text();
    return {};
}

} // namespace qarn::quickgap
