#include "engine/withdrawal_order.h"

#include "core/ini_text_escape.h"
#include "core/mem_ini_streams.h"

#include <spdlog/spdlog.h>

namespace qarn::engine {

using plans::TRetirePayoutMethod;

namespace {
const QString kSection = QStringLiteral("ActPriority-ByDate");

int sign(double d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }

TRetireTaxNeutralDistPriority criterionOf(TDistActCategory c)
{
    switch (c) {
    case TDistActCategory::dacRetirePlan: return TRetireTaxNeutralDistPriority::rtndpRetireActs;
    case TDistActCategory::dacSavings: return TRetireTaxNeutralDistPriority::rtndpSavingsActs;
    case TDistActCategory::dacSideFund: return TRetireTaxNeutralDistPriority::rtndpSideFund;
    case TDistActCategory::dacDBCash: return TRetireTaxNeutralDistPriority::rtndpDBCashAct;
    case TDistActCategory::dacOther: break;
    }
    return TRetireTaxNeutralDistPriority::rtndpIncomeAnnuity;
}

// Position of the account's category among the criteria; categories left out of the list come
// after the listed ones, other kinds of account last.
int categoryRank(const TTaxNeutralDistSetup& config, const TDistSortEntry& e)
{
    if (e.Category == TDistActCategory::dacOther)
        return 99;
    const qsizetype at = config.Priorities.indexOf(criterionOf(e.Category));
    return at < 0 ? 98 : static_cast<int>(at);
}

// Position in the payout-method ranking; methods not ranked come after the ranked ones.
int payoutRank(const TTaxNeutralDistSetup& config, TRetirePayoutMethod m)
{
    const qsizetype at = config.PayoutMethodPriority.indexOf(m);
    return at < 0 ? static_cast<int>(config.PayoutMethodPriority.size()) : static_cast<int>(at);
}
} // namespace

// --- per-year orders ---

void TRetireDateActPriorty::LoadFromINIFile(const QString& aSectionName, const core::MemIni& aIF)
{
    Year = aIF.ReadInteger(aSectionName, "Year", -1);
    QString text;
    try {
        text = core::URLDecodeText(aIF.ReadString(aSectionName, "Accounts", QString()));
    } catch (const std::exception&) {
        text.clear(); // a damaged list orders nothing
    }
    Acts = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

void TRetireDateActPriorty::SaveToINIFile(const QString& aSectionName, core::MemIni& aIF) const
{
    aIF.WriteInteger(aSectionName, "Year", Year);
    QString text;
    for (const QString& line : Acts)
        text += line + QStringLiteral("\r\n");
    aIF.WriteString(aSectionName, "Accounts", core::URLEncodeText(text));
}

void TRetireDateActPriorties::sortByYear()
{
    std::stable_sort(FItems.begin(), FItems.end(), [](const auto& a, const auto& b) { return a->Year < b->Year; });
}

TRetireDateActPriorty& TRetireDateActPriorties::Add() { return Add(std::make_unique<TRetireDateActPriorty>(0)); }

TRetireDateActPriorty& TRetireDateActPriorties::Add(std::unique_ptr<TRetireDateActPriorty> aItem)
{
    TRetireDateActPriorty* item = aItem.get();
    FItems.push_back(std::move(aItem));
    sortByYear();
    return *item;
}

TRetireDateActPriorty& TRetireDateActPriorties::Add(int aYear, const QStringList* aActs)
{
    const int at = GetYearIndex(aYear);
    TRetireDateActPriorty& entry = at >= 0 ? *FItems[at] : Add(std::make_unique<TRetireDateActPriorty>(aYear));
    if (aActs)
        entry.Acts = *aActs;
    return entry;
}

void TRetireDateActPriorties::Assign(const TRetireDateActPriorties& aItem)
{
    Clear();
    for (const auto& e : aItem.FItems)
        Add(e->Year, &e->Acts);
}

int TRetireDateActPriorties::GetYearIndex(int aYear) const
{
    for (int i = 0; i < Count(); ++i)
        if (FItems[i]->Year == aYear)
            return i;
    return -1;
}

bool TRetireDateActPriorties::ClearCustomizationForYear(int aYear)
{
    const int at = GetYearIndex(aYear);
    if (at < 0)
        return false;
    FItems.erase(FItems.begin() + at);
    return true;
}

const TRetireDateActPriorty* TRetireDateActPriorties::PriorityForYear(int aYear) const
{
    const int year = static_cast<quint16>(aYear);
    for (int i = Count() - 1; i >= 0; --i)
        if (FItems[i]->Year <= year)
            return FItems[i].get();
    return nullptr;
}

void TRetireDateActPriorties::LoadFromINIFile(const core::MemIni& aIF)
{
    const int n = aIF.ReadInteger(kSection, "Count", Count());
    for (int i = 1; i <= n; ++i) {
        auto entry = std::make_unique<TRetireDateActPriorty>();
        entry->LoadFromINIFile(QStringLiteral("%1_%2").arg(kSection).arg(i), aIF);
        FItems.push_back(std::move(entry));
    }
    sortByYear();
}

void TRetireDateActPriorties::SaveToINIFile(core::MemIni& aIF) const
{
    core::EraseIniSectionsContaining(aIF, kSection);
    aIF.WriteInteger(kSection, "Count", Count());
    for (int i = 0; i < Count(); ++i)
        FItems[i]->SaveToINIFile(QStringLiteral("%1_%2").arg(kSection).arg(i + 1), aIF);
}

// --- the comparison ---

int TTaxNeutralCompareActs::CompareActSortOrder(const TTaxNeutralDistSetup& aConfig, const TDistSortEntry& aAct1,
                                                const TDistSortEntry& aAct2)
{
    const IRetireActDistSortOptions* a = aAct1.Options;
    const IRetireActDistSortOptions* b = aAct2.Options;
    if (&aAct1 == &aAct2 || (a && a == b))
        return 0;
    for (TRetireTaxNeutralDistPriority criterion : aConfig.Priorities) {
        int result = 0;
        switch (criterion) {
        case TRetireTaxNeutralDistPriority::rtndpLowerRetireROR:
        case TRetireTaxNeutralDistPriority::rtndpHigherRetireROR: {
            const bool hasA = a && a->HasDistROR(), hasB = b && b->HasDistROR();
            if (hasA != hasB)
                return hasA ? -1 : 1; // an account without a rate comes after those with one
            if (!hasA)
                break;
            result = sign(a->DistROR() - b->DistROR());
            if (criterion == TRetireTaxNeutralDistPriority::rtndpHigherRetireROR)
                result = -result;
            break;
        }
        case TRetireTaxNeutralDistPriority::rtndpLowerRetireBalance:
        case TRetireTaxNeutralDistPriority::rtndpHigherRetireBalance: {
            const core::Money ba = a ? a->DistBalance() : core::Money(), bb = b ? b->DistBalance() : core::Money();
            result = ba < bb ? -1 : (bb < ba ? 1 : 0);
            if (criterion == TRetireTaxNeutralDistPriority::rtndpHigherRetireBalance)
                result = -result;
            break;
        }
        case TRetireTaxNeutralDistPriority::rtndpPayoutMethod: {
            const bool hasA = a && a->HasDistPayoutMethod(), hasB = b && b->HasDistPayoutMethod();
            if (hasA != hasB)
                return hasA ? -1 : 1;
            if (hasA)
                result = payoutRank(aConfig, a->DistPayoutMethod()) - payoutRank(aConfig, b->DistPayoutMethod());
            break;
        }
        case TRetireTaxNeutralDistPriority::rtndpRetireActs:
        case TRetireTaxNeutralDistPriority::rtndpSavingsActs:
        case TRetireTaxNeutralDistPriority::rtndpSideFund:
        case TRetireTaxNeutralDistPriority::rtndpDBCashAct: result = categoryRank(aConfig, aAct1) - categoryRank(aConfig, aAct2); break;
        case TRetireTaxNeutralDistPriority::rtndpIncomeAnnuity: break;
        }
        if (result != 0)
            return result;
    }
    if (aAct1.IsSideFund() != aAct2.IsSideFund())
        return aAct1.IsSideFund() ? -1 : 1;
    const int byName = aAct1.InternalName.compare(aAct2.InternalName, Qt::CaseInsensitive);
    if (byName != 0)
        return byName;
    return aAct1.PaycheckActType - aAct2.PaycheckActType;
}

// --- TTaxNeutralConfig ---

int TTaxNeutralConfig::compare(const TRetireDateActPriorty* custom, const TDistSortEntry& a, const TDistSortEntry& b) const
{
    if (&a == &b)
        return 0;
    if (custom) {
        auto position = [custom](const QString& name) {
            for (int i = 0; i < custom->Acts.size(); ++i)
                if (custom->Acts[i].compare(name, Qt::CaseInsensitive) == 0)
                    return i;
            return -1;
        };
        const int d = position(a.InternalName) - position(b.InternalName);
        if (d != 0)
            return d;
    }
    return TTaxNeutralCompareActs::CompareActSortOrder(DefaultDist, a, b);
}

void TTaxNeutralConfig::SortRetireActs(int aYear, std::vector<TDistSortEntry>& aRetireActs) const
{
    if (const TRetireDateActPriorty* custom = Years.PriorityForYear(aYear))
        spdlog::debug("Sort Index Order: {}", custom->Acts.join(QLatin1Char(',')).toStdString());
    SortRetireActs(aYear, aRetireActs, [](const TDistSortEntry& e) { return e; });
}

void TTaxNeutralConfig::SetOrder(int aYear, const QStringList& aActs)
{
    Years.Add(aYear, &aActs);
    if (DistMgr)
        DistMgr->DoChanged();
}

void TTaxNeutralConfig::Assign(const TTaxNeutralConfig& aItem)
{
    DefaultDist.Assign(aItem.DefaultDist);
    Years.Assign(aItem.Years);
    FAllowAccessToRestricedDistFunds = aItem.FAllowAccessToRestricedDistFunds;
    FAllowAccessToRestricedTaxFunds = aItem.FAllowAccessToRestricedTaxFunds;
}

bool TTaxNeutralConfig::GetHasPostRetirementSortOrder(int aRetireYear) const
{
    for (int i = 0; i < Years.Count(); ++i)
        if (Years.Items(i).Year > aRetireYear)
            return true;
    return false;
}

// --- TRetireActDistMgr ---

void TRetireActDistMgr::SetAllowAccessToRestricedDistFunds(bool v)
{
    if (v != FAllowAccessToRestricedDistFunds) {
        FAllowAccessToRestricedDistFunds = v;
        DoChanged();
    }
}

void TRetireActDistMgr::SetAllowAccessToRestricedTaxFunds(bool v)
{
    if (v != FAllowAccessToRestricedTaxFunds) {
        FAllowAccessToRestricedTaxFunds = v;
        DoChanged();
    }
}

void TRetireActDistMgr::SetBracketSensative(bool v)
{
    if (v != FBracketSensative) {
        FBracketSensative = v;
        DoChanged();
    }
}

plans::TRetireAccountRequestType TRetireActDistMgr::HighRequestType() const
{
    return FAllowAccessToRestricedDistFunds ? plans::TRetireAccountRequestType::rartUnrestrictedNeed
                                            : plans::TRetireAccountRequestType::rartRestrictedNeed;
}

void TRetireActDistMgr::ClearCustomOrdering()
{
    if (!HasCustomOrdering())
        return;
    TaxNeutral.Clear();
    DoChanged();
}

void TRetireActDistMgr::ClearCustomOrderingForYear(int aYear)
{
    if (TaxNeutral.Years.ClearCustomizationForYear(aYear))
        DoChanged();
}

void TRetireActDistMgr::DoChanged()
{
    if (OnChanged)
        OnChanged(this);
}

} // namespace qarn::engine
