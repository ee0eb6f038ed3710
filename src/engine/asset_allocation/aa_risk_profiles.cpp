#include "engine/asset_allocation/aa_risk_profiles.h"

#include "core/number_text.h"

#include <cstdint>

namespace qarn::engine::asset_allocation {

namespace {
void* idObject(int aID) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(aID)); }

QString rateOf(const TAARiskPorfolioYearsOutPortfolio& aCell)
{
    return core::TrimmedPercent(aCell.Portfolio() ? aCell.Portfolio()->ROR() : 0, 4);
}
} // namespace

int ProfileIDOfLine(const core::StringList& aStrs, int aIdx)
{
    return static_cast<int>(reinterpret_cast<std::intptr_t>(aStrs.Objects(aIdx)));
}

int TAASRiskProfileYearsOutPortfolios::Add(std::unique_ptr<TAARiskPorfolioYearsOutPortfolio> aItem)
{
    FItems.push_back(std::move(aItem));
    return Count() - 1;
}

TAARiskPorfolioYearsOutPortfolio* TAASRiskProfileYearsOutPortfolios::Add(int aYears, TAAPortfolio* aPortfolio)
{
    FItems.push_back(std::make_unique<TAARiskPorfolioYearsOutPortfolio>(aYears, aPortfolio));
    return FItems.back().get();
}

TAAPortfolio* TAASRiskProfileYearsOutPortfolios::GetByYearsOut(int aYearsOut) const
{
    if (FItems.empty())
        return nullptr;
    if (aYearsOut < 1)
        return FItems.front()->Portfolio();
    for (std::size_t i = 1; i < FItems.size(); ++i)
        if (FItems[i]->YearsOut() >= aYearsOut)
            return FItems[i]->Portfolio();
    return FItems.back()->Portfolio();
}

QString TAASRiskProfileYearsOutPortfolios::GetPreRetireRORDescrip(double aYearsOut) const
{
    if (FItems.empty())
        return QStringLiteral("N/A");
    const int last = Count() - 1;
    int hi = last;
    for (int k = last; k >= 0; --k)
        if (FItems[static_cast<std::size_t>(k)]->YearsOut() < aYearsOut) {
            hi = std::min(k + 1, last);
            break;
        }
    int lo = 0;
    for (int k = 0; k <= last; ++k)
        if (FItems[static_cast<std::size_t>(k)]->YearsOut() > 0) {
            lo = k;
            break;
        }
    if (lo > hi)
        return {};
    QString text;
    double x = aYearsOut;
    const TAAPortfolio* previous = nullptr;
    for (int k = hi; k >= lo; --k) {
        const TAARiskPorfolioYearsOutPortfolio& cell = *FItems[static_cast<std::size_t>(k)];
        const bool change = k == hi || cell.Portfolio() != previous;
        if (k == hi) {
            text = rateOf(cell);
        } else if (change) {
            text += QStringLiteral(" for ") + core::GetYearsDescription(x - cell.YearsOut(), false, false, false) +
                    QStringLiteral(", and then ") + rateOf(cell);
            x = cell.YearsOut();
        }
        if (k == lo)
            text += QStringLiteral(" until retirement");
        previous = cell.Portfolio();
    }
    return text;
}

QString TAASRiskProfileYearsOutPortfolios::GetRetireRORDesrip(double) const
{
    int leading = 0;
    while (leading < Count() && FItems[static_cast<std::size_t>(leading)]->YearsOut() <= 0)
        ++leading;
    if (leading != 1)
        return QStringLiteral("N/A");
    return rateOf(*FItems.front());
}

void TAARiskProfile::Clear()
{
    ID = -1;
    Name.clear();
    FDefaultProfile = false;
    FProfiles.Clear();
    if (FPortfolios)
        FPortfolios->Clear();
}

