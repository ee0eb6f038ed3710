#include "paycheck/paycheck_deduct_items.h"

#include "core/ini_text_escape.h"
#include "core/invariant_text.h"

#include <QRegularExpression>
#include <QStringList>

namespace qarn::paycheck {

TPaycheckDeductItem* TPaycheckDeductItems::ItemByName(const QString& aName)
{
    for (auto& i : items_)
        if (i.Name.compare(aName, Qt::CaseInsensitive) == 0)
            return &i;
    return nullptr;
}

Money TPaycheckDeductItems::GetTotalValue() const
{
    Money sum;
    for (const auto& i : items_)
        sum += i.Value;
    return sum;
}

void TPaycheckDeductItems::LoadDefaultItems(const QStringList& aItems)
{
    items_.clear();
    for (const QString& n : aItems)
        Add(n, Money());
}

void TPaycheckDeductItems::AddItemsAndValues(const TPaycheckDeductItems& aItemsToAdd)
{
    for (const auto& s : aItemsToAdd.items_) {
        if (s.Value <= Money())
            continue;
        if (TPaycheckDeductItem* own = ItemByName(s.Name))
            own->Value += s.Value;
        else
            items_.push_back(s);
    }
}

void TPaycheckDeductItems::AddItemsWithValues(TPaycheckDeductItems& aItems) const
{
    for (const auto& i : items_)
        if (i.Value > Money() && !aItems.ItemByName(i.Name))
            aItems.items_.push_back(i);
}

QString TPaycheckDeductItems::SaveToText() const
{
    QString text;
    for (const auto& i : items_)
        text += core::URLEncodeText(i.Name) + QLatin1Char(',') + core::FloatToStrInvariant(i.Value.toDouble()) + QStringLiteral("\r\n");
    return text;
}

void TPaycheckDeductItems::LoadFromText(const QString& aText)
{
    items_.clear();
    for (const QString& line : aText.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")), Qt::SkipEmptyParts)) {
        const int comma = line.indexOf(QLatin1Char(','));
        if (comma < 0)
            continue;
        const double v = core::StrToFloatDefInvariant(line.mid(comma + 1).trimmed(), 0.0);
        Add(core::URLDecodeText(line.left(comma)).trimmed(), Money::fromDouble(v));
    }
}

bool TPaycheckDeductItems::operator==(const TPaycheckDeductItems& o) const
{
    if (items_.size() != o.items_.size())
        return false;
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].Name != o.items_[i].Name || items_[i].Value != o.items_[i].Value)
            return false;
    return true;
}

} // namespace qarn::paycheck
