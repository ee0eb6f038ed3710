// Schema-upgrade steps 1100 to 1129 of the client database.
#include "core/invariant_text.h"
#include "core/mem_ini.h"
#include "db/steps/late_schema_steps.h"

namespace qarn::db {

namespace {

QARN_DB_STEP(TDefaultPersonInfoValues, 1100, "Default Person Info Field Values");
QARN_DB_STEP(TClientFederalAddIncome, 1101, "Client Federal Add Incomes");
QARN_DB_STEP(TVodoredEduTable, 1102, "Add Pension Max table");
QARN_DB_STEP(TSettingsInfoTable, 1103, "Create Settings Info Table");
QARN_DB_STEP(TGroupHistTable, 1104, "Create Group Historical Table");
QARN_DB_STEP(TGroupHistDescription, 1105, "Add Description to Group Historical Table");
QARN_DB_STEP(TGroupHistGenerator, 1106, "Add Generator to Group Historical Table");
QARN_DB_STEP(TTSPRothAct, 1107, "TSP Roth Account");
QARN_DB_STEP(TFed1040UseYTD, 1109, "Federal 1040 YTD Option");
QARN_DB_STEP(TFed1040UpdateClientSpouseAnnuals, 1110, "Set default values for 1040 fields");
QARN_DB_STEP(TGapAnalysisBudget, 1111, "Gap Analysis Budget");
QARN_DB_STEP(TFixERConfigMemoField, 1112, "Fix Employer Config");
QARN_DB_STEP(TReportLogTable, 1113, "Report Log");
QARN_DB_STEP(TPersonFERSMilitarySvc, 1114, "FERS Military Service");
QARN_DB_STEP(TIntCalcDatesAndTaxes, 1115, "Interest Calculator Dates and Taxes");
QARN_DB_STEP(TGapLifeExpectPercentileAndRothAct, 1116, "Life Expectancy Percentile Option and Roth Account");
QARN_DB_STEP(TTSPAllocationUpdate, 1117, "Update TSP Allocation");
QARN_DB_STEP(TAddSocialSecurityCalcTable, 1118, "Create Social Security Calculation Table");
QARN_DB_STEP(TRemoveSplitAnnuityAnd9024Tables, 1119, "Remove old tables (Split Annuity and 90/24 Client Data)");
QARN_DB_STEP(TGapAnalysisDefaultCashActOptions, 1120, "Gap Analysis Default Distribution Otpions");
QARN_DB_STEP(TKnownIncomePercentToSave, 1121, "Known Income Accounts--Save Percent");
QARN_DB_STEP(TSocialSecurityCalcTableUpdate, 1122, "Social Security Timing");
QARN_DB_STEP(TFERSSuppHasCOLA, 1123, "FERS Supplement COLA");
QARN_DB_STEP(TKnownIncomeActOwner, 1124, "Known Income Account Owner");
QARN_DB_STEP(TPersonSocialSecurityModel, 1125, "Social Security Model");
QARN_DB_STEP(TPersonDBDivorceReduction, 1126, "DB Plan Divorce Reduction");
QARN_DB_STEP(TPersonProfitSharingEmployeeClass, 1127, "Profit Sharing Employee Class");
QARN_DB_STEP(TImportSettingsInfoPK, 1128, "Add primary key to ImportSettingsInfo");
QARN_DB_STEP(TSavingsInfoInheritedRMD, 1129, "Retirement Investments Inherited RMD");

const QString kClientInfoChanged = QStringLiteral("\r  EXECUTE PROCEDURE ClientInfoChanged(NEW.CLIENT_ID);\r");

// ---- 1100 -------------------------------------------------------------------------------
bool TDefaultPersonInfoValues::RequiresUpdate() { return true; }
void TDefaultPersonInfoValues::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("update PersonInfo set MilitarySvcDepMade = 'F' where MilitarySvcDepMade is null"), false);
    ExecSQL(QStringLiteral("update PersonInfo set DB_DROP_Balance_Known = 'F' where DB_DROP_Balance_Known is null"), false);
    ExecSQL(QStringLiteral("update PersonInfo set CalcYearsInPlan = 'T' where CalcYearsInPlan is null"), false);
    ExecSQL(QStringLiteral("update PersonInfo set FEDFERSVATitle38Worker = 'F' where FEDFERSVATitle38Worker is null"));
}

// ---- 1101 -------------------------------------------------------------------------------
bool TClientFederalAddIncome::RequiresUpdate()
{
    return !FieldExists(QStringLiteral("PaycheckFederalInfo"), QStringLiteral("IncludeClientAnnual"));
}
void TClientFederalAddIncome::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("update PaycheckFederalInfo set IncludeSpouseAnnual = 'F' where IncludeSpouseAnnual is null"));
    ExecSQL(QStringLiteral("ALTER TABLE PaycheckFederalInfo ADD IncludeClientAnnual DM_TF, ADD ClientAnnualIncome DM_FLOAT, "
                           "ADD ClientAnnualFedTaxes DM_FLOAT, ADD ClientAnnualStateTaxes DM_FLOAT"));
    ReConnect();
    ExecSQL(QStringLiteral("update PaycheckFederalInfo set IncludeClientAnnual = 'F' where IncludeClientAnnual is null"));
}

