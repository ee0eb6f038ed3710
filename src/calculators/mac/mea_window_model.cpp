// What the MAC window works out without a display.
#include "calculators/mac/mea_window_model.h"

#include "calculators/mac/mea_annual_dollar_limit.h"
#include "calculators/mac/mea_client_plan.h"
#include "calculators/mac/mea_info_row.h"
#include "core/date_time.h"
#include "core/format.h"
#include "core/money_literal.h"
#include "core/number_text.h"
#include "core/text_literal.h"
#include "engine/rounding.h"

#include <cmath>

namespace qarn::calculators::mac {

namespace {
using qarn::core::M;
using qarn::core::S;
constexpr int kLowestRetireAge = 45;
constexpr int kHighestRetireAge = 75;

// The bulk assignment ends (and fires its one change) however the steps leave.
struct InitializingScope {
    explicit InitializingScope(TMEAInputClass& aInput) : input(aInput) { input.SetInitializing(true); }
    ~InitializingScope() { input.SetInitializing(false); }
    TMEAInputClass& input;
};
} // namespace

QString NonProfitPrompt()
{
    return S("Employer is a Non-profit 501(c)3 Education, Hospital, home Health Service, Church Organization, or the "
             "Employer Maintaining the Plan is a State or Local Government or a Subdivision Thereof");
}
QString FifteenYearCatchupPrompt()
{
    return S("Employer Allows the $3,000 Per-Year Catch-Up for Employees with at Least 15 Years of Service");
}
QString DoubleUpPrompt()
{
    return S("Employee Participates in the Double Up 457 Option (Available to Employees Within 3 Years of Normal Retirement Age)");
}
QString ControlOwnerPrompt()
{
    return S("If the Employee is a 5% or More Control Owner of Another Entity and makes a Contribution to a Defined "
             "Contribution Plan enter the Amount of the Control Owners Contribution");
}
QString CalcTypeName(TMEACalcType aType)
{
    static const char* const names[] = {"403(b) Contribution Limit", "457 Contribution Limit", "403(b) & 457 Contribution Limits"};
    return S(names[static_cast<int>(aType)]);
}

double DollarsOfPercent(double aGrossIncome, double aPercent) { return engine::RoundTo(aGrossIncome * aPercent / 100.0, 2); }

double PercentOfDollars(double aGrossIncome, double aDollars)
{
    return aGrossIncome <= 0 ? 0.0 : engine::RoundTo(aDollars / aGrossIncome * 100.0, 4);
}

double EmployerContribution(TMEAInfoRow& aRow, const char* aPlan, double aGrossIncome)
{
    const QByteArray plan(aPlan);
    const QByteArray matched = "ERIs" + plan + "Matched", first = "ER" + plan + "Match", second = "ER" + plan + "MaxMatch",
                     employee = "EEThisYear" + plan + "Dollar";
    const double f1 = aRow.Float(first.constData());
    const double f2 = aRow.Float(second.constData());
    if (aRow.Yes(matched.constData()))
        return std::min(f2 / 100.0 * aGrossIncome, f1 / 100.0 * aRow.Float(employee.constData()));
    const double fromPercent = f2 / 100.0 * aGrossIncome;
    if (std::abs(f1 - fromPercent) >= 0.01) {
        aRow.SetFloat(first.constData(), fromPercent);
        return fromPercent;
    }
    return f1;
}

TMEAAssignResult AssignMEAInputs(TMEAInfoRow& aRow, const TMEAClientValues& aClient, int aYear, TMEAClientPlan* aPlan,
                                 TMEAInputClass& aInput, bool aShowErrors)
{
    TMEAAssignResult result;
    InitializingScope scope(aInput);
    TMEAInputClass& in = aInput;

    // Dates, income and the year.
    if (aClient.HasDOB)
        in.SetDOB(aClient.DOB);
    else if (aShowErrors)
        return {TMEAInputError::mieDOB, S("Invalid Date of Birth")};
    const int age = aRow.Integer("NormalRetireAge");
    if (aRow.IsNull("NormalRetireAge") || age < kLowestRetireAge || age > kHighestRetireAge)
        aRow.SetInteger("NormalRetireAge", 65);
    in.SetNormalRetireAge(aRow.Integer("NormalRetireAge"));
    if (aClient.RetireMonth >= 1 && aClient.RetireMonth <= 12)
        in.SetRetireMonth(aClient.RetireMonth);
    in.SetAnnualGrossComp(M(aClient.AnnualIncome));
    if (aYear < kFirstTableYear || aYear > LastCalculationYear())
        return {TMEAInputError::mieYear, S("Invalid Year for MEA Calculation")};
    in.SetMEAYear(aYear);
    in.SetAllows15YearCatchup(aRow.Flag("Allow15YearCatchUp"));
    const int type = aRow.Integer("CalcType_ID");
    in.SetCalcType(type == 1 ? TMEACalcType::mct457 : type == 2 ? TMEACalcType::mctBoth : TMEACalcType::mct403b);
    in.SetEEDoubleUpParticipation(aRow.Flag("EE457DoubleUp"));
    in.SetUnused457Contribs(M(aRow.Float("Unused457Contrib")));
    in.SetFour57HasCatchUp(aRow.Flag("Four57HasCatchUp"));

    // Employer, plan and service.
    in.SetEmployerNonProfit(aRow.IsNull("EmployerNonProfit") || aRow.Flag("EmployerNonProfit"));
    if (aPlan)
        aPlan->SetSalary(aClient.AnnualIncome);
    const TMEARetirementPlan* plan = aPlan && aPlan->Loaded() ? aPlan : nullptr;
    if (in.RetirementPlan() != plan)
        in.SetRetirementPlan(plan);
    if (aRow.Integer("WorkStatus_ID") != 0) {
        in.SetWorkStatus(TWorkStatus::wsPartTime);
        in.SetWorkPercent(aRow.Float("PartTimeRate"));
    } else {
        in.SetWorkStatus(TWorkStatus::wsFullTime);
    }
    if (aRow.IsNull("CalcYOS"))
        aRow.SetFlag("CalcYOS", true);
    const bool calcYOS = (aPlan && aPlan->RequiresDOE()) || aRow.Flag("CalcYOS");
    in.SetCalcEndOfYearYOS(calcYOS);
    in.EmplTiers().Clear();
    if (calcYOS) {
        in.SetDOE(aClient.HasDOE ? DateTime(aClient.DOE.dayNumber()) : DateTime());
        // The periods count from the date of employment the history's start date holds.
        if (aClient.EmploymentHistory)
            for (int i = 0; i < aClient.EmploymentHistory->Count(); ++i) {
                const engine::TEmploymentHistoryItem& t = aClient.EmploymentHistory->GetTier(i);
                in.EmplTiers().AddTier(t.StartDate(), t.EndDate(), t.Percent());
            }
    } else {
        in.SetEndOfYearYOS(aRow.Float("YOSatEndOfThisYear"));
    }
    in.PlanTiers().Clear();
    in.SetPreTaxDollarsToBuyYOS(M(aRow.Float("PreTaxDollarsForYOS")));
    const bool benefitIsIncome = plan && aPlan->BenefitPackageIsIncome();
    in.SetIncludeBenefitPackageAsIncome(benefitIsIncome);
    in.SetBenePkgValue(benefitIsIncome ? M(aRow.Float("BenefitIncome")) : Money());
    in.SetOwnerDCContrib(aYear >= 2002 ? M(aRow.Float("OwnerDCContrib")) : Money());
    in.SetMatureSaverAppliedTo(TMatureSaverAppliedTo::msatBoth);

    // Prior contributions.
    in.SetExcess402gContrib(M(aRow.Float("The402gLimit")));
    in.SetEmployerContribsExcessFring(aRow.Yes("ExcessFringeBenefits"));
    if (in.EmployerContribsExcessFring())
        in.SetExcessFringeToTSA(M(aRow.Float("ExcessBenefitValue")));
    in.SetTtlEEPriorOp403b(M(aRow.Float("EETotalOp403b")));
    in.SetTtlEEPrior401k(M(aRow.Float("EETotal401k")));

    // This year's contributions.
    in.SetEEThisYear403b(M(aRow.Float("EEThisYearOp403bDollar")));
    in.SetEEThisYear401k(M(aRow.Float("EEThisYear401kDollar")));
    in.SetEEThisYear457(M(aRow.Float("EEThisYear457Dollar")));
    in.SetEEThisYearOther(M(aRow.Float("EEThisYearOtherDollar")));
    in.SetERThisYear403b(M(EmployerContribution(aRow, "Op403b", aClient.AnnualIncome)));
    in.SetERThisYear457(M(EmployerContribution(aRow, "457", aClient.AnnualIncome)));
    return result;
}

QString DoubleUpRuleNote(int aYear)
{
    return core::Format(S("The Maximum Allowable Contribution under the Double Up Rule is the Lesser of (a) %.0m or (b) %.0m Plus "
                          "Unused Plan Limit Deferrals in Prior Years, if within 3 Years of Normal Retirement"),
                        {DoubleUp457Limit(aYear), DoubleUpBasicLimit(aYear)});
}

QString RetirementContributionsText(const TMEAClientPlan* aPlan, TMEAInputClass& aInput)
{
    if (!aPlan || !aPlan->Loaded())
        return S("Pension Plan is Undefined.");
    QString text;
    const QString custom = aPlan->EmployeeContributionsCustomText();
    if (!custom.isEmpty()) {
        QString trimmed = custom;
        while (!trimmed.isEmpty() && trimmed.front() <= QChar(' '))
            trimmed.remove(0, 1);
        while (!trimmed.isEmpty() && trimmed.back() <= QChar(' '))
            trimmed.chop(1);
        text = trimmed + S("\r\r");
    }
    const QString kind = aPlan->EEContribMandatory() ? S("Mandatory") : S("Voluntary");
    const double yos = aInput.EndOfYearYOS(), age = aInput.CurrAge(), employmentAge = aInput.EmploymentAge();
    const DateTime end = core::EncodeDate(aInput.MEAYear(), 12, 31);
    const double salary = aInput.AnnualGrossComp().toDouble() + aInput.BenePkgValue().toDouble();
    QString percentPart;
    if (text.isEmpty()) {
        const double percent = aPlan->PreTaxPercentContrib(yos, age, end, employmentAge, aInput.DOE(), salary);
        if (percent > 0)
            percentPart = S("%1 of income ").arg(core::TrimmedPercent(percent, 4));
    }
    const double dollars = aPlan->PreTaxDollarContrib(yos, age, end, employmentAge, aInput.DOE(), salary);
    if (dollars > 0)
        text = S("%1%2 pre-tax contributions %3totaling %4 this year.")
                   .arg(text.isEmpty() ? S("Employee: ") : text, kind, percentPart, core::TrimmedDollar(dollars));
    const double gross = aInput.AnnualGrossComp().toDouble();
    const double afterPercent = aPlan->AfterTaxPercent();
    const double afterDollars = aPlan->AfterTaxDollarContrib(gross);
    if (afterPercent > 0 || afterDollars > 0)
        text += S("\r\rEmployee: %1 After-Tax Contributions of %2 of income totaling %3 this year.")
                    .arg(kind, core::TrimmedPercent(afterPercent, 4), core::TrimmedDollar(afterDollars));
    return text;
}

} // namespace qarn::calculators::mac
