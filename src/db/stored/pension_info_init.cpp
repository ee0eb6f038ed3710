// Default values of the gap-analysis settings row of a client.
#include "db/stored/pension_info_init.h"

#include "db/stored/default_settings_access.h"
#include "settings/default_setup.h"

namespace qarn::db::stored {

namespace pension_info_columns {

const char* const kValueColumns =
    "ONEINFLATION,PRERETIREINFLATION,INFLATION,PRERETSIDEFUNDINT,POSTRETSIDEFUNDINT,DEFAULTPAYOUTRATE,MONTHSTOWAIT,"
    "CLIENT_NEED,FIRSTRETIRENEED,BOTHRETIRENEED,LASTSURVIVORNEED,SAVINGSACTIVE,KNOWNINCOMEACTIVE,CASHINFUSIONACTIVE,"
    "AdjustTaxThresholdWithRate,INCOMENEEDSMETHOD_ID,INCMONTHLYSAVINGS,FEDTAXDEDUCTIONS,NEEDDOLLARCLIENT,"
    "NEEDDOLLARFIRST,NEEDDOLLARBOTH,NEEDDOLLARSURVIVOR,SIDEFUNDTAXDISTTIERVALUE,MARGINALTAXBRACKET,"
    "USEDEFAULTDISTMETHOD,USEDEFAULTDISTRATE,DEFAULTDISTMETHOD_ID,USEDEFAULTACCUMRATE,DEFAULTACCUMRATE,"
    "DEFAULTPAYOUTPERCENT,USESLUSHFUND,SLUSHFUNDTHRESHOLD,SLUSHFUNDROR,TaxWisePriorityMethodID,TaxRateFactorYear,"
    "TaxWiseBracketThresh,TaxRateFactor,QuickGapUseFlatTax,FlatTaxPercent";

const char* const kFalseColumns = "TRACKASSETTYPES,UseIncomeBuckets,UsesGlidePath,SideFundUsesGlidePath";

const char* const kZeroColumns =
    "SPOUSESETUP_ID,LIFEEXPECTBALANCE,SPOUSEMETHOD_ID,INCOMEMODEL_ID,INCOMEADJPERCENT,RETIREINCOMEMETHOD_ID,"
    "FEDTAXMETHOD_ID,FEDTAXMODEL_ID,FEDTAXCUSTOMTABLE_ID,STATETAXMETHOD_ID,STATETAXCUSTOMTABLE_ID,"
    "NEEDAFTERTAXCLIENT,NEEDAFTERTAXFIRST,NEEDAFTERTAXBOTH,NEEDAFTERTAXSURVIVOR,FEDSTCAPITALGAINSBRACKET,"
    "STATETAXRATE,RESTRICTEDFUNDSDISTMETHOD_ID,RESTRICTEDFUNDSTAXMETHOD_ID,STATETAXDEDUCTIONS,"
    "TAXNEUTRALINCOMENEEDSMETHOD_ID,SIDEFUNDTAXDISTMODEL_ID,SIDEFUNDTAXDISTTIERCOUNT,INPUTMODE,"
    "DEFAULTPAYOUTDOLLAR,DEFAULTTIMEHORIZON_ID,DEFAULTASSETALLOC_ID,SelectedProgram_ID,DefaultAnnuityReduceMethod,"
    "DefaultAnnuityReduceValue,DEFAULTANNUITYRATE,HandleExcessIncome_ID";

const char* const kUnsetColumns = "CUSTOMVALUES,SETTINGS,RETIREBUDGET,CREATED_DATETIME,UPDATED_DATETIME,IncomeBuckets,GlidePath_ID,"
                                  "SideFundGlidePath_ID";

} // namespace pension_info_columns

QString TPensionInfoInit::Fields()
{
    using namespace pension_info_columns;
    return JoinFields({kValueColumns, kFalseColumns, kZeroColumns, kUnsetColumns});
}

void TPensionInfoInit::Initialize(const TParamTarget& aTarget)
{
    using namespace pension_info_columns;
    auto& d = RegisteredSettings<settings::TDefaultSetup>();
    auto setter = GetPreparedSetter(aTarget);
    if (!setter)
        return;
    IParamSet& s = *setter;

    WriteFloat(s, "ONEINFLATION,PRERETIREINFLATION,INFLATION", d.Inflation);
    s.SetParam(QStringLiteral("PRERETSIDEFUNDINT"), d.PreRetireRate);
    WriteFloat(s, "POSTRETSIDEFUNDINT,DEFAULTPAYOUTRATE", d.RetireRate);
    s.SetParam(QStringLiteral("MONTHSTOWAIT"), 12);
    WriteFloat(s, "CLIENT_NEED,FIRSTRETIRENEED,BOTHRETIRENEED,LASTSURVIVORNEED", d.PercentOfIncome);
    WriteText(s, "SAVINGSACTIVE,KNOWNINCOMEACTIVE,CASHINFUSIONACTIVE,AdjustTaxThresholdWithRate", DBBooleanText(true));
    s.SetParam(QStringLiteral("INCOMENEEDSMETHOD_ID"), static_cast<int>(d.GapAnalysisTaxMethod));
    s.SetParam(QStringLiteral("INCMONTHLYSAVINGS"), DBBooleanText(d.AnnuallyIncAddSavings));
    s.SetParam(QStringLiteral("FEDTAXDEDUCTIONS"), static_cast<double>(d.Fed1040Deduct.raw()) / core::Money::Scale);
    WriteFloat(s, "NEEDDOLLARCLIENT,NEEDDOLLARFIRST,NEEDDOLLARBOTH,NEEDDOLLARSURVIVOR", 5000.0);
    WriteFloat(s, "SIDEFUNDTAXDISTTIERVALUE,MARGINALTAXBRACKET", 25.0);
    WriteText(s, "USEDEFAULTDISTMETHOD,USEDEFAULTDISTRATE", DBBooleanText(false));
    s.SetParam(QStringLiteral("DEFAULTDISTMETHOD_ID"), 2);
    s.SetParam(QStringLiteral("USEDEFAULTACCUMRATE"), DBBooleanText(d.UseDefaultAccumRate));
    s.SetParam(QStringLiteral("DEFAULTACCUMRATE"), d.DefaultAccumRate);
    s.SetParam(QStringLiteral("DEFAULTPAYOUTPERCENT"), d.PayoutPercent);
    s.SetParam(QStringLiteral("USESLUSHFUND"), DBBooleanText(d.UseSlushFund));
    s.SetParam(QStringLiteral("SLUSHFUNDTHRESHOLD"), d.SlushFundThreshhold);
    s.SetParam(QStringLiteral("SLUSHFUNDROR"), d.SlushFundROR);
    WriteInt(s, "TaxWisePriorityMethodID,TaxRateFactorYear", 1);
    s.SetParam(QStringLiteral("TaxWiseBracketThresh"), d.TaxWiseBracketTreshold);
    s.SetParam(QStringLiteral("TaxRateFactor"), 5.0);
    s.SetParam(QStringLiteral("QuickGapUseFlatTax"), DBBooleanText(d.QuickGapUsesFlatTax));
    s.SetParam(QStringLiteral("FlatTaxPercent"), d.GapFlatTax);

    WriteText(s, kFalseColumns, DBBooleanText(false));
    WriteInt(s, kZeroColumns, 0);
}

} // namespace qarn::db::stored