// ---- 1102 -------------------------------------------------------------------------------
bool TVodoredEduTable::RequiresUpdate() { return !TableExists(QStringLiteral("VodoredEduInfo")); }
void TVodoredEduTable::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("CREATE TABLE VodoredEduInfo (VODOREDEDU_ID DM_KEY NOT NULL, CLIENT_ID DM_KEY NOT NULL, DATA DM_MEMO)"));
    ExecSQL(
        QStringLiteral("ALTER TABLE VodoredEduInfo ADD CONSTRAINT VodoredEduInfo_PK PRIMARY KEY (VodoredEdu_ID), "
                       "ADD CONSTRAINT VodoredEduInfo_FK1 FOREIGN KEY (CLIENT_ID) REFERENCES CLIENTINFO (CLIENT_ID) ON DELETE CASCADE"));
    AddGeneratorTrigger(QStringLiteral("VodoredEduInfo"), QStringLiteral("VodoredEdu_ID"), kClientInfoChanged, false);
    ExecSQL(QStringLiteral("CREATE TRIGGER VodoredEduInfo_BU FOR VodoredEduInfo ACTIVE BEFORE UPDATE\rAS BEGIN\r"
                           "  EXECUTE PROCEDURE ClientInfoChanged(New.CLIENT_ID);\rEND"));
}

// ---- 1103 -------------------------------------------------------------------------------
bool TSettingsInfoTable::RequiresUpdate() { return !TableExists(QStringLiteral("SettingsInfo")); }
void TSettingsInfoTable::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("CREATE TABLE SettingsInfo (SETTINGS_ID DM_KEY NOT NULL, DATA DM_MEMO)"));
    ExecSQL(QStringLiteral("ALTER TABLE SettingsInfo ADD CONSTRAINT SettingsInfo_PK PRIMARY KEY (Settings_ID)"));
}

// ---- 1104 -------------------------------------------------------------------------------
bool TGroupHistTable::RequiresUpdate() { return !TableExists(QStringLiteral("GroupHist")); }
void TGroupHistTable::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("CREATE TABLE GroupHist (GROUPHIST_ID DM_KEY NOT NULL, DATA DM_BINARY)"));
    ExecSQL(QStringLiteral("ALTER TABLE GroupHist ADD CONSTRAINT GroupHist_PK PRIMARY KEY (GroupHist_ID)"));
}

// ---- 1105 -------------------------------------------------------------------------------
bool TGroupHistDescription::RequiresUpdate() { return !FieldExists(QStringLiteral("GroupHist"), QStringLiteral("Description")); }
void TGroupHistDescription::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("ALTER TABLE GroupHist ADD Description DM_VARCHAR50"));
}

// ---- 1106 -------------------------------------------------------------------------------
bool TGroupHistGenerator::RequiresUpdate() { return !GeneratorExists(QStringLiteral("GEN_GROUPHIST_ID")); }
void TGroupHistGenerator::UpdateDB(const TDBUpdateStatusMsg&)
{
    AddGeneratorTrigger(QStringLiteral("GROUPHIST"), QStringLiteral("GROUPHIST_ID"));
}

// ---- 1107 -------------------------------------------------------------------------------
bool TTSPRothAct::RequiresUpdate() { return !FieldExists(QStringLiteral("TSPAllocInfo"), QStringLiteral("RothAllocation")); }
void TTSPRothAct::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("ALTER TABLE PersonInfo ADD FedTSPUseRothAct DM_TF, ADD FedTSPRothBalance DM_FLOAT, "
                           "ADD FedTSPRothPercent DM_FLOAT, ADD FedTSPRothDollar DM_FLOAT"));
    ExecSQL(QStringLiteral("ALTER TABLE TSPAllocInfo ADD RothAllocation DM_FLOAT, ADD RothBalance DM_FLOAT, "
                           "ADD RothContribDollar DM_FLOAT, ADD RothContribPercent DM_FLOAT"));
    ExecSQL(QStringLiteral(
        "ALTER TABLE TSPCustomAllocInfo ADD RothBalance DM_FLOAT, ADD RothContribDollar DM_FLOAT, ADD RothContribPercent DM_FLOAT"));
    ExecSQL(
        QStringLiteral("update PersonInfo set FedTSPUseRothAct = 'T', FedTSPRothBalance = 0, FedTSPRothPercent = 0, FedTSPRothDollar = 0"));
    ExecSQL(QStringLiteral("update TSPAllocInfo set RothAllocation = 0, RothBalance = 0, RothContribDollar = 0, RothContribPercent = 0"));
    ExecSQL(QStringLiteral("update TSPCustomAllocInfo set RothBalance = 0, RothContribDollar = 0, RothContribPercent = 0"));
}

// ---- 1109 -------------------------------------------------------------------------------
bool TFed1040UseYTD::RequiresUpdate() { return !FieldExists(QStringLiteral("PaycheckFederalInfo"), QStringLiteral("UseYTDValues")); }
void TFed1040UseYTD::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("update PaycheckFederalInfo set IncludeClientAnnual = 'F', IncludeSpouseAnnual = 'F' "
                           "where IncludeClientAnnual is null and IncludeSpouseAnnual is null"));
    ExecSQL(QStringLiteral("update PaycheckFederalInfo set IncludeClientAnnual = 'F' where IncludeClientAnnual is null"));
    ExecSQL(QStringLiteral("update PaycheckFederalInfo set IncludeSpouseAnnual = 'F' where IncludeSpouseAnnual is null"));
    ExecSQL(QStringLiteral("ALTER TABLE PaycheckFederalInfo ADD UseYTDValues DM_TF"));
    ReConnect();
    ExecSQL(QStringLiteral("update PaycheckFederalInfo set UseYTDValues = 'T'"));
}

