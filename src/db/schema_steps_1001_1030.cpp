// Schema-upgrade steps 1001 to 1030 of the client database.
#include "db/schema_steps.h"

#include <spdlog/spdlog.h>

namespace qarn::db {

namespace {

QARN_DB_STEP(TUpdateEmloyerInfoDefaultPreTaxValues, 1001, "Updating database for employer contributions per-year table");
QARN_DB_STEP(TAddPersonCustomER401kFields, 1003, "Updating database for employer matching fields for the pension calculator.");
QARN_DB_STEP(TUpdateEmployerInfoERTSATypes, 1004, "Updating database for Employer qualified plan types.");
QARN_DB_STEP(TAddGroupTableList, 1005, "Updating database for Batch Paycheck data.");
QARN_DB_STEP(TAddPersonDBDropFields, 1006, "Updating database for pension plan DROP plans.");
QARN_DB_STEP(TAddPersonDBSelectedDBOptionField, 1007, "Updating database for pension calculator's selected DB option.");
QARN_DB_STEP(TAddClientNoteTables, 1008, "Updating database for using Client notes.");
QARN_DB_STEP(TAlterSplitAnnnuity, 1010, "Updating database for Split Annuity account tables.");
QARN_DB_STEP(TIntegerDomain, 1011, "Updating database for defining data type.");
QARN_DB_STEP(TRothPaycheckActs, 1012, "Updating database to include Roth calculations.");
QARN_DB_STEP(TGroupInfoUpdate, 1014, "Updating database for adding information to groups.");
QARN_DB_STEP(TPensionDCSingleAct, 1015, "Updating database for pension plan DC accounts.");
QARN_DB_STEP(TMEAEmployerNonProfit, 1016, "Updating database for including employer not-profit in the MAC calculator.");
QARN_DB_STEP(TCustomPensionPlans, 1017, "Updating database for working with custom pension plans.");
QARN_DB_STEP(TAgentLogin, 1018, "Updating database for database login information.");
QARN_DB_STEP(TERCustomTSAPlans, 1019, "Updating database for allowing employers to work with the custom TSA plans.");
QARN_DB_STEP(TRothCalculators, 1020, "Updating database for Roth data.");
QARN_DB_STEP(TStretchIRABalanceDate, 1021, "Updating database for including balance date in the Stretch IRA calculator.");
QARN_DB_STEP(TPaycheckProjectionRoth, 1022, "Updating database for Roth data for the the Paycheck Projection calculator.");
QARN_DB_STEP(TPensionSavingsStartDist, 1025, "Updating database for start date for pension calculator's savings accounts.");
QARN_DB_STEP(TFederalPension, 1027, "Updating database adding fields for working with new pension plan data structure.");
QARN_DB_STEP(TLoanMinimizer, 1028, "Updating database adding tables for loan minimizer calculation.");
QARN_DB_STEP(TPaycheckProjectionsID, 1029, "Updating database fixing issue with importing data.");
QARN_DB_STEP(TCashInfusionAct, 1030, "Creating data structure for pension cash infusion accounts.");

// Runs a step body and sends a failure to the debug trace before passing it on.
template <class F> void traced(const char* step, F&& body)
{
    try {
        body();
    } catch (const std::exception& e) {
        spdlog::debug("{} failed: {}", step, e.what());
        throw;
    }
}

// ---- 1001 -------------------------------------------------------------------------------
bool TUpdateEmloyerInfoDefaultPreTaxValues::RequiresUpdate() { return !DomainExists(QStringLiteral("DM_TF_T")); }
void TUpdateEmloyerInfoDefaultPreTaxValues::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("CREATE DOMAIN DM_TF_T AS CHAR(1) DEFAULT \"T\" CHECK (VALUE IN ('F', 'T'))"));
    // One statement retypes all eight columns (system tables are not written directly).
    ExecSQL(QStringLiteral("ALTER TABLE EMPLOYERINFO ALTER SUBTRACTSTATEAFTER125 TYPE DM_TF_T, "
                           "ALTER SUBTRACTSTATEAFTER457 TYPE DM_TF_T, ALTER SUBTRACTSTATEAFTERPRETAX TYPE DM_TF_T, "
                           "ALTER SUBTRACTSTATEAFTERTSA TYPE DM_TF_T, ALTER SUBTRACTLOCALAFTER125 TYPE DM_TF_T, "
                           "ALTER SUBTRACTLOCALAFTER457 TYPE DM_TF_T, ALTER SUBTRACTLOCALAFTERPRETAX TYPE DM_TF_T, "
                           "ALTER SUBTRACTLOCALAFTERTSA TYPE DM_TF_T"));
}

// ---- 1003 -------------------------------------------------------------------------------
bool TAddPersonCustomER401kFields::RequiresUpdate()
{
    return TableExists(QStringLiteral("PersonInfo")) && !FieldExists(QStringLiteral("PersonInfo"), QStringLiteral("DCERPercent"));
}
void TAddPersonCustomER401kFields::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("ALTER TABLE PersonInfo ADD DCERPercent DM_FLOAT, ADD DCERMatchPercent DM_FLOAT, "
                           "ADD DCERPercentMatchMax DM_FLOAT, ADD DCERDollarMatchMax DM_FLOAT"));
}

// ---- 1004 -------------------------------------------------------------------------------
bool TUpdateEmployerInfoERTSATypes::RequiresUpdate()
{
    if (!FieldExists(QStringLiteral("EmployerInfo"), QStringLiteral("PrimaryTSAType")))
        return true;
    return QueryValue(QStringLiteral("select count(*) from EmployerInfo where PrimaryTSAType is null or "
                                     "SecondaryTSAType is null"))
               .toInt() > 0;
}
void TUpdateEmployerInfoERTSATypes::UpdateDB(const TDBUpdateStatusMsg&)
{
    if (FieldExists(QStringLiteral("EmployerInfo"), QStringLiteral("PrimaryTSAType")))
        return;
    ExecSQL(QStringLiteral("ALTER TABLE EmployerInfo ADD PrimaryTSAType INTEGER DEFAULT 0, ADD SecondaryTSAType INTEGER DEFAULT 0"));
    ExecSQL(QStringLiteral("UPDATE EmployerInfo SET PrimaryTSAType = 0, SecondaryTSAType = 0"));
}

