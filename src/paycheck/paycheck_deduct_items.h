// Named deductions of a paycheck (the Section 125 items and the after-tax items), kept as text
// lines "name,value" in the client database, followed by ",kind" for a Section 125 item that is
// not a premium.
#pragma once

#include "core/money.h"
#include "tax/paycheck_types.h"

#include <QString>

#include <vector>

namespace qarn::paycheck {

using core::Money;

using tax::TSec125Kind;

struct TPaycheckDeductItem {
    QString Name;
    Money Value;
    TSec125Kind Kind = TSec125Kind::skPremium;
};

// The kind an item of that name pays for, for items the adviser names: a health savings account,
// dependent (child) care, a health flexible spending account (deductibles, co-pays), else a premium.
TSec125Kind Sec125KindOfName(const QString& aName);

class TPaycheckDeductItems {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    TPaycheckDeductItem& Items(int i) { return items_.at(static_cast<std::size_t>(i)); }
    const TPaycheckDeductItem& Items(int i) const { return items_.at(static_cast<std::size_t>(i)); }
    // An item named by the adviser takes the kind its name tells.
    void Add(const QString& aName, Money aValue) { items_.push_back({aName, aValue, Sec125KindOfName(aName)}); }
    void Add(const QString& aName, Money aValue, TSec125Kind aKind) { items_.push_back({aName, aValue, aKind}); }
    void Assign(const TPaycheckDeductItems& aItems) { items_ = aItems.items_; }
    void Clear() { items_.clear(); }
    TPaycheckDeductItem* ItemByName(const QString& aName);
    Money GetTotalValue() const;
    Money GetKindValue(TSec125Kind aKind) const;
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
