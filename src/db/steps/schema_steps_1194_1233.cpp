// Schema-upgrade steps 1194 to 1233 of the client database; 1233 is the last step.
#include "core/text_literal.h"
#include "db/steps/late_schema_steps.h"

namespace qarn::db {

namespace {

using qarn::core::S;

// Most steps here add columns in one statement, reconnect and give every row a value.
struct AddedColumn {
    const char* name;
    const char* domain;
    const char* value; // null: left empty
};

struct AddAndFill {
    const char* table;
    std::vector<AddedColumn> columns;
    const char* probeColumn; // null: the first column
    bool repeatProbe;
};

class TAddAndFillStep : public TBaseQARNDBUpgrade {
public:
    using TBaseQARNDBUpgrade::TBaseQARNDBUpgrade;

protected:
    bool needs(const AddAndFill& d) { return !FieldExists(S(d.table), S(d.probeColumn ? d.probeColumn : d.columns.front().name)); }
    void apply(const AddAndFill& d)
    {
        if (d.repeatProbe && !needs(d))
            return;
        QStringList adds, sets;
        for (const AddedColumn& c : d.columns) {
            adds << QStringLiteral("ADD %1 %2").arg(QLatin1String(c.name), QLatin1String(c.domain));
            if (c.value)
                sets << QStringLiteral("%1 = %2").arg(QLatin1String(c.name), QLatin1String(c.value));
        }
        ExecSQL(QStringLiteral("ALTER TABLE %1 ").arg(QLatin1String(d.table)) + adds.join(S(", ")));
        ReConnect();
        if (!sets.isEmpty())
            ExecSQL(QStringLiteral("update %1 set ").arg(QLatin1String(d.table)) + sets.join(S(", ")));
    }
};

#define QARN_ADD_AND_FILL_STEP(ClassName, Number, DescriptionText, ...)                                                                    \
    class ClassName : public TAddAndFillStep {                                                                                             \
    public:                                                                                                                                \
        using TAddAndFillStep::TAddAndFillStep;                                                                                            \
        static QString Description() { return QStringLiteral(DescriptionText); }                                                           \
        static int UpdateNumber() { return Number; }                                                                                       \
        bool RequiresUpdate() override { return needs(definition()); }                                                                     \
        void UpdateDB(const TDBUpdateStatusMsg&) override { apply(definition()); }                                                         \
        static const AddAndFill& definition()                                                                                              \
        {                                                                                                                                  \
            static const AddAndFill d = __VA_ARGS__;                                                                                       \
            return d;                                                                                                                      \
        }                                                                                                                                  \
    }

QARN_ADD_AND_FILL_STEP(TTaxWiseTaxRateFactor, 1198, "Tax-Wise Tax Rate Factor",
                       {"PensionInfo", {{"TaxRateFactor", "DM_INTEGER", "5"}}, nullptr, false});
QARN_ADD_AND_FILL_STEP(TGapDBActDeferredOptions, 1199, "Deferred Options for DB Plan",
                       {"PersonInfo",
                        {{"DBDeferredRetire_ID", "DM_INTEGER", "0"},
                         {"DBDeferredMethod_ID", "DM_INTEGER", "0"},
                         {"DBSeparationAge", "DM_INTEGER", nullptr},
                         {"DBSeparationMonth", "DM_INTEGER", nullptr},
                         {"DBSeparationDate", "DM_DATETIME", nullptr},
                         {"DBDelayAge", "DM_INTEGER", nullptr},
                         {"DBDelayMonth", "DM_INTEGER", nullptr},
                         {"DBDelayDate", "DM_DATETIME", nullptr}},
                        nullptr,
                        false});
QARN_ADD_AND_FILL_STEP(TGapFlatTax, 1201, "Allows Average Tax Rate for Gap Analysis",
                       {"PensionInfo", {{"QuickGapUseFlatTax", "DM_TF", "'F'"}, {"FlatTaxPercent", "DM_FLOAT", "20"}}, nullptr, false});
QARN_ADD_AND_FILL_STEP(TReportAriveType, 1202, "Report Archive Type",
                       {"ReportArchive", {{"ArchiveType_ID", "DM_INTEGER", "0"}}, nullptr, true});
QARN_ADD_AND_FILL_STEP(TSavingsInfoSecureActInherited, 1204, "Retirement Investments: Secure Act Inherited",
                       {"SavingsInfo",
                        {{"SecureActDistStartMethod_ID", "DM_INTEGER", "0"},
                         {"SecureActDistMethod_ID", "DM_INTEGER", "0"},
                         {"SecureActDistYears", "DM_MEMO", nullptr}},
                        nullptr,
                        false});
QARN_ADD_AND_FILL_STEP(TKnownIncomeReduceMethod, 1205, "Reduction for Known Income Accounts",
                       {"KnownIncomeInfo", {{"ReduceEvent_ID", "DM_INTEGER", "0"}, {"ReducePercent", "DM_FLOAT", "0"}}, nullptr, false});
QARN_ADD_AND_FILL_STEP(
    TTaxWiseTaxRateFactorYear, 1207, "Tax Wise Tax Factor Year",
    {"PensionInfo", {{"TaxRateFactorYear", "DM_INTEGER", "1"}, {"AdjustTaxThresholdWithRate", "DM_TF", "'T'"}}, nullptr, false});
QARN_ADD_AND_FILL_STEP(TDBManualCreditingValues, 1208, "DB Plan Manual Crediting",
                       {"PersonInfo",
                        {{"DBActCreditingMethod", "DM_INTEGER", "0"},
                         {"DBManualAnnualCrediting", "DM_FLOAT", "0"},
                         {"DBManualTotalCrediting", "DM_FLOAT", "0"}},
                        nullptr,
                        false});
QARN_ADD_AND_FILL_STEP(TSavingsInfoAddActActive, 1213, "Add Account Active to Savings Info",
                       {"SavingsInfo", {{"ActActive", "DM_TF", "'T'"}}, nullptr, true});
QARN_ADD_AND_FILL_STEP(TSocialSecurityMinimumRaise, 1215, "Add an option to have a minimum raise is historical earnings calculations",
                       {"PersonInfo", {{"SSUseMinimumRaise", "DM_TF", "'T'"}, {"SSMinimumAnnualRaise", "DM_FLOAT", "2.5"}}, nullptr, true});
QARN_ADD_AND_FILL_STEP(TDBPlanDivorceReduceYears, 1219, "For DB plans, add divorce reduction that is a percent for a number of years",
                       {"PersonInfo", {{"DBDivorcePercentYOS", "DM_FLOAT", "0"}}, nullptr, true});
QARN_ADD_AND_FILL_STEP(TDBPlanSeparationStartTime, 1220, "DB Account Separate Start Time",
                       {"PersonInfo", {{"DBSeparationStartTime_ID", "DM_INTEGER", "0"}}, nullptr, true});
QARN_ADD_AND_FILL_STEP(TFedAnnualLeaveFields, 1222, "Federal Annual Leave Fields",
                       {"PersonInfo",
                        {{"IncludeFedAnnualLeave", "DM_TF", "'F'"},
                         {"FedAnnualLeaveHours", "DM_INTEGER", "0"},
                         {"FedAnnualLeaveHourRateMethod", "DM_INTEGER", "0"},
                         {"FedAnnualLeaveHourRate", "DM_FLOAT", "0"}},
                        "FedAnnualLeaveHourRate",
                        true});
QARN_ADD_AND_FILL_STEP(
    TGapSocialSecurityRetireReduce, 1223, "Allow Social Security Reduction During Retirement",
    {"PersonInfo",
     {{"SSRetireReduceActive_ID", "DM_INTEGER", "0"}, {"SSReductionYear", "DM_INTEGER", "-1"}, {"SSReductionPercent", "DM_FLOAT", "0"}},
     nullptr,
     true});
QARN_ADD_AND_FILL_STEP(TGapHandleExcessIncome, 1224, "Gap Handled Excess Income",
                       {"PensionInfo", {{"HandleExcessIncome_ID", "DM_INTEGER", "0"}}, nullptr, true});
QARN_ADD_AND_FILL_STEP(TERPensionAfterSec125Contrib, 1225, "Subtract Section 125 Contributions for Pension",
                       {"EmployerInfo", {{"PensionSubtract125", "DM_TF", "'F'"}}, nullptr, false});
QARN_ADD_AND_FILL_STEP(TGapFedATFVision100, 1226, "Gap Federal ATC Vision 100",
                       {"PersonInfo",
                        {{"FedATCVision100Qualified", "DM_TF", "'F'"},
                         {"FedATCVision100Years", "DM_INTEGER", "20"},
                         {"FedATCVision100Months", "DM_INTEGER", "0"}},
                        nullptr,
                        false});
QARN_ADD_AND_FILL_STEP(TGapSS_FRA_Value, 1227, "Social Security FRA Value",
                       {"PersonInfo", {{"SSFRAValueFRA", "DM_FLOAT", "0"}, {"SSFRAValuePresent", "DM_FLOAT", "0"}}, nullptr, false});
QARN_ADD_AND_FILL_STEP(TGapSavingsTransferCustomTaxRate, 1228, "Gap Analysis Savings Custom Transfer Tax Rate",
                       {"SavingsInfo",
                        {{"RetireTransferHasCustomTaxRate", "DM_TF", "'F'"}, {"RetireTransferCustomTaxRate", "DM_FLOAT", "0"}},
                        nullptr,
                        false});
QARN_ADD_AND_FILL_STEP(
    TGapSavingsTransferNumYears, 1230, "Gap Analysis Savings Custom Transfer Over Years",
    {"SavingsInfo", {{"RetireTxStartAge", "DM_INTEGER", "60"}, {"RetireTxNumYears", "DM_INTEGER", "5"}}, nullptr, false});
QARN_ADD_AND_FILL_STEP(TGapSS_SpecificValue, 1231, "Social Security Specific Value",
                       {"PersonInfo", {{"SSSpecificValue", "DM_FLOAT", "0"}}, nullptr, false});
QARN_ADD_AND_FILL_STEP(
    TSavingsInfoAssociateRothAct, 1233, "Associate Pre-Tax and Roth Savings Acts",
    {"SavingsInfo", {{"SavingsActType_ID", "DM_INTEGER", "0"}, {"AssociatedRothAct", "DM_VARCHAR50", "''"}}, nullptr, false});
// Add-only steps.
QARN_ADD_AND_FILL_STEP(TGapSpecialExpensesMedicare, 1200, "Medicare Expenses for Gap Analysis",
                       {"RetireDistInfo", {{"Data", "DM_MEMO", nullptr}}, nullptr, true});
QARN_ADD_AND_FILL_STEP(
    TPersonTSPAnnuityOtherDOB, 1210, "TSP Annuity DOB for Other Survivor",
    {"PersonInfo", {{"TSPPreTaxAnnuityOtherDOB", "DM_DATE", nullptr}, {"TSPRothAnnuityOtherDOB", "DM_DATE", nullptr}}, nullptr, false});
QARN_ADD_AND_FILL_STEP(TSavingsInfoTransferDate, 1232, "Retirement Investment Transfer Date",
                       {"SavingsInfo", {{"RetireTransferDate", "DM_DATE", nullptr}}, nullptr, false});

QARN_DB_STEP(TPayUsePre2020FormW4, 1194, "Paycheck Federal W4");
QARN_DB_STEP(TCollegeTypeNameLength, 1195, "College Type Name Length Extended");
QARN_DB_STEP(TTSPContribInc, 1197, "Federal TSP Contribution Increase");
QARN_DB_STEP(TAppVersionLog, 1203, "App Version History");
QARN_DB_STEP(TPersonShowDBAddFields, 1209, "Add DB Show Add Funds/YOS Fields");
QARN_DB_STEP(TPayoutAnnuitySurvivorReduce, 1211, "Annuity Payout Survivor Reduction");
QARN_DB_STEP(TRemoveInternalCollegeInfo, 1212, "Remove DB storage of college information");
QARN_DB_STEP(TMEACalcRemoveUnusedFields, 1214, "Remove unused fields for MAC calculator");
QARN_DB_STEP(TSavingActTransferMultipleActs, 1216, "Retirement Investment Account Transfer Multiple Accounts");
QARN_DB_STEP(TLumpSumTransferDistribution, 1217, "Transfer Lump Sum Account Distribution");
QARN_DB_STEP(TDBPlanCreditingQualifingYOS, 1218, "Separate DB plan's crediting and qualifying years-of-service.");
QARN_DB_STEP(TMEAInfoRemoveFields, 1221, "Remove unneeded MEA fields");
QARN_DB_STEP(TGapFedCBOHirePriorToJuly2008, 1229, "Gap - Federal CBPO Hired Prior to 2008");

// ---- 1194 -------------------------------------------------------------------------------
bool TPayUsePre2020FormW4::RequiresUpdate()
{
    return !(FieldExists(S("PaycheckInfo"), S("FedUsesPre2020W4")) && FieldExists(S("AltPaycheckInfo"), S("FedMultipleJobs")));
}
void TPayUsePre2020FormW4::UpdateDB(const TDBUpdateStatusMsg&)
{
    if (!FieldExists(S("PaycheckInfo"), S("FedUsesPre2020W4"))) {
        ExecSQL(S("ALTER TABLE PaycheckInfo ADD FedUsesPre2020W4 DM_TF, ADD FedMultipleJobs DM_TF, ADD FedAddDeduct DM_CURRENCY"));
        ReConnect();
        ExecSQL(S("update PaycheckInfo set FedUsesPre2020W4 = 'T', FedMultipleJobs = 'F', FedAddDeduct = 0"));
    }
    if (!FieldExists(S("AltPaycheckInfo"), S("FedMultipleJobs"))) {
        ExecSQL(S("ALTER TABLE AltPaycheckInfo ADD FedMultipleJobs DM_TF, ADD FedAddDeduct DM_CURRENCY"));
        ReConnect();
        ExecSQL(S("update AltPaycheckInfo set FedMultipleJobs = 'F', FedAddDeduct = 0"));
    }
}

// ---- 1195 -------------------------------------------------------------------------------
bool TCollegeTypeNameLength::RequiresUpdate() { return !DomainExists(S("DM_VARCHAR60")); }
void TCollegeTypeNameLength::UpdateDB(const TDBUpdateStatusMsg&)
{
    if (!DomainExists(S("DM_VARCHAR60")))
        ExecSQL(S("CREATE DOMAIN DM_VARCHAR60 AS VARCHAR(60)"));
    QString domain;
    FieldDomain(S("CollegeTypes"), S("CollegeTypeName"), domain);
    if (domain.trimmed().compare(S("DM_VARCHAR60"), Qt::CaseInsensitive) != 0)
        PointColumnAtDomain(S("COLLEGETYPES"), S("COLLEGETYPENAME"), S("DM_VARCHAR60"));
    ReConnect();
}

// ---- 1197 -------------------------------------------------------------------------------
bool TTSPContribInc::RequiresUpdate() { return TableExists(S("TSPContribTierInfo")); }
void TTSPContribInc::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(S("DROP TABLE TSPContribTierInfo"));
    // Guarded: a database without the generator would otherwise stop the upgrade halfway.
    if (GeneratorExists(S("GEN_TSPCONTRIBTIER_ID")))
        ExecSQL(S("DROP GENERATOR GEN_TSPCONTRIBTIER_ID"));
    ReConnect();
    ExecSQL(S("update personinfo set TSPContribMethod_ID = TSPContribMethod_ID - 1 where TSPContribMethod_ID > 1"));
}

// ---- 1203 -------------------------------------------------------------------------------
bool TAppVersionLog::RequiresUpdate() { return !(TableExists(S("AppVersionLog")) && GeneratorExists(S("GEN_MISC_ID"))); }
void TAppVersionLog::UpdateDB(const TDBUpdateStatusMsg&)
{
    if (!GeneratorExists(S("GEN_MISC_ID")))
        ExecSQL(S("CREATE GENERATOR GEN_MISC_ID"));
    if (TableExists(S("APPVERSIONLOG")))
        return;
    ExecSQL(S("CREATE TABLE APPVERSIONLOG (APPVERSION_ID DM_KEY, RUN_DATETIME DM_DATETIME, APPVERSION DM_VARCHAR30, EXE_DATE DM_DATETIME, "
              "APP_TYPE DM_VARCHAR20, INFO DM_MEMO)"));
    ExecSQL(S("CREATE INDEX APPVERSIONLOG_IDX1 ON APPVERSIONLOG (APPVERSION)"));
    ExecSQL(S("ALTER TABLE APPVERSIONLOG ADD CONSTRAINT APPVERSIONLOG_CT1 UNIQUE (APPVERSION)"));
    ExecSQL(S("CREATE TRIGGER TRIG_APPVERSIONLOG_BI FOR APPVERSIONLOG BEFORE INSERT\rAS BEGIN\r"
              "  IF (NEW.APPVERSION_ID IS NULL) THEN NEW.APPVERSION_ID = GEN_ID(GEN_MISC_ID, 1);\r"
              "  IF (NEW.RUN_DATETIME IS NULL) THEN NEW.RUN_DATETIME = CURRENT_TIMESTAMP;\rEND"));
    ReConnect();
}

// ---- 1209 -------------------------------------------------------------------------------
bool TPersonShowDBAddFields::RequiresUpdate() { return !FieldExists(S("PersonInfo"), S("DBShowAddFunds")); }
void TPersonShowDBAddFields::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(S("ALTER TABLE PersonInfo ADD DBShowAddFunds DM_TF, ADD DBShowAddYOS DM_TF, ADD DCShowPayouStartMethod DM_TF"));
    ReConnect();
    ExecSQL(S("update PersonInfo set DBShowAddFunds = 'F', DBShowAddYOS = 'F', DCShowPayouStartMethod = 'F'"), false);
    ExecSQL(S("update PersonInfo set DBShowAddFunds = 'T' where DBAddFunds > 0"), false);
    ExecSQL(S("update PersonInfo set DBShowAddYOS = 'T' where DBAddYOS > 0"));
}