// ---- 1005 -------------------------------------------------------------------------------
bool TAddGroupTableList::RequiresUpdate() { return !TableExists(QStringLiteral("GROUPINFO")); }
void TAddGroupTableList::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("CREATE TABLE GROUPINFO (GROUP_ID DM_KEY NOT NULL, GROUP_NAME VARCHAR(50), "
                           "GROUP_DATE DM_DATETIME, NOTES BLOB SUB_TYPE 1)"));
    ExecSQL(QStringLiteral("ALTER TABLE GROUPINFO ADD CONSTRAINT GROUPINFO_PK PRIMARY KEY (GROUP_ID)"), false);
    AddGeneratorTrigger(QStringLiteral("GROUPINFO"), QStringLiteral("GROUP_ID"),
                        QStringLiteral("\r  IF (NEW.GROUP_DATE Is Null) then NEW.GROUP_DATE = CURRENT_TIMESTAMP;\r"), false);
    ExecSQL(QStringLiteral("CREATE TABLE CLIENTGROUPLIST (Client_ID DM_KEY NOT NULL, GROUP_ID DM_KEY NOT NULL)"));
    ExecSQL(
        QStringLiteral("ALTER TABLE CLIENTGROUPLIST "
                       "ADD CONSTRAINT CLIENTGROUPLIST_FK1 FOREIGN KEY (CLIENT_ID) REFERENCES CLIENTINFO (CLIENT_ID) ON DELETE CASCADE, "
                       "ADD CONSTRAINT CLIENTGROUPLIST_FK2 FOREIGN KEY (GROUP_ID) REFERENCES GROUPINFO (GROUP_ID) ON DELETE CASCADE, "
                       "ADD CONSTRAINT CLIENTGROUPLIST_CT1 UNIQUE (CLIENT_ID, GROUP_ID)"));
}

// ---- 1006 -------------------------------------------------------------------------------
bool TAddPersonDBDropFields::RequiresUpdate()
{
    return !FieldExists(QStringLiteral("PersonInfo"), QStringLiteral("DB_DROP_Months")) ||
           !FieldExists(QStringLiteral("PensionInfo"), QStringLiteral("Client_Need"));
}
void TAddPersonDBDropFields::UpdateDB(const TDBUpdateStatusMsg&)
{
    if (!FieldExists(QStringLiteral("PersonInfo"), QStringLiteral("DB_DROP_Months"))) {
        ExecSQL(QStringLiteral("ALTER TABLE PersonInfo ADD DB_DROP_Months INTEGER DEFAULT 0, ADD DB_DROP_Rate DM_FLOAT DEFAULT 0, "
                               "ADD DB_DROP_Balance_Known DM_TF, ADD DB_DROP_Balance DM_FLOAT DEFAULT 0"));
        ReConnect();
        ExecSQL(QStringLiteral("UPDATE PersonInfo SET DB_DROP_Months = 0, DB_DROP_Rate = 0, DB_DROP_Balance_Known = \"F\", "
                               "DB_DROP_Balance = 0"));
    }
    if (!FieldExists(QStringLiteral("PensionInfo"), QStringLiteral("Client_Need"))) {
        ExecSQL(QStringLiteral("ALTER TABLE PensionInfo ADD Client_Need DM_FLOAT DEFAULT 80, ADD FirstRetireNeed DM_FLOAT DEFAULT 80, "
                               "ADD BothRetireNeed DM_FLOAT DEFAULT 80, ADD LastSurvivorNeed DM_FLOAT DEFAULT 80"));
        ReConnect();
        ExecSQL(QStringLiteral("UPDATE PensionInfo SET Client_Need = 80, FirstRetireNeed = 80, BothRetireNeed = 80, "
                               "LastSurvivorNeed = 80"));
    }
}

// ---- 1007 -------------------------------------------------------------------------------
bool TAddPersonDBSelectedDBOptionField::RequiresUpdate()
{
    return !FieldExists(QStringLiteral("PersonInfo"), QStringLiteral("DB_Selected_Option"));
}
void TAddPersonDBSelectedDBOptionField::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("ALTER TABLE PersonInfo ADD DB_Selected_Option INTEGER DEFAULT 0"));
    ExecSQL(QStringLiteral("UPDATE PersonInfo SET DB_Selected_Option = 0"));
}

