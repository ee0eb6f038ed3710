// Schema-upgrade steps 1061 to 1099 of the client database.
#include "core/mem_ini.h"
#include "core/string_list.h"
#include "db/schema_steps.h"

#include <spdlog/spdlog.h>

#include <memory>

namespace qarn::db {

namespace {

class TEncryptSpouseLastname : public TBaseQARNDBUpgrade {
public:
    using TBaseQARNDBUpgrade::TBaseQARNDBUpgrade;
    static QString Description() { return QStringLiteral("Update encryption"); }
    static int UpdateNumber() { return 1062; }
    static bool RequiresEncryptionPassword() { return true; }
    bool RequiresUpdate() override;
    void UpdateDB(const TDBUpdateStatusMsg& aStatus) override;
};

QARN_DB_STEP(TDBCashActIncomeOption, 1061, "Defined Benefit Cash Account");
QARN_DB_STEP(TRetireFundNameSize, 1063, "Retirement fund name size");
QARN_DB_STEP(TPersonRothAct, 1064, "Roth Account Info");
QARN_DB_STEP(TPaycheckRothAct, 1065, "Paycheck Roth Accounts");
QARN_DB_STEP(TPensionActTransferOptions, 1067, "Retire Account Transfer Options");
QARN_DB_STEP(TEmployerRoundTaxes, 1068, "Employer Tax Rounding");
QARN_DB_STEP(TCheckTaxWiseFiels, 1069, "Tax Wise Distribution Strategy Update");
QARN_DB_STEP(TCheckClientDOB, 1070, "Check Client DOB");
QARN_DB_STEP(TCustomPensionPlanName, 1071, "Add custom naming of retirement plan");
QARN_DB_STEP(TCheckOtherActNames, 1072, "Checking Account Names");
QARN_DB_STEP(TRetireActContribChanges, 1073, "Changes to Retirement Account Contributions");
QARN_DB_STEP(TFedLTCInsInfo, 1074, "Federal LTC Insurance");
QARN_DB_STEP(TFedDistStartTime, 1075, "FERS/CSRS Fields");
QARN_DB_STEP(TKnownIncomeInfoTaxTierPriority, 1077, "Known Income Accounts Tax Information");
QARN_DB_STEP(TKnownIncomeCompoundGrowth, 1078, "Known income compounding");
QARN_DB_STEP(TNTierSplitAnnuity, 1079, "N-tier Split Annuity");
QARN_DB_STEP(TFedFERSVATitle38Worker, 1080, "Federal FERS Sick Leave");
QARN_DB_STEP(TRothConversionData, 1081, "Roth Conversion Data");
QARN_DB_STEP(TLifeInsNeedData, 1082, "Life Insurance Need Data");
QARN_DB_STEP(TTaxDeferralFields, 1083, "Add Tax Deferral fields");
QARN_DB_STEP(TPaycheckSelfEmployTaxDue, 1084, "Self Employment Tax Field");
QARN_DB_STEP(TCSRSOffsetSSWEBFields, 1085, "SS Windfall Elimination Provision and CSRS Offset Fields");
QARN_DB_STEP(TPayProjRothBalance, 1086, "Paycheck Projection Roth Account Balance");
QARN_DB_STEP(TCBPOOptOut, 1087, "Customs and Border Patrol Officers");
QARN_DB_STEP(TPensionSettingsField, 1088, "Quick Gap and Gap Analysis Settings");
QARN_DB_STEP(TFERSupplementSSValueMethod, 1089, "FERS Supplement Age 62 Value Method");
QARN_DB_STEP(TMACAllow15YearCatchup, 1090, "MEA 15 Year Catchup Option");
QARN_DB_STEP(TClientRiskProfile, 1091, "Client Risk Profile");
QARN_DB_STEP(TPensionInflatoinOneNumber, 1092, "Gap Analysis Inflation Option and Input Mode");
QARN_DB_STEP(TPersonDCSpouseAnnuityRate, 1093, "Spouse Annuity Rate");
QARN_DB_STEP(TPersonRaiseFrequency, 1094, "Gap Analysis Raise Config");
QARN_DB_STEP(TPersonCustomDBCOLA, 1095, "Custom COLA for DB plans");
QARN_DB_STEP(TERDefaultFICAMedicareRates, 1096, "Employer default FICA and Medicare rates");
QARN_DB_STEP(TERConfigMemoField, 1097, "State and Local Tax Options");
QARN_DB_STEP(TStretchIRAActType, 1098, "Strech IRA Account Type");
QARN_DB_STEP(TAgentInfoSettingsToBinary, 1099, "Update Agent Settings");

const QString kPersonInfoTable = QStringLiteral("PersonInfo");

// A step that adds columns when a probe column is missing, reconnects and writes values.
struct ColumnStep {
    QString table;
    QString probe;
    QString add;    // the ADD clauses
    QString update; // the SET list, empty for none
};

void runColumnStep(TBaseQARNDBUpgrade&, TDBAccess& access, const ColumnStep& s, bool reconnect, const std::function<void()>& reconnectFn)
{
    access.ExecuteSQL(QStringLiteral("ALTER TABLE %1 %2").arg(s.table, s.add), true);
    if (reconnect)
        reconnectFn();
    if (!s.update.isEmpty())
        access.ExecuteSQL(QStringLiteral("UPDATE %1 SET %2").arg(s.table, s.update), true);
}

#define QARN_COLUMN_STEP(Class, Table, Probe, Add, Update)                                                                                 \
    bool Class::RequiresUpdate() { return !FieldExists(QStringLiteral(Table), QStringLiteral(Probe)); }                                    \
    void Class::UpdateDB(const TDBUpdateStatusMsg&)                                                                                        \
    {                                                                                                                                      \
        runColumnStep(*this, FDBAccess, {QStringLiteral(Table), QStringLiteral(Probe), QStringLiteral(Add), QStringLiteral(Update)}, true, \
                      [this] { ReConnect(); });                                                                                            \
    }

QARN_COLUMN_STEP(TDBCashActIncomeOption, "PersonInfo", "DBCashActAsIncome", "ADD DBCashActAsIncome DM_TF", "DBCashActAsIncome = \"T\"")

bool TEncryptSpouseLastname::RequiresUpdate() { return !FieldExists(QStringLiteral("ClientInfo"), QStringLiteral("Contact_Type")); }
void TEncryptSpouseLastname::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral(
        "ALTER TABLE ClientInfo ADD Contact_Type DM_VARCHAR200, ADD Lead_Source DM_VARCHAR200, ADD KEY_WORDS DM_VARCHAR200"));
    ReConnect();
    ExecSQL(QStringLiteral("UPDATE ClientInfo SET Contact_Type = ContactType, Lead_Source = LeadSource, Key_Words = KeyWords"), false);
    ExecSQL(QStringLiteral("UPDATE ClientInfo SET ContactType = NULL, LeadSource = NULL, KeyWords = NULL"));
}

