// Schema-upgrade steps 1130 to 1159 of the client database.
#include "core/text_literal.h"
#include "db/steps/late_schema_steps.h"

namespace qarn::db {

namespace {

QARN_DB_STEP(TRetireActsAssetType, 1130, "Retire Account Income Type");
QARN_DB_STEP(TSocialSecurityGPOandWEP, 1131, "Added fields for GPO and WEP");
QARN_DB_STEP(TCashActPayoutOptions, 1132, "New Cash Balance Account Distribiont Options");
QARN_DB_STEP(TRetireDBAddAnnuityIncomeAct, 1133, "Annuity Incomes Accounts");
QARN_DB_STEP(TMarketResponsivePayoutOptionUpdate, 1134, "Market Responsive Payout Option");
QARN_DB_STEP(TUpdatedFlagsUpdate, 1135, "Update timestamp for Paychecks, Pension and Asset Alloc tables");
QARN_DB_STEP(TArchiveErasedFlag, 1136, "Archive erased flag");
QARN_DB_STEP(TCustomPlansAgentId, 1137, "Add Agent Id to CustomPlanInfo");
QARN_DB_STEP(TEmployerSimpleMode, 1138, "Employer simple mode");
QARN_DB_STEP(TCustmPlanAgentIdMod, 1139, "Converts domain of AgentId in CustomPlanInfo from DM_KEY to Integer");
QARN_DB_STEP(TSavingsActRetireTx, 1141, "Savings Account Transfers");
QARN_DB_STEP(TRateOfReturnPrimaryKey, 1142, "Rate of Return Primary Key");
QARN_DB_STEP(TTableGuids, 1143, "GUIDs for Clientinfo, Employerinfo, Customplaninfo");
QARN_DB_STEP(TSavingsActRetireTx2, 1144, "Savings Account Transfers Update");
QARN_DB_STEP(TSocialSecuritySurvivorBenes, 1145, "Social Security Survivor Benefits");
QARN_DB_STEP(TCSSPensionFields, 1146, "Corvane Social Security fields for Pension start age and increase");
QARN_DB_STEP(TCSSUpdateFields, 1147, "Social Security Features");
QARN_DB_STEP(TAddQARNConfigsTable, 1148, "Configurations for various parts of QARN");
QARN_DB_STEP(TIntCalcDistOptions, 1150, "Interest Calculator Distribution Values for Accumulation & Distribution Option");
QARN_DB_STEP(TMEAInfoUpdate, 1151, "Update Maximum Allowable Contribution table");
QARN_DB_STEP(TQARNUsageLogging, 1152, "Usage Logging");
QARN_DB_STEP(TRemoveVantorTables, 1153, "Remove unused tables");
QARN_DB_STEP(TUpdateAnnuityActInfo, 1154, "Update Annuity Account Info table");
QARN_DB_STEP(TCollegeFundngPrimaryKey, 1155, "Primary Key for College Funding");
QARN_DB_STEP(TPensionRetireAllocs, 1156, "Retire Income Bucket Data");
QARN_DB_STEP(TRemoveUnneededGenerators, 1157, "Remove Unneeded Generators");
QARN_DB_STEP(TClientInfoImportIDField, 1158, "Client Info Import ID Field");
QARN_DB_STEP(TPaperTrail, 1159, "Paper Trail");

using qarn::core::S;

// ---- 1130 -------------------------------------------------------------------------------
// The probe and the last guard look at columns the step itself adds: the columns named
// originally are created by no step, which made the step fail when every step is re-checked.
bool TRetireActsAssetType::RequiresUpdate()
{
    return !(FieldExists(S("PensionInfo"), S("TrackAssetTypes")) && FieldExists(S("SavingsInfo"), S("AccumAssetType_ID")) &&
             FieldExists(S("CashInfusionInfo"), S("DistAssetType_ID")) && FieldExists(S("KnownIncomeInfo"), S("DistAssetType_ID")) &&
             FieldExists(S("PersonInfo"), S("DCPreTaxAccumAssetType_ID")));
}
void TRetireActsAssetType::UpdateDB(const TDBUpdateStatusMsg&)
{
    if (!FieldExists(S("PensionInfo"), S("TrackAssetTypes"))) {
        ExecSQL(S("ALTER TABLE PensionInfo ADD TrackAssetTypes DM_TF"));
        ReConnect();
        ExecSQL(S("update PensionInfo set TrackAssetTypes = 'F'"));
    }
    if (!FieldExists(S("SavingsInfo"), S("AccumAssetType_ID"))) {
        ExecSQL(S("ALTER TABLE SavingsInfo ADD AccumAssetType_ID DM_INTEGER, ADD DistAssetType_ID DM_INTEGER"));
        ReConnect();
        ExecSQL(S("update SavingsInfo set AccumAssetType_ID = 0, DistAssetType_ID = 0"));
    }
    if (!FieldExists(S("CashInfusionInfo"), S("DistAssetType_ID"))) {
        ExecSQL(S("ALTER TABLE CashInfusionInfo ADD DistAssetType_ID DM_INTEGER"));
        ReConnect();
        ExecSQL(S("update CashInfusionInfo set DistAssetType_ID = 0"));
    }
    if (!FieldExists(S("KnownIncomeInfo"), S("DistAssetType_ID"))) {
        ExecSQL(S("ALTER TABLE KnownIncomeInfo ADD DistAssetType_ID DM_INTEGER"));
        ReConnect();
        ExecSQL(S("update KnownIncomeInfo set DistAssetType_ID = 0"));
    }
    if (!FieldExists(S("PersonInfo"), S("DCPreTaxAccumAssetType_ID"))) {
        ExecSQL(S("ALTER TABLE PersonInfo ADD DCPreTaxAccumAssetType_ID DM_INTEGER, ADD DCPreTaxDistAssetType_ID DM_INTEGER, "
                  "ADD DCRothAccumAssetType_ID DM_INTEGER, ADD DCRothDistAssetType_ID DM_INTEGER"));
        ReConnect();
        ExecSQL(S(
            "update PersonInfo set DCPreTaxAccumAssetType_ID = 0, DCPreTaxDistAssetType_ID = 0, DCRothAccumAssetType_ID = 0, DCRothDistAssetType_ID = 0"));
    }
}

// ---- 1131 -------------------------------------------------------------------------------
bool TSocialSecurityGPOandWEP::RequiresUpdate() { return !FieldExists(S("SocialSecurityInfo"), S("ClientHasWEP")); }
void TSocialSecurityGPOandWEP::UpdateDB(const TDBUpdateStatusMsg&)
{
    if (!RequiresUpdate())
        return;
    ExecSQL(S(
        "ALTER TABLE SocialSecurityInfo ADD ClientHasWEP DM_TF, ADD ClientWEPYears DM_INTEGER, ADD ClientHasGPO DM_TF, ADD ClientPension DM_FLOAT, "
        "ADD SpouseHasWEP DM_TF, ADD SpouseWEPYears DM_INTEGER, ADD SpouseHasGPO DM_TF, ADD SpousePension DM_FLOAT"));
    ReConnect();
    ExecSQL(S("update SocialSecurityInfo set ClientHasWEP = 'F', ClientWEPYears = 30, ClientHasGPO = 'F', ClientPension = 0, "
              "SpouseHasWEP = 'F', SpouseWEPYears = 30, SpouseHasGPO = 'F', SpousePension = 0"));
}

// ---- 1132 -------------------------------------------------------------------------------
// Probes the column it adds (the original probe named a column no step creates).
bool TCashActPayoutOptions::RequiresUpdate() { return !FieldExists(S("PersonInfo"), S("TSPPreTaxAnnity_ID")); }
void TCashActPayoutOptions::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(S(
        "ALTER TABLE PersonInfo ADD TSPPreTaxAnnity_ID DM_INTEGER, ADD TSPRothAnnity_ID DM_INTEGER, ADD DCPreTaxPayoutDollar DM_FLOAT, ADD DCRothPayoutDollar DM_FLOAT"));
    ExecSQL(S("ALTER TABLE SavingsInfo ADD PayoutDollar DM_FLOAT"));
    ExecSQL(S("ALTER TABLE PensionInfo ADD DefaultPayoutDollar DM_FLOAT"));
    ReConnect();
    ExecSQL(S("update PersonInfo set TSPPreTaxAnnity_ID = 0, TSPRothAnnity_ID = 0, DCPreTaxPayoutDollar = 0, DCRothPayoutDollar = 0"));
    ExecSQL(S("update SavingsInfo set PayoutDollar = 0"));
    ExecSQL(S("update PensionInfo set DefaultPayoutDollar = 0"));
}

// ---- 1133 -------------------------------------------------------------------------------
bool TRetireDBAddAnnuityIncomeAct::RequiresUpdate() { return !TableExists(S("AnnuityActInfo")); }
void TRetireDBAddAnnuityIncomeAct::UpdateDB(const TDBUpdateStatusMsg&)
{
    if (!TableExists(S("AnnuityActInfo"))) {
        ExecSQL(S(
            "CREATE TABLE AnnuityActInfo (AnnuityAct_ID DM_KEY NOT NULL, Name DM_STR30, Client_ID DM_KEY, Owner_ID DM_INTEGER, Data DM_MEMO)"));
        ExecSQL(S("ALTER TABLE AnnuityActInfo ADD CONSTRAINT AnnuityActInfo_PK PRIMARY KEY (AnnuityAct_ID), "
                  "ADD CONSTRAINT AnnuityActInfo_FK1 FOREIGN KEY (CLIENT_ID) REFERENCES CLIENTINFO (CLIENT_ID) ON DELETE CASCADE"));
    }
    if (!GeneratorExists(S("GEN_AnnuityAct_ID")))
        AddGeneratorTrigger(S("AnnuityActInfo"), S("AnnuityAct_ID"));
}

// ---- 1134 -------------------------------------------------------------------------------
bool TMarketResponsivePayoutOptionUpdate::RequiresUpdate() { return !FieldExists(S("PersonInfo"), S("DCPreTaxAssetAlloc_ID")); }
void TMarketResponsivePayoutOptionUpdate::UpdateDB(const TDBUpdateStatusMsg&)
{
    if (!RequiresUpdate())
        return;
    ExecSQL(S(
        "ALTER TABLE PersonInfo ADD DCPreTaxAssetAlloc_ID DM_INTEGER, ADD DCRothAssetAlloc_ID DM_INTEGER, ADD DCPreTaxTimeHorizon_ID DM_INTEGER, ADD DCRothTimeHorizon_ID DM_INTEGER"));
    ExecSQL(S("ALTER TABLE SavingsInfo ADD AssetAlloc_ID DM_INTEGER, ADD TimeHorizon_ID DM_INTEGER"));
    ExecSQL(S("ALTER TABLE PensionInfo ADD DefaultAssetAlloc_ID DM_INTEGER, ADD DefaultTimeHorizon_ID DM_INTEGER"));
    ReConnect();
    ExecSQL(S(
        "update PersonInfo set DCPreTaxAssetAlloc_ID = 0, DCRothAssetAlloc_ID = 0, DCPreTaxTimeHorizon_ID = 0, DCRothTimeHorizon_ID = 0"));
    ExecSQL(S("update SavingsInfo set AssetAlloc_ID = 0, TimeHorizon_ID = 0"));
    ExecSQL(S("update PensionInfo set DefaultAssetAlloc_ID = 0, DefaultTimeHorizon_ID = 0"));
}

// ---- 1135 -------------------------------------------------------------------------------
bool TUpdatedFlagsUpdate::RequiresUpdate() { return !FieldExists(S("PaycheckInfo"), S("Updated_DateTime")); }
void TUpdatedFlagsUpdate::UpdateDB(const TDBUpdateStatusMsg&)
{
    for (const char* table : {"PaycheckInfo", "PensionInfo", "AssetAllocInfo"})
        ExecSQL(
            QStringLiteral("ALTER TABLE %1 ADD Created_DateTime DM_DATETIME, ADD Updated_DateTime DM_DATETIME").arg(QLatin1String(table)));
    FDBAccess.ExecuteScript(S("SET TERM ^ ;\n"
                              "CREATE OR ALTER TRIGGER TRIG_ASSETALLOCINFO_BI FOR ASSETALLOCINFO ACTIVE BEFORE INSERT POSITION 0 AS\n"
                              "BEGIN\n"
                              "  IF (NEW.ASSETALLOC_ID IS NULL) THEN NEW.ASSETALLOC_ID = GEN_ID(GEN_ASSETALLOC_ID, 1);\n"
                              "  NEW.Created_DateTime = CURRENT_TIMESTAMP;\n"
                              "  NEW.Updated_DateTime = CURRENT_TIMESTAMP;\n"
                              "  EXECUTE PROCEDURE ClientInfoChanged(NEW.CLIENT_ID);\n"
                              "END^\n"
                              "CREATE OR ALTER TRIGGER TRIG_ASSETALLOCINFO_BU FOR ASSETALLOCINFO ACTIVE BEFORE UPDATE POSITION 0 AS\n"
                              "BEGIN\n"
                              "  NEW.Updated_DateTime = CURRENT_TIMESTAMP;\n"
                              "  EXECUTE PROCEDURE ClientInfoChanged(NEW.CLIENT_ID);\n"
                              "END^\n"
                              "CREATE OR ALTER TRIGGER TRIG_PAYCHECKINFO_BI FOR PAYCHECKINFO ACTIVE BEFORE INSERT POSITION 0 AS\n"
                              "DECLARE VARIABLE ER_COUNT INTEGER;\n"
                              "BEGIN\n"
                              "  IF (NEW.PAYCHECK_ID IS NULL) THEN NEW.PAYCHECK_ID = GEN_ID(GEN_PAYCHECK_ID, 1);\n"
                              "  NEW.Created_DateTime = CURRENT_TIMESTAMP;\n"
                              "  NEW.Updated_DateTime = CURRENT_TIMESTAMP;\n"
                              "  SELECT COUNT(*) FROM EMPLOYERINFO WHERE EMPLOYER_ID = NEW.EMPLOYER_ID INTO :ER_COUNT;\n"
                              "  IF ((NEW.EMPLOYER_ID IS NULL) OR (ER_COUNT = 0)) THEN\n"
                              "    SELECT MIN(EMPLOYER_ID) FROM EMPLOYERINFO INTO NEW.EMPLOYER_ID;\n"
                              "  EXECUTE PROCEDURE PersonInfoChanged(NEW.PERSON_ID);\n"
                              "END^\n"
                              "CREATE OR ALTER TRIGGER TRIG_PAYCHECKINFO_BU FOR PAYCHECKINFO ACTIVE BEFORE UPDATE POSITION 0 AS\n"
                              "BEGIN\n"
                              "  NEW.Updated_DateTime = CURRENT_TIMESTAMP;\n"
                              "  EXECUTE PROCEDURE PersonInfoChanged(NEW.PERSON_ID);\n"
                              "END^\n"
                              "CREATE OR ALTER TRIGGER TRIG_PENSIONINFO_BI FOR PENSIONINFO ACTIVE BEFORE INSERT POSITION 0 AS\n"
                              "BEGIN\n"
                              "  NEW.Created_DateTime = CURRENT_TIMESTAMP;\n"
                              "  NEW.Updated_DateTime = CURRENT_TIMESTAMP;\n"
                              "  IF (NEW.PENSION_ID IS NULL) THEN NEW.PENSION_ID = GEN_ID(GEN_PENSION_ID, 1);\n"
                              "  EXECUTE PROCEDURE ClientInfoChanged(NEW.CLIENT_ID);\n"
                              "END^\n"
                              "CREATE OR ALTER TRIGGER TRIG_PENSIONINFO_BU FOR PENSIONINFO ACTIVE BEFORE UPDATE POSITION 0 AS\n"
                              "BEGIN\n"
                              "  NEW.Updated_DateTime = CURRENT_TIMESTAMP;\n"
                              "  EXECUTE PROCEDURE ClientInfoChanged(NEW.CLIENT_ID);\n"
                              "END^\n"
                              "SET TERM ; ^\n"));
}

// ---- 1136 -------------------------------------------------------------------------------
bool TArchiveErasedFlag::RequiresUpdate() { return !FieldExists(S("ReportArchive"), S("ArchiveErased")); }
void TArchiveErasedFlag::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(S("ALTER TABLE ReportArchive ADD ArchiveErased DM_TF"));
    ReConnect();
    ExecSQL(S("update ReportArchive set ArchiveErased = 'F' where Print_Archive is not null"));
    ExecSQL(S("update ReportArchive set ArchiveErased = 'T' where Print_Archive is null"));
    FDBAccess.ExecuteScript(S("SET TERM ^ ;\n"
                              "CREATE OR ALTER TRIGGER TRIG_REPORTARCHIVE_BU FOR REPORTARCHIVE ACTIVE BEFORE UPDATE POSITION 0 AS\n"
                              "BEGIN\n"
                              "  IF (NEW.PRINT_ARCHIVE IS NULL) THEN NEW.ArchiveErased = 'T'; ELSE NEW.ArchiveErased = 'F';\n"
                              "  EXECUTE PROCEDURE ClientInfoChanged(NEW.CLIENT_ID);\n"
                              "END^\n"
                              "CREATE OR ALTER TRIGGER TRIG_REPORTARCHIVE_BI FOR REPORTARCHIVE ACTIVE BEFORE INSERT POSITION 0 AS\n"
                              "BEGIN\n"
                              "  IF (NEW.REPORTARCHIVE_ID IS NULL) THEN NEW.REPORTARCHIVE_ID = GEN_ID(GEN_REPORTARCHIVE_ID, 1);\n"
                              "  IF (NEW.PRINT_DATETIME IS NULL) THEN NEW.PRINT_DATETIME = CURRENT_TIMESTAMP;\n"
                              "  IF (NEW.PRINT_ARCHIVE IS NULL) THEN NEW.ArchiveErased = 'T'; ELSE NEW.ArchiveErased = 'F';\n"
                              "  EXECUTE PROCEDURE ClientInfoChanged(NEW.CLIENT_ID);\n"
                              "END^\n"
                              "SET TERM ; ^\n"));
}

