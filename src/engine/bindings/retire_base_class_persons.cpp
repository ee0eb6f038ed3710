// "RetireBaseClass", persons: the projection's person base and its income history.
#include "engine/bindings/binding_helpers.h"
#include "engine/bindings/retire_base_class_parts.h"
#include "engine/person_income_history.h"
#include "engine/projection/retire_person.h"
#include "engine/retire_act_mgr.h"

namespace qarn::engine::bindings {

using namespace qarn::script;
using namespace qarn::script::bind;

namespace {

using P = TRetirePersonBase;
using Doubles = Policy<AsDate, AsDouble>;

// Years of service between or through dates: the projection person counts them with a minimum
// service percentage of 100; a bare person answers its own.
void yosBetween(TatVirtualMachine& vm)
{
    auto* p = static_cast<P*>(vm.CurrentObject());
    const DateTime a(vm.GetInputArg(0).toDouble()), b(vm.GetInputArg(1).toDouble());
    auto* rp = dynamic_cast<TRetirePerson*>(p);
    vm.ReturnOutputArg(Value(rp ? rp->YOSBetween(a, b, 100) : p->YOSBetween(a, b)));
}

void yosThrough(TatVirtualMachine& vm)
{
    auto* p = static_cast<P*>(vm.CurrentObject());
    const DateTime a(vm.GetInputArg(0).toDouble());
    auto* rp = dynamic_cast<TRetirePerson*>(p);
    vm.ReturnOutputArg(Value(rp ? rp->YOSThrough(a, 100) : p->YOSThrough(a)));
}

// The life-expectancy holder is a model object no library registers: any object value is taken.
void createPerson(TatVirtualMachine& vm)
{
    TatPascalScripter& s = vm.Scripter();
    auto* mgr = s.ObjectArg<TRetireActMgr>(vm.GetInputArg(0));
    const auto cs = static_cast<TClientSpouse>(vm.GetInputArg(1).toInt());
    auto* life = static_cast<const TLifeExpectancyValues*>(s.Resolve(vm.GetInputArg(2)).ptr);
    vm.ReturnOutputArg(s.ObjectValueOf(new P(mgr, cs, life), s.ClassOfType(typeid(P)), true));
}

} // namespace

void RegisterIncomeHistory(TatClass& c)
{
    using H = TPersonIncomeHistory;
    Method<&H::CheckForUpdate>(c, "CheckForUpdate");
    Method<&H::ClearFASCache>(c, "ClearFASCache");
    UntypedPartProperty<&H::Paychecks>(c, "Paychecks");
    UntypedPartProperty<&H::Annual>(c, "Annual");
    UntypedPartProperty<&H::Raises>(c, "Raises");
    Property<&H::AvgAnnualSalary, nullptr, Dates>(c, "AvgAnnualSalary");
}

void RegisterPersonBase(TatClass& c)
{
    Method<&P::CalcCurrAge, Dates>(c, "CalcCurrAge", "aDOB: TDate");
    Method<&P::CalcRetireDate, Dates>(c, "CalcRetireDate", "aDOB: TDate; aRetireAge: integer; aRetireMonth: integer");
    Method<&P::CalcRetireAge, Dates>(c, "CalcRetireAge", "aDOB: TDate; aRetireDate: TDate");
    c.DefineMethod(QStringLiteral("Create"), 3, TatTypeKind::tkClass, &c, &createPerson, true, 0,
                   QStringLiteral("aActMgr: TRetireActMgr; aClientSpouse: TClientSpouse; aLifeValues: TLifeExpectancyValues"));

    DestroyMethod(c);
    Method<&P::Assign>(c, "Assign", "aItem: TRetirePersonBase");
    Method<&P::PaycheckIncomeForDate>(c, "PaycheckIncomeForDate", "aDate: TDateTime");
    Method<&P::Invalidate>(c, "Invalidate");
    Method<&P::Update>(c, "Update");
    Method<&P::CalcBaseYOS>(c, "CalcBaseYOS", "aYOSTime: TYOSCalcType");
    c.DefineMethod(QStringLiteral("YOSBetween"), 2, TatTypeKind::tkVariant, nullptr, &yosBetween, false, 0,
                   QStringLiteral("aStartDate: TDate; aEndDate: TDate"));
    c.DefineMethod(QStringLiteral("YOSThrough"), 1, TatTypeKind::tkVariant, nullptr, &yosThrough, false, 0,
                   QStringLiteral("aEndDate: TDate"));
    Method<&P::YOSAtAge>(c, "YOSAtAge", "aAge: double");
    Method<&P::AgeAtYOS>(c, "AgeAtYOS", "aYOS: double; aMaxValue: double");
    Method<&P::AgeAtQualifyingYOS>(c, "AgeAtQualifyingYOS", "aYOS: double; aMaxAge: double; aQualifyForYOS: double");
    Method<&P::DateForAgePlusQualifyingYOS, Dates>(c, "DateForAgePlusQualifyingYOS", "aAgePlusYOS: double; aQualifyingPercent: double");
    Method<&P::DateForQualifyingYOS, Dates>(c, "DateForQualifyingYOS", "aYOS: double; aQualifyingYOS: double");
    Method<&P::YearsForQualifyingYOS>(c, "YearsForQualifyingYOS", "aYOS: double; aQualifyingPercent: double");
    Method<&P::AgeAtCreditingYOS>(c, "AgeAtCreditingYOS", "aYOS: double; aMaxAge: double; aQualifyForYOS: double");
    Method<&P::DateForAgePlusCreditingYOS, Dates>(c, "DateForAgePlusCreditingYOS", "aAgePlusYOS: double; aCreditingPercent: double");
    Method<&P::DateForCreditingYOS, Dates>(c, "DateForCreditingYOS", "aYOS: double; aCreditingYOS: double");
    Method<&P::YearsForCreditingYOS>(c, "YearsForCreditingYOS", "aYOS: double; aCreditingPercent: double");
    Method<&P::DateAtYOS, Dates>(c, "DateAtYOS", "aYOS: double");
    Method<&P::CalendarIncomeAfterDate, Dates>(c, "CalendarIncomeAfterDate", "aStartDate: TDate");
    Method<&P::AllowRaiseForDate, Dates>(c, "AllowRaiseForDate", "aDate: TDate");
    Method<&P::AllowRaiseForYear>(c, "AllowRaiseForYear", "aYear: integer");
    Method<&P::InvalidateSpouseDOB>(c, "InvalidateSpouseDOB");
    Method<&P::GetRaiseDate, Dates>(c, "GetRaiseDate", "aYear: word = 0");
    Method<&P::GetRetireMonthlyIncomeForDate, Policy<AsDouble>>(c, "GetRetireMonthlyIncomeForDate", "aDate: TDateTime");
    Method<&P::IncLifeExpectDate>(c, "IncLifeExpectDate");
    Method<&P::DecLifeExpectDate>(c, "DecLifeExpectDate");
    Method<&P::ResetRequests>(c, "ResetRequests");

    PartProperty<&P::IncomeHistory>(c, "IncomeHistory");
    Property<&P::ActMgr>(c, "ActMgr");
    UntypedPartProperty<&P::Accounts>(c, "Accounts");
    Property<&P::ClientSpouse>(c, "ClientSpouse");
    UntypedPartProperty<&P::PlanHistory>(c, "PlanHistory");
    Property<&P::RetireYOS>(c, "RetireYOS");
    Property<&P::PreRetireCOLA>(c, "PreRetireCOLA");
    Property<&P::RetireCOLA>(c, "RetireCOLA");
    Property<&P::UsingSSModel>(c, "UsingSSModel");
    Property<&P::AnnualIncome>(c, "AnnualIncome");
    Property<&P::PayPerYearInverse>(c, "PayPerYearInverse");
    Property<&P::NumPaychecksLastWorkYear>(c, "NumPaychecksLastWorkYear");
    Property<&P::PaychecksUntilRetire>(c, "PaychecksUntilRetire");
    Property<&P::NextCheckNo>(c, "NextCheckNo");
    Property<&P::YTDIncome>(c, "YTDIncome");
    Property<&P::RaiseDayOfTheYear>(c, "RaiseDayOfTheYear");
    Property<&P::RaiseFactor>(c, "RaiseFactor");
    Property<&P::RaiseFactorInverse>(c, "RaiseFactorInverse");
    Property<&P::HadRaiseThisYear>(c, "HadRaiseThisYear");
    Property<&P::RaiseMonth>(c, "RaiseMonth");
    Property<&P::RaiseDay>(c, "RaiseDay");
    Property<&P::BirthYear>(c, "BirthYear");
    Property<&P::BirthMonth>(c, "BirthMonth");
    Property<&P::BirthDay>(c, "BirthDay");
    Property<&P::RetireAgeNumMonths>(c, "RetireAgeNumMonths");
    Property<&P::RetireDate, nullptr, Dates>(c, "RetireDate");
    Property<&P::RetireRaiseMonth>(c, "RetireRaiseMonth");
    Property<&P::RetireMonthlyProratedIncome, nullptr, Doubles>(c, "RetireMonthlyProratedIncome");
    Property<&P::RetireAnnualProratedIncome, nullptr, Doubles>(c, "RetireAnnualProratedIncome");
    Property<&P::DOEYear>(c, "DOEYear");
    Property<&P::ShowSpouse>(c, "ShowSpouse");
    Property<&P::SpousesDOBValid>(c, "SpousesDOBValid");
    Property<&P::CurrentAge>(c, "CurrentAge");
    Property<&P::RMDYear>(c, "RMDYear");
    Property<&P::EOYAgeCurrYear>(c, "EOYAgeCurrYear");
    Property<&P::CurrentLifeExpect>(c, "CurrentLifeExpect");
    Property<&P::YearsUntilRetire>(c, "YearsUntilRetire");
    Property<&P::SSFRA>(c, "SSFRA");
    Property<&P::SpousesLifeExpect>(c, "SpousesLifeExpect");
    Property<&P::SpousesAge>(c, "SpousesAge");
    Property<&P::RetireAnnualIncome, nullptr, Doubles>(c, "RetireAnnualIncome");
    Property<&P::RetireLifeExpectAgeCalc>(c, "RetireLifeExpectAgeCalc");
    Property<&P::RetireLifeExpectYears>(c, "RetireLifeExpectYears");
    Property<&P::RetireLifeExpectYear>(c, "RetireLifeExpectYear");
    Property<&P::RetireLifeExpectIRSTableValue>(c, "RetireLifeExpectIRSTableValue");
    Property<&P::RetireYear>(c, "RetireYear");
    Property<&P::MonthsRetired>(c, "MonthsRetired");
    Property<&P::RetireLifeExpectDate, nullptr, Dates>(c, "RetireLifeExpectDate");
    Property<&P::RetireSpouseAge>(c, "RetireSpouseAge");
    Property<&P::RetireSpouseLifeExpectAgeCalc>(c, "RetireSpouseLifeExpectAgeCalc");
    Property<&P::RetireSpouseLifeExpectIRSTableValue>(c, "RetireSpouseLifeExpectIRSTableValue");
    Property<&P::RetireSpouseLifeExpectYears>(c, "RetireSpouseLifeExpectYears");
    Property<&P::RetireSpouseLifeExpectDate, nullptr, Dates>(c, "RetireSpouseLifeExpectDate");
    PartProperty<&P::RetireValues>(c, "RetireValues");

    Property<&P::FirstName, &P::SetFirstName>(c, "FirstName");
    // The model derives it from the spouse link; scripts set Spouse.
    Property<&P::HasSpouse>(c, "HasSpouse");
    Property<&P::Spouse, &P::SetSpouse>(c, "Spouse");
    Property<&P::YOSMethod, &P::SetYOSMethod>(c, "YOSMethod");
    Property<&P::YOSDate, &P::SetYOSDate, Dates>(c, "YOSDate");
    Property<&P::YOSThroughDate, &P::SetYOSThroughDate>(c, "YOSThroughDate");
    Property<&P::PayrollIncome, &P::SetPayrollIncome>(c, "PayrollIncome");
    Property<&P::PayPerYear, &P::SetPayPerYear>(c, "PayPerYear");
    Property<&P::Raises, &P::SetRaises>(c, "Raises");
    Property<&P::RaiseMethod, &P::SetRaiseMethod>(c, "RaiseMethod");
    Property<&P::RaiseStartDate, &P::SetRaiseStartDate, Dates>(c, "RaiseStartDate");
    Property<&P::RaiseCheckNo, &P::SetRaiseCheckNo>(c, "RaiseCheckNo");
    Property<&P::DOB, &P::SetDOB, Dates>(c, "DOB");
    Property<&P::RetireAgeInt, &P::SetRetireAgeInt>(c, "RetireAgeInt");
    Property<&P::RetireMonth, &P::SetRetireMonth>(c, "RetireMonth");
    Property<&P::DOE, &P::SetDOE, Dates>(c, "DOE");
    Property<&P::SpousesDOB, &P::SetSpousesDOB, Dates>(c, "SpousesDOB");
    Property<&P::RetireLifeExpectMethod, &P::SetRetireLifeExpectMethod>(c, "RetireLifeExpectMethod");
    Property<&P::RetireLifeExpectOffset, &P::SetRetireLifeExpectOffset>(c, "RetireLifeExpectOffset");
    Property<&P::RetireLifeExpectAgeData, &P::SetRetireLifeExpectAgeData>(c, "RetireLifeExpectAgeData");
    Property<&P::RetireLifeExpectAddYears, &P::SetRetireLifeExpectAddYears>(c, "RetireLifeExpectAddYears");
    Property<&P::RetireLifeExpectProb, &P::SetRetireLifeExpectProb>(c, "RetireLifeExpectProb");
    Property<&P::RetireAgeDbl, &P::SetRetireAgeDbl>(c, "RetireAgeDbl");
    Property<&P::CustomizeSpouseLifeExpect, &P::SetCustomizeSpouseLifeExpect>(c, "CustomizeSpouseLifeExpect");
    Property<&P::RetireSpouseLifeExpectMethod, &P::SetRetireSpouseLifeExpectMethod>(c, "RetireSpouseLifeExpectMethod");
    Property<&P::RetireSpouseLifeExpectAddYears, &P::SetRetireSpouseLifeExpectAddYears>(c, "RetireSpouseLifeExpectAddYears");
    Property<&P::RetireSpouseLifeExpectAgeData, &P::SetRetireSpouseLifeExpectAgeData>(c, "RetireSpouseLifeExpectAgeData");
    Property<&P::RetireSpouseLifeExpectProb, &P::SetRetireSpouseLifeExpectProb>(c, "RetireSpouseLifeExpectProb");

    Property<&P::AnnualIncomeForYear>(c, "AnnualIncomeForYear");
    Property<&P::EOYAge>(c, "EOYAge");
}

} // namespace qarn::engine::bindings