// Moves a text column onto DM_STR30 through a new column of that domain; when a stored
// value is longer than 30 characters the column is left as it is, so that nothing is cut.
void narrowToDomain(TDBAccess& access, const QString& table, const QString& column)
{
    auto q = access.CreateCursor(nullptr, QStringLiteral("select first 1 1 from %1 where char_length(%2) > 30").arg(table, column));
    q->First();
    const bool longValues = !q->Eof();
    q.reset();
    if (longValues) {
        spdlog::warn("{}.{} keeps its width: stored names are longer than 30 characters", table.toStdString(), column.toStdString());
        return;
    }
    const QString temp = QStringLiteral("TMP$") + column;
    access.ExecuteSQL(QStringLiteral("ALTER TABLE %1 ADD %2 DM_STR30").arg(table, temp), true);
    access.ExecuteSQL(QStringLiteral("UPDATE %1 SET %2 = %3").arg(table, temp, column), true);
    access.ExecuteSQL(QStringLiteral("ALTER TABLE %1 DROP %2").arg(table, column), true);
    access.ExecuteSQL(QStringLiteral("ALTER TABLE %1 ALTER %2 TO %3").arg(table, temp, column), true);
}

bool TRetireFundNameSize::RequiresUpdate()
{
    QString domain;
    GetFieldSource(QStringLiteral("SAVINGSINFO"), QStringLiteral("FUND_NAME"), domain);
    return domain.compare(QLatin1String("DM_STR30"), Qt::CaseInsensitive) != 0;
}
void TRetireFundNameSize::UpdateDB(const TDBUpdateStatusMsg&)
{
    // Retyping refuses a narrower type, and stored names may be longer than 30 characters
    // (step 1072 widens the first two again): these columns move through a copy instead.
    narrowToDomain(FDBAccess, QStringLiteral("KNOWNINCOMEINFO"), QStringLiteral("KNOWNSAVIGNS_NAME"));
    narrowToDomain(FDBAccess, QStringLiteral("CASHINFUSIONINFO"), QStringLiteral("FUND_NAME"));
    narrowToDomain(FDBAccess, QStringLiteral("SAVINGSINFO"), QStringLiteral("FUND_NAME"));
    ReConnect();
}

QARN_COLUMN_STEP(TPersonRothAct, "PersonInfo", "DCRothBalance",
                 "ADD DCRothBalance DM_Float, ADD DCRothPreRetireRate DM_Float, ADD DCRothEEElectivePercent DM_Float, "
                 "ADD DCRothEEElectiveDollar DM_Float, ADD DCRothPayoutMethod_ID DM_Integer, ADD DCRothPayoutRate DM_Float, "
                 "ADD DCRothPayoutPercent DM_Float, ADD DCRothDISTSTARTMETHOD_ID DM_Integer, ADD DCRothDISTSTARTVALUE DM_Float, "
                 "ADD DCRothDISTSTARTDate DM_Float, ADD DCRothTAXDISTMODEL_ID DM_Integer, ADD DCRothTaxDistTierCount DM_Integer, "
                 "ADD DCRothTaxDistTierValue DM_Float, ADD DCROTHTAXTIERPRIORITYMETHOD_ID DM_Integer",
                 "DCRothBalance = 0, DCRothPreRetireRate = 8, DCRothEEElectivePercent = 0, DCRothEEElectiveDollar = 0, "
                 "DCRothPayoutMethod_ID = 0, DCRothPayoutRate = 0, DCRothPayoutPercent = 0, DCRothDISTSTARTMETHOD_ID = 0, "
                 "DCRothDISTSTARTVALUE = 65, DCRothDISTSTARTDate = 0, DCRothTAXDISTMODEL_ID = 0, DCRothTaxDistTierCount = 1, "
                 "DCRothTaxDistTierValue = 25, DCROTHTAXTIERPRIORITYMETHOD_ID = 0")

QARN_COLUMN_STEP(TPaycheckRothAct, "PaycheckInfo", "TSARothContribConfig",
                 "ADD TSARothContribConfig DM_INTEGER, ADD Four57RothContribConfig DM_INTEGER",
                 "TSARothContribConfig = 0, Four57RothContribConfig = 0")