// ---- 1137 -------------------------------------------------------------------------------
bool TCustomPlansAgentId::RequiresUpdate() { return !ConstraintExists(S("CustomPlanInfo"), S("CustomPlanInfo_FK1")); }
void TCustomPlansAgentId::UpdateDB(const TDBUpdateStatusMsg&)
{
    if (!RequiresUpdate())
        return;
    if (!FieldExists(S("CustomPlanInfo"), S("Agent_Id")))
        ExecSQL(S("ALTER TABLE CustomPlanInfo ADD Agent_Id DM_KEY"));
    ReConnect();
    ExecSQL(S(
        "ALTER TABLE CustomPlanInfo ADD CONSTRAINT CustomPlanInfo_FK1 FOREIGN KEY (Agent_Id) REFERENCES AGENTINFO (AGENT_ID) ON DELETE CASCADE"));
}

// ---- 1138 -------------------------------------------------------------------------------
bool TEmployerSimpleMode::RequiresUpdate() { return !FieldExists(S("EmployerInfo"), S("EmployerMode_ID")); }
void TEmployerSimpleMode::UpdateDB(const TDBUpdateStatusMsg&)
{
    if (!RequiresUpdate())
        return;
    ExecSQL(S("ALTER TABLE EmployerInfo ADD EmployerMode_ID DM_INTEGER"));
    ReConnect();
    ExecSQL(S("update EmployerInfo set EmployerMode_ID = 1"));
}

