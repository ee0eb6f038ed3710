#include "paycheck/paycheck_local_taxes.h"

#include "clients/employer/employer.h"
#include "core/format.h"
#include "core/numbers.h"
#include "paycheck/paycheck.h"

namespace qarn::paycheck {

namespace {
const QString kSection = QStringLiteral("LocalTax");
}

void TPaycheckLocalTax::Assign(const TPaycheckLocalTax& s)
{
    TaxName = s.TaxName;
    active_ = s.active_;
    value_ = s.value_;
}

void TPaycheckLocalTax::SetActive(bool v)
{
    if (v == active_)
        return;
    active_ = v;
    owner_->changed();
}

void TPaycheckLocalTax::SetValue(double v)
{
    if (!core::FloatsDiffer(v, value_))
        return;
    value_ = v;
    owner_->changed();
}

double TPaycheckLocalTax::Bracket() const
{
    owner_->checkCalcs();
    return bracket_;
}

Money TPaycheckLocalTax::Tax() const
{
    owner_->checkCalcs();
    return tax_;
}

TPaycheckLocalTax* TPaycheckLocalTaxes::Add(const QString& aName)
{
    items_.push_back(std::make_unique<TPaycheckLocalTax>(aName, this));
    return items_.back().get();
}

void TPaycheckLocalTaxes::Assign(const TPaycheckLocalTaxes& s)
{
    if (&s == this)
        return;
    items_.clear();
    for (const auto& t : s.items_)
        Add(QString())->Assign(*t);
}

void TPaycheckLocalTaxes::AssignTaxValues(const TPaycheckLocalTaxes& s)
{
    for (int i = 0; i < std::min(Count(), s.Count()); ++i)
        Items(i)->SetValue(s.Items(i)->Value());
}

void TPaycheckLocalTaxes::ClearTaxation()
{
    for (const auto& t : items_)
        t->ClearTaxation();
}

TPaycheckLocalTax* TPaycheckLocalTaxes::GetByName(const QString& aName) const
{
    for (const auto& t : items_)
        if (t->TaxName.compare(aName, Qt::CaseInsensitive) == 0)
            return t.get();
    return nullptr;
}

Money TPaycheckLocalTaxes::GetValueByName(const QString& aName) const
{
    const TPaycheckLocalTax* t = GetByName(aName);
    return t ? Money::fromDouble(t->Value()) : Money();
}

Money TPaycheckLocalTaxes::GetTaxTotal() const
{
    checkCalcs();
    Money sum;
    for (const auto& t : items_)
        sum += t->RawTax();
    return sum;
}

double TPaycheckLocalTaxes::GetBracketTotal() const
{
    checkCalcs();
    double sum = 0;
    for (const auto& t : items_)
        sum += t->RawBracket();
    return sum;
}

QString TPaycheckLocalTaxes::GetDescription(bool aShowPennies) const
{
    checkCalcs();
    QStringList texts;
    for (const auto& t : items_)
        if (t->Active() && t->RawTax() > Money())
            texts << core::Format(aShowPennies ? QStringLiteral("%s of %m") : QStringLiteral("%s of %.0m"), {t->TaxName, t->RawTax()});
    if (texts.isEmpty())
        return {};
    if (texts.size() == 1)
        return texts.front();
    texts.back() = QStringLiteral("and ") + texts.back();
    return texts.join(texts.size() == 2 ? QStringLiteral(" ") : QStringLiteral("; ")) + QLatin1Char('.');
}

void TPaycheckLocalTaxes::LoadFromINIFile(const core::MemIni& aIF)
{
    const clients::TEmployer* er = paycheck_ ? paycheck_->Employer() : nullptr;
    if (!er)
        return;
    const clients::TEmployerLocalTaxes& taxes = er->LocalTaxes();
    for (int i = 0; i < taxes.Count(); ++i) {
        const clients::TEmployerLocalTax* et = taxes.Items(i);
        if (!et->PromptUser())
            continue;
        if (TPaycheckLocalTax* t = GetByName(et->TaxName()))
            t->SetValue(aIF.ReadFloat(kSection, et->TaxName(), et->Value()));
    }
}

void TPaycheckLocalTaxes::SaveToINIFile(core::MemIni& aIF) const
{
    const clients::TEmployer* er = paycheck_ ? paycheck_->Employer() : nullptr;
    if (!er)
        return;
    const clients::TEmployerLocalTaxes& taxes = er->LocalTaxes();
    for (int i = 0; i < taxes.Count(); ++i) {
        const clients::TEmployerLocalTax* et = taxes.Items(i);
        if (!et->PromptUser())
            continue;
        if (const TPaycheckLocalTax* t = GetByName(et->TaxName()))
            aIF.WriteFloat(kSection, et->TaxName(), t->Value());
    }
}

} // namespace qarn::paycheck
