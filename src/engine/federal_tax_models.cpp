// The built-in federal bracket models and the income-by-tax-bracket record.
#include "engine/federal_tax_models.h"

#include "core/errors.h"
#include "engine/reference_table.h"
#include "engine/rounding.h"

#include <QMap>

#include <algorithm>
#include <cmath>

namespace qarn::engine {

namespace {

struct Schedule {
    std::vector<std::pair<double, double>> brackets;
};

// Rate schedules keyed "2026 Joint".
const QMap<QString, Schedule>& schedules()
{
    static const QMap<QString, Schedule> map = [] {
        QMap<QString, Schedule> m;
        for (const auto& row : ReadReferenceTable(QStringLiteral(":/engine/data/federal_rate_schedules.txt"))) {
            Schedule s;
            for (int i = 2; i < row.fields.size(); ++i) {
                const QStringList pair = row.fields[i].split(QLatin1Char(':'));
                s.brackets.emplace_back(ReferenceRow{{pair.at(0)}}.number(0), ReferenceRow{{pair.at(1)}}.number(0));
            }
            m.insert(row.fields.at(0) + QLatin1Char(' ') + row.fields.at(1), s);
        }
        return m;
    }();
    return map;
}

const std::vector<TBaseFederalTaxTableModelClass>& builtInClasses()
{
    static const std::vector<TBaseFederalTaxTableModelClass> list = [] {
        std::vector<TBaseFederalTaxTableModelClass> v;
        struct Y {
            int year, jointId, sortBase;
        };
        const Y years[] = {{2000, 1, 100},   {2012, 13, 700},  {2019, 27, 1400}, {2020, 29, 1500}, {2021, 31, 1600},
                           {2022, 33, 1700}, {2023, 35, 1800}, {2024, 37, 1900}, {2025, 39, 2000}, {2026, 41, 2100}};
        for (const Y& y : years) {
            for (int single = 0; single < 2; ++single) {
                TBaseFederalTaxTableModelClass c;
                const QString status = single ? QStringLiteral("Single") : QStringLiteral("Joint");
                c.ClassName = QStringLiteral("TFederal%1%2").arg(y.year).arg(status);
                c.ID = y.jointId + single;
                c.TableType = single ? TFedTaxTableType::ftttSingle : TFedTaxTableType::ftttJoint;
                c.Year = y.year;
                c.Descrip = QStringLiteral("%1 %2").arg(y.year).arg(status);
                c.SortOrder = y.sortBase + (single ? 0 : 10);
                c.DefaultTable = y.year == 2026 && !single;
                v.push_back(c);
            }
        }
        return v;
    }();
    return list;
}

} // namespace

std::unique_ptr<TBaseFederalTaxTableModel> TBaseFederalTaxTableModelClass::Create() const
{
    return std::make_unique<TBaseFederalTaxTableModel>(*this);
}

TBaseFederalTaxTableModel::TBaseFederalTaxTableModel(const TBaseFederalTaxTableModelClass& aClass) : class_(&aClass)
{
    const auto it = schedules().constFind(aClass.Descrip);
    if (it == schedules().constEnd())
        throw core::EQARNError(QStringLiteral("No rate schedule for the federal tax table %1").arg(aClass.Descrip));
    for (const auto& [high, percent] : it->brackets)
        AddTier(high, percent);
    TaxTableTiers().Configure();
}

TBaseFederalTaxTableModelClasses::TBaseFederalTaxTableModelClasses()
{
    for (const auto& c : builtInClasses())
        classes_.push_back(&c);
}

const TBaseFederalTaxTableModelClass* TBaseFederalTaxTableModelClasses::ByID(int aID) const
{
    const int i = IndexByID(aID);
    return i < 0 ? nullptr : classes_[i];
}

int TBaseFederalTaxTableModelClasses::IndexByID(int aID) const
{
    for (int i = 0; i < Count(); ++i)
        if (classes_[i]->ID == aID)
            return i;
    return -1;
}

const TBaseFederalTaxTableModelClass* TBaseFederalTaxTableModelClasses::DefaultTable() const
{
    for (const auto* c : classes_)
        if (c->DefaultTable)
            return c;
    return nullptr;
}

void TBaseFederalTaxTableModelClasses::SortOldestToYoungest()
{
    std::stable_sort(classes_.begin(), classes_.end(), [](const auto* a, const auto* b) { return a->ID > b->ID; });
}

TBaseFederalTaxTableModelClasses& FederalTaxTableModelClasses()
{
    static TBaseFederalTaxTableModelClasses list;
    return list;
}

// ---- Income by tax bracket -----------------------------------------------------------------

void TTaxBracketTier::SetTaxRate(double aRate)
{
    taxRate_ = aRate;
    const double takeHome = 1.0 - aRate / 100.0;
    taxRateInverse_ = takeHome != 0.0 ? 1.0 / takeHome : 0.0;
}

bool TTaxBracketTier::SamePair(const TTaxBracketTier& aOther) const
{
    return std::fabs(IncomeTaxBracket.toDouble() - aOther.IncomeTaxBracket.toDouble()) <= 0.0001 &&
           std::fabs(taxRate_ - aOther.taxRate_) <= 0.0001;
}

TTaxBracketTier& TTaxBracketTiers::Add(const TTaxBracketTier& aTier)
{
    TTaxBracketTier& t = items_.emplace_back(aTier);
    t.SetTaxRate(aTier.TaxRate());
    return t;
}

void TTaxBracketTiers::AddTiers(const TTaxBracketTiers& aTiers)
{
    bool appended = false;
    for (const auto& other : aTiers.items_) {
        auto it = std::find_if(items_.begin(), items_.end(), [&](const TTaxBracketTier& t) { return t.SamePair(other); });
        if (it != items_.end()) {
            it->AfterTaxIncome += other.AfterTaxIncome;
            it->TaxesPaid += other.TaxesPaid;
        } else {
            Add(other);
            appended = true;
        }
    }
    if (appended)
        Sort();
}

void TTaxBracketTiers::Assign(const TTaxBracketTiers& aTiers) { Assign(Money(), aTiers); }

void TTaxBracketTiers::Assign(Money aDeduct, const TTaxBracketTiers& aTiers)
{
    items_.clear();
    for (const auto& t : aTiers.items_)
        Add(t).AfterTaxIncome += aDeduct;
}

void TTaxBracketTiers::AvgTaxes(double aMultiplier)
{
    for (auto& t : items_)
        t.TaxesPaid = Cents(t.TaxesPaid.toExtended() * aMultiplier);
}

Money TTaxBracketTiers::TaxesPaid() const
{
    Money sum;
    for (const auto& t : items_)
        sum += t.TaxesPaid;
    return sum;
}

Money TTaxBracketTiers::IncomeByWithdrawalRate(double aTaxBracket) const
{
    Money sum;
    for (const auto& t : items_)
        if (std::fabs(t.IncomeTaxBracket.toDouble() - aTaxBracket) <= 0.0001)
            sum += t.AfterTaxIncome;
    return sum;
}

template <class F> Money TTaxBracketTiers::sumMatching(double aWithdrawal, double aTaxed, F field) const
{
    Money sum;
    for (const auto& t : items_)
        if (std::fabs(t.IncomeTaxBracket.toDouble() - aWithdrawal) <= 0.0001 && std::fabs(t.TaxRate() - aTaxed) <= 0.0001)
            sum += field(t);
    return sum;
}

Money TTaxBracketTiers::AfterTaxIncomeByBrackets(double aWithdrawalBracket, double aTaxedBracket) const
{
    return sumMatching(aWithdrawalBracket, aTaxedBracket, [](const TTaxBracketTier& t) { return t.AfterTaxIncome; });
}

Money TTaxBracketTiers::TaxableIncomeByBrackets(double aWithdrawalBracket, double aTaxedBracket) const
{
    return sumMatching(aWithdrawalBracket, aTaxedBracket, [](const TTaxBracketTier& t) { return t.PreTaxIncome(); });
}

Money TTaxBracketTiers::TaxesPaidByBrackets(double aWithdrawalBracket, double aTaxedBracket) const
{
    return sumMatching(aWithdrawalBracket, aTaxedBracket, [](const TTaxBracketTier& t) { return t.TaxesPaid; });
}

void TTaxBracketTiers::Sort()
{
    std::stable_sort(items_.begin(), items_.end(),
                     [](const TTaxBracketTier& a, const TTaxBracketTier& b) { return a.IncomeTaxBracket < b.IncomeTaxBracket; });
}

} // namespace qarn::engine
