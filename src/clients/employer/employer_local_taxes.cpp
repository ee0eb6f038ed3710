#include "clients/employer/employer_local_taxes.h"

#include "core/mem_ini.h"
#include "core/numbers.h"

namespace qarn::clients {

bool LocalTaxMethodTakesValue(TLocalTaxMethod m)
{
    switch (m) {
    case TLocalTaxMethod::ltmDollar:
    case TLocalTaxMethod::ltmPercentOfGross:
    case TLocalTaxMethod::ltmPercentOfState:
    case TLocalTaxMethod::ltmPercentOfFed:
    case TLocalTaxMethod::ltmPercentOfStateTaxable: return true;
    default: return false;
    }
}

void TEmployerLocalTax::Assign(const TEmployerLocalTax& s)
{
    value_ = s.value_;
    taxName_ = s.taxName_;
    taxMethod_ = s.taxMethod_;
    roundValue_ = s.roundValue_;
    after125_ = s.after125_;
    after457_ = s.after457_;
    afterPension_ = s.afterPension_;
    afterTSA_ = s.afterTSA_;
    includeInState_ = s.includeInState_;
    taxPrompt_ = s.taxPrompt_;
    promptUser_ = s.PromptUser();
}

void TEmployerLocalTax::SetValue(double v)
{
    if (!core::FloatsDiffer(value_, v))
        return;
    value_ = v;
    changed();
}

void TEmployerLocalTax::SetTaxName(const QString& v)
{
    if (v.compare(taxName_, Qt::CaseInsensitive) == 0)
        return;
    if (taxPrompt_.compare(taxName_, Qt::CaseInsensitive) == 0)
        taxPrompt_ = v;
    taxName_ = v;
    changed();
}

void TEmployerLocalTax::SetTaxPrompt(const QString& v)
{
    if (v == taxPrompt_)
        return;
    taxPrompt_ = v;
    changed();
}

TEmployerLocalTax* TEmployerLocalTaxes::Add()
{
    items_.push_back(std::make_unique<TEmployerLocalTax>(OnChanged, Count()));
    return items_.back().get();
}

void TEmployerLocalTaxes::Assign(const TEmployerLocalTaxes& aItems)
{
    if (&aItems == this)
        return;
    items_.clear();
    for (const auto& t : aItems.items_)
        Add()->Assign(*t);
}

int TEmployerLocalTaxes::IndexByName(const QString& aName) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->TaxName().compare(aName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int TEmployerLocalTaxes::ClientPromptCount() const
{
    int n = 0;
    for (const auto& t : items_)
        if (t->PromptUser())
            ++n;
    return n;
}

TEmployerLocalTax* TEmployerLocalTaxes::GetPromptItems(int aIndex) const
{
    for (const auto& t : items_)
        if (t->PromptUser() && aIndex-- == 0)
            return t.get();
    return nullptr;
}

bool TEmployerLocalTaxes::HasLocalTaxCalcs() const
{
    for (const auto& t : items_)
        if (t->TaxMethod() != TLocalTaxMethod::ltmNone && !t->IncludeInStateTax())
            return true;
    return false;
}

QString TEmployerLocalTaxes::SaveToText() const
{
    core::MemIni ini;
    ini.WriteInteger(QStringLiteral("LocalTax"), QStringLiteral("Count"), Count());
    for (int i = 0; i < Count(); ++i) {
        const TEmployerLocalTax* t = Items(i);
        const QString s = QStringLiteral("LocalTax%1").arg(i);
        ini.WriteString(s, QStringLiteral("Name"), t->TaxName());
        ini.WriteInteger(s, QStringLiteral("Method"), static_cast<int>(t->TaxMethod()));
        ini.WriteFloat(s, QStringLiteral("Value"), t->Value());
        ini.WriteBool(s, QStringLiteral("Round"), t->RoundValue());
        ini.WriteBool(s, QStringLiteral("ShowPrompt"), t->PromptUser());
        ini.WriteString(s, QStringLiteral("TaxPrompt"), t->TaxPrompt());
        ini.WriteBool(s, QStringLiteral("After125"), t->After125());
        ini.WriteBool(s, QStringLiteral("AfterTSA"), t->AfterTSA());
        ini.WriteBool(s, QStringLiteral("After457"), t->After457());
        ini.WriteBool(s, QStringLiteral("AfterPension"), t->AfterPension());
        ini.WriteBool(s, QStringLiteral("IncludeInState"), t->IncludeInStateTax());
    }
    return ini.GetText();
}

void TEmployerLocalTaxes::LoadFromText(const QString& aText)
{
    items_.clear();
    if (aText.trimmed().isEmpty())
        return;
    core::MemIni ini;
    ini.SetText(aText);
    const int n = ini.ReadInteger(QStringLiteral("LocalTax"), QStringLiteral("Count"), 0);
    for (int i = 0; i < n; ++i) {
        const QString s = QStringLiteral("LocalTax%1").arg(i);
        TEmployerLocalTax* t = Add();
        const QString name = ini.ReadString(s, QStringLiteral("Name"),
                                            i == 0 ? QStringLiteral("Local Tax") : QStringLiteral("Local Tax #%1").arg(i + 1));
        t->SetTaxName(name);
        const int m = ini.ReadInteger(s, QStringLiteral("Method"), 0);
        t->SetTaxMethod(m >= 0 && m <= 8 ? static_cast<TLocalTaxMethod>(m) : TLocalTaxMethod::ltmNone);
        t->SetValue(ini.ReadFloat(s, QStringLiteral("Value"), 0.0));
        t->SetRoundValue(ini.ReadBool(s, QStringLiteral("Round"), false));
        t->SetPromptUser(ini.ReadBool(s, QStringLiteral("ShowPrompt"), true));
        t->SetTaxPrompt(ini.ReadString(s, QStringLiteral("TaxPrompt"), t->TaxName()));
        t->SetAfter125(ini.ReadBool(s, QStringLiteral("After125"), false));
        t->SetAfterTSA(ini.ReadBool(s, QStringLiteral("AfterTSA"), false));
        t->SetAfter457(ini.ReadBool(s, QStringLiteral("After457"), false));
        t->SetAfterPension(ini.ReadBool(s, QStringLiteral("AfterPension"), false));
        t->SetIncludeInStateTax(ini.ReadBool(s, QStringLiteral("IncludeInState"), false));
    }
}

} // namespace qarn::clients