// ---- 1139 -------------------------------------------------------------------------------
bool TCustmPlanAgentIdMod::RequiresUpdate()
{
    QString source;
    return FieldExists(S("CustomPlanInfo"), S("Agent_ID")) && GetFieldSource(S("CustomPlanInfo"), S("Agent_ID"), source) &&
           source.trimmed() != S("DM_INTEGER");
}
void TCustmPlanAgentIdMod::UpdateDB(const TDBUpdateStatusMsg&)
{
    if (!RequiresUpdate())
        return;
    if (ConstraintExists(S("CustomPlanInfo"), S("CustomPlanInfo_FK1"))) {
        ExecSQL(S("ALTER TABLE CustomPlanInfo DROP CONSTRAINT CustomPlanInfo_FK1"));
        ReConnect();
    }
    PointColumnAtDomain(S("CustomPlanInfo"), S("Agent_Id"), S("DM_INTEGER"));
    ReConnect();
    ExecSQL(S(
        "ALTER TABLE CustomPlanInfo ADD CONSTRAINT CustomPlanInfo_FK1 FOREIGN KEY (Agent_Id) REFERENCES AGENTINFO (AGENT_ID) ON DELETE CASCADE"));
}

// ---- 1141, 1144, 1145: added columns with a starting value --------------------------------
bool TSavingsActRetireTx::RequiresUpdate() { return !FieldExists(S("SavingsInfo"), S("RetireTransfer_ID")); }
void TSavingsActRetireTx::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(S(
        "ALTER TABLE SavingsInfo ADD RetireTransfer_ID DM_INTEGER, ADD RetireTransferSource_ID DM_INTEGER, ADD RetireTransferDollar DM_FLOAT, ADD RetireTransferPercent DM_FLOAT"));
    ReConnect();
    ExecSQL(S(
        "update SavingsInfo set RetireTransfer_ID = 0, RetireTransferSource_ID = 0, RetireTransferDollar = 0, RetireTransferPercent = 0"));
}