// ---- 1211 -------------------------------------------------------------------------------
bool TPayoutAnnuitySurvivorReduce::RequiresUpdate()
{
    return !(FieldExists(S("SavingsInfo"), S("AnnuityReduceMethod")) && FieldExists(S("PersonInfo"), S("DCPreTaxAnnuityReduceMethod")) &&
             FieldExists(S("PensionInfo"), S("DefaultAnnuityReduceMethod")));
}
void TPayoutAnnuitySurvivorReduce::UpdateDB(const TDBUpdateStatusMsg&)
{
    struct Block {
        const char* table;
        const char* probe;
        const char* add;
        const char* fill;
    };
    static const Block blocks[] = {
        {"SavingsInfo", "AnnuityReduceMethod", "ADD AnnuityReduceMethod DM_INTEGER, ADD AnnuityReduceValue DM_FLOAT",
         "AnnuityReduceMethod = 0, AnnuityReduceValue = 0"},
        {"PersonInfo", "DCPreTaxAnnuityReduceMethod",
         "ADD DCPreTaxAnnuityReduceMethod DM_INTEGER, ADD DCPreTaxAnnuityReduceValue DM_FLOAT, ADD DCRothAnnuityReduceMethod DM_INTEGER, ADD DCRothAnnuityReduceValue DM_FLOAT",
         "DCPreTaxAnnuityReduceMethod = 0, DCPreTaxAnnuityReduceValue = 0, DCRothAnnuityReduceMethod = 0, DCRothAnnuityReduceValue = 0"},
        {"PensionInfo", "DefaultAnnuityReduceMethod", "ADD DefaultAnnuityReduceMethod DM_INTEGER, ADD DefaultAnnuityReduceValue DM_FLOAT",
         "DefaultAnnuityReduceMethod = 0, DefaultAnnuityReduceValue = 0"},
    };
    std::vector<const Block*> added;
    for (const Block& b : blocks) {
        if (FieldExists(S(b.table), S(b.probe)))
            continue;
        ExecSQL(QStringLiteral("ALTER TABLE %1 %2").arg(QLatin1String(b.table), QLatin1String(b.add)));
        added.push_back(&b);
    }
    if (added.empty())
        return;
    ReConnect();
    for (const Block* b : added)
        ExecSQL(QStringLiteral("update %1 set %2").arg(QLatin1String(b->table), QLatin1String(b->fill)));
}

