// Default values of a new savings account.
#include "db/stored/savings_info_init.h"

#include "core/clock.h"
#include "db/stored/default_settings_access.h"
#include "settings/default_setup.h"

namespace qarn::db::stored {

namespace savings_info_columns {

const char* const kValueColumns =
    "FUND_NAME,DEPPERYEAR,PRERETIREINT,POSTRETIREINT,DISTMETHOD_ID,YEARINHERITED,TRANSFERSTARTAGE,TRANSFERYEARS,"
    "RetireTxNumYears,TIMEHORIZON_ID,RetireTxStartAge,ChangeContribYears,ActActive";

const char* const kFalseColumns =
    "HASTRANSFER,RetireTransferHasCustomTaxRate,ChangeContrib,UsesGlidePath,ContribIncHasMaxContrib,InheritedAnnualRMDs";

const char* const kEmptyTextColumns = "TARGETACT,DETAILCUSTOMIZEDATA";

const char* const kZeroFloatColumns = "DEPINCPERCENT,DISTSTARTVALUE,PAYOUTPERCENT,TAXCOSTBASIS,TAXDISTVALUE,DEPINCDOLLAR,TRANSFERDURINGINC,"
                                      "DEPINCTERM,DEPINCPERCENTAGE";

const char* const kZeroColumns = "CLIENTSPOUSE_ID,ACT_TYPE,FUNDTYPE,BALANCE,DEPTYPE,DEPVALUE,DISTSTARTMETHOD_ID,TAXMETHOD_ID,TAXMODEL_ID,"
                                 "TAXDISTMODEL_ID,TAXTIERPRIORITYMETHOD_ID,RMDMETHOD_ID,SecureActDistStartMethod_ID,SecureActDistMethod_ID,"
                                 "DEPINCMETHOD_ID,TRANSFERMETHOD_ID,TRANSFERDOLLAR,TRANSFERBRACKET,TRANSFERPRETRANSINC,LIMITCLASS_ID,"
                                 "SavingsActType_ID,DETAILCUSTOMIZE_ID,ACCUMASSETTYPE_ID,DISTASSETTYPE_ID,PAYOUTDOLLAR,ASSETALLOC_ID,"
                                 "RETIRETRANSFER_ID,RetireTransferCustomTaxRate,RETIRETRANSFERDOLLAR,RETIRETRANSFERPERCENT,"
                                 "RETIRETRANSFEROCCURS_ID,MaxActBalanceCOLA,NewContribMethod,NewContribDollar,NewContribPercent,"
                                 "ContribIncTermMethod_ID,ContribIncMaxInc,ContribIncMax,AnnuityReduceMethod,AnnuityReduceValue";

const char* const kUnsetColumns = "RetireTransferDate,RetireTransSourceUniqueName,GlidePath_ID,SecureActDistYears,AssociatedRothAct";

} // namespace savings_info_columns

QString TSavingsInfoInit::Fields()
{
    using namespace savings_info_columns;
    return JoinFields({kValueColumns, kFalseColumns, kEmptyTextColumns, kZeroFloatColumns, kZeroColumns, kUnsetColumns});
}

void TSavingsInfoInit::Initialize(const TParamTarget& aTarget)
{
    using namespace savings_info_columns;
    auto& d = RegisteredSettings<settings::TDefaultSetup>();
    auto setter = GetPreparedSetter(aTarget);
    if (!setter)
        return;
    IParamSet& s = *setter;

    const auto method = d.GapPayoutMethod(plans::TRetirePayoutMethodSet{plans::TRetirePayoutMethod::rpmTSPAnnuity});
    s.SetParam(QStringLiteral("FUND_NAME"), QStringLiteral("Unnamed"));
    s.SetParam(QStringLiteral("DEPPERYEAR"), 12);
    s.SetParam(QStringLiteral("PRERETIREINT"), d.PreRetireRate);
    s.SetParam(QStringLiteral("POSTRETIREINT"), d.RetireRate);
    s.SetParam(QStringLiteral("DISTMETHOD_ID"), static_cast<int>(method) & 0x7F);
    s.SetParam(QStringLiteral("YEARINHERITED"), core::YearOf(core::Clock::today()));
    s.SetParam(QStringLiteral("TRANSFERSTARTAGE"), 70);
    WriteInt(s, "TRANSFERYEARS,RetireTxNumYears", 5);
    s.SetParam(QStringLiteral("TIMEHORIZON_ID"), 40);
    s.SetParam(QStringLiteral("RetireTxStartAge"), 60);
    s.SetParam(QStringLiteral("ChangeContribYears"), 1);
    s.SetParam(QStringLiteral("ActActive"), DBBooleanText(true));

    WriteText(s, kFalseColumns, DBBooleanText(false));
    WriteText(s, kEmptyTextColumns, QString());
    WriteFloat(s, kZeroFloatColumns, 0.0);
    WriteInt(s, kZeroColumns, 0);
}

} // namespace qarn::db::stored