// ---- 1110 -------------------------------------------------------------------------------
bool TFed1040UpdateClientSpouseAnnuals::RequiresUpdate()
{
    return QueryValue(
               QStringLiteral("select count(*) from PaycheckFederalInfo where IncludeClientAnnual is null or IncludeSpouseAnnual is null"))
               .toInt() > 0;
}
void TFed1040UpdateClientSpouseAnnuals::UpdateDB(const TDBUpdateStatusMsg&)
{
    // Every combination of nulls, widest first, so each row is filled in one pass.
    const QStringList groups[] = {
        {"UseYTDValues", "IncludeClientAnnual", "IncludeSpouseAnnual"},
        {"UseYTDValues", "IncludeClientAnnual"},
        {"UseYTDValues", "IncludeSpouseAnnual"},
        {"IncludeClientAnnual", "IncludeSpouseAnnual"},
        {"UseYTDValues"},
        {"IncludeClientAnnual"},
        {"IncludeSpouseAnnual"},
    };
    for (const QStringList& columns : groups) {
        QStringList sets, conditions;
        for (const QString& c : columns) {
            sets << c + QStringLiteral(" = 'F'");
            conditions << c + QStringLiteral(" is null");
        }
        ExecSQL(QStringLiteral("update PaycheckFederalInfo set ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" where ") +
                conditions.join(QStringLiteral(" and ")));
    }
}

// ---- 1111 -------------------------------------------------------------------------------
bool TGapAnalysisBudget::RequiresUpdate() { return !FieldExists(QStringLiteral("PensionInfo"), QStringLiteral("RetireBudget")); }
void TGapAnalysisBudget::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("ALTER TABLE PensionInfo ADD RetireBudget DM_MEMO"));
}

// ---- 1112 -------------------------------------------------------------------------------
bool TFixERConfigMemoField::RequiresUpdate()
{
    return FieldExists(QStringLiteral("Paycheckinfo"), QStringLiteral("stallow")) ||
           FieldExists(QStringLiteral("Paycheckinfo"), QStringLiteral("localtax")) ||
           FieldExists(QStringLiteral("altpaycheckinfo"), QStringLiteral("stallow")) || TableExists(QStringLiteral("paycheckprojinfo")) ||
           TableExists(QStringLiteral("paycheckprojyearsinfo")) || GeneratorExists(QStringLiteral("GEN_PAYCHECKPROJ_ID")) ||
           GeneratorExists(QStringLiteral("GEN_PAYCHECKPROJYEARS_ID")) ||
           QueryValue(QStringLiteral("select count(*) from EmployerInfo where config is null")).toInt() > 0;
}
void TFixERConfigMemoField::UpdateDB(const TDBUpdateStatusMsg&)
{
    struct Row {
        core::Variant id;
        QString text;
    };
    std::vector<Row> rows;
    {
        auto cursor = CreateCursor(QStringLiteral(
            "select Employer_ID, LocalTaxMethod_ID, LocalTaxDefault, LocalTaxRounding_ID, SubtractLocalAfter125, "
            "SubtractLocalAfter457, SubtractLocalAfterPreTax, SubtractLocalAfterTSA from EmployerInfo where config is null"));
        auto flag = [&](int i) { return cursor->Field(i).AsString().trimmed().compare(QStringLiteral("T"), Qt::CaseInsensitive) == 0; };
        for (cursor->First(); !cursor->Eof(); cursor->Next()) {
            core::MemIni ini;
            ini.WriteInteger(QStringLiteral("LocalTax"), QStringLiteral("Count"), 1);
            const QString s = QStringLiteral("LocalTax0");
            ini.WriteString(s, QStringLiteral("Name"), QStringLiteral("Local Tax"));
            ini.WriteInteger(s, QStringLiteral("Method"), cursor->Field(1).AsInteger());
            ini.WriteFloat(s, QStringLiteral("Value"), cursor->Field(2).AsDouble());
            ini.WriteBool(s, QStringLiteral("Round"), cursor->Field(3).AsInteger() != 0);
            ini.WriteBool(s, QStringLiteral("ShowPrompt"), true);
            ini.WriteBool(s, QStringLiteral("After125"), flag(4));
            ini.WriteBool(s, QStringLiteral("AfterTSA"), flag(5));
            ini.WriteBool(s, QStringLiteral("After457"), flag(6));
            ini.WriteBool(s, QStringLiteral("AfterPension"), flag(7));
            rows.push_back({core::Variant(static_cast<std::int64_t>(cursor->Field(0).AsInteger())), ini.GetText()});
        }
    }
    for (const Row& row : rows) {
        const QByteArray text = row.text.toLatin1();
        FDBAccess.SetFieldFromStream(QStringLiteral("EmployerInfo"), QStringLiteral("Employer_ID"), row.id, QStringLiteral("Config"), &text,
                                     false);
    }
    if (FieldExists(QStringLiteral("paycheckinfo"), QStringLiteral("stallow")))
        ExecSQL(QStringLiteral("ALTER TABLE paycheckinfo DROP stallow"));
    if (FieldExists(QStringLiteral("paycheckinfo"), QStringLiteral("localtax")))
        ExecSQL(QStringLiteral("ALTER TABLE paycheckinfo DROP localtax"));
    if (FieldExists(QStringLiteral("altpaycheckinfo"), QStringLiteral("stallow")))
        ExecSQL(QStringLiteral("ALTER TABLE altpaycheckinfo DROP stallow"));
    if (TableExists(QStringLiteral("paycheckprojinfo")))
        ExecSQL(QStringLiteral("DROP TABLE paycheckprojinfo"));
    if (TableExists(QStringLiteral("paycheckprojyearsinfo")))
        ExecSQL(QStringLiteral("DROP TABLE paycheckprojyearsinfo"));
    if (GeneratorExists(QStringLiteral("GEN_PAYCHECKPROJ_ID")))
        ExecSQL(QStringLiteral("DROP GENERATOR GEN_PAYCHECKPROJ_ID"));
    if (GeneratorExists(QStringLiteral("GEN_PAYCHECKPROJYEARS_ID")))
        ExecSQL(QStringLiteral("DROP GENERATOR GEN_PAYCHECKPROJYEARS_ID"));
    // The Config writes are committed with the removals; commit them when nothing was removed.
    FDBAccess.CommitDefault();
}

