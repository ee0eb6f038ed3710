// Schema-upgrade steps 1031 to 1060 of the client database.
#include "core/format.h"
#include "core/ini_text_escape.h"
#include "db/schema_steps.h"

#include <spdlog/spdlog.h>

namespace qarn::db {

namespace {

QARN_DB_STEP(TImportSettingsTable, 1031, "Creating table for saving import settings");
QARN_DB_STEP(TRestoreGenerators, 1032, "Restoring generators");
QARN_DB_STEP(TFixCustomPlansTable, 1033, "Fix Custom Plans Table");
QARN_DB_STEP(TMEA457DoubleUpOptions, 1034, "MEA 457 Double Up Options");
QARN_DB_STEP(TRothFK, 1035, "Roth IRA Table Update");
QARN_DB_STEP(TPayProjectionActs, 1036, "Paycheck Projection Accounts");
QARN_DB_STEP(TPersonDCDistMethod, 1037, "DC Distribution Start Fields");
QARN_DB_STEP(TRetireDistInfoFields, 1038, "Retirement Distribution Fields");
QARN_DB_STEP(TCollegeTables, 1039, "College Tables");
QARN_DB_STEP(TEmployerFileRaiseCheckNo, 1040, "Employer File Update");
QARN_DB_STEP(TDBFASMethod, 1041, "Defined Benefit FAS Method");
QARN_DB_STEP(TGapAnalaysisIncMonthlySavings, 1042, "Increase monthly savings in Gap Analysis");
QARN_DB_STEP(TRateOfReturnTbl, 1043, "Rate of Return Table");
QARN_DB_STEP(TCustomTSPAllocTbl, 1044, "Custom TSP Allocation Table");
QARN_DB_STEP(TDBKnownIncome, 1045, "DB Plan Known Income");
QARN_DB_STEP(TGapTaxationModel, 1046, "Retirement Gap Taxation Model");
QARN_DB_STEP(TClientModifiedTriggers, 1047, "Updating client modified trigger.");
QARN_DB_STEP(TSeventy2TDBUpdate, 1048, "Update 72(t) Tables");
QARN_DB_STEP(TEncryptDataUpdate, 1049, "Encrypt Database Data");
QARN_DB_STEP(TGapAnalysisDollarIncome, 1050, "Gap Analysis's Income Needs Update");
QARN_DB_STEP(TTaxTierDistMethod, 1051, "Tax Tier Distribution Method for Accounts");
QARN_DB_STEP(TSSPercentTaxable, 1052, "Social Security Taxation");
QARN_DB_STEP(TGapMarginalTaxBracket, 1053, "Client's marginal tax bracket");
QARN_DB_STEP(TPaycheck125AndAfterTaxLists, 1054, "Paycheck Section 125 and After Tax Custom Lists");
QARN_DB_STEP(TPaycheckContribMethod, 1055, "Paycheck Contribution Method");
QARN_DB_STEP(TRMDComparison, 1056, "RMD Comparison");
QARN_DB_STEP(TSavingsHasRMD, 1057, "Retirement Savings and RMD");
QARN_DB_STEP(TEmployerContactInfo, 1059, "Employer Contact Fields");
QARN_DB_STEP(TUpdateReportArchiveID, 1060, "Update Report Archive ID");

class TAdditionalClientInfo : public TBaseQARNDBUpgrade {
public:
    using TBaseQARNDBUpgrade::TBaseQARNDBUpgrade;
    static QString Description() { return QStringLiteral("Laser App Fields"); }
    static int UpdateNumber() { return 1058; }
    static bool RequiresEncryptionPassword() { return true; }
    bool RequiresUpdate() override;
    void UpdateDB(const TDBUpdateStatusMsg& aStatus) override;
};

const QString kPersonInfo = QStringLiteral("PersonInfo");
const QString kPensionInfo = QStringLiteral("PensionInfo");
const QString kSavingsInfo = QStringLiteral("SavingsInfo");

// ---- 1031 -------------------------------------------------------------------------------
bool TImportSettingsTable::RequiresUpdate() { return !TableExists(QStringLiteral("ImportSettingsInfo")); }
void TImportSettingsTable::UpdateDB(const TDBUpdateStatusMsg&)
{
    if (!RequiresUpdate())
        return;
    if (!DomainExists(QStringLiteral("DM_MEMO")))
        ExecSQL(QStringLiteral("CREATE DOMAIN DM_MEMO AS BLOB SUB_TYPE 1"));
    ExecSQL(QStringLiteral("CREATE TABLE ImportSettingsInfo (ImportSettings_ID DM_KEY, Created_Datetime DM_Datetime, "
                           "Updated_Datetime DM_Datetime, Name DM_NAME, Settings DM_MEMO)"));
    AddGeneratorTrigger(QStringLiteral("ImportSettingsInfo"), QStringLiteral("ImportSettings_ID"),
                        QStringLiteral("\r  New.Created_Datetime = Current_Timestamp;\r  New.Updated_DateTime = Current_Timestamp;\r"),
                        false);
    ExecSQL(QStringLiteral("CREATE TRIGGER TRIG_ImportSettingsInfo_BU FOR ImportSettingsInfo BEFORE UPDATE\rAS BEGIN\r"
                           "  NEW.UPDATED_DATETIME = Current_Timestamp;\rEND"));
}

// ---- 1032 -------------------------------------------------------------------------------

bool TRestoreGenerators::RequiresUpdate()
{
    if (!GeneratorExists(QStringLiteral("GEN_ROTHIRA_ID")) || !GeneratorExists(QStringLiteral("GEN_CUSTOMPLAN_ID")))
        return true;
    QString table, source;
    if (TriggerExists(QStringLiteral("TRIG_CUSTOMPLANINFO_BI"), table, source) &&
        source.contains(QLatin1String("GEN_ALLTABLES_ID"), Qt::CaseInsensitive))
        return true;
    return TriggerExists(QStringLiteral("TRIG_ROTHIRAINFO_BI"), table, source) &&
           source.contains(QLatin1String("GEN_ALLTABLES"), Qt::CaseInsensitive);
}
void TRestoreGenerators::UpdateDB(const TDBUpdateStatusMsg&)
{
    if (!GeneratorExists(QStringLiteral("GEN_ROTHIRA_ID"))) {
        ExecSQL(QStringLiteral("CREATE GENERATOR GEN_ROTHIRA_ID"));
        const auto top = QueryValue(QStringLiteral("select max(ROTHIRA_ID) from RothIRAInfo"));
        ExecSQL(QStringLiteral("SET GENERATOR GEN_ROTHIRA_ID TO %1").arg(top.isNull() ? 1 : top.toInt64() + 1));
    }
    if (!GeneratorExists(QStringLiteral("GEN_CUSTOMPLAN_ID"))) {
        ExecSQL(QStringLiteral("CREATE GENERATOR GEN_CUSTOMPLAN_ID"));
        const auto top = QueryValue(QStringLiteral("select max(CUSTOMPLAN_ID) from CustomPlanInfo"));
        const std::int64_t value = top.isNull() ? 10000000 : std::max<std::int64_t>(10000000, top.toInt64() + 1);
        ExecSQL(QStringLiteral("SET GENERATOR GEN_CUSTOMPLAN_ID TO %1").arg(value));
    }
    QString table, source;
    if (TriggerExists(QStringLiteral("TRIG_ROTHIRAINFO_BI"), table, source) &&
        source.contains(QLatin1String("GEN_ALLTABLES_ID"), Qt::CaseInsensitive))
        ExecSQL(QStringLiteral("ALTER TRIGGER trig_rothirainfo_bi ACTIVE BEFORE INSERT POSITION 0\rAS BEGIN\r"
                               "  IF(NEW.ROTHIRA_ID IS NULL) THEN NEW.ROTHIRA_ID = GEN_ID(GEN_ROTHIRA_ID, 1);\rEND"));
    if (TriggerExists(QStringLiteral("TRIG_CUSTOMPLANINFO_BI"), table, source) &&
        source.contains(QLatin1String("GEN_ALLTABLES_ID"), Qt::CaseInsensitive))
        ExecSQL(QStringLiteral("ALTER TRIGGER trig_customplaninfo_bi ACTIVE BEFORE INSERT POSITION 0\rAS BEGIN\r"
                               "  IF(NEW.CUSTOMPLAN_ID IS NULL) THEN NEW.CUSTOMPLAN_ID = GEN_ID(GEN_CUSTOMPLAN_ID, 1);\rEND"));
}

// ---- 1033 -------------------------------------------------------------------------------
bool TFixCustomPlansTable::RequiresUpdate()
{
    QStringList names;
    GetPrimaryKeys(QStringLiteral("CUSTOMPLANINFO"), true, names);
    return !names.contains(QStringLiteral("PK_CUSTOMPLANINFO"));
}
void TFixCustomPlansTable::UpdateDB(const TDBUpdateStatusMsg&)
{
    const auto top = QueryValue(QStringLiteral("select max(CustomPlan_ID) from CustomPlanInfo"));
    if (!top.isNull() && FDBAccess.GeneratorValue(QStringLiteral("GEN_CUSTOMPLAN_ID"), 0) < top.toInt64())
        ExecSQL(QStringLiteral("SET GENERATOR GEN_CUSTOMPLAN_ID TO %1").arg(top.toInt64()));
    std::vector<std::int64_t> duplicated;
    {
        auto q = CreateCursor(QStringLiteral("select CustomPlan_ID from CustomPlanInfo group by CustomPlan_ID having count(*) > 1"));
        for (q->First(); !q->Eof(); q->Next())
            duplicated.push_back(q->Field(0).AsInt64());
    }
    for (const std::int64_t key : duplicated) {
        struct Row {
            TDBValue name, visible, data;
        };
        std::vector<Row> rows;
        {
            auto q = CreateCursor(
                QStringLiteral("select CUSTOMPLANNAME, VISIBLE, DATA from CustomPlanInfo where CustomPlan_ID = %1").arg(key));
            for (q->First(); !q->Eof(); q->Next())
                rows.push_back({q->Field(0), q->Field(1), q->Field(2)});
        }
        std::int64_t last = 0;
        for (const Row& r : rows) {
            last = FDBAccess.GeneratorValue(QStringLiteral("GEN_CUSTOMPLAN_ID"), 1);
            auto ins = CreateDSQL(QStringLiteral("insert into CustomPlanInfo (CUSTOMPLAN_ID, CUSTOMPLANNAME, VISIBLE, DATA) "
                                                 "values (:Id, :Name, :Visible, :Data)"));
            ins->ParamByName(QStringLiteral("Id")).SetAsInteger(last);
            ins->ParamByName(QStringLiteral("Name")) = r.name;
            ins->ParamByName(QStringLiteral("Visible")) = r.visible;
            ins->ParamByName(QStringLiteral("Data")) = r.data;
            ins->Execute();
            ins.reset();
            FDBAccess.CommitDefault();
        }
        if (last != 0) {
            ExecSQL(QStringLiteral("update PersonInfo set PensionPlan_ID = %1 where PensionPlan_ID = %2").arg(last).arg(key));
            ExecSQL(QStringLiteral("delete from CustomPlanInfo where CustomPlan_ID = %1").arg(key));
        }
    }
    ReConnect();
    if (!ConstraintExists(QStringLiteral("CUSTOMPLANINFO"), QStringLiteral("PK_CUSTOMPLANINFO"))) {
        // A primary key needs a not-null column; the key was created nullable.
        ExecSQL(QStringLiteral("ALTER TABLE CUSTOMPLANINFO ALTER CUSTOMPLAN_ID SET NOT NULL"));
        ExecSQL(QStringLiteral("ALTER TABLE CUSTOMPLANINFO ADD CONSTRAINT PK_CUSTOMPLANINFO PRIMARY KEY (CUSTOMPLAN_ID)"));
    }
}

// ---- simple column steps ------------------------------------------------------------------
bool TMEA457DoubleUpOptions::RequiresUpdate() { return !FieldExists(QStringLiteral("MEAInfo"), QStringLiteral("Unused457Contrib")); }
void TMEA457DoubleUpOptions::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(
        QStringLiteral("ALTER TABLE MEAInfo ADD Unused457Contrib DM_FLOAT, ADD Start457Year DM_INTEGER, ADD Historic457Contrib DM_MEMO"));
    ExecSQL(QStringLiteral("UPDATE MEAInfo SET Unused457Contrib = 0, Start457Year = 1997"));
}

bool TRothFK::RequiresUpdate() { return !FKExists(QStringLiteral("RothIRAInfo"), QStringLiteral("RothIRAInfo_FK1")); }
void TRothFK::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(
        QStringLiteral("DELETE FROM RothIRAInfo WHERE NOT EXISTS (SELECT 1 FROM ClientInfo C WHERE C.Client_ID = RothIRAInfo.Client_ID)"));
    ReConnect();
    ExecSQL(QStringLiteral("ALTER TABLE RothIRAInfo ADD CONSTRAINT ROTHIRAINFO_FK1 FOREIGN KEY (CLIENT_ID) "
                           "REFERENCES CLIENTINFO (CLIENT_ID) ON DELETE CASCADE"));
}