bool TSavingsActRetireTx2::RequiresUpdate() { return !FieldExists(S("SavingsInfo"), S("RetireTransferOccurs_ID")); }
void TSavingsActRetireTx2::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(S("ALTER TABLE SavingsInfo ADD RetireTransferOccurs_ID DM_INTEGER"));
    ReConnect();
    ExecSQL(S("update SavingsInfo set RetireTransferOccurs_ID = 0"));
}

bool TSocialSecuritySurvivorBenes::RequiresUpdate() { return !FieldExists(S("PersonInfo"), S("SSIncludeSurvivor")); }
void TSocialSecuritySurvivorBenes::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(S("ALTER TABLE PersonInfo ADD SSIncludeSurvivor DM_TF"));
    ReConnect();
    ExecSQL(S("update PersonInfo set SSIncludeSurvivor = 'T'"));
}

// ---- 1142 -------------------------------------------------------------------------------
bool TRateOfReturnPrimaryKey::RequiresUpdate()
{
    QStringList names;
    GetPrimaryKeys(S("RateOfReturnInfo"), false, names);
    return names.isEmpty();
}
void TRateOfReturnPrimaryKey::UpdateDB(const TDBUpdateStatusMsg&)
{
    if (!RequiresUpdate())
        return;
    FixNotNullFlags();
    ExecSQL(S("ALTER TABLE RATEOFRETURNINFO ADD CONSTRAINT PK_RATEOFRETURNINFO PRIMARY KEY (ROR_ID)"));
}