// ---- 1212 -------------------------------------------------------------------------------
bool TRemoveInternalCollegeInfo::RequiresUpdate()
{
    return !QueryValue(S("select first 1 CollegeType_ID from CollegeTypes where CollegeType_ID <= 100")).isNull();
}
void TRemoveInternalCollegeInfo::UpdateDB(const TDBUpdateStatusMsg&) { ExecSQL(S("delete from CollegeTypes where CollegeType_ID <= 100")); }

// ---- 1214, 1221 -------------------------------------------------------------------------
const char* const kDropUnusedMeaMatchColumns =
    "ALTER TABLE MEAInfo DROP ERIs401kMatched, DROP ER401kMatch, DROP ER401kMaxMatch, DROP EROtherMatch, DROP EROtherMaxMatch, DROP ERIsOtherMatched";

bool TMEACalcRemoveUnusedFields::RequiresUpdate() { return FieldExists(S("MEAInfo"), S("ERIs401kMatched")); }
void TMEACalcRemoveUnusedFields::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(S(kDropUnusedMeaMatchColumns));
    ReConnect();
}

bool TMEAInfoRemoveFields::RequiresUpdate() { return FieldExists(S("MEAInfo"), S("ERIs401kMatched")); }
void TMEAInfoRemoveFields::UpdateDB(const TDBUpdateStatusMsg&)
{
    if (!RequiresUpdate())
        return;
    ExecSQL(S(kDropUnusedMeaMatchColumns));
    ReConnect();
}