bool TPensionActTransferOptions::RequiresUpdate() { return !FieldExists(QStringLiteral("SavingsInfo"), QStringLiteral("DepIncMethod_ID")); }
void TPensionActTransferOptions::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("ALTER TABLE SavingsInfo ADD DepIncMethod_ID DM_INTEGER, ADD DepIncDollar DM_FLOAT, "
                           "ALTER AnnIncInDep TO DEPINCPERCENT, ADD HasTransfer DM_TF, ADD TransferStartAge DM_INTEGER, "
                           "ADD TransferYears DM_INTEGER, ADD TransferMethod_ID DM_INTEGER, ADD TransferDollar DM_FLOAT, "
                           "ADD TransferBracket DM_FLOAT, ADD TransferPreTransInc DM_FLOAT, ADD TransferDuringInc DM_FLOAT, "
                           "ADD TargetAct DM_VARCHAR50"),
            false);
    ExecSQL(QStringLiteral("ALTER TABLE PersonInfo ADD DCHasTransfer DM_TF, ADD DCTransferStartAge DM_INTEGER, "
                           "ADD DCTransferYears DM_INTEGER, ADD DCTransferMethod_ID DM_INTEGER, ADD DCTransferDollar DM_FLOAT, "
                           "ADD DCTransferBracket DM_FLOAT, ADD DCTransferPreTransInc DM_FLOAT, ADD DCTransferDuringInc DM_FLOAT, "
                           "ADD DCTargetAct DM_VARCHAR50"));
    ReConnect();
    ExecSQL(QStringLiteral("UPDATE SavingsInfo SET DepIncMethod_ID = 0, DepIncDollar = 0, HasTransfer = \"F\", TransferStartAge = 65, "
                           "TransferYears = 20, TransferMethod_ID = 0, TransferDollar = 50000, TransferBracket = 30, "
                           "TransferPreTransInc = 3, TransferDuringInc = 3, TargetAct = \"0\""),
            false);
    ExecSQL(QStringLiteral("UPDATE PersonInfo SET DCHasTransfer = \"F\", DCTransferStartAge = 65, DCTransferYears = 20, "
                           "DCTransferMethod_ID = 0, DCTransferDollar = 50000, DCTransferBracket = 30, DCTransferPreTransInc = 3, "
                           "DCTransferDuringInc = 3, DCTargetAct = \"0\""));
}

QARN_COLUMN_STEP(TEmployerRoundTaxes, "EmployerInfo", "StateTaxRounding_ID",
                 "ADD StateTaxRounding_ID DM_INTEGER, ADD LocalTaxRounding_ID DM_INTEGER",
                 "StateTaxRounding_ID = 0, LocalTaxRounding_ID = 0")

// ---- 1069 -------------------------------------------------------------------------------
struct RepairGroup {
    const char* table;
    const char* probe;
    const char* add;
    const char* update;
};
const RepairGroup kTaxWiseGroups[] = {
    {"PensionInfo", "RestrictedFundsDistMethod_ID",
     "ADD RestrictedFundsDistMethod_ID DM_INTEGER, ADD RestrictedFundsTaxMethod_ID DM_INTEGER, ADD CustomValues DM_MEMO",
     "StateTaxDeductions = 0, RestrictedFundsDistMethod_ID = 0, RestrictedFundsTaxMethod_ID = 0"},
    {"PensionInfo", "FedStCapitalGainsBracket", "ADD FedStCapitalGainsBracket DM_FLOAT", "FedStCapitalGainsBracket = 0"},
    {"SavingsInfo", "TaxDistModel_ID", "ADD TaxDistModel_ID DM_INTEGER, ADD TaxDistValue DM_FLOAT",
     "TaxDistModel_ID = 0, TaxDistValue = 0"},
    {"SavingsInfo", "TaxModel_ID", "ADD TaxModel_ID DM_INTEGER", "TaxModel_ID = 0"},
    {"PersonInfo", "DCTaxDistModel_ID",
     "ADD DCTaxDistModel_ID DM_INTEGER, ADD DCTaxDistTierCount DM_INTEGER, ADD DCTaxDistTierValue DM_FLOAT, ADD SSPERCENT DM_FLOAT",
     "DCTaxDistModel_ID = 0, DCTaxDistTierCount = 1, DCTaxDistTierValue = 0, SSPERCENT = 100"},
    {"IncomeChangeInfo", "Change_Percent", "ADD CHANGE_PERCENT DM_FLOAT, ADD ChANGE_DOLLAR DM_FLOAT",
     "CHANGE_PERCENT = 0, ChANGE_DOLLAR = 0"},
    {"RetireDistInfo", "Taxable", "ADD Taxable DM_TF", "Taxable = \"T\""},
};

bool TCheckTaxWiseFiels::RequiresUpdate()
{
    for (const RepairGroup& g : kTaxWiseGroups)
        if (QLatin1String(g.table) != QLatin1String("RetireDistInfo") && !FieldExists(QLatin1String(g.table), QLatin1String(g.probe)))
            return true;
    return false;
}
void TCheckTaxWiseFiels::UpdateDB(const TDBUpdateStatusMsg&)
{
    // The SavingsInfo order of the update list differs from the add list; keep both.
    std::vector<const RepairGroup*> added;
    for (const RepairGroup& g : kTaxWiseGroups)
        if (!FieldExists(QLatin1String(g.table), QLatin1String(g.probe))) {
            ExecSQL(QStringLiteral("ALTER TABLE %1 %2").arg(QLatin1String(g.table), QLatin1String(g.add)), false);
            added.push_back(&g);
        }
    FDBAccess.CommitDefault();
    ReConnect();
    for (const RepairGroup* g : added)
        ExecSQL(QStringLiteral("UPDATE %1 SET %2").arg(QLatin1String(g->table), QLatin1String(g->update)), false);
    FDBAccess.CommitDefault();
}

bool TCheckClientDOB::RequiresUpdate()
{
    auto q = CreateCursor(QStringLiteral("select first 1 Person_ID from PERSONINFO where DOB < \"01-JAN-1900\""));
    q->First();
    return !q->Eof();
}
void TCheckClientDOB::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("UPDATE PersonInfo SET DOB = \"01-JAN-1970\" WHERE DOB < \"01-JAN-1900\""));
}