bool TPayProjectionActs::RequiresUpdate()
{
    return TableExists(QStringLiteral("PaycheckProjInfo")) &&
           !FieldExists(QStringLiteral("PaycheckProjInfo"), QStringLiteral("ActBalances"));
}
void TPayProjectionActs::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("ALTER TABLE PaycheckProjInfo ADD ActBalances DM_MEMO"));
}

bool TPersonDCDistMethod::RequiresUpdate() { return !FieldExists(kPersonInfo, QStringLiteral("DCDistStartMethod_ID")); }
void TPersonDCDistMethod::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("ALTER TABLE PersonInfo ADD DCDistStartMethod_ID DM_INTEGER, ADD DCDistStartValue DM_FLOAT"));
    ExecSQL(QStringLiteral("UPDATE PersonInfo SET DCDistStartMethod_ID = 0, DCDistStartValue = 0"));
}

bool TRetireDistInfoFields::RequiresUpdate() { return !FieldExists(QStringLiteral("RetireDistInfo"), QStringLiteral("RetireDistName")); }
void TRetireDistInfoFields::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("ALTER TABLE RetireDistInfo ADD RetireDistName DM_VARCHAR20, ADD AnnualIncrease DM_FLOAT"));
    ExecSQL(QStringLiteral("UPDATE RetireDistInfo SET AnnualIncrease = 0"));
}

// ---- 1039 -------------------------------------------------------------------------------
bool TCollegeTables::RequiresUpdate() { return !TableExists(QStringLiteral("CollegeInfo")); }
void TCollegeTables::UpdateDB(const TDBUpdateStatusMsg&)
{
    if (!DomainExists(QStringLiteral("DM_STR30")))
        ExecSQL(QStringLiteral("CREATE DOMAIN DM_STR30 AS varchar(30)"));
    ExecSQL(
        QStringLiteral("CREATE TABLE CollegeTypes (CollegeType_ID DM_KEY, CollegeTypeName DM_STR30, Visible DM_TF, AnnualCost DM_FLOAT)"));
    AddGeneratorTrigger(QStringLiteral("CollegeTypes"), QStringLiteral("CollegeType_ID"), {}, false);
    ExecSQL(QStringLiteral("SET GENERATOR GEN_COLLEGETYPE_ID TO 101"), false);
    ExecSQL(QStringLiteral("CREATE TABLE CollegeInfo (College_ID DM_KEY, Client_ID DM_KEY, Data DM_MEMO)"));
    AddGeneratorTrigger(QStringLiteral("CollegeInfo"), QStringLiteral("College_ID"), {}, false);
    ExecSQL(QStringLiteral("ALTER TABLE CollegeInfo ADD CONSTRAINT COLLEGEINFO_FK1 FOREIGN KEY (CLIENT_ID) "
                           "REFERENCES CLIENTINFO (CLIENT_ID) ON DELETE CASCADE"));
    ReConnect();
    const struct {
        int id;
        const char* name;
        int cost;
    } types[] = {{1, "Public University", 7082},
                 {2, "Graduate School", 12579},
                 {3, "Private University", 21010},
                 {4, "Law School", 22589},
                 {5, "Medical School", 28240}};
    for (const auto& t : types)
        ExecSQL(QStringLiteral("INSERT INTO CollegeTypes (CollegeType_ID, CollegeTypeName, Visible, AnnualCost) "
                               "VALUES (%1, \"%2\", \"T\", %3)")
                    .arg(t.id)
                    .arg(QLatin1String(t.name))
                    .arg(t.cost),
                t.id == 5);
}