// ---- 1008 -------------------------------------------------------------------------------
bool TAddClientNoteTables::RequiresUpdate()
{
    return !TableExists(QStringLiteral("ClientNotes")) || !TableExists(QStringLiteral("NoteTypes"));
}
void TAddClientNoteTables::UpdateDB(const TDBUpdateStatusMsg&)
{
    if (!DomainExists(QStringLiteral("DM_MEMO")))
        ExecSQL(QStringLiteral("CREATE DOMAIN DM_MEMO AS BLOB SUB_TYPE 1"));
    ExecSQL(QStringLiteral("CREATE TABLE ClientNotes (CLIENTNOTE_ID DM_KEY NOT NULL, CLIENT_ID DM_KEY NOT NULL, "
                           "CREATED_DATETIME DM_DATETIME, MODIFIED_DATETIME DM_DATETIME, NOTE DM_MEMO, NOTETYPE DM_MEMO)"));
    ExecSQL(QStringLiteral("ALTER TABLE ClientNotes ADD CONSTRAINT ClientNotes_PK PRIMARY KEY (CLIENTNOTE_ID), "
                           "ADD CONSTRAINT CLIENTNOTES_FK1 FOREIGN KEY (CLIENT_ID) REFERENCES CLIENTINFO (CLIENT_ID) ON DELETE CASCADE"),
            false);
    AddGeneratorTrigger(QStringLiteral("CLIENTNOTES"), QStringLiteral("CLIENTNOTE_ID"),
                        QStringLiteral("\r  IF (NEW.CREATED_DATETIME Is Null) then NEW.CREATED_DATETIME = CURRENT_TIMESTAMP;\r"
                                       "  IF (NEW.MODIFIED_DATETIME Is Null) then NEW.MODIFIED_DATETIME = CURRENT_TIMESTAMP;\r"),
                        false);
    ExecSQL(QStringLiteral("CREATE TRIGGER TRIG_CLIENTNOTES_BU FOR CLIENTNOTES BEFORE UPDATE\rAS BEGIN\r"
                           "  NEW.MODIFIED_DATETIME = CURRENT_TIMESTAMP;\rEND"),
            false);
    auto typeTable = [this](const QString& table, const QString& key, const QString& name, bool commitLast) {
        ExecSQL(QStringLiteral("CREATE TABLE %1 (%2 DM_KEY NOT NULL, %3 DM_Name)").arg(table, key, name));
        ExecSQL(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %1_PK PRIMARY KEY (%2)").arg(table, key), false);
        AddGeneratorTrigger(table, key, {}, commitLast);
    };
    typeTable(QStringLiteral("NoteTypes"), QStringLiteral("NoteType_ID"), QStringLiteral("NoteType_Name"), false);
    typeTable(QStringLiteral("StatusTypes"), QStringLiteral("StatusType_ID"), QStringLiteral("StatusType_Name"), false);
    ExecSQL(QStringLiteral("ALTER TABLE ClientInfo ADD STATUSTYPE_ID INTEGER, ADD CONSTRAINT CLIENTINFO_FK2 "
                           "FOREIGN KEY (STATUSTYPE_ID) REFERENCES STATUSTYPES (STATUSTYPE_ID) ON DELETE SET NULL"),
            false);
    typeTable(QStringLiteral("ContactTypes"), QStringLiteral("ContactType_ID"), QStringLiteral("ContactType_Name"), false);
    typeTable(QStringLiteral("KeywordTypes"), QStringLiteral("KeywordType_ID"), QStringLiteral("KeywordType_Name"), true);
    ReConnect();
    ExecSQL(QStringLiteral("INSERT INTO NoteTypes (NoteType_Name) VALUES (\"General\")"), false);
    ExecSQL(QStringLiteral("INSERT INTO NoteTypes (NoteType_Name) VALUES (\"Personal\")"), false);
    ExecSQL(QStringLiteral("INSERT INTO NoteTypes (NoteType_Name) VALUES (\"Transaction\")"));
    ExecSQL(QStringLiteral("INSERT INTO StatusTypes (StatusType_Name) VALUES (\"Active\")"), false);
    ExecSQL(QStringLiteral("INSERT INTO StatusTypes (StatusType_Name) VALUES (\"Inactive\")"));
}

// ---- 1010 -------------------------------------------------------------------------------
bool TAlterSplitAnnnuity::RequiresUpdate()
{
    return TableExists(QStringLiteral("SplitAnnuityInfo")) &&
           !FieldExists(QStringLiteral("SplitAnnuityInfo"), QStringLiteral("AnnuityRate"));
}
void TAlterSplitAnnnuity::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("ALTER TABLE SplitAnnuityInfo ADD AnnuityRate DM_FLOAT DEFAULT 0, ADD AnnuityMinValue DM_FLOAT DEFAULT 0"));
    ExecSQL(QStringLiteral("UPDATE SplitAnnuityInfo SET AnnuityRate = 0, AnnuityMinValue = 5000"));
}

// ---- 1011 -------------------------------------------------------------------------------
bool TIntegerDomain::RequiresUpdate() { return !DomainExists(QStringLiteral("DM_INTEGER")); }
void TIntegerDomain::UpdateDB(const TDBUpdateStatusMsg&) { ExecSQL(QStringLiteral("CREATE DOMAIN DM_INTEGER AS INTEGER DEFAULT 0")); }

// ---- 1012 -------------------------------------------------------------------------------
bool TRothPaycheckActs::RequiresUpdate()
{
    return !FieldExists(QStringLiteral("PaycheckInfo"), QStringLiteral("RothTSADollar")) ||
           !FieldExists(QStringLiteral("EmployerInfo"), QStringLiteral("RothEETSAMethod")) ||
           !FieldExists(QStringLiteral("AltPaycheckInfo"), QStringLiteral("RothTSADollar"));
}
void TRothPaycheckActs::UpdateDB(const TDBUpdateStatusMsg&)
{
    for (const QString table : {QStringLiteral("AltPaycheckInfo"), QStringLiteral("PaycheckInfo")}) {
        if (FieldExists(table, QStringLiteral("RothTSADollar")))
            continue;
        ExecSQL(QStringLiteral("ALTER TABLE %1 ADD RothTSADollar DM_FLOAT, ADD RothTSAPercent DM_FLOAT, "
                               "ADD Roth457Dollar DM_FLOAT, ADD Roth457Percent DM_FLOAT")
                    .arg(table));
        ExecSQL(QStringLiteral("UPDATE %1 SET RothTSADollar = 0, RothTSAPercent = 0, Roth457Dollar = 0, Roth457Percent = 0").arg(table));
    }
    if (!FieldExists(QStringLiteral("EmployerInfo"), QStringLiteral("RothEETSAMethod"))) {
        ExecSQL(QStringLiteral("ALTER TABLE EmployerInfo ADD RothEETSAMethod DM_INTEGER, ADD RothEE457Method DM_INTEGER"));
        ExecSQL(QStringLiteral("UPDATE EmployerInfo SET RothEETSAMethod = 0, RothEE457Method = 0"));
    }
}

