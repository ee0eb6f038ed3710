// The score grid: bands of the first and second score that map to a portfolio, in place of
// each portfolio's own score ranges.
#pragma once

#include "core/double_list.h"

#include <QString>

#include <memory>
#include <vector>

namespace qarn::engine::asset_allocation {

class TSecondScoreItem {
public:
    TSecondScoreItem() = default;
    explicit TSecondScoreItem(double aValue) : Value(aValue) {}
    void Assign(const TSecondScoreItem& aItem)
    {
        Value = aItem.Value;
        Descrip = aItem.Descrip;
    }
    double Value = 0; // upper bound of the band
    QString Descrip;
};

class TSecondScoreItems {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    TSecondScoreItem* operator[](int aIdx) const { return FItems.at(static_cast<std::size_t>(aIdx)).get(); }
    int Add(std::unique_ptr<TSecondScoreItem> aItem);
    TSecondScoreItem* Add();
    TSecondScoreItem* Add(double aValue);
    void Clear() { FItems.clear(); }
    void Assign(const TSecondScoreItems& aItems);
    // The band holding the score (bounds inclusive, a boundary in the earlier band); -1 for none.
    int GetScoreIndex(double aScore) const;
    QString CommaText() const;
    // Adds one band per comma entry; an entry that is not a number raises EConvertError.
    void SetCommaText(const QString& aText);

private:
    std::vector<std::unique_ptr<TSecondScoreItem>> FItems;
};

using TIntegerArray = std::vector<int>;
using TScoreTableArray = std::vector<TIntegerArray>;

// The band of a score among ascending upper bounds, the first band starting at 0.
int ScoreBandIndex(const std::vector<double>& aUpperBounds, double aScore);

class TPortfolioGridData {
public:
    TPortfolioGridData() { Score1List.SetDuplicates(core::Duplicates::dupAccept); }
    void Assign(const TPortfolioGridData& aGrid);
    // Shapes the grid to the bands and empties every cell (-1).
    void UpdateScoreGrid();
    int GetPortfolioIDFromGrid(double aScore1, double aScore2) const;
    QString SecondScoreDescrip(double aSecondScore) const;
    int Score1Index(double aScore) const;

    core::TDoubleList Score1List;
    TSecondScoreItems Score2List;
    TScoreTableArray ScoreTable;
    bool UseDescripInSecondScore = false;
};

} // namespace qarn::engine::asset_allocation
