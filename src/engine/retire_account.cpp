// The abstract projection account: lifecycle, lazy recalculation, tax-transfer window, balance
// questions, distribution start dates and the amortized payment search.
#include "engine/retire_account.h"

#include "core/date_helpers.h"
#include "core/format.h"
#include "core/legal_age.h"
#include "core/numbers.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"

#include <algorithm>
#include <cmath>

namespace qarn::engine {

// --- month context ---

void TRetireMonthContext::Init(DateTime aDate, DateTime aPrevDate)
{
    Date = aDate;
    const auto ymd = core::DecodeDate(aDate);
    Year = static_cast<quint16>(ymd.year);
    Month = static_cast<quint16>(ymd.month);
    LeapYear = core::IsLeapYear(ymd.year);
    TRetirePersonBase* p = Person;
    TRetirePersonBase* o = p ? p->Spouse() : nullptr;
    LivingStatus = 0;
    if (p && o) {
        const bool pAlive = p->RetireLifeExpectDate() >= aDate;
        const bool oAlive = o->RetireLifeExpectDate() >= aDate;
        LivingStatus = pAlive == oAlive ? 0 : (pAlive ? 1 : 2);
    }
    RetireStatus = p && p->ActMgr() ? p->ActMgr()->RetireStatusForDate(aDate) : 0;
    const DateTime eoy = core::EncodeDate(ymd.year, 12, 31);
    Age = p ? core::AgeOnDate(p->DOB(), aDate) : 0;
    EOYAge = p ? core::CalculateAge(p->DOB(), eoy) : 0;
    OtherAge = o ? core::AgeOnDate(o->DOB(), aDate) : 0;
    OtherEOYAge = o ? core::CalculateAge(o->DOB(), eoy) : 0;
    Days = aDate.dayNumber() - aPrevDate.dayNumber();
    YearsRetired = p ? core::CalculateAge(p->RetireDate(), aDate) : 0;
    RMDFromOther = LivingStatus == 2;
    RMDAge = RMDFromOther ? OtherEOYAge : EOYAge;
    RMDBirthYear = static_cast<quint16>(RMDFromOther ? o->BirthYear() : (p ? p->BirthYear() : 0));
    if (!p)
        RMDRequired = false;
    else if (!o || p->RetireLifeExpectDate() > eoy)
        RMDRequired = RMDRequiredAtAge(p->BirthYear(), EOYAge);
    else
        RMDRequired = RMDRequiredAtAge(o->BirthYear(), OtherEOYAge);
    RMDSpouseEOYAge = p && !RMDFromOther ? SpouseBeneficiaryEOYAge(p, ymd.year) : -1;
}

double SpouseBeneficiaryEOYAge(TRetirePersonBase* aOwner, int aYear)
{
    TRetirePersonBase* spouse = aOwner ? aOwner->Spouse() : nullptr;
    if (!spouse || spouse->RetireLifeExpectDate() < core::EncodeDate(aYear, 1, 1))
        return -1;
    return core::CalculateAge(spouse->DOB(), core::EncodeDate(aYear, 12, 31));
}

void TDateDaysRaiseItem::SetDate(DateTime aDate)
{
    const auto ymd = core::DecodeDate(aDate);
    Date = aDate;
    Month = static_cast<quint16>(ymd.month);
    LeapYear = core::IsLeapYear(ymd.year);
}

TDateDaysRaiseItem& TDateDaysRaiseItems::Add(DateTime aDate, int aDays, bool aDoRaise)
{
    items_.push_back(script::MakeHostOwned<TDateDaysRaiseItem>(aDate, aDays, aDoRaise));
    return *items_.back();
}

// --- lifecycle ---

TRetireAccount::TRetireAccount(TRetireActMgr* aActMgr, TRetirePersonBase* aPerson)
    : person_(aPerson), actMgr_(aActMgr), months_(this, [this](TActRetireMonths& m) { DoMonthsCleared(m); }), preRetire_(aActMgr)
{
    if (person_)
        person_->Accounts().AddIfAbsent(this);
    if (actMgr_)
        actMgr_->RegisterAct(this);
    contribInfo_ = std::make_unique<plans::TAnnualContribInfo>([this] { Changed(); });
}

TRetireAccount::~TRetireAccount()
{
    // Months being freed must not call back into a half-destroyed account.
    months_.OnClear = nullptr;
    if (actMgr_ && registered_)
        actMgr_->UnregisterAct(this);
    if (person_ && person_->Accounts().Count() > 0)
        person_->RemoveAccount(this);
}

void TRetireAccount::Assign(const TRetireAccount& aSource)
{
    if (&aSource == this)
        return;
    dirty_ = aSource.dirty_;
    actID_ = aSource.actID_;
    SortOrder = aSource.SortOrder;
    hasTaxTransfer_ = aSource.hasTaxTransfer_;
    taxTransferMethod_ = aSource.taxTransferMethod_;
    taxTransferDollar_ = aSource.taxTransferDollar_;
    taxTransferBracket_ = aSource.taxTransferBracket_;
    taxTransferPreTransIncrease_ = aSource.taxTransferPreTransIncrease_;
    taxTransferTransIncrease_ = aSource.taxTransferTransIncrease_;
    taxTransferTarget_ = aSource.taxTransferTarget_;
    taxTransferStartAge_ = aSource.taxTransferStartAge_;
    taxTransferYears_ = aSource.taxTransferYears_;
    _TaxTransferStartDate = aSource._TaxTransferStartDate;
    _TaxTransferStartYears = aSource._TaxTransferStartYears;
    TaxTransferDisabled = aSource.TaxTransferDisabled;
    notes_.SetText(aSource.notes_.Text());
    PaycheckActType = aSource.PaycheckActType;
    Footnote = aSource.Footnote;
    notations_.Assign(aSource.notations_);
    distStartDate_ = aSource.distStartDate_;
    name_ = aSource.name_;
    contribInfo_->Assign(*aSource.contribInfo_);
    errors_.Assign(aSource.errors_);
    retireDate_ = aSource.retireDate_;
    aSource.AssignTo(*this);
}

// --- base behaviour ---

Money TRetireAccount::GetAltBalance(DateTime aDate)
{
    TActRetireMonths& m = MonthlyValues();
    if (m.Count() == 0 || aDate.dayNumber() < m.Items(0).DateInt())
        return Money();
    const int i = core::GetMonthCount(m.Items(0).Date(), aDate);
    return i >= 0 && i < m.Count() ? m.Items(i).AltBalance() : Money();
}

bool TRetireAccount::UsesPerson(TClientSpouse aClientSpouse) const { return person_ && person_->ClientSpouse() == aClientSpouse; }

QString TRetireAccount::GetOwnerSuffix() const
{
    return person_ && person_->HasSpouse() ? QStringLiteral(" (%1)").arg(person_->FirstName()) : QString();
}

DateTime TRetireAccount::DistStartDate()
{
    if (Dirty() && !Calculating())
        Calculate();
    return distStartDate_;
}

DateTime TRetireAccount::RetireDate()
{
    if (Dirty() && !Calculating())
        Calculate();
    return retireDate_;
}

bool TRetireAccount::IndexContribLimits() const { return actMgr_ && actMgr_->Settings().IndexContribLimits(); }

void TRetireAccount::Calculate()
{
    preRetire_.Clear();
    notes_.Clear();
    errors_.Clear();
    TaxTransferDisabled = false;
    contribInfo_->IndexContribLimits = IndexContribLimits();
    contribInfo_->IndexERContribLimits = IndexERContribLimits();
    if (hasTaxTransfer_ && person_) {
        taxTransferStart_ = core::LastDayOfMonth(core::CalculateDate(person_->DOB(), taxTransferStartAge_));
        if (taxTransferYears_ < 1)
            taxTransferEnd_ = taxTransferStart_;
        else
            taxTransferEnd_ = core::PrevMonthLastDay(core::IncMonth(taxTransferStart_ + 1.0, 12 * taxTransferYears_) - 1.0);
    } else {
        taxTransferStart_ = taxTransferEnd_ = DateTime(-1.0);
    }
}

void TRetireAccount::DepositExcessFunds(DateTime, Money)
{
    throw core::EQARNError(ClassName() + QStringLiteral(" does not support depositing excess funds. Unable to process request."));
}

void TRetireAccount::ResetRequests()
{
    months_.Clear();
    dirty_ = true;
}

void TRetireAccount::Changed()
{
    dirty_ = true;
    months_.Clear();
    if (person_)
        person_->AccountChanged(*this);
}

void TRetireAccount::Invalidate()
{
    dirty_ = true;
    months_.Clear();
    preRetire_.Clear();
}

// --- properties ---

QString TRetireAccount::InternalName() const
{
    const bool spouse = person_ && person_->ClientSpouse() == TClientSpouse::csSpouse;
    return QStringLiteral("%1_%2%3").arg(ClassName()).arg(ActID()).arg(spouse ? QStringLiteral("S") : QString());
}

bool TRetireAccount::HasIncome()
{
    TActRetireMonths& m = MonthlyValues();
    for (int i = 0; i < m.Count(); ++i)
        if (m.Items(i).TotalDist() > Money())
            return true;
    return false;
}

QString TRetireAccount::ContribLimitClassName() const
{
    return contribInfo_->FundClass() ? contribInfo_->FundClass()->FundName() : QStringLiteral("None");
}

Money TRetireAccount::CurrAnnualEEMaxContrib()
{
    if (!person_ || !actMgr_)
        return Money();
    const int year = actMgr_->CurrentYear();
    const int by = person_->BirthYear();
    contribInfo_->UpdateLimitsForYear(year, by, true, year >= by + 50, year >= by + 60 && year <= by + 63, year >= person_->RMDYear(),
                                      person_->PreRetireCOLA());
    return contribInfo_->EEAnnualLimit.TotalLimit();
}

#define QARN_CHANGING_SETTER(Name, Type, field, differs)                                                                                   \
    void TRetireAccount::Name(Type aValue)                                                                                                 \
    {                                                                                                                                      \
        if (differs) {                                                                                                                     \
            field = aValue;                                                                                                                \
            Changed();                                                                                                                     \
        }                                                                                                                                  \
    }
QARN_CHANGING_SETTER(SetHasTaxTransfer, bool, hasTaxTransfer_, aValue != hasTaxTransfer_)
QARN_CHANGING_SETTER(SetTaxTransferMethod, unsigned char, taxTransferMethod_, aValue != taxTransferMethod_)
QARN_CHANGING_SETTER(SetTaxTransferDollar, Money, taxTransferDollar_, core::CurrencyDiffers(aValue, taxTransferDollar_))
QARN_CHANGING_SETTER(SetTaxTransferBracket, double, taxTransferBracket_, core::FloatsDiffer(aValue, taxTransferBracket_))
QARN_CHANGING_SETTER(SetTaxTransferPreTransIncrease, double, taxTransferPreTransIncrease_,
                     core::FloatsDiffer(aValue, taxTransferPreTransIncrease_))
QARN_CHANGING_SETTER(SetTaxTransferTransIncrease, double, taxTransferTransIncrease_, core::FloatsDiffer(aValue, taxTransferTransIncrease_))
QARN_CHANGING_SETTER(SetTaxTransferTargetInternalName, const QString&, taxTransferTarget_,
                     aValue.compare(taxTransferTarget_, Qt::CaseInsensitive) != 0)
QARN_CHANGING_SETTER(SetTaxTransferStartAge, int, taxTransferStartAge_, aValue != taxTransferStartAge_)
QARN_CHANGING_SETTER(SetTaxTransferYears, int, taxTransferYears_, aValue != taxTransferYears_)
#undef QARN_CHANGING_SETTER

// --- balance questions and dates ---

Money TRetireAccount::GetBalanceAtDate(bool aPreferMonthly, DateTime aDate)
{
    TActRetireMonths& m = MonthlyValues();
    const bool monthlyUsable = m.Count() > 0 && aDate >= m.Items(0).Date();
    if (aPreferMonthly && monthlyUsable)
        return m.BalanceForDate(aDate);
    const TPreRetireBalances& pre = preRetire_.ItemizedValues();
    const bool preUsable = pre.Count() > 0 && aDate >= pre.Items(0).Date() && aDate <= pre.Last()->Date();
    if (aPreferMonthly ? monthlyUsable : !preUsable && monthlyUsable)
        return m.BalanceForDate(aDate);
    if (preUsable)
        return pre.BalanceForDate(aDate);
    return Money();
}

DateTime TRetireAccount::DateForDistStartMethod(TSavingsDistStartMethods aMethod, double aValue)
{
    const DateTime retire = person_ ? person_->RetireDate() : DateTime();
    try {
        DateTime d;
        switch (aMethod) {
        case TSavingsDistStartMethods::sdsmDate: d = DateTime(std::trunc(aValue)); break;
        case TSavingsDistStartMethods::sdsmOwnersAge:
            d = core::CalculateDate(person_ ? person_->DOB() : DateTime(), aValue).datePart();
            break;
        case TSavingsDistStartMethods::sdsmYearsAfterRetirement: d = core::CalculateDate(retire, aValue).datePart(); break;
        case TSavingsDistStartMethods::sdsm59Half:
            // The first month end on or after 59 1/2, from which withdrawals bear no 10 % additional
            // tax (IRC 72(t)(2)(A)(i)).
            d = person_ ? core::DateAtAgeFiftyNineAndAHalf(person_->DOB()) : retire;
            break;
        default: d = retire; break;
        }
        d = DateTime(core::LastDayOfMonthNumber(d));
        return std::max(d, retire);
    } catch (const std::exception&) {
        return retire;
    }
}

template <class F> void TRetireAccount::forEachPayoutMonthEnd(DateTime aStart, F&& aVisit) const
{
    if (!person_)
        return;
    const DateTime lifeEnd = person_->RetireLifeExpectDate();
    if (lifeEnd <= aStart)
        return;
    DateTime d = aStart;
    do {
        d = core::NextMonthLastDay(d, 1);
        aVisit(d);
    } while (d < lifeEnd);
}

std::vector<DateTime> TRetireAccount::PayoutMonthEnds(DateTime aStart) const
{
    std::vector<DateTime> ends;
    forEachPayoutMonthEnd(aStart, [&ends](DateTime d) { ends.push_back(d); });
    return ends;
}

int TRetireAccount::PayoutMonthCount(DateTime aStart) const
{
    int n = 0;
    forEachPayoutMonthEnd(aStart, [&n](DateTime) { ++n; });
    return n;
}

Money TRetireAccount::CalcAmortizedPayment(bool aWithInflation, DateTime aStartDate, double aFeePercent, Money aEndingBalance, double aROR,
                                           Money aBalance)
{
    if (!person_)
        return Money();
    const DateTime lifeEnd = person_->RetireLifeExpectDate();
    const DateTime ownerRetire = person_->RetireDate();
    const DateTime start = std::max(aStartDate, ownerRetire);
    if (lifeEnd <= start || aBalance <= Money::fromUnits(1) || (aBalance - aEndingBalance < Money::fromUnits(1) && aROR < 0.00001))
        return Money();

    // The schedule runs through the month of the life-expectancy date, the last month the
    // projection pays.
    TDateDaysRaiseItems steps;
    steps.Add(aStartDate, 0, false);
    const int raiseMonth = person_->RetireRaiseMonth();
    DateTime prev = aStartDate;
    for (const DateTime d : PayoutMonthEnds(start)) {
        steps.Add(d, d.dayNumber() - prev.dayNumber(), core::MonthOf(d) == raiseMonth);
        prev = d;
    }
    const double r365 = std::pow(1.0 + aROR / 100.0, 1.0 / 365.0) - 1.0;
    const double r366 = std::pow(1.0 + aROR / 100.0, 1.0 / 366.0) - 1.0;
    const long double cola = aWithInflation ? 1.0L + person_->RetireCOLA() / 100.0L : 1.0L;
    const long double feeFactor = 1.0L - aFeePercent / 100.0L;
    const bool firstPays = ownerRetire < start;

    const auto simulate = [&](Money aPayment) {
        Money bal = aBalance;
        Money p = aPayment;
        for (int i = 0; i < steps.Count(); ++i) {
            const TDateDaysRaiseItem& s = steps.Items(i);
            const double rate = AdjustDailyRate(0, s.LeapYear ? r366 : r365, s.Date);
            const Money grown = Cents(std::pow(1.0L + rate, s.Days) * bal.toExtended());
            if (aWithInflation && s.DoRaise)
                p = Cents(p.toExtended() * cola);
            bal = i == 0 && !firstPays ? grown : grown - p;
            if (aFeePercent > 0 && s.Month == 12)
                bal = Cents(bal.toExtended() * feeFactor);
        }
        return bal;
    };

    const int n = steps.Count();
    Money low = Money::fromUnits(static_cast<std::int64_t>((aBalance - aEndingBalance).toExtended() / (3.0L * n)));
    const Money firstLow = low;
    const Money firstLowResult = simulate(low);
    Money high = Cents(std::fabs(aBalance.toExtended()) * (1.0L + aROR / 100.0L) / 12.0L * 3.0L);
    Money highResult = simulate(high);
    if (highResult > aEndingBalance) {
        low = high;
        const Money lowResult = highResult;
        high = high * 10.0L;
        highResult = simulate(high);
        if (highResult > aEndingBalance)
            throw core::EQARNError(core::Format(
                QStringLiteral("Unable to calculate amortized balance of %m over %d months.\rCalculations included low estimates of "
                               "%s, %m (result: %m), and a high \restimate of %m (result: %m). Rate of return: %.4f"),
                {aBalance, n, core::Format(QStringLiteral("%m (result: %m)"), {firstLow, firstLowResult}), low, lowResult, high, highResult,
                 aROR}));
    }
    if (!(simulate(low) > aEndingBalance)) {
        if (!(simulate(Money()) > aEndingBalance))
            return Money();
        low = Money();
    }
    // The smallest whole-cent payment that reaches the ending balance: the last month then pays
    // what is left, a few cents less, and nothing remains.
    while (high - low > Money::fromRaw(100)) {
        const Money mid = Cents((low + high).toExtended() / 2.0L);
        if (simulate(mid) > aEndingBalance)
            low = mid;
        else
            high = mid;
    }
    return high;
}

} // namespace qarn::engine
