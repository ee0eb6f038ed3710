// The hub of one projection: the register of its accounts, the client and spouse persons, the
// run-wide calculation settings, the household questions accounts ask (spouse, first and last
// retirement, projection end, who is retired on a date), the reference dates fixed at creation,
// and the calculation and update brackets. It owns neither accounts nor persons.
#pragma once

#include "engine/engine_types.h"
#include "engine/retire_accounts.h"
#include "engine/retire_calc_settings.h"
#include "platform/script/script_host_objects.h"

#include <QString>

#include <functional>
#include <memory>

namespace qarn::engine {

class TRetirePersonBase;
class TCustomTaxTableModel;

class TRetireActMgr : public script::TatHostObject<TRetireActMgr> {
public:
    using NotifyEvent = std::function<void(TRetireActMgr&)>;
    using IncomeForYearEvent = std::function<void(TRetireActMgr&, int aYear, Money& aAmount)>;
    using AccountFilter = std::function<bool(TRetireAccount&)>;

    TRetireActMgr();
    ~TRetireActMgr();
    TRetireActMgr(const TRetireActMgr&) = delete;
    TRetireActMgr& operator=(const TRetireActMgr&) = delete;

    // Copies the settings only.
    void Assign(const TRetireActMgr& aActMgr);

    // Lists the account once and links it to this manager (an account listed by another manager leaves that
    // list first); unregistering takes it out and unlinks the listing. The account still reads this manager's
    // settings after unregistering (a part of an account that is no account of the projection on its own).
    void RegisterAct(TRetireAccount* aAct);
    void UnregisterAct(TRetireAccount* aAct);
    bool IsValidAct(const TRetireAccount* aAct) const { return accounts_.Contains(aAct); }
    const TRetireAccounts& Accounts() const { return accounts_; }
    void GetAccounts(TRetireAccounts& aList, bool aIncludeInactive, const AccountFilter& aFilter = {}) const;

    void InvalidateCalcs();
    void DataChanged() {}
    void EnterCalcs() { ++calcCount_; }
    void ExitCalcs() { --calcCount_; }
    bool Calculating() const { return calcCount_ > 0; }
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate() { --updateCount_; }
    bool Updating() const { return updateCount_ > 0; }

    // Written by the persons' constructors.
    void SetPerson(TClientSpouse aCS, TRetirePersonBase* aPerson);
    TRetirePersonBase* GetPerson(TClientSpouse aCS) const;
    TRetirePersonBase* ClientPerson() const { return client_; }
    TRetirePersonBase* SpousePerson() const { return spouse_; }

    bool HasSpouse() const;
    bool SameRetireDate() const;
    bool SpouseHasSameRetireDate() const { return SameRetireDate(); }
    DateTime FirstRetireDate() const;
    DateTime LastRetireDate() const;
    DateTime FirstLifeExpectDate() const;
    DateTime RetireEndDate() const;
    TRetireStatus RetireStatusForDate(DateTime aDate) const;
    bool IsPensionPortal() const { return false; }

    TRetireCalcSettings& Settings() { return *settings_; }
    const TRetireCalcSettings& Settings() const { return *settings_; }
    int AccumTrackingMethod = plans::cactmCalendarYear;
    bool UnregisterFromPersons = true;
    int CurrentYear() const { return currentYear_; }
    DateTime CurrentMonthEnd() const { return currentMonthEnd_; }
    DateTime StartDate() const { return startDate_; }

    NotifyEvent OnInvalidateCalcs;
    IncomeForYearEvent OnGetIncomeForYear;

private:
    TRetireAccounts accounts_;
    std::unique_ptr<TRetireCalcSettings> settings_;
    int calcCount_ = 0, updateCount_ = 0;
    TRetirePersonBase* client_ = nullptr;
    TRetirePersonBase* spouse_ = nullptr;
    int currentYear_;
    DateTime currentMonthEnd_, startDate_;
};

// The one-line description of when additional savings are made.
class TRetireAddSavingsMsg {
public:
    static QString AddSavingsMsg(bool aHasSpouse, bool aDiffRetireDates, TClientSpouse aCS, int aPayPerYear, TAddSavingsFreq aAddPayConfig);
};

// The caption of the value a distribution start method asks for.
class TDistStartMethodPrompt {
public:
    static QString Prompt(TSavingsDistStartMethods aStartMethod, bool aAssignDefault);
};

// What a tax script receives: the tax table and the accounts.
class TRetireTaxCalcClass : public script::TatHostObject<TRetireTaxCalcClass> {
public:
    TCustomTaxTableModel* TaxTable = nullptr;
    void* Accounts() const { return accounts_; }
    void SetAccounts(void* aAccounts) { accounts_ = aAccounts; }

private:
    void* accounts_ = nullptr;
};

// Constants of the account layer.
inline const Money MIN_SHORTFALL = Money::fromRaw(1000);
inline constexpr int MAX_DOLLAR_PAYOUT = 99999;
inline constexpr int PAYOUTMETHOD_LO = 0, PAYOUTMETHOD_HI = 10;
inline const Money MIN_MONTHLY_ROR = Money::fromRaw(5000);
inline const Money MAX_MONTHLY_ROR = Money::fromRaw(15000);
inline constexpr double ROR_MONTHLY_RECIPOCAL = 1.0 / 1200.0;
inline constexpr int MIN_RETIRE_TRANSFER_PERCENT = 0, MAX_RETIRE_TRANSFER_PERCENT = 100;
inline constexpr int MIN_RETIRE_TRANSFER_DOLLAR = 0, MAX_RETIRE_TRANSFER_DOLLAR = 99999999;
inline const QString STR_FORMAT_NEW_ACT_NAME = QStringLiteral("%s #%d");
inline const QString STR_TAX_TRANS_ANNUAL_DOLLAR_TRANSFER = QStringLiteral("Annual Transfer Value");
inline const QString STR_TAX_TRANS_ANNUAL_MIN_DIST = QStringLiteral("Annual Minimum Distribution");
inline const QString STR_TAX_TRANS_TAX_BRACKET_LIMIT = QStringLiteral("Maximum Tax Bracket");
inline const QString STR_MAIN = QStringLiteral("Main");
inline const QString STR_AGE = QStringLiteral("Age");
inline const QString STR_CALENDAR_YEAR = QStringLiteral("Year");
inline const QString STR_DATE = QStringLiteral("Date");
inline const QString STR_YEARS = QStringLiteral("Years");
inline const QString STR_METHOD = QStringLiteral("Method");
inline const QString STR_CONTRIB_METHOD_INI = QStringLiteral("ContribMethod");
inline const QString STR_PERCENT = QStringLiteral("Percent");
inline const QString STR_DOLLAR = QStringLiteral("Dollar");
inline const QString STR_ITEM = QStringLiteral("Item_");
inline const QString STR_PRE_TAX_PERCENT_OF_MAX = QStringLiteral("PreTaxPercentOfMax");

// How a yearly tax transfer amount is set.
inline constexpr unsigned char rttmDollar = 0, rttmTaxBracketLimit = 1, rttmMinAnnualDist = 2;
inline constexpr const char* TaxTransferMethodCaptions[3] = {"Dollar Value per Year", "Tax Bracket Limit", "Annual Minimum Distribution"};
// What a distribution start method's value is.
inline constexpr int sdsvtNone = 0, sdsvtDate = 1, sdsvtAge = 2, sdsvtYears = 3;
// Which years of service a calculation asks for.
enum class TYOSCalcType { yctCurrent, yctRetirement };

} // namespace qarn::engine