// ---- 1216 -------------------------------------------------------------------------------
bool TSavingActTransferMultipleActs::RequiresUpdate()
{
    QString domain;
    if (!FieldDomain(S("SavingsInfo"), S("RETIRETRANSSOURCEUNIQUENAME"), domain))
        return true;
    return domain.trimmed().compare(S("DM_MEMO"), Qt::CaseInsensitive) != 0;
}
void TSavingActTransferMultipleActs::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(S(
        "ALTER TABLE SavingsInfo ALTER RetireTransSourceUniqueName TO RetireTransSourceUniqueName2, ADD RetireTransSourceUniqueName DM_MEMO"));
    ReConnect();
    ExecSQL(S(
        "update SavingsInfo set RetireTransSourceUniqueName = RetireTransSourceUniqueName2 where RetireTransSourceUniqueName2 is not null"));
    ExecSQL(S("ALTER TABLE SavingsInfo DROP RetireTransSourceUniqueName2, DROP RetireTransferSource_Id"));
}

// ---- 1217 -------------------------------------------------------------------------------
bool TLumpSumTransferDistribution::RequiresUpdate() { return !FieldExists(S("CashInfusionInfo"), S("DistActUniqueName")); }
void TLumpSumTransferDistribution::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(
        S("ALTER TABLE CashInfusionInfo DROP CustomDistribution, DROP DistReturn, DROP DistPrecent, ADD DistActUniqueName DM_VARCHAR50"));
    ReConnect();
    ExecSQL(S("update CashInfusionInfo set DistActUniqueName = ''"));
}

