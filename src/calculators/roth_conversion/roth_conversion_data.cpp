// The Roth conversion calculator's stored inputs.
#include "calculators/roth_conversion/roth_conversion_data.h"

#include "core/mem_ini.h"
#include "core/text_literal.h"
#include "db/db_access.h"
#include "db/db_dataset.h"

#include <cmath>

namespace qarn::calculators::roth_conversion {

namespace {
using qarn::core::S;
} // namespace

void TRothConversionInputs::Load(const core::MemIni& ini, const TRothConversionInputs& d)
{
    ActValue = ini.ReadFloat(S("Main"), S("ActValue"), d.ActValue);
    NonDeduct = ini.ReadFloat(S("Main"), S("NonDeduct"), d.NonDeduct);
    GrowthYears = ini.ReadInteger(S("Main"), S("Growth Years"), d.GrowthYears);
    RothBonus = ini.ReadFloat(S("Main"), S("RothBonus"), d.RothBonus);
    Method = ini.ReadInteger(S("Conversion"), S("Method"), d.Method);
    NumYears = ini.ReadInteger(S("Conversion"), S("NumYears"), d.NumYears);
    AnnualAmount = ini.ReadFloat(S("Conversion"), S("AnnualAmount"), d.AnnualAmount);
    IRARate = ini.ReadFloat(S("RORs"), S("IRA"), d.IRARate);
    RothRate = ini.ReadFloat(S("RORs"), S("Roth"), d.RothRate);
    NonQualifiedRate = ini.ReadFloat(S("RORs"), S("NonQualifed"), d.NonQualifiedRate);
    PayTaxWithDist = ini.ReadInteger(S("Taxes"), S("PayTaxWithDist"), d.PayTaxWithDist);
    NoPenalty = ini.ReadBool(S("Taxes"), S("NoPenalty"), d.NoPenalty);
    KnownAGI = ini.ReadBool(S("Taxes"), S("KnownAGI"), d.KnownAGI);
    FedTaxTableID = ini.ReadInteger(S("Taxes"), S("FedTaxTableID"), d.FedTaxTableID);
    TierCOLA = ini.ReadFloat(S("Taxes"), S("TierCOLA"), d.TierCOLA);
    AGI = ini.ReadInteger(S("Taxes"), S("AGI"), static_cast<int>(d.AGI));
    AGI_COLA = ini.ReadFloat(S("Taxes"), S("AGI_COLA"), d.AGI_COLA);
    StateTaxBracket = ini.ReadInteger(S("Taxes"), S("StateTaxBracket"), d.StateTaxBracket);
    ConversionBracket = ini.ReadInteger(S("Taxes"), S("ConversionBracket"), d.ConversionBracket);
    PayoutTaxRate = ini.ReadInteger(S("Taxes"), S("PayoutTaxRate"), d.PayoutTaxRate);
}

void TRothConversionInputs::Save(core::MemIni& ini) const
{
    ini.WriteFloat(S("Main"), S("ActValue"), ActValue);
    ini.WriteFloat(S("Main"), S("NonDeduct"), NonDeduct);
    ini.WriteInteger(S("Main"), S("Growth Years"), GrowthYears);
    ini.WriteFloat(S("Main"), S("RothBonus"), RothBonus);
    ini.WriteInteger(S("Conversion"), S("Method"), Method);
    ini.WriteInteger(S("Conversion"), S("NumYears"), NumYears);
    ini.WriteFloat(S("Conversion"), S("AnnualAmount"), AnnualAmount);
    ini.WriteFloat(S("RORs"), S("IRA"), IRARate);
    ini.WriteFloat(S("RORs"), S("Roth"), RothRate);
    ini.WriteFloat(S("RORs"), S("NonQualifed"), NonQualifiedRate);
    ini.WriteInteger(S("Taxes"), S("PayTaxWithDist"), PayTaxWithDist);
    ini.WriteBool(S("Taxes"), S("NoPenalty"), NoPenalty);
    ini.WriteBool(S("Taxes"), S("KnownAGI"), KnownAGI);
    ini.WriteInteger(S("Taxes"), S("FedTaxTableID"), FedTaxTableID);
    ini.WriteFloat(S("Taxes"), S("TierCOLA"), TierCOLA);
    // The AGI is kept in whole dollars: the cents are cut.
    ini.WriteInteger(S("Taxes"), S("AGI"), static_cast<int>(std::trunc(AGI)));
    ini.WriteFloat(S("Taxes"), S("AGI_COLA"), AGI_COLA);
    ini.WriteInteger(S("Taxes"), S("StateTaxBracket"), StateTaxBracket);
    ini.WriteInteger(S("Taxes"), S("ConversionBracket"), ConversionBracket);
    ini.WriteInteger(S("Taxes"), S("PayoutTaxRate"), PayoutTaxRate);
}

QByteArray TRothConversionData::LoadData()
{
    auto tx = FAccess.CreateTransaction(true);
    auto ds = FAccess.CreateDatasetSQL(tx.get(), S("select Data from RothConversionInfo where Client_Id=:Client_Id"));
    ds->ParamByName(S("Client_Id")).SetAsInteger(FClientID);
    ds->Open();
    QByteArray data;
    if (!ds->IsEmpty())
        data = ds->FieldByName(S("Data")).AsBytes();
    ds->Close();
    tx->Commit();
    return data;
}

void TRothConversionData::SaveData(const QByteArray& aStream)
{
    auto tx = FAccess.CreateTransaction(false);
    FAccess.DeleteRecord(tx.get(), S("RothConversionInfo"), S("Client_id"), FClientID);
    auto ins = FAccess.CreateDSQL(tx.get(), db::TDBAccess::BuildInsert(S("RothConversionInfo"), S("Client_Id,Data")));
    ins->ParamByName(S("Client_Id")).SetAsInteger(FClientID);
    ins->ParamByName(S("Data")).SetAsBytes(aStream);
    ins->Execute();
    tx->Commit();
}

} // namespace qarn::calculators::roth_conversion
