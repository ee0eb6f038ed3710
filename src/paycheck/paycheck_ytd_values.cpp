#include "paycheck/paycheck_ytd_values.h"

#include "core/numbers.h"
#include "paycheck/additional_medicare.h"
#include "paycheck/paycheck.h"

#include <cmath>

namespace qarn::paycheck {

namespace {

bool moneyDiffers(double a, double b) { return core::CurrencyDiffers(Money::fromDouble(a), Money::fromDouble(b)); }
double round4(double v) { return std::nearbyint(v * 10000.0) / 10000.0; }

} // namespace

void TPaycheckYTDValues::Assign(const TPaycheckYTDValues& s)
{
    manual_ = s.manual_;
    checkNo_ = s.checkNo_;
    income_ = s.income_;
    stateTaxes_ = s.stateTaxes_;
    addIncome_ = s.addIncome_;
    pension_ = s.pension_;
    federalTaxes_ = s.federalTaxes_;
    sec125_ = s.sec125_;
    four57_ = s.four57_;
    tsa_ = s.tsa_;
}

Money TPaycheckYTDValues::AddMedicareWithheld() const { return paycheck::AddMedicareWithheld(Money(), MedicareWages()); }

Money TPaycheckYTDValues::AddMedicareWithheldAveraged(double aPayPerYear) const
{
    if (checkNo_ <= 0 || aPayPerYear <= 0)
        return AddMedicareWithheld();
    const Money perCheck = RoundCents(MedicareWages().toExtended() / checkNo_);
    return Money::fromRaw(paycheck::AddMedicareWithheldAveraged(perCheck, aPayPerYear).raw() * checkNo_);
}

void TPaycheckYTDValues::SetManual(bool v)
{
    if (v == manual_)
        return;
    manual_ = v;
    fire();
}

void TPaycheckYTDValues::SetCheckNo(int v)
{
    if (v == checkNo_)
        return;
    checkNo_ = v;
    fire();
}

void TPaycheckYTDValues::setMoney(Money& field, Money v)
{
    if (!core::CurrencyDiffers(field, v))
        return;
    field = v;
    fire();
}

void TPayActContribChange::Assign(const TPayActContribChange& s)
{
    TEvent keep = std::move(OnChanged);
    *this = s;
    OnChanged = std::move(keep);
}

double TPayActContribChange::FutureContribValue() const
{
    switch (futureMethod_) {
    case plans::TRetireActDepMethod::radmPercentOfPay: return futurePercent_;
    case plans::TRetireActDepMethod::radmDollar: return futureDollar_;
    default: return 0.0;
    }
}

void TPayActContribChange::SetChangeContrib(bool v)
{
    if (v)
        incMethod_ = plans::TSavingsActDepIncMethod::sadimNone;
    set(changeContrib_, v);
}

void TPayActContribChange::SetFutureContribPercent(double v) { setMoneyLike(futurePercent_, round4(v)); }

void TPayActContribChange::setFloat(double& f, double v)
{
    if (!core::FloatsDiffer(f, v))
        return;
    f = v;
    fire();
}

void TPayActContribChange::setMoneyLike(double& f, double v)
{
    if (!moneyDiffers(f, v))
        return;
    f = v;
    fire();
}

void TPayActContribChange::setMoney(Money& f, Money v)
{
    if (!core::CurrencyDiffers(f, v))
        return;
    f = v;
    fire();
}

void TPayActContribChange::LoadFromIni(const core::MemIni& ini, const QString& s, plans::TRetireActDepMethod aDefault)
{
    using namespace plans;
    changeContrib_ = ini.ReadBool(s, QStringLiteral("ChangeContrib"), false);
    const int m = ini.ReadInteger(s, QStringLiteral("FutureContribMethod"), static_cast<int>(aDefault));
    futureMethod_ = m >= 0 && m <= 2 ? static_cast<TRetireActDepMethod>(m) : aDefault;
    changeYears_ = ini.ReadFloat(s, QStringLiteral("ChangeContribYears"), 1.0);
    futureDollar_ = ini.ReadFloat(s, QStringLiteral("FutureContribDollar"), 0);
    futurePercent_ = ini.ReadFloat(s, QStringLiteral("FutureContribPercent"), 0);
    const int inc = ini.ReadInteger(s, QStringLiteral("IncContrib"), 0);
    incMethod_ = inc >= 0 && inc <= 3 ? static_cast<TSavingsActDepIncMethod>(inc) : TSavingsActDepIncMethod::sadimNone;
    incDollar_ = ini.ReadFloat(s, QStringLiteral("IncDollar"), 0);
    incPercent_ = ini.ReadFloat(s, QStringLiteral("IncPercent"), 0);
    incPercentage_ = ini.ReadFloat(s, QStringLiteral("IncPercentage"), 0);
    const int lm = ini.ReadInteger(s, QStringLiteral("IncLimitMethod"), 0);
    incLimitMethod_ = lm >= 0 && lm <= 1 ? static_cast<TSavingsActIncLimiitMethod>(lm) : TSavingsActIncLimiitMethod::saditYears;
    incLimitYears_ = ini.ReadInteger(s, QStringLiteral("IncYears"), 3);
    incLimitMaxDollar_ = Money::fromDouble(ini.ReadFloat(s, QStringLiteral("IncLimitDollar"), 0));
    incLimitMaxPercent_ = ini.ReadFloat(s, QStringLiteral("IncLimitPercent"), 0);
    hasMax_ = ini.ReadBool(s, QStringLiteral("HasMaxContrib"), false);
    maxDollar_ = Money::fromDouble(ini.ReadFloat(s, QStringLiteral("MaxContribDollar"), 0));
    maxPercent_ = ini.ReadFloat(s, QStringLiteral("MaxContribPercent"), 0);
}

void TPayActContribChange::SaveToIni(core::MemIni& ini, const QString& s, plans::TRetireActDepMethod aDefault) const
{
    if (changeContrib_)
        ini.WriteBool(s, QStringLiteral("ChangeContrib"), true);
    if (futureMethod_ != aDefault)
        ini.WriteInteger(s, QStringLiteral("FutureContribMethod"), static_cast<int>(futureMethod_));
    if (changeYears_ != 1.0)
        ini.WriteFloat(s, QStringLiteral("ChangeContribYears"), changeYears_);
    if (futureDollar_ != 0)
        ini.WriteFloat(s, QStringLiteral("FutureContribDollar"), futureDollar_);
    if (futurePercent_ != 0)
        ini.WriteFloat(s, QStringLiteral("FutureContribPercent"), futurePercent_);
    if (incMethod_ != plans::TSavingsActDepIncMethod::sadimNone)
        ini.WriteInteger(s, QStringLiteral("IncContrib"), static_cast<int>(incMethod_));
    if (incDollar_ != 0)
        ini.WriteFloat(s, QStringLiteral("IncDollar"), incDollar_);
    if (incPercent_ != 0)
        ini.WriteFloat(s, QStringLiteral("IncPercent"), incPercent_);
    if (incPercentage_ != 0)
        ini.WriteFloat(s, QStringLiteral("IncPercentage"), incPercentage_);
    if (incLimitMethod_ != plans::TSavingsActIncLimiitMethod::saditYears)
        ini.WriteInteger(s, QStringLiteral("IncLimitMethod"), static_cast<int>(incLimitMethod_));
    if (incLimitYears_ != 3)
        ini.WriteInteger(s, QStringLiteral("IncYears"), incLimitYears_);
    if (core::CurrencyDiffers(incLimitMaxDollar_, Money()))
        ini.WriteFloat(s, QStringLiteral("IncLimitDollar"), incLimitMaxDollar_.toDouble());
    if (core::FloatsDiffer(incLimitMaxPercent_, 0))
        ini.WriteFloat(s, QStringLiteral("IncLimitPercent"), incLimitMaxPercent_);
    if (hasMax_)
        ini.WriteBool(s, QStringLiteral("HasMaxContrib"), true);
    if (core::CurrencyDiffers(maxDollar_, Money()))
        ini.WriteFloat(s, QStringLiteral("MaxContribDollar"), maxDollar_.toDouble());
    if (core::FloatsDiffer(maxPercent_, 0))
        ini.WriteFloat(s, QStringLiteral("MaxContribPercent"), maxPercent_);
}

TPayActsContribChanges::TPayActsContribChanges(TEvent aOnChanged) { SetOnChanged(std::move(aOnChanged)); }

void TPayActsContribChanges::SetOnChanged(TEvent aOnChanged)
{
    for (auto& c : changes_)
        c.OnChanged = aOnChanged;
}

void TPayActsContribChanges::Assign(const TPayActsContribChanges& s)
{
    for (std::size_t i = 0; i < changes_.size(); ++i)
        changes_[i].Assign(s.changes_[i]);
}

void TPayActsContribChanges::LoadFromIniFile(const core::MemIni& aIF, plans::TRetireActDepMethod aDefault)
{
    for (std::size_t i = 0; i < changes_.size(); ++i)
        changes_[i].LoadFromIni(aIF, QStringLiteral("ActChanges_%1").arg(i), aDefault);
}

void TPayActsContribChanges::SaveToINIFile(core::MemIni& aIF, plans::TRetireActDepMethod aDefault) const
{
    for (std::size_t i = 0; i < changes_.size(); ++i)
        changes_[i].SaveToIni(aIF, QStringLiteral("ActChanges_%1").arg(i), aDefault);
}

} // namespace qarn::paycheck