bool TEmployerFileRaiseCheckNo::RequiresUpdate()
{
    auto q = CreateCursor(QStringLiteral("select first 1 Employer_ID from EmployerInfo where RaiseCheckNu = 0 or RaiseCheckNu is null"));
    q->First();
    return !q->Eof();
}
void TEmployerFileRaiseCheckNo::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("UPDATE EmployerInfo SET RaiseCheckNu = 1 WHERE RaiseCheckNu = 0 OR RaiseCheckNu IS NULL"));
}

bool TDBFASMethod::RequiresUpdate() { return !FieldExists(kPersonInfo, QStringLiteral("DBFASMethod")); }
void TDBFASMethod::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("ALTER TABLE PersonInfo ADD DBFASMethod DM_INTEGER, ADD DBFASValue DM_FLOAT"));
    ExecSQL(QStringLiteral("UPDATE PersonInfo SET DBFASMethod = 0"));
}

bool TGapAnalaysisIncMonthlySavings::RequiresUpdate() { return !FieldExists(kPensionInfo, QStringLiteral("IncMonthlySavings")); }
void TGapAnalaysisIncMonthlySavings::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("ALTER TABLE PensionInfo ADD IncMonthlySavings DM_TF"));
    ReConnect();
    ExecSQL(QStringLiteral("UPDATE PensionInfo SET IncMonthlySavings = \"T\""));
}

bool TRateOfReturnTbl::RequiresUpdate() { return !TableExists(QStringLiteral("RateOfReturnInfo")); }
void TRateOfReturnTbl::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("CREATE TABLE RATEOFRETURNINFO (ROR_ID DM_KEY, CLIENT_ID DM_KEY, DATA DM_MEMO)"));
    AddGeneratorTrigger(QStringLiteral("RATEOFRETURNINFO"), QStringLiteral("ROR_ID"), {}, false);
    ExecSQL(QStringLiteral("ALTER TABLE RATEOFRETURNINFO ADD CONSTRAINT RATEOFRETURN_FK1 FOREIGN KEY (CLIENT_ID) "
                           "REFERENCES CLIENTINFO (CLIENT_ID) ON DELETE CASCADE"));
}

bool TCustomTSPAllocTbl::RequiresUpdate() { return !TableExists(QStringLiteral("TSPCustomAllocInfo")); }
void TCustomTSPAllocTbl::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("CREATE TABLE TSPCustomAllocInfo (TSPCUSTOMALLOC_ID DM_KEY NOT NULL, PERSON_ID DM_KEY, LIFECYCLE_ID DM_INTEGER, "
                           "BALANCE DM_FLOAT, CONTRIBPERCENT DM_FLOAT, CONTRIBDOLLAR DM_FLOAT)"));
    AddGeneratorTrigger(QStringLiteral("TSPCustomAllocInfo"), QStringLiteral("TSPCUSTOMALLOC_ID"), {}, false);
    ExecSQL(
        QStringLiteral("ALTER TABLE TSPCustomAllocInfo ADD CONSTRAINT TSPCUSTOMALLOC_PK PRIMARY KEY (TSPCUSTOMALLOC_ID), "
                       "ADD CONSTRAINT TSPCustomAllocInfo_FK1 FOREIGN KEY (PERSON_ID) REFERENCES PERSONINFO (PERSON_ID) ON DELETE CASCADE"),
        false);
    ExecSQL(QStringLiteral("ALTER TABLE TSPAllocInfo ADD ContribPercent DM_FLOAT, ADD ContribDollar DM_FLOAT"));
    ReConnect();
    ExecSQL(QStringLiteral("UPDATE TSPAllocInfo SET ContribPercent = 0, ContribDollar = 0"));
}

bool TDBKnownIncome::RequiresUpdate() { return !FieldExists(kPersonInfo, QStringLiteral("DBKnownValue")); }
void TDBKnownIncome::UpdateDB(const TDBUpdateStatusMsg&) { ExecSQL(QStringLiteral("ALTER TABLE PersonInfo ADD DBKnownValue DM_FLOAT")); }

