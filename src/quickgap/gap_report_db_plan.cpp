// The defined-benefit part of the gap report: each person's options with their values, costs and
// the savings each one would need, the options' monthly values at whole retirement ages, the
// primary option's calculation, the lines printed under it, and the year-by-year cost of
// choosing another option; the plan's rows of the person's data section.
#include "core/clock.h"
#include "core/format.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "engine/pension/db_account.h"
#include "engine/pension/db_account_options.h"
#include "engine/pension/db_cash_account.h"
#include "engine/pension/db_iss_crediting.h"
#include "engine/pension/db_retire_eligibility.h"
#include "engine/projection/retire_calcs.h"
#include "engine/projection/retire_person.h"
#include "plans/db_crediting.h"
#include "plans/db_plan_options.h"
#include "plans/pension_plan.h"
#include "plans/vocabulary/retire_fund_types.h"
#include "platform/report/data_pipeline.h"
#include "quickgap/gap_page_captions.h"
#include "quickgap/gap_report_data.h"
#include "quickgap/gap_report_formats.h"

namespace qarn::quickgap {

using core::Money;
using core::TClientSpouse;
using core::Variant;
using G = TGapDataGroup;

namespace {

QString dbPlanTerm(engine::TDBAccount& aAct, plans::TDBPlanTerminology aTerm, const char* aDefault)
{
    const QString t = aAct.DBPlan() ? aAct.DBPlan()->Terms().Term(aTerm) : QString();
    return t.isEmpty() ? QString::fromLatin1(aDefault) : t;
}

QString dbPlanMoney(Money aValue) { return core::Format(QStringLiteral("%.0m"), {aValue}); }

bool dbPlanField(const QString& aField, const char* aName) { return aField.compare(QLatin1String(aName), Qt::CaseInsensitive) == 0; }

// Runs aRestore when the scope ends, also on an exception.
struct TDBPlanRestore {
    std::function<void()> Restore;
    ~TDBPlanRestore()
    {
        if (Restore)
            Restore();
    }
};

} // namespace

QString TdmDBCalcs::dbPercentOfPrimaryNote(engine::TDBAccount& aAct)
{
    const plans::TDBPlan* plan = aAct.DBPlan();
    if (!plan || !plan->Options().CalcsUsePercentOfPrimary)
        return {};
    const QString text = QStringLiteral(
                             "The \"%1\" is the percent of the %2 the client will receive their first year of retirement. Its value ")
                             .arg(dbPlanTerm(aAct, plans::TDBPlanTerminology::dbptPercentCrediting, "Percent Crediting"),
                                  dbPlanTerm(aAct, plans::TDBPlanTerminology::dbptFAS, "Final Average Salary"));
    return text + (aAct.UseAnnualCrediting() && !aAct.MaxPercentCreditingUsed()
                       ? QStringLiteral("is taken from the plan document.")
                       : QStringLiteral("is calculated using methodology from the plan document."));
}

TDBActInfo TdmDBCalcs::dbActInfo(engine::TDBAccount& aAct, TClientSpouse aCS)
{
    aAct.ensure();
    TDBActInfo info;
    info.CS = aCS;
    info.PrimaryOptionShortName = dbPlanTerm(aAct, plans::TDBPlanTerminology::dbptPrimaryOption, "[Primary Option]");
    info.FASName = dbPlanTerm(aAct, plans::TDBPlanTerminology::dbptFAS, "Final Average Salary");
    info.PercentCreditingName = dbPlanTerm(aAct, plans::TDBPlanTerminology::dbptPercentCrediting, "Percent Crediting");
    info.FAS = (aAct.FASMethod() == plans::TDBFASMethod::fasmManual ? aAct.FASManual() : aAct.FAS()).toDouble();
    info.PercentCrediting = aAct.CreditingValue();
    info.PrePenaltyValue = aAct.PrePenaltyValue().toDouble();
    engine::TDBEarlyRetire& early = aAct.EarlyRetire();
    info.ShowPenaltyLine = early.IsEarly();
    info.PenaltyPercent = early.PenaltyPercent();
    info.PenaltyValue = early.PenaltyValue().toDouble();
    info.MonthsEarly = early.MonthsEarly();
    plans::TDBCrediting* crediting = aAct.ActiveCreditingMethod();
    const plans::TDBPlanCreditingMethod kind = crediting ? crediting->CreditingMethod : plans::TDBPlanCreditingMethod::dbcmNone;
    info.ShowPrimaryCalcMethod = crediting && kind != plans::TDBPlanCreditingMethod::dbcmNone;
    info.ShowDBFASLine = crediting && kind == plans::TDBPlanCreditingMethod::dbcmNone && crediting->ShowFAS;
    engine::TDBActBaseOption* primary = aAct.PrimaryOption();
    info.Value = primary ? primary->AnnualValue().toDouble() : 0;
    info.ShowYOSForCalc = aAct.UseAnnualCrediting() && !aAct.MaxPercentCreditingUsed();
    info.AnnualCrediting = aAct.AnnualCrediting();
    info.YOS = aAct.CreditingYOS();
    const engine::TDBReduceAccount& reduction = aAct.ReductionPrompt();
    info.ShowReductionLine = reduction.Visible();
    info.ReducePrompt = reduction.Text;
    info.ReduceValue = reduction.Value.toDouble();
    info.ShowDivorceReduct = primary && primary->HasDivorceReduction();
    info.DivorceReduct = primary ? core::MoneyRoundCurrency(primary->MonthlyDivorceReduct() * 12.0L) : Money();
    info.UseSSIL = kind == plans::TDBPlanCreditingMethod::dbcmISS;
    if (info.UseSSIL) {
        engine::TDBActISSCrediting& ssil = aAct.SSIL();
        info.SSIL = ssil.SSIL().toDouble();
        info.SSILFASBelow = ssil.BelowIncome().toDouble();
        info.SSILFASAbove = ssil.AboveIncome().toDouble();
        info.SSILValueBelow = ssil.BelowValue().toDouble();
        info.SSILValueAbove = ssil.AboveValue().toDouble();
        info.SSILTotalValue = aAct.PrePenaltyValue().toDouble();
        info.SSILPercentBelow = ssil.BelowPercent;
        info.SSILPercentAbove = ssil.AbovePercent;
        info.SSILFirstTierCaption = SSILFirstTierCaption(crediting->SSIL.FirstTierMethod,
                                                         aAct.DBPlan() ? aAct.DBPlan()->Terms().TermAbbr(plans::TDBPlanTerminology::dbptFAS)
                                                                       : QString());
    }
    return info;
}

void TdmDBCalcs::UpdateOptionsGrid(TClientSpouse aCS)
{
    engine::TRetirePerson& person = FRetireCalcs.Person(aCS);
    engine::TDBAccount* act = person.PensionActType() == 1 ? person.DBAct() : nullptr;
    if (!act)
        return;
    engine::TRetireSavingValues& values = FRetireCalcs.RetireValues();
    const int activeIndex = act->ActiveOptionIdx();
    const double yearsToWait = FMonthsToWait / 12.0;
    const int retireAge = person.RetireAgeInt();
    const plans::TDBPlanOptions* planOptions = act->DBPlan() ? &act->DBPlan()->Options() : nullptr;
    const int gridDecimals = planOptions ? planOptions->NumDecOptionGrid : 0;
    const int survivorDecimals = planOptions ? planOptions->NumDecSurvivorPercent : 0;
    const QString popup = planOptions ? planOptions->PopupText() : QStringLiteral("Pop-Up");
    auto survivorPct = [&](double aPercent) { return aPercent < 0 ? popup : core::TrimmedPercent(aPercent, survivorDecimals); };
    // The account, the person's retirement age and the results are as they were afterwards.
    TDBPlanRestore restore{[&] {
        person.SetRetireAgeInt(retireAge);
        act->SetActiveOptionIdx(activeIndex);
        values.Invalidate();
        values.Calculate();
    }};

    double reference = 0;
    bool first = true;
    for (int i = 0; i < act->Options().Count(); ++i) {
        engine::TDBActBaseOption* o = act->Options().Items(i);
        if (!o->Visible)
            continue;
        QString bothPercent;
        auto* planOption = dynamic_cast<plans::TDBPlanOption*>(o->PlanOption());
        if (o->IsPrimary() && (!planOptions || planOptions->CalcsUsePercentOfPrimary))
            bothPercent = QStringLiteral("N/A");
        else if (planOption && planOption->PercentOfOptionDisplay != 0)
            bothPercent = planOption->PercentOfOptionDisplay == 1 ? QStringLiteral("N/A") : planOption->PercentOfOptionText();
        else
            bothPercent = core::Format(QStringLiteral("%.") + QString::number(gridDecimals) + QStringLiteral("f%%"),
                                       {o->PercentOfPrimary()});
        TDBOptionToPrint& printed = FPrintData.DBOptions().Add(
            aCS, o->IsPrimary(), o->Name(), o->ShortName(), o->PlanOption() ? o->PlanOption()->DescriptionTxt() : QString(), bothPercent,
            core::MoneyRoundCurrency(o->MonthlyValue()), core::MoneyRoundCurrency(o->MonthlyCost()), Money(),
            survivorPct(o->ClientPercent()), core::MoneyRoundCurrency(o->ClientValue()), survivorPct(o->SpousePercent()),
            core::MoneyRoundCurrency(o->SpouseValue()));
        act->SetActiveOption(o);
        values.Invalidate();
        printed.MonthlySavings = values.GetMonthlySavingsNeededNoTax(aCS, 0);
        printed.MonthlySavingsInMonths = values.GetMonthlySavingsNeededNoTax(aCS, yearsToWait);
        printed.MonthlySavingsNA = !values.HasSavingDatesLeft(aCS, 0);
        printed.MonthlySavingsInMonthsNA = !values.HasSavingDatesLeft(aCS, yearsToWait);
        o->UpdateAnnualValues();
        const double total = act->GetClientIncomeThroughDate(o, person.RetireLifeExpectDate()).toDouble();
        if (first)
            reference = total;
        else
            printed.LifetimeCost = Money::fromDouble(reference - total);
        first = false;
    }

    // Each option's monthly value at the whole ages from the start age up to 70.
    const int startAge = std::min(retireAge, 55);
    const core::DateTime today = core::Clock::today();
    for (int i = 0; i < act->Options().Count(); ++i) {
        engine::TDBActBaseOption* o = act->Options().Items(i);
        if (!o->Visible)
            continue;
        for (int age = startAge; age <= 70; ++age) {
            if (engine::TRetirePersonBase::CalcRetireDate(person.DOB(), age, person.RetireMonth()) < today)
                continue;
            person.SetRetireAgeInt(age);
            if (!act->RetireAllowed())
                continue;
            const int spouseAge = person.ShowSpouse() ? static_cast<int>(person.RetireSpouseAge()) : 0;
            FPrintData.DBOptionGrid().Add(aCS, person.RetireDate(), age, spouseAge, o->ShortName(), o->MonthlyValue().toDouble());
        }
    }
}

void TdmDBCalcs::addDBPlanRows(engine::TRetirePerson& aPerson, G aG)
{
    engine::TDBAccount* act = aPerson.DBAct();
    if (!act)
        return;
    const TClientSpouse cs = aPerson.ClientSpouse();
    TGAClientReportRecords& rows = FPrintData.PersonInfo();
    UpdateOptionsGrid(cs);
    act->ensure();
    rows.Add(aG, QStringLiteral("Survivor Benefit Option"), act->ActiveOption() ? act->ActiveOption()->Name() : QString());
    if (!FRetireCalcs.HasSpouse() && FRetireCalcs.Client().SpousesDOBValid())
        rows.Add(aG, QStringLiteral("Spouse's DOB"),
                 core::FormatDateTime(core::ProgramFormatSettings().shortDateFormat, FRetireCalcs.Client().SpousesDOB()));
    TGAClientReportRecord* service = addServiceRow(aPerson, aG);
    if (aPerson.PlanHistory().HasHistory()) {
        service->DrawBottomLine = false;
        addEmploymentHistoryRows(aPerson, aG);
    }

    TDBPostCalcDetails& details = FPrintData.DBPostCalcDetails();
    const int before = details.Count();
    engine::TDBEarlyRetire& early = act->EarlyRetire();
    if (early.IsEarly() && early.PenaltyValue() > Money())
        details.Add(cs,
                    core::Format(QStringLiteral("%s Penalty for Retiring %d Months Early"),
                                 {core::TrimmedPercent(early.PenaltyPercent(), 4), early.MonthsEarly()}),
                    dbPlanMoney(early.PenaltyValue()));
    engine::TDBActBaseOption* primary = act->PrimaryOption();
    if (primary && primary->HasDivorceReduction())
        details.Add(cs, QStringLiteral("Divorce Reduction"),
                    dbPlanMoney(core::MoneyRoundCurrency(primary->MonthlyDivorceReduct() * 12.0L)));
    if (primary &&
        core::CurrencyDiffers(core::MoneyRoundCurrency(primary->AnnualValue()), core::MoneyRoundCurrency(act->PrePenaltyValue())))
        details.Add(cs, QStringLiteral("Adjusted %1 Annual Value").arg(primary->ShortName().trimmed()),
                    dbPlanMoney(primary->AnnualValue()));
    if (details.Count() > before)
        details.Last().OffsetBottom = true;
    const int balances = details.Count();
    for (int i = 0; i < act->CashActs().Count(); ++i) {
        engine::TDBCashAccount& cash = act->CashActs().Items(i);
        if (!cash.Active() || !cash.HasRetireBalance())
            continue;
        const QString name = cash.Name().trimmed();
        details.Add(cs,
                    QStringLiteral("Estimated %1 Balance at Retirement")
                        .arg(name.endsWith(QStringLiteral("Account")) ? name : name + QStringLiteral(" Account")),
                    dbPlanMoney(cash.RetireBalance()));
    }
    if (details.Count() > balances)
        details.Last().OffsetBottom = true;

    addDBAddedServiceRows(*act, aG);
    addCustomPromptRows(*act, aG);
    addDBCashBalanceRows(*act, aG);
    if (primary)
        FDBCostYears += static_cast<int>(primary->AnnualIncomes().size());
    FDBCostOptions += std::max(0, act->Options().Count() - 1);
    FPrintData.DBPrimaryOption().Add(dbActInfo(*act, cs));
}

void TdmDBCalcs::addDBAddedServiceRows(engine::TDBAccount& aAct, G aG)
{
    TGAClientReportRecords& rows = FPrintData.PersonInfo();
    if (const plans::TDBPlan* plan = aAct.DBPlan()) {
        // Years in the plan's own number of decimals, trailing zeros dropped.
        auto years = [](const plans::TDBAddYOS& aRule, double aYears) {
            return core::TrimTrailingZeros(
                core::Format(QStringLiteral("%.") + QString::number(aRule.NumDecimals) + QLatin1Char('n'), {aYears}));
        };
        auto caption = [](const plans::TDBAddYOS& aRule, const char* aDefault) {
            return aRule.CustomPrompt.trimmed().isEmpty() ? QString::fromLatin1(aDefault) : aRule.CustomPrompt;
        };
        if (plan->AddCreditingYOS.Allow && aAct.AddCreditingYOS() > 0)
            rows.Add(aG, caption(plan->AddCreditingYOS, "Additional Crediting YOS"), years(plan->AddCreditingYOS, aAct.AddCreditingYOS()));
        if (plan->AddQualifingYOS.Allow && aAct.AddQualifyingYOS() > 0)
            rows.Add(aG, caption(plan->AddQualifingYOS, "Additional Qualifying YOS"),
                     years(plan->AddQualifingYOS, aAct.AddQualifyingYOS()));
        if (plan->AllowAddFunds && aAct.AddFunds() > Money())
            rows.Add(aG, QStringLiteral("Additional Funds"), dbPlanMoney(aAct.AddFunds()));
    }
    if (!aAct.HasDivorceReduction())
        return;
    QString reduction;
    switch (aAct.DivorceReduceMethod()) {
    case 1: reduction = QStringLiteral("%1 of the Benefit").arg(core::TrimmedPercent(aAct.DivorceReducePercent(), 4)); break;
    case 2: reduction = core::Format(QStringLiteral("%.0m per Month"), {aAct.DivorceReduceDollar()}); break;
    case 3:
        reduction = QStringLiteral("%1 of the Crediting for %2 Years of Service")
                        .arg(core::TrimmedPercent(aAct.DivorceReducePercent(), 4), core::TrimmedValue(aAct.DivorcePercentYOS(), 2));
        break;
    default: reduction = QStringLiteral("No Reduction"); break;
    }
    rows.Add(aG, QStringLiteral("Divorce Reduction"), reduction);
}

void TdmDBCalcs::addDBCashBalanceRows(engine::TDBAccount& aAct, G aG)
{
    const plans::TDBPlan* plan = aAct.DBPlan();
    if (!plan || !plan->HasRetireActBalance)
        return;
    TGAClientReportRecords& rows = FPrintData.PersonInfo();
    engine::TDBCashAccount& cash = aAct.CashActNoCalc();
    if (plan->CashAct.HasAccum)
        rows.Add(aG, QStringLiteral("Balance at Retirement"), dbPlanMoney(cash.RetireBalance()));
    if (!cash.AssignPayoutOptions())
        return;
    rows.Add(aG, QStringLiteral("Cash Balance Used for Retirement Income"), YesNo(cash.UseForRetireIncome()));
    rows.Add(aG, QStringLiteral("Payout Method"), Name(plans::TRetirePayoutMethodTexts, static_cast<int>(cash.PayoutMethod())));
    addDistributionRows(cash, aG);
}

bool TdmDBCalcs::costIndexes(int aYearRec, int aOptionRec, TClientSpouse& aCS, int& aYear, int& aOption)
{
    auto counts = [this](TClientSpouse aP, int& aY, int& aK) {
        aY = aK = 0;
        engine::TRetirePerson& p = FRetireCalcs.Person(aP);
        engine::TDBAccount* act = p.PensionActType() == 1 ? p.DBAct() : nullptr;
        if (!act || act->Options().Count() == 0 || !act->PrimaryOption())
            return false;
        aY = static_cast<int>(act->PrimaryOption()->AnnualIncomes().size());
        aK = act->Options().Count() - 1;
        return true;
    };
    int y = 0, k = 0;
    counts(TClientSpouse::csClient, y, k);
    if (aYearRec < y) {
        aCS = TClientSpouse::csClient;
        aYear = aYearRec;
        aOption = aOptionRec;
        return true;
    }
    int sy = 0, sk = 0;
    if (FRetireCalcs.HasSpouse() && counts(TClientSpouse::csSpouse, sy, sk)) {
        aCS = TClientSpouse::csSpouse;
        aYear = aYearRec - y;
        aOption = aOptionRec - k;
        return true;
    }
    aCS = TClientSpouse::csClient;
    aYear = -1;
    aOption = -1;
    return false;
}

void TdmDBCalcs::createDBPipelines(report::JitPipeline* aPersons)
{
    auto make = [this](const char* aName) {
        FPipelines.push_back(std::make_unique<report::JitPipeline>(QString::fromLatin1(aName), 0));
        return FPipelines.back().get();
    };
    report::JitPipeline* normal = make("plDBNormalData");
    normal->onGetFieldValue = [this](const QString& f, int rec) -> Variant {
        TDBActInfoList& list = FPrintData.DBPrimaryOption();
        if (rec < 0 || rec >= list.Count())
            return Variant::Null;
        const TDBActInfo& a = list.Items(rec);
        if (dbPlanField(f, "CS_ID"))
            return static_cast<int>(a.CS);
        if (dbPlanField(f, "ShowYOSForCalc"))
            return a.ShowYOSForCalc && a.ShowPrimaryCalcMethod;
        const struct {
            const char* name;
            double value;
        } numbers[] = {{"FAS", a.FAS},
                       {"PercentCrediting", a.PercentCrediting},
                       {"PrePenaltyValue", a.PrePenaltyValue},
                       {"PenaltyPercent", a.PenaltyPercent},
                       {"PenaltyValue", a.PenaltyValue},
                       {"Value", a.Value},
                       {"YOS", a.YOS},
                       {"AnnualCrediting", a.AnnualCrediting},
                       {"SSIL", a.SSIL},
                       {"SSILFASBelow", a.SSILFASBelow},
                       {"SSILFASAbove", a.SSILFASAbove},
                       {"SSILValueBelow", a.SSILValueBelow},
                       {"SSILValueAbove", a.SSILValueAbove},
                       {"SSILTotalValue", a.SSILTotalValue},
                       {"SSILPercentBelow", a.SSILPercentBelow},
                       {"SSILPercentAbove", a.SSILPercentAbove}};
        for (const auto& n : numbers)
            if (dbPlanField(f, n.name))
                return n.value;
        const struct {
            const char* name;
            bool value;
        } flags[] = {{"ShowPrimaryCalcMethod", a.ShowPrimaryCalcMethod},
                     {"ShowDBFASLine", a.ShowDBFASLine},
                     {"UseSSIL", a.UseSSIL},
                     {"FERSSuppActive", a.FERSSuppActive},
                     {"ShowPenaltyLine", a.ShowPenaltyLine}};
        for (const auto& n : flags)
            if (dbPlanField(f, n.name))
                return n.value;
        const struct {
            const char* name;
            const QString& value;
        } texts[] = {{"PrimaryOptionShortName", a.PrimaryOptionShortName},
                     {"FASName", a.FASName},
                     {"PercentCreditingName", a.PercentCreditingName},
                     {"SSILFirstTierCaption", a.SSILFirstTierCaption},
                     {"FERSSuppYOS", a.FERSSuppYOS},
                     {"FERSSuppFootnote", a.FERSSuppFootnote}};
        for (const auto& n : texts)
            if (dbPlanField(f, n.name))
                return n.value;
        if (dbPlanField(f, "FERSSuppSSAge62"))
            return a.FERSSuppSSAge62;
        if (dbPlanField(f, "FERSSuppValue"))
            return a.FERSSuppValue;
        return Variant::Null;
    };

    report::JitPipeline* years = make("plDBCostYears");
    report::JitPipeline* options = make("plDBCostOptions");
    years->onGetFieldValue = [this](const QString& f, int rec) -> Variant {
        TClientSpouse cs;
        int year = 0, option = 0;
        const bool valid = costIndexes(rec, 0, cs, year, option);
        if (dbPlanField(f, "ClientSpouse_ID"))
            return valid ? static_cast<int>(cs) : 0;
        if (dbPlanField(f, "YearNo"))
            return valid ? year + 1 : 0;
        return Variant::Null;
    };
    options->onGetFieldValue = [this, years](const QString& f, int rec) -> Variant {
        TClientSpouse cs;
        int year = 0, option = 0;
        const bool valid = costIndexes(years->recordNo(), rec, cs, year, option);
        if (dbPlanField(f, "ClientSpouse_ID"))
            return valid ? static_cast<int>(cs) : 0;
        engine::TDBAccount* act = valid ? FRetireCalcs.Person(cs).DBAct() : nullptr;
        if (!act || option < 0 || option + 1 >= act->Options().Count() || !act->PrimaryOption())
            return Variant::Null;
        engine::TDBActBaseOption* o = act->Options().Items(option + 1);
        const std::vector<double>& p = act->PrimaryOption()->AnnualIncomes();
        const std::vector<double>& v = o->AnnualIncomes();
        if (dbPlanField(f, "OptionName"))
            return o->ShortName();
        auto at = [](const std::vector<double>& aList, int i) {
            return i >= 0 && i < static_cast<int>(aList.size()) ? aList[static_cast<std::size_t>(i)] : 0.0;
        };
        if (dbPlanField(f, "AnnualCost"))
            return at(p, year) - at(v, year);
        if (dbPlanField(f, "TotalCost")) {
            double total = 0;
            for (double d : p)
                total += d;
            for (double d : v)
                total -= d;
            return total;
        }
        return Variant::Null;
    };
    normal->setMasterLink(aPersons, QStringLiteral("CS_ID"), QStringLiteral("CS_ID"));
    years->setMasterLink(aPersons, QStringLiteral("CS_ID"), QStringLiteral("ClientSpouse_ID"));
    options->setMasterLink(years, QStringLiteral("ClientSpouse_ID"), QStringLiteral("ClientSpouse_ID"));
}

} // namespace qarn::quickgap