// ---- 1143 -------------------------------------------------------------------------------
const char* const kGuidTables[] = {
    "ClientInfo",
    "EmployerInfo",
    "CustomPlaninfo",
    "PersonInfo",
    "ClientNotes",
    "InterestCalcInfo",
    "PensionInfo",
    "RetireDistInfo",
    "RetireIncomeInfo",
    "SocialSecurityInfo",
    "PaycheckInfo",
    "AnnuityCompInfo",
    "AssetAllocInfo",
    "CashInfusionInfo",
    "KnownIncomeInfo",
    "SavingsInfo",
    "IncomeChangeInfo",
    "CollegeInfo",
    "LifeInsNeedInfo",
    "LoanActInfo",
    "LoanInfo",
    "MeaInfo",
    "VR_InterestCalcInfo",
    "VR_TaxDeferralInfo",
    "NTierAnnuityInfo",
    "PaycheckFederalInfo",
    "AltPaycheckInfo",
    "VodoredEduInfo",
    "ProductCompareInfo",
    "RateOfReturnInfo",
    "ReportArchive",
    "ReportLogInfo",
    "RMDInfo",
    "RolloverInfo",
    "RothConversionInfo",
    "RothIraInfo",
    "StretchIraBeneInfo",
    "StretchIraEstateInfo",
    "StretchIraInfo",
    "Seventy2TInfo",
    "TaxDeferralInfo",
    "DBYosCostInfo",
    "EmploymentHistoryInfo",
    "FegliInfo",
    "TspAllocInfo",
    "TspContribTierInfo",
    "TspCustomAllocInfo",
};

bool TTableGuids::RequiresUpdate()
{
    if (!DomainExists(S("DM_VARCHAR40")))
        return true;
    // Tables a later step removed (the old VR_ tables) are passed over, or the step could
    // never finish once they are gone.
    for (const char* table : kGuidTables)
        if (TableExists(QLatin1String(table)) && !FieldExists(QLatin1String(table), S("GUID")))
            return true;
    return false;
}
void TTableGuids::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(S("update SocialSecurityInfo set ClientHasWEP = 'F' where ClientHasWEP is null"));
    ExecSQL(S("update SocialSecurityInfo set SpouseHasWEP = 'F' where SpouseHasWEP is null"));
    if (!DomainExists(S("DM_VARCHAR40")))
        ExecSQL(S("CREATE DOMAIN DM_VARCHAR40 AS VARCHAR(40)"));
    for (const char* table : kGuidTables)
        if (TableExists(QLatin1String(table)) && !FieldExists(QLatin1String(table), S("GUID")))
            ExecSQL(QStringLiteral("ALTER TABLE %1 ADD GUID DM_VARCHAR40").arg(QLatin1String(table)));
}

// ---- 1146 -------------------------------------------------------------------------------
bool TCSSPensionFields::RequiresUpdate() { return !FieldExists(S("SocialSecurityInfo"), S("ClientPensionStartAge")); }
void TCSSPensionFields::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(S("update SocialSecurityInfo set ClientHasWEP = 'F' where ClientHasWEP is null"));
    ExecSQL(S("update SocialSecurityInfo set SpouseHasWEP = 'F' where SpouseHasWEP is null"));
    ExecSQL(S(
        "ALTER TABLE SocialSecurityInfo ADD ClientPensionStartAge DM_INTEGER, ADD ClientPensionStartMonth DM_INTEGER, ADD ClientPensionAnnualInc DM_FLOAT, "
        "ADD ClientPensionIncCompound DM_TF, ADD SpousePensionStartAge DM_INTEGER, ADD SpousePensionStartMonth DM_INTEGER, "
        "ADD SpousePensionAnnualInc DM_FLOAT, ADD SpousePensionIncCompound DM_TF"));
    ReConnect();
    ExecSQL(S(
        "update SocialSecurityInfo set ClientPensionStartAge = 60, SpousePensionStartAge = 60, ClientPensionStartMonth = 1, SpousePensionStartMonth = 1, "
        "ClientPensionAnnualInc = 0, SpousePensionAnnualInc = 0, ClientPensionIncCompound = 'F', SpousePensionIncCompound = 'F'"));
}

