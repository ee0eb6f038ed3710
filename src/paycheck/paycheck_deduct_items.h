// Named deductions of a paycheck (the Section 125 items and the after-tax items), kept as text
// lines "name,value" in the client database.
#pragma once

#include "core/money.h"

#include <QString>

#include <vector>

namespace qarn::paycheck {

using core::Money;

struct TPaycheckDeductItem {
    QString Name;
    Money Value;
};

class TPaycheckDeductItems {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    TPaycheckDeductItem& Items(int i) { return items_.at(static_cast<std::size_t>(i)); }
    const TPaycheckDeductItem& Items(int i) const { return items_.at(static_cast<std::size_t>(i)); }
    void Add(const QString& aName, Money aValue) { items_.push_back({aName, aValue}); }
    void Assign(const TPaycheckDeductItems& aItems) { items_ = aItems.items_; }
    void Clear() { items_.clear(); }
    TPaycheckDeductItem* ItemByName(const QString& aName);
    Money GetTotalValue() const;
    void LoadDefaultItems(const QStringList& aItems);
    void AddItemsAndValues(const TPaycheckDeductItems& aItemsToAdd);
    void AddItemsWithValues(TPaycheckDeductItems& aItems) const;
    QString SaveToText() const;
    void LoadFromText(const QString& aText);
    bool operator==(const TPaycheckDeductItems& o) const;

private:
    std::vector<TPaycheckDeductItem> items_;
};

} // namespace qarn::paycheck