// ---- 1046 -------------------------------------------------------------------------------
bool TGapTaxationModel::RequiresUpdate() { return !FieldExists(kPensionInfo, QStringLiteral("RetireIncomeMethod_ID")); }
void TGapTaxationModel::UpdateDB(const TDBUpdateStatusMsg&)
{
    if (!DomainExists(QStringLiteral("DM_STR30")))
        ExecSQL(QStringLiteral("CREATE DOMAIN DM_STR30 AS varchar(30)"));
    ExecSQL(QStringLiteral("ALTER TABLE PensionInfo ADD PreRetireInflation DM_FLOAT, ADD RetireIncomeMethod_ID DM_INTEGER, "
                           "ADD FedTaxMethod_ID DM_INTEGER, ADD FedTaxModel_ID DM_INTEGER, ADD FedTaxCustomTable_ID DM_INTEGER, "
                           "ADD FedTaxDeductions DM_FLOAT, ADD StateTaxMethod_ID DM_INTEGER, ADD StateTaxCustomTable_ID DM_INTEGER, "
                           "ADD StateTaxRate DM_FLOAT, ADD StateTaxDeductions DM_FLOAT, ADD NeedAfterTaxClient DM_FLOAT, "
                           "ADD NeedAfterTaxFirst DM_FLOAT, ADD NeedAfterTaxBoth DM_FLOAT, ADD NeedAfterTaxSurvivor DM_FLOAT, "
                           "ADD RestrictedFundsDistMethod_ID DM_INTEGER, ADD RestrictedFundsTaxMethod_ID DM_INTEGER, "
                           "ADD FedStCapitalGainsBracket DM_FLOAT, ADD CustomValues DM_MEMO"),
            false);
    ExecSQL(QStringLiteral("CREATE TABLE IncomeChangeInfo (INCOMECHANGE_ID DM_KEY NOT NULL, CLIENT_ID DM_KEY, EVENT_ID DM_INTEGER, "
                           "EVENTVALUE DM_FLOAT, CHANGE_METHOD_ID DM_INTEGER, CHANGE_PERCENT DM_FLOAT, ChANGE_DOLLAR DM_FLOAT)"));
    AddGeneratorTrigger(QStringLiteral("IncomeChangeInfo"), QStringLiteral("INCOMECHANGE_ID"), {}, false);
    ExecSQL(
        QStringLiteral("ALTER TABLE IncomeChangeInfo ADD CONSTRAINT IncomeChangeInfo_PK PRIMARY KEY (INCOMECHANGE_ID), "
                       "ADD CONSTRAINT IncomeChangeInfo_FK1 FOREIGN KEY (CLIENT_ID) REFERENCES CLIENTINFO (CLIENT_ID) ON DELETE CASCADE"),
        false);
    ExecSQL(QStringLiteral("CREATE TABLE RetireTaxTableInfo (RetireTaxTable_ID DM_KEY NOT NULL, TableName DM_STR30, "
                           "TableType DM_INTEGER, Data DM_MEMO)"));
    AddGeneratorTrigger(QStringLiteral("RetireTaxTableInfo"), QStringLiteral("RetireTaxTable_ID"), {}, false);
    ExecSQL(QStringLiteral("ALTER TABLE RetireTaxTableInfo ADD CONSTRAINT RetireTaxTableInfo_PK PRIMARY KEY (RetireTaxTable_ID)"), false);
    ExecSQL(QStringLiteral("ALTER TABLE CashInfusionInfo ADD CustomDistribution DM_TF, ADD DistMethod_ID DM_INTEGER, "
                           "ADD DistReturn DM_FLOAT, ADD DistPrecent DM_FLOAT, ADD TaxMethod_ID DM_INTEGER, "
                           "ADD TaxModel_ID DM_INTEGER, ADD TaxCostBasis DM_FLOAT"),
            false);
    ExecSQL(QStringLiteral("ALTER TABLE SavingsInfo ADD TaxMethod_ID DM_INTEGER, ADD TaxModel_ID DM_INTEGER, ADD TaxCostBasis DM_FLOAT, "
                           "ADD TaxDistModel_ID DM_INTEGER, ADD TaxDistValue DM_FLOAT"),
            false);
    ExecSQL(QStringLiteral("ALTER TABLE PersonInfo ADD TSPContribMethod_ID DM_INTEGER, ADD FedTSPDollar DM_FLOAT, ADD DBFASValues DM_MEMO, "
                           "ADD DCTaxDistModel_ID DM_INTEGER, ADD DCTaxDistTierCount DM_INTEGER, ADD DCTaxDistTierValue DM_FLOAT, "
                           "ADD SSPERCENT DM_FLOAT"),
            false);
    ExecSQL(
        QStringLiteral("ALTER TABLE KnownIncomeInfo ADD TaxMethod_ID DM_INTEGER, ADD TaxModel_ID DM_INTEGER, ADD TaxCostBasis DM_FLOAT"),
        false);
    ExecSQL(QStringLiteral("ALTER TABLE RetireDistInfo ADD Taxable DM_TF"));
    ReConnect();
    ExecSQL(QStringLiteral("UPDATE PensionInfo SET PreRetireInflation = 0, RetireIncomeMethod_ID = 0, FedTaxMethod_ID = 0, "
                           "FedTaxModel_ID = 0, FedTaxDeductions = 0, StateTaxMethod_ID = 0, StateTaxDeductions = 0, StateTaxRate = 10, "
                           "NeedAfterTaxClient = 5000, NeedAfterTaxFirst = 5000, NeedAfterTaxBoth = 8000, NeedAfterTaxSurvivor = 5000, "
                           "RestrictedFundsDistMethod_ID = 0, RestrictedFundsTaxMethod_ID = 0, FedStCapitalGainsBracket = 0"),
            false);
    ExecSQL(QStringLiteral("UPDATE CashInfusionInfo SET CustomDistribution = \"F\", DistMethod_ID = 0, DistReturn = 6, DistPrecent = 4, "
                           "TaxMethod_ID = 0, TaxCostBasis = 0"),
            false);
    ExecSQL(QStringLiteral("UPDATE SavingsInfo SET TaxMethod_ID = 0, TaxCostBasis = 0, TaxDistModel_ID = 0, TaxDistValue = 0"), false);
    ExecSQL(QStringLiteral("UPDATE PersonInfo SET TSPContribMethod_ID = 0, FedTSPDollar = 0, DCTaxDistModel_ID = 0, "
                           "DCTaxDistTierCount = 1, DCTaxDistTierValue = 0, SSPERCENT = 100"),
            false);
    ExecSQL(QStringLiteral("UPDATE KnownIncomeInfo SET TaxMethod_ID = 0, TaxCostBasis = 0"), false);
    ExecSQL(QStringLiteral("UPDATE RetireDistInfo SET Taxable = \"T\""));
}