bool TCustomPensionPlanName::RequiresUpdate()
{
    return !DomainExists(QStringLiteral("DM_VARCHAR30")) || !FieldExists(kPersonInfoTable, QStringLiteral("CustomPlanName"));
}
void TCustomPensionPlanName::UpdateDB(const TDBUpdateStatusMsg&)
{
    if (!DomainExists(QStringLiteral("DM_VARCHAR30")))
        ExecSQL(QStringLiteral("CREATE DOMAIN DM_VARCHAR30 AS VARCHAR(30)"));
    if (!FieldExists(kPersonInfoTable, QStringLiteral("CustomPlanName")))
        ExecSQL(QStringLiteral("ALTER TABLE PersonInfo ADD CustomPlanName DM_VARCHAR30"));
    ReConnect();
}

bool TCheckOtherActNames::RequiresUpdate()
{
    for (const auto& [table, column] : {std::pair{"CashInfusionInfo", "FUND_NAME"}, std::pair{"KNOWNINCOMEINFO", "KNOWNSAVIGNS_NAME"}}) {
        auto q = CreateCursor(QStringLiteral("select first 1 1 from %1 where char_length(cast(%2 as varchar(50))) > 30")
                                  .arg(QLatin1String(table), QLatin1String(column)));
        q->First();
        if (!q->Eof())
            return true;
    }
    return false;
}
void TCheckOtherActNames::UpdateDB(const TDBUpdateStatusMsg&)
{
    PointColumnAtDomain(QStringLiteral("KNOWNINCOMEINFO"), QStringLiteral("KNOWNSAVIGNS_NAME"), QStringLiteral("DM_VARCHAR50"), false);
    PointColumnAtDomain(QStringLiteral("CASHINFUSIONINFO"), QStringLiteral("FUND_NAME"), QStringLiteral("DM_VARCHAR50"));
}

bool TRetireActContribChanges::RequiresUpdate() { return !FieldExists(QStringLiteral("SavingsInfo"), QStringLiteral("LimitClass_ID")); }
void TRetireActContribChanges::UpdateDB(const TDBUpdateStatusMsg&)
{
    if (!FieldExists(QStringLiteral("SavingsInfo"), QStringLiteral("LimitClass_ID")))
        ExecSQL(QStringLiteral("ALTER TABLE SavingsInfo ADD LimitClass_ID DM_INTEGER, ADD DepIncTerm DM_FLOAT, "
                               "ADD DETAILCUSTOMIZE_ID DM_INTEGER, ADD DetailCustomizeData DM_MEMO, ADD DepIncPercentage DM_FLOAT"));
    if (!FieldExists(kPersonInfoTable, QStringLiteral("DCEEElectiveDollar")))
        ExecSQL(
            QStringLiteral("ALTER TABLE PersonInfo ADD DCEEElectiveDollar DM_FLOAT, ADD DCEEContribMethod_ID DM_INTEGER, "
                           "ADD DCEEContribIncMethod_ID DM_INTEGER, ADD DCEEContribIncTerm DM_FLOAT, ADD DCEEContribIncPercent DM_FLOAT, "
                           "ADD DCEEContribIncPercentage DM_FLOAT, ADD DCEEContribIncDollar DM_FLOAT, "
                           "ADD DCEEContribChangeEventType_ID DM_INTEGER, ADD DCEEContribChangeEventDetails DM_MEMO"));
    ReConnect();
}

QARN_COLUMN_STEP(TFedLTCInsInfo, "PersonInfo", "FedLTCI", "ADD FedLTCI DM_MEMO", "")
QARN_COLUMN_STEP(TFedDistStartTime, "PersonInfo", "FedDistStartMethod_ID",
                 "ADD FedDistStartMethod_ID DM_INTEGER, ADD FedDistStartAge DM_FLOAT, ADD FedIsVAorPostalWorker DM_TF DEFAULT \"F\"",
                 "FedDistStartMethod_ID = 0, FedDistStartAge = 65, FedIsVAorPostalWorker = \"F\"")
QARN_COLUMN_STEP(TKnownIncomeInfoTaxTierPriority, "KnownIncomeInfo", "TaxTierPriorityMethod_ID", "ADD TaxTierPriorityMethod_ID DM_INTEGER",
                 "")
QARN_COLUMN_STEP(TKnownIncomeCompoundGrowth, "KnownIncomeInfo", "COMPOUNDGROWTH", "ADD COMPOUNDGROWTH DM_TF_T", "COMPOUNDGROWTH = \"T\"")

// Tables of one data memo per client with change triggers (1079, 1081, 1082).
void createClientDataTable(TBaseQARNDBUpgrade&, TDBAccess& access, const QString& table, const QString& key, const QString& fkName,
                           const QString& updateTrigger,
                           const std::function<void(const QString&, const QString&, const QString&, bool)>& addGen,
                           const std::function<void()>& reconnect, bool pkCommit)
{
    access.ExecuteSQL(QStringLiteral("CREATE TABLE %1 (%2 DM_KEY NOT NULL, Client_ID DM_KEY, Data DM_MEMO)").arg(table, key), true);
    access.ExecuteSQL(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %1_PK PRIMARY KEY (%2), ADD CONSTRAINT %3 FOREIGN KEY (CLIENT_ID) "
                                     "REFERENCES CLIENTINFO (CLIENT_ID) ON DELETE CASCADE")
                          .arg(table, key, fkName),
                      pkCommit);
    addGen(table, key, QStringLiteral("\r  execute procedure ClientInfoChanged(New.CLIENT_ID);\r"), false);
    access.ExecuteSQL(QStringLiteral("CREATE TRIGGER %1 FOR %2 ACTIVE BEFORE UPDATE\rAS BEGIN\r"
                                     "  execute procedure ClientInfoChanged(New.CLIENT_ID);\rEND")
                          .arg(updateTrigger, table),
                      true);
    reconnect();
}

