// The tax calculation model: the program-wide list of loaded tax tables, each with its years,
// each year with its filing statuses and their sorted brackets, and the scripts of years and
// statuses. A table is loaded from the tax-table source the first time its ID is asked for.
// Scripts hold these objects, so each reports its destruction (TatHostObject).
#pragma once

#include "core/date_time.h"
#include "core/money.h"
#include "core/string_list.h"
#include "platform/script/script_host_objects.h"
#include "tax/tax_script_holder.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace qarn::scripting {
class TCustomPromptDefMgr;
}

namespace qarn::tax {

class TTaxNotes;

using core::Money;

class TTaxStatus;
class TTaxStatuses;
class TTaxYear;
class TTaxYears;
class TTaxTable;
class TTaxTables;
class TTaxedPaycheck;
class TTaxedPaycheckTiers;

inline constexpr std::int32_t kFederalTaxTableID = 88;
inline constexpr std::int32_t kFederal1040TaxTableID = 89;

// The two values scripts know as clState and clStatus.
enum class TTaxCalcLevel { clState, clStatus };

class TTaxBracket : public script::TatHostObject<TTaxBracket> {
public:
    TTaxBracket(std::int32_t aID, Money aLow, Money aHigh, Money aSubtract, double aPercent, Money aAdd);

    std::int32_t TaxBracketID() const { return id_; }
    Money Low() const { return low_; }
    Money High() const { return high_; }
    Money Subtract() const { return subtract_; }
    double Percent() const { return percent_; }
    double PercentUse() const { return percentUse_; }
    Money Add() const { return add_; }
    double BracketTaxable() const { return bracketTaxable_; }
    Money BracketTax() const { return bracketTax_; }
    bool IsOpen() const { return high_.raw() < 0; }

private:
    std::int32_t id_;
    Money low_, high_, subtract_;
    double percent_, percentUse_;
    Money add_;
    double bracketTaxable_;
    Money bracketTax_;
};

class TTaxBrackets : public script::TatHostObject<TTaxBrackets> {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    TTaxBracket* Items(int i) const { return items_.at(static_cast<std::size_t>(i)).get(); }
    // Takes the bracket over; answers where it was appended before the list sorted itself again.
    int Add(TTaxBracket* AItem);
    TTaxBracket* Add(std::int32_t aID, Money aLow, Money aHigh, Money aSubtract, double aPercent, Money aAdd);
    TTaxBracket* GetTaxBracketByID(std::int32_t aID) const;
    TTaxBracket* TaxBracketByID(std::int32_t aID) const { return GetTaxBracketByID(aID); }
    QString HighCommaText() const;
    void Clear() { items_.clear(); }

private:
    void sort();
    std::vector<script::HostOwned<TTaxBracket>> items_;
};

class TTaxStatus : public script::TatHostObject<TTaxStatus>, public TTaxScriptHolder {
public:
    explicit TTaxStatus(std::int32_t aStatusID);
    ~TTaxStatus() override;

    std::int32_t StatusID() const { return statusID_; }
    QString StatusName;
    QString StatusAbbr;
    bool Visible = true;
    Money Deduction;
    double Allowance = 0.0;
    double AddAllow = 0.0;
    TTaxBrackets& TaxBrackets() { return brackets_; }
    const TTaxBrackets& TaxBrackets() const { return brackets_; }
    Money TaxableIncome() const { return taxableIncome_; }
    TTaxYear* Year() const { return year_; }

