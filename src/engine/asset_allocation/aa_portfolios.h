// Model portfolios: score ranges, rate of return, statistics and their funds or fund families,
// and the portfolio list of a questionnaire with its score grid.
#pragma once

#include "engine/asset_allocation/aa_funds.h"
#include "engine/asset_allocation/aa_score_grid.h"

namespace qarn::engine::asset_allocation {

class TAAPortfolio : public TAASortable {
public:
    TAAPortfolio() { SetROR(0); }
    TAAPortfolio(TAAPortfolioType aPortfolioMethod, int aID, TAAScoringMethod aScoringMethod, const QString& aName,
                 const QString& aDescription, double aLow1, double aHigh1, double aLow2, double aHigh2, double aMean, double aStdDev,
                 double aROR, int aSortOrder);

    // Every field but the sort order, with copies of the families and funds.
    void Assign(const TAAPortfolio& aPortfolio);
    // Throws EQARNError "scoring method not implemented" for a method outside the enumeration.
    bool ScoreInRange(double aScore1, double aScore2) const;
    QString FormattedScoreRange(const QString& aPrefix1, const QString& aPrefix2) const;

    double ROR() const { return FROR; }
    // Also derives the daily growth factors.
    void SetROR(double aROR);
    double DailyROR365() const { return FDailyROR365; }
    double DailyROR366() const { return FDailyROR366; }

    int ID = 0;
    QString Name;
    QString Description;
    TAAPortfolioType PortfolioMethod = TAAPortfolioType::aapmtNormal;
    TAAScoringMethod ScoringMethod = TAAScoringMethod::aasmStandard;
    double Low1 = 0, High1 = 0, Low2 = 0, High2 = 0;
    double Mean = 0, StdDev = 0;
    QStringList Notes;
    TAAFamilyFunds Families;
    TAAFunds Funds;

private:
    double FROR = 0;
    double FDailyROR365 = 1;
    double FDailyROR366 = 1;
};

class TAAPortfolios : public TASSortableList<TAAPortfolio> {
public:
    TAAPortfolios() = default;
    TAAPortfolios(TAAPortfolioType aModelType, TAAStatisticsMethod aStatsMethod, TAAScoringMethod aScoringMethod)
        : ScoringMethod(aScoringMethod), ModelType(aModelType), StatsMethod(aStatsMethod)
    {}

    int Add(std::unique_ptr<TAAPortfolio> aPortfolio) { return append(std::move(aPortfolio)); }
    // An empty portfolio of the plain model.
    TAAPortfolio* Add();
    TAAPortfolio* Add(int aID, const QString& aName, const QString& aDescription, double aLow, double aHigh, double aLow1, double aHigh1,
                      double aMean, double aStdDev, double aROR, int aSortOrder);
    // Throws EQARNError "unable to assign TAAPortfolios to self".
    void Assign(const TAAPortfolios& aPortfolios);

    TAAPortfolio* GetByID(int aID) const;
    bool GetIDExists(int aID) const { return GetByID(aID) != nullptr; }
    TAAFamilyFund* GetFamilyByID(int aID) const;
    // Appends the portfolios whose ranges hold the scores; they stay owned here.
    void GetInRange(std::vector<TAAPortfolio*>& aPortfolios, double aScore1, double aScore2) const;

    int DefaultID() const;
    bool ValidPortfolioID(int aID) const;
    int TotalFundCount() const;

    // Flat indexes across the whole list (portfolios in order, their families and funds in order).
    int GetFamilyIdx(const TAAFamilyFund* aFamily) const;
    void GetFamilyByIdx(int aIdx, TAAPortfolio*& aPortfolio, TAAFamilyFund*& aFamily) const;
    void GetFamilyFundByIdx(int aIdx, TAAPortfolio*& aPortfolio, TAAFamilyFund*& aFamily, TAAFund*& aFund) const;
    void GetPortfolioFundByIdx(int aIdx, int& aPortfolioIdx, TAAFund*& aFund) const;
    int GetFundIdx(const TAAFund* aFund) const;

    bool UseDescrpAsPortName = false;
    bool UseCustomSortOrder = false;
    TAAScoringMethod ScoringMethod = TAAScoringMethod::aasmStandard;
    TAAPortfolioType ModelType = TAAPortfolioType::aapmtNormal;
    TAAStatisticsMethod StatsMethod = TAAStatisticsMethod::aasmNone;
    TAAPortfolioScoreModel ScoreModel = TAAPortfolioScoreModel::aapsmTraditional;
    TPortfolioGridData GridData;

private:
    bool familyStatistics() const;
};

} // namespace qarn::engine::asset_allocation