// ---- 1147 -------------------------------------------------------------------------------
bool TCSSUpdateFields::RequiresUpdate() { return FieldExists(S("SocialSecurityInfo"), S("SSFRA")); }
void TCSSUpdateFields::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(S(
        "ALTER TABLE SocialSecurityInfo ALTER SSFRA TO CLIENTSSFRA, ALTER LIFEEXPECTAGE TO CLIENTLIFEEXPECTAGE, DROP SSAGE62, DROP SSAGE70, "
        "ADD ClientBenefitStatus_ID DM_INTEGER, ADD SpouseBenefitStatus_ID DM_INTEGER, ADD ClientMonthlyBenefit DM_FLOAT, ADD SpouseMonthlyBenefit DM_FLOAT, "
        "ADD ClientHasExSpouseBenes DM_TF, ADD ClientExSpousePIA DM_FLOAT, ADD ClientHasWidowBenes DM_TF, ADD ClientWidowPIA DM_FLOAT, "
        "ADD ClientEarningsStartYear DM_FLOAT, ADD ClientEarningsEndYear DM_FLOAT, ADD ClientEarningsInc DM_FLOAT, "
        "ADD SpouseEarningsStartYear DM_FLOAT, ADD SpouseEarningsEndYear DM_FLOAT, ADD SpouseEarningsInc DM_FLOAT, ADD Data DM_MEMO"));
    ExecSQL(S(
        "update SocialSecurityInfo set ClientBenefitStatus_ID = 0, SpouseBenefitStatus_ID = 0, ClientMonthlyBenefit = 0, SpouseMonthlyBenefit = 0, "
        "ClientHasExSpouseBenes = 'F', ClientExSpousePIA = 0, ClientHasWidowBenes = 'F', ClientWidowPIA = 0, ClientEarningsStartYear = 0, "
        "ClientEarningsEndYear = 0, SpouseEarningsStartYear = 0, SpouseEarningsEndYear = 0, ClientEarningsInc = 3, SpouseEarningsInc = 3"));
    ExecSQL(S("update SocialSecurityInfo set ClientBenefitStatus_ID = 3 where ClientHasEarnings = 'F'"));
    ExecSQL(S("update SocialSecurityInfo set SpouseBenefitStatus_ID = 3 where SpouseHasEarnings = 'F'"));
    ExecSQL(S("ALTER TABLE SocialSecurityInfo DROP ClientHasEarnings, DROP SpouseHasEarnings"));
}

// ---- 1148 -------------------------------------------------------------------------------
bool TAddQARNConfigsTable::RequiresUpdate() { return !TableExists(S("ConfigInfo")); }
void TAddQARNConfigsTable::UpdateDB(const TDBUpdateStatusMsg&)
{
    if (!RequiresUpdate())
        return;
    ExecSQL(S(
        "CREATE TABLE ConfigInfo (CONFIG_ID DM_KEY NOT NULL, CONFIG_NAME VARCHAR(50), CREATED_DATETIME DM_DATETIME, UPDATED_DATETIME DM_DATETIME, "
        "CONFIG_TYPE_ID DM_KEY, DATA BLOB SUB_TYPE 1)"));
    ExecSQL(S("ALTER TABLE ConfigInfo ADD CONSTRAINT ConfigInfo_PK PRIMARY KEY (Config_ID)"), false);
    AddGeneratorTrigger(S("ConfigInfo"), S("CONFIG_ID"),
                        S("\r  IF (NEW.CREATED_DATETIME IS NULL) THEN NEW.CREATED_DATETIME = CURRENT_TIMESTAMP;\r"
                          "  IF (NEW.UPDATED_DATETIME IS NULL) THEN NEW.UPDATED_DATETIME = CURRENT_TIMESTAMP;\r"),
                        false);
    ExecSQL(S("CREATE TRIGGER TRIG_ConfigInfo_BU FOR ConfigInfo BEFORE UPDATE\rAS BEGIN\r  NEW.UPDATED_DATETIME = CURRENT_TIMESTAMP;\rEND"),
            false);
    ExecSQL(S("ALTER TABLE ConfigInfo ADD CONSTRAINT UNQ1_CONFIGINFO UNIQUE (CONFIG_NAME, CONFIG_TYPE_ID)"));
}

// ---- 1150 -------------------------------------------------------------------------------
bool TIntCalcDistOptions::RequiresUpdate() { return !FieldExists(S("InterestCalcInfo"), S("PresentValueDist")); }
void TIntCalcDistOptions::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(S(
        "ALTER TABLE InterestCalcInfo ADD Calculation_ID DM_INTEGER, ADD PresentValueDist DM_FLOAT, ADD InterestRateDist DM_FLOAT, "
        "ADD NumberOfYearsDist DM_FLOAT, ADD DepositsAYearDist DM_INTEGER, ADD DepositTypeDist_ID DM_INTEGER, ADD AmountOfDepositDist DM_FLOAT, "
        "ADD PercentOfIncomeDist DM_FLOAT, ADD DepositsOccurDist_ID DM_INTEGER, ADD FutureValueDist DM_FLOAT, ADD IncreaseInDepositDist DM_FLOAT, "
        "ADD TaxRateDist DM_FLOAT"));
}