// ---- 1218 -------------------------------------------------------------------------------
bool TDBPlanCreditingQualifingYOS::RequiresUpdate() { return !FieldExists(S("PersonInfo"), S("DBShowAddYOSQualifying")); }
void TDBPlanCreditingQualifingYOS::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(S("ALTER TABLE PersonInfo ADD DBShowAddYOSQualifying DM_TF, ADD DBAddYOSQualifying DM_FLOAT"));
    ReConnect();
    ExecSQL(S("update PersonInfo set DBShowAddYOSQualifying = DBShowAddYOS, DBAddYOSQualifying = DBAddYOS"));
}

// ---- 1229 -------------------------------------------------------------------------------
bool TGapFedCBOHirePriorToJuly2008::RequiresUpdate() { return !FieldExists(S("PersonInfo"), S("FedCBPOHiredPre2008")); }
void TGapFedCBOHirePriorToJuly2008::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(S("ALTER TABLE PersonInfo ADD FedCBPOHiredPre2008 DM_TF, ADD FedCBPOYOSBefore2008 DM_FLOAT"));
    ReConnect();
    ExecSQL(S("update PersonInfo set FedCBPOHiredPre2008 = 'F', FedCBPOYOSBefore2008 = 0"));
    ExecSQL(S("update PersonInfo set FedCBPOHiredPre2008 = 'T' where DOE < '06-JUL-2008'"));
}

} // namespace