// ---- 1047 -------------------------------------------------------------------------------
bool TClientModifiedTriggers::RequiresUpdate() { return !TriggerExists(QStringLiteral("trig_feglidependentinfo_bu")); }
void TClientModifiedTriggers::UpdateDB(const TDBUpdateStatusMsg&)
{
    QString script = QStringLiteral("SET TERM ^;\r\n");
    auto dropIfExists = [&](const QString& name) {
        if (TriggerExists(name))
            script += QStringLiteral("drop trigger %1^\r\n").arg(name);
    };
    script += QStringLiteral(
        "ALTER TRIGGER trig_altpaycheckinfo_bi ACTIVE BEFORE INSERT POSITION 0\r\nAS\r\nDECLARE VARIABLE PersonID INTEGER;\r\n"
        "BEGIN\r\n  IF (NEW.ALTPAYCHECK_ID IS NULL) THEN NEW.ALTPAYCHECK_ID = GEN_ID(GEN_ALTPAYCHECK_ID, 1);\r\n"
        "  FOR SELECT Person_ID FROM PaycheckInfo WHERE Paycheck_ID = NEW.Paycheck_ID INTO :PersonID DO\r\n"
        "    execute procedure PersonInfoChanged(PersonID);\r\nEND^\r\n");
    dropIfExists(QStringLiteral("trig_altpaycheckinfo_bu"));
    script += QStringLiteral("CREATE TRIGGER trig_altpaycheckinfo_bu FOR altpaycheckinfo ACTIVE BEFORE UPDATE POSITION 0\r\nAS\r\n"
                             "DECLARE VARIABLE PersonID INTEGER;\r\nBEGIN\r\n"
                             "  FOR SELECT Person_ID FROM PaycheckInfo WHERE Paycheck_ID = NEW.Paycheck_ID INTO :PersonID DO\r\n"
                             "    execute procedure PersonInfoChanged(PersonID);\r\nEND^\r\n");
    script += QStringLiteral(
        "ALTER TRIGGER trig_feglidependentinfo_bi ACTIVE BEFORE INSERT POSITION 0\r\nAS\r\nDECLARE VARIABLE PersonID INTEGER;\r\n"
        "BEGIN\r\n  IF (NEW.FEGLIDependent_ID IS NULL) THEN NEW.FEGLIDependent_ID = GEN_ID(GEN_FEGLIDependent_ID, 1);\r\n"
        "  FOR SELECT Person_ID FROM FEGLIInfo WHERE FEGLI_ID = NEW.FEGLI_ID INTO :PersonID DO\r\n"
        "    execute procedure PersonInfoChanged(PersonID);\r\nEND^\r\n");
    dropIfExists(QStringLiteral("trig_feglidependentinfo_bu"));
    script += QStringLiteral("CREATE TRIGGER trig_feglidependentinfo_bu FOR feglidependentinfo ACTIVE BEFORE UPDATE POSITION 0\r\nAS\r\n"
                             "DECLARE VARIABLE PersonID INTEGER;\r\nBEGIN\r\n"
                             "  FOR SELECT Person_ID FROM FEGLIInfo WHERE FEGLI_ID = NEW.FEGLI_ID INTO :PersonID DO\r\n"
                             "    execute procedure PersonInfoChanged(PersonID);\r\nEND^\r\n");
    dropIfExists(QStringLiteral("TRIG_PERSONINFO_AU"));

    auto rule = [&](const QString& table, bool insert, const QString& lookupInsert, const QString& call) {
        const QString kind = insert ? QStringLiteral("INSERT") : QStringLiteral("UPDATE");
        const QString standard = QStringLiteral("TRIG_%1_%2").arg(table, insert ? QStringLiteral("BI") : QStringLiteral("BU"));
        const QString looked = insert && !lookupInsert.isEmpty() ? lookupInsert : standard;
        QString relation, source;
        const bool lookedExists = TriggerExists(looked, relation, source);
        if (lookedExists && source.contains(QLatin1String("PersonInfoChanged"), Qt::CaseInsensitive))
            return;
        QString declarations, body;
        if (lookedExists) {
            const int firstDecl = source.indexOf(QLatin1String("DECLARE VARIABLE"), 0, Qt::CaseInsensitive);
            if (firstDecl >= 0) {
                const int lastDecl = source.lastIndexOf(QLatin1String("DECLARE VARIABLE"), -1, Qt::CaseInsensitive);
                const int end = source.indexOf(QLatin1Char(';'), lastDecl);
                declarations = source.mid(firstDecl, end < 0 ? -1 : end - firstDecl + 1);
            }
            const int begin = source.indexOf(QLatin1String("BEGIN"));
            const int finish = source.lastIndexOf(QLatin1String("END"));
            if (begin >= 0 && finish > begin)
                body = source.mid(begin + 5, finish - begin - 5).trimmed();
        }
        const bool standardExists = TriggerExists(standard);
        const QString decl = declarations.isEmpty() ? QString() : QStringLiteral("\r\n") + declarations + QStringLiteral("\r\n");
        script += core::Format(
            QStringLiteral("%s TRIGGER %s %s\rActive Before %s\r\nas %sBEGIN\r\n  %s  execute procedure %s;\r\nEND^\r\r"),
            {standardExists ? QStringLiteral("ALTER") : QStringLiteral("CREATE"), standard,
             standardExists ? QString() : QStringLiteral("FOR ") + table, kind, decl,
             body.isEmpty() ? QString() : body + QStringLiteral("\r\n"), call});
        if (looked.compare(standard, Qt::CaseInsensitive) != 0 && lookedExists)
            script += QStringLiteral("drop trigger %1^\r\n").arg(looked);
    };
    QList<QPair<QString, QString>> persons = {{QStringLiteral("DBYOSCOSTINFO"), {}},
                                              {QStringLiteral("EMPLOYMENTHISTORYINFO"), {}},
                                              {QStringLiteral("FEGLIINFO"), {}},
                                              {QStringLiteral("PAYCHECKINFO"), {}}};
    if (TableExists(QStringLiteral("PaycheckProjInfo"))) {
        persons << qMakePair(QStringLiteral("PAYCHECKPROJINFO"), QStringLiteral("TRIG_PAYCHECKPROJ_BI"));
        persons << qMakePair(QStringLiteral("PAYCHECKPROJYEARSINFO"), QString());
    }
    persons << qMakePair(QStringLiteral("TSPALLOCINFO"), QString()) << qMakePair(QStringLiteral("TSPCONTRIBTIERINFO"), QString())
            << qMakePair(QStringLiteral("TSPCUSTOMALLOCINFO"), QString());
    for (const auto& p : persons) {
        rule(p.first, true, p.second, QStringLiteral("PersonInfoChanged(New.Person_ID)"));
        rule(p.first, false, {}, QStringLiteral("PersonInfoChanged(New.Person_ID)"));
    }
    const QList<QPair<QString, QString>> clients = {{QStringLiteral("ANNUITYCOMPINFO"), {}},
                                                    {QStringLiteral("ASSETALLOCINFO"), {}},
                                                    {QStringLiteral("CASHINFUSIONINFO"), {}},
                                                    {QStringLiteral("CLIENTNOTES"), {}},
                                                    {QStringLiteral("INCOMECHANGEINFO"), {}},
                                                    {QStringLiteral("INTERESTCALCINFO"), {}},
                                                    {QStringLiteral("KNOWNINCOMEINFO"), {}},
                                                    {QStringLiteral("LOANACTINFO"), {}},
                                                    {QStringLiteral("LOANINFO"), {}},
                                                    {QStringLiteral("MEAINFO"), {}},
                                                    {QStringLiteral("VR_INTERESTCALCINFO"), {}},
                                                    {QStringLiteral("VR_TAXDEFERRALINFO"), {}},
                                                    {QStringLiteral("PAYCHECKFEDERALINFO"), {}},
                                                    {QStringLiteral("PENSIONINFO"), {}},
                                                    {QStringLiteral("PERSONINFO"), {}},
                                                    {QStringLiteral("PRODUCTCOMPAREINFO"), {}},
                                                    {QStringLiteral("RATEOFRETURNINFO"), {}},
                                                    {QStringLiteral("REPORTARCHIVE"), {}},
                                                    {QStringLiteral("RETIREDISTINFO"), {}},
                                                    {QStringLiteral("RETIREINCOMEINFO"), {}},
                                                    {QStringLiteral("RMDINFO"), {}},
                                                    {QStringLiteral("ROLLOVERINFO"), {}},
                                                    {QStringLiteral("ROTHIRAINFO"), {}},
                                                    {QStringLiteral("SAVINGSINFO"), {}},
                                                    {QStringLiteral("SEVENTY2TINFO"), {}},
                                                    {QStringLiteral("STRETCHIRABENEINFO"), QStringLiteral("STRETCHIRABENEINFO_BI")},
                                                    {QStringLiteral("STRETCHIRAESTATEINFO"), QStringLiteral("STRETCHIRAESTATEINFO_BI")},
                                                    {QStringLiteral("STRETCHIRAINFO"), {}},
                                                    {QStringLiteral("TAXDEFERRALINFO"), {}}};
    for (const auto& c : clients) {
        rule(c.first, true, c.second, QStringLiteral("ClientInfoChanged(New.CLIENT_ID)"));
        rule(c.first, false, {}, QStringLiteral("ClientInfoChanged(New.CLIENT_ID)"));
    }
    FDBAccess.CommitDefault();
    FDBAccess.ExecuteScript(script);
}

bool TSeventy2TDBUpdate::RequiresUpdate() { return !FieldExists(QStringLiteral("Seventy2tInfo"), QStringLiteral("CalcMethod_ID")); }
void TSeventy2TDBUpdate::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("ALTER TABLE Seventy2tInfo ADD CalcMethod_ID DM_INTEGER, ADD REQUIRED_INCOME DM_FLOAT"));
    ExecSQL(QStringLiteral("UPDATE Seventy2tInfo SET CalcMethod_ID = 0, REQUIRED_INCOME = 0"));
}

