// The order in which a projection draws on its accounts after retirement: per-year account lists
// that override the default tax-neutral criteria, stored as INI text with the client's pension
// data, and the sort that applies them.
#pragma once

#include "core/mem_ini.h"
#include "core/money.h"
#include "plans/vocabulary/vocabulary.h"
#include "settings/withdrawal_priority.h"

#include <QStringList>

#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>
#include <vector>

namespace qarn::engine {

using settings::TRetireTaxNeutralDistPriority;
using settings::TTaxNeutralDistSetup;

// What the withdrawal order asks of an account that pays out (the projection adapts each account).
class IRetireActDistSortOptions {
public:
    virtual ~IRetireActDistSortOptions() = default;
    virtual core::Money DistBalance() const = 0;
    virtual bool HasDistROR() const = 0;
    virtual double DistROR() const = 0;
    virtual const void* DistAccount() const = 0;
    virtual plans::TRetirePayoutMethod DistPayoutMethod() const = 0;
    virtual bool HasDistPayoutMethod() const = 0;
    virtual int DistActID() const = 0;
};

// The account categories the tax-neutral criteria rank.
enum class TDistActCategory { dacRetirePlan, dacSavings, dacSideFund, dacDBCash, dacOther };

// One account as the sort sees it.
struct TDistSortEntry {
    const IRetireActDistSortOptions* Options = nullptr;
    QString InternalName; // class name, "_", ActID, "S" for the spouse's
    TDistActCategory Category = TDistActCategory::dacOther;
    int PaycheckActType = 0;
    bool IsSideFund() const { return Category == TDistActCategory::dacSideFund; }
};

class TRetireDateActPriorty {
public:
    explicit TRetireDateActPriorty(int aYear = 0) : Year(aYear) {}
    int Year;
    QStringList Acts;
    void LoadFromINIFile(const QString& aSectionName, const core::MemIni& aIF);
    void SaveToINIFile(const QString& aSectionName, core::MemIni& aIF) const;
};

// Kept sorted by year, ascending.
class TRetireDateActPriorties {
public:
    TRetireDateActPriorty& Add();
    TRetireDateActPriorty& Add(std::unique_ptr<TRetireDateActPriorty> aItem);
    // The year's entry (created when missing); its accounts are replaced when given.
    TRetireDateActPriorty& Add(int aYear, const QStringList* aActs);
    void Assign(const TRetireDateActPriorties& aItem);
    int GetYearIndex(int aYear) const;
    bool HasYearInList(int aYear) const { return GetYearIndex(aYear) >= 0; }
    bool ClearCustomizationForYear(int aYear);
    void Clear() { FItems.clear(); }
    int Count() const { return static_cast<int>(FItems.size()); }
    const TRetireDateActPriorty& Items(int i) const { return *FItems[i]; }
    // The latest entry whose year is not after aYear (taken as an unsigned 16-bit number).
    const TRetireDateActPriorty* PriorityForYear(int aYear) const;
    void LoadFromINIFile(const core::MemIni& aIF);
    void SaveToINIFile(core::MemIni& aIF) const;

private:
    void sortByYear();
    std::vector<std::unique_ptr<TRetireDateActPriorty>> FItems;
};

class TRetireActDistMgr;

class TTaxNeutralCompareActs {
public:
    // Negative puts aAct1 first. A strict weak ordering: every criterion compares one key of each
    // account, so the sort is consistent whatever the criteria.
    static int CompareActSortOrder(const TTaxNeutralDistSetup& aConfig, const TDistSortEntry& aAct1, const TDistSortEntry& aAct2);
};

class TTaxNeutralConfig {
public:
    explicit TTaxNeutralConfig(TRetireActDistMgr* aDistMgr) : DistMgr(aDistMgr) { DefaultDist.Priorities.clear(); }
    TTaxNeutralDistSetup DefaultDist;
    TRetireDateActPriorties Years;
    TRetireActDistMgr* DistMgr;
    bool FAllowAccessToRestricedDistFunds = false;
    bool FAllowAccessToRestricedTaxFunds = false;

    void SetOrder(int aYear, const QStringList& aActs);
    void Assign(const TTaxNeutralConfig& aItem);
    void Clear() { Years.Clear(); }
    void SaveToINIFile(core::MemIni& aIF) const { Years.SaveToINIFile(aIF); }
    void LoadFromINIFile(const core::MemIni& aIF) { Years.LoadFromINIFile(aIF); }
    bool HasYearInList(int aYear) const { return Years.HasYearInList(aYear); }
    bool HasCustomizationForYear(int aYear) const { return Years.HasYearInList(aYear); }
    bool GetHasPostRetirementSortOrder(int aRetireYear) const;

    // Sorts in place with a stable sort: accounts equal on every key keep their order.
    void SortRetireActs(int aYear, std::vector<TDistSortEntry>& aRetireActs) const;
    void SortRetireActs(std::vector<TDistSortEntry>& aRetireActs) const { SortRetireActs(0, aRetireActs); }
    // The same for a caller's own account list, given how to see each account.
    template <typename T, typename KeyFn> void SortRetireActs(int aYear, std::vector<T>& aActs, KeyFn key) const
    {
        std::vector<TDistSortEntry> keys;
        keys.reserve(aActs.size());
        for (const T& a : aActs)
            keys.push_back(key(a));
        std::vector<std::size_t> order(aActs.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        const TRetireDateActPriorty* custom = Years.PriorityForYear(aYear);
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return compare(custom, keys[a], keys[b]) < 0; });
        std::vector<T> sorted;
        sorted.reserve(aActs.size());
        for (std::size_t i : order)
            sorted.push_back(aActs[i]);
        aActs = std::move(sorted);
    }

private:
    int compare(const TRetireDateActPriorty* custom, const TDistSortEntry& a, const TDistSortEntry& b) const;
};

class TRetireActDistMgr {
public:
    TRetireActDistMgr() : TaxNeutral(this) {}
    TTaxNeutralConfig TaxNeutral;
    std::function<void(TRetireActDistMgr*)> OnChanged;

    void Assign(const TRetireActDistMgr& aItem) { TaxNeutral.Assign(aItem.TaxNeutral); }
    // The settings' tax-neutral part, without notification.
    void AssignDefaultsDist(const settings::TRetireActDistPriority& aDefaults) { TaxNeutral.DefaultDist.Assign(aDefaults.TaxNeutral); }
    void LoadFromINIFile(const core::MemIni& aIF) { TaxNeutral.LoadFromINIFile(aIF); }
    void SaveToINIFile(core::MemIni& aIF) const { TaxNeutral.SaveToINIFile(aIF); }

    bool AllowAccessToRestricedDistFunds() const { return FAllowAccessToRestricedDistFunds; }
    void SetAllowAccessToRestricedDistFunds(bool v);
    bool AllowAccessToRestricedTaxFunds() const { return FAllowAccessToRestricedTaxFunds; }
    void SetAllowAccessToRestricedTaxFunds(bool v);
    bool BracketSensative() const { return FBracketSensative; }
    void SetBracketSensative(bool v);
    plans::TRetireAccountRequestType HighRequestType() const;
    bool HasCustomOrdering() const { return TaxNeutral.Years.Count() > 0; }
    bool GetHasCustomizationForYear(int aYear) const { return TaxNeutral.HasCustomizationForYear(aYear); }
    void ClearCustomOrdering();
    void ClearCustomOrderingForYear(int aYear);
    void DoChanged();

private:
    bool FAllowAccessToRestricedDistFunds = false;
    bool FAllowAccessToRestricedTaxFunds = false;
    bool FBracketSensative = true;
};

} // namespace qarn::engine
