#include "paycheck/paycheck_deduct_items.h"

#include "core/ini_text_escape.h"
#include "core/invariant_text.h"

#include <QRegularExpression>
#include <QStringList>

#include <array>

namespace qarn::paycheck {

namespace {

// The stored names of the kinds; a premium is stored without one, as items were before kinds.
constexpr std::array<const char*, tax::kSec125KindCount> kKindNames = {"", "HealthFSA", "DependentCare", "HSA"};

TSec125Kind kindOfStoredName(const QString& aText)
{
    for (int k = 1; k < tax::kSec125KindCount; ++k)
        if (aText.compare(QLatin1String(kKindNames[static_cast<std::size_t>(k)]), Qt::CaseInsensitive) == 0)
            return static_cast<TSec125Kind>(k);
    return TSec125Kind::skPremium;
}

} // namespace

TSec125Kind Sec125KindOfName(const QString& aName)
{
    static const QRegularExpression hsa(QStringLiteral("\\bHSA\\b|health\\s*savings"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression dependent(QStringLiteral("depend[ae]nt\\s*care|child\\s*care|day\\s*care|\\bDCAP\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression fsa(QStringLiteral("\\bFSA\\b|flexible\\s*spending|deductible|co-?\\s*pay|medical\\s*reimbursement"),
                                        QRegularExpression::CaseInsensitiveOption);
    if (hsa.match(aName).hasMatch())
        return TSec125Kind::skHSA;
    if (dependent.match(aName).hasMatch())
        return TSec125Kind::skDependentCare;
    if (fsa.match(aName).hasMatch())
        return TSec125Kind::skHealthFSA;
    return TSec125Kind::skPremium;
}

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

Money TPaycheckDeductItems::GetKindValue(TSec125Kind aKind) const
{
    Money sum;
    for (const auto& i : items_)
        if (i.Kind == aKind)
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
    for (const auto& i : items_) {
        text += core::URLEncodeText(i.Name) + QLatin1Char(',') + core::FloatToStrInvariant(i.Value.toDouble());
        if (i.Kind != TSec125Kind::skPremium)
            text += QLatin1Char(',') + QLatin1String(kKindNames[static_cast<std::size_t>(i.Kind)]);
        text += QStringLiteral("\r\n");
    }
    return text;
}

void TPaycheckDeductItems::LoadFromText(const QString& aText)
{
    items_.clear();
    for (const QString& line : aText.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")), Qt::SkipEmptyParts)) {
        const int comma = line.indexOf(QLatin1Char(','));
        if (comma < 0)
            continue;
        // A line without a kind was stored before items had kinds: it stays a premium, as it was taxed.
        QString value = line.mid(comma + 1);
        TSec125Kind kind = TSec125Kind::skPremium;
        if (const int second = value.indexOf(QLatin1Char(',')); second >= 0) {
            kind = kindOfStoredName(value.mid(second + 1).trimmed());
            value.truncate(second);
        }
        const double v = core::StrToFloatDefInvariant(value.trimmed(), 0.0);
        Add(core::URLDecodeText(line.left(comma)).trimmed(), Money::fromDouble(v), kind);
    }
}

bool TPaycheckDeductItems::operator==(const TPaycheckDeductItems& o) const
{
    if (items_.size() != o.items_.size())
        return false;
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].Name != o.items_[i].Name || items_[i].Value != o.items_[i].Value || items_[i].Kind != o.items_[i].Kind)
            return false;
    return true;
}

} // namespace qarn::paycheck
