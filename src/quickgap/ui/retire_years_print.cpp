#include "quickgap/ui/retire_years_print.h"

#include "core/column_highlight.h"
#include "core/command_line.h"
#include "core/format.h"
#include "engine/accounts/known_income_act.h"
#include "engine/accounts/lump_sum_act.h"
#include "engine/accounts/savings_act.h"
#include "engine/needs/custom_expenses.h"
#include "engine/needs/retire_need_base.h"
#include "engine/projection/retire_calcs.h"
#include "engine/projection/retire_person.h"
#include "engine/projection/side_fund_act.h"
#include "engine/retire_account.h"
#include "platform/report/data_pipeline.h"
#include "quickgap/monthly_values_layout.h"
#include "quickgap/ui/retire_years_grid_widths.h"
#include "reports/rtf_text_preparer.h"
#include "reports/truncated_names.h"
#include "settings/config_registry.h"
#include "settings/pension_config.h"
#include "settings/reports_setup.h"

#include <algorithm>

namespace qarn::quickgap {

using core::Money;
using core::Variant;
using report::JitPipeline;
using settings::TShowSpecialExpenses;

const char* const TdmPensionMonthlyValuesPrint::ReportIds[2] = {"1364", "1467"};

namespace {

settings::TPensionConfig& ryPrintPensionConfig()
{
    static settings::TPensionConfig fallback(nullptr);
    settings::TConfig* c = settings::Config();
    settings::TPensionConfig* p = c ? c->GetAs<settings::TPensionConfig>(QStringLiteral("PENSION_CONFIG")) : nullptr;
    return p ? *p : fallback;
}

settings::TReportDef ryPrintReportDef()
{
    if (settings::TConfig* c = settings::Config())
        if (auto* r = c->GetAs<settings::TReportsSetup>(QStringLiteral("Reports")))
            return r->ReportDefs().ActiveDef();
    return settings::TReportDefs().ActiveDef();
}

bool ryKeepsBalance(engine::TRetireAccount& a) { return a.HasRetireBalance() && a.MonthlyValues().HasBalance(); }

QString ryStartsText(const std::vector<double>& aStarts)
{
    QStringList parts;
    for (double s : aStarts)
        parts << QString::asprintf("%.4f", s);
    return parts.join(QLatin1Char(','));
}

bool ryIs(const QString& aField, const char* aName) { return aField.compare(QLatin1String(aName), Qt::CaseInsensitive) == 0; }

} // namespace

TdmPensionMonthlyValuesPrint::TdmPensionMonthlyValuesPrint(engine::TRetireCalcs& aRetireCalcs) : FRetireCalcs(aRetireCalcs)
{
    createPipelines();
}

TdmPensionMonthlyValuesPrint::~TdmPensionMonthlyValuesPrint() = default;

bool TdmPensionMonthlyValuesPrint::GetNeededForReport(const core::TQARNReportInfoProc& aGetReportInfo)
{
    if (!aGetReportInfo)
        return false;
    for (const char* id : ReportIds) {
        core::TQARNReportInfo info;
        aGetReportInfo(QString::fromLatin1(id), info);
        if (info.ReportSelected)
            return true;
    }
    return false;
}

QString TdmPensionMonthlyValuesPrint::PeriodText()
{
    switch (ryPrintPensionConfig().GridDisplayValues) {
    case plans::TRetireGridDisplayValues::rgdvAnnual: return QStringLiteral("Annual");
    case plans::TRetireGridDisplayValues::rgdvMonthly: return QStringLiteral("Monthly");
    default: return QStringLiteral("Average Monthly");
    }
}

const TReirtActGroupHeaderInfoList& TdmPensionMonthlyValuesPrint::GroupHeaderLine(int aLine) const
{
    return aLine == 1 ? FGroupHeaderLine1 : aLine == 2 ? FGroupHeaderLine2 : FGroupHeaderLine3;
}

void TdmPensionMonthlyValuesPrint::PreparePrint(const core::TQARNReportInfoProc& aGetReportInfo)
{
    FRecordDescripClms.Clear();
    FAccountValueItems.Clear();
    FSummaryClms.Clear();
    FRowDescripClmWidthsCommaText.clear();
    const settings::TPensionConfig& cfg = ryPrintPensionConfig();
    FRowBackColor = static_cast<unsigned>(cfg.Grid.RowHeaderColor());
    FRowBoldFont = false;
    FColorTheme = cfg.Grid.UseColors;

    bool chosen[2] = {false, false};
    FAvailableWidth = 0;
    if (aGetReportInfo) {
        for (int i = 0; i < 2; ++i) {
            core::TQARNReportInfo info;
            aGetReportInfo(QString::fromLatin1(ReportIds[i]), info);
            chosen[i] = info.ReportSelected;
            if (i == 0 && info.ReportSelected && info.PrintableWidth > 0)
                FAvailableWidth = info.PrintableWidth - 0.4375;
        }
    }

    if (FRetireCalcs.RetireValues().Dirty())
        FRetireCalcs.RetireValues().Calculate();
    FDisplayValues = cfg.GridDisplayValues;
    engine::TRetireValuesTimePeriods& periods = DisplayedPeriods(FRetireCalcs, FDisplayValues);
    FPeriods = &periods;
    FClientFirstName = FRetireCalcs.Client().FirstName();
    FSpouseFirstName = FRetireCalcs.HasSpouse() ? FRetireCalcs.Spouse().FirstName() : QString();
    const bool includeExcess = cfg.PrintGridIncludeExcessIncome;
    if (chosen[1])
        buildSummaryColumns(&periods, includeExcess);
    if (chosen[0]) {
        buildGridColumns(&periods, includeExcess);
        if (cfg.Grid.UseColors && cfg.Grid.UseColorsInPrintedReport)
            colourColumns();
    }
    if (chosen[0] || chosen[1]) {
        const QString period = PeriodText();
        FReportTitle = core::Format(QStringLiteral("Estimated %s%s Retirement Needs and Incomes"), {QString(), period});
        FSummaryReportTitle = core::Format(QStringLiteral("Estimated %s%s Retirement Need and Income"), {QString(), period});
    }
    LayoutColumns(chosen[0] || chosen[1] ? periods.Count() : 0, chosen[0], chosen[1], FAvailableWidth);
}

void TdmPensionMonthlyValuesPrint::buildSummaryColumns(engine::TRetireValuesTimePeriods* aPeriods, bool aIncludeExcess)
{
    const settings::TPensionConfig& cfg = ryPrintPensionConfig();
    using Base = TRetireRecordReportBaseColumn;
    if (core::IsDebugMode() && cfg.RetireYearsGridShowYear)
        FSummaryClms.Add(Base::Make<TRetireReportRecordYear>(aPeriods));
    if (cfg.RetireYearsGridShowDate)
        FSummaryClms.Add(Base::Make<TRetireReportRecordDate>(aPeriods));
    if (cfg.RetireYearsGridAgeOption != settings::TRetireYearsGridRowHeaderAgeConfig::ryghacNoAgeClm) {
        std::unique_ptr<TRetireRecordReportBaseColumn> age;
        if (FRetireCalcs.HasSpouse()) {
            auto ages = Base::Make<TRetireReportRecordClientSpouseAge>(aPeriods, FClientFirstName, FSpouseFirstName);
            ages->SetBirthDates(FRetireCalcs.Client().DOB(), FRetireCalcs.Spouse().DOB());
            age = std::move(ages);
            age->Header3 = QStringLiteral("Ages");
        } else {
            age = Base::Make<TRetireReportRecordClientAge>(aPeriods, FClientFirstName, true);
            age->Header3 = QStringLiteral("Age");
        }
        age->Header1.clear();
        age->Header2.clear();
        FSummaryClms.Add(std::move(age));
    }
    auto need = Base::Make<TRetireReportRecordNeedPerson>(aPeriods, TRetireNeedValueType::rtvtAll, QString());
    need->Header1.clear();
    switch (aPeriods->MoneyType()) {
    case engine::TRetireMoneyType::rmtMonthly: need->Header2 = QStringLiteral("Monthly Income Values"); break;
    case engine::TRetireMoneyType::rmtAnnualTotal: need->Header2 = QStringLiteral("Annual Income Values"); break;
    case engine::TRetireMoneyType::rmtMonthlyAverage: need->Header2 = QStringLiteral("Average Monthly Income Values"); break;
    default: need->Header2 = QStringLiteral("Error"); break;
    }
    need->Header3 = QStringLiteral("Needed");
    FSummaryClms.Add(std::move(need));
    auto income = Base::Make<TRetireReportRecordTotalIncome>(aPeriods, engine::TRetireAccountRequestTypes{},
                                                             engine::TRetireAccountRequestTypes{}, aIncludeExcess);
    income->RightLine = false;
    FSummaryClms.Add(std::move(income));
    FSummaryClms.Add(Base::Make<TRetireReportRecordShortfall>(aPeriods));
}

void TdmPensionMonthlyValuesPrint::buildGridColumns(engine::TRetireValuesTimePeriods* aPeriods, bool aIncludeExcess)
{
    const settings::TPensionConfig& cfg = ryPrintPensionConfig();
    using Base = TRetireRecordReportBaseColumn;
    using Age = settings::TRetireYearsGridRowHeaderAgeConfig;
    const bool spouse = FRetireCalcs.HasSpouse();
    if (core::IsDebugMode() && cfg.RetireYearsGridShowYear)
        FRecordDescripClms.Add(Base::Make<TRetireReportRecordYear>(aPeriods));
    if (cfg.RetireYearsGridShowDate)
        FRecordDescripClms.Add(Base::Make<TRetireReportRecordDate>(aPeriods));
    if (cfg.RetireYearsGridAgeOption == Age::ryghacClientSpouseOneClm && spouse) {
        auto ages = Base::Make<TRetireReportRecordClientSpouseAge>(aPeriods, FClientFirstName, FSpouseFirstName);
        ages->SetBirthDates(FRetireCalcs.Client().DOB(), FRetireCalcs.Spouse().DOB());
        FRecordDescripClms.Add(std::move(ages));
    } else if (cfg.RetireYearsGridAgeOption == Age::ryghacClientSpouseTwoClms && spouse) {
        FRecordDescripClms.Add(Base::Make<TRetireReportRecordClientAge>(aPeriods, FClientFirstName, false));
        FRecordDescripClms.Add(Base::Make<TRetireReportRecordSpouseAge>(aPeriods, FSpouseFirstName));
    } else if (cfg.RetireYearsGridAgeOption != Age::ryghacNoAgeClm) {
        FRecordDescripClms.Add(Base::Make<TRetireReportRecordClientAge>(aPeriods, FClientFirstName, true));
    }

    engine::TRetireIncomeModels& models = FRetireCalcs.RetireValues().IncomeModels();
    if (models.UseDollarModel() || cfg.ShowIncomeInOneColumn) {
        const auto type = cfg.ShowSpecialExpenses != TShowSpecialExpenses::sseInIneed ? TRetireNeedValueType::rtvtClientAndSpouse
                                                                                      : TRetireNeedValueType::rtvtAll;
        FRecordDescripClms.Add(Base::Make<TRetireReportRecordNeedPerson>(aPeriods, type, QString()));
    } else {
        FRecordDescripClms.Add(Base::Make<TRetireReportRecordNeedPerson>(
            aPeriods, spouse ? TRetireNeedValueType::rtvtClient : TRetireNeedValueType::rtvtAll, FClientFirstName));
        if (spouse)
            FRecordDescripClms.Add(Base::Make<TRetireReportRecordNeedPerson>(aPeriods, TRetireNeedValueType::rtvtSpouse, FSpouseFirstName));
    }
    if (engine::TRetireNeedBase* model = models.ActiveModel(); model && model->HasCustomExpenses()) {
        if (cfg.ShowSpecialExpenses == TShowSpecialExpenses::sseSingleColumn) {
            FRecordDescripClms.Add(Base::Make<TRetireReportRecordNeedSpecialTotal>(aPeriods));
        } else if (cfg.ShowSpecialExpenses == TShowSpecialExpenses::sseColumnPerExpense) {
            for (int id : MonthlyValuesExpenseIDs(FRetireCalcs)) {
                const engine::TRetireCustomExpense* e = id == -1 ? nullptr : model->CustomExpenses().ByID(id);
                const QString name = id == -1 ? QStringLiteral("Life Expect. Balance") : (e ? e->Name() : QString());
                FRecordDescripClms.Add(Base::Make<TRetireReportRecordNeedSpecialItem>(aPeriods, id, name));
            }
        }
    }

    auto addAccount = [&](TRetireGridReportActType aType, engine::TRetireAccount& aAct, bool aRightLine) {
        FAccountValueItems.Add(Base::Make<TRetireReportRecordActIncome>(aType, &aAct, aRightLine, aPeriods, aIncludeExcess));
        if (ryKeepsBalance(aAct))
            FAccountValueItems.Add(Base::Make<TRetireReportRecordActBalance>(aType, &aAct, aPeriods));
    };
    for (int c = 0; c < FRetireCalcs.PersonCount(); ++c) {
        const auto type = c == 0 ? TRetireGridReportActType::rgratClient : TRetireGridReportActType::rgratSpouse;
        for (engine::TRetireAccount* a : FRetireCalcs.Persons(c).Accounts())
            if (a->Active() && a->MonthlyValues().Count() > 0 && !engine::TRetireCalcs::IsOtherAct(*a))
                addAccount(type, *a, !ryKeepsBalance(*a));
    }
    for (engine::TSavingsAct* a : FRetireCalcs.SavingsActs())
        if (a->Active())
            addAccount(TRetireGridReportActType::rgratSavings, *a, !ryKeepsBalance(*a));
    // Known incomes and lump sums: one line after the last of each kind.
    auto addRun = [&](TRetireGridReportActType aType, const std::vector<engine::TRetireAccount*>& aActs) {
        for (std::size_t i = 0; i < aActs.size(); ++i)
            addAccount(aType, *aActs[i], i + 1 == aActs.size());
    };
    std::vector<engine::TRetireAccount*> known, lumps;
    for (engine::TKnownIncomeAct* a : FRetireCalcs.KnownIncomeActs())
        if (a->Active())
            known.push_back(a);
    for (engine::TLumpSumAct* a : FRetireCalcs.LumpSumActs())
        if (a->Active())
            lumps.push_back(a);
    addRun(TRetireGridReportActType::rgratKnownIncome, known);
    addRun(TRetireGridReportActType::rgratLumpSum, lumps);
    engine::TRetireValuesMonthlyMonies& months = FRetireCalcs.RetireValues().MonthlyValues();
    // The side fund's columns: only those its values fill (a funded household's side fund only
    // grows, one that is never paid into only pays out), so that no column prints empty in every row.
    engine::TRetireSideFundAct& side = FRetireCalcs.RetireValues().SideFundAct();
    if (months.HasSidefundIncome())
        FAccountValueItems.Add(
            Base::Make<TRetireReportRecordActIncome>(TRetireGridReportActType::rarSideFund, &side, false, aPeriods, aIncludeExcess));
    if (months.HasSideFundBalance())
        FAccountValueItems.Add(Base::Make<TRetireReportRecordActBalance>(TRetireGridReportActType::rarSideFund, &side, aPeriods));
    if (cfg.PrintGridShowTotalIncomeColumn)
        FAccountValueItems.Add(Base::Make<TRetireReportRecordTotalIncome>(aPeriods, engine::TRetireAccountRequestTypes{},
                                                                          engine::TRetireAccountRequestTypes{}, aIncludeExcess));
    if (MonthlyValuesWantIgnoredIncome(FRetireCalcs, cfg.RetireGridIgnoredIncomeColumn))
        FAccountValueItems.Add(Base::Make<TIgnoredIncome>(aPeriods));
    FAccountValueItems.Add(Base::Make<TRetireReportRecordShortfall>(aPeriods));
}

void TdmPensionMonthlyValuesPrint::colourColumns()
{
    const settings::TPensionGridConfig& grid = ryPrintPensionConfig().Grid;
    for (const auto& c : FRecordDescripClms)
        c->BackColor = static_cast<unsigned>(dynamic_cast<const TRetireReportRecordNeedBase*>(c.get()) ? grid.NeedColor()
                                                                                                       : grid.RowHeaderColor());
    for (const auto& c : FAccountValueItems) {
        if (dynamic_cast<const TRetireReportRecordActIncome*>(c.get())) {
            c->BackColor = static_cast<unsigned>(grid.IncomeColor());
        } else if (dynamic_cast<const TRetireReportRecordActBalance*>(c.get())) {
            c->BackColor = static_cast<unsigned>(grid.BalanceColor());
        } else if (dynamic_cast<const TRetireReportRecordTotalIncome*>(c.get())) {
            c->BackColor = static_cast<unsigned>(grid.IncomeColor());
            c->BoldFont = grid.BoldTotalIncome;
        } else if (dynamic_cast<const TRetireReportRecordShortfall*>(c.get())) {
            c->BackColor = static_cast<unsigned>(grid.ShortfallColor());
            c->BoldFont = grid.BoldShortfall;
        }
    }
}

double TdmPensionMonthlyValuesPrint::summariseColumns(bool aIsSummaryReport, const TRetireRecordReportBaseColumnList& aColumns,
                                                      TRetireActBaseHeader& aHeader1, TRetireActBaseHeader& aHeader2,
                                                      TRetireActBaseHeader& aHeader3, QStringList* aNames, std::vector<double>& aStarts)
{
    double total = 0;
    aStarts.clear();
    if (aNames)
        aNames->clear();
    for (int i = 0; i < aColumns.Count(); ++i) {
        const TRetireRecordReportBaseColumn& c = aColumns.Items(i);
        aStarts.push_back(total);
        total += c.Width();
        const auto w = static_cast<float>(c.Width());
        if (i > 0 && c.HasSameClmGroup(aIsSummaryReport, aColumns.Items(i - 1)) && aHeader1.Count() > 0) {
            aHeader1.Items(aHeader1.Count() - 1).IncWidth(w);
            aHeader2.Items(aHeader2.Count() - 1).IncWidth(w);
        } else {
            aHeader1.Add(0, c.Header1, false, FHeaderFontColor, w);
            aHeader2.Add(0, c.Header2, false, FHeaderFontColor, w);
        }
        aHeader3.Add(0, c.Header3, false, FHeaderFontColor, w);
        if (aNames && dynamic_cast<const TRetireReportRecordNeedSpecialItem*>(&c))
            *aNames << c.Header3;
    }
    return total;
}

void TdmPensionMonthlyValuesPrint::LayoutColumns(int aRecordCount, bool aGrid, bool aSummary, double aWidth)
{
    FTrucatedNames.clear();
    FLastTruncNameCount = 0;
    FActNames.clear();
    FActGroupInfo.Clear();
    for (TRetireActBaseHeader* h :
         {static_cast<TRetireActBaseHeader*>(&FGroupHeaderLine1), static_cast<TRetireActBaseHeader*>(&FGroupHeaderLine2),
          static_cast<TRetireActBaseHeader*>(&FGroupHeaderLine3), static_cast<TRetireActBaseHeader*>(&FSummaryHeaderLine1),
          static_cast<TRetireActBaseHeader*>(&FSummaryHeaderLine2), static_cast<TRetireActBaseHeader*>(&FSummaryHeaderLine3)})
        h->Clear();
    FRecordCount = 0;
    FRowDescripClmCount = 0;
    FRowDescripTotalWidth = 0;
    FRowDescripClmWidth = 0;
    for (const char* name :
         {"plPMVRecords", "plPMVRowCells", "plPMVRowDescrip", "plPMVActValues", "plPMVHeaderLine1", "plPMVHeaderLine2", "plPMVHeaderLine3",
          "plPMSummaryRecords", "plPMSummaryValues", "plPMSummaryHeader1", "plPMSummaryHeader2", "plPMSummaryHeader3"})
        Pipeline(QLatin1String(name))->setRecordCount(0);

    const settings::TReportDef def = ryPrintReportDef();
    FHeaderFontColor = static_cast<unsigned>(settings::GridHeaderPrintColor(def));
    FGroupHeaderFontColor = static_cast<unsigned>(settings::GridGroupHeaderPrintColor(def));

    if (aGrid) {
        // First the split at the columns' own widths; then the room each printed block leaves goes
        // to the headings and figures that would not show whole, and the blocks are laid out again
        // (the same blocks: none grows beyond the page).
        for (int c = 0; c < FAccountValueItems.Count(); ++c)
            FAccountValueItems.Items(c).SetWidth(0);
        for (int c = 0; c < FRecordDescripClms.Count(); ++c)
            FRecordDescripClms.Items(c).SetWidth(0);
        layoutGrid(aRecordCount, aWidth);
        const int blocks = FActGroupInfo.Count();
        // The row descriptions head every block, so their names take only what the widest block leaves.
        double widest = 0;
        for (int g = 0; g < blocks; ++g)
            widest = std::max(widest, FActGroupInfo.Items(g).ClmsTotalWidth);
        if (WidenRowDescripColumns(FRecordDescripClms, aWidth - widest)) {
            layoutGrid(aRecordCount, aWidth);
            if (FActGroupInfo.Count() != blocks) {
                for (int c = 0; c < FRecordDescripClms.Count(); ++c)
                    FRecordDescripClms.Items(c).SetWidth(0);
                layoutGrid(aRecordCount, aWidth);
            }
        }
        if (WidenAccountColumns(FAccountValueItems, aRecordCount, aWidth - FRowDescripTotalWidth)) {
            layoutGrid(aRecordCount, aWidth);
            if (FActGroupInfo.Count() != blocks) {
                for (int c = 0; c < FAccountValueItems.Count(); ++c)
                    FAccountValueItems.Items(c).SetWidth(0);
                layoutGrid(aRecordCount, aWidth);
            }
        }
    }
    if (aSummary) {
        std::vector<double> starts;
        summariseColumns(true, FSummaryClms, FSummaryHeaderLine1, FSummaryHeaderLine2, FSummaryHeaderLine3, nullptr, starts);
        FSummaryHeaderLine1.UpdateColumnWidths();
        FSummaryHeaderLine2.UpdateColumnWidths();
        FSummaryHeaderLine3.UpdateColumnWidths();
        FSummaryClms.UpdateColumnWidths();
        Pipeline(QStringLiteral("plPMSummaryRecords"))->setRecordCount(aRecordCount);
        Pipeline(QStringLiteral("plPMSummaryHeader1"))->setRecordCount(FSummaryHeaderLine1.Count());
        Pipeline(QStringLiteral("plPMSummaryHeader2"))->setRecordCount(FSummaryHeaderLine2.Count());
        Pipeline(QStringLiteral("plPMSummaryHeader3"))->setRecordCount(FSummaryHeaderLine3.Count());
        Pipeline(QStringLiteral("plPMSummaryValues"))->setRecordCount(FSummaryClms.Count() * aRecordCount);
    }
}

void TdmPensionMonthlyValuesPrint::layoutGrid(int aRecordCount, double aWidth)
{
    FActNames.clear();
    FActGroupInfo.Clear();
    FGroupHeaderLine1.Clear();
    FGroupHeaderLine2.Clear();
    FGroupHeaderLine3.Clear();
    FRecordCount = aRecordCount;
    std::vector<double> starts;
    FRowDescripTotalWidth = summariseColumns(false, FRecordDescripClms, FGroupHeaderLine1, FGroupHeaderLine2, FGroupHeaderLine3, &FActNames,
                                             starts);
    FRowDescripClmWidthsCommaText = ryStartsText(starts);
    FRowDescripClmWidth = FRecordDescripClms.Count() > 0 ? FRecordDescripClms.Items(FRecordDescripClms.Count() - 1).Width() : 0;
    const int cells1 = FGroupHeaderLine1.Count(), cells2 = FGroupHeaderLine2.Count(), cells3 = FGroupHeaderLine3.Count();
    splitAccountColumns(aWidth);
    buildAccountHeaders();
    repeatRowDescripHeaders(cells1, cells2, cells3);
    FGroupHeaderLine1.UpdateColumnWidths();
    FGroupHeaderLine2.UpdateColumnWidths();
    FGroupHeaderLine3.UpdateColumnWidths();
    Pipeline(QStringLiteral("plPMVHeaderLine1"))->setRecordCount(FGroupHeaderLine1.Count());
    Pipeline(QStringLiteral("plPMVHeaderLine2"))->setRecordCount(FGroupHeaderLine2.Count());
    Pipeline(QStringLiteral("plPMVHeaderLine3"))->setRecordCount(FGroupHeaderLine3.Count());
    FRowDescripClmCount = FRecordDescripClms.Count();
    Pipeline(QStringLiteral("plPMVRecords"))->setRecordCount(FActGroupInfo.Count() * aRecordCount);
    Pipeline(QStringLiteral("plPMVRowDescrip"))->setRecordCount(aRecordCount * FRowDescripClmCount);
    Pipeline(QStringLiteral("plPMVActValues"))->setRecordCount(aRecordCount * FAccountValueItems.Count());
    int cells = 0;
    for (int g = 0; g < FActGroupInfo.Count(); ++g)
        cells += aRecordCount * (FRowDescripClmCount + FActGroupInfo.Items(g).ColumnCount);
    Pipeline(QStringLiteral("plPMVRowCells"))->setRecordCount(cells);
}

void TdmPensionMonthlyValuesPrint::splitAccountColumns(double aWidth)
{
    // Every group starts after the row descriptions, so that each printed block of columns shows
    // its rows' dates, ages and needs. Columns of one account never part: a group that would
    // break inside one hands the whole run of that account's columns to the next group.
    int s = 0, n = 0, first = 0;
    double x = FRowDescripTotalWidth;
    std::vector<double> starts;
    const int count = FAccountValueItems.Count();
    auto width = [this](int c) { return c >= 0 && c < FAccountValueItems.Count() ? FAccountValueItems.Items(c).Width() : 0.0; };
    auto close = [&](int aColumns, int aValueCols, double aLast, int aPrevGroups) {
        FActGroupInfo.Add(aColumns, aValueCols * FRecordCount, first, aPrevGroups * FRecordCount, ryStartsText(starts), x, aLast);
    };
    const int rowCells = FGroupHeaderLine3.Count(); // the row descriptions' cells come first
    for (int c = 0; c < count; ++c) {
        TRetireRecordBaseActColumn& col = FAccountValueItems.Items(c);
        if (aWidth < x + col.Width() && n > 0) {
            ++s;
            if (c > 1 && col.HasSameClmGroup(false, FAccountValueItems.Items(c - 1))) {
                int p = c - 1;
                while (p >= 1 && n > 1 && col.HasSameClmGroup(false, FAccountValueItems.Items(p))) {
                    FAccountValueItems.Items(p).GroupIdx = s;
                    x = starts.back();
                    starts.pop_back();
                    FGroupHeaderLine3.Items(rowCells + p).GroupIdx = s;
                    --n;
                    --p;
                }
                close(n, p + 1, width(p), s - 1);
                starts.clear();
                x = FRowDescripTotalWidth;
                n = 0;
                for (int m = p + 1; m < c; ++m) {
                    starts.push_back(x);
                    x += width(m);
                    ++n;
                }
            } else {
                close(n, c, width(c - 1), s - 1);
                starts.clear();
                x = FRowDescripTotalWidth;
                n = 0;
            }
            first = c - n;
        }
        ++n;
        starts.push_back(x);
        x += col.Width();
        col.GroupIdx = s;
        FGroupHeaderLine3.Add(s, col.Header3, false, FHeaderFontColor, static_cast<float>(col.Width()));
    }
    if (count > 0 || FRecordDescripClms.Count() > 0)
        close(n, count, width(count - 1), s);
}

void TdmPensionMonthlyValuesPrint::repeatRowDescripHeaders(int aCells1, int aCells2, int aCells3)
{
    // The row descriptions' header cells of the first group head every later group too.
    TRetireActBaseHeader* lines[] = {&FGroupHeaderLine1, &FGroupHeaderLine2, &FGroupHeaderLine3};
    const int cells[] = {aCells1, aCells2, aCells3};
    for (int l = 0; l < 3; ++l) {
        TRetireActBaseHeader& line = *lines[l];
        for (int g = 1; g < FActGroupInfo.Count(); ++g) {
            int at = 0;
            while (at < line.Count() && line.Items(at).GroupIdx < g)
                ++at;
            for (int k = 0; k < cells[l]; ++k) {
                TReirtActGroupHeaderInfo copy = line.Items(k);
                copy.GroupIdx = g;
                line.Insert(at + k, copy);
            }
        }
    }
}

void TdmPensionMonthlyValuesPrint::buildAccountHeaders()
{
    const int count = FAccountValueItems.Count();
    // Line 2: one cell per run of one account's columns, captioned with the account.
    for (int c = 0; c < count;) {
        int last = c;
        double w = FAccountValueItems.Items(c).Width();
        while (last + 1 < count && FAccountValueItems.Items(last).HasSameClmGroup(false, FAccountValueItems.Items(last + 1)) &&
               FAccountValueItems.Items(last + 1).GroupIdx == FAccountValueItems.Items(c).GroupIdx) {
            ++last;
            w += FAccountValueItems.Items(last).Width();
        }
        const TRetireRecordBaseActColumn& end = FAccountValueItems.Items(last);
        FGroupHeaderLine2.Add(end.GroupIdx, end.ActName(), last > c, FHeaderFontColor, static_cast<float>(w));
        FActNames << end.ActName();
        c = last + 1;
    }
    // Line 1: one cell per run of one owner or kind within a group.
    auto caption = [this](TRetireGridReportActType t) -> QString {
        switch (t) {
        case TRetireGridReportActType::rgratClient: return FClientFirstName;
        case TRetireGridReportActType::rgratSpouse: return FSpouseFirstName;
        case TRetireGridReportActType::rgratSavings:
        case TRetireGridReportActType::rgratKnownIncome:
        case TRetireGridReportActType::rgratLumpSum: return QString::fromLatin1(RetireGridReportActTypeNames[static_cast<std::size_t>(t)]);
        default: return {};
        }
    };
    if (count == 0)
        return;
    int group = FAccountValueItems.Items(0).GroupIdx;
    TRetireGridReportActType type = FAccountValueItems.Items(0).ActType;
    double w = 0;
    auto add = [&] {
        const QString text = caption(type);
        FGroupHeaderLine1.Add(group, text, !text.isEmpty(), text.isEmpty() ? FHeaderFontColor : FGroupHeaderFontColor,
                              static_cast<float>(w));
    };
    for (int c = 0; c < count; ++c) {
        const TRetireRecordBaseActColumn& col = FAccountValueItems.Items(c);
        if (col.GroupIdx != group || col.ActType != type) {
            add();
            group = col.GroupIdx;
            type = col.ActType;
            w = 0;
        }
        w += col.Width();
    }
    add();
}

QString TdmPensionMonthlyValuesPrint::TruncatedNames()
{
    reports::TNamedTruncatedNames* set = reports::NamedTruncatedNames().GetByName(QStringLiteral("RetireGrid"));
    if (!set)
        return FTrucatedNames;
    const reports::TTruncatedNames& names = set->TruncatedNames();
    if (names.Count() == 0) {
        if (FLastTruncNameCount == 0)
            FTrucatedNames.clear();
        return FTrucatedNames;
    }
    if (names.Count() == FLastTruncNameCount)
        return FTrucatedNames;
    FLastTruncNameCount = names.Count();
    static const char* const fixed[] = {"Income Need", "Income Needed", "Monthly Needed", "Ignored Income"};
    QString text;
    for (int i = 0; i < names.Count(); ++i) {
        const reports::TTruncatedName* n = names.Items(i);
        bool known = FActNames.contains(n->OriginalName);
        for (const char* f : fixed)
            known = known || n->OriginalName.compare(QLatin1String(f), Qt::CaseInsensitive) == 0;
        if (known)
            text = core::Format(QStringLiteral("%s; \"%s\" is \"%s\""), {text, n->NewName, n->OriginalName});
    }
    if (!text.isEmpty())
        FTrucatedNames = reports::TRTFTextPreparrer::ProcessRTFText(
            QStringLiteral("<font><bold>Description of Column Header Abbreviation(s):</bold></font> ") + text.mid(2));
    return FTrucatedNames;
}

void TdmPensionMonthlyValuesPrint::followPeriods()
{
    if (!FPeriods)
        return; // nothing prepared yet
    engine::TRetireValuesTimePeriods* now = &DisplayedPeriods(FRetireCalcs, FDisplayValues);
    if (now == FPeriods)
        return;
    FPeriods = now;
    for (const auto& c : FRecordDescripClms)
        c->SetValues(now);
    for (const auto& c : FAccountValueItems)
        c->SetValues(now);
    for (const auto& c : FSummaryClms)
        c->SetValues(now);
}

const TRetireActGroupRecordInfo* TdmPensionMonthlyValuesPrint::groupOfValue(int aIndex) const
{
    for (int g = 0; g < FActGroupInfo.Count(); ++g)
        if (FActGroupInfo.Items(g).AccumValueCount > aIndex)
            return &FActGroupInfo.Items(g);
    return nullptr;
}

void TdmPensionMonthlyValuesPrint::createPipelines()
{
    auto make = [this](const char* aName, int aCount) {
        FPipelines.push_back(std::make_unique<JitPipeline>(QString::fromLatin1(aName), aCount));
        return FPipelines.back().get();
    };
    JitPipeline* records = make("plPMVRecords", 0);
    records->onGetFieldValue = [this, records](const QString& f, int i) -> Variant {
        if (i < 0 || i >= records->recordCount() || FRecordCount <= 0)
            return {};
        const int g = i / FRecordCount;
        const TRetireActGroupRecordInfo* group = g < FActGroupInfo.Count() ? &FActGroupInfo.Items(g) : nullptr;
        if (ryIs(f, "RecIdx"))
            return i;
        if (ryIs(f, "RowNo"))
            return i % FRecordCount + 1;
        if (ryIs(f, "GroupIdx"))
            return g;
        if (ryIs(f, "BottomLine"))
            return (i + 1) % FRecordCount == 0;
        if (ryIs(f, "BackColor"))
            return static_cast<int>(FRowBackColor);
        if (ryIs(f, "BoldFont"))
            return FRowBoldFont;
        if (ryIs(f, "GroupClmWidthCommaText"))
            return group ? Variant(group->ClmWidthsCommaText) : Variant();
        if (ryIs(f, "GroupClmTotalWidth"))
            return group ? Variant(group->ClmsTotalWidth) : Variant();
        if (ryIs(f, "GroupLastClmWidth"))
            return group ? Variant(group->LastColumnWidth) : Variant();
        if (ryIs(f, "RowClmWidthCommaText")) {
            const QString accounts = group ? group->ClmWidthsCommaText : QString();
            if (FRowDescripClmWidthsCommaText.isEmpty() || accounts.isEmpty())
                return FRowDescripClmWidthsCommaText + accounts;
            return FRowDescripClmWidthsCommaText + QLatin1Char(',') + accounts;
        }
        // The templates lay out each header line of the group from these.
        for (int line = 1; line <= 3; ++line)
            if (f.compare(QStringLiteral("Header%1ClmWidthCommaText").arg(line), Qt::CaseInsensitive) == 0)
                return GroupHeaderLine(line).GroupColumnWidths.value(g);
        return {};
    };

    // One row's cells in print order, its descriptions first and then its group's account
    // values, for templates that print a row as one line of cells.
    JitPipeline* cells = make("plPMVRowCells", 0);
    cells->onGetFieldValue = [this, cells](const QString& f, int j) -> Variant {
        if (j < 0 || j >= cells->recordCount() || FRecordCount <= 0)
            return {};
        int offset = 0;
        for (int g = 0; g < FActGroupInfo.Count(); ++g) {
            const TRetireActGroupRecordInfo& group = FActGroupInfo.Items(g);
            const int perRow = FRowDescripClmCount + group.ColumnCount;
            if (perRow <= 0 || j >= offset + perRow * FRecordCount) {
                offset += perRow * FRecordCount;
                continue;
            }
            const int row = (j - offset) / perRow, c = (j - offset) % perRow;
            const bool descrip = c < FRowDescripClmCount;
            const int account = group.PrevColumnCount + c - FRowDescripClmCount;
            if (!descrip && account >= FAccountValueItems.Count())
                return {};
            const TRetireRecordReportBaseColumn& col = descrip ? FRecordDescripClms.Items(c)
                                                               : static_cast<const TRetireRecordReportBaseColumn&>(
                                                                     FAccountValueItems.Items(account));
            if (ryIs(f, "RecIdx"))
                return group.PrevRecordCount + row;
            if (ryIs(f, "Value")) {
                followPeriods();
                return col.GetValue(row);
            }
            if (ryIs(f, "Width"))
                return col.Width();
            if (ryIs(f, "RightLine"))
                return col.RightLine || (descrip && c + 1 == FRowDescripClmCount);
            if (ryIs(f, "BackColor"))
                return static_cast<int>(col.BackColor);
            if (ryIs(f, "FontBold"))
                return col.BoldFont;
            if (ryIs(f, "IsRowDescrip"))
                return descrip;
            return {};
        }
        return {};
    };
    cells->setMasterLink(records, QStringLiteral("RecIdx"), QStringLiteral("RecIdx"));

    JitPipeline* rows = make("plPMVRowDescrip", 0);
    rows->onGetFieldValue = [this, rows](const QString& f, int j) -> Variant {
        if (j < 0 || j >= rows->recordCount() || FRowDescripClmCount <= 0)
            return {};
        const TRetireRecordReportBaseColumn& c = FRecordDescripClms.Items(j % FRowDescripClmCount);
        const int row = j / FRowDescripClmCount;
        if (ryIs(f, "ValueIdx"))
            return j;
        if (ryIs(f, "RecIdx"))
            return row;
        if (ryIs(f, "Value")) {
            followPeriods();
            return c.GetValue(row);
        }
        if (ryIs(f, "Width"))
            return c.Width();
        if (ryIs(f, "AlignRight"))
            return true;
        if (ryIs(f, "BackColor"))
            return static_cast<int>(c.BackColor);
        if (ryIs(f, "BoldFont"))
            return c.BoldFont;
        return {};
    };
    rows->setMasterLink(records, QStringLiteral("RecIdx"), QStringLiteral("RecIdx"));

    JitPipeline* values = make("plPMVActValues", 0);
    values->onGetFieldValue = [this, values](const QString& f, int j) -> Variant {
        const TRetireActGroupRecordInfo* group = j >= 0 && j < values->recordCount() ? groupOfValue(j) : nullptr;
        if (!group || group->ColumnCount <= 0)
            return {};
        const int prev = group == &FActGroupInfo.Items(0) ? 0 : (group - 1)->AccumValueCount;
        const int k = j - prev;
        const int row = k / group->ColumnCount;
        const int column = group->PrevColumnCount + k % group->ColumnCount;
        if (column >= FAccountValueItems.Count())
            return {};
        const TRetireRecordBaseActColumn& c = FAccountValueItems.Items(column);
        if (ryIs(f, "ValueIdx"))
            return j;
        if (ryIs(f, "RecIdx"))
            return group->PrevRecordCount + row;
        if (ryIs(f, "Value")) {
            followPeriods();
            return c.GetValue(row);
        }
        if (ryIs(f, "Width"))
            return c.Width();
        if (ryIs(f, "RightLine"))
            return c.RightLine;
        if (ryIs(f, "PriorClmRightLine"))
            return column > 0 && FAccountValueItems.Items(column - 1).RightLine;
        if (ryIs(f, "BackColor"))
            return static_cast<int>(c.BackColor);
        if (ryIs(f, "FontBold"))
            return c.BoldFont;
        return {};
    };
    values->setMasterLink(records, QStringLiteral("RecIdx"), QStringLiteral("RecIdx"));

    for (int line = 1; line <= 3; ++line) {
        JitPipeline* header = make(line == 1 ? "plPMVHeaderLine1" : line == 2 ? "plPMVHeaderLine2" : "plPMVHeaderLine3", 0);
        header->onGetFieldValue = [this, line](const QString& f, int i) -> Variant {
            const TReirtActGroupHeaderInfoList& list = GroupHeaderLine(line);
            if (i < 0 || i >= list.Count())
                return {};
            const TReirtActGroupHeaderInfo& h = list.Items(i);
            if (line == 1 && ryIs(f, "ValueIdx"))
                return i;
            if (ryIs(f, "Width"))
                return static_cast<double>(h.Width);
            if (ryIs(f, "HeaderClmWidthCommaText"))
                return list.GroupColumnWidths.value(h.GroupIdx);
            if (ryIs(f, "GroupIdx"))
                return h.GroupIdx;
            if (ryIs(f, "Caption"))
                return h.Caption;
            if (ryIs(f, "IsFirstInRow"))
                return h.IsFirstInRow;
            if (line < 3 && ryIs(f, "IsLastInRow"))
                return h.IsLastInRow;
            if (ryIs(f, "BackColor"))
                return static_cast<int>(core::clHighlightNone);
            if (ryIs(f, "FontColor"))
                return static_cast<int>(h.FontColor);
            if (ryIs(f, "BottomLine"))
                return h.BottomLine;
            return {};
        };
        header->setMasterLink(records, QStringLiteral("GroupIdx"), QStringLiteral("GroupIdx"));
    }

    JitPipeline* config = make("plRYGConfig", 1);
    config->onGetFieldValue = [this](const QString& f, int i) -> Variant {
        if (i != 0)
            return {};
        if (ryIs(f, "RowDescripClmCount"))
            return FRowDescripClmCount;
        if (ryIs(f, "RowDescripClmWidthCommaText"))
            return FRowDescripClmWidthsCommaText;
        if (ryIs(f, "RowDescripTotalWidth"))
            return FRowDescripTotalWidth;
        if (ryIs(f, "RowDescripColumnWidth"))
            return FRowDescripClmWidth;
        if (ryIs(f, "ReportTitle"))
            return FReportTitle;
        if (ryIs(f, "SummaryReportTitle"))
            return FSummaryReportTitle;
        if (ryIs(f, "HasTruncatedNames"))
            return !TruncatedNames().isEmpty();
        if (ryIs(f, "TruncatedNames"))
            return TruncatedNames();
        if (ryIs(f, "ColorTheme"))
            return FColorTheme;
        // The summary's header lines, for the template's layout of each line.
        const TReirtActSummaryHeaderInfoList* lines[] = {&FSummaryHeaderLine1, &FSummaryHeaderLine2, &FSummaryHeaderLine3};
        for (int line = 1; line <= 3; ++line)
            if (f.compare(QStringLiteral("SummaryHeader%1ClmWidthCommaText").arg(line), Qt::CaseInsensitive) == 0)
                return lines[line - 1]->ColumnWidths;
        if (ryIs(f, "SummaryTotalWidth"))
            return FSummaryHeaderLine3.TotalWidth();
        return {};
    };

    JitPipeline* sumRecords = make("plPMSummaryRecords", 0);
    sumRecords->onGetFieldValue = [this, sumRecords](const QString& f, int i) -> Variant {
        if (i < 0 || i >= sumRecords->recordCount())
            return {};
        if (ryIs(f, "RecIdx"))
            return i;
        if (ryIs(f, "RowNo"))
            return i + 1;
        if (ryIs(f, "BotomLine"))
            return i + 1 == sumRecords->recordCount();
        if (ryIs(f, "ColumnsCommaText"))
            return FSummaryClms.ColumnWidths;
        return {};
    };

    JitPipeline* sumValues = make("plPMSummaryValues", 0);
    sumValues->onGetFieldValue = [this, sumValues](const QString& f, int j) -> Variant {
        const int n = FSummaryClms.Count();
        if (j < 0 || j >= sumValues->recordCount() || n == 0)
            return {};
        const TRetireRecordReportBaseColumn& c = FSummaryClms.Items(j % n);
        if (ryIs(f, "ValueIdx"))
            return j;
        if (ryIs(f, "RecIdx"))
            return j / n;
        if (ryIs(f, "Value")) {
            followPeriods();
            return c.GetValue(j / n);
        }
        if (ryIs(f, "Width"))
            return c.Width();
        if (ryIs(f, "RightLine"))
            return c.RightLine;
        return {};
    };
    sumValues->setMasterLink(sumRecords, QStringLiteral("RecIdx"), QStringLiteral("RecIdx"));

    for (int line = 1; line <= 3; ++line) {
        JitPipeline* header = make(line == 1 ? "plPMSummaryHeader1" : line == 2 ? "plPMSummaryHeader2" : "plPMSummaryHeader3", 0);
        header->onGetFieldValue = [this, line](const QString& f, int i) -> Variant {
            const TReirtActSummaryHeaderInfoList& list = line == 1   ? FSummaryHeaderLine1
                                                         : line == 2 ? FSummaryHeaderLine2
                                                                     : FSummaryHeaderLine3;
            if (i < 0 || i >= list.Count())
                return {};
            if (ryIs(f, "Caption"))
                return list.Items(i).Caption;
            if (ryIs(f, "HeaderClmWidthCommaText"))
                return list.ColumnWidths;
            if (ryIs(f, "Width"))
                return static_cast<double>(list.Items(i).Width);
            if (line == 1 && ryIs(f, "ColumnCount"))
                return list.Count();
            if (ryIs(f, "FontColor"))
                return static_cast<int>(list.Items(i).FontColor);
            return {};
        };
    }

    JitPipeline* pictures = make("plRYPictures", 1);
    for (const QString& name : {QStringLiteral("Gap_RetireIncomes"), QStringLiteral("Gap_RetireBalances")})
        pictures->addPictureField(name, [this, name](int) { return DrawPicture ? DrawPicture(name) : QByteArray(); });
    // Without a balance in any year the balances chart would print bare axes.
    pictures->addField(QStringLiteral("HasBalances"), report::FieldKind::Boolean, [this](int) {
        engine::TRetireSavingValues& values = FRetireCalcs.RetireValues();
        if (values.Dirty())
            values.Calculate();
        const engine::TRetireValuesTimePeriods& years = values.MonthlyAvgs();
        for (int i = 0; i < years.Count(); ++i)
            if (years[i].TotalBalance().toDouble() >= 0.5)
                return Variant(true);
        return Variant(false);
    });
}

std::vector<report::DataPipeline*> TdmPensionMonthlyValuesPrint::Pipelines() const
{
    std::vector<report::DataPipeline*> out;
    for (const auto& p : FPipelines)
        out.push_back(p.get());
    return out;
}

report::JitPipeline* TdmPensionMonthlyValuesPrint::Pipeline(const QString& aName) const
{
    for (const auto& p : FPipelines)
        if (p->name().compare(aName, Qt::CaseInsensitive) == 0)
            return p.get();
    return nullptr;
}

} // namespace qarn::quickgap