// ---- 1151 -------------------------------------------------------------------------------
bool TMEAInfoUpdate::RequiresUpdate() { return !FieldExists(S("MEAInfo"), S("CalcType_ID")); }
void TMEAInfoUpdate::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(S(
        "ALTER TABLE MEAInfo ADD CalcType_ID DM_INTEGER, ADD NormalRetireAge DM_INTEGER, ADD WorkStatus_ID DM_INTEGER, ADD CalcYOS DM_TF"));
    ExecSQL(S("update MEAInfo set CalcType_ID = 0, CalcYOS = 'T', NormalRetireAge = 65, WorkStatus_ID = 0"));
    ExecSQL(S("update MEAInfo set CalcType_ID = 2 where Is457Available = 'T'"));
    ExecSQL(S(
        "update MEAInfo m set m.NormalRetireAge = (select first 1 p.RetireAge from PersonInfo p where p.Client_ID = m.Client_ID and p.Person_Type_ID = 0)"));
    ExecSQL(S("update MEAInfo set WorkStatus_ID = 1 where WorkStatus = 'Part-time'"));
    ExecSQL(S(
        "update MEAInfo m set m.CalcYOS = (select first 1 p.CalcYOS from PersonInfo p where p.Client_ID = m.Client_ID and p.Person_Type_ID = 0)"));
    static const char* const dropped[] = {
        "Is457Available",
        "ADDITIONALINCOME",
        "ERCONTRIBTOTAL",
        "ERCONTRIB10YEAR",
        "THEBENEFIT",
        "ERCONTRIBYEAR",
        "AFTERTAXTHROUGHLASTYEAR",
        "AFTERTAXLAST10YEARS",
        "EETHISYEAR125DOLLAR",
        "EETHISYEAR125PERCENT",
        "EETOTAL125",
        "EETOTALMN403B",
        "ERTOTAL125",
        "ERTOTALMN403B",
        "EETENYEAR401K",
        "EETENYEAR457",
        "EETENYEAR125",
        "EETENYEAROP403B",
        "EETENYEARMN403B",
        "EETENYEAROTHER",
        "ERTENYEAR401K",
        "ERTENYEAR457",
        "ERTENYEAR125",
        "ERTENYEAROP403B",
        "ERTENYEARMN403B",
        "ERTENYEAROTHER",
        "ERDCCONTRIBHIRE",
        "EEDCCONTRIBHIRE",
        "EEDCCONTRIBTENYEAR",
        "DCPERCENTVESTED",
        "ER125MAXMATCH",
        "LAST12MONTHSINCOME",
        "CHECKNUMBER",
        "YTDRETIRECONTRIB",
        "SELECTEDOPTION_ID",
        "CUSTOMMEADATA",
        "MATURESAVER_ID",
        "PAYPERYEAR",
        "ERDCCONTRIBTENYEAR",
        "ERTotalOp403b",
        "ERTotal401k",
        "ERTotal457",
        "ERTotalOther",
        "WorkStatus",
    };
    QStringList drops;
    for (const char* column : dropped)
        drops << S("DROP ") + QLatin1String(column);
    ExecSQL(S("ALTER TABLE MEAInfo ") + drops.join(S(", ")));
    ExecSQL(S("ALTER TABLE PersonInfo DROP CalcYOS"));
}

// ---- 1152 -------------------------------------------------------------------------------
bool TQARNUsageLogging::RequiresUpdate() { return !TableExists(S("PrintEventLog")); }
void TQARNUsageLogging::UpdateDB(const TDBUpdateStatusMsg&)
{
    if (!RequiresUpdate())
        return;
    const QString stamp = S("\r  IF (NEW.Event_DateTime IS NULL) THEN NEW.Event_DateTime = CURRENT_TIMESTAMP;\r");
    ExecSQL(S(
        "CREATE TABLE PrintEventLog (PrintEvent_ID DM_KEY NOT NULL, Event_DateTime DM_DATETIME, ReportType DM_VARCHAR30, CoverID DM_VARCHAR30)"));
    ExecSQL(S("ALTER TABLE PrintEventLog ADD CONSTRAINT PrintEventLog_PK PRIMARY KEY (PrintEvent_ID)"));
    AddGeneratorTrigger(S("PrintEventLog"), S("PrintEvent_ID"), stamp);
    ExecSQL(S("CREATE TABLE PrintEventLogReports (PrintEvent_ID DM_KEY NOT NULL, Report_ID DM_VARCHAR50, PrintCount DM_INTEGER)"));
    ExecSQL(S(
        "ALTER TABLE PrintEventLogReports ADD CONSTRAINT PrintLogReports_FK1 FOREIGN KEY (PrintEvent_ID) REFERENCES PrintEventLog (PrintEvent_ID) ON DELETE CASCADE"));
    ExecSQL(S("CREATE TABLE CalculatorUseLog (CalculatorUse_ID DM_KEY NOT NULL, Event_DateTime DM_DATETIME, EventType_ID DM_INTEGER, "
              "Calcualtor_ID DM_INTEGER, Client_ID DM_INTEGER, Details DM_MEMO)"));
    ExecSQL(S("ALTER TABLE CalculatorUseLog ADD CONSTRAINT CalculatorUseLog_PK PRIMARY KEY (CalculatorUse_ID)"));
    AddGeneratorTrigger(S("CalculatorUseLog"), S("CalculatorUse_ID"), stamp, false);
}

// ---- 1153 -------------------------------------------------------------------------------
bool TRemoveVantorTables::RequiresUpdate() { return TableExists(S("VR_InterestCalcInfo")) || TableExists(S("VR_TaxDeferralInfo")); }
void TRemoveVantorTables::UpdateDB(const TDBUpdateStatusMsg&)
{
    for (const char* table : {"VR_InterestCalcInfo", "VR_TaxDeferralInfo"})
        if (TableExists(QLatin1String(table)))
            ExecSQL(S("DROP TABLE ") + QLatin1String(table));
}

// ---- 1154 -------------------------------------------------------------------------------
bool TUpdateAnnuityActInfo::RequiresUpdate() { return !FieldExists(S("AnnuityActInfo"), S("ActType_ID")); }
void TUpdateAnnuityActInfo::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(S("ALTER TABLE AnnuityActInfo ADD ActType_ID DM_KEY"));
    ExecSQL(S("update AnnuityActInfo set ActType_ID = 1"));
}