    // The bracket calculation of this status: fills the tiers and adds its explanation lines.
    Money GetTaxDue(TTaxedPaycheckTiers& aBrackets, bool aIs1040, Money aIncome, int aAllow, int aAddAllow, core::StringList* aNotations);
    Money GetTaxDue(TTaxedPaycheckTiers& aBrackets, bool aIs1040, Money aIncome, int aAllow, int aAddAllow, TTaxNotes* aNotes);
    void AddObject(const QString& aName, TTaxedPaycheck* aObject) { AddEngineObject(aName, aObject); }

protected:
    bool CompileNeedsLines() const override { return false; }
    QString CompileErrorText(int aLine, int aCharacter, const QString& aMessage) const override;
    QString RuntimeErrorText(int aLine, int aCharacter, const QString& aMessage) const override;
    QString CompileErrorCaption() const override;

private:
    friend class TTaxStatuses;
    QString messageText(const char* aFormat, int aLine, int aCharacter, const QString& aMessage) const;
    std::int32_t statusID_;
    TTaxBrackets brackets_;
    Money taxableIncome_;
    TTaxYear* year_ = nullptr;
};

class TTaxStatuses : public script::TatHostObject<TTaxStatuses> {
public:
    explicit TTaxStatuses(TTaxYear* aTaxYear) : year_(aTaxYear) {}
    int Count() const { return static_cast<int>(items_.size()); }
    TTaxStatus* Items(int i) const { return items_.at(static_cast<std::size_t>(i)).get(); }
    int Add(TTaxStatus* aStatus);
    TTaxStatus* Add(std::int32_t aID);
    TTaxStatus* GetStatusByName(const QString& aName) const;
    TTaxStatus* StatusByName(const QString& aName) const { return GetStatusByName(aName); }
    TTaxStatus* GetStatusByAbbr(const QString& aAbbr) const;
    TTaxStatus* StatusByAbbr(const QString& aAbbr) const { return GetStatusByAbbr(aAbbr); }
    bool FindStatusByName(const QString& aName) const { return GetStatusByName(aName) != nullptr; }
    void GetStatusList(core::StringList* aStrs, bool aIncludeNonVisible = false) const;
    void GetStatusAbbrList(core::StringList* aStrs, bool aIncludeNonVisible = false) const;
    TTaxStatus* DefaultStatus() const { return items_.empty() ? nullptr : items_.front().get(); }
    TTaxYear* Year() const { return year_; }

private:
    TTaxYear* year_;
    std::vector<script::HostOwned<TTaxStatus>> items_;
};

class TTaxYear : public script::TatHostObject<TTaxYear>, public TTaxScriptHolder {
public:
    TTaxYear(std::int32_t aTaxYearID, const QString& aDescription);
    ~TTaxYear() override;

    std::int32_t TaxYearID() const { return taxYearID_; }
    const QString& Description() const { return description_; }
    Money AfterDeduction;
    Money AfterCredit;
    bool AddAllow = false;
    const QString& StatusPrompt() const { return statusPrompt_; }
    void SetStatusPrompt(const QString& aValue);
    const QString& StatusHeader() const { return statusHeader_; }
    void SetStatusHeader(const QString& aValue);
    const QString& StatusAllowPrompt() const { return statusAllowPrompt_; }
    void SetStatusAllowPrompt(const QString& aValue);
    const QString& AllowPrompt() const { return allowPrompt_; }
    void SetAllowPrompt(const QString& aValue);
    const QString& AddAllowPrompt() const { return addAllowPrompt_; }
    void SetAddAllowPrompt(const QString& aValue);
    bool HasCalcs = false;
    bool ShowStatusPrompt = false;
    bool ShowAllowPrompt = false;
    core::DateTime LastModified;
    bool CustomPromptsActive = false;
    scripting::TCustomPromptDefMgr* CustomPrompts();
    bool HasCustomPrompts() const;
    TTaxStatuses& Statuses() { return statuses_; }
    const TTaxStatuses& Statuses() const { return statuses_; }
    TTaxTable* Table() const { return table_; }

    // Makes the object known to the year's script and to the script of every status.
    void AddObject(const QString& aName, TTaxedPaycheck* aObject);

protected:
    bool CompileNeedsLines() const override { return true; }
    QString CompileErrorText(int aLine, int aCharacter, const QString& aMessage) const override;
    QString RuntimeErrorText(int aLine, int aCharacter, const QString& aMessage) const override;
    QString CompileErrorCaption() const override;

private:
    friend class TTaxYears;
    QString messageText(const char* aFormat, int aLine, int aCharacter, const QString& aMessage) const;
    std::int32_t taxYearID_;
    QString description_;
    QString statusPrompt_, statusHeader_, statusAllowPrompt_, allowPrompt_, addAllowPrompt_;
    std::unique_ptr<scripting::TCustomPromptDefMgr> customPrompts_;
    TTaxStatuses statuses_;
    TTaxTable* table_ = nullptr;
};

class TTaxYears : public script::TatHostObject<TTaxYears> {
public:
    explicit TTaxYears(TTaxTable* aTaxTable) : table_(aTaxTable) {}
    int Count() const { return static_cast<int>(items_.size()); }
    TTaxYear* Items(int i) const { return items_.at(static_cast<std::size_t>(i)).get(); }
    int Add(TTaxYear* AItem);
    TTaxYear* Add(std::int32_t aID, const QString& aDescription);
    TTaxYear* GetYearByID(std::int32_t aID) const;
    TTaxYear* YearByID(std::int32_t aID) const { return GetYearByID(aID); }
    bool YearExists(const TTaxYear* aTaxYear) const { return IndexOf(aTaxYear) >= 0; }
    bool IDExists(std::int32_t aID) const { return GetYearByID(aID) != nullptr; }
    int IndexOf(const TTaxYear* aTaxYear) const;
    // The default year first, then by year ID, highest first.
    void SortByYear();
    // The default year first, then by LastModified, most recent first.
    void SortByModified();
    void Clear();