// ---- 1049 -------------------------------------------------------------------------------
bool TEncryptDataUpdate::RequiresUpdate() { return !FieldExists(QStringLiteral("ClientInfo"), QStringLiteral("Encrypted")); }
void TEncryptDataUpdate::UpdateDB(const TDBUpdateStatusMsg&)
{
    static const QStringList clientColumns = {QStringLiteral("LASTNAME"),   QStringLiteral("SSN"),       QStringLiteral("FIRSTNAME"),
                                              QStringLiteral("SPOUSENAME"), QStringLiteral("CITY"),      QStringLiteral("STATE"),
                                              QStringLiteral("ZIP"),        QStringLiteral("HOMEPHONE"), QStringLiteral("MOBILEPHONE"),
                                              QStringLiteral("FAX"),        QStringLiteral("WORKPHONE")};
    static const QStringList personColumns = {QStringLiteral("EMail"), QStringLiteral("DearName")};
    auto joined = [](const QStringList& cols, const QString& pattern) {
        QStringList out;
        for (const QString& c : cols)
            out << pattern.arg(c);
        return out.join(QStringLiteral(", "));
    };
    ExecSQL(QStringLiteral("ALTER TABLE ClientInfo ADD Encrypted DM_TF"), false);
    ExecSQL(QStringLiteral("ALTER TABLE PersonInfo ADD Encrypted DM_TF"), false);
    ExecSQL(QStringLiteral("CREATE INDEX CLIENTINFO_IDX1 ON CLIENTINFO (ENCRYPTED)"), false);
    ExecSQL(QStringLiteral("CREATE INDEX PERSONINFO_IDX1 ON PERSONINFO (ENCRYPTED)"), false);
    ExecSQL(QStringLiteral("ALTER TABLE ReportArchive ADD Encrypted DM_TF, ADD Compressed DM_TF"), false);
    ExecSQL(QStringLiteral("CREATE DOMAIN DM_VARCHAR200 AS Varchar(200)"));
    ExecSQL(QStringLiteral("ALTER TABLE ClientInfo ") + joined(clientColumns, QStringLiteral("ADD TEMP_%1 DM_VARCHAR200")), false);
    ExecSQL(QStringLiteral("ALTER TABLE PersonInfo ") + joined(personColumns, QStringLiteral("ADD TEMP_%1 DM_VARCHAR200")), false);
    ExecSQL(QStringLiteral("ALTER TABLE VersionInfo ADD TEMP_Description DM_VARCHAR200"));
    ReConnect();
    ExecSQL(QStringLiteral("UPDATE ReportArchive SET Encrypted = \"F\", Compressed = \"F\""), false);
    ExecSQL(QStringLiteral("ALTER TRIGGER TRIG_CLIENTINFO_BU INACTIVE"), false);
    ExecSQL(QStringLiteral("DROP TRIGGER TRIG_PERSONINFO_BI"), false);
    ExecSQL(QStringLiteral("DROP TRIGGER TRIG_PERSONINFO_BU"));
    auto restoreTriggers = [this] {
        ExecSQL(QStringLiteral("ALTER TRIGGER TRIG_CLIENTINFO_BU ACTIVE"), false);
        if (!TriggerExists(QStringLiteral("TRIG_PERSONINFO_BU")))
            ExecSQL(QStringLiteral("CREATE TRIGGER TRIG_PERSONINFO_BU FOR PERSONINFO ACTIVE BEFORE UPDATE POSITION 0\rAS BEGIN\r"
                                   "  execute procedure ClientInfoChanged(New.CLIENT_ID);\rEND"),
                    false);
        if (!TriggerExists(QStringLiteral("TRIG_PERSONINFO_BI")))
            ExecSQL(QStringLiteral("CREATE TRIGGER TRIG_PERSONINFO_BI FOR PERSONINFO ACTIVE BEFORE INSERT POSITION 0\rAS BEGIN\r"
                                   "  IF (NEW.PERSON_ID IS NULL) THEN NEW.PERSON_ID = GEN_ID(GEN_PERSON_ID, 1);\r"
                                   "  IF (NEW.GENDER_ID IS NULL) THEN NEW.GENDER_ID = 0;\r"
                                   "  execute procedure ClientInfoChanged(New.CLIENT_ID);\rEND"));
        else
            FDBAccess.CommitDefault();
    };
    try {
        // Values travel as 48-byte binary texts so that no character-set conversion happens;
        // VARCHAR keeps them unpadded (a CHAR would pad them with zero bytes).
        const QString octets = QStringLiteral("TEMP_%1 = CAST(%1 AS VARCHAR(48) CHARACTER SET OCTETS)");
        ExecSQL(QStringLiteral("UPDATE ClientInfo SET Encrypted = \"F\""), false);
        ExecSQL(QStringLiteral("UPDATE PersonInfo SET Encrypted = \"F\""), false);
        ExecSQL(QStringLiteral("UPDATE ClientInfo SET ") + joined(clientColumns, octets), false);
        ExecSQL(QStringLiteral("UPDATE PersonInfo SET ") + joined(personColumns, octets), false);
        ExecSQL(QStringLiteral("UPDATE VersionInfo SET ") + octets.arg(QStringLiteral("Description")));
        ExecSQL(QStringLiteral("DROP INDEX SSNIDX1"), false);
        ExecSQL(QStringLiteral("ALTER TABLE ClientInfo ") + joined(clientColumns, QStringLiteral("DROP %1")), false);
        ExecSQL(QStringLiteral("ALTER TABLE PersonInfo ") + joined(personColumns, QStringLiteral("DROP %1")), false);
        ExecSQL(QStringLiteral("ALTER TABLE VersionInfo DROP Description"));
        ReConnect();
        ExecSQL(QStringLiteral("ALTER TABLE ClientInfo ") + joined(clientColumns, QStringLiteral("ADD %1 DM_VARCHAR200")), false);
        ExecSQL(QStringLiteral("ALTER TABLE PersonInfo ") + joined(personColumns, QStringLiteral("ADD %1 DM_VARCHAR200")), false);
        ExecSQL(QStringLiteral("ALTER TABLE VersionInfo ADD Description DM_VARCHAR200"));
        ReConnect();
        ExecSQL(QStringLiteral("UPDATE ClientInfo SET ") + joined(clientColumns, QStringLiteral("%1 = TEMP_%1")), false);
        ExecSQL(QStringLiteral("UPDATE PersonInfo SET ") + joined(personColumns, QStringLiteral("%1 = TEMP_%1")), false);
        ExecSQL(QStringLiteral("UPDATE VersionInfo SET Description = TEMP_Description"), false);
        ExecSQL(QStringLiteral("CREATE INDEX SSNIDX1 ON CLIENTINFO (SSN)"));
        ReConnect();
        ExecSQL(QStringLiteral("ALTER TABLE ClientInfo ") + joined(clientColumns, QStringLiteral("DROP TEMP_%1")), false);
        ExecSQL(QStringLiteral("ALTER TABLE PersonInfo ") + joined(personColumns, QStringLiteral("DROP TEMP_%1")), false);
        ExecSQL(QStringLiteral("ALTER TABLE VersionInfo DROP TEMP_Description"));
    } catch (...) {
        try {
            FDBAccess.RollbackDefault();
            restoreTriggers();
        } catch (const std::exception& e) {
            spdlog::error("TEncryptDataUpdate: restoring triggers failed: {}", e.what());
        }
        throw;
    }
    restoreTriggers();
}

// ---- 1050 - 1057 --------------------------------------------------------------------------
bool TGapAnalysisDollarIncome::RequiresUpdate() { return !FieldExists(kPensionInfo, QStringLiteral("NeedDollarClient")); }
void TGapAnalysisDollarIncome::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("ALTER TABLE PensionInfo ADD TaxNeutralIncomeNeedsMethod_ID DM_INTEGER, ADD NeedDollarClient DM_FLOAT, "
                           "ADD NeedDollarFirst DM_FLOAT, ADD NeedDollarBoth DM_FLOAT, ADD NeedDollarSurvivor DM_FLOAT"));
    ExecSQL(QStringLiteral("UPDATE PensionInfo SET TaxNeutralIncomeNeedsMethod_ID = 0, NeedDollarClient = 0, NeedDollarFirst = 0, "
                           "NeedDollarBoth = 0, NeedDollarSurvivor = 0"));
}

bool TTaxTierDistMethod::RequiresUpdate()
{
    return !FieldExists(kPersonInfo, QStringLiteral("TaxTierPriorityMethod_ID")) ||
           !FieldExists(kSavingsInfo, QStringLiteral("TaxTierPriorityMethod_ID")) ||
           !FieldExists(QStringLiteral("CashInfusionInfo"), QStringLiteral("TaxTierPriorityMethod_ID")) ||
           !FieldExists(kPensionInfo, QStringLiteral("SideFundTaxDistModel_ID")) ||
           !FieldExists(QStringLiteral("KnownIncomeInfo"), QStringLiteral("TaxTierPriorityMethod_ID"));
}
void TTaxTierDistMethod::UpdateDB(const TDBUpdateStatusMsg&)
{
    QStringList updates;
    for (const QString table : {kPersonInfo, QStringLiteral("KnownIncomeInfo"), kSavingsInfo, QStringLiteral("CashInfusionInfo")})
        if (!FieldExists(table, QStringLiteral("TaxTierPriorityMethod_ID"))) {
            ExecSQL(QStringLiteral("ALTER TABLE %1 ADD TaxTierPriorityMethod_ID DM_INTEGER").arg(table));
            updates << QStringLiteral("UPDATE %1 SET TaxTierPriorityMethod_ID = 0").arg(table);
        }
    if (!FieldExists(kPensionInfo, QStringLiteral("SideFundTaxDistModel_ID"))) {
        ExecSQL(QStringLiteral("ALTER TABLE PensionInfo ADD SideFundTaxDistModel_ID DM_INTEGER, ADD SideFundTaxDistTierCount DM_INTEGER, "
                               "ADD SideFundTaxDistTierValue DM_FLOAT"));
        updates << QStringLiteral("UPDATE PensionInfo SET SideFundTaxDistModel_ID = 0, SideFundTaxDistTierCount = 0, "
                                  "SideFundTaxDistTierValue = 0");
    }
    ReConnect();
    for (const QString& u : updates)
        ExecSQL(u);
}