void AddSchemaSteps1194To1233(std::vector<TDBUpgradeClass>& list)
{
    list.insert(list.end(), {
                                QARN_DB_UPGRADE_CLASS(TPayUsePre2020FormW4),
                                QARN_DB_UPGRADE_CLASS(TCollegeTypeNameLength),
                                QARN_DB_UPGRADE_CLASS(TTSPContribInc),
                                QARN_DB_UPGRADE_CLASS(TTaxWiseTaxRateFactor),
                                QARN_DB_UPGRADE_CLASS(TGapDBActDeferredOptions),
                                QARN_DB_UPGRADE_CLASS(TGapSpecialExpensesMedicare),
                                QARN_DB_UPGRADE_CLASS(TGapFlatTax),
                                QARN_DB_UPGRADE_CLASS(TReportAriveType),
                                QARN_DB_UPGRADE_CLASS(TAppVersionLog),
                                QARN_DB_UPGRADE_CLASS(TSavingsInfoSecureActInherited),
                                QARN_DB_UPGRADE_CLASS(TKnownIncomeReduceMethod),
                                QARN_DB_UPGRADE_CLASS(TTaxWiseTaxRateFactorYear),
                                QARN_DB_UPGRADE_CLASS(TDBManualCreditingValues),
                                QARN_DB_UPGRADE_CLASS(TPersonShowDBAddFields),
                                QARN_DB_UPGRADE_CLASS(TPersonTSPAnnuityOtherDOB),
                                QARN_DB_UPGRADE_CLASS(TPayoutAnnuitySurvivorReduce),
                                QARN_DB_UPGRADE_CLASS(TRemoveInternalCollegeInfo),
                                QARN_DB_UPGRADE_CLASS(TSavingsInfoAddActActive),
                                QARN_DB_UPGRADE_CLASS(TMEACalcRemoveUnusedFields),
                                QARN_DB_UPGRADE_CLASS(TSocialSecurityMinimumRaise),
                                QARN_DB_UPGRADE_CLASS(TSavingActTransferMultipleActs),
                                QARN_DB_UPGRADE_CLASS(TLumpSumTransferDistribution),
                                QARN_DB_UPGRADE_CLASS(TDBPlanCreditingQualifingYOS),
                                QARN_DB_UPGRADE_CLASS(TDBPlanDivorceReduceYears),
                                QARN_DB_UPGRADE_CLASS(TDBPlanSeparationStartTime),
                                QARN_DB_UPGRADE_CLASS(TMEAInfoRemoveFields),
                                QARN_DB_UPGRADE_CLASS(TFedAnnualLeaveFields),
                                QARN_DB_UPGRADE_CLASS(TGapSocialSecurityRetireReduce),
                                QARN_DB_UPGRADE_CLASS(TGapHandleExcessIncome),
                                QARN_DB_UPGRADE_CLASS(TERPensionAfterSec125Contrib),
                                QARN_DB_UPGRADE_CLASS(TGapFedATFVision100),
                                QARN_DB_UPGRADE_CLASS(TGapSS_FRA_Value),
                                QARN_DB_UPGRADE_CLASS(TGapSavingsTransferCustomTaxRate),
                                QARN_DB_UPGRADE_CLASS(TGapFedCBOHirePriorToJuly2008),
                                QARN_DB_UPGRADE_CLASS(TGapSavingsTransferNumYears),
                                QARN_DB_UPGRADE_CLASS(TGapSS_SpecificValue),
                                QARN_DB_UPGRADE_CLASS(TSavingsInfoTransferDate),
                                QARN_DB_UPGRADE_CLASS(TSavingsInfoAssociateRothAct),
                            });
}

} // namespace qarn::db