// ---- 1113 -------------------------------------------------------------------------------
bool TReportLogTable::RequiresUpdate() { return !TableExists(QStringLiteral("ReportLogInfo")); }
void TReportLogTable::UpdateDB(const TDBUpdateStatusMsg&)
{
    if (!TableExists(QStringLiteral("ReportLogInfo"))) {
        ExecSQL(QStringLiteral(
            "CREATE TABLE ReportLogInfo (ReportLog_ID DM_KEY NOT NULL, Client_ID DM_KEY, Report_Timestamp DM_DATETIME, ReportType DM_VARCHAR30)"));
        ExecSQL(
            QStringLiteral("ALTER TABLE ReportLogInfo ADD CONSTRAINT ReportLogInfo_PK PRIMARY KEY (ReportLog_ID), "
                           "ADD CONSTRAINT ReportLogInfo_FK1 FOREIGN KEY (CLIENT_ID) REFERENCES CLIENTINFO (CLIENT_ID) ON DELETE CASCADE"));
    }
    if (!GeneratorExists(QStringLiteral("GEN_ReportLog_ID")))
        AddGeneratorTrigger(QStringLiteral("ReportLogInfo"), QStringLiteral("ReportLog_ID"));
}

// ---- 1114 -------------------------------------------------------------------------------
bool TPersonFERSMilitarySvc::RequiresUpdate() { return FieldExists(QStringLiteral("PersonInfo"), QStringLiteral("MilitaryYOS")); }
void TPersonFERSMilitarySvc::UpdateDB(const TDBUpdateStatusMsg&)
{
    if (FieldExists(QStringLiteral("PersonInfo"), QStringLiteral("MilitaryYOS")))
        ExecSQL(QStringLiteral("ALTER TABLE PersonInfo ALTER MilitaryYOS TO MilitaryYOSUnpurchased"));
    if (!FieldExists(QStringLiteral("PersonInfo"), QStringLiteral("MilitaryYOSPurchased")))
        ExecSQL(QStringLiteral("ALTER TABLE PersonInfo ADD MilitaryYOSPurchased DM_FLOAT"));
}

// ---- 1115 -------------------------------------------------------------------------------
bool TIntCalcDatesAndTaxes::RequiresUpdate()
{
    return !(FieldExists(QStringLiteral("InterestCalcInfo"), QStringLiteral("StartDate")) &&
             FieldExists(QStringLiteral("InterestCalcInfo"), QStringLiteral("EndDate")) &&
             FieldExists(QStringLiteral("InterestCalcInfo"), QStringLiteral("TaxRate")));
}
void TIntCalcDatesAndTaxes::UpdateDB(const TDBUpdateStatusMsg&)
{
    const std::pair<const char*, const char*> columns[] = {{"StartDate", "DM_INTEGER"}, {"EndDate", "DM_INTEGER"}, {"TaxRate", "DM_FLOAT"}};
    for (const auto& [name, domain] : columns)
        if (!FieldExists(QStringLiteral("InterestCalcInfo"), QLatin1String(name)))
            ExecSQL(QStringLiteral("ALTER TABLE InterestCalcInfo ADD %1 %2").arg(QLatin1String(name), QLatin1String(domain)));
}

// ---- 1116 -------------------------------------------------------------------------------
bool TGapLifeExpectPercentileAndRothAct::RequiresUpdate()
{
    return !FieldExists(QStringLiteral("PersonInfo"), QStringLiteral("LifeExpectPercentile"));
}
void TGapLifeExpectPercentileAndRothAct::UpdateDB(const TDBUpdateStatusMsg&)
{
    if (!RequiresUpdate())
        return;
    ExecSQL(QStringLiteral(
        "ALTER TABLE PersonInfo ADD LifeExpectPercentile DM_FLOAT, ADD DCEERothContribMethod_ID DM_INTEGER, "
        "ADD DCEERothElective DM_FLOAT, ADD DCEERothElectiveDollar DM_FLOAT, ADD DCEERothContribIncMethod_ID DM_INTEGER, "
        "ADD DCEERothContribIncTerm DM_INTEGER, ADD DCEERothContribIncPercent DM_FLOAT, ADD DCEERothContribIncDollar DM_FLOAT, "
        "ADD DCEERothContribIncPercentage DM_FLOAT, ADD DCEERothContribChangeType_ID DM_INTEGER, ADD DCEERothContribChangeDetails DM_MEMO"));
    ReConnect();
    ExecSQL(QStringLiteral("update PersonInfo set LifeExpectPercentile = 60"));
}

