#include "engine/needs/custom_expenses.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/errors.h"
#include "core/format.h"
#include "core/mem_ini.h"
#include "core/number_text.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"

#include <cmath>

namespace qarn::engine {

using core::Format;

namespace {
DateTime defaultEndDate() { return core::EndOfYearOf(core::IncMonth(core::Clock::today(), 120)); }
bool ownerHasSpouse(TRetirePersonBase* p) { return p && p->HasSpouse(); }
DateTime laterRetire(TRetirePersonBase* p) { return std::max(p->RetireDate(), p->Spouse()->RetireDate()); }
DateTime earlierLifeExpect(TRetirePersonBase* p) { return std::min(p->RetireLifeExpectDate(), p->Spouse()->RetireLifeExpectDate()); }
DateTime laterLifeExpect(TRetirePersonBase* p) { return std::max(p->RetireLifeExpectDate(), p->Spouse()->RetireLifeExpectDate()); }
QString shortDate(DateTime d) { return core::FormatDateTime(core::ProgramFormatSettings().shortDateFormat, d); }
} // namespace

// --- the stored item ---

TSpecialExpenseItem::TSpecialExpenseItem(TSpecialExpenseItems* aItems)
    : Items(aItems), StartDate(core::Clock::today()), EndDate(defaultEndDate())
{}

void TSpecialExpenseItem::Assign(const TSpecialExpenseItem& aItem)
{
    TSpecialExpenseItems* keep = Items;
    *this = aItem;
    Items = keep;
}

double TSpecialExpenseItem::StartValue() const
{
    switch (StartMethod) {
    case TSpecialExpenseStartMethod::resmAge: return StartAge;
    case TSpecialExpenseStartMethod::resmDate: return StartDate.serial();
    case TSpecialExpenseStartMethod::resmYearsAfterRetire: return StartYears;
    default: return 0;
    }
}

double TSpecialExpenseItem::EndValue() const
{
    switch (EndMethod) {
    case TSpecialExpenseEndMethod::seemmMonths: return EndMonths;
    case TSpecialExpenseEndMethod::seemNumYears: return EndYears;
    case TSpecialExpenseEndMethod::seemAge: return EndAge;
    case TSpecialExpenseEndMethod::seemDate: return EndDate.serial();
    default: return 0;
    }
}

void TSpecialExpenseItem::GetErrors(bool aHasSpouse, core::TBadDataMsgs& aErrorMsgs) const
{
    using S = TSpecialExpenseStartMethod;
    using E = TSpecialExpenseEndMethod;
    QStringList msgs;
    const DateTime today = core::Clock::today().datePart();
    const DateTime lastDate = core::EncodeDate(2199, 12, 31);
    if (!aHasSpouse && (StartMethod == S::resmSecondRetire || StartMethod == S::resmFirstDeceased))
        msgs << QStringLiteral("Start Method requires spouse but there is no spouse.");
    if (StartMethod == S::resmAge && (StartAge < 40 || StartAge > 120))
        msgs << Format(QStringLiteral("Age (%s) for Start Method is not a valid value (should be between %d and %d)."),
                       {core::TrimmedValue(StartAge, 2), 40, 120});
    else if (StartMethod == S::resmDate && (StartDate < today || StartDate > lastDate))
        msgs << Format(QStringLiteral("Date (%s) for Start Method is not a valid value (should be between %s (today) and %s)."),
                       {shortDate(StartDate), shortDate(today), shortDate(lastDate)});
    else if (StartMethod == S::resmYearsAfterRetire && (StartYears < 0 || StartYears > 99.99))
        msgs << Format(
            QStringLiteral("Years After Retire (%s) for Start Method is not a valid value (should be between %d (today) and %s)."),
            {core::TrimmedValue(StartYears, 4), 0, core::TrimmedValue(99.99, 2)});
    if (!aHasSpouse && (EndMethod == E::seemBothLifeExpect || EndMethod == E::seemSecondRetire || EndMethod == E::seemFirstDeceased))
        msgs << QStringLiteral("End Method requires spouse but there is no spouse.");
    if (EndMethod == E::seemmMonths && (EndMonths < 1 || EndMonths > 999))
        msgs << Format(QStringLiteral("# of Months (%d) for End Method is not a valid value (should be between %d and %d)."),
                       {EndMonths, 1, 999});
    else if (EndMethod == E::seemNumYears && (EndYears < 0 || EndYears > 99.99))
        msgs << Format(QStringLiteral("Number of Years (%s) for End Method is not a valid value (should be between %d and %s)."),
                       {core::TrimmedValue(EndYears, 4), 0, core::TrimmedValue(99.99, 2)});
    else if (EndMethod == E::seemAge && (EndAge < 40 || EndAge > 120))
        msgs << Format(QStringLiteral("Age (%s) for End Method Method is not a valid value (should be between %d and %d)."),
                       {core::TrimmedValue(EndAge, 2), 40, 120});
    else if (EndMethod == E::seemDate && (EndDate < today || EndDate > lastDate))
        msgs << Format(QStringLiteral("Date (%s) for End Method is not a valid value (should be between %s (today) and %s)."),
                       {shortDate(EndDate), shortDate(today), shortDate(lastDate)});
    if (msgs.isEmpty() && Items) {
        if (TRetirePersonBase* owner = Items->OwnerOf(*this)) {
            const DateTime start = TRetireCustomExpense::CalcStartDate(owner, StartMethod, StartValue());
            const DateTime end = TRetireCustomExpense::CalcEndDate(owner, Freq, EndMethod, EndValue(), start);
            if (start > end)
                msgs << Format(QStringLiteral("The Start Date (%s) occurs after the End Date (%s)."), {shortDate(start), shortDate(end)});
        }
    }
    if (msgs.isEmpty())
        return;
    const QString head = Format(QStringLiteral("Special Expense \"%s\" has the following error%s: "),
                                {Name, msgs.size() > 1 ? QStringLiteral("s") : QString()});
    QString text;
    if (msgs.size() == 1) {
        text = Format(QStringLiteral("%s %s"), {head, msgs[0]});
    } else {
        text = head;
        for (int n = 0; n < msgs.size(); ++n)
            text = Format(QStringLiteral("%s #%d) %s"), {text, n + 1, msgs[n]});
    }
    aErrorMsgs.Add(core::TBadDataType::bdtError, text);
}

void TSpecialExpenseItem::LoadFromINIFile(const QString& s, const core::MemIni& aIF, bool aNormalSection)
{
    if (!aNormalSection)
        return;
    Name = aIF.ReadString(s, QStringLiteral("Name"), QStringLiteral("New Item"));
    Active = aIF.ReadBool(s, QStringLiteral("Active"), true);
    const int owner = aIF.ReadInteger(s, QStringLiteral("Owner"), 0);
    Person = owner == 1 ? TClientSpouse::csSpouse : TClientSpouse::csClient;
    Freq = static_cast<TSpecialExpenseFreq>(std::clamp(aIF.ReadInteger(s, QStringLiteral("EventFreq"), 1), 0, 2));
    StartMethod = static_cast<TSpecialExpenseStartMethod>(std::clamp(aIF.ReadInteger(s, QStringLiteral("StartMethod"), 0), 0, 5));
    StartYears = aIF.ReadFloat(s, QStringLiteral("StartYears"), 10.0);
    StartDate = DateTime(aIF.ReadFloat(s, QStringLiteral("StartDate"), core::Clock::today().datePart().serial()));
    StartAge = aIF.ReadFloat(s, QStringLiteral("StartAge"), 75.0);
    EndMethod = static_cast<TSpecialExpenseEndMethod>(std::clamp(aIF.ReadInteger(s, QStringLiteral("EndMethod"), 3), 0, 7));
    EndYears = aIF.ReadFloat(s, QStringLiteral("EndNumYears"), 10.0);
    EndDate = aIF.ReadDate(s, QStringLiteral("EndDate"), defaultEndDate());
    EndAge = aIF.ReadFloat(s, QStringLiteral("EndAge"), 80.0);
    EndMonths = aIF.ReadInteger(s, QStringLiteral("EndNumMonths"), 60);
    Value = Money::fromDouble(aIF.ReadFloat(s, QStringLiteral("Value"), 0.0));
    COLA = aIF.ReadFloat(s, QStringLiteral("COLA"), 0.0);
    Taxable = aIF.ReadBool(s, QStringLiteral("Taxable"), true);
}

void TSpecialExpenseItem::SaveToINIFile(const QString& s, core::MemIni& aIF, bool aNormalSection) const
{
    if (!aNormalSection)
        return;
    aIF.WriteString(s, QStringLiteral("Name"), Name);
    aIF.WriteBool(s, QStringLiteral("Active"), Active);
    aIF.WriteInteger(s, QStringLiteral("Owner"), static_cast<int>(Person));
    aIF.WriteInteger(s, QStringLiteral("EventFreq"), static_cast<int>(Freq));
    aIF.WriteInteger(s, QStringLiteral("StartMethod"), static_cast<int>(StartMethod));
    aIF.WriteFloat(s, QStringLiteral("StartYears"), StartYears);
    aIF.WriteFloat(s, QStringLiteral("StartDate"), StartDate.serial());
    aIF.WriteFloat(s, QStringLiteral("StartAge"), StartAge);
    aIF.WriteInteger(s, QStringLiteral("EndMethod"), static_cast<int>(EndMethod));
    aIF.WriteFloat(s, QStringLiteral("EndNumYears"), EndYears);
    aIF.WriteDate(s, QStringLiteral("EndDate"), EndDate);
    aIF.WriteFloat(s, QStringLiteral("EndAge"), EndAge);
    aIF.WriteInteger(s, QStringLiteral("EndNumMonths"), EndMonths);
    aIF.WriteFloat(s, QStringLiteral("Value"), Value.toDouble());
    aIF.WriteFloat(s, QStringLiteral("COLA"), COLA);
    aIF.WriteBool(s, QStringLiteral("Taxable"), Taxable);
}

TSpecialExpenseItem& TSpecialExpenseItems::Add()
{
    int id = -1;
    while (ItemByID(id))
        --id;
    auto item = std::make_unique<TSpecialExpenseItem>(this);
    item->ID = id;
    items_.push_back(std::move(item));
    return *items_.back();
}

TSpecialExpenseItem* TSpecialExpenseItems::ItemByID(int aID) const
{
    for (const auto& item : items_)
        if (item->ID == aID)
            return item.get();
    return nullptr;
}

int TSpecialExpenseItems::IndexOfName(const QString& aName) const
{
    for (int i = Count() - 1; i >= 0; --i)
        if (items_[i]->Name.compare(aName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString TSpecialExpenseItems::GetNewName(const QString& aBaseName) const
{
    if (aBaseName.isEmpty()) {
        for (int n = 1;; ++n) {
            const QString name = QStringLiteral("Special Expense #%1").arg(n);
            if (IndexOfName(name) < 0)
                return name;
        }
    }
    if (IndexOfName(aBaseName) < 0)
        return aBaseName;
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("%1 #%2").arg(aBaseName).arg(n);
        if (IndexOfName(name) < 0)
            return name;
    }
}

bool TSpecialExpenseItems::HasUnsavedItems() const
{
    for (const auto& item : items_)
        if (item->ID < 0)
            return true;
    return false;
}

void TSpecialExpenseItems::Assign(const TSpecialExpenseItems& aItems)
{
    if (&aItems == this)
        return;
    items_.clear();
    for (const auto& item : aItems.items_) {
        auto copy = std::make_unique<TSpecialExpenseItem>(this);
        copy->Assign(*item);
        items_.push_back(std::move(copy));
    }
}

TRetirePersonBase* TSpecialExpenseItems::OwnerOf(const TSpecialExpenseItem& aItem) const
{
    if (!Client)
        return nullptr;
    if (aItem.Person == TClientSpouse::csSpouse && Client->HasSpouse() && Spouse)
        return Spouse;
    return Client;
}

void TSpecialExpenseItems::LoadFromINIFile(bool, const QString& aSection, const core::MemIni& aIF)
{
    items_.clear();
    const int count = aIF.ReadInteger(aSection, QStringLiteral("Count"), 0);
    for (int n = 1; n <= count; ++n)
        Add().LoadFromINIFile(QStringLiteral("%1_%2").arg(aSection).arg(n), aIF);
    if (count > 0 || aIF.ReadBool(aSection, QStringLiteral("Initialized"), false))
        return;
    // A household that never saved its list starts with three inactive long-term-care examples.
    auto example = [this](const QString& aName, TSpecialExpenseStartMethod aStart, TSpecialExpenseEndMethod aEnd, int aMonths,
                          double aValue, double aCOLA) {
        TSpecialExpenseItem& item = Add();
        item.Name = aName;
        item.Active = false;
        item.Freq = TSpecialExpenseFreq::sefMonthly;
        item.Taxable = true;
        item.StartMethod = aStart;
        item.StartAge = 75;
        item.EndMethod = aEnd;
        item.EndMonths = aMonths;
        item.Value = Money::fromDouble(aValue);
        item.COLA = aCOLA;
    };
    using S = TSpecialExpenseStartMethod;
    using E = TSpecialExpenseEndMethod;
    example(QStringLiteral("Nursing Home"), S::resmAge, E::seemmMonths, 42, 6000, 6);
    example(QStringLiteral("LTCI"), S::resmRetirement, E::seemOwnersLife, 60, 250, 2.5);
    example(QStringLiteral("Nursing Home-90 days"), S::resmAge, E::seemmMonths, 3, 6000, 6);
}

void TSpecialExpenseItems::SaveToINIFile(const QString& aSection, core::MemIni& aIF) const
{
    aIF.WriteInteger(aSection, QStringLiteral("Count"), Count());
    for (int n = 1; n <= Count(); ++n)
        items_[n - 1]->SaveToINIFile(QStringLiteral("%1_%2").arg(aSection).arg(n), aIF);
    aIF.WriteBool(aSection, QStringLiteral("Initialized"), true);
}

// --- custom expenses ---

TRetireCustomExpense::TRetireCustomExpense(TRetireCustomExpenses* aOwner, int aID) : owner_(aOwner), id_(aID) {}

DateTime TRetireCustomExpense::CalcStartDate(TRetirePersonBase* aOwner, TSpecialExpenseStartMethod aStartMethod, double aStartValue)
{
    using S = TSpecialExpenseStartMethod;
    DateTime d;
    switch (aStartMethod) {
    case S::resmAge: d = core::CalculateDate(aOwner->DOB(), aStartValue); break;
    case S::resmDate: d = DateTime(aStartValue); break;
    case S::resmYearsAfterRetire: d = core::NextMonthLastDay(core::CalculateDate(aOwner->RetireDate(), aStartValue), 1); break;
    case S::resmRetirement: d = core::NextMonthLastDay(aOwner->RetireDate(), 1); break;
    case S::resmSecondRetire:
        d = ownerHasSpouse(aOwner) ? core::NextMonthLastDay(laterRetire(aOwner), 1) : aOwner->RetireLifeExpectDate();
        break;
    case S::resmFirstDeceased: d = ownerHasSpouse(aOwner) ? earlierLifeExpect(aOwner) : aOwner->RetireLifeExpectDate(); break;
    default: throw core::EQARNError(QStringLiteral("Unknown event type: %1").arg(static_cast<int>(aStartMethod)));
    }
    return core::LastDayOfMonth(d);
}

DateTime TRetireCustomExpense::CalcEndDate(TRetirePersonBase* aOwner, TSpecialExpenseFreq aFreq, TSpecialExpenseEndMethod aEndMethod,
                                           double aEndValue, DateTime aStartDate)
{
    using E = TSpecialExpenseEndMethod;
    DateTime d;
    const bool spouse = ownerHasSpouse(aOwner);
    if (aFreq == TSpecialExpenseFreq::sefLumpSum) {
        d = aStartDate;
    } else {
        switch (aEndMethod) {
        case E::seemBothLifeExpect: d = spouse ? laterLifeExpect(aOwner) : aOwner->RetireLifeExpectDate(); break;
        case E::seemmMonths: d = core::IncMonth(aStartDate + 1.0, static_cast<int>(std::trunc(aEndValue)) - 1) - 1.0; break;
        case E::seemNumYears: d = core::IncMonth(aStartDate, static_cast<int>(std::trunc(aEndValue * 12))) - 1.0; break;
        case E::seemSecondRetire: d = spouse ? laterRetire(aOwner) : aOwner->RetireLifeExpectDate(); break;
        case E::seemFirstDeceased: d = spouse ? earlierLifeExpect(aOwner) : aOwner->RetireLifeExpectDate(); break;
        case E::seemAge: d = core::CalculateDate(aOwner->DOB(), aEndValue); break;
        case E::seemDate: d = DateTime(aEndValue); break;
        default: d = aOwner->RetireLifeExpectDate(); break;
        }
    }
    return core::IsLastDayOfMonth(d) ? d : core::PrevMonthLastDay(d);
}

void TRetireCustomExpense::Assign(const TRetireCustomExpense& aItem)
{
    owner_ = aItem.owner_;
    id_ = aItem.id_;
    person_ = aItem.person_;
    name_ = aItem.name_;
    freq_ = aItem.freq_;
    startMethod_ = aItem.startMethod_;
    startValue_ = aItem.startValue_;
    endMethod_ = aItem.endMethod_;
    endValue_ = aItem.endValue_;
    expense_ = aItem.expense_;
    expenseCOLA_ = aItem.expenseCOLA_;
    taxType_ = aItem.taxType_;
    active_ = aItem.active_;
    effectiveCOLA_ = 1.0 + expenseCOLA_ / 100.0;
    dirty_ = true;
}

TRetirePersonBase* TRetireCustomExpense::ownerPerson() const
{
    TRetireActMgr* mgr = owner_ ? owner_->ActMgr() : nullptr;
    if (!mgr)
        return nullptr;
    TRetirePersonBase* client = mgr->ClientPerson();
    if (person_ == TClientSpouse::csSpouse && client && client->HasSpouse() && mgr->SpousePerson())
        return mgr->SpousePerson();
    return client;
}

void TRetireCustomExpense::calcDates()
{
    TRetirePersonBase* owner = ownerPerson();
    if (!owner)
        return;
    startDate_ = CalcStartDate(owner, startMethod_, startValue_);
    endDate_ = CalcEndDate(owner, freq_, endMethod_, endValue_, startDate_);
    expenseMonth_ = core::MonthOf(startDate_);
    dirty_ = false;
}

DateTime TRetireCustomExpense::StartDate()
{
    if (dirty_)
        calcDates();
    return startDate_;
}

DateTime TRetireCustomExpense::EndDate()
{
    if (dirty_)
        calcDates();
    return endDate_;
}

void TRetireCustomExpense::SetActive(bool aValue)
{
    if (aValue == active_)
        return;
    active_ = aValue;
    if (owner_ && owner_->OnChanged)
        owner_->OnChanged(*owner_);
}

Money TRetireCustomExpense::ExpenseForDate(const TRetireIncomeNeed& aMonth, TCustomExpenseTaxTypeSet aTaxTypes)
{
    const DateTime d = aMonth.Date();
    if (!active_ || StartDate() > d || EndDate() < d)
        return Money();
    if (!aTaxTypes.IsEmpty() && !aTaxTypes.Contains(taxType_))
        return Money();
    if (freq_ == TSpecialExpenseFreq::sefAnnaully && aMonth.Month() != expenseMonth_)
        return Money();
    const int n = core::CompletedYearsBetweenInclusive(core::Clock::today(), d);
    return Cents(expense_.toExtended() * std::pow(static_cast<long double>(effectiveCOLA_), n));
}

QString TRetireCustomExpense::Description(bool aIncludeInflationNote) const
{
    using S = TSpecialExpenseStartMethod;
    using E = TSpecialExpenseEndMethod;
    const QString e = Format(QStringLiteral("%.0m"), {expense_});
    const int f = static_cast<int>(freq_);
    auto pick = [f](const char* lump, const char* monthly, const char* annual) {
        return QString::fromUtf8(f == 0 ? lump : f == 1 ? monthly : annual);
    };
    QString s;
    switch (startMethod_) {
    case S::resmAge:
        s = Format(pick("%s: At age %s a lump sum expense of %s.", "%s: Starting at age %s a monthly expense of %s",
                        "%s: Starting at age %s an annual expense of %s"),
                   {name_, core::TrimmedValue(startValue_, 2), e});
        break;
    case S::resmDate:
        s = Format(pick("%s: At %s a lump sum expense of %s.", "%s: Starting on %s a monthly expense of %s",
                        "%s: Starting on %s an annual expense of %s"),
                   {name_, core::FormatDateTime(QStringLiteral("mmm, yyyy"), DateTime(startValue_)), e});
        break;
    case S::resmYearsAfterRetire:
        s = Format(pick("%s: %s years after retirement a lump sum expense of %s.",
                        "%s: Starting %s years after retirement, a monthly expense of %s",
                        "%s: Starting %s years after retirement, an annual expense of %s"),
                   {name_, core::TrimmedValue(startValue_, 2), e});
        break;
    case S::resmRetirement:
        s = Format(pick("%s: At retirement a lump sum expense of %s.", "%s: At retirement a monthly expense of %s",
                        "%s: At retirement an annual expense of %s"),
                   {name_, e});
        break;
    case S::resmSecondRetire:
        s = Format(pick("%s: At the second retirement a lump sum expense of %s.",
                        "%s: Starting at the second retirement a monthly expense of %s",
                        "%s: Starting at the second retirement an annual expense of %s"),
                   {name_, e});
        break;
    case S::resmFirstDeceased:
        s = Format(pick("%s: At the first death a lump sum expense of %s.", "%s: Starting at the first death a monthly expense of %s",
                        "%s: Starting at the first death an annual expense of %s"),
                   {name_, e});
        break;
    default: throw core::EQARNError(QStringLiteral("Unknown event type: %1").arg(static_cast<int>(startMethod_)));
    }
    if (freq_ != TSpecialExpenseFreq::sefLumpSum) {
        TRetirePersonBase* owner = ownerPerson();
        const QString first = owner ? owner->FirstName() : QString();
        switch (endMethod_) {
        case E::seemOwnersLife:
            s = Format(QStringLiteral("%s which continues for %s life."), {s, Format(QStringLiteral("%s's"), {first})});
            break;
        case E::seemBothLifeExpect: s = Format(QStringLiteral("%s which continues for all of retirement."), {s}); break;
        case E::seemmMonths:
            s = Format(QStringLiteral("%s which continue for %d months."), {s, static_cast<int>(std::trunc(endValue_))});
            break;
        case E::seemNumYears:
            s = Format(QStringLiteral("%s which continues for %d years."), {s, static_cast<int>(std::trunc(endValue_))});
            break;
        case E::seemSecondRetire: s = Format(QStringLiteral("%s which continues until both a retired."), {s}); break;
        case E::seemFirstDeceased: s = Format(QStringLiteral("%s which continues until the first death."), {s}); break;
        case E::seemAge:
            s = Format(QStringLiteral("%s which continues until %s is %s years old."), {s, first, core::TrimmedValue(endValue_, 2)});
            break;
        case E::seemDate: s = Format(QStringLiteral("%s which continues until %s."), {s, shortDate(DateTime(endValue_))}); break;
        default:
            throw core::EQARNError(
                Format(QStringLiteral("Unhandled EndMethod in TRetireCustomExpense.Description: %d"), {static_cast<int>(endMethod_)}));
        }
    }
    if (expenseCOLA_ > 0)
        s = Format(
            QStringLiteral("%s The value %swill increase by %s annually."),
            {s, aIncludeInflationNote ? QStringLiteral("(shown in today's dollars) ") : QString(), core::TrimmedPercent(expenseCOLA_, 4)});
    return s;
}

TRetireCustomExpense& TRetireCustomExpenses::Add(const TSpecialExpenseItem& aItem)
{
    auto e = std::make_unique<TRetireCustomExpense>(this, aItem.ID);
    e->person_ = HasSpouse() ? aItem.Person : TClientSpouse::csClient;
    e->name_ = aItem.Name;
    e->freq_ = aItem.Freq;
    e->startMethod_ = aItem.StartMethod;
    e->startValue_ = aItem.StartValue();
    e->endMethod_ = aItem.EndMethod;
    e->endValue_ = aItem.EndValue();
    e->expense_ = aItem.Value;
    e->expenseCOLA_ = aItem.COLA;
    e->effectiveCOLA_ = 1.0 + aItem.COLA / 100.0;
    e->taxType_ = aItem.Taxable ? TCustomExpenseTaxType::cettTaxed : TCustomExpenseTaxType::cettNotTaxed;
    e->active_ = aItem.Active;
    e->dirty_ = true;
    items_.push_back(std::move(e));
    return *items_.back();
}

void TRetireCustomExpenses::AssignTo(TRetireCustomExpenses& aExpenses) const
{
    if (&aExpenses == this)
        return;
    aExpenses.items_.clear();
    for (const auto& e : items_) {
        auto copy = std::make_unique<TRetireCustomExpense>(&aExpenses, e->ID());
        copy->Assign(*e);
        copy->owner_ = &aExpenses;
        aExpenses.items_.push_back(std::move(copy));
    }
}

void TRetireCustomExpenses::Invalidate()
{
    for (auto& e : items_)
        e->Invalidate();
}

void TRetireCustomExpenses::AfterCalculate()
{
    for (auto& e : items_)
        e->AfterCalculate();
}

TRetireCustomExpense* TRetireCustomExpenses::ByID(int aID) const
{
    for (const auto& e : items_)
        if (e->ID() == aID)
            return e.get();
    return nullptr;
}

Money TRetireCustomExpenses::ExpenseForDate(const TRetireIncomeNeed& aMonth, TCustomExpenseTaxTypeSet aTaxTypes)
{
    Money s;
    for (auto& e : items_)
        s += e->ExpenseForDate(aMonth, aTaxTypes);
    return s;
}

void TRetireCustomExpenses::ExpensesForDates(const TRetireIncomeNeed& aMonth, TRetireCustomExpenseItems& aExpenses)
{
    for (auto& e : items_) {
        if (!e->Active())
            continue;
        const Money v = e->ExpenseForDate(aMonth, {});
        if (v > Money())
            aExpenses.Add(e->ID(), e->TaxType(), v);
    }
}

int TRetireCustomExpenses::ActiveCount() const
{
    int n = 0;
    for (const auto& e : items_)
        if (e->Active())
            ++n;
    return n;
}

bool TRetireCustomExpenses::HasSpouse() const { return actMgr_ && actMgr_->ClientPerson() && actMgr_->ClientPerson()->HasSpouse(); }

} // namespace qarn::engine
