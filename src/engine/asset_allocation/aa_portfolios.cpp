#include "engine/asset_allocation/aa_portfolios.h"

#include "core/errors.h"
#include "core/number_text.h"
#include "core/numbers.h"

namespace qarn::engine::asset_allocation {

using core::TrimmedValue;

TAAPortfolio::TAAPortfolio(TAAPortfolioType aPortfolioMethod, int aID, TAAScoringMethod aScoringMethod, const QString& aName,
                           const QString& aDescription, double aLow1, double aHigh1, double aLow2, double aHigh2, double aMean,
                           double aStdDev, double aROR, int aSortOrder)
    : ID(aID), Name(aName), Description(aDescription), PortfolioMethod(aPortfolioMethod), ScoringMethod(aScoringMethod), Low1(aLow1),
      High1(aHigh1), Low2(aLow2), High2(aHigh2), Mean(aMean), StdDev(aStdDev)
{
    FSortOrder = aSortOrder;
    SetROR(aROR);
}

void TAAPortfolio::SetROR(double aROR)
{
    FROR = aROR;
    FDailyROR365 = core::DeAnnualizeReturn(aROR, 365) + 1;
    FDailyROR366 = core::DeAnnualizeReturn(aROR, 366) + 1;
}

void TAAPortfolio::Assign(const TAAPortfolio& aPortfolio)
{
    if (&aPortfolio == this)
        return;
    ID = aPortfolio.ID;
    Name = aPortfolio.Name;
    Description = aPortfolio.Description;
    PortfolioMethod = aPortfolio.PortfolioMethod;
    ScoringMethod = aPortfolio.ScoringMethod;
    Low1 = aPortfolio.Low1;
    High1 = aPortfolio.High1;
    Low2 = aPortfolio.Low2;
    High2 = aPortfolio.High2;
    Mean = aPortfolio.Mean;
    StdDev = aPortfolio.StdDev;
    SetROR(aPortfolio.FROR);
    Notes = aPortfolio.Notes;
    Families.Assign(aPortfolio.Families);
    Funds.Assign(aPortfolio.Funds);
}

bool TAAPortfolio::ScoreInRange(double aScore1, double aScore2) const
{
    switch (ScoringMethod) {
    case TAAScoringMethod::aasmStandard: return Low1 <= aScore1 && aScore1 <= High1;
    case TAAScoringMethod::aasmTwoSeparateValues: return Low1 <= aScore1 && aScore1 <= High1 && Low2 <= aScore2 && aScore2 <= High2;
    case TAAScoringMethod::aasmLowestOfTwo:
        if (aScore1 <= aScore2)
            return Low1 <= aScore1 && aScore1 <= High1;
        return Low2 <= aScore2 && aScore2 <= High2;
    }
    throw core::EQARNError(QStringLiteral("scoring method not implemented"));
}

QString TAAPortfolio::FormattedScoreRange(const QString& aPrefix1, const QString& aPrefix2) const
{
    if (ScoringMethod == TAAScoringMethod::aasmStandard)
        return QStringLiteral("%1 [%2 to %3]").arg(Name, TrimmedValue(Low1), TrimmedValue(High1));
    const QString separator = ScoringMethod == TAAScoringMethod::aasmTwoSeparateValues ? QStringLiteral(",") : QStringLiteral(" OR");
    if (!aPrefix1.isEmpty() && !aPrefix2.isEmpty())
        return QStringLiteral("%1 %2 to %3%4 %5 %6 to %7 ")
            .arg(aPrefix1, TrimmedValue(Low1), TrimmedValue(High1), separator, aPrefix2, TrimmedValue(Low2), TrimmedValue(High2));
    return QStringLiteral("%1 [%2 to %3%4 %5 to %6]")
        .arg(Name, TrimmedValue(Low1), TrimmedValue(High1), separator, TrimmedValue(Low2), TrimmedValue(High2));
}

TAAPortfolio* TAAPortfolios::Add()
{
    FItems.push_back(std::make_unique<TAAPortfolio>());
    return FItems.back().get();
}

TAAPortfolio* TAAPortfolios::Add(int aID, const QString& aName, const QString& aDescription, double aLow, double aHigh, double aLow1,
                                 double aHigh1, double aMean, double aStdDev, double aROR, int aSortOrder)
{
    FItems.push_back(std::make_unique<TAAPortfolio>(ModelType, aID, ScoringMethod, aName, aDescription, aLow, aHigh, aLow1, aHigh1, aMean,
                                                    aStdDev, aROR, aSortOrder));
    return FItems.back().get();
}

void TAAPortfolios::Assign(const TAAPortfolios& aPortfolios)
{
    if (&aPortfolios == this)
        throw core::EQARNError(QStringLiteral("unable to assign TAAPortfolios to self"));
    Clear();
    UseDescrpAsPortName = aPortfolios.UseDescrpAsPortName;
    UseCustomSortOrder = aPortfolios.UseCustomSortOrder;
    ScoringMethod = aPortfolios.ScoringMethod;
    ModelType = aPortfolios.ModelType;
    StatsMethod = aPortfolios.StatsMethod;
    ScoreModel = aPortfolios.ScoreModel;
    GridData.Assign(aPortfolios.GridData);
    for (const auto& source : aPortfolios)
        Add()->Assign(*source);
}

TAAPortfolio* TAAPortfolios::GetByID(int aID) const
{
    for (const auto& p : FItems)
        if (p->ID == aID)
            return p.get();
    return nullptr;
}

TAAFamilyFund* TAAPortfolios::GetFamilyByID(int aID) const
{
    for (const auto& p : FItems)
        if (TAAFamilyFund* f = p->Families.GetByID(aID))
            return f;
    return nullptr;
}

void TAAPortfolios::GetInRange(std::vector<TAAPortfolio*>& aPortfolios, double aScore1, double aScore2) const
{
    for (const auto& p : FItems)
        if (p->ScoreInRange(aScore1, aScore2))
            aPortfolios.push_back(p.get());
}

bool TAAPortfolios::familyStatistics() const
{
    return ModelType == TAAPortfolioType::aapmtFamilyFunds &&
           (StatsMethod == TAAStatisticsMethod::aasmFamilyFund || StatsMethod == TAAStatisticsMethod::aasmFund);
}

int TAAPortfolios::DefaultID() const
{
    if (FItems.empty())
        return -1;
    if (familyStatistics())
        return FItems.front()->Families.IsEmpty() ? -1 : FItems.front()->Families[0]->ID;
    return FItems.front()->ID;
}

bool TAAPortfolios::ValidPortfolioID(int aID) const
{
    if (FItems.empty())
        return true;
    if (familyStatistics()) {
        if (FItems.front()->Families.IsEmpty())
            return true;
        return GetFamilyByID(aID) != nullptr;
    }
    return GetIDExists(aID);
}

int TAAPortfolios::TotalFundCount() const
{
    int count = 0;
    for (const auto& p : FItems)
        count += ModelType == TAAPortfolioType::aapmtFamilyFunds ? p->Families.TotalFundCount() : p->Funds.Count();
    return count;
}

int TAAPortfolios::GetFamilyIdx(const TAAFamilyFund* aFamily) const
{
    int idx = 0;
    for (const auto& p : FItems)
        for (const auto& f : p->Families) {
            if (f.get() == aFamily)
                return idx;
            ++idx;
        }
    return -1;
}

void TAAPortfolios::GetFamilyByIdx(int aIdx, TAAPortfolio*& aPortfolio, TAAFamilyFund*& aFamily) const
{
    aPortfolio = nullptr;
    aFamily = nullptr;
    int idx = 0;
    for (const auto& p : FItems)
        for (const auto& f : p->Families) {
            if (idx++ == aIdx) {
                aPortfolio = p.get();
                aFamily = f.get();
                return;
            }
        }
}

void TAAPortfolios::GetFamilyFundByIdx(int aIdx, TAAPortfolio*& aPortfolio, TAAFamilyFund*& aFamily, TAAFund*& aFund) const
{
    aPortfolio = nullptr;
    aFamily = nullptr;
    aFund = nullptr;
    int idx = 0;
    for (const auto& p : FItems)
        for (const auto& f : p->Families)
            for (const auto& fund : f->Funds) {
                if (idx++ == aIdx) {
                    aPortfolio = p.get();
                    aFamily = f.get();
                    aFund = fund.get();
                    return;
                }
            }
}

void TAAPortfolios::GetPortfolioFundByIdx(int aIdx, int& aPortfolioIdx, TAAFund*& aFund) const
{
    aPortfolioIdx = -1;
    aFund = nullptr;
    int idx = 0;
    for (int i = 0; i < Count(); ++i)
        for (const auto& fund : FItems[static_cast<std::size_t>(i)]->Funds) {
            if (idx++ == aIdx) {
                aPortfolioIdx = i;
                aFund = fund.get();
                return;
            }
        }
}

int TAAPortfolios::GetFundIdx(const TAAFund* aFund) const
{
    int idx = 0;
    for (const auto& p : FItems) {
        if (ModelType == TAAPortfolioType::aapmtFamilyFunds) {
            for (const auto& f : p->Families)
                for (const auto& fund : f->Funds) {
                    if (fund.get() == aFund)
                        return idx;
                    ++idx;
                }
        } else {
            for (const auto& fund : p->Funds) {
                if (fund.get() == aFund)
                    return idx;
                ++idx;
            }
        }
    }
    return -1;
}

} // namespace qarn::engine::asset_allocation