#define QARN_CLIENT_DATA_STEP(Class, Table, Key, FK, BU, PKCommit)                                                                         \
    bool Class::RequiresUpdate() { return !TableExists(QStringLiteral(Table)); }                                                           \
    void Class::UpdateDB(const TDBUpdateStatusMsg&)                                                                                        \
    {                                                                                                                                      \
        createClientDataTable(                                                                                                             \
            *this, FDBAccess, QStringLiteral(Table), QStringLiteral(Key), QStringLiteral(FK), QStringLiteral(BU),                          \
            [this](const QString& t, const QString& k, const QString& x, bool c) { AddGeneratorTrigger(t, k, x, c); },                     \
            [this] { ReConnect(); }, PKCommit);                                                                                            \
    }

QARN_CLIENT_DATA_STEP(TNTierSplitAnnuity, "NTierAnnuityInfo", "NTier_ID", "NTierAnnuityInfo_FK1", "TRIG_NTierAnnuityInfo_BU", false)
QARN_CLIENT_DATA_STEP(TRothConversionData, "RothConversionInfo", "RothConversion_ID", "RothConversion_FK1", "RothConversionInfo_BU", true)
QARN_CLIENT_DATA_STEP(TLifeInsNeedData, "LifeInsNeedInfo", "LifeInsNeed_ID", "LifeInsNeed_FK1", "LifeInsNeedInfo_BU", true)

QARN_COLUMN_STEP(TFedFERSVATitle38Worker, "PersonInfo", "FedFERSVATitle38Worker", "ADD FedFERSVATitle38Worker DM_TF_T",
                 "FedFERSVATitle38Worker = \"F\"")

bool TTaxDeferralFields::RequiresUpdate() { return !FieldExists(QStringLiteral("TaxDeferralInfo"), QStringLiteral("DistTaxRate")); }
void TTaxDeferralFields::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("ALTER TABLE TaxDeferralInfo ADD DistTaxRate DM_FLOAT, ADD Income DM_FLOAT, ADD PAYPERYEAR DM_INTEGER, "
                           "ADD RAISES DM_FLOAT, ADD DOLLAR_INC DM_FLOAT, ADD PERCENT_INC DM_FLOAT, DROP ANNUAL_INCREASE_IN_DEP, "
                           "DROP Deposits_Made_At"));
    ReConnect();
    ExecSQL(QStringLiteral("UPDATE TaxDeferralInfo SET DistTaxRate = Marginal_Tax_Rate, Income = 5000, PayPerYear = 12, Raises = 3, "
                           "Dollar_Inc = 50, Percent_Inc = 3"));
}

QARN_COLUMN_STEP(TPaycheckSelfEmployTaxDue, "PaycheckFederalInfo", "SelfEmploymentTaxDue", "ADD SelfEmploymentTaxDue DM_FLOAT", "")
QARN_COLUMN_STEP(TCSRSOffsetSSWEBFields, "PersonInfo", "CSRSOffset62SS",
                 "ADD CSRSOffsetDate DM_INTEGER, ADD CSRSOffset62SS DM_FLOAT, ADD CSRSOffset62OffsetSS DM_FLOAT, "
                 "ADD CSRSOffsetCustomSSInflation DM_TF, ADD CSRSOffsetSSInflation DM_FLOAT, ADD SSWEP DM_TF, "
                 "ADD SSWEPYears DM_INTEGER, ADD SSIncomeYears DM_INTEGER",
                 "CSRSOffsetDate = 30317, CSRSOffset62SS = 2000, CSRSOffset62OffsetSS = 1800, CSRSOffsetCustomSSInflation = \"F\", "
                 "CSRSOffsetSSInflation = 2.5, SSWEP = \"F\", SSWEPYears = 30, SSIncomeYears = 35")

bool TPayProjRothBalance::RequiresUpdate()
{
    return TableExists(QStringLiteral("PaycheckProjInfo")) &&
           !FieldExists(QStringLiteral("PaycheckProjInfo"), QStringLiteral("RothActBalance"));
}
void TPayProjRothBalance::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("ALTER TABLE PaycheckProjInfo ADD RothActBalance DM_FLOAT"));
    ReConnect();
    ExecSQL(QStringLiteral("UPDATE PaycheckProjInfo SET RothActBalance = 0"));
}

QARN_COLUMN_STEP(TCBPOOptOut, "PersonInfo", "FedCBPOOptOut", "ADD FedCBPOOptOut DM_TF", "FedCBPOOptOut = \"F\"")
QARN_COLUMN_STEP(TPensionSettingsField, "PensionInfo", "Settings", "ADD Settings DM_MEMO", "")
QARN_COLUMN_STEP(TFERSupplementSSValueMethod, "PersonInfo", "FERSuppAge62Method_ID",
                 "ADD FERSuppAge62Method_ID DM_INTEGER, ADD FERSuppAge62Value DM_FLOAT", "FERSuppAge62Method_ID = 0, FERSuppAge62Value = 0")
QARN_COLUMN_STEP(TMACAllow15YearCatchup, "MEAInfo", "Allow15YearCatchup", "ADD Allow15YearCatchUp DM_TF", "Allow15YearCatchUp = \"T\"")
QARN_COLUMN_STEP(TClientRiskProfile, "ClientInfo", "RiskProfile_ID", "ADD RiskProfile_ID DM_Integer", "")
QARN_COLUMN_STEP(TPensionInflatoinOneNumber, "PensionInfo", "OneInflation", "ADD OneInflation DM_Float, ADD InputMode DM_INTEGER",
                 "OneInflation = Inflation, InputMode = 0")
QARN_COLUMN_STEP(TPersonDCSpouseAnnuityRate, "PersonInfo", "DCSpouseAnnuityRate", "ADD DCSpouseAnnuityRate DM_Float",
                 "DCSpouseAnnuityRate = 0")