void TAARiskProfile::Assign(const TAARiskProfile& aRP)
{
    if (&aRP == this)
        return;
    ID = aRP.ID;
    Name = aRP.Name;
    FDefaultProfile = aRP.FDefaultProfile;
    FProfiles.Clear();
    if (!FPortfolios) {
        const TAAPortfolios* source = aRP.FPortfolios;
        FOwnedPortfolios = source ? std::make_unique<TAAPortfolios>(source->ModelType, source->StatsMethod, source->ScoringMethod)
                                  : std::make_unique<TAAPortfolios>();
        FPortfolios = FOwnedPortfolios.get();
    }
    if (aRP.FPortfolios)
        FPortfolios->Assign(*aRP.FPortfolios);
    for (int i = 0; i < aRP.FProfiles.Count(); ++i) {
        const TAARiskPorfolioYearsOutPortfolio* cell = aRP.FProfiles[i];
        FProfiles.Add(cell->YearsOut(), cell->Portfolio() ? FPortfolios->GetByID(cell->Portfolio()->ID) : nullptr);
    }
}

QString TAARiskProfile::PreRetireRORDescrip(double aYearsOut) const
{
    return FProfiles.Count() == 0 ? QStringLiteral("N/A") : FProfiles.GetPreRetireRORDescrip(aYearsOut);
}

QString TAARiskProfile::RetireRORDescrip(double aYearsOut) const
{
    return FProfiles.Count() == 0 ? QStringLiteral("N/A") : FProfiles.GetRetireRORDesrip(aYearsOut);
}

TAARiskProfile* TAARiskProfiles::Add(int aID, const QString& aName, int aSortOrder, bool aDefault)
{
    auto profile = std::make_unique<TAARiskProfile>(FPortfolios, aID, aName, aDefault);
    profile->SetSortOrder(aSortOrder);
    FItems.push_back(std::move(profile));
    return FItems.back().get();
}

TAARiskProfile* TAARiskProfiles::GetByID(int aID) const
{
    for (const auto& p : FItems)
        if (p->ID == aID)
            return p.get();
    return nullptr;
}

int TAARiskProfiles::DefaultID() const
{
    for (const auto& p : FItems)
        if (p->DefaultProfile())
            return p->ID;
    return -1;
}

void TAARiskProfiles::GetRiskProfiles(core::StringList& aStrs, int aYearsOut, double aScore1, double) const
{
    int column = -1;
    for (int i = 0; i < YearsOut.Count(); ++i)
        if (aYearsOut <= std::max(YearsOut[i], 0)) {
            column = i;
            break;
        }
    if (column < 0)
        return;
    // A cell without a portfolio counts as no cell.
    auto portfolioAt = [column](const TAARiskProfile& aProfile) -> const TAAPortfolio* {
        return column < aProfile.Profiles().Count() ? aProfile.Profiles()[column]->Portfolio() : nullptr;
    };
    auto hasLine = [&aStrs](int aID) {
        for (int i = 0; i < aStrs.Count(); ++i)
            if (ProfileIDOfLine(aStrs, i) == aID)
                return true;
        return false;
    };
    core::StringList fallBack;
    const int n = Count();
    const double score = aScore1;
    for (int k = 0; k < n; ++k) {
        const TAARiskProfile& profile = *FItems[static_cast<std::size_t>(k)];
        const TAAPortfolio* p = portfolioAt(profile);
        if (!p)
            continue;
        const bool suits = (k == 0 && score <= p->High1) || (k == n - 1 && score > p->High1) || (p->Low1 <= score && score <= p->High1);
        if (suits) {
            if (!hasLine(profile.ID))
                aStrs.AddObject(profile.Name, idObject(profile.ID));
            continue;
        }
        if (!aStrs.IsEmpty() || k == n - 1 || score <= p->High1)
            continue;
        const TAARiskProfile& next = *FItems[static_cast<std::size_t>(k + 1)];
        const TAAPortfolio* np = portfolioAt(next);
        if (!np || score >= np->Low1)
            continue;
        const TAARiskProfile& nearer = (np->Low1 - score) < (score - p->High1) ? next : profile;
        fallBack.AddObject(nearer.Name, idObject(nearer.ID));
    }
    if (aStrs.IsEmpty() && !fallBack.IsEmpty())
        aStrs = fallBack;
}

} // namespace qarn::engine::asset_allocation