// ---- 1117 -------------------------------------------------------------------------------
bool TTSPAllocationUpdate::RequiresUpdate() { return !FieldExists(QStringLiteral("tspcustomallocinfo"), QStringLiteral("allocation")); }
void TTSPAllocationUpdate::UpdateDB(const TDBUpdateStatusMsg&)
{
    if (!RequiresUpdate())
        return;
    ExecSQL(QStringLiteral("ALTER TABLE tspcustomallocinfo ADD allocation DM_FLOAT, ADD rothallocation DM_FLOAT"));
    ExecSQL(QStringLiteral("update tspcustomallocinfo set allocation = 0, rothallocation = 0"));
    ExecSQL(QStringLiteral("ALTER TABLE tspallocinfo ADD tempalloc DM_FLOAT"));
    ReConnect();
    const QString model2 = QStringLiteral("(select p.FedTSPModel_ID from PersonInfo p where p.Person_ID = %1.Person_ID) = 2");
    const QString percentPerson = QStringLiteral("(select p.TSPContribMethod_ID from PersonInfo p where p.Person_ID = %1.Person_ID) = 0");
    const QString dollarPerson = QStringLiteral("(select p.TSPContribMethod_ID from PersonInfo p where p.Person_ID = %1.Person_ID) <> 0");
    const QString personValue = QStringLiteral("(select p.%2 from PersonInfo p where p.Person_ID = %1.Person_ID)");
    const QString customSum = QStringLiteral("(select sum(c.%2) from TSPCustomAllocInfo c where c.Person_ID = %1.Person_ID)");
    auto work = [&] {
        // Regular and Roth shares of the regular funds.
        const std::tuple<const char*, const char*, const char*, const char*, const char*> regular[] = {
            {"allocation", "FedTSPPercent", "contribpercent", "FedTSPDollar", "contribdollar"},
            {"rothallocation", "FedTSPRothPercent", "rothcontribpercent", "FedTSPRothDollar", "rothcontribdollar"},
        };
        for (const auto& [column, pctTotal, pctCustom, dolTotal, dolCustom] : regular) {
            ExecSQL(QStringLiteral("update tspallocinfo set tempalloc = 0"), false);
            ExecSQL(QStringLiteral("update tspallocinfo set tempalloc = %1 where %1 > 0").arg(QLatin1String(column)), false);
            const std::pair<QString, std::pair<const char*, const char*>> kinds[] = {{percentPerson, {pctTotal, pctCustom}},
                                                                                     {dollarPerson, {dolTotal, dolCustom}}};
            for (const auto& [kind, names] : kinds) {
                const QString total = personValue.arg(QStringLiteral("a"), QLatin1String(names.first));
                const QString sum = customSum.arg(QStringLiteral("a"), QLatin1String(names.second));
                ExecSQL(
                    QStringLiteral(
                        "update tspallocinfo a set a.%1 = a.tempalloc / (select sum(t.tempalloc) from tspallocinfo t where t.Person_ID = a.Person_ID) * 100 * "
                        "%2 / (%2 + %3) where a.tempalloc > 0 and %4 and %5 and %2 > 0 and %3 > 0")
                        .arg(QLatin1String(column), total, sum, model2.arg(QStringLiteral("a")), kind.arg(QStringLiteral("a"))),
                    false);
            }
        }
        // The custom funds against the same base.
        const std::tuple<const char*, const char*, const char*, const QString*> custom[] = {
            {"allocation", "contribpercent", "FedTSPPercent", &percentPerson},
            {"allocation", "contribdollar", "FedTSPDollar", &dollarPerson},
            {"rothallocation", "rothcontribpercent", "FedTSPRothPercent", &percentPerson},
            {"rothallocation", "rothcontribdollar", "FedTSPRothDollar", &dollarPerson},
        };
        for (const auto& [column, contrib, totalName, kind] : custom) {
            const QString total = personValue.arg(QStringLiteral("c"), QLatin1String(totalName));
            const QString sum =
                QStringLiteral("(select sum(s.%1) from TSPCustomAllocInfo s where s.Person_ID = c.Person_ID)").arg(QLatin1String(contrib));
            ExecSQL(QStringLiteral(
                        "update TSPCustomAllocInfo c set c.%1 = c.%2 * 100 / (%3 + %4) where c.%2 > 0 and %5 and %6 and %4 > 0 and %3 > 0")
                        .arg(QLatin1String(column), QLatin1String(contrib), sum, total, model2.arg(QStringLiteral("c")),
                             kind->arg(QStringLiteral("c"))),
                    false);
        }
        // Person totals now include the custom contributions.
        const std::tuple<const char*, const char*, const QString*> totals[] = {
            {"FedTSPPercent", "contribpercent", &percentPerson},
            {"FedTSPDollar", "contribdollar", &dollarPerson},
            {"FedTSPRothPercent", "rothcontribpercent", &percentPerson},
            {"FedTSPRothDollar", "rothcontribdollar", &dollarPerson},
        };
        for (const auto& [column, contrib, kind] : totals) {
            const QString personKind = QString(*kind).replace(
                QStringLiteral("(select p.TSPContribMethod_ID from PersonInfo p where p.Person_ID = %1.Person_ID)"),
                QStringLiteral("p0.TSPContribMethod_ID"));
            ExecSQL(
                QStringLiteral(
                    "update PersonInfo p0 set p0.%1 = p0.%1 + (select sum(c.%2) from TSPCustomAllocInfo c where c.Person_ID = p0.Person_ID) "
                    "where p0.FedTSPModel_ID = 2 and %3 and exists (select 1 from TSPCustomAllocInfo c where c.Person_ID = p0.Person_ID)")
                    .arg(QLatin1String(column), QLatin1String(contrib), personKind),
                false);
        }
    };
    try {
        work();
    } catch (...) {
        ExecSQL(QStringLiteral("ALTER TABLE tspallocinfo DROP tempalloc"));
        ReConnect();
        throw;
    }
    ExecSQL(QStringLiteral("ALTER TABLE tspallocinfo DROP tempalloc"));
    ReConnect();
}

