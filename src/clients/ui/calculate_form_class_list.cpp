#include "clients/ui/calculate_form_class_list.h"

#include <algorithm>

namespace qarn::clients {

QPixmap TCalculateFormClassInfo::ClassGetBitmap(int size) const
{
    QPixmap pm(QStringLiteral(":/images/CALC_%1_%2").arg(ResourceName).arg(size));
    return pm;
}

int TCalculateFormClassList::IndexOf(TCalculateFormClass cls) const
{
    auto it = std::find(items_.begin(), items_.end(), cls);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void TCalculateFormClassList::Move(int from, int to)
{
    if (from < 0 || from >= Count() || to < 0 || to >= Count() || from == to)
        return;
    auto cls = items_[from];
    items_.erase(items_.begin() + from);
    items_.insert(items_.begin() + to, cls);
}

void TCalculateFormClassList::Remove(TCalculateFormClass cls)
{
    const int i = IndexOf(cls);
    if (i >= 0)
        items_.erase(items_.begin() + i);
}

void TCalculateFormClassList::Sort()
{
    std::stable_sort(items_.begin(), items_.end(),
                     [](TCalculateFormClass a, TCalculateFormClass b) { return a->CalculatorOrder < b->CalculatorOrder; });
}

void TCalculateFormClassList::CustomSort(const TCalculateFormClassList& order)
{
    std::stable_sort(items_.begin(), items_.end(),
                     [&order](TCalculateFormClass a, TCalculateFormClass b) { return order.IndexOf(a) < order.IndexOf(b); });
}

TCalculateFormClass TCalculateFormClassList::ByName(const QString& className) const
{
    const int i = IndexOfClassName(className);
    return i < 0 ? nullptr : items_[i];
}

int TCalculateFormClassList::IndexOfClassName(const QString& className) const
{
    for (int i = 0; i < Count(); ++i)
        if (items_[i]->ClassName.compare(className, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

TCalculateFormClassList& CalculateFormClassList()
{
    static TCalculateFormClassList instance;
    return instance;
}

} // namespace qarn::clients