QARN_COLUMN_STEP(TPersonRaiseFrequency, "PersonInfo", "RaiseMethod_ID", "ADD RaiseMethod_ID DM_INTEGER, ADD RaiseStartDate DM_INTEGER",
                 "RaiseMethod_ID = 0")
QARN_COLUMN_STEP(TPersonCustomDBCOLA, "PersonInfo", "DBOverrideCOLA",
                 "ADD DBOverrideCOLA DM_TF, ADD DBCOLAIncMethod_ID DM_INTEGER, ADD DBCOLAIncFreq_ID DM_INTEGER, "
                 "ADD DBMaxCOLARate DM_FLOAT, ADD DBPercentOfCOLA DM_FLOAT, ADD DBFixedCOLARate DM_FLOAT",
                 "DBOverrideCOLA = \"F\", DBCOLAIncMethod_ID = 0, DBCOLAIncFreq_ID = 0, DBMaxCOLARate = 3, DBPercentOfCOLA = 100, "
                 "DBFixedCOLARate = 3")

bool TERDefaultFICAMedicareRates::RequiresUpdate()
{
    return !FieldExists(QStringLiteral("EmployerInfo"), QStringLiteral("UseDefaultFICAMedicareRate"));
}
void TERDefaultFICAMedicareRates::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("ALTER TABLE EmployerInfo ADD UseDefaultFICAMedicareRate DM_TF"));
    ReConnect();
    ExecSQL(QStringLiteral("UPDATE EmployerInfo SET UseDefaultFICAMedicareRate = \"T\""), false);
    ExecSQL(QStringLiteral("UPDATE EmployerInfo SET UseDefaultFICAMedicareRate = \"F\" WHERE FICA <> 6.2"));
}

// ---- 1097 -------------------------------------------------------------------------------
class TEmployer {
public:
    std::int32_t EmployerId = 0;
    bool HideLocalTaxes = false;
};

class TEmployerList {
public:
    TEmployer* NewEmployer()
    {
        items_.push_back(std::make_unique<TEmployer>());
        return items_.back().get();
    }
    TEmployer* ByID(std::int32_t aID) const
    {
        for (const auto& e : items_)
            if (e->EmployerId == aID)
                return e.get();
        return nullptr;
    }

private:
    std::vector<std::unique_ptr<TEmployer>> items_;
};