// ---- 1118 -------------------------------------------------------------------------------
bool TAddSocialSecurityCalcTable::RequiresUpdate() { return !TableExists(QStringLiteral("SocialSecurityInfo")); }
void TAddSocialSecurityCalcTable::UpdateDB(const TDBUpdateStatusMsg&)
{
    if (!RequiresUpdate())
        return;
    ExecSQL(QStringLiteral("CREATE TABLE SocialSecurityInfo (SocialSecurity_ID DM_KEY NOT NULL, Client_ID DM_KEY, LifeExpectAge DM_FLOAT, "
                           "SSAge62 DM_FLOAT, SSFRA DM_FLOAT, SSAge70 DM_FLOAT, IncludeSPouse DM_TF, SpouseLifeExpectAge DM_FLOAT, "
                           "SpouseSSAge62 DM_FLOAT, SpouseSSFRA DM_FLOAT, SpouseSSAge70 DM_FLOAT, SSInflationMethod_ID DM_INTEGER, "
                           "SSCustomInflation DM_FLOAT, IncludeCustom DM_TF, CustomClientStartFRA DM_TF, CustomClientAge DM_FLOAT, "
                           "CustomSpouseStartFRA DM_TF, CustomSpouseAge DM_FLOAT, CustomFileSuspendOption_ID DM_INTEGER)"));
    ExecSQL(QStringLiteral(
        "ALTER TABLE SocialSecurityInfo ADD CONSTRAINT SocialSecurityInfo_PK PRIMARY KEY (SocialSecurity_ID), "
        "ADD CONSTRAINT SocialSecurityInfo_FK1 FOREIGN KEY (CLIENT_ID) REFERENCES CLIENTINFO (CLIENT_ID) ON DELETE CASCADE"));
    if (!GeneratorExists(QStringLiteral("GEN_SocialSecurity_ID")))
        AddGeneratorTrigger(QStringLiteral("SocialSecurityInfo"), QStringLiteral("SocialSecurity_ID"));
}

// ---- 1119 -------------------------------------------------------------------------------
bool TRemoveSplitAnnuityAnd9024Tables::RequiresUpdate()
{
    return TableExists(QStringLiteral("SplitAnnuityInfo")) || TableExists(QStringLiteral("NINTY24INFO"));
}
void TRemoveSplitAnnuityAnd9024Tables::UpdateDB(const TDBUpdateStatusMsg&)
{
    if (TableExists(QStringLiteral("SplitAnnuityInfo")))
        ExecSQL(QStringLiteral("DROP TABLE SplitAnnuityInfo"));
    if (TableExists(QStringLiteral("NINTY24INFO")))
        ExecSQL(QStringLiteral("DROP TABLE NINTY24INFO"));
}

// ---- 1120 -------------------------------------------------------------------------------
struct DefaultOption {
    const char* column;
    const char* domain;
    const char* value;
};
const DefaultOption kDefaultCashOptions[] = {
    {"UseDefaultAccumRate", "DM_TF", "'F'"},     {"DefaultAccumRate", "DM_FLOAT", "6"},   {"UseDefaultDistMethod", "DM_TF", "'F'"},
    {"DefaultDistMethod_ID", "DM_INTEGER", "2"}, {"UseDefaultDistRate", "DM_TF", "'F'"},  {"DefaultPayoutRate", "DM_FLOAT", "4"},
    {"DefaultPayoutPercent", "DM_FLOAT", "4"},   {"DefaultAnnuityRate", "DM_FLOAT", "5"}, {"UseSlushFund", "DM_TF", "'T'"},
    {"SlushfundThreshold", "DM_FLOAT", "2"},     {"SlushfundROR", "DM_FLOAT", "2"},
};

bool TGapAnalysisDefaultCashActOptions::RequiresUpdate()
{
    for (const auto& o : kDefaultCashOptions)
        if (!FieldExists(QStringLiteral("PensionInfo"), QLatin1String(o.column)))
            return true;
    return false;
}
void TGapAnalysisDefaultCashActOptions::UpdateDB(const TDBUpdateStatusMsg&)
{
    QStringList additions, assignments;
    for (const auto& o : kDefaultCashOptions) {
        if (FieldExists(QStringLiteral("PensionInfo"), QLatin1String(o.column)))
            continue;
        additions << QStringLiteral("ADD %1 %2").arg(QLatin1String(o.column), QLatin1String(o.domain));
        assignments << QStringLiteral("%1 = %2").arg(QLatin1String(o.column), QLatin1String(o.value));
    }
    if (additions.isEmpty())
        return;
    ExecSQL(QStringLiteral("ALTER TABLE PensionInfo ") + additions.join(QStringLiteral(", ")));
    ReConnect();
    ExecSQL(QStringLiteral("update PensionInfo set ") + assignments.join(QStringLiteral(", ")));
}

