// The shared machinery of the owning value lists (floating values, dates): items owned by the
// list, a duplicate rule, optional sorting by value, update brackets that defer sorting, and
// search with an optional tolerance.
#pragma once

#include "core/errors.h"
#include "core/string_list.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

namespace qarn::core {

QARN_DECLARE_ERROR(EListError, EQARNError);

// Item must offer Value Key() const; Value converts to a number through Number(Value).
template <class Item, class Value, Value (Item::*Key)() const, double (*Number)(Value)> class OwnedValueList {
public:
    explicit OwnedValueList(bool aSorted) : FSorted(aSorted) {}

    int Count() const { return static_cast<int>(FItems.size()); }
    Item* Items(int index) const { return FItems.at(static_cast<std::size_t>(index)).get(); }
    Value operator[](int index) const { return (Items(index)->*Key)(); }
    void Delete(int index)
    {
        if (index < 0 || index >= Count())
            throw std::out_of_range("list index out of range");
        FItems.erase(FItems.begin() + index);
    }

    // With aTolerance > 0 the first item within it, otherwise the first exact match; -1 when none.
    int IndexOf(Value aValue, double aTolerance = 0.0) const
    {
        for (int i = 0; i < Count(); ++i) {
            const double difference = std::fabs(Number((*this)[i]) - Number(aValue));
            if (aTolerance > 0 ? difference <= aTolerance : difference == 0.0)
                return i;
        }
        return -1;
    }
    bool Find(Value aValue, int& aIndex) const
    {
        aIndex = IndexOf(aValue);
        return aIndex >= 0;
    }
    void Sort()
    {
        std::stable_sort(FItems.begin(), FItems.end(),
                         [](const auto& a, const auto& b) { return Number(((*a).*Key)()) < Number(((*b).*Key)()); });
    }
    bool Sorted() const { return FSorted; }
    void SetSorted(bool aValue)
    {
        FSorted = aValue;
        sortIfDue();
    }
    Duplicates DuplicatesRule() const { return FDuplicates; }
    void SetDuplicates(Duplicates aValue) { FDuplicates = aValue; }
    void BeginUpdate() { ++FHoldSort; }
    void EndUpdate()
    {
        if (FHoldSort > 0)
            --FHoldSort;
        sortIfDue();
    }

protected:
    ~OwnedValueList() = default;

    // The duplicate rule, then append and re-sort; `message` words the error rule's refusal.
    template <class Message, class BeforeAppend> int addItem(std::unique_ptr<Item> item, Message message, BeforeAppend beforeAppend)
    {
        if (FDuplicates != Duplicates::dupAccept) {
            const int present = IndexOf(((*item).*Key)());
            if (present >= 0) {
                if (FDuplicates == Duplicates::dupIgnore)
                    return present;
                throw EListError(message(((*item).*Key)()));
            }
        }
        beforeAppend(*item);
        FItems.push_back(std::move(item));
        const int index = Count() - 1;
        sortIfDue();
        return index;
    }
    void insertItem(int aIdx, std::unique_ptr<Item> item)
    {
        if (aIdx < 0 || aIdx > Count())
            aIdx = Count();
        FItems.insert(FItems.begin() + aIdx, std::move(item));
        sortIfDue();
    }
    void sortIfDue()
    {
        if (FSorted && FHoldSort == 0)
            Sort();
    }

    bool FSorted = false;
    Duplicates FDuplicates = Duplicates::dupAccept;
    int FHoldSort = 0;
    std::vector<std::unique_ptr<Item>> FItems;
};

} // namespace qarn::core