// ---- 1014 -------------------------------------------------------------------------------
bool TGroupInfoUpdate::RequiresUpdate()
{
    QString source;
    return TableExists(QStringLiteral("GROUPINFO")) && GetFieldSource(QStringLiteral("GROUPINFO"), QStringLiteral("NOTES"), source) &&
           source.contains(QLatin1String("RDB$"));
}
void TGroupInfoUpdate::UpdateDB(const TDBUpdateStatusMsg&)
{
    traced("TGroupInfoUpdate", [this] {
        if (!DomainExists(QStringLiteral("DM_MEMO")))
            ExecSQL(QStringLiteral("CREATE DOMAIN DM_MEMO AS BLOB SUB_TYPE 1"));
        PointColumnAtDomain(QStringLiteral("GROUPINFO"), QStringLiteral("NOTES"), QStringLiteral("DM_MEMO"));
    });
}

// ---- 1015 -------------------------------------------------------------------------------
bool TPensionDCSingleAct::RequiresUpdate() { return !FieldExists(QStringLiteral("PersonInfo"), QStringLiteral("DCBalance")); }
void TPensionDCSingleAct::UpdateDB(const TDBUpdateStatusMsg&)
{
    traced("TPensionDCSingleAct", [this] {
        ExecSQL(QStringLiteral("ALTER TABLE PersonInfo ADD DCRate DM_FLOAT DEFAULT 0, ADD DCBalance DM_FLOAT DEFAULT 0"));
        ExecSQL(QStringLiteral("UPDATE PersonInfo SET DCRate = 0, DCBalance = 0"));
    });
}

// ---- 1016 -------------------------------------------------------------------------------
bool TMEAEmployerNonProfit::RequiresUpdate()
{
    return !FieldExists(QStringLiteral("MEAInfo"), QStringLiteral("EmployerNonProfit")) ||
           !FieldExists(QStringLiteral("MEAInfo"), QStringLiteral("PayPerYear"));
}
void TMEAEmployerNonProfit::UpdateDB(const TDBUpdateStatusMsg&)
{
    traced("TMEAEmployerNonProfit", [this] {
        if (!FieldExists(QStringLiteral("MEAInfo"), QStringLiteral("EmployerNonProfit")))
            ExecSQL(QStringLiteral("ALTER TABLE MEAInfo ADD EmployerNonProfit DM_TF DEFAULT \"T\""));
        if (!FieldExists(QStringLiteral("MEAInfo"), QStringLiteral("PayPerYear")))
            ExecSQL(QStringLiteral("ALTER TABLE MEAInfo ADD PayPerYear DM_INTEGER"));
        ExecSQL(QStringLiteral("UPDATE MEAInfo SET EmployerNonProfit = \"T\", PayPerYear = 12"));
    });
}

// ---- 1017 -------------------------------------------------------------------------------
bool TCustomPensionPlans::RequiresUpdate() { return !TableExists(QStringLiteral("CustomPlanInfo")); }
void TCustomPensionPlans::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("CREATE TABLE CustomPlanInfo (CUSTOMPLAN_ID DM_KEY, CUSTOMPLANNAME VARCHAR(50) NOT NULL, "
                           "VISIBLE DM_TF DEFAULT \"T\", DATA BLOB SUB_TYPE 1)"));
    AddGeneratorTrigger(QStringLiteral("CustomPlanInfo"), QStringLiteral("CUSTOMPLAN_ID"));
    ExecSQL(QStringLiteral("SET GENERATOR GEN_CUSTOMPLAN_ID TO 10000000"));
}

// ---- 1018 -------------------------------------------------------------------------------
bool TAgentLogin::RequiresUpdate()
{
    return !DomainExists(QStringLiteral("DM_VARCHAR20")) || !FieldExists(QStringLiteral("AgentInfo"), QStringLiteral("LoginName"));
}
void TAgentLogin::UpdateDB(const TDBUpdateStatusMsg&)
{
    if (!DomainExists(QStringLiteral("DM_VARCHAR20")))
        ExecSQL(QStringLiteral("CREATE DOMAIN DM_VARCHAR20 AS VARCHAR(20)"));
    if (FieldExists(QStringLiteral("AgentInfo"), QStringLiteral("LoginName")))
        return;
    // NOT NULL columns on a table with rows need a default so the existing rows stay valid;
    // the update below writes the same empty texts. The password column is wide enough for the
    // salted hash the program stores in place of the password itself.
    ExecSQL(QStringLiteral("ALTER TABLE AgentInfo ADD LoginName DM_VARCHAR20 DEFAULT '' NOT NULL, "
                           "ADD LoginPassword VARCHAR(128) DEFAULT '' NOT NULL, ADD AdminRights DM_TF"));
    ExecSQL(QStringLiteral("UPDATE AgentInfo SET LoginName = '', LoginPassword = '', AdminRights = \"T\""));
}

// ---- 1019 -------------------------------------------------------------------------------
bool TERCustomTSAPlans::RequiresUpdate()
{
    QString check;
    GetDomainExists(QStringLiteral("DM_ERRETIREPLANMETHOD"), check);
    return !FieldExists(QStringLiteral("EmployerInfo"), QStringLiteral("CustomTSAPlan_ID")) || !check.contains(QLatin1String(", 2"));
}
void TERCustomTSAPlans::UpdateDB(const TDBUpdateStatusMsg&)
{
    traced("TERCustomTSAPlans", [this] {
        if (!FieldExists(QStringLiteral("EmployerInfo"), QStringLiteral("CustomTSAPlan_ID")))
            ExecSQL(QStringLiteral("ALTER TABLE EmployerInfo ADD CustomTSAPlan_ID DM_INTEGER, ADD Custom457Plan_ID DM_INTEGER"));
        QString check;
        GetDomainExists(QStringLiteral("DM_ERRETIREPLANMETHOD"), check);
        if (!check.contains(QLatin1String(", 2"))) {
            if (!check.isEmpty())
                ExecSQL(QStringLiteral("ALTER DOMAIN DM_ERRETIREPLANMETHOD DROP CONSTRAINT"));
            ExecSQL(QStringLiteral("ALTER DOMAIN DM_ERRETIREPLANMETHOD ADD CHECK (VALUE IN (0, 1, 2))"));
        }
    });
}