// ---- 1121 -------------------------------------------------------------------------------
bool TKnownIncomePercentToSave::RequiresUpdate() { return !FieldExists(QStringLiteral("KnownIncomeInfo"), QStringLiteral("SavePercent")); }
void TKnownIncomePercentToSave::UpdateDB(const TDBUpdateStatusMsg&)
{
    ExecSQL(QStringLiteral("ALTER TABLE KnownIncomeInfo ADD SavePercent DM_FLOAT"));
    ExecSQL(QStringLiteral("update KnownIncomeInfo set SavePercent = 100"));
}

// ---- 1122 -------------------------------------------------------------------------------
bool TSocialSecurityCalcTableUpdate::RequiresUpdate()
{
    return !FieldExists(QStringLiteral("SocialSecurityInfo"), QStringLiteral("ClientHasEarnings"));
}
void TSocialSecurityCalcTableUpdate::UpdateDB(const TDBUpdateStatusMsg&)
{
    if (FieldExists(QStringLiteral("SocialSecurityInfo"), QStringLiteral("IncludeCustom")))
        ExecSQL(QStringLiteral("ALTER TABLE SocialSecurityInfo DROP IncludeCustom, DROP CustomClientStartFRA, DROP CustomClientAge, "
                               "DROP CustomSpouseStartFRA, DROP CustomSpouseAge, DROP CustomFileSuspendOption_ID"));
    // A later step removes the two flags again, so a re-check finds this step due once more:
    // add only what is missing so that it cannot fail on the columns that stayed.
    const std::pair<const char*, const char*> columns[] = {{"ClientHasEarnings", "DM_TF"},
                                                           {"SpouseHasEarnings", "DM_TF"},
                                                           {"Storage", "DM_MEMO"}};
    for (const auto& [name, domain] : columns)
        if (!FieldExists(QStringLiteral("SocialSecurityInfo"), QLatin1String(name)))
            ExecSQL(QStringLiteral("ALTER TABLE SocialSecurityInfo ADD %1 %2").arg(QLatin1String(name), QLatin1String(domain)));
}

// ---- 1123 -------------------------------------------------------------------------------
bool TFERSSuppHasCOLA::RequiresUpdate() { return !FieldExists(QStringLiteral("PersonInfo"), QStringLiteral("FERSSuppHasCOLA")); }
void TFERSSuppHasCOLA::UpdateDB(const TDBUpdateStatusMsg&)
{
    if (!RequiresUpdate())
        return;
    ExecSQL(QStringLiteral("ALTER TABLE PersonInfo ADD FERSSuppHasCOLA DM_TF"));
    ReConnect();
    ExecSQL(QStringLiteral("update PersonInfo set FERSSuppHasCOLA = 'F'"));
}

// ---- 1124 -------------------------------------------------------------------------------
bool TKnownIncomeActOwner::RequiresUpdate() { return !DomainExists(QStringLiteral("DM_RETIREACTOWNER")); }
void TKnownIncomeActOwner::UpdateDB(const TDBUpdateStatusMsg&)
{
    if (!RequiresUpdate())
        return;
    ExecSQL(QStringLiteral("CREATE DOMAIN DM_RETIREACTOWNER AS INTEGER CHECK (VALUE IN (0, 1, 2))"));
    ExecSQL(QStringLiteral("ALTER TABLE KNOWNINCOMEINFO ALTER CLIENTSPOUSE_ID TO ACTOWNER_ID"));
    ExecSQL(QStringLiteral("ALTER TABLE KNOWNINCOMEINFO ALTER ACTOWNER_ID TYPE DM_RETIREACTOWNER"));
    ReConnect();
}

// ---- 1125 - 1127: person columns with their starting values ------------------------------
bool TPersonSocialSecurityModel::RequiresUpdate() { return !FieldExists(QStringLiteral("PersonInfo"), QStringLiteral("SSModelID")); }
void TPersonSocialSecurityModel::UpdateDB(const TDBUpdateStatusMsg&)
{
    if (!RequiresUpdate())
        return;
    ExecSQL(QStringLiteral("ALTER TABLE PersonInfo ADD SSModelID DM_INTEGER"));
    ReConnect();
    ExecSQL(QStringLiteral("update PersonInfo set SSModelID = 0"));
}

bool TPersonDBDivorceReduction::RequiresUpdate()
{
    return !FieldExists(QStringLiteral("PersonInfo"), QStringLiteral("DBDivorceReduceMethod"));
}
void TPersonDBDivorceReduction::UpdateDB(const TDBUpdateStatusMsg&)
{
    if (!RequiresUpdate())
        return;
    ExecSQL(QStringLiteral(
        "ALTER TABLE PersonInfo ADD DBDivorceReduceMethod DM_INTEGER, ADD DBDivorceReducePercent DM_FLOAT, ADD DBDivorceReduceDollar DM_FLOAT"));
    ReConnect();
    ExecSQL(QStringLiteral("update PersonInfo set DBDivorceReduceMethod = 0, DBDivorceReducePercent = 0, DBDivorceReduceDollar = 0"));
}

