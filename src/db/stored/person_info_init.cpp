// Default values of a new client or spouse row.
#include "db/stored/person_info_init.h"

#include "core/clock.h"
#include "db/stored/default_settings_access.h"
#include "settings/default_setup.h"
#include "settings/pension_config.h"

namespace qarn::db::stored {

namespace person_info_columns {

// The identifier of the L 2020 life-cycle fund, the TSP model of a new person.
constexpr int kTSPL2020ID = 2020;
// Dates on or before this bound count as "no date" for the spouse's birth date.
constexpr int kLowDateBoundYear = 1920;

const char* const kValueColumns =
    "DOB,SPOUSEDOB,RETIREAGE,RETIREMONTH,PAYPERYEAR,PAYCHECKVALUE,RAISES,RAISECHECKNO,RAISESTARTDATE,"
    "PERCENTOFINCOME,LIFEEXPECTMETHOD,LIFEEXPECTOFFSET,LIFEEXPECTAGE,LIFEEXPECTPERCENTILE,PENSIONPLAN_ID,"
    "DBFASMETHOD,PM_PAYOUTRATE,PM_SIDEFUNDRATE,PM_FINALBALANCE,PM_TAXBRACKET,SSSTARTMETHOD,SSPERCENT,SSAGE,"
    "SSVALUEMETHOD,SSUseMinimumRaise,SSMinimumAnnualRaise,FEDTSPMODEL_ID,DCPAYOUTMETHOD_ID,DCROTHPAYOUTMETHOD_ID,"
    "DCPAYOUTRATE,DCPAYOUTSPOUSERATE,PAYPROJPAYOUTROR,DCROTHPAYOUTRATE,DCEERATE,DCERRATE,DCRATE,PAYPROJACCUMROR,"
    "DCROTHPRERETIRERATE,DCPAYOUTPERCENT,DCROTHPAYOUTPERCENT,PAYPROJCOLA,DCTRANSFERSTARTAGE,DCTRANSFERYEARS,"
    "DCTRANSFERDOLLAR,DCTRANSFERBRACKET,SSWEPYEARS,DCTRANSFERPRETRANSINC,DCTRANSFERDURINGINC,DBCOLAINCMETHOD_ID,"
    "DBMAXCOLARATE,DBFIXEDCOLARATE,DBPERCENTOFCOLA,DCMaxContribPercentPerTax,FEDDISTSTARTAGE,CSRSOFFSETDATE,"
    "CSRSOFFSET62SS,CSRSOFFSET62OFFSETSS,CSRSOFFSETSSINFLATION,SSINCOMEYEARS,RETIRESTARTDATE,FEDTRANSFERDATE,"
    "MILITARYSTARTDATE,MILITARYENDDATE,PLANYOSDATE,TSPCONTRIBMETHOD_ID,SSPERCENTTAXABLE,CITIZENSHIP,COUNTRY_OF_RES,"
    "DCPreTaxChangeContribYears,DCRothChangeContribYears,TSPLoanNumPayments,SSReductionYear,FedATCVision100Years";

const char* const kTrueColumns =
    "CALCYEARSINPLAN,FED40SSQUATERS,DBCASHACTASINCOME,CSRSOFFSETCUSTOMSSINFLATION,SSINCLUDESURVIVOR,FEDTSPUSEROTHACT";

const char* const kFalseColumns =
    "MILITARYSVCDEPMADE,DB_DROP_BALANCE_KNOWN,FEDFERSVATITLE38WORKER,ENCRYPTED,DCHASTRANSFER,FEDISVAORPOSTALWORKER,"
    "FEDCBPOOPTOUT,FedCBPOHiredPre2008,SSWEP,FERSSUPPHASCOLA,DBOVERRIDECOLA,FEDREDEPOSITACTIVE,FEDREDEPOSITMADE,"
    "FEDDEPOSITACTIVE,FEDDEPOSITMADE,DCPreTaxChangeContrib,DCRothChangeContrib,DCUsesGlidePath,DCRothUsesGlidePath,"
    "DCEEContribIncHasMaxContrib,DCEERothContribIncHasMaxContrib,HasTSPLoan,DCPreTaxLoan,DCRothLoan,DBShowAddFunds,"
    "DBShowAddYOS,DCShowPayouStartMethod,DBShowAddYOSQualifying,IncludeFedAnnualLeave,FedATCVision100Qualified";

const char* const kEmptyTextColumns =
    "SALUTATION,DCTARGETACT,EMAIL,DEARNAME,CELLPHONE,WORKPHONE,WORKPHONEEXT,MIDDLE_INITIAL,CUSTOMPLANNAME,"
    "PROFITSHARINGCLASSTSA,PROFITSHARINGCLASS457";

const char* const kZeroColumns =
    "GENDER_ID,ANNUALINCOME,RAISEMETHOD_ID,DBADDFUNDS,DBADDYOS,PM_PAYOUTMETHOD_ID,SSMETHOD_ID,TSPTIERMETHOD_ID,"
    "LIFEEXPECTADJ,MILITARYYOSUNPURCHASED,MILITARYYOSPURCHASED,DCTAXDISTMODEL_ID,DCTAXDISTTIERCOUNT,"
    "DCTAXDISTTIERVALUE,DCDISTSTARTMETHOD_ID,DCDISTSTARTVALUE,DCEEBALANCE,DCERBALANCE,DCEEELECTIVE,DCERPERCENT,"
    "DCERMATCHPERCENT,DCERPERCENTMATCHMAX,DCERDOLLARMATCHMAX,DCBALANCE,DCEEROTHCONTRIBMETHOD_ID,DCEEROTHELECTIVE,"
    "DCEEROTHELECTIVEDOLLAR,DCEEROTHCONTRIBINCMETHOD_ID,DCEEROTHCONTRIBINCTERM,DCEEROTHCONTRIBINCPERCENT,"
    "DCEEROTHCONTRIBINCDOLLAR,DCEEROTHCONTRIBINCPERCENTAGE,DCEEROTHCONTRIBCHANGETYPE_ID,DCTRANSFERMETHOD_ID,"
    "DCSPOUSEANNUITYRATE,FEDDISTSTARTMETHOD_ID,FedCBPOYOSBefore2008,SSFRAValuePresent,SSFRAValueFRA,"
    "SSSpecificValue,FERSUPPAGE62METHOD_ID,FERSUPPAGE62VALUE,DBCOLAINCFREQ_ID,PAYPROJ457BALANCE,"
    "PAYPROJ457ROTHBALANCE,YEARSINPLAN,YOS,SSKNOWNVALUE,RETIRESTARTMETHOD_ID,RETIRESTARTAGE,FEDEMPLOYEETYPE_ID,"
    "FEDRETIREMENTTYPE_ID,FEDTRANSFER_ID,SERVICEBREAKS_ID,FEDTSPBALANCE,FEDTSPROTHBALANCE,FEDTSPPERCENT,"
    "FEDTSPROTHPERCENT,FEDTSPDOLLAR,FEDTSPROTHDOLLAR,TSPDISTACCOUNT_ID,MILITARYSVC_ID,CSRSSICKHOURSPERWEEK,"
    "CSRSSICKACCUMHOURS,DBFASVALUE,DBKNOWNVALUE,TAXTIERPRIORITYMETHOD_ID,DCROTHBALANCE,DCROTHEEELECTIVEPERCENT,"
    "DCROTHEEELECTIVEDOLLAR,DCROTHDISTSTARTMETHOD_ID,DCROTHDISTSTARTVALUE,DCROTHDISTSTARTDATE,"
    "DCROTHTAXDISTMODEL_ID,DCROTHTAXDISTTIERCOUNT,DCROTHTAXDISTTIERVALUE,DCROTHTAXTIERPRIORITYMETHOD_ID,"
    "DCEEELECTIVEDOLLAR,DCEECONTRIBMETHOD_ID,DCEECONTRIBINCMETHOD_ID,DCEECONTRIBINCTERM,DCEECONTRIBINCPERCENT,"
    "DCEECONTRIBINCPERCENTAGE,DCEECONTRIBINCDOLLAR,DCEECONTRIBCHANGEEVENTTYPE_ID,DCPRETAXPAYOUTDOLLAR,"
    "DCROTHPAYOUTDOLLAR,DBDIVORCEREDUCEMETHOD,DBDIVORCEREDUCEPERCENT,DBDivorcePercentYOS,DBDIVORCEREDUCEDOLLAR,"
    "SSMODELID,DCPRETAXACCUMASSETTYPE_ID,DCPRETAXDISTASSETTYPE_ID,DCROTHACCUMASSETTYPE_ID,DCROTHDISTASSETTYPE_ID,"
    "TSPPRETAXANNITY_ID,TSPROTHANNITY_ID,DCPRETAXASSETALLOC_ID,DCPRETAXTIMEHORIZON_ID,DCROTHASSETALLOC_ID,"
    "DCROTHTIMEHORIZON_ID,SPOUSE_LIFEEXPECTMETHOD,SPOUSE_LIFEEXPECTVALUE,FEDDEPOSITRORMETHOD_ID,FEDDEPOSITROR,"
    "PLANYOSMETHOD_ID,PLANYOSTHROUGHDATE,DCPreTaxNewContribMethod,DCPreTaxNewContribDollar,"
    "DCPreTaxNewContribPercent,DCRothNewContribMethod,DCRothNewContribDollar,DCRothNewContribPercent,"
    "TSPGlidePathMethod_ID,DCEEContribIncTermMethod_ID,DCEEContribIncMaxIncPercent,DCEEContribIncMaxIncDollar,"
    "DCEEContribIncMaxDollar,DCEEContribIncMaxPercent,DCEERothContribIncTermMethod_ID,"
    "DCEERothContribIncMaxIncPercent,DCEERothContribIncMaxIncDollar,DCEEROthContribIncMaxPercent,"
    "DCEERothContribIncMaxDollar,TSPLoanRothPercent,TSPLoanPaymentValue,DCPreTaxLoanNumPayments,"
    "DCPreTaxLoanPayment,DCRothLoanNumPayments,DCRothLoanPayment,DBDeferredRetire_ID,DBDeferredMethod_ID,"
    "DBSeparationStartTime_ID,DBActCreditingMethod,DBManualAnnualCrediting,DBManualTotalCrediting,"
    "DCPreTaxAnnuityReduceMethod,DCPreTaxAnnuityReduceValue,DCRothAnnuityReduceMethod,DCRothAnnuityReduceValue,"
    "DBAddYOSQualifying,FedAnnualLeaveHours,FedAnnualLeaveHourRateMethod,FedAnnualLeaveHourRate,"
    "SSRetireReduceActive_ID,SSReductionPercent,FedATCVision100Months";

const char* const kUnsetColumns =
    "PENSIONCUSTOMDATA,ENTEREDPLANDATE,DOE,PM_PRIMARYIDX,PM_DETAILIDX,PM_CUSTOMPLANVALUES,DB_DROP_MONTHS,"
    "DB_DROP_RATE,DB_DROP_BALANCE,DB_SELECTED_OPTION,DBFASVALUES,DCEECONTRIBCHANGEEVENTDETAILS,FEDLTCI,"
    "DCEEROTHCONTRIBCHANGEDETAILS,PM_AnnuityProduct_ID,SPOUSE_GENDER_ID,FEDREDEPOSITSTARTDATE,FEDREDEPOSITENDDATE,"
    "FEDREDEPOSITREFUNDAMT,FEDREDEPOSITREFUNDDATE,FEDREDEPOSITDEPOSITDATE,FEDDEPOSITSTARTDATE,FEDDEPOSITENDDATE,"
    "FEDDEPOSITREFUNDOWED,FEDDEPOSITREFUNDDATE,DCGlidePath_ID,DCRothGlidePath_ID,DBSeparationAge,"
    "DBSeparationMonth,DBSeparationDate,DBDelayAge,DBDelayMonth,DBDelayDate,TSPPreTaxAnnuityOtherDOB,"
    "TSPRothAnnuityOtherDOB";

int ordinal(auto value) { return static_cast<int>(value); }

} // namespace person_info_columns

QString TPersonInfoInit::Fields()
{
    using namespace person_info_columns;
    return JoinFields({kValueColumns, kTrueColumns, kFalseColumns, kEmptyTextColumns, kZeroColumns, kUnsetColumns});
}

bool TPersonInfoInit::SettingsAvailable()
{
    settings::TConfig* config = settings::Config();
    return config && config->GetBaseConfigByClass(settings::TDefaultSetup::ClassInfo()) &&
           config->GetBaseConfigByClass(settings::TPensionConfig::ClassInfo());
}

void TPersonInfoInit::Initialize(const TParamTarget& aTarget)
{
    using namespace person_info_columns;
    auto& defaults = RegisteredSettings<settings::TDefaultSetup>();
    auto& gap = RegisteredSettings<settings::TPensionConfig>();
    auto setter = GetPreparedSetter(aTarget);
    if (!setter)
        return;
    IParamSet& s = *setter;

    const core::DateTime today = core::Clock::today().datePart();
    const int payPerYear = std::max(defaults.PayPerYear, 1);
    const double retireRate = defaults.RetireRate;
    const double preRetireRate = defaults.PreRetireRate;
    const int payoutMethod = ordinal(defaults.GapPayoutMethod(plans::TRetirePayoutMethodSet{})) & 0x7F;

    s.SetParamDate(QStringLiteral("DOB"), defaults.DOB);
    if (defaults.DOB > core::EncodeDate(kLowDateBoundYear, 1, 1))
        s.SetParamDate(QStringLiteral("SPOUSEDOB"), defaults.DOB);
    s.SetParam(QStringLiteral("RETIREAGE"), defaults.RetireAge);
    s.SetParam(QStringLiteral("RETIREMONTH"), defaults.RetireMonth);
    s.SetParam(QStringLiteral("PAYPERYEAR"), payPerYear);
    s.SetParam(QStringLiteral("PAYCHECKVALUE"), 0.0 / payPerYear);
    s.SetParam(QStringLiteral("RAISES"), defaults.Raises);
    s.SetParam(QStringLiteral("RAISECHECKNO"), 1);
    s.SetParam(QStringLiteral("RAISESTARTDATE"), core::IncMonth(today, 36).dayNumber());
    s.SetParam(QStringLiteral("PERCENTOFINCOME"), 100.0);
    s.SetParam(QStringLiteral("LIFEEXPECTMETHOD"), ordinal(defaults.LifeExpectMethod));
    s.SetParam(QStringLiteral("LIFEEXPECTOFFSET"), defaults.LifeExpectAddYears);
    s.SetParam(QStringLiteral("LIFEEXPECTAGE"), defaults.LifeExpectAge);
    s.SetParam(QStringLiteral("LIFEEXPECTPERCENTILE"), defaults.LifeExpectPercent);
    s.SetParam(QStringLiteral("PENSIONPLAN_ID"), PlanIdExists(gap.DefaultPlanID, 1) ? gap.DefaultPlanID : kFallbackPlanID);
    s.SetParam(QStringLiteral("DBFASMETHOD"), ordinal(defaults.DBFASMethod));
    WriteFloat(s, "PM_PAYOUTRATE,PM_SIDEFUNDRATE", 5.0);
    s.SetParam(QStringLiteral("PM_FINALBALANCE"), 100000.0);
    s.SetParam(QStringLiteral("PM_TAXBRACKET"), 25.0);
    s.SetParam(QStringLiteral("SSSTARTMETHOD"), ordinal(defaults.SSStartMethod));
    s.SetParam(QStringLiteral("SSPERCENT"), defaults.SSPercentOfCalc);
    s.SetParam(QStringLiteral("SSAGE"), defaults.SSStartAge);
    s.SetParam(QStringLiteral("SSVALUEMETHOD"), ordinal(defaults.SSValueMethod));
    s.SetParam(QStringLiteral("SSUseMinimumRaise"), DBBooleanText(defaults.SSUseHistoricalMinRaises));
    s.SetParam(QStringLiteral("SSMinimumAnnualRaise"), defaults.SSHistoricalMinRaises);
    s.SetParam(QStringLiteral("FEDTSPMODEL_ID"), kTSPL2020ID);
    WriteInt(s, "DCPAYOUTMETHOD_ID,DCROTHPAYOUTMETHOD_ID", payoutMethod);
    WriteFloat(s, "DCPAYOUTRATE,DCPAYOUTSPOUSERATE,PAYPROJPAYOUTROR,DCROTHPAYOUTRATE", retireRate);
    WriteFloat(s, "DCEERATE,DCERRATE,DCRATE,PAYPROJACCUMROR,DCROTHPRERETIRERATE", preRetireRate);
    WriteFloat(s, "DCPAYOUTPERCENT,DCROTHPAYOUTPERCENT", defaults.PayoutPercent);
    s.SetParam(QStringLiteral("PAYPROJCOLA"), defaults.Inflation);
    s.SetParam(QStringLiteral("DCTRANSFERSTARTAGE"), 65);
    s.SetParam(QStringLiteral("DCTRANSFERYEARS"), 10);
    s.SetParam(QStringLiteral("DCTRANSFERDOLLAR"), 50000.0);
    WriteFloat(s, "DCTRANSFERBRACKET,SSWEPYEARS", 30.0);
    WriteFloat(s, "DCTRANSFERPRETRANSINC,DCTRANSFERDURINGINC", 3.0);
    WriteInt(s, "DBCOLAINCMETHOD_ID", 3);
    WriteFloat(s, "DBMAXCOLARATE,DBFIXEDCOLARATE", 3.0);
    WriteFloat(s, "DBPERCENTOFCOLA,DCMaxContribPercentPerTax", 100.0);
    s.SetParam(QStringLiteral("FEDDISTSTARTAGE"), 62.0);
    s.SetParam(QStringLiteral("CSRSOFFSETDATE"), core::EncodeDate(1983, 1, 1).dayNumber());
    s.SetParam(QStringLiteral("CSRSOFFSET62SS"), 2000.0);
    s.SetParam(QStringLiteral("CSRSOFFSET62OFFSETSS"), 1800.0);
    s.SetParam(QStringLiteral("CSRSOFFSETSSINFLATION"), 2.5);
    s.SetParam(QStringLiteral("SSINCOMEYEARS"), 35);
    s.SetParamDate(QStringLiteral("RETIRESTARTDATE"), core::DateTime(0.0));
    for (const char* name : {"FEDTRANSFERDATE", "MILITARYSTARTDATE", "MILITARYENDDATE"})
        s.SetParamDate(QString::fromLatin1(name), core::EncodeDate(2000, 1, 1));
    s.SetParamDate(QStringLiteral("PLANYOSDATE"), today);
    s.SetParam(QStringLiteral("TSPCONTRIBMETHOD_ID"), ordinal(defaults.TSPContribMethod));
    s.SetParam(QStringLiteral("SSPERCENTTAXABLE"), 85.0);
    s.SetParam(QStringLiteral("CITIZENSHIP"), QStringLiteral("U.S. Citizen"));
    s.SetParam(QStringLiteral("COUNTRY_OF_RES"), QStringLiteral("United States"));
    WriteInt(s, "DCPreTaxChangeContribYears,DCRothChangeContribYears,TSPLoanNumPayments", 1);
    s.SetParam(QStringLiteral("SSReductionYear"), -1);
    s.SetParam(QStringLiteral("FedATCVision100Years"), 20);

    WriteText(s, kTrueColumns, DBBooleanText(true));
    WriteText(s, kFalseColumns, DBBooleanText(false));
    WriteText(s, kEmptyTextColumns, QString());
    WriteInt(s, kZeroColumns, 0);
}

} // namespace qarn::db::stored