bool TSSPercentTaxable::RequiresUpdate() { return !FieldExists(kPersonInfo, QStringLiteral("SSPercentTaxable")); }
void TSSPercentTaxable::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("ALTER TABLE PersonInfo ADD SSPercentTaxable DM_FLOAT"));
    ReConnect();
    ExecSQL(QStringLiteral("UPDATE PersonInfo SET SSPercentTaxable = 85"));
}

bool TGapMarginalTaxBracket::RequiresUpdate() { return !FieldExists(kPensionInfo, QStringLiteral("MarginalTaxBracket")); }
void TGapMarginalTaxBracket::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("ALTER TABLE PensionInfo ADD MarginalTaxBracket DM_FLOAT"));
    ReConnect();
    ExecSQL(QStringLiteral("UPDATE PensionInfo SET MarginalTaxBracket = 25"));
}

// ---- 1054 -------------------------------------------------------------------------------
struct DeductionItem {
    const char* name;
    const char* column;
};
const DeductionItem kSec125Items[] = {{"Major Medical", "Sec125_Medical"},       {"Dental", "Sec125_Dental"},
                                      {"Orthodontia", "Sec125_Ortho"},           {"Vision", "Sec125_Vision"},
                                      {"Long Term Disability", "Sec125_LTD"},    {"Cancer Insurance", "Sec125_CancerIns"},
                                      {"Term Life Insurance", "Sec125_LifeIns"}, {"Deductible/Co-Pays", "Sec125_CoPays"},
                                      {"Child Care", "Sec125_ChildCare"},        {"Other", "Sec125_Other"}};
const DeductionItem kAfterTaxItems[] = {{"After-Tax Retirement", "AfterTax_Retire"},
                                        {"Union Dues", "AfterTax_UnionDues"},
                                        {"Credit Union", "AfterTax_CreditUnion"},
                                        {"Major Medical", "AfterTax_Medical"},
                                        {"Dental", "AfterTax_Dental"},
                                        {"Orthodontia", "AfterTax_Ortho"},
                                        {"Vision", "AfterTax_Vision"},
                                        {"Long Term Disability", "AfterTax_LTD"},
                                        {"Cancer Insurance", "AfterTax_CancerIns"},
                                        {"Term Life Insurance", "AfterTax_LifeIns"},
                                        {"Deductibles/Co-Pays", "AfterTax_CoPays"},
                                        {"Child Care", "AfterTax_ChildCare"},
                                        {"Other Deduction(s)", "AfterTax_Other"}};

template <size_t N> void writeDeductionLists(TBaseQARNDBUpgrade&, TDBAccess& access, const DeductionItem (&items)[N], const QString& target)
{
    QStringList columns;
    for (const auto& i : items)
        columns << QLatin1String(i.column);
    auto rows = access.CreateCursor(nullptr,
                                    QStringLiteral("select Paycheck_ID, %1 from PaycheckInfo").arg(columns.join(QLatin1Char(','))));
    std::vector<std::pair<std::int64_t, QString>> lists;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        bool any = false;
        QString text;
        for (size_t k = 0; k < N; ++k) {
            const double amount = rows->Field(static_cast<int>(k) + 1).AsDouble();
            any = any || amount > 0;
            text += core::Format(QStringLiteral("%s,%.2f"), {core::URLEncodeText(QLatin1String(items[k].name)), amount}) +
                    QStringLiteral("\r\n");
        }
        if (any)
            lists.emplace_back(rows->Field(0).AsInt64(), text);
    }
    rows.reset();
    for (const auto& [id, text] : lists)
        for (const QString table : {QStringLiteral("PaycheckInfo"), QStringLiteral("AltPaycheckInfo")}) {
            auto upd = access.CreateDSQL(nullptr, QStringLiteral("update %1 set %2 = :Items where Paycheck_ID = :Id").arg(table, target));
            upd->ParamByName(QStringLiteral("Items")).SetAsString(text);
            upd->ParamByName(QStringLiteral("Id")).SetAsInteger(id);
            upd->Execute();
        }
}

bool TPaycheck125AndAfterTaxLists::RequiresUpdate() { return !FieldExists(QStringLiteral("PaycheckInfo"), QStringLiteral("Sec125Items")); }
void TPaycheck125AndAfterTaxLists::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("ALTER TABLE PaycheckInfo ADD Sec125Items DM_MEMO, ADD AfterTaxItems DM_MEMO"), false);
    if (!FieldExists(QStringLiteral("PaycheckInfo"), QStringLiteral("SP_AfterAfterTax")))
        ExecSQL(QStringLiteral("ALTER TABLE PaycheckInfo ADD SP_AfterAfterTax DM_TF"), false);
    ExecSQL(QStringLiteral("ALTER TABLE AltPaycheckInfo ADD Sec125Items DM_MEMO, ADD AfterTaxItems DM_MEMO"), false);
    ExecSQL(QStringLiteral("ALTER TABLE EmployerInfo ADD SP_AfterAfterTax DM_TF"));
    ReConnect();
    ExecSQL(QStringLiteral("UPDATE PaycheckInfo SET SP_AfterAfterTax = \"F\""), false);
    ExecSQL(QStringLiteral("UPDATE EmployerInfo SET SP_AfterAfterTax = \"F\""));
    writeDeductionLists(*this, FDBAccess, kSec125Items, QStringLiteral("Sec125Items"));
    writeDeductionLists(*this, FDBAccess, kAfterTaxItems, QStringLiteral("AfterTaxItems"));
    FDBAccess.CommitDefault();
}

bool TPaycheckContribMethod::RequiresUpdate() { return !FieldExists(QStringLiteral("PaycheckInfo"), QStringLiteral("TSAContribConfig")); }
void TPaycheckContribMethod::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("ALTER TABLE PaycheckInfo ADD TSAContribConfig DM_INTEGER, ADD Four57ContribConfig DM_INTEGER"));
    ReConnect();
    ExecSQL(QStringLiteral("UPDATE PaycheckInfo SET TSAContribConfig = 0, Four57ContribConfig = 0"));
}

bool TRMDComparison::RequiresUpdate() { return !FieldExists(QStringLiteral("RMDInfo"), QStringLiteral("RMDCalcType_ID")); }
void TRMDComparison::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("ALTER TABLE RMDInfo ADD RMDCalcType_ID DM_INTEGER, ADD CompareType_ID DM_INTEGER"), false);
    ExecSQL(QStringLiteral("ALTER TABLE RMDInfo ADD QuickMatch_StartAge DM_Integer, ADD QuickMatch_MatchAge DM_Integer, "
                           "ADD QuickMatch_COLA DM_Float"),
            false);
    ExecSQL(QStringLiteral("ALTER TABLE RMDInfo ADD CustomDist_StartAge DM_Integer, ADD CustomDist_EndAge DM_Integer, "
                           "ADD CustomDist_Value DM_Float"));
    if (FieldExists(QStringLiteral("RMDInfo"), QStringLiteral("DOB")))
        ExecSQL(QStringLiteral("ALTER TABLE RMDInfo DROP DOB"));
    ReConnect();
    ExecSQL(QStringLiteral("UPDATE RMDInfo SET RMDCalcType_ID = 0, CompareType_ID = 0, QuickMatch_StartAge = 65, QuickMatch_MatchAge = 95, "
                           "CustomDist_StartAge = 65, CustomDist_EndAge = 95, CustomDist_Value = 50000"));
}

bool TSavingsHasRMD::RequiresUpdate() { return !FieldExists(kSavingsInfo, QStringLiteral("RMDRequired")); }
void TSavingsHasRMD::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("ALTER TABLE SavingsInfo ADD RMDRequired DM_TF"));
    ReConnect();
    ExecSQL(QStringLiteral("UPDATE SavingsInfo SET RMDRequired = \"T\""));
}