bool TPersonProfitSharingEmployeeClass::RequiresUpdate()
{
    return !FieldExists(QStringLiteral("PersonInfo"), QStringLiteral("ProfitSharingClassTSA"));
}
void TPersonProfitSharingEmployeeClass::UpdateDB(const TDBUpdateStatusMsg&)
{
    if (!RequiresUpdate())
        return;
    ExecSQL(QStringLiteral("ALTER TABLE PersonInfo ADD ProfitSharingClassTSA DM_VARCHAR20, ADD ProfitSharingClass457 DM_VARCHAR20"));
}

// ---- 1128 -------------------------------------------------------------------------------
bool TImportSettingsInfoPK::RequiresUpdate()
{
    QStringList names;
    GetPrimaryKeys(QStringLiteral("ImportSettingsInfo"), false, names);
    return names.isEmpty();
}
void TImportSettingsInfoPK::UpdateDB(const TDBUpdateStatusMsg&)
{
    if (!RequiresUpdate())
        return;
    // A primary key needs a NOT NULL column; older tables declared the key without it.
    if (QueryValue(QStringLiteral("select count(*) from ImportSettingsInfo where IMPORTSETTINGS_ID is null")).toInt() == 0)
        ExecSQL(QStringLiteral("ALTER TABLE ImportSettingsInfo ALTER IMPORTSETTINGS_ID SET NOT NULL"));
    ExecSQL(QStringLiteral("ALTER TABLE ImportSettingsInfo ADD CONSTRAINT IMPORTSETTINGSINFO_PK PRIMARY KEY (IMPORTSETTINGS_ID)"), false);
    ReConnect();
}

// ---- 1129 -------------------------------------------------------------------------------
bool TSavingsInfoInheritedRMD::RequiresUpdate() { return !FieldExists(QStringLiteral("SavingsInfo"), QStringLiteral("RMDMethod_ID")); }
void TSavingsInfoInheritedRMD::UpdateDB(const TDBUpdateStatusMsg&)
{
    if (!RequiresUpdate())
        return;
    ExecSQL(QStringLiteral("ALTER TABLE SavingsInfo ADD RMDMethod_ID DM_INTEGER, ADD YearInherited DM_INTEGER"));
    ReConnect();
    ExecSQL(QStringLiteral("update SavingsInfo set RMDMethod_ID = 0"), false);
    ExecSQL(QStringLiteral("update SavingsInfo set RMDMethod_ID = 1 where RMDRequired = 'T'"));
    ExecSQL(QStringLiteral("ALTER TABLE SavingsInfo DROP RMDRequired"));
    ReConnect();
}

} // namespace

void AddSchemaSteps1100To1129(std::vector<TDBUpgradeClass>& list)
{
    list.insert(list.end(), {
                                QARN_DB_UPGRADE_CLASS(TDefaultPersonInfoValues),
                                QARN_DB_UPGRADE_CLASS(TClientFederalAddIncome),
                                QARN_DB_UPGRADE_CLASS(TVodoredEduTable),
                                QARN_DB_UPGRADE_CLASS(TSettingsInfoTable),
                                QARN_DB_UPGRADE_CLASS(TGroupHistTable),
                                QARN_DB_UPGRADE_CLASS(TGroupHistDescription),
                                QARN_DB_UPGRADE_CLASS(TGroupHistGenerator),
                                QARN_DB_UPGRADE_CLASS(TTSPRothAct),
                                QARN_DB_UPGRADE_CLASS(TFed1040UseYTD),
                                QARN_DB_UPGRADE_CLASS(TFed1040UpdateClientSpouseAnnuals),
                                QARN_DB_UPGRADE_CLASS(TGapAnalysisBudget),
                                QARN_DB_UPGRADE_CLASS(TFixERConfigMemoField),
                                QARN_DB_UPGRADE_CLASS(TReportLogTable),
                                QARN_DB_UPGRADE_CLASS(TPersonFERSMilitarySvc),
                                QARN_DB_UPGRADE_CLASS(TIntCalcDatesAndTaxes),
                                QARN_DB_UPGRADE_CLASS(TGapLifeExpectPercentileAndRothAct),
                                QARN_DB_UPGRADE_CLASS(TTSPAllocationUpdate),
                                QARN_DB_UPGRADE_CLASS(TAddSocialSecurityCalcTable),
                                QARN_DB_UPGRADE_CLASS(TRemoveSplitAnnuityAnd9024Tables),
                                QARN_DB_UPGRADE_CLASS(TGapAnalysisDefaultCashActOptions),
                                QARN_DB_UPGRADE_CLASS(TKnownIncomePercentToSave),
                                QARN_DB_UPGRADE_CLASS(TSocialSecurityCalcTableUpdate),
                                QARN_DB_UPGRADE_CLASS(TFERSSuppHasCOLA),
                                QARN_DB_UPGRADE_CLASS(TKnownIncomeActOwner),
                                QARN_DB_UPGRADE_CLASS(TPersonSocialSecurityModel),
                                QARN_DB_UPGRADE_CLASS(TPersonDBDivorceReduction),
                                QARN_DB_UPGRADE_CLASS(TPersonProfitSharingEmployeeClass),
                                QARN_DB_UPGRADE_CLASS(TImportSettingsInfoPK),
                                QARN_DB_UPGRADE_CLASS(TSavingsInfoInheritedRMD),
                            });
}

} // namespace qarn::db