bool TERConfigMemoField::RequiresUpdate() { return !FieldExists(QStringLiteral("EmployerInfo"), QStringLiteral("Config")); }
void TERConfigMemoField::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("DELETE FROM PaycheckInfo WHERE Sequence = 2"), false);
    ExecSQL(
        QStringLiteral("ALTER TABLE EmployerInfo ADD Config DM_MEMO, ADD PensionPlanPrompt DM_VARCHAR50, ADD PensionValueOverride DM_TF, "
                       "DROP SP_AfterAfterTaxRet, DROP SP_AfterUnion, DROP SP_AfterCreditUnion, DROP SP_AfterMedical, "
                       "DROP SP_AfterDental, DROP SP_AfterOrtho, DROP SP_AfterVision, DROP SP_AfterLTD, DROP SP_AfterCancerIns, "
                       "DROP SP_AfterLifeIns, DROP SP_AfterCoPays, DROP SP_AfterChildCare, DROP SP_AfterOther"),
        false);
    ExecSQL(QStringLiteral("ALTER TABLE PersonInfo ADD PayProjCOLA DM_FLOAT, ADD PayProjAccumROR DM_FLOAT, ADD PayProjPayoutROR DM_FLOAT, "
                           "ADD PayProj457Balance DM_FLOAT, ADD PayProj457RothBalance DM_FLOAT"),
            false);
    ExecSQL(QStringLiteral("ALTER TABLE PaycheckInfo DROP CONSTRAINT PAYCHECKINFO_CT1"), false);
    ExecSQL(QStringLiteral(
                "ALTER TABLE PaycheckInfo ADD Data DM_MEMO, ADD StateAllow DM_INTEGER, ADD StateAddAllow DM_INTEGER, DROP Sequence, "
                "DROP SP_AFTERADDINCOME, DROP SP_USEERVALUES, DROP SP_AFTERAFTERTAXRET, DROP SP_AFTERCANCERINS, DROP SP_AFTERCHILDCARE, "
                "DROP SP_AFTERCOPAYS, DROP SP_AFTERCREDITUNION, DROP SP_AFTERDENTAL, DROP SP_AFTERLIFEINS, DROP SP_AFTERLTD, "
                "DROP SP_AFTERMEDICAL, DROP SP_AFTERORTHO, DROP SP_AFTEROTHER, DROP SP_AFTERUNION, DROP SP_AFTERVISION, "
                "DROP SEC125_MEDICAL, DROP SEC125_DENTAL, DROP SEC125_ORTHO, DROP SEC125_VISION, DROP SEC125_LTD, "
                "DROP SEC125_CANCERINS, DROP SEC125_LIFEINS, DROP SEC125_COPAYS, DROP SEC125_CHILDCARE, DROP SEC125_OTHER, "
                "DROP AFTERTAX_RETIRE, DROP AFTERTAX_UNIONDUES, DROP AFTERTAX_CREDITUNION, DROP AFTERTAX_MEDICAL, DROP AFTERTAX_DENTAL, "
                "DROP AFTERTAX_ORTHO, DROP AFTERTAX_VISION, DROP AFTERTAX_LTD, DROP AFTERTAX_CANCERINS, DROP AFTERTAX_LIFEINS, "
                "DROP AFTERTAX_COPAYS, DROP AFTERTAX_CHILDCARE, DROP AFTERTAX_OTHER"),
            false);
    ExecSQL(QStringLiteral("ALTER TABLE AltPaycheckInfo ADD StateAllow DM_INTEGER, ADD StateAddAllow DM_INTEGER"), false);
    ExecSQL(QStringLiteral("ALTER TABLE PaycheckFederalInfo ADD IncludeSpouseAnnual DM_TF, ADD SpouseAnnualIncome DM_FLOAT, "
                           "ADD SpouseAnnualFedTaxes DM_FLOAT, ADD SpouseAnnualStateTaxes DM_FLOAT, DROP STATEINCOME, "
                           "DROP STATEDEDUCTIONS, DROP STATECREDIT, DROP SELFEMPLOYMENTTAXDUE"));
    ReConnect();
    ExecSQL(QStringLiteral("UPDATE PaycheckFederalInfo SET IncludeSpouseAnnual = \"F\" WHERE IncludeSpouseAnnual IS NULL"), false);
    ExecSQL(QStringLiteral("UPDATE EmployerInfo SET PensionPlanPrompt = \"Pension\", PensionValueOverride = \"T\""), false);

    TEmployerList employers;
    {
        struct Row {
            std::int64_t id;
            std::vector<TDBValue> v;
        };
        std::vector<Row> rows;
        auto q = CreateCursor(QStringLiteral("select Employer_ID, LocalTaxMethod_ID, LocalTaxDefault, LocalTaxRounding_ID, "
                                             "SubtractLocalAfter125, SubtractLocalAfter457, SubtractLocalAfterPreTax, "
                                             "SubtractLocalAfterTSA, Hidden_Fields from EmployerInfo"));
        for (q->First(); !q->Eof(); q->Next())
            rows.push_back({q->Field(0).AsInt64(), q->Row()});
        q.reset();
        for (const Row& r : rows) {
            core::MemIni ini;
            ini.WriteInteger(QStringLiteral("LocalTax"), QStringLiteral("Count"), 1);
            const QString s = QStringLiteral("LocalTax0");
            ini.WriteString(s, QStringLiteral("Name"), QStringLiteral("Local Tax"));
            ini.WriteInteger(s, QStringLiteral("Method"), r.v[1].AsInteger());
            ini.WriteFloat(s, QStringLiteral("Value"), r.v[2].AsDouble());
            ini.WriteBool(s, QStringLiteral("Round"), r.v[3].AsInteger() != 0);
            ini.WriteBool(s, QStringLiteral("ShowPrompt"), true);
            ini.WriteBool(s, QStringLiteral("After125"), r.v[4].AsBoolean());
            ini.WriteBool(s, QStringLiteral("AfterTSA"), r.v[5].AsBoolean());
            ini.WriteBool(s, QStringLiteral("After457"), r.v[6].AsBoolean());
            ini.WriteBool(s, QStringLiteral("AfterPension"), r.v[7].AsBoolean());
            const QByteArray text = ini.GetText().toLatin1();
            FDBAccess.SetFieldFromStream(QStringLiteral("EmployerInfo"), QStringLiteral("Employer_ID"), core::Variant(r.id),
                                         QStringLiteral("Config"), &text, false);
            core::StringList hidden;
            hidden.SetText(r.v[8].AsString());
            TEmployer* e = employers.NewEmployer();
            e->EmployerId = static_cast<std::int32_t>(r.id);
            e->HideLocalTaxes = hidden.IndexOf(QStringLiteral("7")) >= 0;
        }
    }
    ExecSQL(QStringLiteral("UPDATE PersonInfo SET PayProjCOLA = 3, PayProjAccumROR = 6, PayProjPayoutROR = 4, PayProj457Balance = 0, "
                           "PayProj457RothBalance = 0"),
            false);
    ExecSQL(
        QStringLiteral(
            "UPDATE PersonInfo P SET PaycheckValue = (SELECT FIRST 1 C.Income FROM PaycheckInfo C WHERE C.Person_ID = P.Person_ID) "
            "WHERE (PaycheckValue = 0 OR PaycheckValue = 5000) AND EXISTS (SELECT 1 FROM PaycheckInfo C WHERE C.Person_ID = P.Person_ID)"),
        false);
    for (const QString table : {QStringLiteral("PaycheckInfo"), QStringLiteral("AltPaycheckInfo")})
        ExecSQL(QStringLiteral("UPDATE %1 SET StateAllow = cast(StAllow - 0.49 as integer), "
                               "StateAddAllow = cast(((StAllow - cast(StAllow - 0.49 as Integer)) * 10) - 0.49 as Integer)")
                    .arg(table),
                false);
    {
        struct Pay {
            std::int64_t id;
            std::int32_t employer;
            double localTax;
        };
        std::vector<Pay> pays;
        auto q = CreateCursor(QStringLiteral("select Paycheck_ID, Employer_ID, LocalTax from PaycheckInfo"));
        for (q->First(); !q->Eof(); q->Next())
            pays.push_back({q->Field(0).AsInt64(), q->Field(1).AsInteger(), q->Field(2).AsDouble()});
        q.reset();
        for (const Pay& p : pays) {
            const TEmployer* e = employers.ByID(p.employer);
            if (!e || e->HideLocalTaxes || !(p.localTax > 0))
                continue;
            core::MemIni ini;
            ini.WriteFloat(QStringLiteral("LocalTax"), QStringLiteral("Local Tax"), p.localTax);
            const QByteArray text = ini.GetText().toLatin1();
            FDBAccess.SetFieldFromStream(QStringLiteral("PaycheckInfo"), QStringLiteral("Paycheck_ID"), core::Variant(p.id),
                                         QStringLiteral("Data"), &text, false);
        }
    }
    FDBAccess.CommitDefault();
    ExecSQL(QStringLiteral("ALTER TABLE PaycheckInfo DROP StAllow, DROP LOCALTAX"), false);
    ExecSQL(QStringLiteral("ALTER TABLE AltPaycheckInfo DROP StAllow"), false);
    ExecSQL(QStringLiteral("DROP TABLE PaycheckProjInfo"), false);
    ExecSQL(QStringLiteral("DROP TABLE PaycheckProjYearsInfo"), false);
    ExecSQL(QStringLiteral("DROP GENERATOR GEN_PAYCHECKPROJ_ID"), false);
    ExecSQL(QStringLiteral("DROP GENERATOR GEN_PAYCHECKPROJYEARS_ID"));
    ReConnect();
}

