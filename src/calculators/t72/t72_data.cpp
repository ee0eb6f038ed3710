// The 72(t) calculator's stored inputs and report data.
#include "calculators/t72/t72_data.h"

#include "core/format.h"
#include "core/number_text.h"
#include "core/text_literal.h"
#include "db/db_access.h"
#include "db/db_dataset.h"
#include "platform/report/db_pipeline.h"
#include "platform/report/row_source.h"

namespace qarn::calculators::t72 {

using db::TDataSetState;
using db::TDBDataset;

namespace {
using qarn::core::S;
bool is(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

std::unique_ptr<report::JitPipeline> promptPipeline(const QString& name, const T72tPrompts& list)
{
    auto p = std::make_unique<report::JitPipeline>(name);
    p->setOpenCount([&list](int rec) { return rec >= list.Count(); });
    p->onGetFieldValue = [&list](const QString& field, int rec) -> core::Variant {
        if (rec < 0 || rec >= list.Count())
            return core::Variant(QString());
        const T72tPrompt& item = list[rec];
        if (is(field, "Prompt"))
            return core::Variant(item.Prompt);
        if (is(field, "Value"))
            return core::Variant(item.Value);
        if (is(field, "PromptType"))
            return core::Variant(static_cast<int>(item.PromptType));
        return core::Variant(QString());
    };
    return p;
}
} // namespace

QString Seventy2tDisclaimer()
{
    return S(
        "This calculation is provided as an informational aid only. No representations or warranty as to the accuracy "
        "of these figures is made. The rates of return illustrated are not guaranteed and may be higher or lower in "
        "future years. You should always consult your tax, legal or financial advisor before investing regarding your "
        "specific situation.  Under current federal income tax guidelines, unless otherwise approved by the Internal "
        "Revenue Service the maximum \"reasonable\" interest rate that can generally be used under the annuitization or "
        "amortization method is limited to the greater of 5% and 120% of the mid-term Adjusted Federal Rate (\"AFR\") "
        "during the appropriate period around the payment start date, as published by the IRS.  Any modification in the stream of payments "
        "(except on death or disability) made before the later of (a) age 59½ or (b) five years from the payment start "
        "date, will result in adverse tax consequences including the retroactive imposition of the 10% penalty tax "
        "(with interest) on prior payments. For this purpose, modifications include any additional contributions, "
        "additional withdrawals (including rollovers to another annuity contract), or change in the method used to "
        "compute the payments. The tax law permits a one-time change to the minimum distribution methods under certain "
        "conditions without triggering these adverse tax consequences. Consult your own tax advisor before starting the "
        "stream of payments, or making any such changes.");
}

QString Seventy2tDescription()
{
    return S("The Internal Revenue Code section 72(t) and 72(q) provides for penalty free early withdrawals from retirement "
             "accounts as long as the rules are followed.  First, the annual distributions must be calculated using one of "
             "the three approved methods (shown below), and second, distributions must occur for at least 5 years, or until "
             "you are 59½, whichever is later.");
}

Tdm72t::Tdm72t(db::TDBAccess& aAccess) : FAccess(aAccess)
{
    FDataset = FAccess.CreateDataset(nullptr, S("Seventy2tInfo"), QString());
    FDataset->Name = S("dsq72t");
    FDataset->AutoCommit = true;
    FDataset->OnNewRecord = [this](TDBDataset& ds) { newRecord(ds); };
    using db::TDBFieldType;
    for (const char* name : {"Calc_LifeExpect", "Calc_DivLIfe", "Calc_Amortize", "Calc_Annuitize", "Calc_AnnuityFactor"})
        FAccess.CreateCalculatedField(*FDataset, TDBFieldType::ftFloat, S(name), S(name), 0);
    FAccess.CreateCalculatedField(*FDataset, TDBFieldType::ftString, S("Calc_AnnuityFactorDisp"), S("Calc_AnnuityFactorDisp"), 20);
    FDataset->OnCalcFields = [this](TDBDataset& ds) { calcFields(ds); };
    FDataset->Open();

    pl72t = std::make_unique<report::DBPipeline>(S("pl72t"), nullptr);
    pl72tConfig = std::make_unique<report::JitPipeline>(S("pl72tConfig"), 1);
    pl72tConfig->onGetFieldValue = [](const QString& field, int) -> core::Variant {
        if (is(field, "Disclaimer"))
            return core::Variant(Seventy2tDisclaimer());
        if (is(field, "Descrip"))
            return core::Variant(Seventy2tDescription());
        if (is(field, "ExplainCalc"))
            return core::Variant(false);
        return core::Variant(QString());
    };
    pl72tData = promptPipeline(S("pl72tData"), FData);
    pl72tCalcs = promptPipeline(S("pl72tCalcs"), FCalcs);
}

Tdm72t::~Tdm72t() = default;

void Tdm72t::LoadClient(int aClientID)
{
    FClientID = aClientID;
    if (FDataset->Locate(S("CLIENT_ID"), {core::Variant(aClientID)}))
        return;
    FDataset->Append();
    FDataset->Post();
}

void Tdm72t::newRecord(TDBDataset& ds)
{
    ds.FieldByName(S("Seventy2t_Id")).SetAsInteger(FAccess.GeneratorValue(S("GEN_SEVENTY2T_ID"), 1));
    ds.FieldByName(S("Client_Id")).SetAsInteger(FClientID);
    for (const char* name : {"ActValue", "DistValue", "IntRate", "AnnRate", "REQUIRED_INCOME"})
        ds.FieldByName(S(name)).SetAsFloat(0);
    ds.FieldByName(S("CalcMethod_ID")).SetAsInteger(0);
}

void Tdm72t::SaveClient()
{
    if (DataChanged())
        FDataset->Post();
}

bool Tdm72t::DataChanged() const { return FDataset->State() == TDataSetState::dsEdit || FDataset->State() == TDataSetState::dsInsert; }

T72tCalcMethod Tdm72t::CalcMethod() const
{
    return FDataset->FieldByName(S("CalcMethod_ID")).AsInteger() == 1 ? T72tCalcMethod::s2tcmCalcBalance : T72tCalcMethod::s2tcmCalcIncome;
}

void Tdm72t::SetCalcMethod(T72tCalcMethod aValue)
{
    const int id = aValue == T72tCalcMethod::s2tcmCalcBalance ? 1 : 0;
    if (FDataset->FieldByName(S("CalcMethod_ID")).AsInteger() == id && !FDataset->FieldByName(S("CalcMethod_ID")).IsNull())
        return;
    if (FDataset->State() == TDataSetState::dsBrowse)
        FDataset->Edit();
    FDataset->FieldByName(S("CalcMethod_ID")).SetAsInteger(id);
}

void Tdm72t::AssignInputs(TSeventy2Calc& aCalc) const
{
    TDBDataset& ds = *FDataset;
    aCalc.SetDOB(ClientDOB ? ClientDOB() : DateTime(0.0));
    aCalc.SetIntRate(ds.FieldByName(S("IntRate")).AsFloat());
    aCalc.SetCalcMethod(CalcMethod());
    if (CalcMethod() == T72tCalcMethod::s2tcmCalcBalance) {
        aCalc.SetIncomeRequired(ds.FieldByName(S("REQUIRED_INCOME")).AsFloat());
    } else {
        aCalc.SetActValue(core::Money::fromDouble(ds.FieldByName(S("ActValue")).AsFloat()));
        aCalc.SetDistAmount(core::Money::fromDouble(ds.FieldByName(S("DistValue")).AsFloat()));
    }
}

void Tdm72t::calcFields(TDBDataset& ds)
{
    if (!FCalc)
        return;
    AssignInputs(*FCalc);
    const double factor = FCalc->AnnuityRate();
    ds.FieldByName(S("Calc_AnnuityFactor")).SetAsFloat(factor);
    ds.FieldByName(S("Calc_AnnuityFactorDisp")).SetAsString(core::Format(S("%0.2f%%"), {factor}));
    ds.FieldByName(S("Calc_LifeExpect")).SetAsFloat(FCalc->LifeExpect());
    ds.FieldByName(S("Calc_DivLIfe")).SetAsFloat(FCalc->DistByLifeExpect().toDouble());
    ds.FieldByName(S("Calc_Amortize")).SetAsFloat(FCalc->DistAmortized().toDouble());
    ds.FieldByName(S("Calc_Annuitize")).SetAsFloat(FCalc->DistAnnuitized().toDouble());
}

void Tdm72t::PreparePrint()
{
    TDBDataset& ds = *FDataset;
    FData.Clear();
    FCalcs.Clear();
    auto dollars = [](double v) { return core::TrimmedDollar(v); };
    FData.Add(S("Date of Birth"), core::DateToStr(ClientDOB ? ClientDOB() : DateTime(0.0)));
    const bool balance = CalcMethod() == T72tCalcMethod::s2tcmCalcBalance;
    if (balance) {
        FData.Add(S("Required Annual Income"), dollars(ds.FieldByName(S("REQUIRED_INCOME")).AsFloat()));
    } else {
        FData.Add(S("Current Account Balance"), dollars(ds.FieldByName(S("ActValue")).AsFloat()));
        FData.Add(S("Amount of Distribution"), dollars(ds.FieldByName(S("DistValue")).AsFloat()));
    }
    FData.Add(S("Interest Rate*"), core::TrimmedPercent(ds.FieldByName(S("IntRate")).AsFloat(), 4));
    FCalcs.Add(balance ? S("The calculated values below are the balances required from the respective 72(t) calculation "
                           "methods for the required annual income.")
                       : S("The calculated values below are the different incomes available using the respective 72(t) "
                           "calculation methods for the balance of the account"));
    if (FCalc)
        AssignInputs(*FCalc);
    auto money = [](core::Money m) { return core::CurrToStrCurrency(m); };
    FCalcs.Add(S("Annuitized"), FCalc ? money(FCalc->DistAnnuitized()) : QString());
    FCalcs.Add(S("Amortized"), FCalc ? money(FCalc->DistAmortized()) : QString());
    FCalcs.Add(S("Divided by Life Expectancy"), FCalc ? money(FCalc->DistByLifeExpect()) : QString());

    // The client's row as it is now, computed fields included.
    QStringList names;
    for (int i = 0; i < ds.FieldCount(); ++i)
        names << ds.FieldName(i);
    FRow = std::make_unique<report::MemoryRowSource>(names);
    if (!ds.IsEmpty()) {
        std::vector<core::Variant> row;
        for (int i = 0; i < ds.FieldCount(); ++i)
            row.push_back(ds.Fields(i).AsVariant());
        FRow->addRow(std::move(row));
    }
    pl72t->setSource(FRow.get());
}

std::vector<report::DataPipeline*> Tdm72t::Pipelines() const { return {pl72t.get(), pl72tConfig.get(), pl72tData.get(), pl72tCalcs.get()}; }

} // namespace qarn::calculators::t72