// ---- 1020 -------------------------------------------------------------------------------
bool TRothCalculators::RequiresUpdate() { return !TableExists(QStringLiteral("RothIRAInfo")); }
void TRothCalculators::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("CREATE TABLE RothIRAInfo (RothIRA_ID DM_KEY NOT NULL, Client_ID DM_KEY, IllustrationType_ID DM_INTEGER, "
                           "TaxBracketBefore DM_FLOAT, TaxBracketAfter DM_FLOAT, RolloverMethod_ID DM_INTEGER, RolloverValue DM_FLOAT, "
                           "RolloverYears DM_FLOAT, DepPerYear DM_INTEGER, ActType_ID DM_INTEGER, DepositAmt DM_FLOAT, "
                           "DepositGrowth DM_FLOAT, InterestRate DM_FLOAT, ActValue DM_FLOAT)"));
    ExecSQL(QStringLiteral("ALTER TABLE RothIRAInfo ADD CONSTRAINT RothIRAInfo_PK PRIMARY KEY (RothIRA_ID)"), false);
    AddGeneratorTrigger(QStringLiteral("RothIRAInfo"), QStringLiteral("RothIRA_ID"));
}

// ---- 1021 / 1022 / 1025 -----------------------------------------------------------------
bool TStretchIRABalanceDate::RequiresUpdate() { return !FieldExists(QStringLiteral("StretchIRAInfo"), QStringLiteral("BalanceDate_ID")); }
void TStretchIRABalanceDate::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("ALTER TABLE StretchIRAInfo ADD BalanceDate_ID DM_INTEGER"));
    ExecSQL(QStringLiteral("UPDATE StretchIRAInfo SET BalanceDate_ID = 0"));
}

bool TPaycheckProjectionRoth::RequiresUpdate()
{
    return TableExists(QStringLiteral("PaycheckProjInfo")) && !FieldExists(QStringLiteral("PaycheckProjInfo"), QStringLiteral("Roth1"));
}
void TPaycheckProjectionRoth::UpdateDB(const TDBUpdateStatusMsg&)
{
    traced("TPaycheckProjectionRoth", [this] {
        ExecSQL(QStringLiteral("ALTER TABLE PaycheckProjInfo ADD Roth1 DM_FLOAT, ADD Roth2 DM_FLOAT"));
        ExecSQL(QStringLiteral("UPDATE PaycheckProjInfo SET Roth1 = 0, Roth2 = 0"));
    });
}

bool TPensionSavingsStartDist::RequiresUpdate()
{
    return !FieldExists(QStringLiteral("SavingsInfo"), QStringLiteral("DistStartMethod_ID"));
}
void TPensionSavingsStartDist::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("ALTER TABLE SavingsInfo ADD DistStartMethod_ID DM_INTEGER, ADD DistStartValue DM_FLOAT"));
    ReConnect();
    ExecSQL(QStringLiteral("UPDATE SavingsInfo SET DistStartMethod_ID = 0"));
}

