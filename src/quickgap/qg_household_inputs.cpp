#include "quickgap/qg_household_inputs.h"

#include "core/format.h"
#include "core/money.h"
#include "db/db_dataset.h"
#include "db/field_setters.h"
#include "engine/needs/dollar_need_model.h"
#include "engine/needs/percent_need_model.h"
#include "engine/projection/retire_calcs.h"

namespace qarn::quickgap {

namespace {

QString householdField(const char* name) { return QString::fromLatin1(name); }
double readHouseholdFloat(db::TDBDataset& ds, const char* c) { return ds.FieldByName(householdField(c)).AsFloat(); }
core::Money householdDollars(double v) { return core::Money::fromDouble(v); }

} // namespace

void LoadNeedValues(db::TDBDataset& ds, TQGNeedValues& n)
{
    // Any stored method other than the dollar one reads as percent of income.
    n.Method = ds.FieldByName(householdField("TaxNeutralIncomeNeedsMethod_ID")).AsInteger() == 1
                   ? TRetireIncomeTaxNeutralMethod::ritnmDollar
                   : TRetireIncomeTaxNeutralMethod::ritnmPercent;
    n.PercentFirst = readHouseholdFloat(ds, "FirstRetireNeed");
    n.PercentBoth = readHouseholdFloat(ds, "BothRetireNeed");
    n.PercentSurvivor = readHouseholdFloat(ds, "LastSurvivorNeed");
    n.DollarFirst = readHouseholdFloat(ds, "NeedDollarFirst");
    n.DollarBoth = readHouseholdFloat(ds, "NeedDollarBoth");
    n.DollarSurvivor = readHouseholdFloat(ds, "NeedDollarSurvivor");
}

void SaveNeedValues(db::TDBDataset& ds, const TQGNeedValues& n)
{
    db::SetFieldInteger(ds, householdField("TaxNeutralIncomeNeedsMethod_ID"), static_cast<int>(n.Method));
    db::SetFieldFloat(ds, householdField("FirstRetireNeed"), n.PercentFirst);
    db::SetFieldFloat(ds, householdField("BothRetireNeed"), n.PercentBoth);
    db::SetFieldFloat(ds, householdField("LastSurvivorNeed"), n.PercentSurvivor);
    db::SetFieldFloat(ds, householdField("NeedDollarFirst"), n.DollarFirst);
    db::SetFieldFloat(ds, householdField("NeedDollarBoth"), n.DollarBoth);
    db::SetFieldFloat(ds, householdField("NeedDollarSurvivor"), n.DollarSurvivor);
}

QString NeedDisplayText(const TQGNeedValues& n, bool aIncludeSpouse)
{
    if (!aIncludeSpouse)
        return QStringLiteral("N/A");
    if (n.Method == TRetireIncomeTaxNeutralMethod::ritnmDollar)
        return core::Format(QStringLiteral("%.0m/%.0m/%.0m"),
                            {householdDollars(n.DollarFirst), householdDollars(n.DollarBoth), householdDollars(n.DollarSurvivor)});
    return core::Format(QStringLiteral("%.0f%%/%.0f%%/%.0f%%"), {n.PercentFirst, n.PercentBoth, n.PercentSurvivor});
}

void LoadHouseholdInputs(db::TDBDataset& ds, bool aHasSpouseRow, double aDefaultPercent, TQGHouseholdInputs& h)
{
    LoadNeedValues(ds, h.Need);
    h.PreRetireInflation = readHouseholdFloat(ds, "PreretireInflation");
    h.RetireInflation = readHouseholdFloat(ds, "Inflation");
    h.OneInflation = readHouseholdFloat(ds, "OneInflation");
    h.IncludeSpouse = aHasSpouseRow && ds.FieldByName(householdField("SpouseMethod_ID")).AsInteger() != 0;
    const db::TDBField need = ds.FieldByName(householdField("Client_Need"));
    h.NeedPercent = need.IsNull() ? aDefaultPercent : need.AsFloat();
    h.NeedDollar = readHouseholdFloat(ds, "NeedDollarClient");
}

void SaveHouseholdInputs(db::TDBDataset& ds, const TQGHouseholdInputs& h)
{
    SaveNeedValues(ds, h.Need);
    db::SetFieldBoolean(ds, householdField("UsesGlidePath"), false);
    db::ClearFieldValue(ds, householdField("GlidePath_ID"));
    db::SetFieldFloat(ds, householdField("PreretireInflation"), h.PreRetireInflation);
    db::SetFieldFloat(ds, householdField("Inflation"), h.RetireInflation);
    db::SetFieldFloat(ds, householdField("OneInflation"), h.OneInflation);
    db::SetFieldInteger(ds, householdField("SpouseMethod_ID"), h.IncludeSpouse ? 1 : 0);
    db::SetFieldFloat(ds, householdField("Client_Need"), h.NeedPercent);
    db::SetFieldFloat(ds, householdField("NeedDollarClient"), h.NeedDollar);
}

void AssignHouseholdToCalcs(const TQGHouseholdInputs& h, bool aSingleInflation, engine::TRetireCalcs& c)
{
    c.Settings().SetPreRetireCOLA(aSingleInflation ? h.OneInflation : h.PreRetireInflation);
    c.Settings().SetRetireCOLA(aSingleInflation ? h.OneInflation : h.RetireInflation);
    c.SetHasSpouse(h.IncludeSpouse);
    engine::TRetireIncomeModels& models = c.RetireValues().IncomeModels();
    models.SetIncomeMethod(h.Need.Method);
    const bool dollar = h.Need.Method == TRetireIncomeTaxNeutralMethod::ritnmDollar;
    if (h.IncludeSpouse && dollar) {
        models.DollarModel().SetFirstRetireIncome(householdDollars(h.Need.DollarFirst));
        models.DollarModel().SetBothRetiredIncome(householdDollars(h.Need.DollarBoth));
        models.DollarModel().SetSurvivorIncome(householdDollars(h.Need.DollarSurvivor));
    } else if (h.IncludeSpouse) {
        models.PercentModel().SetFirstRetired(h.Need.PercentFirst);
        models.PercentModel().SetBothRetired(h.Need.PercentBoth);
        models.PercentModel().SetSurvivor(h.Need.PercentSurvivor);
    } else if (dollar) {
        models.DollarModel().SetClientIncome(householdDollars(h.NeedDollar));
    } else {
        models.PercentModel().SetFirstRetired(h.NeedPercent);
    }
}

void AssignCalcsToHousehold(engine::TRetireCalcs& c, bool aSingleInflation, bool aInflation, bool aNeed, TQGHouseholdInputs& h)
{
    if (aInflation) {
        if (aSingleInflation)
            h.OneInflation = c.Settings().PreRetireCOLA();
        else {
            h.PreRetireInflation = c.Settings().PreRetireCOLA();
            h.RetireInflation = c.Settings().RetireCOLA();
        }
    }
    if (!aNeed)
        return;
    engine::TRetireIncomeModels& models = c.RetireValues().IncomeModels();
    const bool dollar = models.IncomeMethod() == TRetireIncomeTaxNeutralMethod::ritnmDollar;
    if (h.IncludeSpouse && dollar) {
        h.Need.DollarFirst = models.DollarModel().FirstRetireIncome().toDouble();
        h.Need.DollarBoth = models.DollarModel().BothRetiredIncome().toDouble();
        h.Need.DollarSurvivor = models.DollarModel().SurvivorIncome().toDouble();
    } else if (h.IncludeSpouse) {
        h.Need.PercentFirst = models.PercentModel().FirstRetired();
        h.Need.PercentBoth = models.PercentModel().BothRetired();
        h.Need.PercentSurvivor = models.PercentModel().Survivor();
    } else if (dollar) {
        h.NeedDollar = models.DollarModel().ClientIncome().toDouble();
    } else {
        h.NeedPercent = models.PercentModel().FirstRetired();
    }
}

} // namespace qarn::quickgap
