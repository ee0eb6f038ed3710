// Claiming scenario: persons' parts, measures, category and tag names.
#include "socialsecurity/ss_scenario.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "socialsecurity/ss_descriptions.h"
#include "socialsecurity/ss_pia_calc.h"
#include "socialsecurity/ss_scenario_calc.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>

namespace qarn::socialsecurity {

using namespace qarn::core;

namespace {

// f to the power n, worked out once per thread for each n: every scenario of a grid grows its
// incomes by the same factors, year after year.
double ColaFactor(int n, double f)
{
    constexpr int kColaYears = 128;
    thread_local double tableF = 0;
    thread_local std::array<double, kColaYears> table{};
    thread_local std::bitset<kColaYears> known;
    if (n >= kColaYears)
        return std::pow(f, n);
    if (!(f == tableF)) {
        known.reset();
        tableF = f;
    }
    if (!known[static_cast<std::size_t>(n)]) {
        table[static_cast<std::size_t>(n)] = std::pow(f, n);
        known.set(static_cast<std::size_t>(n));
    }
    return table[static_cast<std::size_t>(n)];
}

} // namespace

double ApplyCOLA(int n, double f, double v)
{
    if (n < 1)
        return v;
    return MoneyRound(v * ColaFactor(n, f));
}

double ApplyCOLAToBenefit(int n, double f, double v)
{
    if (n < 1 || f == 1)
        return ApplyCOLA(n, f, v);
    return SSBenefitRoundDown(v * ColaFactor(n, f));
}

TSSPersonScenario::TSSPersonScenario(TSocialSecurityData* aData, TClientSpouse aCS)
    : data_(aData), cs_(aCS), incomes_(&aData->GetPerson(aCS)), actions_(&aData->GetPerson(aCS))
{}

double TSSPersonScenario::IncomeStartAge() const
{
    if (incomes_.Count() == 0)
        return 0;
    return incomes_[0].Age();
}

DateTime TSSPersonScenario::IncomeEndDate() const { return incomes_.Count() == 0 ? DateTime() : incomes_[incomes_.Count() - 1].Date(); }

void TSSPersonScenario::Assign(const TSSPersonScenario& a)
{
    if (&a == this)
        return;
    incomes_.Assign(a.incomes_);
    actions_.Assign(a.actions_);
    TimeValueOfMoney = a.TimeValueOfMoney;
    HasCalcErrors = a.HasCalcErrors;
    StartYear = a.StartYear;
}

void TSSPersonScenario::Clear() { incomes_.Clear(); }

void TSSPersonScenario::AddAction(TSSAction* aAction)
{
    if (!aAction)
        return;
    const TSSPerson& person = Person();
    // A projection lends the spouse's death to date the survivor claim of a couple; a widow(er)
    // without a spouse in the analysis keeps her own.
    if (aAction->ActionType == TSSActionType::ssaSurvivor && data_->IncludeSpouse && person.SpouseLifeExpectDate.serial() > 0) {
        const DateTime lent = FirstDayOfMonth(IncMonth(person.SpouseLifeExpectDate + 1, 1));
        // A claim put off past the death, to the survivor full retirement age, stays put off.
        const TSSPerson& other = data_->GetPerson(cs_ == TClientSpouse::csClient ? TClientSpouse::csSpouse : TClientSpouse::csClient);
        const DateTime atDeath = std::max(FirstDayOfNextMonth(other.LifeExpectDate()), SSSurvivorFirstMonth(person.DOB()));
        aAction->SetDate(aAction->Date() > atDeath ? std::max(lent, aAction->Date()) : lent);
    }
    actions_.Add(aAction);
    if (aAction->ActionType == TSSActionType::ssaFile) {
        const int fraMonths = static_cast<int>(person.FRA() * 12 + 1e-9);
        aAction->MonthsEarly = std::clamp(fraMonths - (aAction->Years * 12 + aAction->Months), 0, 60);
    }
}

bool TSSPersonScenario::HasErrors() const { return HasErrors(Clock::now()); }

bool TSSPersonScenario::SurvivorRecord(Money& aBenefit, Money& aPIA) const
{
    const TSSPerson& person = Person();
    if (person.BenefitMethod == TSSBenefitMethod::ssbmNone)
        return false;
    const bool current = person.BenefitMethod == TSSBenefitMethod::ssbmMonthlyIncome;
    if (const TSSAction* claim = actions_.GetActionByType(current ? TSSActionType::ssaCurrBenefits : TSSActionType::ssaFile)) {
        aBenefit = Money::fromDouble(claim->Income);
        aPIA = person.PIA();
        return true;
    }
    if (!actions_.Empty() || current)
        return false;
    // Nothing claimed before the death: no claim of the deceased is needed (42 U.S.C. 402(e)(1)),
    // and the PIA carries the delayed credits earned by the month before the death (402(e)(2)(C),
    // 402(w)), to 70 at most.
    const DateTime fra = person.FRAFirstDayOfMonth();
    const int toDeath = GetMonthCount(fra, FirstDayOfMonth(person.LifeExpectDate()));
    const int to70 = GetMonthCount(fra, FirstDayOfMonth(person.Age70Date()));
    aBenefit = Money();
    aPIA = person.CalcAdjustedBenefit(person.PIA(), std::clamp(toDeath, 0, std::max(0, to70)));
    return aPIA > Money();
}

double TSSPersonScenario::SurvivorBenefitOnRecord(DateTime aSurvivorDOB, DateTime aMonth) const
{
    Money benefit, pia;
    if (!SurvivorRecord(benefit, pia))
        return 0;
    return SSSurvivorBenefitFrom(benefit, pia, aSurvivorDOB, aMonth).toDouble();
}

bool TSSPersonScenario::HasErrors(DateTime now) const
{
    const TSSPerson& person = Person();
    for (int i = 0; i < actions_.Count(); ++i) {
        const TSSAction& a = *actions_[i];
        const bool survivor = a.ActionType == TSSActionType::ssaSurvivor;
        if (!survivor && a.Date() > person.LifeExpectDate())
            return true;
        if (a.Date() < now)
            return true;
        if (!survivor && a.Years < 62)
            return true;
    }
    return false;
}

TSSScenario::TSSScenario(TSocialSecurityData* aData, DateTime aOrigClientDate, DateTime aOrigSpouseDate, int aCurrentYear)
    : data_(aData), client_(aData, TClientSpouse::csClient), spouse_(aData, TClientSpouse::csSpouse), origClientDate_(aOrigClientDate),
      origSpouseDate_(aOrigSpouseDate), currentYear_(aCurrentYear != 0 ? aCurrentYear : YearOf(Clock::today()))
{}

void TSSScenario::SetTimeValueRate(double aRate)
{
    if (aRate == timeValueRate_)
        return;
    timeValueRate_ = aRate;
    presentValueDirty_ = true;
}

void TSSScenario::Assign(const TSSScenario& s)
{
    if (&s == this)
        return;
    ID = s.ID;
    client_.Assign(s.client_);
    spouse_.Assign(s.spouse_);
    timeValueRate_ = s.timeValueRate_;
    presentValueDirty_ = s.presentValueDirty_;
    timeValueOfMoney_ = s.timeValueOfMoney_;
    TagName = s.TagName;
    origClientDate_ = s.origClientDate_;
    origSpouseDate_ = s.origSpouseDate_;
    QuickSelectIds = s.QuickSelectIds;
    dirty_ = s.dirty_;
    if (data_ != s.data_)
        data_->Assign(*s.data_);
}

void TSSScenario::Clear()
{
    client_.Clear();
    spouse_.Clear();
    ID = -1;
    timeValueRate_ = 0;
    TagName.clear();
    dirty_ = true;
}

void TSSScenario::Calculate()
{
    if (dirty_)
        Calculate(Clock::now());
}

void TSSScenario::Calculate(DateTime aNow)
{
    if (!dirty_)
        return;
    TSSScenarioCalculator(*this, aNow).Run();
    dirty_ = false;
}

bool TSSScenario::HasErrors() const { return HasErrors(Clock::now()); }

bool TSSScenario::HasErrors(DateTime aNow) const { return client_.HasErrors(aNow) || (HasSpouse() && spouse_.HasErrors(aNow)); }

bool TSSScenario::HasCalcErrors() const { return client_.HasCalcErrors || (HasSpouse() && spouse_.HasCalcErrors); }

double TSSScenario::IncomeForMonth(int aYear, int aMonth) const
{
    double v = client_.Incomes().IncomeForMonth(aYear, aMonth);
    if (HasSpouse())
        v += spouse_.Incomes().IncomeForMonth(aYear, aMonth);
    return v;
}

double TSSScenario::IncomeForYear(int aYear) const
{
    double v = client_.Incomes().IncomeForYear(aYear);
    if (HasSpouse())
        v += spouse_.Incomes().IncomeForYear(aYear);
    return v;
}

double TSSScenario::AvgMonthlyIncome(int aYear) const
{
    double v = client_.Incomes().AvgMonthlyIncome(aYear);
    if (HasSpouse())
        v += spouse_.Incomes().AvgMonthlyIncome(aYear);
    return v;
}

DateTime TSSScenario::LastDateOfYear(int aYear) const
{
    return std::max(client_.Incomes().LastDateForYear(aYear), spouse_.Incomes().LastDateForYear(aYear));
}

double TSSScenario::LifetimeIncome() const
{
    double v = client_.Incomes().TotalIncome();
    if (HasSpouse())
        v += spouse_.Incomes().TotalIncome();
    return v;
}

double TSSScenario::TimeValueOfMoney()
{
    if (presentValueDirty_) {
        const DateTime now = Clock::now();
        auto personValue = [&](TSSPersonScenario& ps) {
            const double age = CalculateAge(ps.Person().DOB(), now);
            ps.TimeValueOfMoney = ps.Incomes().TotalTimeValueOfMoneyAtAge(age, timeValueRate_);
            return ps.TimeValueOfMoney;
        };
        timeValueOfMoney_ = personValue(client_);
        const double spouseValue = personValue(spouse_);
        if (HasSpouse())
            timeValueOfMoney_ += spouseValue;
        presentValueDirty_ = false;
    }
    return timeValueOfMoney_;
}

QString TSSScenario::GetDescription(TSSDescriptionType aType) const
{
    const QString clientName = data_->Client().GetFirstName();
    const QString spouseName = data_->Spouse().GetFirstName();
    return GetSSDescription(aType, client_.Actions(), clientName, spouseName, HasSpouse() ? &spouse_.Actions() : nullptr);
}

DateTime TSSScenario::IncomeStartDate() const
{
    DateTime d = client_.IncomeStartDate();
    if (HasSpouse() && spouse_.IncomeStartDate().serial() > 0 && (d.serial() <= 0 || spouse_.IncomeStartDate() < d))
        d = spouse_.IncomeStartDate();
    return d;
}

DateTime TSSScenario::IncomeEndDate() const
{
    if (!HasSpouse())
        return client_.IncomeEndDate();
    return std::max(client_.IncomeEndDate(), spouse_.IncomeEndDate());
}

DateTime TSSScenario::StartDate() const
{
    DateTime d;
    for (const TSSPersonScenario* p : {&client_, &spouse_}) {
        if (p == &spouse_ && !HasSpouse())
            continue;
        if (p->Incomes().Count() > 0 && (d.serial() == 0 || p->Incomes().StartDate() < d))
            d = p->Incomes().StartDate();
    }
    return d;
}

DateTime TSSScenario::StartMonthYear() const
{
    const DateTime d = StartDate();
    return d.serial() == 0 ? d : FirstDayOfMonth(d);
}

int TSSScenario::StartYear() const
{
    const DateTime d = StartDate();
    return d.serial() == 0 ? 0 : YearOf(d);
}

DateTime TSSScenario::EndDate() const { return IncomeEndDate(); }

int TSSScenario::EndYear() const
{
    const DateTime d = EndDate();
    return d.serial() == 0 ? 0 : YearOf(d);
}

QString TSSScenario::Category() const
{
    bool suspend = false, restricted = false;
    auto scan = [&](const TSSActions& actions) {
        suspend = suspend || actions.HasAction(TSSActionType::ssaFileSuspend);
        restricted = restricted || actions.HasAction(TSSActionType::ssaRestrictedApplication);
    };
    scan(client_.Actions());
    if (HasSpouse())
        scan(spouse_.Actions());
    if (suspend && restricted)
        return QStringLiteral("File & Suspend, Restricted");
    if (suspend)
        return QStringLiteral("File & Suspend");
    if (restricted)
        return QStringLiteral("Restricted Application");
    return QStringLiteral("Traditional");
}

QString TSSScenario::WrappedTagName() const
{
    QString text = TagName;
    if (text.left(8).compare(QLatin1String("Scenario"), Qt::CaseInsensitive) != 0) {
        const int comma = text.indexOf(QLatin1Char(','));
        if (comma >= 0) {
            text = text.left(comma + 1) + QLatin1Char('\r') + text.mid(comma + 2);
        } else {
            const int space = text.lastIndexOf(QLatin1Char(' '));
            if (space >= 0)
                text = text.left(space) + QLatin1Char('\r') + text.mid(space + 1);
        }
        text.remove(QStringLiteral(" Start "));
        text.remove(QStringLiteral(" Start"));
        text.remove(QStringLiteral("Start "));
    }
    const int semi = text.indexOf(QStringLiteral("; "));
    if (semi >= 0)
        text.replace(semi, 2, QStringLiteral("\r"));
    return text;
}

} // namespace qarn::socialsecurity