// ---- 1027 -------------------------------------------------------------------------------
bool TFederalPension::RequiresUpdate() { return !FieldExists(QStringLiteral("PersonInfo"), QStringLiteral("PaycheckValue")); }
void TFederalPension::UpdateDB(const TDBUpdateStatusMsg&)
{
    traced("TFederalPension", [this] {
        ExecSQL(QStringLiteral(
                    "ALTER TABLE PersonInfo ADD PaycheckValue DM_FLOAT, ADD PayPerYear DM_INTEGER DEFAULT 12, "
                    "ADD RaiseCheckNo DM_INTEGER DEFAULT 7, ADD RetireStartMethod_ID DM_INTEGER DEFAULT 0, "
                    "ADD RetireStartAge DM_FLOAT DEFAULT 65, ADD RetireStartDate DM_DATE, ADD LifeExpectMethod DM_INTEGER DEFAULT 0, "
                    "ADD LifeExpectOffset DM_FLOAT DEFAULT 5, ADD LifeExpectAge DM_FLOAT, ADD SSStartMethod DM_INTEGER DEFAULT 0, "
                    "ADD SSValueMethod DM_INTEGER DEFAULT 0, ADD FedEmployeeType_ID DM_INTEGER DEFAULT 0, "
                    "ADD FedRetirementType_ID DM_INTEGER DEFAULT 0, ADD FedTransfer_ID DM_INTEGER DEFAULT 0, "
                    "ADD FedTransferDate DM_DATE, ADD ServiceBreaks_ID DM_INTEGER DEFAULT 0, ADD Fed40SSQuaters DM_TF DEFAULT \"F\", "
                    "ADD MILITARYSVCDEPMADE DM_TF DEFAULT \"F\", ADD FedTSPModel_ID DM_INTEGER, ADD FedTSPBalance DM_FLOAT DEFAULT 0, "
                    "ADD FedTSPPercent DM_FLOAT DEFAULT 0, ADD TSPDistAccount_ID DM_INTEGER DEFAULT 0, "
                    "ADD TSPTierMethod_ID DM_INTEGER DEFAULT 0, ADD MilitarySvc_ID DM_INTEGER DEFAULT 0, "
                    "ADD MilitaryStartDate DM_DATE, ADD MilitaryEndDate DM_DATE, ADD MilitaryYOS DM_FLOAT, "
                    "ADD CSRSSickHoursPerWeek DM_FLOAT DEFAULT 0, ADD CSRSSickAccumHours DM_INTEGER DEFAULT 0, "
                    "ADD DCPayoutPercent DM_FLOAT DEFAULT 0, ADD LifeExpectAdj DM_FLOAT DEFAULT 0"),
                false);
        ExecSQL(QStringLiteral("ALTER TABLE PensionInfo ADD SavingsActive DM_TF_T, ADD KnownIncomeActive DM_TF_T, "
                               "ADD CashInfusionActive DM_TF_T, ADD LifeExpectBalance DM_FLOAT DEFAULT 0, "
                               "ADD SpouseMethod_ID DM_INTEGER DEFAULT 0, ADD IncomeNeedsMethod_ID DM_INTEGER DEFAULT 0, "
                               "ADD IncomeModel_ID DM_INTEGER DEFAULT 0, ADD IncomeAdjPercent DM_FLOAT DEFAULT 0"),
                false);
        ExecSQL(QStringLiteral("ALTER TABLE EmploymentHistoryInfo ADD PENSIONPLAN_ID DM_INTEGER, ADD TemporarySvc DM_TF, "
                               "ADD BuyBackCost DM_FLOAT"));
        ExecSQL(QStringLiteral("CREATE TABLE TSPAllocInfo (TSPALLOC_ID DM_KEY NOT NULL, PERSON_ID DM_KEY, TSPTYPE_ID DM_KEY, "
                               "Allocation DM_FLOAT, Balance DM_FLOAT, Rate DM_FLOAT)"));
        AddGeneratorTrigger(QStringLiteral("TSPAllocInfo"), QStringLiteral("TSPALLOC_ID"), {}, false);
        ExecSQL(
            QStringLiteral("ALTER TABLE TSPAllocInfo ADD CONSTRAINT TSPAllocInfo_PK PRIMARY KEY (TSPALLOC_ID), "
                           "ADD CONSTRAINT TSPAllocInfo_FK1 FOREIGN KEY (PERSON_ID) REFERENCES PERSONINFO (PERSON_ID) ON DELETE CASCADE"));
        ExecSQL(QStringLiteral("CREATE TABLE RetireDistInfo (RetireDist_ID DM_KEY NOT NULL, Client_ID DM_KEY, DistType_ID DM_KEY, "
                               "DISTLENGTH DM_INTEGER, DistValue DM_FLOAT, EventType_ID DM_KEY, EventStartValue DM_FLOAT)"));
        AddGeneratorTrigger(QStringLiteral("RetireDistInfo"), QStringLiteral("RetireDist_ID"), {}, false);
        ExecSQL(
            QStringLiteral("ALTER TABLE RetireDistInfo ADD CONSTRAINT RetireDistInfo_PK PRIMARY KEY (RetireDist_ID), "
                           "ADD CONSTRAINT RetireDistInfo_FK1 FOREIGN KEY (CLIENT_ID) REFERENCES CLIENTINFO (CLIENT_ID) ON DELETE CASCADE"),
            false);
        ExecSQL(QStringLiteral("CREATE TABLE RetireIncomeInfo (RetireIncome_ID DM_KEY NOT NULL, Client_ID DM_KEY, RetireEvent_ID DM_KEY, "
                               "ClientAge DM_FLOAT, YearsAfterRetire DM_FLOAT, IncomePercent DM_FLOAT)"));
        AddGeneratorTrigger(QStringLiteral("RetireIncomeInfo"), QStringLiteral("RetireIncome_ID"), {}, false);
        ExecSQL(QStringLiteral("ALTER TABLE RetireIncomeInfo ADD CONSTRAINT RetireIncomeInfo_PK PRIMARY KEY (RetireIncome_ID)"), false);
        ExecSQL(
            QStringLiteral("ALTER TABLE RetireIncomeInfo ADD FOREIGN KEY (CLIENT_ID) REFERENCES CLIENTINFO (CLIENT_ID) ON DELETE CASCADE"),
            false);
        ExecSQL(QStringLiteral("CREATE TABLE TSPContribTierInfo (TSPCONTRIBTIER_ID DM_KEY NOT NULL, PERSON_ID DM_KEY, "
                               "TIEREVENT_ID DM_KEY, CONTRIBTYPE_ID DM_KEY, AGE DM_FLOAT, PERCENT DM_FLOAT)"));
        AddGeneratorTrigger(QStringLiteral("TSPContribTierInfo"), QStringLiteral("TSPCONTRIBTIER_ID"), {}, false);
        ExecSQL(QStringLiteral(
                    "ALTER TABLE TSPContribTierInfo ADD CONSTRAINT TSPContribTierInfo_PK PRIMARY KEY (TSPCONTRIBTIER_ID), "
                    "ADD CONSTRAINT TSPContribTierInfo_FK1 FOREIGN KEY (PERSON_ID) REFERENCES PERSONINFO (PERSON_ID) ON DELETE CASCADE"),
                false);
        ExecSQL(QStringLiteral("ALTER DOMAIN DM_SSMETHOD SET DEFAULT 0"), false);
        ExecSQL(QStringLiteral("CREATE TABLE FEGLIInfo (FEGLI_ID DM_KEY NOT NULL, Person_ID DM_KEY, Years DM_INTEGER, "
                               "BasicCoverage DM_TF, PostalEE DM_TF, BasicReduction DM_INTEGER, OptionA DM_TF, OptionB DM_TF, "
                               "OptionBMultiplier DM_INTEGER, OptionBReduction DM_TF, OptionC DM_TF, OptionCSpouse DM_TF, "
                               "OptionCMultiplier DM_INTEGER, OptionCReduction DM_TF)"));
        AddGeneratorTrigger(QStringLiteral("FEGLIInfo"), QStringLiteral("FEGLI_ID"), {}, false);
        ExecSQL(QStringLiteral("ALTER TABLE FEGLIInfo ADD CONSTRAINT FEGLIInfo_PK PRIMARY KEY (FEGLI_ID), "
                               "ADD CONSTRAINT FEGLIInfo_FK1 FOREIGN KEY (PERSON_ID) REFERENCES PERSONINFO (PERSON_ID) ON DELETE CASCADE"),
                false);
        ExecSQL(QStringLiteral("CREATE TABLE FEGLIDependentInfo (FEGLIDependent_ID DM_KEY NOT NULL, FEGLI_ID DM_KEY, "
                               "NAME DM_VARCHAR20, DOB DM_DATE, CONTINUE_22 DM_TF)"));
        AddGeneratorTrigger(QStringLiteral("FEGLIDependentInfo"), QStringLiteral("FEGLIDependent_ID"), {}, false);
        ExecSQL(QStringLiteral(
                    "ALTER TABLE FEGLIDependentInfo ADD CONSTRAINT FEGLIDependentInfo_PK PRIMARY KEY (FEGLIDependent_ID), "
                    "ADD CONSTRAINT FEGLIDependentInfo_FK1 FOREIGN KEY (FEGLI_ID) REFERENCES FEGLIInfo (FEGLI_ID) ON DELETE CASCADE"),
                false);
        ExecSQL(QStringLiteral("ALTER TABLE SavingsInfo ADD PayoutPercent DM_FLOAT"), false);
        ExecSQL(QStringLiteral("CREATE TABLE DBYOSCostInfo (DBYOSCost_ID DM_KEY NOT NULL, Person_ID DM_KEY, YOSToPurchase DM_FLOAT, "
                               "AddLifeYears DM_FLOAT, PaymentMethod DM_INTEGER, LumpSumPayment DM_FLOAT, LumpSumDateMethod DM_INTEGER, "
                               "LumpSumDate DM_DATE, NumMonths DM_INTEGER, MonthlyPayment DM_FLOAT, MonthlyDateMehtod DM_INTEGER, "
                               "MonthlyDate DM_DATE)"));
        AddGeneratorTrigger(QStringLiteral("DBYOSCostInfo"), QStringLiteral("DBYOSCost_ID"), {}, false);
        ExecSQL(
            QStringLiteral("ALTER TABLE DBYOSCostInfo ADD CONSTRAINT DBYOSCostInfo_PK PRIMARY KEY (DBYOSCost_ID), "
                           "ADD CONSTRAINT DBYOSCostInfo_FK1 FOREIGN KEY (Person_ID) REFERENCES PersonInfo (Person_ID) ON DELETE CASCADE"),
            false);
        // The months move from 0..11 to 1..12 in the data update below; the old check would
        // refuse 12, so it is dropped now and the new one added after the update.
        ExecSQL(QStringLiteral("ALTER DOMAIN DM_RETIREMONTH DROP CONSTRAINT"));
        ReConnect();
        ExecSQL(QStringLiteral("UPDATE PersonInfo SET PaycheckValue = cast(AnnualIncome / 0.12 as integer)/100.00, PayPerYear = 12, "
                               "RaiseCheckNo = 7, RetireStartMethod_ID = 0, RetireStartAge = 65, LifeExpectMethod = 0, "
                               "LifeExpectOffset = 10, LifeExpectAge = 99, SSStartMethod = 0, SSValueMethod = 0, FedEmployeeType_ID = 0, "
                               "FedRetirementType_ID = 0, FedTransfer_ID = 0, ServiceBreaks_ID = 0, Fed40SSQuaters = \"F\", "
                               "MILITARYSVCDEPMADE = \"F\", FedTSPModel_ID = 0, FedTSPBalance = 0, FedTSPPercent = 0, "
                               "TSPDistAccount_ID = 0, TSPTierMethod_ID = 0, MilitarySvc_ID = 0, MilitaryYOS = 0, "
                               "CSRSSickHoursPerWeek = 0, CSRSSickAccumHours = 0, DCPayoutPercent = 0, LifeExpectAdj = 0, "
                               "RetireMonth = RetireMonth + 1"),
                false);
        ExecSQL(QStringLiteral("UPDATE EmploymentHistoryInfo SET TemporarySvc = \"F\", BuyBackCost = 0"), false);
        const int map[7][2] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {1, 1}, {2, 1}, {3, 1}};
        for (int old = 0; old < 7; ++old)
            ExecSQL(QStringLiteral("UPDATE PersonInfo SET SSStartMethod = %1, SSValueMethod = %2 WHERE SSMethod_ID = %3")
                        .arg(map[old][0])
                        .arg(map[old][1])
                        .arg(old),
                    false);
        ExecSQL(QStringLiteral("UPDATE PensionInfo SET SavingsActive = \"T\", KnownIncomeActive = \"T\", CashInfusionActive = \"T\", "
                               "LifeExpectBalance = 0, SpouseMethod_ID = 0, IncomeNeedsMethod_ID = 0, IncomeAdjPercent = 0"),
                false);
        ExecSQL(QStringLiteral("UPDATE SavingsInfo SET PayoutPercent = 4"));
        ExecSQL(QStringLiteral("ALTER DOMAIN DM_RETIREMONTH ADD CHECK (VALUE BETWEEN 1 AND 12)"));
        ReConnect();
    });
}