QARN_COLUMN_STEP(TStretchIRAActType, "StretchIRAInfo", "ActTypeID", "ADD ActTypeID DM_INTEGER", "ActTypeID = 9")

bool TAgentInfoSettingsToBinary::RequiresUpdate()
{
    QString domain;
    GetFieldSource(QStringLiteral("AGENTINFO"), QStringLiteral("SETTINGS"), domain);
    return !DomainExists(QStringLiteral("DM_BINARY")) || domain.compare(QLatin1String("DM_BINARY"), Qt::CaseInsensitive) != 0;
}
void TAgentInfoSettingsToBinary::UpdateDB(const TDBUpdateStatusMsg&)
{
    if (!DomainExists(QStringLiteral("DM_BINARY"))) {
        ExecSQL(QStringLiteral("CREATE DOMAIN DM_BINARY AS BLOB SUB_TYPE 0 SEGMENT SIZE 80"));
        ReConnect();
    }
    QString domain;
    GetFieldSource(QStringLiteral("AGENTINFO"), QStringLiteral("SETTINGS"), domain);
    if (domain.compare(QLatin1String("DM_BINARY"), Qt::CaseInsensitive) == 0)
        return;
    ExecSQL(QStringLiteral("ALTER TABLE AgentInfo ADD TEMP_SETTINGS DM_BINARY"));
    ReConnect();
    ExecSQL(QStringLiteral("UPDATE AgentInfo A SET TEMP_SETTINGS = (SELECT B.SETTINGS FROM AgentInfo B WHERE B.agent_id = A.agent_id)"));
    ExecSQL(QStringLiteral("ALTER TABLE AgentInfo DROP settings"));
    ReConnect();
    ExecSQL(QStringLiteral("ALTER TABLE AgentInfo ADD settings DM_BINARY"));
    ReConnect();
    ExecSQL(QStringLiteral("UPDATE AgentInfo A SET SETTINGS = (SELECT B.TEMP_SETTINGS FROM AgentInfo B WHERE B.agent_id = A.agent_id)"));
    ExecSQL(QStringLiteral("ALTER TABLE AgentInfo DROP Temp_settings"));
    ReConnect();
}

} // namespace

void AddSchemaSteps1061To1099(std::vector<TDBUpgradeClass>& list)
{
    list.insert(list.end(), {
                                QARN_DB_UPGRADE_CLASS(TDBCashActIncomeOption),
                                QARN_DB_UPGRADE_CLASS(TEncryptSpouseLastname),
                                QARN_DB_UPGRADE_CLASS(TRetireFundNameSize),
                                QARN_DB_UPGRADE_CLASS(TPersonRothAct),
                                QARN_DB_UPGRADE_CLASS(TPaycheckRothAct),
                                QARN_DB_UPGRADE_CLASS(TPensionActTransferOptions),
                                QARN_DB_UPGRADE_CLASS(TEmployerRoundTaxes),
                                QARN_DB_UPGRADE_CLASS(TCheckTaxWiseFiels),
                                QARN_DB_UPGRADE_CLASS(TCheckClientDOB),
                                QARN_DB_UPGRADE_CLASS(TCustomPensionPlanName),
                                QARN_DB_UPGRADE_CLASS(TCheckOtherActNames),
                                QARN_DB_UPGRADE_CLASS(TRetireActContribChanges),
                                QARN_DB_UPGRADE_CLASS(TFedLTCInsInfo),
                                QARN_DB_UPGRADE_CLASS(TFedDistStartTime),
                                QARN_DB_UPGRADE_CLASS(TKnownIncomeInfoTaxTierPriority),
                                QARN_DB_UPGRADE_CLASS(TKnownIncomeCompoundGrowth),
                                QARN_DB_UPGRADE_CLASS(TNTierSplitAnnuity),
                                QARN_DB_UPGRADE_CLASS(TFedFERSVATitle38Worker),
                                QARN_DB_UPGRADE_CLASS(TRothConversionData),
                                QARN_DB_UPGRADE_CLASS(TLifeInsNeedData),
                                QARN_DB_UPGRADE_CLASS(TTaxDeferralFields),
                                QARN_DB_UPGRADE_CLASS(TPaycheckSelfEmployTaxDue),
                                QARN_DB_UPGRADE_CLASS(TCSRSOffsetSSWEBFields),
                                QARN_DB_UPGRADE_CLASS(TPayProjRothBalance),
                                QARN_DB_UPGRADE_CLASS(TCBPOOptOut),
                                QARN_DB_UPGRADE_CLASS(TPensionSettingsField),
                                QARN_DB_UPGRADE_CLASS(TFERSupplementSSValueMethod),
                                QARN_DB_UPGRADE_CLASS(TMACAllow15YearCatchup),
                                QARN_DB_UPGRADE_CLASS(TClientRiskProfile),
                                QARN_DB_UPGRADE_CLASS(TPensionInflatoinOneNumber),
                                QARN_DB_UPGRADE_CLASS(TPersonDCSpouseAnnuityRate),
                                QARN_DB_UPGRADE_CLASS(TPersonRaiseFrequency),
                                QARN_DB_UPGRADE_CLASS(TPersonCustomDBCOLA),
                                QARN_DB_UPGRADE_CLASS(TERDefaultFICAMedicareRates),
                                QARN_DB_UPGRADE_CLASS(TERConfigMemoField),
                                QARN_DB_UPGRADE_CLASS(TStretchIRAActType),
                                QARN_DB_UPGRADE_CLASS(TAgentInfoSettingsToBinary),
                            });
}

} // namespace qarn::db
