#include "engine/asset_allocation/aa_score_grid.h"

#include "core/invariant_text.h"
#include "core/number_text.h"
#include "core/string_list.h"

namespace qarn::engine::asset_allocation {

int ScoreBandIndex(const std::vector<double>& aUpperBounds, double aScore)
{
    double low = 0;
    for (std::size_t i = 0; i < aUpperBounds.size(); ++i) {
        if (low <= aScore && aScore <= aUpperBounds[i])
            return static_cast<int>(i);
        low = aUpperBounds[i];
    }
    return -1;
}

int TSecondScoreItems::Add(std::unique_ptr<TSecondScoreItem> aItem)
{
    FItems.push_back(std::move(aItem));
    return Count() - 1;
}

TSecondScoreItem* TSecondScoreItems::Add()
{
    FItems.push_back(std::make_unique<TSecondScoreItem>());
    return FItems.back().get();
}

TSecondScoreItem* TSecondScoreItems::Add(double aValue)
{
    FItems.push_back(std::make_unique<TSecondScoreItem>(aValue));
    return FItems.back().get();
}

void TSecondScoreItems::Assign(const TSecondScoreItems& aItems)
{
    if (&aItems == this)
        return;
    Clear();
    for (const auto& item : aItems.FItems)
        Add()->Assign(*item);
}

int TSecondScoreItems::GetScoreIndex(double aScore) const
{
    std::vector<double> bounds;
    for (const auto& item : FItems)
        bounds.push_back(item->Value);
    return ScoreBandIndex(bounds, aScore);
}

QString TSecondScoreItems::CommaText() const
{
    QStringList parts;
    for (const auto& item : FItems)
        parts << core::TrimmedValue(item->Value, 4);
    return parts.join(QLatin1Char(','));
}

void TSecondScoreItems::SetCommaText(const QString& aText)
{
    core::StringList parts;
    parts.SetCommaText(aText);
    for (int i = 0; i < parts.Count(); ++i)
        Add(core::StrToFloatInvariant(parts[i]));
}

void TPortfolioGridData::Assign(const TPortfolioGridData& aGrid)
{
    if (&aGrid == this)
        return;
    Score1List.Assign(aGrid.Score1List);
    Score2List.Assign(aGrid.Score2List);
    ScoreTable = aGrid.ScoreTable;
    UseDescripInSecondScore = aGrid.UseDescripInSecondScore;
}

void TPortfolioGridData::UpdateScoreGrid()
{
    ScoreTable.assign(static_cast<std::size_t>(Score1List.Count()), TIntegerArray(static_cast<std::size_t>(Score2List.Count()), -1));
}

int TPortfolioGridData::Score1Index(double aScore) const
{
    std::vector<double> bounds;
    for (int i = 0; i < Score1List.Count(); ++i)
        bounds.push_back(Score1List[i]);
    return ScoreBandIndex(bounds, aScore);
}

int TPortfolioGridData::GetPortfolioIDFromGrid(double aScore1, double aScore2) const
{
    const int row = Score1Index(aScore1);
    const int column = Score2List.GetScoreIndex(aScore2);
    if (row < 0 || column < 0)
        return -1;
    // A grid not shaped to its bands holds no portfolio for the missing cells.
    if (static_cast<std::size_t>(row) >= ScoreTable.size() ||
        static_cast<std::size_t>(column) >= ScoreTable[static_cast<std::size_t>(row)].size())
        return -1;
    return ScoreTable[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

QString TPortfolioGridData::SecondScoreDescrip(double aSecondScore) const
{
    const int idx = Score2List.GetScoreIndex(aSecondScore);
    return idx < 0 ? QString() : Score2List[idx]->Descrip;
}

} // namespace qarn::engine::asset_allocation
