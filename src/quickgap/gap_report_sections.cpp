// The rows of the gap report's person-information section: each person's personal, income,
// retirement, Social Security, plan and age-and-date rows, then the household's retirement
// income, retirement investments and estimated balances at retirement.
#include "core/clock.h"
#include "core/format.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "engine/accounts/savings_act.h"
#include "engine/accounts/social_security_act.h"
#include "engine/needs/custom_expenses.h"
#include "engine/needs/dollar_need_model.h"
#include "engine/needs/percent_need_model.h"
#include "engine/needs/retire_need_base.h"
#include "engine/pension/db_account.h"
#include "engine/pension/dc_account.h"
#include "engine/pension/pension_account.h"
#include "engine/projection/retire_calcs.h"
#include "engine/projection/retire_person.h"
#include "quickgap/gap_report_data.h"
#include "settings/default_setup.h"
#include "settings/pension_config.h"

namespace qarn::quickgap {

using core::Money;
using core::TClientSpouse;
using G = TGapDataGroup;
using RT = TGARecordType;

namespace {

QString sectionMoney(Money aValue) { return core::Format(QStringLiteral("%.0m"), {aValue}); }
QString sectionDate(core::DateTime aDate) { return core::FormatDateTime(core::ProgramFormatSettings().shortDateFormat, aDate); }
QString sectionLongYears(double aYears) { return core::GetYearsDescription(aYears, false, false, true); }
QString sectionShortYears(double aYears) { return core::GetYearsDescription(aYears, true, false, true); }
QString sectionPct(double aValue, int aDecimals) { return core::TrimmedPercent(aValue, aDecimals); }
QString sectionNum(double aValue, int aDecimals) { return core::TrimmedValue(aValue, aDecimals); }

QString sectionMonthName(int aMonth)
{
    static const char* const months[] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
    return aMonth >= 1 && aMonth <= 12 ? QString::fromLatin1(months[aMonth - 1]) : QString();
}

template <std::size_t N> QString sectionName(const std::array<const char*, N>& aTable, int aIndex)
{
    return aIndex >= 0 && aIndex < static_cast<int>(N) ? QString::fromLatin1(aTable[static_cast<std::size_t>(aIndex)]) : QString();
}

} // namespace

void TdmDBCalcs::addPersonInfo(TClientSpouse aCS)
{
    engine::TRetirePerson& p = FRetireCalcs.Person(aCS);
    const G g = GapDataGroupOf(aCS);
    TGAClientReportRecords& rows = FPrintData.PersonInfo();
    rows.Add(g, RT::gartHeader, QStringLiteral("%1's Data").arg(FirstName(aCS)));
    rows.Add(g, RT::gartSubHeader, QStringLiteral("Personal"));
    rows.Add(g, QStringLiteral("Date of Birth"), sectionDate(p.DOB()));
    rows.Add(g, QStringLiteral("Current Age"), sectionLongYears(p.CurrentAge()));

    rows.Add(g, RT::gartSubHeader, QStringLiteral("Income"));
    const QString frequency = PayFrequencyText(p.PayPerYear());
    rows.Add(g, QStringLiteral("Gross Income per Paycheck"),
             core::Format(QStringLiteral("%.0m %s"), {p.PayrollIncome(), frequency}).trimmed());
    if (frequency.isEmpty())
        rows.Add(g, QStringLiteral("Number of Pay Periods per Year"), QString::number(p.PayPerYear()));
    rows.Add(g, QStringLiteral("Estimated Annual Raise*"),
             engine::GetRaiseDescrip(p.RaiseMethod(), p.Raises(), p.RaiseStartDate(), p.HadRaiseThisYear()));
    rows.Add(g, QStringLiteral("Check Number for Raise"), QString::number(p.RaiseCheckNo()));

    rows.Add(g, RT::gartSubHeader, QStringLiteral("Retirement"));
    rows.Add(g, QStringLiteral("Retirement Age"), QString::number(p.RetireAgeInt()));
    rows.Add(g, QStringLiteral("End of Month to Retire"), sectionMonthName(p.RetireMonth()));
    rows.Add(g, QStringLiteral("Calculated Age*"), sectionLongYears(p.RetireAgeDbl()));
    rows.Add(g, QStringLiteral("Calculated Date*"), sectionDate(p.RetireDate()));
    QString lifeMethod;
    switch (static_cast<int>(p.RetireLifeExpectMethod())) {
    case 0: lifeMethod = QStringLiteral("IRS Tables"); break;
    case 1: lifeMethod = QStringLiteral("IRS Tables plus ") + sectionNum(p.RetireLifeExpectAddYears(), 2) + QStringLiteral(" years"); break;
    case 2: lifeMethod = QStringLiteral("Specify Age (") + sectionNum(p.RetireLifeExpectAgeCalc(), 2) + QLatin1Char(')'); break;
    case 3: lifeMethod = QStringLiteral("Percentile (") + sectionPct(p.RetireLifeExpectProb(), 4) + QLatin1Char(')'); break;
    default: lifeMethod = QStringLiteral("Error"); break;
    }
    rows.Add(g, QStringLiteral("Life Expectancy Method"), lifeMethod);

    rows.Add(g, RT::gartSubHeader, QStringLiteral("Social Security"));
    addSocialSecurityRows(p, g);
    addRetirePlanInfo(p, g);
    addAgeAndDateRows(p, g);
}

void TdmDBCalcs::addSocialSecurityRows(engine::TRetirePerson& aPerson, G aG)
{
    TGAClientReportRecords& rows = FPrintData.PersonInfo();
    engine::TSocialSecurityAct& s = aPerson.SocialSecurity();
    const int start = static_cast<int>(s.StartMethod());
    if (start == 0) {
        rows.Add(aG, RT::gartNotation, QStringLiteral("Social Security not included in calculation"));
        return;
    }
    rows.Add(aG, QStringLiteral("Payments Start At"), sectionName(settings::TSocialSecurityStartMethodTexts, start));
    if (FRetireCalcs.HasSpouse())
        rows.Add(aG, QStringLiteral("Includes Survivor Benefits"), s.IncludeSurvivorBene() ? QStringLiteral("Yes") : QStringLiteral("No"));
    if (s.StartMethod() == socialsecurity::TSocialSecurityStartMethod::sssmManualAge)
        rows.Add(aG, QStringLiteral("Age to Start Payments"), sectionLongYears(s.ManualStartAge()));
    else
        rows.Add(aG, QStringLiteral("Calculated Start Age"), sectionLongYears(s.SSStartAge()));
    const int valueMethod = static_cast<int>(s.ValueMethod());
    rows.Add(aG, QStringLiteral("Value Method"), sectionName(settings::TSocialSecurityValueMethodTexts, valueMethod));
    if (valueMethod != 0) {
        rows.Add(aG, QStringLiteral("Estimated Value"), sectionMoney(s.ManualValue()));
    } else {
        const QString years = s.NumIncomeYears() >= 35 ? QStringLiteral("35 or more") : QString::number(s.NumIncomeYears());
        rows.Add(aG, RT::gartNotation,
                 QStringLiteral("The income for Social Security in retirement is estimated by the software.  The actual value may vary "
                                "significantly.  A better estimate may be available from the Social Security Administration's website.  "
                                "Assumes %1 Social Security Income Years.")
                     .arg(years));
        if (s.UseMinimumRaise() && s.MinimumAnnualRaise() > aPerson.Raises())
            rows.Add(aG, QStringLiteral("Minimum Annual Raise in Historical Earnings Calculations"), sectionPct(s.MinimumAnnualRaise(), 2));
        if (core::FloatsDiffer(s.PercentOfCalcValue(), 100))
            rows.Add(aG, QStringLiteral("Percent of Calculated Value"), sectionPct(s.PercentOfCalcValue(), 2));
    }
    if (s.HasMaxRetireCOLA())
        rows.Add(aG, QStringLiteral("Annual Max. Cost of Living"), sectionPct(s.MaxRetireCOLA(), 2));
    rows.Add(aG, QStringLiteral("Calculated Initial Monthly Value"), sectionMoney(s.InitialValue()));
    if (const QString leftOut = s.EstimateNotes(); !leftOut.isEmpty())
        rows.Add(aG, RT::gartNotation, leftOut);
}

void TdmDBCalcs::addRetirePlanInfo(engine::TRetirePerson& aPerson, G aG)
{
    TGAClientReportRecords& rows = FPrintData.PersonInfo();
    rows.Add(aG, RT::gartSubHeader, QStringLiteral("Retirement Plan Data"));
    engine::TPensionAccount* act = aPerson.PensionActType() != 0 ? aPerson.Pension() : nullptr;
    rows.Add(aG, QStringLiteral("Retirement Plan"), act ? act->Name() : QStringLiteral("(None)"));
    if (!act)
        return;
    if (aPerson.PensionActType() == 2) {
        addDCPlanRows(aPerson, aG);
        return;
    }
    if (aPerson.PensionActType() == 1)
        addDBPlanRows(aPerson, aG);
    else
        rows.Add(aG, QStringLiteral("Date Entered Plan"), sectionDate(aPerson.DOE()));
}

void TdmDBCalcs::addAgeAndDateRows(engine::TRetirePerson& aPerson, G aG)
{
    TGAClientReportRecords& rows = FPrintData.PersonInfo();
    const TClientSpouse cs = aPerson.ClientSpouse();
    const TClientSpouse otherCS = cs == TClientSpouse::csClient ? TClientSpouse::csSpouse : TClientSpouse::csClient;
    rows.Add(aG, RT::gartSubHeader, QStringLiteral("Age and Date Calculations*"));
    TGAClientReportRecord* head = rows.Add(aG, QString(), QStringLiteral("Today"), QStringLiteral("Retirement"));
    head->IsHeaderRow = true;
    head->DrawBottomLine = false;
    rows.Add(aG, QStringLiteral("Date"), sectionDate(core::Clock::today()), sectionDate(aPerson.RetireDate()));
    rows.Add(aG, QStringLiteral("%1's Age").arg(FirstName(cs)), sectionShortYears(aPerson.CurrentAge()),
             sectionShortYears(aPerson.RetireAgeDbl()));
    const bool spouseRows = FRetireCalcs.HasSpouse() || aPerson.SpousesDOBValid();
    if (spouseRows)
        rows.Add(aG, QStringLiteral("%1's Age").arg(FirstName(otherCS)), sectionShortYears(aPerson.SpousesAge()),
                 sectionShortYears(aPerson.RetireSpouseAge()));
    const bool inYears = FPensionConfig.LifeExpectDisplayOption == plans::TLifeExpectDisplayOption::ledoNumYears;
    const QString caption = inYears ? QStringLiteral("Life Expectancy (Years)") : QStringLiteral("Life Expectancy (Age)");
    if (inYears)
        rows.Add(aG, QStringLiteral("%1's %2").arg(FirstName(cs), caption), sectionShortYears(aPerson.CurrentLifeExpect()),
                 sectionShortYears(aPerson.RetireLifeExpectYears()));
    else
        rows.Add(aG, QStringLiteral("%1's %2").arg(FirstName(cs), caption),
                 sectionShortYears(aPerson.CurrentAge() + aPerson.CurrentLifeExpect()),
                 sectionShortYears(aPerson.RetireLifeExpectAgeCalc()));
    // A partner outside the illustration has an age but no life expectancy worked out.
    if (FRetireCalcs.HasSpouse()) {
        if (inYears)
            rows.Add(aG, QStringLiteral("%1's %2").arg(FirstName(otherCS), caption), sectionShortYears(aPerson.SpousesLifeExpect()),
                     sectionShortYears(aPerson.RetireSpouseLifeExpectYears()));
        else
            rows.Add(aG, QStringLiteral("%1's %2").arg(FirstName(otherCS), caption),
                     sectionShortYears(aPerson.SpousesAge() + aPerson.SpousesLifeExpect()),
                     sectionShortYears(aPerson.RetireSpouseLifeExpectAgeCalc()));
    }
    engine::TPensionAccount* plan = aPerson.PensionActType() != 0 ? aPerson.Pension() : nullptr;
    auto* db = dynamic_cast<engine::TDBAccount*>(plan);
    if (db && db->ShowCreditingAndQualifingYOS()) {
        const core::DateTime today = core::Clock::today();
        rows.Add(aG, QStringLiteral("Qualifying YOS"), sectionShortYears(db->QualifyingYOSThrough(today)),
                 sectionShortYears(db->QualifyingYOS()));
        rows.Add(aG, QStringLiteral("Crediting YOS"), sectionShortYears(db->CreditingYOSThrough(today)),
                 sectionShortYears(db->CreditingYOS()));
    } else if (plan && plan->ShowYOS()) {
        rows.Add(aG, QStringLiteral("YOS"), sectionShortYears(aPerson.CurrentYOS()), sectionShortYears(aPerson.RetireYOS()));
    }
    rows.Add(aG, QStringLiteral("Years until Retirement"), sectionShortYears(aPerson.YearsUntilRetire()), QString());
}

void TdmDBCalcs::addRetireIncome()
{
    TGAClientReportRecords& rows = FPrintData.PersonInfo();
    engine::TRetireCalcSettings& settings = FRetireCalcs.Settings();
    engine::TRetireIncomeModels& models = FRetireCalcs.RetireValues().IncomeModels();
    rows.Add(G::gdgGeneral, RT::gartHeader, QStringLiteral("Retirement Income"));
    if ((FRetireCalcs.Advanced() || FPensionConfig.QG2COLAs) && core::FloatsDiffer(settings.PreRetireCOLA(), settings.RetireCOLA())) {
        rows.Add(G::gdgGeneral, RT::gartSubHeader, QStringLiteral("Estimated Inflation*"));
        if (models.UseDollarModel())
            rows.Add(G::gdgGeneral, QStringLiteral("Pre-Retirement"), sectionPct(settings.PreRetireCOLA(), 4));
        rows.Add(G::gdgGeneral, QStringLiteral("During Retirement"), sectionPct(settings.RetireCOLA(), 4));
    } else {
        rows.ClearSubHeader();
        rows.Add(G::gdgGeneral, QStringLiteral("Inflation*"), sectionPct(settings.RetireCOLA(), 4));
    }
    engine::TRetireNeedBase* active = models.ActiveModel();
    if (active && active->DesireLifeExpectBalance() > 0) {
        rows.Add(G::gdgGeneral, RT::gartSubHeader, QStringLiteral("Cash Balance"));
        rows.Add(G::gdgGeneral, QStringLiteral("Cash balance at Life Expectancy"),
                 sectionMoney(Money::fromDouble(active->DesireLifeExpectBalance())));
    }
    if (models.UseDollarModel()) {
        engine::TRetireIncomeDollarModel& m = models.DollarModel();
        rows.Add(G::gdgGeneral, RT::gartSubHeader, QStringLiteral("Monthly Income Needed*"));
        if (FRetireCalcs.HasSpouse()) {
            rows.Add(G::gdgGeneral, RT::gartNotation,
                     QStringLiteral("The incomes below are in today's dollars with increases from the inflation value above."));
            rows.Add(G::gdgGeneral, QStringLiteral("First Retirement"), sectionMoney(m.FirstRetireIncome()));
            rows.Add(G::gdgGeneral, QStringLiteral("Both Retired"), sectionMoney(m.BothRetiredIncome()));
            rows.Add(G::gdgGeneral, QStringLiteral("Survivor"), sectionMoney(m.SurvivorIncome()));
        } else {
            rows.Add(G::gdgGeneral, RT::gartNotation,
                     QStringLiteral("The income below is in today's dollars with increases from the appropriate inflation values above."));
            rows.Add(G::gdgGeneral, QStringLiteral("Income need"), sectionMoney(m.ClientIncome()));
        }
        engine::TRetireIncomeLevelChanges& changes = m.IncomeLevelChanges();
        if (changes.Count() > 0) {
            rows.Add(G::gdgGeneral, RT::gartSubHeader, QStringLiteral("Retirement Income Changes*"));
            for (int i = 0; i < changes.Count(); ++i)
                rows.Add(G::gdgGeneral, RT::gartNotation, changes.Items(i).Description());
        }
        addCustomExpenseRows(m);
        return;
    }
    engine::TRetireIncomePercentModel& m = models.PercentModel();
    rows.Add(G::gdgGeneral, RT::gartSubHeader, QStringLiteral("Percent of Income Needed*"));
    if (m.PercentMethod() == engine::TRetirePercentIncomeMethod::rpimPercent) {
        rows.Add(G::gdgGeneral, RT::gartSubHeader, QStringLiteral("Percent of Income Needed"));
        if (FRetireCalcs.HasSpouse()) {
            rows.Add(G::gdgGeneral, RT::gartNotation,
                     QStringLiteral("Income below is the percent of retirement income of the respective individual."));
            rows.Add(G::gdgGeneral, QStringLiteral("First retirement"), sectionPct(m.FirstRetired(), 4));
            rows.Add(G::gdgGeneral, QStringLiteral("Both retired"), sectionPct(m.BothRetired(), 4));
            rows.Add(G::gdgGeneral, QStringLiteral("Survivor"), sectionPct(m.Survivor(), 4));
        } else {
            rows.Add(G::gdgGeneral, QStringLiteral("Percent of Income"), sectionPct(m.FirstRetired(), 4));
        }
    } else if (const auto& events = m.Model().Events; !events.empty()) {
        static constexpr std::array<const char*, 5> kEventNames = {"First Retirement", "Years After First Retirement", "Both Retired",
                                                                   "Years After Both Retired", "Client's Age"};
        rows.Add3Column(G::gdgGeneral, QStringLiteral("Event"), QStringLiteral("Value"), QStringLiteral("Percent"))->IsHeaderRow = true;
        TGAClientReportRecord* last = nullptr;
        for (const engine::TPercentIncomeLevelEvent& e : events) {
            const int type = static_cast<int>(e.EventType);
            const bool valued = type == 1 || type == 3 || type == 4;
            last = rows.Add3Column(G::gdgGeneral, sectionName(kEventNames, type), valued ? sectionNum(e.Value(), 4) : QStringLiteral("N/A"),
                                   sectionPct(e.Percent, 2));
        }
        last->DrawBottomLine = true;
    }
    addCustomExpenseRows(m);
}

void TdmDBCalcs::addCustomExpenseRows(engine::TRetireNeedBase& aModel)
{
    engine::TRetireCustomExpenses& expenses = aModel.CustomExpenses();
    const int active = expenses.ActiveCount();
    if (active == 0)
        return;
    TGAClientReportRecords& rows = FPrintData.PersonInfo();
    rows.Add(G::gdgGeneral, RT::gartSubHeader, QStringLiteral("Custom Retirement Expenses"));
    for (int i = 0; i < expenses.Count(); ++i)
        if (expenses.Items(i).Active())
            rows.Add(G::gdgGeneral, RT::gartNotation, expenses.Items(i).Description(active < 2));
    if (active > 1)
        rows.Add(G::gdgGeneral, RT::gartNotation, QStringLiteral("Expenses shown above are displayed in today's dollars."));
}

void TdmDBCalcs::addRetireBalances()
{
    TGAClientReportRecords& rows = FPrintData.PersonInfo();
    bool headerAdded = false;
    auto header = [&] {
        if (!headerAdded)
            rows.Add(G::gdgCalcs, RT::gartHeader, QStringLiteral("Estimated Retirement Balances"));
        headerAdded = true;
    };
    for (int i = 0; i < FRetireCalcs.PersonCount(); ++i) {
        engine::TRetirePerson& p = FRetireCalcs.Persons(i);
        engine::TDCAccount* dc = p.PensionActType() == 2 ? p.DCAct() : nullptr;
        if (!dc)
            continue;
        const Money preTax = dc->RetireActBalance();
        const bool roth = dc->RothAct().Active();
        const Money rothBalance = roth ? dc->RothAct().RetireBalance() : Money();
        if (!(preTax > Money() || (roth && rothBalance > Money())))
            continue;
        header();
        const QString owner = FRetireCalcs.HasSpouse() ? (i == 0 ? QStringLiteral("Client's ") : QStringLiteral("Spouse's ")) : QString();
        rows.Add(G::gdgCalcs, RT::gartSubHeader, owner + dc->PlanDisplayName(false));
        rows.Add(G::gdgCalcs, QStringLiteral("Pre-Tax"), sectionMoney(preTax));
        if (roth)
            rows.Add(G::gdgCalcs, QStringLiteral("Roth"), sectionMoney(rothBalance));
    }
    bool anySavings = false;
    for (engine::TSavingsAct* s : FRetireCalcs.SavingsActs())
        anySavings = anySavings || s->Active();
    if (!anySavings)
        return;
    header();
    rows.Add(G::gdgCalcs, RT::gartSubHeader, QStringLiteral("Retirement Investments"));
    for (engine::TSavingsAct* s : FRetireCalcs.SavingsActs()) {
        if (!s->Active())
            continue;
        rows.Add(G::gdgCalcs, RT::gartTertiaryHeader, s->Name());
        if (static_cast<int>(s->DistStartMethod()) > 1 && s->DistStartDate().serial() > -1)
            rows.Add(G::gdgCalcs, QStringLiteral("Distribution Start Date"), sectionDate(s->DistStartDate()));
        rows.Add(G::gdgCalcs, QStringLiteral("Potential Retirement Value"), sectionMoney(s->RetireBalance()));
    }
}

} // namespace qarn::quickgap