// ---- 1028 -------------------------------------------------------------------------------
bool TLoanMinimizer::RequiresUpdate() { return !TableExists(QStringLiteral("LoanInfo")); }
void TLoanMinimizer::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("CREATE TABLE LOANINFO (Loan_ID DM_KEY NOT NULL, CLIENT_ID DM_KEY, ACT_BALANCE DM_FLOAT, "
                           "PAYPERYEAR DM_INTEGER, DEPPERYEAR DM_INTEGER, DEPOSIT DM_FLOAT, GROWTH DM_FLOAT, RATEOFRETURN DM_FLOAT, "
                           "TAXBACKET DM_FLOAT, LOANRATE DM_FLOAT, LOANABLEPERCENT DM_FLOAT, CURRENT_LOAN DM_TF, "
                           "LOANBALANCE DM_FLOAT, LOANPAYMENT DM_FLOAT, INCREASE_TO_TSA DM_FLOAT, BASE_RATE DM_FLOAT)"));
    AddGeneratorTrigger(QStringLiteral("LoanInfo"), QStringLiteral("Loan_ID"), {}, false);
    ExecSQL(QStringLiteral("ALTER TABLE LoanInfo ADD CONSTRAINT LoanInfo_PK PRIMARY KEY (LOAN_ID), "
                           "ADD CONSTRAINT LoanInfo_FK1 FOREIGN KEY (Client_ID) REFERENCES ClientInfo (CLIENT_ID) ON DELETE CASCADE"),
            false);
    ExecSQL(QStringLiteral("CREATE TABLE LoanActInfo (LoanAct_ID DM_KEY NOT NULL, CLIENT_ID DM_KEY, ACTTYPE_ID DM_INTEGER, "
                           "ACTNAME DM_VARCHAR20, BALANCE DM_FLOAT, PAYMENT DM_FLOAT, APR DM_FLOAT)"));
    AddGeneratorTrigger(QStringLiteral("LoanActInfo"), QStringLiteral("LoanAct_ID"), {}, false);
    ExecSQL(QStringLiteral("ALTER TABLE LoanActInfo ADD CONSTRAINT LoanActInfo_PK PRIMARY KEY (LOANACT_ID), "
                           "ADD CONSTRAINT LoanActInfo_FK1 FOREIGN KEY (Client_ID) REFERENCES ClientInfo (CLIENT_ID) ON DELETE CASCADE"));
}

