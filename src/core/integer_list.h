// A list of 32-bit integers (identifiers of clients, plans, funds) with optional sorting,
// duplicate suppression, update brackets and the ", "-joined comma text.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace qarn::core {

using TIntegerArray = std::vector<std::int32_t>;

class TIntegerList {
public:
    explicit TIntegerList(bool aSorted = false) : FSorted(aSorted) {}
    static constexpr std::int32_t ConversionFailed = -999999999;

    int Count() const { return static_cast<int>(FItems.size()); }
    std::int32_t operator[](int index) const { return FItems.at(static_cast<std::size_t>(index)); }
    std::int32_t Items(int index) const { return (*this)[index]; }
    void SetItem(int index, std::int32_t value);
    int IndexOf(std::int32_t value) const;
    void Delete(int index);
    void Clear() { FItems.clear(); }

    // The index of a present value when duplicates are not allowed; otherwise the append position.
    int Add(std::int32_t AItem);
    void Insert(int aIdx, std::int32_t aValue);
    void Assign(const TIntegerList& aList);
    void AssignFromArray(const TIntegerArray& aArray);
    void Sort();
    bool ValueExists(std::int32_t aValue) const;
    std::int32_t Min() const;
    std::int32_t Max() const;
    // Sum from aStartIdx to aEndIdx inclusive, clipped to the list.
    std::int64_t AddItemValues(int aStartIdx, int aEndIdx) const;
    TIntegerArray ToAnArray() const { return FItems; }
    TIntegerArray IDArray() const { return FItems; }
    void SetIDArray(const TIntegerArray& aArray) { AssignFromArray(aArray); }
    // "1, 2, 3".
    QString CommaText() const;
    QString IDList() const { return CommaText(); }
    // Parts that are not integers are skipped.
    void SetCommaText(const QString& aValue);
    bool Sorted() const { return FSorted; }
    void SetSorted(bool aValue);
    bool AllowDuplicates() const { return FAllowDuplicates; }
    // Turning duplicates off removes every later repeat of a value.
    void SetAllowDuplicates(bool aValue);
    void BeginUpdate() { ++FHoldSort; }
    void EndUpdate();

    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

private:
    void sortIfDue();

    bool FSorted = false;
    int FHoldSort = 0;
    bool FAllowDuplicates = false;
    std::vector<std::int32_t> FItems;
};

// True when the lengths differ or the sorted distinct values differ.
bool IntegerArraysDiffer(const TIntegerArray& a, const TIntegerArray& b);

} // namespace qarn::core
