#include "quickgap/ui/general_overview_page.h"

#include "core/format.h"
#include "core/number_text.h"
#include "core/ui/ui_queue.h"
#include "engine/accounts/social_security_act.h"
#include "engine/needs/retire_need_base.h"
#include "engine/projection/retire_calcs.h"
#include "engine/projection/retire_person.h"
#include "engine/projection/retire_time_periods.h"
#include "engine/retire_account.h"
#include "engine/retire_accounts.h"
#include "engine/retire_act_mgr.h"
#include "platform/report/report_pictures.h"
#include "quickgap/fed_pen_data.h"
#include "quickgap/first_retirement_year.h"
#include "quickgap/gap_page_captions.h"
#include "quickgap/general_overview_data.h"
#include "quickgap/savings_solutions.h"
#include "quickgap/ui/chart_percent_of_income.h"
#include "quickgap/ui/gap_side_panels.h"
#include "settings/config_registry.h"
#include "settings/gap_chart_config.h"
#include "settings/pension_config.h"
#include "settings/reports_setup.h"
#include "settings/ui/chart_config.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace qarn::quickgap {

using core::Money;
using engine::TRetireValuesTimePeriod;
using RT = plans::TRetireAccountRequestType;
using plans::TRetireIncomeTaxType;

namespace {

// The least widths of the caption and figure columns: on a 1280-pixel screen, with the inputs
// open beside the page, both figure columns show whole beside the bar; captions and headings
// wrap there, and take the room of a wider page.
constexpr int kGOCaptionWidth = 160;
constexpr int kGOValueWidth = 100;

QString goMoney(Money aValue) { return core::Format(QStringLiteral("%.0m"), {aValue}); }

settings::TPensionConfig& goPensionConfig() { return settings::Config()->Get<settings::TPensionConfig>(); }

settings::TGapChartConfig* goChartColours()
{
    settings::TConfig* c = settings::Config();
    return c ? c->GetAs<settings::TGapChartConfig>(QStringLiteral("PensionSeriesClrs")) : nullptr;
}

Money goAccountIncome(const TRetireValuesTimePeriod& aPeriod, engine::TRetireAccount* aAct)
{
    return aPeriod.IncomeByAccount(aAct, {}, {RT::rartTransfer}, TRetireIncomeTaxType::rittAfterTax, false);
}

QLabel* goLabel(const QString& aText, QWidget* aParent, bool aBold, Qt::Alignment aAlign = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* l = new QLabel(aText, aParent);
    l->setAlignment(aAlign);
    if (aBold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

QFrame* goSeparator(QWidget* aParent)
{
    auto* line = new QFrame(aParent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

TfrmDBCalcBaseFrameClass TfrmDBCalcGeneralOverview::ClassInfo()
{
    static const TDBCalcPageClassInfo info = [] {
        TDBCalcPageClassInfo c;
        c.ClassName = QStringLiteral("TfrmDBCalcGeneralOverview");
        c.PageOrder = 20;
        c.PageName = QStringLiteral("General Overview");
        c.Descrip = QStringLiteral("Provides a general overview of the potential income needed the first year of retirement and the "
                                   "average income needed for all of retirement.");
        c.ImageBase = QStringLiteral("THERMOMETER");
        c.PageType = TGapPageType::gptGeneralOverview;
        c.CalcReportPageName = QStringLiteral("Gap_GeneralValues");
        c.Create = [](QWidget* owner, TdmDBCalcs* dbCalcs, engine::TRetireCalcs& calcs, TdmFedPenData& data,
                      bool advanced) -> TfrmDBCalcBaseFrame* {
            return new TfrmDBCalcGeneralOverview(owner, calcs, data, advanced, dbCalcs);
        };
        return c;
    }();
    return &info;
}

TfrmDBCalcGeneralOverview::TValueRow TfrmDBCalcGeneralOverview::addRow(QGridLayout* aGrid, QWidget* aParent, int aRow,
                                                                       const QString& aCaption, bool aBold, int aIndent)
{
    TValueRow r;
    r.Caption = goLabel(aCaption, aParent, aBold);
    r.Caption->setWordWrap(true);
    r.Caption->setContentsMargins(aIndent, 0, 0, 0);
    r.Value1 = goLabel(QString(), aParent, aBold, Qt::AlignRight | Qt::AlignVCenter);
    r.Value2 = goLabel(QString(), aParent, aBold, Qt::AlignRight | Qt::AlignVCenter);
    aGrid->addWidget(r.Caption, aRow, 0);
    aGrid->addWidget(r.Value1, aRow, 1);
    aGrid->addWidget(r.Value2, aRow, 2);
    return r;
}

TfrmDBCalcGeneralOverview::TfrmDBCalcGeneralOverview(QWidget* aOwner, engine::TRetireCalcs& aRetireCalcs, TdmFedPenData& aPenData,
                                                     bool aAdvanced, TdmDBCalcs* aDBCalcs)
    : TfrmDBCalcBaseFrame(aOwner, aRetireCalcs, aPenData, aAdvanced, aDBCalcs),
      FdmGeneralOverview(std::make_unique<TdmRetireGeneralOverview>())
{
    setObjectName(QStringLiteral("TfrmDBCalcGeneralOverview"));
    ++FLoading;
    FdmGeneralOverview->DrawPicture = [this](const QString&) {
        // The picture's box on the page at 96 pixels an inch.
        const QSize size(278, 384);
        return report::RecordVectorPicture(size, [this, size](QPainter& p) { PaintReportGraphic(p, QRect(QPoint(0, 0), size)); });
    };

    auto* main = new QWidget(this);
    auto* mainLay = new QHBoxLayout(main);
    auto* scroll = new QScrollArea(main);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    lcRetireIncomes = new QWidget(scroll);
    lcRetireIncomes->setObjectName(QStringLiteral("lcRetireIncomes"));
    scroll->setWidget(lcRetireIncomes);
    auto* values = new QVBoxLayout(lcRetireIncomes);
    auto gridOf = [this, values](QWidget*& aBox) {
        aBox = new QWidget(lcRetireIncomes);
        auto* g = new QGridLayout(aBox);
        g->setContentsMargins(0, 0, 0, 0);
        g->setVerticalSpacing(3);
        g->setColumnMinimumWidth(0, kGOCaptionWidth);
        g->setColumnMinimumWidth(1, kGOValueWidth);
        g->setColumnMinimumWidth(2, kGOValueWidth);
        g->setColumnStretch(0, 1);
        values->addWidget(aBox);
        return g;
    };
    QWidget* headerBox = nullptr;
    QGridLayout* header = gridOf(headerBox);
    auto* col1 = goLabel(QStringLiteral("First Calendar Year of Retirement"), headerBox, true, Qt::AlignRight | Qt::AlignBottom);
    auto* col2 = goLabel(QStringLiteral("Average for All of Retirement"), headerBox, true, Qt::AlignRight | Qt::AlignBottom);
    col1->setWordWrap(true);
    col2->setWordWrap(true);
    header->addWidget(col1, 0, 1);
    header->addWidget(col2, 0, 2);

    auto heading = [&](const QString& aText, int aTop) {
        QWidget* box = nullptr;
        QGridLayout* g = gridOf(box);
        box->setContentsMargins(0, aTop, 0, 0);
        g->addWidget(goLabel(aText, box, true), 0, 0, 1, 3);
        g->addWidget(goSeparator(box), 1, 0, 1, 3);
    };
    heading(QStringLiteral("Estimated Monthly Income Needs"), 0);
    QWidget* needBox = nullptr;
    QGridLayout* needs = gridOf(needBox);
    lgClientIncome = addRow(needs, needBox, 0, QStringLiteral("Client"), false);
    lgSpouseIncome = addRow(needs, needBox, 1, QStringLiteral("Spouse"), false);
    lgCustomDist = addRow(needs, needBox, 2, QStringLiteral("Custom Distributions"), false);
    lglTotalNeed = addRow(needs, needBox, 3, QStringLiteral("Total Need"), true);

    heading(QStringLiteral("Sources of Income"), 20);
    FSourcesGrid = gridOf(lgIncomeSources);
    lgIncomeSources->setObjectName(QStringLiteral("lgIncomeSources"));

    heading(QStringLiteral("Shortfall Solutions"), 20);
    QWidget* solBox = nullptr;
    QGridLayout* sol = gridOf(solBox);
    liAddSavings = addRow(sol, solBox, 0, QStringLiteral("Additional Monthly Savings"), false);
    lliAddSavingsInMonths = addRow(sol, solBox, 1, QStringLiteral("Additional Monthly Savings Starting in"), false);
    lliLumpSum = addRow(sol, solBox, 2, QStringLiteral("Lump Sum Today"), false);
    lliLumpSumAtRetire = addRow(sol, solBox, 3, QStringLiteral("Lump Sum at Retirement"), false);
    lgFullyFundedDate = addRow(sol, solBox, 4, QStringLiteral("Earliest Fully Funded Retirement Date without Additional Savings"), false);
    lgFullyFundedDate.Caption->setWordWrap(true);
    lliFullyFundedClient = addRow(sol, solBox, 5, QStringLiteral("Client"), false, 20);
    lliFullyFundedSpouse = addRow(sol, solBox, 6, QStringLiteral("Spouse"), false, 20);

    lgFootNotes = new QWidget(lcRetireIncomes);
    auto* notes = new QHBoxLayout(lgFootNotes);
    notes->setContentsMargins(0, 16, 0, 0);
    lliFootNotes = goLabel(QStringLiteral("Notes:"), lgFootNotes, true, Qt::AlignLeft | Qt::AlignTop);
    notes->addWidget(lliFootNotes);
    auto* noteTexts = new QVBoxLayout;
    lliExcessIncomeNotIncluded = goLabel(QStringLiteral("Values from \"Average Monthly Income Sources\" do not include distributions "
                                                        "from accounts that exceed the need in retirement."),
                                         lgFootNotes, false);
    lliExcessIncomeNotIncluded->setWordWrap(true);
    lliExcessIncomeNotIncluded->setMaximumWidth(420);
    lliAddIncomeNote = goLabel(QString(), lgFootNotes, false);
    lliAddIncomeNote->setWordWrap(true);
    lliAddIncomeNote->setMaximumWidth(420);
    noteTexts->addWidget(lliExcessIncomeNotIncluded);
    noteTexts->addWidget(lliAddIncomeNote);
    notes->addLayout(noteTexts);
    notes->addStretch(1);
    values->addWidget(lgFootNotes);
    values->addStretch(1);
    // As wide as the figures where the page has the room (fitFigures); a narrow page (1280 pixels
    // with the data entry beside it) scrolls them rather than lay the chart over them.
    FMain = main;
    FFigures = scroll;
    fitFigures();
    main->installEventFilter(this);
    mainLay->addWidget(scroll, 3);

    auto* chartBox = new QWidget(main);
    FChartBox = chartBox;
    chartBox->setObjectName(QStringLiteral("lgChart"));
    auto* chartLay = new QVBoxLayout(chartBox);
    lliChartError = new QLabel(chartBox);
    lliChartError->setObjectName(QStringLiteral("lliChartError"));
    lliChartError->setWordWrap(true);
    lliChartError->setAlignment(Qt::AlignCenter);
    QFont big = lliChartError->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    lliChartError->setFont(big);
    lliChartError->hide();
    chartLay->addWidget(lliChartError);
    FIncomeShortfall = new TChartPercentOfIncome(chartBox);
    FIncomeShortfall->SetFooterPosition(TChartFooterPostion::cfpBottomRight);
    FIncomeShortfall->setMinimumSize(260, 360);
    chartLay->addWidget(FIncomeShortfall, 1);
    mainLay->addWidget(chartBox, 2);

    // The shortfall method lives in the Quick Gap settings.
    auto* config = new QWidget;
    auto* cfg = new QVBoxLayout(config);
    cfg->addWidget(goLabel(QStringLiteral("Shortfall Value in Chart"), config, false));
    icbShortfallCalcMethod = new QComboBox(config);
    icbShortfallCalcMethod->setObjectName(QStringLiteral("icbShortfallCalcMethod"));
    icbShortfallCalcMethod->addItem(QStringLiteral("Percent Funded"), 0);
    icbShortfallCalcMethod->addItem(QStringLiteral("Funding Available"), 1);
    icbShortfallCalcMethod->setCurrentIndex(static_cast<int>(goPensionConfig().ShortfallCalcMethod));
    cfg->addWidget(icbShortfallCalcMethod);
    auto* help = new QLabel(QStringLiteral("<b>Percent Funded</b> is the total income provided in retirement divided by the total income "
                                           "needed.<br><br><b>Funding Available</b> is the percent of the income needed that the current "
                                           "scenario would provide."),
                            config);
    help->setWordWrap(true);
    help->setFixedWidth(240);
    cfg->addWidget(help);
    connect(icbShortfallCalcMethod, &QComboBox::currentIndexChanged, this, [this](int aIndex) {
        if (FLoading > 0 || aIndex < 0)
            return;
        goPensionConfig().ShortfallCalcMethod = static_cast<settings::TGapShortfallCalcMethod>(aIndex);
        UpdateIncomeChart();
    });
    FPanels = new TGapSidePanels(this, main);
    FPanels->AddPanel(QStringLiteral("dpnlDisplayOptions"), QStringLiteral("Shortfall Config"), config);
    --FLoading;
}

TfrmDBCalcGeneralOverview::~TfrmDBCalcGeneralOverview() = default;

bool TfrmDBCalcGeneralOverview::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    if (aWatched == FMain && aEvent->type() == QEvent::Resize)
        fitFigures();
    return TfrmDBCalcBaseFrame::eventFilter(aWatched, aEvent);
}

void TfrmDBCalcGeneralOverview::fitFigures()
{
    constexpr int kLeastFiguresWidth = 300;
    const int whole = lcRetireIncomes->minimumSizeHint().width() + FFigures->verticalScrollBar()->sizeHint().width() +
                      2 * FFigures->frameWidth() + 4;
    int room = whole;
    if (FChartBox && FMain->layout()) {
        const QMargins m = FMain->layout()->contentsMargins();
        room = FMain->width() - m.left() - m.right() - FMain->layout()->spacing() - FChartBox->minimumSizeHint().width();
    }
    const int width = std::max(kLeastFiguresWidth, std::min(whole, room));
    if (FFigures->minimumWidth() != width)
        FFigures->setMinimumWidth(width);
}

std::vector<report::DataPipeline*> TfrmDBCalcGeneralOverview::ReportPipelines() const { return FdmGeneralOverview->Pipelines(); }

void TfrmDBCalcGeneralOverview::setRow(TValueRow& aRow, const QString& aValue1, const QString& aValue2, bool aVisible)
{
    aRow.Value1->setText(aValue1);
    aRow.Value2->setText(aValue2);
    aRow.Caption->setVisible(aVisible);
    aRow.Value1->setVisible(aVisible);
    aRow.Value2->setVisible(aVisible);
}

void TfrmDBCalcGeneralOverview::clearIncomeSources()
{
    for (TValueRow& r : FSourceRows) {
        delete r.Caption;
        delete r.Value1;
        delete r.Value2;
        delete r.Box;
    }
    FSourceRows.clear();
}

void TfrmDBCalcGeneralOverview::addIncomeSourceRow(const QString& aCaption, const QString& aValue1, const QString& aValue2, bool aIndent,
                                                   bool aBold)
{
    const int row = static_cast<int>(FSourceRows.size());
    TValueRow r = addRow(FSourcesGrid, lgIncomeSources, row, aCaption, aBold, aIndent ? 15 : 0);
    r.Value1->setText(aValue1);
    r.Value2->setText(aValue2);
    FSourceRows.push_back(r);
}

QStringList TfrmDBCalcGeneralOverview::RowTexts(const QString& aCaption) const
{
    std::vector<const TValueRow*> rows = {&lgClientIncome,    &lgSpouseIncome,        &lgCustomDist,        &lglTotalNeed,
                                          &liAddSavings,      &lliAddSavingsInMonths, &lliLumpSum,          &lliLumpSumAtRetire,
                                          &lgFullyFundedDate, &lliFullyFundedClient,  &lliFullyFundedSpouse};
    for (const TValueRow& r : FSourceRows)
        rows.push_back(&r);
    for (const TValueRow* r : rows) {
        if (r->Caption && !r->Caption->isHidden() && r->Caption->text() == aCaption)
            return {r->Caption->text(), r->Value1->text(), r->Value2->text()};
    }
    return {};
}

void TfrmDBCalcGeneralOverview::UpdateDisplay(bool aState)
{
    // A print fills only the report's lines: the screen keeps its rows (and its up-to-date state).
    const bool printing = aState;
    TdmRetireGeneralOverview& rpt = *FdmGeneralOverview;
    rpt.Clear();
    if (!printing)
        clearIncomeSources();
    engine::TRetireSavingValues& v = FRetireCalcs.RetireValues();
    engine::TRetireValuesTimePeriods& years = v.MonthlyAvgs();
    const TRetireValuesTimePeriod* first = FirstRetirementYear(years);
    const TRetireValuesTimePeriod& avg = v.Averages();
    const QString na = QStringLiteral("N/A");
    auto firstText = [&](auto aValue) { return first ? goMoney(aValue(*first)) : na; };
    auto screenRow = [&](TValueRow& aRow, const QString& aValue1, const QString& aValue2, bool aVisible) {
        if (!printing)
            setRow(aRow, aValue1, aValue2, aVisible);
    };
    using G = TGeneralValueType;

    // Income needs.
    const bool dollar = v.IncomeModels().UseDollarModel();
    const bool hasSpouse = FRetireCalcs.HasSpouse();
    {
        auto need = [&](const TRetireValuesTimePeriod& p) { return dollar ? p.TotalNeed() : p.GetNeed(TClientSpouse::csClient); };
        const QString caption = dollar ? QStringLiteral("Income Needed") : QStringLiteral("Client");
        if (!printing)
            lgClientIncome.Caption->setText(caption);
        screenRow(lgClientIncome, firstText(need), goMoney(need(avg)), true);
        rpt.IncomeNeedAllYears = goMoney(need(avg));
        rpt.AddLine(G::gvtIncomeNeeded, false, caption, firstText(need), goMoney(need(avg)));
    }
    const bool spouseRow = !dollar && hasSpouse;
    auto spouseNeed = [](const TRetireValuesTimePeriod& p) { return p.GetNeed(TClientSpouse::csSpouse); };
    screenRow(lgSpouseIncome, firstText(spouseNeed), goMoney(spouseNeed(avg)), spouseRow);
    if (spouseRow)
        rpt.AddLine(G::gvtIncomeNeeded, false, QStringLiteral("Spouse"), firstText(spouseNeed), goMoney(spouseNeed(avg)));
    const bool customRow = avg.CustomExpenses().TotalExpense() > Money();
    auto custom = [](const TRetireValuesTimePeriod& p) { return p.CustomExpenses().TotalExpense(); };
    screenRow(lgCustomDist, firstText(custom), goMoney(custom(avg)), customRow);
    if (customRow)
        rpt.AddLine(G::gvtIncomeNeeded, false, QStringLiteral("Custom Distributions"), firstText(custom), goMoney(custom(avg)))
            ->ShowPlusSign = true;
    const bool totalRow = spouseRow || customRow;
    auto total = [](const TRetireValuesTimePeriod& p) { return p.TotalNeed(); };
    screenRow(lglTotalNeed, firstText(total), goMoney(total(avg)), totalRow);
    if (totalRow) {
        TGeneralReportLine* l = rpt.AddLine(G::gvtIncomeNeeded, false, QStringLiteral("Total Income Needed"), firstText(total),
                                            goMoney(total(avg)));
        l->ShowTotalLine = true;
        l->BoldLine = true;
    }

    // Income sources: each person's own accounts, then the household's other accounts.
    auto addSource = [&](const QString& aCaption, const QString& aV1, const QString& aV2, bool aIndent) {
        if (printing)
            rpt.AddLine(G::gvtIncomeSource, aIndent, aCaption, aV1, aV2);
        else
            addIncomeSourceRow(aCaption, aV1, aV2, aIndent, false);
    };
    // The household's accounts by kind (investments, known incomes, lump sums). With a spouse each
    // kind is listed under its owner, and what both own under a heading of its own, so that an
    // income never reads as the other person's.
    const std::pair<plans::TRetireAccountType, const char*> kinds[] = {{plans::TRetireAccountType::ratSavings, "Retirement investments"},
                                                                       {plans::TRetireAccountType::ratKnownIncome, "Known incomes"},
                                                                       {plans::TRetireAccountType::ratCashInfusion, "Lump sum(s)"}};
    auto kindIncome = [&](plans::TRetireAccountType aType, int aOwner, const TRetireValuesTimePeriod& p) {
        auto of = [&](TClientSpouse cs) {
            return p.IncomeByAccountType(cs, aType, {}, {RT::rartTransfer}, TRetireIncomeTaxType::rittAfterTax, false);
        };
        const Money all = p.IncomeByAccountType(aType, {}, {RT::rartTransfer}, TRetireIncomeTaxType::rittAfterTax, false);
        if (aOwner < 0)
            return hasSpouse ? all - of(TClientSpouse::csClient) - of(TClientSpouse::csSpouse) : all;
        return of(static_cast<TClientSpouse>(aOwner));
    };
    auto addKinds = [&](int aOwner) {
        for (auto [type, caption] : kinds)
            if (const Money average = kindIncome(type, aOwner, avg); average > Money())
                addSource(QString::fromLatin1(caption), first ? goMoney(kindIncome(type, aOwner, *first)) : QString(), goMoney(average),
                          hasSpouse);
    };
    auto addHeading = [&](const QString& aCaption) {
        if (printing)
            rpt.AddNotation(G::gvtIncomeSource, aCaption);
        else
            addIncomeSourceRow(aCaption, QString(), QString(), false, true);
    };
    for (int cs = 0; cs < FRetireCalcs.PersonCount(); ++cs) {
        const auto person = static_cast<TClientSpouse>(cs);
        if (hasSpouse)
            addHeading(GetPersonFirstName(person));
        engine::TRetireAccounts acts;
        v.GetAccounts(acts, false, [person](engine::TRetireAccount& a) {
            return a.Person() && a.Person()->ClientSpouse() == person && !engine::TRetireCalcs::IsOtherAct(a) &&
                   a.RetireAccountType() != plans::TRetireAccountType::ratSideFund;
        });
        for (engine::TRetireAccount* a : acts) {
            const Money average = goAccountIncome(avg, a);
            if (!(average > Money()))
                continue;
            addSource(a->ActShortName(0), first ? goMoney(goAccountIncome(*first, a)) : na, goMoney(average), hasSpouse);
        }
        if (hasSpouse)
            addKinds(cs);
    }
    if (hasSpouse) {
        bool joint = false;
        for (auto [type, caption] : kinds)
            joint = joint || kindIncome(type, -1, avg) > Money();
        if (joint)
            addHeading(QStringLiteral("Joint"));
    }
    addKinds(-1);
    auto sideFund = [](const TRetireValuesTimePeriod& p) { return p.GetSideFundIncome(TRetireIncomeTaxType::rittAfterTax); };
    if (sideFund(avg) > Money()) {
        addSource(QStringLiteral("Side Fund"), firstText(sideFund), goMoney(sideFund(avg)), false);
        if (printing)
            rpt.AddPlusToLastLine(G::gvtIncomeSource);
    }
    auto totalIncome = [](const TRetireValuesTimePeriod& p) {
        return p.GetTotalIncome({}, {RT::rartTransfer}, TRetireIncomeTaxType::rittAfterTax);
    };
    auto shortfall = [](const TRetireValuesTimePeriod& p) { return std::max(p.Shortfall(), Money()); };
    if (printing) {
        rpt.AddPlusToLastLine(G::gvtIncomeSource);
        TGeneralReportLine* l = rpt.AddLine(G::gvtIncomeSource, false, QStringLiteral("Total Income"), firstText(totalIncome),
                                            goMoney(totalIncome(avg)));
        l->ShowTotalLine = true;
        l->BoldLine = true;
        rpt.AvgShortfallFirstYear = firstText(shortfall);
        rpt.AvgShortfallAllYears = goMoney(shortfall(avg));
    } else {
        // The last addend shows the plus sign and a rule separates the total.
        if (!FSourceRows.empty() && FSourceRows.size() >= 2) {
            TValueRow& last = FSourceRows.back();
            last.Value1->setText(last.Value1->text().isEmpty() ? QString() : QStringLiteral("+ ") + last.Value1->text());
            last.Value2->setText(QStringLiteral("+ ") + last.Value2->text());
        }
        TValueRow rule;
        rule.Box = goSeparator(lgIncomeSources);
        FSourcesGrid->addWidget(rule.Box, static_cast<int>(FSourceRows.size()), 1, 1, 2);
        FSourceRows.push_back(rule);
        addIncomeSourceRow(QStringLiteral("Total Income"), firstText(totalIncome), goMoney(totalIncome(avg)), false, true);
        addIncomeSourceRow(QStringLiteral("Estimated Average Monthly Shortfall"), firstText(shortfall), goMoney(shortfall(avg)), false,
                           true);
    }

    // Shortfall solutions: the client's in print, the person shown on screen.
    const TClientSpouse cs = printing ? TClientSpouse::csClient : WorkingWith();
    const int months = FdmPenData.MonthsToWait();
    const QString saveCaption = GetAddSavingsCaption(cs);
    const QString delayedCaption = GetAddSavingsStartCaption(cs, true, months);
    const double delayYears = std::min(v.YearsUntilRetire(), months / 12.0);
    const QString monthly = MonthlySavingsText(v, cs, 0);
    const QString delayed = MonthlySavingsText(v, cs, delayYears);
    const QString lumpToday = goMoney(v.GetLumpSumSavingsNeeded(engine::TRetireTaxSavingsMethod::rtsmNoTaxes, false, 0));
    const QString lumpAtRetire = goMoney(v.GetLumpSumSavingsNeeded(engine::TRetireTaxSavingsMethod::rtsmNoTaxes, true, 0));
    core::DateTime clientDate, spouseDate;
    v.FullyFundedRetireDate(clientDate, spouseDate);
    auto dateText = [&](core::DateTime d) { return clientDate.serial() > 0 ? core::DateToStr(d) : na; };
    const QString fundedCaption = lgFullyFundedDate.Caption->text();
    if (printing) {
        rpt.AddLine(G::gvtSavingsSolution, false, saveCaption, monthly);
        rpt.AddLine(G::gvtSavingsSolution, false, delayedCaption, delayed);
        rpt.AddLine(G::gvtSavingsSolution, false, QStringLiteral("Additional Lump Sum Today"), lumpToday);
        rpt.AddLine(G::gvtSavingsSolution, false, QStringLiteral("Additional Lump Sum at Retirement"), lumpAtRetire);
        if (hasSpouse) {
            rpt.AddNotation(G::gvtSavingsSolution, fundedCaption);
            rpt.AddLine(G::gvtSavingsSolution, true, QStringLiteral("Client"), dateText(clientDate));
            rpt.AddLine(G::gvtSavingsSolution, true, QStringLiteral("Spouse"), dateText(spouseDate));
        } else {
            rpt.AddLine(G::gvtSavingsSolution, false, fundedCaption, dateText(clientDate));
        }
    } else {
        liAddSavings.Caption->setText(saveCaption);
        lliAddSavingsInMonths.Caption->setText(delayedCaption);
        setRow(liAddSavings, monthly, QString(), true);
        setRow(lliAddSavingsInMonths, delayed, QString(), true);
        setRow(lliLumpSum, lumpToday, QString(), true);
        setRow(lliLumpSumAtRetire, lumpAtRetire, QString(), true);
        setRow(lgFullyFundedDate, hasSpouse ? QString() : dateText(clientDate), QString(), true);
        setRow(lliFullyFundedClient, dateText(clientDate), QString(), hasSpouse);
        setRow(lliFullyFundedSpouse, dateText(spouseDate), QString(), hasSpouse);
        // Foot notes.
        const bool excess = v.HasExcessIncome();
        const bool differ = RetireDatesDiffer(FRetireCalcs);
        lliExcessIncomeNotIncluded->setVisible(excess);
        lliAddIncomeNote->setVisible(differ);
        if (differ)
            lliAddIncomeNote->setText(engine::TRetireAddSavingsMsg::AddSavingsMsg(
                hasSpouse, differ, cs, FRetireCalcs.Person(cs).PayPerYear(), goPensionConfig().AddSavingsFreq));
        lgFootNotes->setVisible(excess || differ);
        lliFootNotes->setText(excess && differ ? QStringLiteral("Notes:") : QStringLiteral("Note:"));
    }
    core::QueueCall(this, [this] { UpdateIncomeChart(); });
    UpdateIncomeChart();
    if (!printing)
        SetDirty(false);
}

void TfrmDBCalcGeneralOverview::UpdateIncomeChart()
{
    engine::TRetireSavingValues& v = FRetireCalcs.RetireValues();
    const bool fundingAvailable = goPensionConfig().ShortfallCalcMethod == settings::TGapShortfallCalcMethod::gscmFundingAvailable;
    double f = 0;
    if (fundingAvailable) {
        f = v.GetPercentOfIncomeFunded(1);
        if (f < 0) {
            FIncomeShortfall->hide();
            lliChartError->show();
            lliChartError->setText(
                f == -1
                    ? QStringLiteral("Unable to calculate funding level: current scenario does not provide for the minimum adjustment "
                                     "percent (%1) of income needed.")
                          .arg(core::TrimmedPercent(-90, 1))
                    : QStringLiteral("Unable to calculate funding level: current scenario exceeds the maximum adjustment percent (%1) of "
                                     "income needed.")
                          .arg(core::TrimmedPercent(200, 1)));
            return;
        }
    } else {
        f = v.Averages().PercentFunded();
    }
    lliChartError->hide();
    FIncomeShortfall->show();
    if (settings::TGapChartConfig* colours = goChartColours()) {
        FIncomeShortfall->IncomeColor = settings::ChartColor(colours->GroupedIncome());
        FIncomeShortfall->ShortfallColor = settings::ChartColor(colours->Shortfall());
    }
    const TRetireValuesTimePeriod& avg = v.Averages();
    FIncomeShortfall->SetHeader(core::Format(QStringLiteral("Average Monthly Income Goal During Retirement: %.0m"), {avg.TotalNeed()}));
    FIncomeShortfall->SetFooter(QString());
    const Money shortfall = std::max(avg.Shortfall(), Money());
    if (!(shortfall > Money())) {
        FIncomeShortfall->SetPercent(100);
        FIncomeShortfall->SetTargetCaption(QStringLiteral("Estimated calculation meets (or exceeds) estimated retirement income needs."));
    } else if (avg.TotalNeed() > Money()) {
        FIncomeShortfall->SetPercent(static_cast<int>(f));
        if (fundingAvailable) {
            FIncomeShortfall->SetTargetCaption(
                QStringLiteral("The current funding is estimated to provide %1 of the Retirement Income Needed.")
                    .arg(core::TrimmedPercent(f, 1)));
        } else {
            FIncomeShortfall->SetTargetCaption(
                QStringLiteral("The estimated average monthly income in retirement is %1.")
                    .arg(goMoney(avg.GetTotalIncome({}, {RT::rartTransfer}, TRetireIncomeTaxType::rittAfterTax))));
            FIncomeShortfall->SetFooter(
                QStringLiteral("The estimated income is %1 less the Retirement Income Needed.").arg(core::TrimmedPercent(100 - f, 1)));
        }
    } else {
        FIncomeShortfall->SetTargetCaption(QStringLiteral("Unable to calculate."));
        FIncomeShortfall->SetPercent(0);
    }
    FIncomeShortfall->update();
}

void TfrmDBCalcGeneralOverview::BeforePrint(const core::TQARNReportInfoProc&)
{
    UpdateDisplay(true);
    FdmGeneralOverview->BeforePrint();
}

QImage TfrmDBCalcGeneralOverview::GetReportGraphic(const QSize& aSize)
{
    QImage image(aSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    PaintReportGraphic(p, QRect(QPoint(0, 0), aSize));
    return image;
}

void TfrmDBCalcGeneralOverview::PaintReportGraphic(QPainter& aPainter, const QRect& aRect)
{
    // Drawn at 96 DPI geometry in the report's colours and in smaller type than on screen; the
    // screen look comes back afterwards, also on failure.
    TChartPercentOfIncome& bar = *FIncomeShortfall;
    const QColor screen = bar.HeaderFontColor();
    settings::TReportsSetup* reports = settings::Config()->GetAs<settings::TReportsSetup>(QStringLiteral("Reports"));
    const QColor text = reports ? settings::ChartColor(reports->ReportDefs().ActiveDef().TeriaryFontColor) : QColor(Qt::black);
    auto restore = [&] {
        bar.AssignDefaultFonts();
        bar.SetChartFontColors(screen, screen);
        bar.SetAllowScaling(true);
        bar.InitScaling();
        bar.update();
    };
    bar.SetAllowScaling(false);
    bar.SetChartFontColors(text, text);
    for (QFont* f : {&bar.FontTargetCaption, &bar.FontTargetSubCaption, &bar.FontFooter, &bar.FontSubFooter, &bar.FontHeader})
        f->setPointSize(8);
    bar.FontBarValues.setPointSize(7);
    bar.FontPercent.setPointSize(8);
    try {
        bar.PaintChart(aPainter, aRect);
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

} // namespace qarn::quickgap
