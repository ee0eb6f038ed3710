// What the reports read of a TSP account by fund: its balance split over the five individual
// funds, a life-cycle fund's present mix, and the contribution rows per fund or per life-cycle
// holding with their balances today and at retirement.
#pragma once

#include "core/money.h"
#include "federal/tsp/tsp_fund_allocations.h"
#include "federal/tsp/tsp_types.h"

#include <QString>

#include <vector>

namespace qarn::federal {

class TBaseTSPLifeCycleFund;
class TBaseTSPLifeCycleFunds;
class TTSPBaseAccount;

enum class TTSPActType { tatGFCSIFund, tatLifeCycleFund };
enum class TTSPDataValueType { ttdvtContrib, ttdvtCurrBalance, ttdvtRetireBalance };

class TTSPCurrentAlloc {
public:
    explicit TTSPCurrentAlloc(TTSPBaseAccount* aAct, const TBaseTSPLifeCycleFunds* aFunds = nullptr);
    // The account's balance today by individual fund, for the account's fund choice.
    void GetClientAlloc(const TBaseTSPLifeCycleFund& aFund, TTSPFundAllocs& aAllocation) const;
    // A registered fund's mix today, as 100,000.00 split over the funds; nothing for an unknown ID.
    void GetLifeCycleAlloc(int aID, TTSPFundAllocs& aAllocation) const;

private:
    TTSPBaseAccount* act_;
    const TBaseTSPLifeCycleFunds* funds_;
};

struct TTSPActFundContrib {
    TTSPActType ActType = TTSPActType::tatGFCSIFund;
    TGFCSIFundType FundType = TGFCSIFundType::tspG;
    TTSPActTaxType TaxType = TTSPActTaxType::tspattPreTax;
    int LifeCycleID = 0;
    core::Money EEPayContrib, EEYearContrib, ERPayContrib, ERYearContrib, CurrentBalance, RetireBalance;
    // The fund letter, or the life-cycle fund's name ("(unassigned)" when it is not registered).
    QString Name(const TBaseTSPLifeCycleFunds& aFunds) const;
    core::Money TtlPayContrib() const { return EEPayContrib + ERPayContrib; }
    core::Money TtlYearContrib() const { return EEYearContrib + ERYearContrib; }
    core::Money GetValueByType(TTSPDataValueType aType) const;
};

class TTSPActFundContribs {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    const TTSPActFundContrib& Items(int i) const { return items_.at(i); }
    void Add(const TTSPActFundContrib& aItem) { items_.push_back(aItem); }
    void Add(TGFCSIFundType aFundType, TTSPActTaxType aTaxType, core::Money aEEPay, core::Money aEEYear, core::Money aERPay,
             core::Money aERYear, core::Money aCurrBalance, core::Money aRetireBalance);
    void Add(int aLifeCycleID, TTSPActTaxType aTaxType, core::Money aEEPay, core::Money aEEYear, core::Money aERPay, core::Money aERYear,
             core::Money aCurrBalance, core::Money aRetireBalance);

private:
    std::vector<TTSPActFundContrib> items_;
};

class TTSPContribAlloc {
public:
    explicit TTSPContribAlloc(TTSPBaseAccount* aAct) : act_(aAct) {}
    // Rows with anything to show: per individual fund (and life-cycle holding) for a custom
    // choice, else one row for the account's fund.
    void GetContribInfo(const TBaseTSPLifeCycleFund& aFund, TTSPActFundContribs& aContribs) const;

private:
    TTSPBaseAccount* act_;
};

} // namespace qarn::federal
