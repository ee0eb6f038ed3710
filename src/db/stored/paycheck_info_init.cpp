// Default values of a new paycheck.
#include "db/stored/paycheck_info_init.h"

#include "db/stored/default_settings_access.h"
#include "settings/default_setup.h"
#include "settings/employer_setup.h"

namespace qarn::db::stored {

namespace paycheck_info_columns {

const char* const kValueColumns = "EMPLOYER_ID,FEDUSESPRE2020W4,FEDMULTIPLEJOBS,FEDSTATUS,STSTATUS,SP_NUMCHECKS,SP_AFTERCHECK,ALT_FICARATE,"
                                  "ALT_MEDICARERATE,ALT_STATE_ID,DATA";

const char* const kTrueColumns =
    "SP_ADDINCOMESUBJECT,SP_WITHHOLD125,SP_WITHHOLDTSA,SP_WITHHOLDPRETAXRET,SP_WITHHOLD457,SP_AFTER125,SP_AFTERFICA,"
    "SP_AFTERTSA,SP_AFTER457,SP_AFTERPRETAXRET,SP_AFTERTAXES,SP_AFTERLOCALTAXES,SP_AFTERAFTERTAX";

const char* const kFalseColumns = "YTD_MANUAL,OVERRIDEPAYPERYEAR";

const char* const kZeroColumns =
    "INCOME,ADDINCOME,FEDADDDEDUCT,FEDALLOW,FEDADDTAX,STATEALLOW,STATEADDALLOW,STADDTAX,SEC125,SP_METHOD_ID,"
    "SP_METHOD,SP_VALUE,FICAMETHOD_ID,STATEMETHOD_ID,TSA,TSAPERCENT,ROTHTSADOLLAR,ROTHTSAPERCENT,TSACONTRIBCONFIG,"
    "TSAROTHCONTRIBCONFIG,FOUR57,FOUR57PERCENT,ROTH457DOLLAR,ROTH457PERCENT,FOUR57CONTRIBCONFIG,"
    "FOUR57ROTHCONTRIBCONFIG,PENSIONPLANDOLLAR,PENSIONPLANPERCENT,AFTERTAXDEDUCT,YTD_CHECKNO,YTD_INCOME,"
    "YTD_ADDINCOME,YTD_SEC125,YTD_TSA,YTD_PRETAXRETIRE,YTD_457,YTD_FEDTAXES,YTD_STTAXES";

const char* const kUnsetColumns = "SEC125ITEMS,AFTERTAXITEMS,CREATED_DATETIME,UPDATED_DATETIME";

} // namespace paycheck_info_columns

QString TPaycheckInfoInit::Fields()
{
    using namespace paycheck_info_columns;
    return JoinFields({kValueColumns, kTrueColumns, kFalseColumns, kZeroColumns, kUnsetColumns});
}

void TPaycheckInfoInit::Initialize(const TParamTarget& aTarget)
{
    using namespace paycheck_info_columns;
    auto& d = RegisteredSettings<settings::TDefaultSetup>();
    auto& er = RegisteredSettings<settings::TEmployerSetup>();
    TDefaultEmployerTaxes employer;
    if (er.UseDefaultER)
        employer = LoadEmployerTaxes(er.DefaultEmployer);
    auto setter = GetPreparedSetter(aTarget);
    if (!setter)
        return;
    IParamSet& s = *setter;

    if (er.UseDefaultER)
        s.SetParam(QStringLiteral("EMPLOYER_ID"), er.DefaultEmployer);
    s.SetParam(QStringLiteral("FEDUSESPRE2020W4"), DBBooleanText(d.FedUsePre2020W4));
    s.SetParam(QStringLiteral("FEDMULTIPLEJOBS"), DBBooleanText(d.FedMultipleJobs));
    s.SetParam(QStringLiteral("FEDSTATUS"), d.FedStatus);
    s.SetParam(QStringLiteral("STSTATUS"), QStringLiteral("Married"));
    s.SetParam(QStringLiteral("SP_NUMCHECKS"), 3);
    s.SetParam(QStringLiteral("SP_AFTERCHECK"), 6);
    s.SetParam(QStringLiteral("ALT_FICARATE"), er.UsedFICARate());
    s.SetParam(QStringLiteral("ALT_MEDICARERATE"), er.UsedMedicareRate());
    s.SetParam(QStringLiteral("ALT_STATE_ID"), employer.StateTaxTableID);
    s.SetParam(QStringLiteral("DATA"), employer.LocalTaxesDefault);

    WriteText(s, kTrueColumns, DBBooleanText(true));
    WriteText(s, kFalseColumns, DBBooleanText(false));
    WriteInt(s, kZeroColumns, 0);
}

QString TPaycheckInfoInit::NewPaycheckStatus(bool aSingleClient)
{
    return aSingleClient ? QStringLiteral("Single") : QStringLiteral("Married");
}

} // namespace qarn::db::stored
