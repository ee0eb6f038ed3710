// Owning list of floating values.
#include "core/double_list.h"

#include "core/format.h"
#include "core/integer_list.h"
#include "core/invariant_text.h"
#include "core/number_text.h"

#include <QStringList>

#include <algorithm>

namespace qarn::core {

int TDoubleList::Add(std::unique_ptr<TDoubleClass> aValue)
{
    return addItem(
        std::move(aValue), [](double v) { return Format(QStringLiteral("Value already exists in list (%.2f)"), {v}); },
        [](TDoubleClass&) {});
}

int TDoubleList::Add(double aValue) { return Add(std::make_unique<TDoubleClass>(aValue)); }

TDoubleClass* TDoubleList::Add()
{
    auto item = std::make_unique<TDoubleClass>(0.0);
    TDoubleClass* raw = item.get();
    const int index = Add(std::move(item));
    for (const auto& present : FItems)
        if (present.get() == raw)
            return raw;
    return Items(index); // ignored as a duplicate: the present item
}

void TDoubleList::Add(std::span<const double> aValues)
{
    for (double v : aValues)
        Add(v);
}

void TDoubleList::Insert(int aIdx, double aValue) { insertItem(aIdx, std::make_unique<TDoubleClass>(aValue)); }

void TDoubleList::Assign(const TDoubleList& aList)
{
    std::vector<double> values;
    for (const auto& item : aList.FItems)
        values.push_back(item->Value());
    AssignFromArray(values);
}

void TDoubleList::Assign(const TIntegerList& aList)
{
    std::vector<double> values(aList.begin(), aList.end());
    AssignFromArray(values);
}

void TDoubleList::AssignFromArray(std::span<const double> aArray)
{
    const std::vector<double> copy(aArray.begin(), aArray.end());
    BeginUpdate();
    Clear();
    for (double v : copy)
        Add(v);
    EndUpdate();
}

double TDoubleList::Sum() const
{
    double sum = 0.0;
    for (const auto& item : FItems)
        sum += item->Value();
    return sum;
}

void TDoubleList::SetCommaText(const QString& aValue)
{
    StringList parts;
    parts.SetCommaText(aValue);
    BeginUpdate();
    Clear();
    try {
        for (int i = 0; i < parts.Count(); ++i)
            Add(StrToFloatInvariant(parts[i]));
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

QString TDoubleList::GetCommaText(const QString& aFormat) const
{
    QStringList parts;
    for (const auto& item : FItems)
        parts << (aFormat.isEmpty() ? TrimmedValue(item->Value(), 4) : Format(aFormat, {item->Value()}));
    return parts.join(QLatin1Char(','));
}

QString TDoubleList::TrimmedCommaText(int aDecimalCount) const
{
    QStringList parts;
    for (const auto& item : FItems)
        parts << TrimmedValue(item->Value(), aDecimalCount);
    return parts.join(QLatin1Char(','));
}

} // namespace qarn::core