// ---- 1029 -------------------------------------------------------------------------------
bool TPaycheckProjectionsID::RequiresUpdate()
{
    if (!TableExists(QStringLiteral("PaycheckProjInfo")) || !GeneratorExists(QStringLiteral("Gen_PaycheckProj_ID")))
        return false;
    const auto gen = QueryValue(QStringLiteral("select max(Gen_ID(gen_paycheckproj_id, 0)) from RDB$Database"));
    const auto top = QueryValue(QStringLiteral("select max(paycheckproj_id) from PaycheckProjInfo"));
    return !top.isNull() && gen.toInt64() < top.toInt64();
}
void TPaycheckProjectionsID::UpdateDB(const TDBUpdateStatusMsg&)
{
    if (!RequiresUpdate())
        return;
    const auto top = QueryValue(QStringLiteral("select max(paycheckproj_id) from PaycheckProjInfo"));
    ExecSQL(QStringLiteral("SET GENERATOR gen_paycheckproj_id TO %1").arg(top.toInt64()));
}

// ---- 1030 -------------------------------------------------------------------------------
bool TCashInfusionAct::RequiresUpdate() { return !TableExists(QStringLiteral("CashInfusionInfo")); }
void TCashInfusionAct::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("CREATE TABLE CashInfusionInfo (CASHINFUSION_ID DM_KEY NOT NULL, CLIENT_ID DM_KEY, FUND_NAME VARCHAR(50), "
                           "TRIGGER_ID DM_INTEGER, TRIGGER_VALUE DM_FLOAT, GROWTH DM_FLOAT, DISTVALUE DM_FLOAT)"));
    ExecSQL(QStringLiteral("ALTER TABLE CashInfusionInfo ADD CONSTRAINT CashInfusionInfo_PK PRIMARY KEY (CashInfusion_ID), "
                           "ADD FOREIGN KEY (CLIENT_ID) REFERENCES CLIENTINFO (CLIENT_ID) ON DELETE CASCADE"),
            false);
    AddGeneratorTrigger(QStringLiteral("CashInfusionInfo"), QStringLiteral("CASHINFUSION_ID"));
}

} // namespace

void AddSchemaSteps1001To1030(std::vector<TDBUpgradeClass>& list)
{
    list.insert(list.end(), {
                                QARN_DB_UPGRADE_CLASS(TUpdateEmloyerInfoDefaultPreTaxValues),
                                QARN_DB_UPGRADE_CLASS(TAddPersonCustomER401kFields),
                                QARN_DB_UPGRADE_CLASS(TUpdateEmployerInfoERTSATypes),
                                QARN_DB_UPGRADE_CLASS(TAddGroupTableList),
                                QARN_DB_UPGRADE_CLASS(TAddPersonDBDropFields),
                                QARN_DB_UPGRADE_CLASS(TAddPersonDBSelectedDBOptionField),
                                QARN_DB_UPGRADE_CLASS(TAddClientNoteTables),
                                QARN_DB_UPGRADE_CLASS(TAlterSplitAnnnuity),
                                QARN_DB_UPGRADE_CLASS(TIntegerDomain),
                                QARN_DB_UPGRADE_CLASS(TRothPaycheckActs),
                                QARN_DB_UPGRADE_CLASS(TGroupInfoUpdate),
                                QARN_DB_UPGRADE_CLASS(TPensionDCSingleAct),
                                QARN_DB_UPGRADE_CLASS(TMEAEmployerNonProfit),
                                QARN_DB_UPGRADE_CLASS(TCustomPensionPlans),
                                QARN_DB_UPGRADE_CLASS(TAgentLogin),
                                QARN_DB_UPGRADE_CLASS(TERCustomTSAPlans),
                                QARN_DB_UPGRADE_CLASS(TRothCalculators),
                                QARN_DB_UPGRADE_CLASS(TStretchIRABalanceDate),
                                QARN_DB_UPGRADE_CLASS(TPaycheckProjectionRoth),
                                QARN_DB_UPGRADE_CLASS(TPensionSavingsStartDist),
                                QARN_DB_UPGRADE_CLASS(TFederalPension),
                                QARN_DB_UPGRADE_CLASS(TLoanMinimizer),
                                QARN_DB_UPGRADE_CLASS(TPaycheckProjectionsID),
                                QARN_DB_UPGRADE_CLASS(TCashInfusionAct),
                            });
}

} // namespace qarn::db