// ---- 1058 -------------------------------------------------------------------------------
bool TAdditionalClientInfo::RequiresUpdate() { return !FieldExists(QStringLiteral("ClientInfo"), QStringLiteral("SPOUSE_SSN")); }
void TAdditionalClientInfo::UpdateDB(const TDBUpdateStatusMsg& aStatus)
{
    ExecSQL(QStringLiteral("ALTER TRIGGER TRIG_CLIENTINFO_BU ACTIVE BEFORE INSERT POSITION 0\rAS BEGIN\r"
                           "  execute procedure ClientInfoChanged(New.CLIENT_ID);\rEND"),
            false);
    if (!DomainExists(QStringLiteral("DM_VARCHAR50")))
        ExecSQL(QStringLiteral("CREATE DOMAIN DM_VARCHAR50 AS Varchar(50)"));
    ExecSQL(QStringLiteral("ALTER TABLE ClientInfo ADD SPOUSE_SSN DM_VARCHAR200, ADD SPOUSE_LASTNAME DM_VARCHAR200, "
                           "ADD MARITAL_STATUS DM_INTEGER, ADD REPRESENTATIVE DM_VARCHAR200, ADD CLIENT_NUMBER DM_VARCHAR200"),
            false);
    PointColumnAtDomain(QStringLiteral("PERSONINFO"), QStringLiteral("SALUTATION"), QStringLiteral("DM_VARCHAR200"), false);
    ExecSQL(QStringLiteral("ALTER TABLE CLIENTINFO ALTER CUSTOM1 TYPE DM_VARCHAR200, ALTER CUSTOM2 TYPE DM_VARCHAR200, "
                           "ALTER CUSTOM3 TYPE DM_VARCHAR200"),
            false);
    ExecSQL(QStringLiteral("ALTER TABLE PersonInfo ADD CELLPHONE DM_VARCHAR200, ADD WORKPHONE DM_VARCHAR200, "
                           "ADD WORKPHONEEXT DM_VARCHAR200, ADD MIDDLE_INITIAL DM_VARCHAR50, ADD CITIZENSHIP DM_VARCHAR200, "
                           "ADD COUNTRY_OF_RES DM_VARCHAR200"));
    ReConnect();
    ExecSQL(QStringLiteral("UPDATE ClientInfo SET MARITAL_STATUS = 1"));
    struct Client {
        std::int64_t id;
        TDBValue lastName, mobile, work;
    };
    std::vector<Client> clients;
    {
        auto q = CreateCursor(QStringLiteral("select Client_ID, LastName, MobilePhone, WorkPhone from ClientInfo"));
        for (q->First(); !q->Eof(); q->Next())
            clients.push_back({q->Field(0).AsInt64(), q->Field(1), q->Field(2), q->Field(3)});
    }
    int handled = 0;
    for (const Client& c : clients) {
        if (!c.work.AsString().isEmpty() || !c.mobile.AsString().isEmpty()) {
            auto has = CreateCursor(
                QStringLiteral("select first 1 Person_ID from PersonInfo where Client_ID = :Id and Person_Type_ID = 0"));
            has->ParamByName(QStringLiteral("Id")).SetAsInteger(c.id);
            has->First();
            const bool hasClient = !has->Eof();
            has.reset();
            if (hasClient) {
                auto upd = CreateDSQL(QStringLiteral("update PersonInfo set WorkPhone = :Work, CellPhone = :Cell where Client_ID = :Id"));
                upd->ParamByName(QStringLiteral("Work")) = c.work;
                upd->ParamByName(QStringLiteral("Cell")) = c.mobile;
                upd->ParamByName(QStringLiteral("Id")).SetAsInteger(c.id);
                upd->Execute();
            }
        }
        auto name = CreateDSQL(QStringLiteral("update ClientInfo set SPOUSE_LASTNAME = :Name where Client_ID = :Id"));
        name->ParamByName(QStringLiteral("Name")) = c.lastName;
        name->ParamByName(QStringLiteral("Id")).SetAsInteger(c.id);
        name->Execute();
        if (++handled % 10 == 0 && aStatus)
            aStatus(QStringLiteral("Processed Record #%1").arg(handled));
    }
    ExecSQL(QStringLiteral("UPDATE ClientInfo SET WorkPhone = '', MobilePhone = ''"));
}

bool TEmployerContactInfo::RequiresUpdate() { return !FieldExists(QStringLiteral("EmployerInfo"), QStringLiteral("Address")); }
void TEmployerContactInfo::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("ALTER TABLE EmployerInfo ADD Address DM_MEMO, ADD City DM_VARCHAR50, ADD State DM_VARCHAR10, "
                           "ADD ZipCode DM_VARCHAR10, ADD ContactName DM_VARCHAR50, ADD ContactPhone DM_VARCHAR20, "
                           "ADD ContactPhoneExt DM_VARCHAR10, ADD Notes DM_MEMO"));
}

bool TUpdateReportArchiveID::RequiresUpdate()
{
    const auto top = QueryValue(QStringLiteral("select max(REPORTARCHIVE_ID) from ReportArchive"));
    return !top.isNull() && FDBAccess.GeneratorValue(QStringLiteral("GEN_REPORTARCHIVE_ID"), 0) < top.toInt64();
}
void TUpdateReportArchiveID::UpdateDB(const TDBUpdateStatusMsg&)
{
    const auto top = QueryValue(QStringLiteral("select max(REPORTARCHIVE_ID) from ReportArchive"));
    ExecSQL(QStringLiteral("SET GENERATOR GEN_REPORTARCHIVE_ID TO %1").arg(top.toInt64()));
}

} // namespace

void AddSchemaSteps1031To1060(std::vector<TDBUpgradeClass>& list)
{
    list.insert(list.end(), {
                                QARN_DB_UPGRADE_CLASS(TImportSettingsTable),
                                QARN_DB_UPGRADE_CLASS(TRestoreGenerators),
                                QARN_DB_UPGRADE_CLASS(TFixCustomPlansTable),
                                QARN_DB_UPGRADE_CLASS(TMEA457DoubleUpOptions),
                                QARN_DB_UPGRADE_CLASS(TRothFK),
                                QARN_DB_UPGRADE_CLASS(TPayProjectionActs),
                                QARN_DB_UPGRADE_CLASS(TPersonDCDistMethod),
                                QARN_DB_UPGRADE_CLASS(TRetireDistInfoFields),
                                QARN_DB_UPGRADE_CLASS(TCollegeTables),
                                QARN_DB_UPGRADE_CLASS(TEmployerFileRaiseCheckNo),
                                QARN_DB_UPGRADE_CLASS(TDBFASMethod),
                                QARN_DB_UPGRADE_CLASS(TGapAnalaysisIncMonthlySavings),
                                QARN_DB_UPGRADE_CLASS(TRateOfReturnTbl),
                                QARN_DB_UPGRADE_CLASS(TCustomTSPAllocTbl),
                                QARN_DB_UPGRADE_CLASS(TDBKnownIncome),
                                QARN_DB_UPGRADE_CLASS(TGapTaxationModel),
                                QARN_DB_UPGRADE_CLASS(TClientModifiedTriggers),
                                QARN_DB_UPGRADE_CLASS(TSeventy2TDBUpdate),
                                QARN_DB_UPGRADE_CLASS(TEncryptDataUpdate),
                                QARN_DB_UPGRADE_CLASS(TGapAnalysisDollarIncome),
                                QARN_DB_UPGRADE_CLASS(TTaxTierDistMethod),
                                QARN_DB_UPGRADE_CLASS(TSSPercentTaxable),
                                QARN_DB_UPGRADE_CLASS(TGapMarginalTaxBracket),
                                QARN_DB_UPGRADE_CLASS(TPaycheck125AndAfterTaxLists),
                                QARN_DB_UPGRADE_CLASS(TPaycheckContribMethod),
                                QARN_DB_UPGRADE_CLASS(TRMDComparison),
                                QARN_DB_UPGRADE_CLASS(TSavingsHasRMD),
                                QARN_DB_UPGRADE_CLASS(TAdditionalClientInfo),
                                QARN_DB_UPGRADE_CLASS(TEmployerContactInfo),
                                QARN_DB_UPGRADE_CLASS(TUpdateReportArchiveID),
                            });
}

} // namespace qarn::db