// ---- 1155 -------------------------------------------------------------------------------
bool TCollegeFundngPrimaryKey::RequiresUpdate()
{
    QStringList names;
    GetPrimaryKeys(S("COLLEGEINFO"), true, names);
    return names.isEmpty();
}
void TCollegeFundngPrimaryKey::UpdateDB(const TDBUpdateStatusMsg&)
{
    if (!RequiresUpdate())
        return;
    ExecSQL(S("ALTER TABLE COLLEGEINFO ADD CONSTRAINT CollegeInfo_PK PRIMARY KEY (COLLEGE_ID)"), false);
}

// ---- 1156 -------------------------------------------------------------------------------
bool TPensionRetireAllocs::RequiresUpdate() { return !FieldExists(S("PensionInfo"), S("IncomeBuckets")); }
void TPensionRetireAllocs::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(S("ALTER TABLE PensionInfo ADD UseIncomeBuckets DM_TF, ADD IncomeBuckets DM_MEMO"));
    ExecSQL(S("update PensionInfo set UseIncomeBuckets = 'F'"));
}

// ---- 1157 -------------------------------------------------------------------------------
bool TRemoveUnneededGenerators::RequiresUpdate() { return true; }
void TRemoveUnneededGenerators::UpdateDB(const TDBUpdateStatusMsg&)
{
    for (const char* generator : {"GEN_VR_INTEREST_ID", "GEN_VR_TAXDEFERRAL_ID", "GEN_NINTY24_ID", "GEN_SPLITANNUITY_ID"})
        if (GeneratorExists(QLatin1String(generator)))
            ExecSQL(S("DROP GENERATOR ") + QLatin1String(generator));
}

// ---- 1158 -------------------------------------------------------------------------------
bool TClientInfoImportIDField::RequiresUpdate() { return !FieldExists(S("ClientInfo"), S("ImportID")); }
void TClientInfoImportIDField::UpdateDB(const TDBUpdateStatusMsg&) { ExecSQL(S("ALTER TABLE ClientInfo ADD ImportID DM_VARCHAR20")); }

// ---- 1159 -------------------------------------------------------------------------------
bool TPaperTrail::RequiresUpdate() { return !TableExists(S("PaperTrailInfo")); }
void TPaperTrail::UpdateDB(const TDBUpdateStatusMsg&)
{
    if (!RequiresUpdate())
        return;
    ExecSQL(S("CREATE TABLE PaperTrailInfo (PaperTrail_Id DM_KEY NOT NULL, Client_Id DM_INTEGER, Created_Datetime DM_DATETIME, "
              "Description DM_VARCHAR50, Image DM_BINARY, Note DM_MEMO)"));
    ExecSQL(S("ALTER TABLE PaperTrailInfo ADD CONSTRAINT PaperTrailInfo_PK PRIMARY KEY (PaperTrail_ID)"));
    AddGeneratorTrigger(S("PaperTrailInfo"), S("PaperTrail_ID"),
                        S("\r  IF (NEW.Created_DateTime IS NULL) THEN NEW.Created_DateTime = CURRENT_TIMESTAMP;\r"));
}

} // namespace

void AddSchemaSteps1130To1159(std::vector<TDBUpgradeClass>& list)
{
    list.insert(list.end(), {
                                QARN_DB_UPGRADE_CLASS(TRetireActsAssetType),
                                QARN_DB_UPGRADE_CLASS(TSocialSecurityGPOandWEP),
                                QARN_DB_UPGRADE_CLASS(TCashActPayoutOptions),
                                QARN_DB_UPGRADE_CLASS(TRetireDBAddAnnuityIncomeAct),
                                QARN_DB_UPGRADE_CLASS(TMarketResponsivePayoutOptionUpdate),
                                QARN_DB_UPGRADE_CLASS(TUpdatedFlagsUpdate),
                                QARN_DB_UPGRADE_CLASS(TArchiveErasedFlag),
                                QARN_DB_UPGRADE_CLASS(TCustomPlansAgentId),
                                QARN_DB_UPGRADE_CLASS(TEmployerSimpleMode),
                                QARN_DB_UPGRADE_CLASS(TCustmPlanAgentIdMod),
                                QARN_DB_UPGRADE_CLASS(TSavingsActRetireTx),
                                QARN_DB_UPGRADE_CLASS(TRateOfReturnPrimaryKey),
                                QARN_DB_UPGRADE_CLASS(TTableGuids),
                                QARN_DB_UPGRADE_CLASS(TSavingsActRetireTx2),
                                QARN_DB_UPGRADE_CLASS(TSocialSecuritySurvivorBenes),
                                QARN_DB_UPGRADE_CLASS(TCSSPensionFields),
                                QARN_DB_UPGRADE_CLASS(TCSSUpdateFields),
                                QARN_DB_UPGRADE_CLASS(TAddQARNConfigsTable),
                                QARN_DB_UPGRADE_CLASS(TIntCalcDistOptions),
                                QARN_DB_UPGRADE_CLASS(TMEAInfoUpdate),
                                QARN_DB_UPGRADE_CLASS(TQARNUsageLogging),
                                QARN_DB_UPGRADE_CLASS(TRemoveVantorTables),
                                QARN_DB_UPGRADE_CLASS(TUpdateAnnuityActInfo),
                                QARN_DB_UPGRADE_CLASS(TCollegeFundngPrimaryKey),
                                QARN_DB_UPGRADE_CLASS(TPensionRetireAllocs),
                                QARN_DB_UPGRADE_CLASS(TRemoveUnneededGenerators),
                                QARN_DB_UPGRADE_CLASS(TClientInfoImportIDField),
                                QARN_DB_UPGRADE_CLASS(TPaperTrail),
                            });
}

} // namespace qarn::db