    TTaxYear* DefaultYear() const { return default_; }
    void SetDefaultYear(TTaxYear* aYear) { default_ = YearExists(aYear) ? aYear : nullptr; }
    int DefaultYearIdx();
    void SetDefaultYearIdx(int aIndex) { default_ = aIndex >= 0 && aIndex < Count() ? Items(aIndex) : nullptr; }
    std::int32_t DefaultYearID();
    void SetDefaultYearID(std::int32_t aID) { default_ = GetYearByID(aID); }
    TTaxYear* ActiveYear();
    int ActiveYearIdx() const;
    void SetActiveYearIdx(int aIndex) { active_ = aIndex; }
    std::int32_t ActiveYearID();
    void SetActiveYearID(std::int32_t aID);
    TTaxTable* Table() const { return table_; }

private:
    TTaxTable* table_;
    std::vector<script::HostOwned<TTaxYear>> items_;
    TTaxYear* default_ = nullptr;
    int active_ = -1;
};

class TTaxTable : public script::TatHostObject<TTaxTable> {
public:
    explicit TTaxTable(std::int32_t aTaxTableID);

    std::int32_t TaxTableID() const { return taxTableID_; }
    QString TableName;
    QString TableAbbr;
    bool IsState = false;
    std::int32_t StateID = 0;
    bool Visible = true;
    std::int32_t RetirectID = -1;
    std::int32_t DefaultYearID = 0;
    TTaxYears& Years() { return years_; }
    const TTaxYears& Years() const { return years_; }
    TTaxYear* DefaultYear() const { return years_.DefaultYear(); }
    TTaxYear* ActiveYear() { return years_.ActiveYear(); }
    bool UsingDefaultYear();
    void Clear() { years_.Clear(); }

private:
    std::int32_t taxTableID_;
    TTaxYears years_;
};

class TTaxTables : public script::TatHostObject<TTaxTables> {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    TTaxTable* Items(int i) const { return items_.at(static_cast<std::size_t>(i)).get(); }
    // The loaded table of that ID, loading it on first need; an ID the container lacks gives an
    // empty table with no years, which stays in the list.
    TTaxTable* GetTaxTableByID(std::int32_t aTaxTableID);
    TTaxTable* TaxTableByID(std::int32_t aTaxTableID) { return GetTaxTableByID(aTaxTableID); }
    TTaxTable* FederalTable() { return GetTaxTableByID(kFederalTaxTableID); }
    // The ID itself for a visible table, its redirect for a hidden one (one step).
    std::int32_t ValidTaxTableID(std::int32_t aTaxTableID);
    bool TaxTableExists(const TTaxTable* aTaxTable) const;
    int RemoveByID(std::int32_t aID);
    void GetTaxTableNames(bool aOnlyStates, bool aOnlyVisible, core::StringList* aStrs);
    bool GetStateIDValid(std::int32_t aStateID);
    QString GetStatusName(std::int32_t aTaxTableID, const QString& aStatus);
    void Clear() { items_.clear(); }

private:
    TTaxTable* LoadTable(std::int32_t aTaxTableID);
    std::vector<script::HostOwned<TTaxTable>> items_;
};

// The program-wide list of tax tables, made on first use.
TTaxTables& TaxTables();

} // namespace qarn::tax
