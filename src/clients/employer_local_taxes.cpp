#include "clients/employer_local_taxes.h"

#include "core/mem_ini.h"
#include "core/numbers.h"

namespace qarn::clients {

using core::TLocalTaxMethod;

void TEmployerLocalTax::changed()
{
    if (FOnChanged)
        FOnChanged(this);
}

template <typename T> void TEmployerLocalTax::store(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    changed();
}

void TEmployerLocalTax::SetTaxMethod(TLocalTaxMethod v) { store(FTaxMethod, v); }
void TEmployerLocalTax::SetPromptUser(bool v) { store(FPromptUser, v); }
void TEmployerLocalTax::SetRoundValue(bool v) { store(FRoundValue, v); }
void TEmployerLocalTax::SetAfter125(bool v) { store(FAfter125, v); }
void TEmployerLocalTax::SetAfterTSA(bool v) { store(FAfterTSA, v); }
void TEmployerLocalTax::SetAfter457(bool v) { store(FAfter457, v); }
void TEmployerLocalTax::SetAfterPension(bool v) { store(FAfterPension, v); }
void TEmployerLocalTax::SetIncludeInStateTax(bool v) { store(FIncludeInStateTax, v); }
void TEmployerLocalTax::SetTaxPrompt(const QString& v) { store(FTaxPrompt, v); }

void TEmployerLocalTax::SetValue(double v)
{
    if (!core::FloatsDiffer(FValue, v))
        return;
    FValue = v;
    changed();
}

bool TEmployerLocalTax::MethodTakesValue(TLocalTaxMethod aMethod)
{
    switch (aMethod) {
    case TLocalTaxMethod::ltmDollar:
    case TLocalTaxMethod::ltmPercentOfGross:
    case TLocalTaxMethod::ltmPercentOfState:
    case TLocalTaxMethod::ltmPercentOfFed:
    case TLocalTaxMethod::ltmPercentOfStateTaxable:
        return true;
    default:
        return false;
    }
}

bool TEmployerLocalTax::PromptUser() const { return FPromptUser && MethodTakesValue(FTaxMethod); }

void TEmployerLocalTax::SetTaxName(const QString& v)
{
    if (FTaxName.compare(v, Qt::CaseInsensitive) == 0)
        return;
    if (FTaxPrompt.compare(FTaxName, Qt::CaseInsensitive) == 0)
        FTaxPrompt = v;
    FTaxName = v;
    changed();
}

void TEmployerLocalTax::Assign(const TEmployerLocalTax& a)
{
    FValue = a.FValue;
    FTaxName = a.FTaxName;
    FTaxMethod = a.FTaxMethod;
    FRoundValue = a.FRoundValue;
    FAfter125 = a.FAfter125;
    FAfter457 = a.FAfter457;
    FAfterPension = a.FAfterPension;
    FAfterTSA = a.FAfterTSA;
    FIncludeInStateTax = a.FIncludeInStateTax;
    FTaxPrompt = a.FTaxPrompt;
    FPromptUser = a.PromptUser();
}

TEmployerLocalTax* TEmployerLocalTaxes::Add()
{
    FItems.push_back(std::make_unique<TEmployerLocalTax>(FOnChanged, Count()));
    return FItems.back().get();
}

void TEmployerLocalTaxes::Delete(int i)
{
    if (i >= 0 && i < Count())
        FItems.erase(FItems.begin() + i);
}

void TEmployerLocalTaxes::Assign(const TEmployerLocalTaxes& aItems)
{
    FItems.clear();
    for (const auto& tax : aItems.FItems)
        Add()->Assign(*tax);
}

int TEmployerLocalTaxes::IndexByName(const QString& aName) const
{
    for (int i = 0; i < Count(); ++i)
        if (FItems[static_cast<std::size_t>(i)]->TaxName().compare(aName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int TEmployerLocalTaxes::ClientPromptCount() const
{
    int n = 0;
    for (const auto& tax : FItems)
        n += tax->PromptUser() ? 1 : 0;
    return n;
}

TEmployerLocalTax* TEmployerLocalTaxes::GetPromptItems(int aIndex) const
{
    for (const auto& tax : FItems)
        if (tax->PromptUser() && aIndex-- == 0)
            return tax.get();
    return nullptr;
}

bool TEmployerLocalTaxes::HasLocalTaxCalcs() const
{
    for (const auto& tax : FItems)
        if (tax->TaxMethod() != TLocalTaxMethod::ltmNone && !tax->IncludeInStateTax())
            return true;
    return false;
}

QString TEmployerLocalTaxes::SaveToText() const
{
    core::MemIni ini;
    ini.WriteInteger(QStringLiteral("LocalTax"), QStringLiteral("Count"), Count());
    for (int i = 0; i < Count(); ++i) {
        const TEmployerLocalTax& t = *Items(i);
        const QString s = QStringLiteral("LocalTax%1").arg(i);
        ini.WriteString(s, QStringLiteral("Name"), t.TaxName());
        ini.WriteInteger(s, QStringLiteral("Method"), static_cast<int>(t.TaxMethod()));
        ini.WriteFloat(s, QStringLiteral("Value"), t.Value());
        ini.WriteBool(s, QStringLiteral("Round"), t.RoundValue());
        ini.WriteBool(s, QStringLiteral("ShowPrompt"), t.PromptUser());
        ini.WriteString(s, QStringLiteral("TaxPrompt"), t.TaxPrompt());
        ini.WriteBool(s, QStringLiteral("After125"), t.After125());
        ini.WriteBool(s, QStringLiteral("AfterTSA"), t.AfterTSA());
        ini.WriteBool(s, QStringLiteral("After457"), t.After457());
        ini.WriteBool(s, QStringLiteral("AfterPension"), t.AfterPension());
        ini.WriteBool(s, QStringLiteral("IncludeInState"), t.IncludeInStateTax());
    }
    return ini.GetText();
}

void TEmployerLocalTaxes::LoadFromText(const QString& aText)
{
    FItems.clear();
    core::MemIni ini;
    ini.SetText(aText);
    const int count = ini.ReadInteger(QStringLiteral("LocalTax"), QStringLiteral("Count"), 0);
    for (int i = 0; i < count; ++i) {
        const QString s = QStringLiteral("LocalTax%1").arg(i);
        TEmployerLocalTax& t = *Add();
        t.SetTaxName(ini.ReadString(s, QStringLiteral("Name"), i == 0 ? QStringLiteral("Local Tax") : QStringLiteral("Local Tax #%1").arg(i + 1)));
        const int method = ini.ReadInteger(s, QStringLiteral("Method"), 0);
        t.SetTaxMethod(method >= 0 && method <= 8 ? static_cast<TLocalTaxMethod>(method) : TLocalTaxMethod::ltmNone);
        t.SetValue(ini.ReadFloat(s, QStringLiteral("Value"), 0));
        t.SetRoundValue(ini.ReadBool(s, QStringLiteral("Round"), false));
        t.SetPromptUser(ini.ReadBool(s, QStringLiteral("ShowPrompt"), true));
        t.SetTaxPrompt(ini.ReadString(s, QStringLiteral("TaxPrompt"), t.TaxName()));
        t.SetAfter125(ini.ReadBool(s, QStringLiteral("After125"), false));
        t.SetAfterTSA(ini.ReadBool(s, QStringLiteral("AfterTSA"), false));
        t.SetAfter457(ini.ReadBool(s, QStringLiteral("After457"), false));
        t.SetAfterPension(ini.ReadBool(s, QStringLiteral("AfterPension"), false));
        t.SetIncludeInStateTax(ini.ReadBool(s, QStringLiteral("IncludeInState"), false));
    }
}

} // namespace qarn::clients
