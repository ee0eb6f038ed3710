// The withdrawal-order settings: ranked tax-neutral criteria, the payout-method ranking and the
// tax-wise orders of account tax types per bracket method, with their INI form in the agent's
// settings.
#pragma once

#include "core/mem_ini.h"
#include "plans/vocabulary/vocabulary.h"

#include <QList>

#include <array>

namespace qarn::settings {

enum class TRetireTaxNeutralDistPriority {
    rtndpLowerRetireROR,
    rtndpHigherRetireROR,
    rtndpLowerRetireBalance,
    rtndpHigherRetireBalance,
    rtndpRetireActs,
    rtndpSavingsActs,
    rtndpSideFund,
    rtndpPayoutMethod,
    rtndpDBCashAct,
    rtndpIncomeAnnuity
};
inline constexpr int kTaxNeutralDistPriorityCount = 10;
inline constexpr std::array<const char*, 10> TRetireTaxNeutralDistPriorityTexts = {"Lower Retire Rate-of-Return",
                                                                                   "Higher Retire Rate-of-Return",
                                                                                   "Smaller Retirement Balance",
                                                                                   "Larger Retirement Balance",
                                                                                   "Retirement Plans",
                                                                                   "Savings Accounts",
                                                                                   "Side Fund",
                                                                                   "Payout Method",
                                                                                   "DB Cash Account",
                                                                                   "Income Annuity"};
inline constexpr std::array<const char*, 3> TTaxWiseDistPrioirtyMethodTexts = {"Disregard Brackets", "Below Threshold", "Above Threshold"};

using plans::TRetirePayoutMethod;
using plans::TRetireTaxWiseDistPriority;
using plans::TTaxWiseDistPrioirtyMethod;

class TTaxNeutralDistPriroties : public QList<TRetireTaxNeutralDistPriority> {
public:
    // Skips rtndpIncomeAnnuity and values already present.
    void Add(std::initializer_list<TRetireTaxNeutralDistPriority> values);
    void AddDefaultItems();
    void Assign(const TTaxNeutralDistPriroties& other) { QList::operator=(other); }
};

class TRetirePayoutMethods : public QList<TRetirePayoutMethod> {
public:
    // Every method but rpmAnnuitize, rpmTSPAnnuity and rpmMarketResponsive, in enumeration order.
    TRetirePayoutMethods();
    void Assign(const TRetirePayoutMethods& other) { QList::operator=(other); }
};

struct TTaxNeutralDistSetup {
    TTaxNeutralDistPriroties Priorities;
    TRetirePayoutMethods PayoutMethodPriority;
    void Assign(const TTaxNeutralDistSetup& other) { *this = other; }
};

class TTaxWiseDistPriorities : public QList<TRetireTaxWiseDistPriority> {
public:
    explicit TTaxWiseDistPriorities(TTaxWiseDistPrioirtyMethod aMethod) : FMethod(aMethod) { AssignDefaultItems(); }
    TTaxWiseDistPrioirtyMethod Method() const { return FMethod; }
    void AssignDefaultItems();
    void AddMissingItems();
    void Add(std::initializer_list<TRetireTaxWiseDistPriority> values);
    bool Exists(TRetireTaxWiseDistPriority aPriority) const { return contains(aPriority); }
    void Assign(const TTaxWiseDistPriorities& other, bool aCheckAlLExist);
    // The enumeration names, each followed by ",".
    QString CommaText() const;

private:
    TTaxWiseDistPrioirtyMethod FMethod;
};

class TTaxWiseBaseActTypeDistOrder {
public:
    TTaxWiseBaseActTypeDistOrder();
    static constexpr int PriorityCount = 3;
    TTaxWiseDistPriorities& GetPriority(TTaxWiseDistPrioirtyMethod m) { return FPriorities[static_cast<int>(m)]; }
    TTaxWiseDistPriorities& GetAllowDist(TTaxWiseDistPrioirtyMethod m) { return FAllowed[static_cast<int>(m)]; }
    const TTaxWiseDistPriorities& GetPriority(TTaxWiseDistPrioirtyMethod m) const { return FPriorities[static_cast<int>(m)]; }
    const TTaxWiseDistPriorities& GetAllowDist(TTaxWiseDistPrioirtyMethod m) const { return FAllowed[static_cast<int>(m)]; }
    TTaxWiseDistPriorities& GetPriorityByIdx(int aIdx) { return FPriorities[aIdx]; }
    void Assign(const TTaxWiseBaseActTypeDistOrder& other);

private:
    std::array<TTaxWiseDistPriorities, 3> FPriorities;
    std::array<TTaxWiseDistPriorities, 3> FAllowed;
};

struct TTaxWiseActTypeDistSetup {
    TTaxWiseBaseActTypeDistOrder ActTypeConfig;
    void Assign(const TTaxWiseActTypeDistSetup& other) { ActTypeConfig.Assign(other.ActTypeConfig); }
};

class TRetireActDistPriority {
public:
    TTaxNeutralDistSetup TaxNeutral;
    TTaxWiseActTypeDistSetup TaxWise;
    void Assign(const TRetireActDistPriority& other)
    {
        TaxNeutral.Assign(other.TaxNeutral);
        TaxWise.Assign(other.TaxWise);
    }
    // The agent's stored orders under the gap calculator's section names; anything unusable
    // falls back to the defaults.
    void LoadFromIni(const core::MemIni& ini);
    void SaveToIni(core::MemIni& ini) const;
};

} // namespace qarn::settings
