// List of integers.
#include "core/integer_list.h"

#include <QStringList>

#include <algorithm>
#include <stdexcept>

namespace qarn::core {

void TIntegerList::SetItem(int index, std::int32_t value)
{
    FItems.at(static_cast<std::size_t>(index)) = value;
    sortIfDue();
}

int TIntegerList::IndexOf(std::int32_t value) const
{
    const auto it = std::find(FItems.begin(), FItems.end(), value);
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

void TIntegerList::Delete(int index)
{
    if (index < 0 || index >= Count())
        throw std::out_of_range("TIntegerList index out of range");
    FItems.erase(FItems.begin() + index);
}

int TIntegerList::Add(std::int32_t AItem)
{
    if (!FAllowDuplicates) {
        const int present = IndexOf(AItem);
        if (present >= 0)
            return present;
    }
    FItems.push_back(AItem);
    const int index = Count() - 1;
    sortIfDue();
    return index;
}

void TIntegerList::Insert(int aIdx, std::int32_t aValue)
{
    if (aIdx < 0 || aIdx > Count())
        aIdx = Count();
    FItems.insert(FItems.begin() + aIdx, aValue);
    sortIfDue();
}

void TIntegerList::Assign(const TIntegerList& aList) { AssignFromArray(aList.FItems); }

void TIntegerList::AssignFromArray(const TIntegerArray& aArray)
{
    const TIntegerArray copy = aArray; // the source may be this list's own array
    BeginUpdate();
    Clear();
    for (std::int32_t v : copy)
        Add(v);
    EndUpdate();
}

void TIntegerList::Sort() { std::sort(FItems.begin(), FItems.end()); }

bool TIntegerList::ValueExists(std::int32_t aValue) const { return IndexOf(aValue) >= 0; }

std::int32_t TIntegerList::Min() const { return FItems.empty() ? 0 : *std::min_element(FItems.begin(), FItems.end()); }

std::int32_t TIntegerList::Max() const { return FItems.empty() ? 0 : *std::max_element(FItems.begin(), FItems.end()); }

std::int64_t TIntegerList::AddItemValues(int aStartIdx, int aEndIdx) const
{
    const int start = std::max(aStartIdx, 0);
    const int end = std::min(aEndIdx, Count() - 1);
    std::int64_t sum = 0;
    for (int i = start; i <= end; ++i)
        sum += FItems[static_cast<std::size_t>(i)];
    return sum;
}

QString TIntegerList::CommaText() const
{
    QStringList parts;
    for (std::int32_t v : FItems)
        parts << QString::number(v);
    return parts.join(QStringLiteral(", "));
}

void TIntegerList::SetCommaText(const QString& aValue)
{
    BeginUpdate();
    Clear();
    const QStringList parts = aValue.split(QLatin1Char(','));
    for (const QString& part : parts) {
        bool ok = false;
        const std::int32_t v = part.trimmed().toInt(&ok);
        if (ok && v != ConversionFailed)
            Add(v);
    }
    EndUpdate();
}

void TIntegerList::SetSorted(bool aValue)
{
    FSorted = aValue;
    sortIfDue();
}

void TIntegerList::SetAllowDuplicates(bool aValue)
{
    FAllowDuplicates = aValue;
    if (aValue)
        return;
    std::vector<std::int32_t> kept;
    for (std::int32_t v : FItems)
        if (std::find(kept.begin(), kept.end(), v) == kept.end())
            kept.push_back(v);
    FItems.swap(kept);
}

void TIntegerList::EndUpdate()
{
    if (FHoldSort > 0)
        --FHoldSort;
    sortIfDue();
}

void TIntegerList::sortIfDue()
{
    if (FSorted && FHoldSort == 0)
        Sort();
}

bool IntegerArraysDiffer(const TIntegerArray& a, const TIntegerArray& b)
{
    if (a.size() != b.size())
        return true;
    auto distinct = [](TIntegerArray v) {
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
        return v;
    };
    return distinct(a) != distinct(b);
}

} // namespace qarn::core
