#include "federal/annuity/federal_account.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/format.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "engine/projection/retire_person.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"
#include "federal/annuity/fed_benefit_parts.h"
#include "federal/annuity/fed_supplement.h"
#include "plans/pension_plan.h"
#include "settings/config_registry.h"
#include "settings/pension_config.h"

#include <algorithm>
#include <cmath>

namespace qarn::federal {

using core::DateTime;
using core::Money;

namespace {
TFedDurRec fedActDurBetween(DateTime aEnd, DateTime aStart)
{
    TFedDurRec d;
    DurBetween(aEnd, aStart, d);
    return d;
}
TFedDurRec fedActNotNegative(const TFedDurRec& d) { return DurIsNegative(d) ? TFedDurRec{} : d; }
} // namespace

TFederalAccount::TFederalAccount(engine::TRetireActMgr* aActMgr, engine::TRetirePersonBase* aPerson)
    : TDBAccount(aActMgr, aPerson), annualLeave_(aPerson), atcVision100_([this] { Changed(); }),
      // Sick leave moves the person's service figures, then the account's.
      sickLeave_(this,
                 [this] {
                     if (Person())
                         Person()->Invalidate();
                     Changed();
                 }),
      tspRoth_(std::make_unique<TTSPRothAccount>(aActMgr, aPerson, this)),
      tsp_(std::make_unique<TTSPAccount>(aActMgr, aPerson, this, tspRoth_.get())),
      supplement_(std::make_unique<TFedSupplemental>(aActMgr, aPerson, this, [this] { Changed(); }))
{}

void TFederalAccount::SetBenefitStartMethod(int aValue)
{
    if (aValue != benefitStartMethod_) {
        benefitStartMethod_ = aValue;
        Changed();
    }
}

void TFederalAccount::SetSpecificStartAge(double aValue)
{
    if (core::FloatsDiffer(aValue, specificStartAge_)) {
        specificStartAge_ = aValue;
        Changed();
    }
}

void TFederalAccount::SetPlan(std::unique_ptr<plans::TPensionPlan> aPlan)
{
    TDBAccount::SetPlan(std::move(aPlan));
    tsp_->HasERContrib = IsFERS();
    if (ActMgr() && DBPlan())
        DBPlan()->CashAct.Name = ActMgr()->Settings().TSPActName();
}

double TFederalAccount::OffsetInflationFactor() const
{
    if (csrsOffset_.UseCustomInflation())
        return 1 + csrsOffset_.SSCustomInflation() / 100;
    return 1 + (Person() ? Person()->RetireCOLA() : 0.0) / 100;
}

double TFederalAccount::IncomeStartAge()
{
    const DateTime start = IncomeStartDate();
    return Person() && start.serial() > 0 ? engine::RoundTo(core::CalculateAge(Person()->DOB(), start), 4) : 0.0;
}

bool TFederalAccount::ShowCreditingAndQualifingYOS() { return core::FloatsDiffer(CreditingYOS(), QualifyingYOS()); }

void TFederalAccount::Changed()
{
    TDBAccount::Changed();
    deposit_.MarkDirty();
    redeposit_.MarkDirty();
    // The supplement is worked out from this account's inputs.
    if (supplement_)
        supplement_->Invalidate();
}

TFederalAccount::~TFederalAccount() = default;

int TFederalAccount::PlanID() const { return DBPlan() ? DBPlan()->PlanID : 0; }

double TFederalAccount::MRA() const { return Person() ? FedMRA(PlanID(), Person()->BirthYear()) : 55.0; }

DateTime TFederalAccount::Age62Date() const { return Person() ? FedAge62Date(Person()->DOB()) : DateTime(); }

double TFederalAccount::CurrYOSAdjust() { return sickLeave_.CurrentAddYOS(); }

double TFederalAccount::RetireYOSAdjust() { return IncludeSickLeave ? sickLeave_.RetireAddYOS() : 0.0; }

double TFederalAccount::AgeAtServiceYears(double aYOS)
{
    auto* person = Person();
    if (!person)
        return kNeverAge;
    const DateTime d = person->DateForQualifyingYOS(aYOS, 100);
    if (d.serial() <= 0)
        return kNeverAge;
    return std::min(core::CalculateAge(person->DOB(), d), kNeverAge);
}

bool TFederalAccount::creditingByDates() const { return DBPlan() && DBPlan()->YOSMethod == plans::TRetireYOSMethod::rymDateYOS; }

double TFederalAccount::fersRegularServiceTest(bool aByDates)
{
    // By dates: whole years of civilian service and sick leave; decimal: the person's service.
    return aByDates ? CivilianServiceWithSickLeave().year : Person()->RetireYOS();
}

void TFederalAccount::CalcCrediting(int)
{
    auto* person = Person();
    if (!person)
        return;
    const bool byDates = creditingByDates();
    TFedDurRec d = CreditingService();
    double t = CreditingYOS();
    const double sick = RetireYOSAdjust();
    auto measure = [&]() { return byDates ? DurToYearsMonths(d) : t; };

    militaryFactor_ = 1;
    if (MilitaryRecomputation() && measure() > 0)
        militaryFactor_ = 1 - MilitarySvcUnpurchased / measure();
    csrsComponent_ = fersComponent_ = -1;

    TFedCreditingInput in;
    in.PlanID = PlanID();
    in.EmployeeType = EmployeeType;
    in.ByDates = byDates;
    in.RetireAge = person->RetireAgeDbl();
    in.YearsForRateTest = fersRegularServiceTest(byDates);
    in.SpecialYears = EmployeeType == TFedEmployeeType::fetATC && atcVision100_.Qualified() ? atcVision100_.TotalTime() : 20.0;
    in.CBPOOptOut = CBPOOptOut;
    in.CBPOHiredPre2008 = CBPOHiredPre2008;
    in.CBPOYOSBefore2008 = CBPOYOSBefore2008;
    in.CBPOService = byDates ? CBPOService().year : t;
    in.QualifyingYOS = QualifyingYOS();
    in.BenefitStartAge = BenefitStartAge();
    if (byDates) {
        TFedDurRec withoutSick;
        DurSubtract(d, RetireSickLeaveTime(), withoutSick);
        in.ServiceWithoutSick = DurToYearsMonths(withoutSick);
        const TFedDurRec sickTime = RetireSickLeaveTime();
        in.SickCredited = sickTime.year > 0 || sickTime.month > 0;
    } else {
        in.ServiceWithoutSick = t - sick;
        in.SickCredited = sick > 0;
    }

    const bool transferee = IsFERS() && FERSTransferMethod == TFedFERSTransferMethod::ftmDate && FERSTransferDate.serial() > 0;
    if (!transferee) {
        in.Service = measure();
        const TFedCrediting c = FedCrediting(in);
        StoreCrediting(c.Percent, c.FinalYear);
        return;
    }

    // A CSRS employee who transferred to FERS: CSRS rules up to the transfer, FERS after.
    TFedCreditingInput csrs = in;
    csrs.PlanID = CSRS_ID;
    csrs.SickCredited = false;
    double csrsYears = 0;
    if (byDates) {
        const TFedDurRec c = fedActNotNegative(fedActDurBetween(FERSTransferDate, person->DOE()));
        csrsYears = DurToYearsMonths(c);
        TFedDurRec rest;
        DurSubtract(d, c, rest);
        d = fedActNotNegative(rest);
    } else {
        csrsYears = person->YOSBetween(person->DOE(), FERSTransferDate);
        t = std::max(t - csrsYears, 0.0);
    }
    csrs.Service = csrs.ServiceWithoutSick = csrsYears;
    double creditingValue = CSRSCrediting(csrs).Percent;
    csrsComponent_ = creditingValue;
    const bool cbpo = EmployeeType == TFedEmployeeType::fetCBPO;
    if (cbpo) {
        // The CBPO formula covers the officer's whole service, so no CSRS part remains.
        csrsComponent_ = 0;
        creditingValue = 0;
    }

    in.Service = cbpo ? (byDates ? DurToYearsMonths(CivilianServiceWithSickLeave()) : person->RetireYOS() + sick) : measure();
    TFedCrediting fers = FERSCrediting(in);
    const bool atc30 = EmployeeType == TFedEmployeeType::fetATC && fersRegularServiceTest(byDates) >= 30 && MRA() <= in.RetireAge;
    if (atc30) {
        fers.Percent = 1.7 * in.Service;
        fers.FinalYear = 1.7;
    }
    fersComponent_ = fers.Percent;
    StoreCrediting(creditingValue + fers.Percent, fers.FinalYear);
}

std::unique_ptr<engine::TDBEarlyRetire> TFederalAccount::CreateEarlyRetire() { return std::make_unique<TFedEarlyRetire>(this); }

void TFedEarlyRetire::Calculate(DateTime aRetireDate, DateTime aBenefitStart)
{
    auto* person = fedAct_->Person();
    descrip_.clear();
    if (!person || !fedAct_->DBPlan()) {
        retireAllowed_ = false;
        return;
    }
    TFedEligibilityInput in;
    in.PlanID = fedAct_->PlanID();
    in.EmployeeType = fedAct_->EmployeeType;
    in.RetireType = fedAct_->RetireType;
    in.DOB = person->DOB();
    in.QualifyingYOS = fedAct_->QualifyingYOSThrough(aRetireDate);
    in.YOSAtRetireAge = person->RetireYOS();
    in.AgeAtYOS = [this](double y) { return fedAct_->AgeAtServiceYears(y); };
    in.EarlyReductionApplies = fedAct_->EarlyReductionApplies();
    in.RetireDate = aRetireDate;
    in.BenefitDate = aBenefitStart;
    in.PrePenaltyValue = fedAct_->PrePenaltyValue();
    in.PlanName = fedAct_->DBPlan()->PlanName;
    const TFedEligibilityResult r = FedEarlyRetire(in);
    retireAllowed_ = r.RetireAllowed;
    isEarly_ = r.IsEarly;
    monthsEarly_ = r.MonthsEarly;
    penaltyPercent_ = r.PenaltyPercent;
    penaltyValue_ = r.PenaltyValue;
    descrip_ = r.Descrip;
    calculated_ = true;
    fedAct_->SetIncomeStart(r.IncomeStartDate);
}

void TFederalAccount::GetBenefitStart(DateTime& aDate, double& aAge, double& aYOS)
{
    auto* person = Person();
    if (!person) {
        TDBAccount::GetBenefitStart(aDate, aAge, aYOS);
        return;
    }
    aYOS = QualifyingYOS();
    const double mra = MRA();
    auto ageAt = [this](double y) { return AgeAtServiceYears(y); };
    const double immediate = ImmediateEligibilityAge(EmployeeType, RetireType, aYOS, mra, ageAt);
    const double deferred = DeferredEligibilityAge(aYOS, mra, ageAt);
    double age = immediate;
    if (benefitStartMethod_ == 1)
        age = std::min(immediate, deferred);
    else if (benefitStartMethod_ == 2)
        age = std::max(deferred, specificStartAge_);
    age = std::min(age, kNeverAge);
    const DateTime atAge = core::CalculateDate(person->DOB(), age);
    // An annuity waiting for an age commences on the first day of a month on or after the
    // birthday (5 CFR 842.404(b)(1)): the birthday's own month only when it falls on the 1st.
    const DateTime firstMonth = core::DayOf(atAge) == 1 ? atAge : core::FirstDayOfNextMonth(atAge);
    aDate = person->RetireDate() > atAge ? person->RetireDate() : core::LastDayOfMonth(firstMonth);
    aAge = core::CalculateAge(person->DOB(), aDate);
}

Money TFederalAccount::ApplyCOLA(int aYear, int aMonth, DateTime, double, double, Money aCurrValue, Money)
{
    auto* person = Person();
    if (!person)
        return aCurrValue;
    TFedCOLAInput in;
    in.PlanID = PlanID();
    in.EmployeeType = EmployeeType;
    in.RetireCOLA = person->RetireCOLA();
    in.Age62Year = person->BirthYear() + 62;
    in.BirthMonth = core::MonthOf(person->DOB());
    in.RetireYear = core::YearOf(person->RetireDate());
    in.RetireMonth = core::MonthOf(person->RetireDate());
    return FedApplyCOLA(in, aYear, aMonth, aCurrValue);
}

QString TFederalAccount::RetireCOLADescrip() const { return federal::RetireCOLADescrip(PlanID() == FERS_ID); }

void TFederalAccount::Calculate()
{
    TDBAccount::Calculate();
    offsetAmount_ = Money();
    if (IsCSRSOffsetPlan() && Person()) {
        offsetAmount_ = csrsOffset_.OffsetValue();
        if (offsetAmount_ > Money())
            AddCustomNotation(1009, core::Format(QStringLiteral("An offset of %.0m was calculated starting at age 62, which is "
                                                                "applied in the Retirement Years cash flow (e.g., Retirement "
                                                                "Years chart and Grid)."),
                                                 {offsetAmount_}));
    }
    supplement_->Calculate();
    updateWarnings();
    tsp_->HasERContrib = IsFERS();
    tsp_->Calculate();
}

void TFederalAccount::updateWarnings()
{
    auto* person = Person();
    if (!person || !DBPlan())
        return;
    Notations().Remove(1001);
    Notations().Remove(1007);
    Notations().Remove(1008);
    if (engine::TDBActBaseOption* option = ActiveOption(); option && option->SpousePercent() <= 0)
        AddCustomNotation(1001, QStringLiteral("Warning: When electing a retirement option with no income for the spouse, the spouse "
                                               "will also lose life and health insurance at the death of the civil service "
                                               "employee."));
    const DateTime retire = person->RetireDate();
    if (incomeStart_.serial() > 0 && retire < incomeStart_)
        AddCustomNotation(1007, QStringLiteral("The monthly income from %1 begins in %2.")
                                    .arg(DBPlan()->PlanShortName(), core::FormatDateTime(QStringLiteral("mmmm, yyyy"), incomeStart_)));
    const auto dob = core::DecodeDate(person->DOB());
    const DateTime age57 = core::EncodeDate(dob.year + 57, dob.month, 1);
    if ((EmployeeType == TFedEmployeeType::fetFirefighter || EmployeeType == TFedEmployeeType::fetLawEnforecement) &&
        person->RetireYOS() > 20 && retire > core::CalculateDateOfRetire(person->DOB(), 57, dob.month))
        AddCustomNotation(1008, QStringLiteral("Warning: The mandatory retirement age for Firefighters Law Enforcement Officers is "
                                               "age 57, or anytime after age 57, upon reaching 20 years covered service."));
    else if (EmployeeType == TFedEmployeeType::fetATC) {
        const DateTime at20 = person->DateForQualifyingYOS(20, 100);
        if (retire > core::LastDayOfMonth(std::max(at20, age57)))
            AddCustomNotation(1008, QStringLiteral("Warning: The mandatory retirement age for Air Traffice Controllers is age 57, or "
                                                   "anytime after age 57, upon reaching 20 years covered service."));
    } else if (EmployeeType == TFedEmployeeType::fetCBPO && person->DOE() > core::EncodeDate(2008, 7, 6)) {
        const DateTime at20 = person->DateForQualifyingYOS(20, 100);
        const DateTime age60 = core::LastDayOfMonth(core::EncodeDate(dob.year + 60, dob.month, 1));
        if (retire > core::LastDayOfMonth(std::min(age60, std::max(at20, age57))))
            AddCustomNotation(1008, QStringLiteral("Warning: The mandatory retirement age for Customs and Border Patrol is age 57, or "
                                                   "anytime after age 57, upon reaching 20 years covered service (but not to exceed "
                                                   "age 60)."));
    }
}

Money TFederalAccount::RequestFunds(engine::TRetireMonthContext& aContext, double& aPercentTaxable)
{
    ensure();
    aPercentTaxable = 1.0;
    if (!RetireAllowed() || incomeStart_ > aContext.Date) {
        AddUnpaidMonth(aContext);
        return Money();
    }
    const Money a = TDBAccount::RequestFunds(aContext, aPercentTaxable);
    const bool military = MilitaryRecomputation();
    if (!(IsCSRSOffsetPlan() || military) || aContext.Date <= Age62Date())
        return a;
    Money result = a, offset;
    if (IsCSRSOffsetPlan() && offsetAmount_ > Money()) {
        // The offset follows the survivor option's share and grows with the Social Security COLA
        // for each year after the 62nd birthday's.
        offset = offsetAmount_;
        engine::TDBActBaseOption* active = ActiveOption();
        if (active && ActiveOptionIdx() > 0)
            offset = engine::Cents(offset.toExtended() * active->PercentOfPrimary() / 100);
        const int years = aContext.Year - (Person()->BirthYear() + 62);
        if (years > 0)
            offset = engine::Cents(offset.toExtended() * std::pow(OffsetInflationFactor(), years));
        result = std::max(a - offset, Money());
    }
    // From 62 the annuity no longer counts the military service that was not bought back.
    if (military)
        result = engine::Cents(result.toExtended() * militaryFactor_);
    if (offset > Money() || core::FloatsDiffer(militaryFactor_, 1))
        storeAdjustedMonth(aContext.Date, a, result);
    return result;
}

void TFederalAccount::storeAdjustedMonth(DateTime aDate, Money aPaid, Money aAdjusted)
{
    // The month the base account booked carries the adjusted amount, and so do the option's
    // lifetime totals.
    engine::TDBActBaseOption* option = ActiveOption();
    engine::TActRetireMonth* last = option ? option->MonthlyValues().Last() : nullptr;
    if (!last || last->Date() != aDate)
        return;
    aAdjusted = std::max(aAdjusted, Money());
    last->SetDistNoBalanceAdj(engine::TRetireAccountRequestType::rartRequired, aAdjusted);
    option->IncreaseActTotalDist(aAdjusted - aPaid);
}

void TFederalAccount::ApplyBenefitAdjustments()
{
    Notations().Remove(1005);
    Notations().Remove(1006);
    engine::TDBActBaseOption* option = ActiveOption();
    auto* person = Person();
    if (IsFERS() || !option || !person)
        return;
    auto reduce = [&](Money aMonthly) {
        const Money before = option->AnnualValue();
        option->SetMonthlyValue(std::max(option->MonthlyValue() - aMonthly, Money()));
        return before;
    };
    if (DepositReducesAnnuity()) {
        const Money needed = deposit_.DepositNeededAtRetire();
        const Money m = engine::Cents(needed.toExtended() * 0.1L / 12);
        const Money before = reduce(m);
        AddCustomNotation(1005, core::Format(QStringLiteral("The CSRS Deposit was not made resulting in the %s being reduced annually "
                                                            "by %.0m (which is 10%% of the estimated deposit of %.0m due at "
                                                            "retirement; a reduction from %.0m to %.0m)."),
                                             {option->Name(), m * 12.0L, needed, before, option->AnnualValue()}));
    }
    if (RedepositReducesAnnuity()) {
        const double factor = redeposit_.CSRSPresentValueFactor();
        if (factor > 0) {
            const Money needed = redeposit_.RedepositNeededAtRetire();
            const Money m = engine::Cents(needed.toExtended() / factor / 12);
            const Money before = reduce(m);
            AddCustomNotation(1006, core::Format(QStringLiteral("The CSRS Redeposit was not made resulting in the %s being reduced "
                                                                "annually by %.0m (which is calculated by taking the estimated "
                                                                "Redeposit value at retirement of %.0m and dividing it by the CSRS "
                                                                "Present Value Factor at retirement of %g; a reduction from %.0m to "
                                                                "%.0m)."),
                                                 {option->Name(), m * 12.0L, needed, factor, before, option->AnnualValue()}));
        } else {
            AddCustomNotation(1006, core::Format(QStringLiteral("Unable to calculate the reduction from the Redeposit not begin made: "
                                                                "the retirement age of %d was out of the CSRS Present Value Factor "
                                                                "range."),
                                                 {static_cast<int>(std::trunc(person->RetireAgeDbl()))}));
        }
    }
}

void TFederalAccount::CalculateFEGLI()
{
    auto* person = Person();
    if (!person)
        return;
    fegli_.DOB = person->DOB();
    fegli_.PayPerYear = std::max(person->PayPerYear(), 1);
    fegli_.Salary = person->PayrollIncome();
    fegli_.RaiseValue = person->Raises();
    fegli_.RaisesCheckNo = person->RaiseCheckNo();
    fegli_.RaiseMethod = person->RaiseMethod();
    fegli_.RaiseStartDate = person->RaiseStartDate();
    // The adviser's choice of key years, from the program's pension settings.
    if (!fegli_.SetupPension)
        if (settings::TConfig* config = settings::Config())
            fegli_.SetupPension = config->GetAs<settings::TPensionConfig>(QStringLiteral("PENSION_CONFIG"));
    fegli_.RetireAgeInt = person->RetireAgeInt();
    fegli_.RetireMonth = person->RetireMonth();
    fegli_.PostalEmployee = sickLeave_.IsPostalEmployee();
    fegli_.Calculate();
}

} // namespace qarn::federal
