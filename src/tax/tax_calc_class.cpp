// The tax calculation model: brackets, statuses, years, tables and the shared table list.
#include "tax/tax_calc_class.h"

#include "core/format.h"
#include "scripting/prompt_custom_define.h"
#include "tax/tax_notes.h"
#include "tax/tax_table_manager.h"
#include "tax/taxed_paycheck.h"

#include <algorithm>

namespace qarn::tax {

namespace {

// Trims spaces and control characters at both ends.
QString trimControls(const QString& s)
{
    int b = 0, e = static_cast<int>(s.size());
    while (b < e && s[b].unicode() <= 32)
        ++b;
    while (e > b && s[e - 1].unicode() <= 32)
        --e;
    return s.mid(b, e - b);
}

Money centsOf(double dollars) { return Money::fromDouble(core::MoneyRound(dollars)); }

} // namespace

// ---- brackets ----

TTaxBracket::TTaxBracket(std::int32_t aID, Money aLow, Money aHigh, Money aSubtract, double aPercent, Money aAdd)
    : id_(aID), low_(aLow), high_(aHigh), subtract_(aSubtract), percent_(aPercent), percentUse_(aPercent * 0.01), add_(aAdd)
{
    bracketTaxable_ = high_.raw() >= 0 ? (high_ - low_).toDouble() : -1.0;
    bracketTax_ = centsOf(bracketTaxable_ * percentUse_);
}

int TTaxBrackets::Add(TTaxBracket* AItem)
{
    items_.emplace_back(AItem);
    const int at = Count() - 1;
    sort();
    return at;
}

TTaxBracket* TTaxBrackets::Add(std::int32_t aID, Money aLow, Money aHigh, Money aSubtract, double aPercent, Money aAdd)
{
    auto* b = new TTaxBracket(aID, aLow, aHigh, aSubtract, aPercent, aAdd);
    Add(b);
    return b;
}

void TTaxBrackets::sort()
{
    std::stable_sort(items_.begin(), items_.end(), [](const auto& a, const auto& b) {
        if (a->IsOpen() != b->IsOpen())
            return b->IsOpen();
        return a->High() < b->High();
    });
}

TTaxBracket* TTaxBrackets::GetTaxBracketByID(std::int32_t aID) const
{
    for (const auto& b : items_)
        if (b->TaxBracketID() == aID)
            return b.get();
    return nullptr;
}

QString TTaxBrackets::HighCommaText() const
{
    QString out;
    for (const auto& b : items_)
        out += b->High().toInvariantString() + QLatin1String("\r\n");
    return out;
}

// ---- statuses ----

TTaxStatus::TTaxStatus(std::int32_t aStatusID) : statusID_(aStatusID) {}

TTaxStatus::~TTaxStatus() = default;

Money TTaxStatus::GetTaxDue(TTaxedPaycheckTiers& aBrackets, bool aIs1040, Money aIncome, int aAllow, int aAddAllow,
                            core::StringList* aNotations)
{
    if (!aNotations)
        return GetTaxDue(aBrackets, aIs1040, aIncome, aAllow, aAddAllow, static_cast<TTaxNotes*>(nullptr));
    TTaxNotes notes;
    const Money tax = GetTaxDue(aBrackets, aIs1040, aIncome, aAllow, aAddAllow, &notes);
    notes.RenderInto(*aNotations);
    return tax;
}

Money TTaxStatus::GetTaxDue(TTaxedPaycheckTiers& aBrackets, bool aIs1040, Money aIncome, int aAllow, int aAddAllow, TTaxNotes* aNotations)
{
    const bool yearAddAllow = year_ && year_->AddAllow;
    Money taxable = aIncome;
    if (!aIs1040 && (Deduction.raw() > 0 || Allowance > 0 || (yearAddAllow && AddAllow > 0))) {
        taxable = aIncome - (Deduction + Money::fromDouble(aAllow * Allowance));
        if (yearAddAllow)
            taxable -= Money::fromDouble(aAddAllow * AddAllow);
        if (taxable.raw() < 0)
            taxable = Money();
        if (aNotations)
            aNotations->AddFormat(QStringLiteral("Taxable Income (%m) = Income (%m) - (Deduction (%m)+ (Allowances (%d) * Value (%m)))"),
                                  {taxable, aIncome, Deduction, aAllow, Money::fromDouble(Allowance)});
    }
    taxableIncome_ = taxable;

    Money tax;
    bool matched = false;
    for (int i = 0; i < brackets_.Count(); ++i) {
        const TTaxBracket& b = *brackets_.Items(i);
        const Money width = Money::fromDouble(b.BracketTaxable());
        if (matched) {
            aBrackets.Add(b.High(), b.Percent(), width, Money(), Money());
            break;
        }
        if (b.High() > taxable || b.IsOpen()) {
            const Money taxed = std::max(Money(), taxable - b.Subtract());
            tax = core::MoneyRoundCurrency(taxed * static_cast<long double>(b.PercentUse()) + b.Add());
            if (aNotations)
                aNotations->AddFormat(QStringLiteral("Taxes %m = (Income (%m) - Bracket Base (%m)) * Bracet (%.4f%%) + Baes Tax (%m)"),
                                      {tax, taxable, b.Subtract(), b.Percent(), b.Add()});
            aBrackets.BracketIndex = aBrackets.Add(b.High(), b.Percent(), width, taxed,
                                                   core::MoneyRoundCurrency(taxed * static_cast<long double>(b.PercentUse())));
            matched = true;
        } else {
            aBrackets.Add(b.High(), b.Percent(), width, width, b.BracketTax());
        }
    }
    return tax;
}

QString TTaxStatus::messageText(const char* aFormat, int aLine, int aCharacter, const QString& aMessage) const
{
    const TTaxTable* table = year_ ? year_->Table() : nullptr;
    // The compile text labels the first number "Tax Table ID"; the run-time text "Tax Status ID".
    const bool compile = QLatin1String(aFormat).contains(QLatin1String("compiler"));
    return core::Format(QLatin1String(aFormat),
                        {table ? table->TableName : QString(), year_ ? year_->Description() : QString(), StatusName, ScriptMethod(),
                         compile && table ? table->TaxTableID() : statusID_, StatusAbbr, aLine, aCharacter, aMessage});
}

QString TTaxStatus::CompileErrorText(int aLine, int aCharacter, const QString& aMessage) const
{
    return messageText("A compiler exception occurred in the Tax Table \"%s\", Year \"%s\", Status \"%s\" script in the \"%s\" "
                       "method (Tax Table ID: %d; Status: %s). Line %d, Character %d: %s",
                       aLine, aCharacter, aMessage);
}

QString TTaxStatus::RuntimeErrorText(int aLine, int aCharacter, const QString& aMessage) const
{
    return messageText("An runtime exception occurred in the Tax Table \"%s\", Year \"%s\", Status \"%s\" script in the \"%s\" "
                       "method (Tax Status ID: %d; Status: %s). Line %d, Character %d: %s",
                       aLine, aCharacter, aMessage);
}

QString TTaxStatus::CompileErrorCaption() const { return QStringLiteral("Compiler Exception in TMS Status script"); }

int TTaxStatuses::Add(TTaxStatus* aStatus)
{
    aStatus->year_ = year_;
    items_.emplace_back(aStatus);
    return Count() - 1;
}

TTaxStatus* TTaxStatuses::Add(std::int32_t aID)
{
    auto* s = new TTaxStatus(aID);
    Add(s);
    return s;
}

TTaxStatus* TTaxStatuses::GetStatusByName(const QString& aName) const
{
    for (const auto& s : items_)
        if (s->StatusName.compare(aName, Qt::CaseInsensitive) == 0)
            return s.get();
    return nullptr;
}

TTaxStatus* TTaxStatuses::GetStatusByAbbr(const QString& aAbbr) const
{
    for (const auto& s : items_)
        if (s->StatusAbbr.compare(aAbbr, Qt::CaseInsensitive) == 0)
            return s.get();
    return aAbbr.size() >= 2 ? GetStatusByName(aAbbr) : nullptr;
}

void TTaxStatuses::GetStatusList(core::StringList* aStrs, bool aIncludeNonVisible) const
{
    if (!aStrs)
        return;
    aStrs->Clear();
    for (const auto& s : items_)
        if (aIncludeNonVisible || s->Visible)
            aStrs->AddObject(s->StatusName, TableIdObject(s->StatusID()));
}

void TTaxStatuses::GetStatusAbbrList(core::StringList* aStrs, bool aIncludeNonVisible) const
{
    if (!aStrs)
        return;
    aStrs->Clear();
    for (const auto& s : items_)
        if (aIncludeNonVisible || s->Visible)
            aStrs->AddObject(s->StatusAbbr, TableIdObject(s->StatusID()));
}

// ---- years ----

TTaxYear::TTaxYear(std::int32_t aTaxYearID, const QString& aDescription)
    : taxYearID_(aTaxYearID), description_(aDescription), statuses_(this)
{}

TTaxYear::~TTaxYear() = default;

void TTaxYear::SetStatusPrompt(const QString& aValue) { statusPrompt_ = trimControls(aValue); }
void TTaxYear::SetStatusHeader(const QString& aValue) { statusHeader_ = trimControls(aValue); }
void TTaxYear::SetStatusAllowPrompt(const QString& aValue) { statusAllowPrompt_ = trimControls(aValue); }
void TTaxYear::SetAllowPrompt(const QString& aValue) { allowPrompt_ = trimControls(aValue); }
void TTaxYear::SetAddAllowPrompt(const QString& aValue) { addAllowPrompt_ = trimControls(aValue); }

scripting::TCustomPromptDefMgr* TTaxYear::CustomPrompts()
{
    if (!customPrompts_)
        customPrompts_ = std::make_unique<scripting::TCustomPromptDefMgr>();
    return customPrompts_.get();
}

bool TTaxYear::HasCustomPrompts() const { return CustomPromptsActive && customPrompts_ && customPrompts_->PromptDefs.Count() > 0; }

void TTaxYear::AddObject(const QString& aName, TTaxedPaycheck* aObject)
{
    AddEngineObject(aName, aObject);
    for (int i = 0; i < statuses_.Count(); ++i)
        statuses_.Items(i)->AddObject(aName, aObject);
}

QString TTaxYear::messageText(const char* aFormat, int aLine, int aCharacter, const QString& aMessage) const
{
    return core::Format(QLatin1String(aFormat), {ScriptMethod(), taxYearID_, description_, aLine, aCharacter, aMessage});
}

QString TTaxYear::CompileErrorText(int aLine, int aCharacter, const QString& aMessage) const
{
    return messageText("A compiler exception occurred in the Tax Year script in the %s method "
                       "(ID: %d; Description: %s). Line %d, Character %d: %s",
                       aLine, aCharacter, aMessage);
}

QString TTaxYear::RuntimeErrorText(int aLine, int aCharacter, const QString& aMessage) const
{
    return messageText("An runtime exception occurred in the Tax Year script in the %s method "
                       "(ID: %d; Description: %s). Line %d, Character %d: %s",
                       aLine, aCharacter, aMessage);
}

QString TTaxYear::CompileErrorCaption() const { return QStringLiteral("Compiler Exception in TMS Tax Year"); }

int TTaxYears::Add(TTaxYear* AItem)
{
    AItem->table_ = table_;
    items_.emplace_back(AItem);
    return Count() - 1;
}

TTaxYear* TTaxYears::Add(std::int32_t aID, const QString& aDescription)
{
    auto* y = new TTaxYear(aID, aDescription);
    Add(y);
    return y;
}

TTaxYear* TTaxYears::GetYearByID(std::int32_t aID) const
{
    for (const auto& y : items_)
        if (y->TaxYearID() == aID)
            return y.get();
    return nullptr;
}

int TTaxYears::IndexOf(const TTaxYear* aTaxYear) const
{
    if (!aTaxYear)
        return -1;
    for (int i = 0; i < Count(); ++i)
        if (items_[static_cast<std::size_t>(i)].get() == aTaxYear)
            return i;
    return -1;
}

void TTaxYears::Clear()
{
    default_ = nullptr;
    active_ = -1;
    items_.clear();
}

void TTaxYears::SortByYear()
{
    std::stable_sort(items_.begin(), items_.end(), [this](const auto& a, const auto& b) {
        if ((a.get() == default_) != (b.get() == default_))
            return a.get() == default_;
        return a->TaxYearID() > b->TaxYearID();
    });
}

void TTaxYears::SortByModified()
{
    std::stable_sort(items_.begin(), items_.end(), [this](const auto& a, const auto& b) {
        if ((a.get() == default_) != (b.get() == default_))
            return a.get() == default_;
        return a->LastModified > b->LastModified;
    });
}

int TTaxYears::DefaultYearIdx()
{
    if (!default_ && !items_.empty()) {
        TTaxYear* pick = items_.front().get();
        for (const auto& y : items_)
            if (y->TaxYearID() > pick->TaxYearID())
                pick = y.get();
        default_ = pick;
    }
    return IndexOf(default_);
}

std::int32_t TTaxYears::DefaultYearID()
{
    const int i = DefaultYearIdx();
    return i < 0 ? -1 : Items(i)->TaxYearID();
}

TTaxYear* TTaxYears::ActiveYear()
{
    if (active_ < 0 || active_ >= Count())
        active_ = DefaultYearIdx();
    return active_ < 0 ? nullptr : Items(active_);
}

int TTaxYears::ActiveYearIdx() const
{
    if (active_ >= 0 && active_ < Count())
        return active_;
    return IndexOf(default_);
}

std::int32_t TTaxYears::ActiveYearID()
{
    TTaxYear* y = ActiveYear();
    return y ? y->TaxYearID() : -1;
}

void TTaxYears::SetActiveYearID(std::int32_t aID) { active_ = IndexOf(GetYearByID(aID)); }

// ---- tables ----

TTaxTable::TTaxTable(std::int32_t aTaxTableID) : taxTableID_(aTaxTableID), years_(this) {}

bool TTaxTable::UsingDefaultYear()
{
    TTaxYear* active = years_.ActiveYear();
    return active && active->TaxYearID() == years_.DefaultYearID();
}

TTaxTables& TaxTables()
{
    // Never destroyed: its years own script engines, which must not outlive the engine
    // registry that static destruction tears down first.
    static TTaxTables* tables = new TTaxTables;
    return *tables;
}

TTaxTable* TTaxTables::LoadTable(std::int32_t aTaxTableID)
{
    script::HostOwned<TTaxTable> t(new TTaxTable(aTaxTableID));
    TaxTableManager().GetTaxTable(*t);
    items_.push_back(std::move(t));
    return items_.back().get();
}

TTaxTable* TTaxTables::GetTaxTableByID(std::int32_t aTaxTableID)
{
    for (const auto& t : items_)
        if (t->TaxTableID() == aTaxTableID)
            return t.get();
    return LoadTable(aTaxTableID);
}

std::int32_t TTaxTables::ValidTaxTableID(std::int32_t aTaxTableID)
{
    const TTaxTable* t = GetTaxTableByID(aTaxTableID);
    return t->Visible ? aTaxTableID : t->RetirectID;
}

bool TTaxTables::TaxTableExists(const TTaxTable* aTaxTable) const
{
    for (const auto& t : items_)
        if (t.get() == aTaxTable)
            return true;
    return false;
}

int TTaxTables::RemoveByID(std::int32_t aID)
{
    for (int i = 0; i < Count(); ++i)
        if (items_[static_cast<std::size_t>(i)]->TaxTableID() == aID) {
            items_.erase(items_.begin() + i);
            return i;
        }
    return -1;
}

void TTaxTables::GetTaxTableNames(bool aOnlyStates, bool aOnlyVisible, core::StringList* aStrs)
{
    if (aStrs)
        TaxTableManager().GetTaxTableNames(aOnlyStates, aOnlyVisible, *aStrs);
}

bool TTaxTables::GetStateIDValid(std::int32_t aStateID) { return TaxTableManager().GetStateIDValid(aStateID); }

QString TTaxTables::GetStatusName(std::int32_t aTaxTableID, const QString& aStatus)
{
    TTaxTable* t = GetTaxTableByID(aTaxTableID);
    const TTaxYear* y = t->Years().Count() ? t->DefaultYear() : nullptr;
    if (!y)
        return aStatus;
    const TTaxStatuses& list = y->Statuses();
    for (int i = 0; i < list.Count(); ++i)
        if (list.Items(i)->StatusName.compare(aStatus, Qt::CaseInsensitive) == 0)
            return list.Items(i)->StatusName;
    for (int i = 0; i < list.Count(); ++i) {
        const QString& abbr = list.Items(i)->StatusAbbr;
        if (aStatus.left(abbr.size()).compare(abbr, Qt::CaseInsensitive) == 0 && !aStatus.isEmpty())
            return list.Items(i)->StatusName;
    }
    if (!aStatus.isEmpty()) {
        for (int i = 0; i < list.Count(); ++i)
            if (list.Items(i)->StatusName.contains(aStatus, Qt::CaseInsensitive))
                return list.Items(i)->StatusName;
        for (int i = 0; i < list.Count(); ++i) {
            const QString& name = list.Items(i)->StatusName;
            if (!name.isEmpty() && name.left(1).compare(aStatus.left(1), Qt::CaseInsensitive) == 0)
                return name;
        }
    }
    return aStatus;
}

} // namespace qarn::tax
