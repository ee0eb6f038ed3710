// The enumerations every part of the asset-allocation model shares, their display names, the
// sortable base of its items and the owning list that sorts them by sort order.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace qarn::engine::asset_allocation {

enum class TAssetAllocPartLoaded { aapQanA, aaProfiles, aapReportData, aapRiskProfile };

// A set of loaded parts, one bit per value.
class TAssetAllocPartsLoaded {
public:
    TAssetAllocPartsLoaded() = default;
    TAssetAllocPartsLoaded(std::initializer_list<TAssetAllocPartLoaded> parts)
    {
        for (TAssetAllocPartLoaded p : parts)
            Include(p);
    }
    void Include(TAssetAllocPartLoaded p) { FBits |= bit(p); }
    bool Contains(TAssetAllocPartLoaded p) const { return (FBits & bit(p)) != 0; }
    bool Empty() const { return FBits == 0; }
    bool All() const { return FBits == 0xF; }
    bool operator==(const TAssetAllocPartsLoaded&) const = default;

private:
    static unsigned bit(TAssetAllocPartLoaded p) { return 1u << static_cast<unsigned>(p); }
    unsigned FBits = 0;
};

enum class TAAStatisticsMethod { aasmNone, aasmPortfolio, aasmFamilyFund, aasmFund };
enum class TAAScoringMethod { aasmStandard, aasmTwoSeparateValues, aasmLowestOfTwo };
enum class TAAHeaderDisplayOption { aahdoInLine, aahdoSeparatePage };
enum class TAAPortfolioType { aapmtNormal, aapmtFamilyFunds };
enum class TAAPortfolioScoreModel { aapsmTraditional, aapsmGrid };
enum class TAAFamilyFundType { aafftNone, aafftDefault, aafftRecommended };

inline constexpr std::array<const char*, 4> AAStatisticsMethodNames{"None", "Portfolio", "Family Fund", "Fund"};
inline constexpr std::array<const char*, 3> AAScoringMethodNames{"Standard", "Two Separate Scores", "Lower of Two Scores"};
inline constexpr std::array<const char*, 2> AAHeaderDisplayOptionNames{"In Line", "Separate Page"};

// A stored ordinal as the enumeration; a value outside 0..count-1 gives the first value.
template <typename E> E OrdinalOr0(int value, int count) { return static_cast<E>(value >= 0 && value < count ? value : 0); }

// A picture as the model keeps it: the graphic's class name and its bytes as that class saves
// them. Decoding belongs to the windows that show it.
struct TAAPicture {
    QString GraphicClass;
    QByteArray Data;
    bool Empty() const { return GraphicClass.isEmpty(); }
    void Clear()
    {
        GraphicClass.clear();
        Data.clear();
    }
};

// The graphic classes a questionnaire file may name, in registration order.
const QStringList& AAGraphicClassNames();
// The registered spelling of a class name matched without regard to case; empty when unknown.
QString FindAAGraphicClass(const QString& aClassName);

class TAASortable {
public:
    virtual ~TAASortable() = default;
    int SortOrder() const { return FSortOrder; }
    // Constructors and loaders set it.
    void SetSortOrder(int aValue) { FSortOrder = aValue; }

protected:
    int FSortOrder = 0;
};

// An owning list of sortable items.
template <typename T> class TASSortableList {
public:
    virtual ~TASSortableList() = default;
    int Count() const { return static_cast<int>(FItems.size()); }
    bool IsEmpty() const { return FItems.empty(); }
    T* operator[](int aIdx) const { return FItems.at(static_cast<std::size_t>(aIdx)).get(); }
    T* Items(int aIdx) const { return (*this)[aIdx]; }
    T* Last() const { return FItems.empty() ? nullptr : FItems.back().get(); }
    int IndexOf(const T* aItem) const
    {
        for (std::size_t i = 0; i < FItems.size(); ++i)
            if (FItems[i].get() == aItem)
                return static_cast<int>(i);
        return -1;
    }
    void Delete(int aIdx) { FItems.erase(FItems.begin() + aIdx); }
    void Clear() { FItems.clear(); }
    // Ascending by sort order.
    void SortList()
    {
        std::stable_sort(FItems.begin(), FItems.end(), [](const auto& a, const auto& b) { return a->SortOrder() < b->SortOrder(); });
    }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

protected:
    int append(std::unique_ptr<T> aItem)
    {
        FItems.push_back(std::move(aItem));
        return Count() - 1;
    }
    std::vector<std::unique_ptr<T>> FItems;
};

} // namespace qarn::engine::asset_allocation
