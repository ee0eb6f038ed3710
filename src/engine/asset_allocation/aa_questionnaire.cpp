#include "engine/asset_allocation/aa_questionnaire.h"

#include "core/number_text.h"

namespace qarn::engine::asset_allocation {

TAAQuestionnaire::TAAQuestionnaire() = default;

TAAQuestionnaire::TAAQuestionnaire(int aID, const QString& aName, TAAPortfolioType aPortfolioMethod, TAAStatisticsMethod aStatsMethod,
                                   TAAScoringMethod aScoringMethod, const QString& aScore1Prefix, const QString& aScore2Prefix,
                                   bool aHasQuestionnaire)
    : ID(aID), Name(aName), PortfolioMethod(aPortfolioMethod), ScoringMethod(aScoringMethod), StatsMethod(aStatsMethod),
      Score1Prefix(aScore1Prefix), Score2Prefix(aScore2Prefix), HasQuestionnaire(aHasQuestionnaire),
      Models(aPortfolioMethod, aStatsMethod, aScoringMethod)
{}

void TAAQuestionnaire::GetIDsInRange(core::TIntegerList& aIDs, double aScore1, double aScore2) const
{
    for (const auto& p : Models) {
        bool taken = false;
        switch (ScoringMethod) {
        case TAAScoringMethod::aasmTwoSeparateValues:
            taken = p->Low1 <= aScore1 && aScore1 <= p->High1 && p->Low2 <= aScore2 && aScore2 <= p->High2;
            break;
        case TAAScoringMethod::aasmLowestOfTwo: {
            const double lower = std::min(aScore1, aScore2);
            taken = p->Low1 <= lower && lower <= p->High1;
            break;
        }
        case TAAScoringMethod::aasmStandard: taken = p->Low1 <= aScore1 && aScore1 <= p->High1; break;
        }
        if (taken)
            aIDs.Add(p->ID);
    }
}

QString TAAQuestionnaire::FormattedScore(double aScore1, double aScore2) const
{
    const QString first = TrimBlanksAndControls(Score1Prefix + QLatin1Char(' ') + core::TrimmedValue(aScore1, 4));
    if (Models.ScoreModel == TAAPortfolioScoreModel::aapsmGrid && Models.GridData.UseDescripInSecondScore)
        return first + QStringLiteral(", ") + Models.GridData.SecondScoreDescrip(aScore2);
    if (ScoringMethod != TAAScoringMethod::aasmStandard)
        return first + QLatin1Char('/') + TrimBlanksAndControls(Score2Prefix + QLatin1Char(' ') + core::TrimmedValue(aScore2, 4));
    return first;
}

int TAAQuestionnaires::Add(std::unique_ptr<TAAQuestionnaire> aItem)
{
    FItems.push_back(std::move(aItem));
    return Count() - 1;
}

TAAQuestionnaire* TAAQuestionnaires::Add()
{
    FItems.push_back(std::make_unique<TAAQuestionnaire>());
    return FItems.back().get();
}

TAAQuestionnaire* TAAQuestionnaires::Add(int aID, const QString& aName, TAAPortfolioType aPortfolioMethod, TAAStatisticsMethod aStatsMethod,
                                         TAAScoringMethod aScoringMethod, const QString& aScore1Prefix, const QString& aScore2Prefix,
                                         bool aHasQuestionnaire)
{
    FItems.push_back(std::make_unique<TAAQuestionnaire>(aID, aName, aPortfolioMethod, aStatsMethod, aScoringMethod, aScore1Prefix,
                                                        aScore2Prefix, aHasQuestionnaire));
    return FItems.back().get();
}

TAAQuestionnaire* TAAQuestionnaires::GetByID(int aID) const
{
    for (const auto& q : FItems)
        if (q->ID == aID)
            return q.get();
    return nullptr;
}

void TAAQuestionnaires::DeleteByID(int aID)
{
    for (auto it = FItems.begin(); it != FItems.end(); ++it)
        if ((*it)->ID == aID) {
            FItems.erase(it);
            return;
        }
}

std::unique_ptr<TAAQuestionnaire> TAAQuestionnaires::TakeByID(int aID)
{
    for (auto it = FItems.begin(); it != FItems.end(); ++it)
        if ((*it)->ID == aID) {
            std::unique_ptr<TAAQuestionnaire> taken = std::move(*it);
            FItems.erase(it);
            return taken;
        }
    return nullptr;
}

} // namespace qarn::engine::asset_allocation
