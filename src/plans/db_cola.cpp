#include "plans/db_cola.h"

#include "core/number_text.h"
#include "plans/db_plan_options.h"
#include "plans/pension_plan.h"

#include <cmath>

namespace qarn::plans {

namespace {
core::Money monthly(core::Money annual)
{
    return core::Money::fromDouble(core::MoneyRoundExt(annual.toExtended() * 0.083333333333333333336L));
}

struct TermDefault {
    const char* name;
    const char* abbr;
};
constexpr TermDefault kTermDefaults[] = {
    {"[Primary Option]", ""},  {"Final Average Salary", "FAS"}, {"Percent Crediting", ""},         {"Cost of Living Adjustment", "COLA"},
    {"Normal Retirement", ""}, {"Early Retirement", ""},        {"Normal & Early Retirement", ""}, {"Age & YOS Requirements", ""}};
} // namespace

int TCOLARequirements::Add(const TCOLARequirement& aItem)
{
    items_.push_back(std::make_unique<TCOLARequirement>(aItem));
    return Count() - 1;
}

TCOLARequirement* TCOLARequirements::Add(double a, double b, double c, double d)
{
    if (a <= 0 && b <= 0 && c <= 0 && d <= 0)
        return nullptr;
    items_.push_back(std::make_unique<TCOLARequirement>(TCOLARequirement{a, b, c, d}));
    return items_.back().get();
}

void TCOLARequirements::Assign(const TCOLARequirements& o)
{
    if (&o == this)
        return;
    Clear();
    for (const auto& r : o.items_)
        Add(*r);
}

bool TCOLARequirements::QualifiesForCOLA(double a, double b, double c, double d) const
{
    if (items_.empty())
        return true;
    for (const auto& r : items_)
        if (a >= r->AgeAtRetirement && b >= r->AgeInRetirement && c >= r->RetireYOS && d >= r->RetireYears)
            return true;
    return false;
}

void TDBCOLA::SetRate(double aValue)
{
    FRate = std::nearbyint(aValue * 10000) / 10000;
    FEffectiveRate = FRate * 0.01 + 1;
    if (Method == comCOLArray)
        std::fill(FCOLAArray.begin(), FCOLAArray.end(), FRate);
}

void TDBCOLA::SetMaxAnnualBenefitForCOLA(core::Money v)
{
    FMaxAnnualBenefitForCOLA = v;
    FMaxMonthlyBenefitForCOLA = monthly(v);
}

void TDBCOLA::SetMaxAnnualIncrease(core::Money v)
{
    FMaxAnnualIncrease = v;
    FMaxMonthlyIncrease = monthly(v);
}

double TDBCOLA::COLAArrayItem(int aIndex) const
{
    const int n = COLAArrayCount();
    return FCOLAArray.at(static_cast<std::size_t>(aIndex < n ? aIndex : aIndex % n));
}

void TDBCOLA::SetCOLAArrayItem(int aIndex, double aValue) { FCOLAArray.at(static_cast<std::size_t>(aIndex % COLAArrayCount())) = aValue; }

void TDBCOLA::Assign(const TDBCOLA& o)
{
    if (&o == this)
        return;
    Requirements.Assign(o.Requirements);
    Method = o.Method, Month = o.Month, Prorate = o.Prorate;
    FRate = o.FRate, FEffectiveRate = o.FEffectiveRate;
    FCILPercent = o.FCILPercent, FEffectiveCILPercent = o.FEffectiveCILPercent;
    FMinPercent = o.FMinPercent, FEffectiveMinPercent = o.FEffectiveMinPercent;
    FMaxPercent = o.FMaxPercent, FEffectiveMaxPercent = o.FEffectiveMaxPercent;
    FMaxTotalRetireCOLA = o.FMaxTotalRetireCOLA, FEffectiveMaxTotalRetireCOLA = o.FEffectiveMaxTotalRetireCOLA;
    FMaxAnnualBenefitForCOLA = o.FMaxAnnualBenefitForCOLA, FMaxMonthlyBenefitForCOLA = o.FMaxMonthlyBenefitForCOLA;
    FMaxAnnualIncrease = o.FMaxAnnualIncrease, FMaxMonthlyIncrease = o.FMaxMonthlyIncrease;
    HasMaxCOLAReduction = o.HasMaxCOLAReduction, MaxCOLAReduction = o.MaxCOLAReduction;
    AllowOverride = o.AllowOverride, ScriptHasCOLA = o.ScriptHasCOLA;
}

QString TDBCOLA::Descrip() const
{
    if (FPlan && FPlan->CustomPensionCalcs().Active(ToScriptCalc(TCustomPensionCalcTypes::cpcOverrideInflation)))
        return QStringLiteral("COLA customized by scripting");
    const bool cap = FMaxTotalRetireCOLA > 0;
    const QString total = core::TrimmedPercent(FMaxTotalRetireCOLA, 4);
    QString t;
    switch (Method) {
    case comInflation:
        t = QStringLiteral("COLA matches inflation");
        if (FMaxPercent > 0) {
            t = QStringLiteral("%1, but will not to exceed %2 per year").arg(t, core::TrimmedPercent(FMaxPercent, 4));
            if (cap)
                t += QStringLiteral(" and");
        } else if (cap) {
            t += QStringLiteral(", but");
        }
        if (cap)
            t = QStringLiteral("%1 will not increase more than %2 in retirement").arg(t, total);
        return t + QLatin1Char('.');
    case comCompound:
    case comFlatRate:
        t = QString::fromLatin1(Method == comCompound ? "COLA is %1, compounded annually" : "COLA is %1 non-compounding")
                .arg(core::TrimmedPercent(FRate, 4));
        if (cap)
            t = QStringLiteral("%1, but will not increase more than %2 in retirement").arg(t, total);
        return t + QLatin1Char('.');
    case comInflationCustom: return QStringLiteral("N/A");
    case comNonCompoundInflation:
        t = QStringLiteral("COLA is tied to inflation but does not compound");
        if (cap)
            t = QStringLiteral("%1, and will not increase more than %2 in retirement").arg(t, total);
        return t + QLatin1Char('.');
    default: return QString();
    }
}

QString TDBTerm::DefaultName() const { return QString::fromLatin1(kTermDefaults[static_cast<int>(TermType)].name); }
QString TDBTerm::DefaultAbbr() const { return QString::fromLatin1(kTermDefaults[static_cast<int>(TermType)].abbr); }

TDBTerm* TDBTerms::Add(TDBPlanTerminology aTermType, const QString& aTerm, const QString& aAbbr)
{
    items_.push_back(std::make_unique<TDBTerm>(TDBTerm{aTermType, aTerm, aAbbr}));
    return items_.back().get();
}

void TDBTerms::Assign(const TDBTerms& o)
{
    if (&o == this)
        return;
    items_.clear();
    for (const auto& t : o.items_)
        Add(t->TermType, t->NewTerm, t->NewAbbr);
}

const TDBTerm* TDBTerms::first(TDBPlanTerminology aTermType) const
{
    for (const auto& t : items_)
        if (t->TermType == aTermType)
            return t.get();
    return nullptr;
}

QString TDBTerms::GetByType(TDBPlanTerminology aTermType) const
{
    const TDBTerm* t = first(aTermType);
    return t ? t->NewTerm : QString();
}

QString TDBTerms::Term(TDBPlanTerminology aTermType) const
{
    const QString own = GetByType(aTermType);
    if (!own.isEmpty())
        return own;
    if (aTermType == TDBPlanTerminology::dbptPrimaryOption)
        return FPlan ? FPlan->PrimaryOption().ShortName : QString();
    return TDBTerm{aTermType, {}, {}}.DefaultName();
}

QString TDBTerms::TermAbbr(TDBPlanTerminology aTermType) const
{
    const TDBTerm probe{aTermType, {}, {}};
    if (!probe.HasAbbr())
        return Term(aTermType);
    if (const TDBTerm* t = first(aTermType))
        return t->NewAbbr.isEmpty() ? t->NewTerm : t->NewAbbr;
    return probe.DefaultAbbr();
}

TDBPrintingCustomItem* TDBPrintingCustomItems::Add(int aItemType, int aIndent, const QString& aText)
{
    items_.push_back(std::make_unique<TDBPrintingCustomItem>(aItemType, aIndent, aText));
    return items_.back().get();
}

void TDBPrintingCustomItems::Assign(const TDBPrintingCustomItems& o)
{
    if (&o == this)
        return;
    items_.clear();
    for (const auto& i : o.items_)
        items_.push_back(std::make_unique<TDBPrintingCustomItem>(*i));
}

TDBPrintingCustomItem* TDBPrintingCustomItems::ByID(int aID) const
{
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if ((*it)->ID == aID)
            return it->get();
    return nullptr;
}

bool TDBPrintingCustomItems::ItemExists(int aItemType, const QString& aText) const
{
    for (const auto& i : items_)
        if (i->ItemType == aItemType && i->Text == aText)
            return true;
    return false;
}

void TDBPrintingCfg::Assign(const TDBPrintingCfg& o)
{
    Active = o.Active;
    FItems = o.FItems;
    CustomItems.Assign(o.CustomItems);
}

} // namespace qarn::plans
