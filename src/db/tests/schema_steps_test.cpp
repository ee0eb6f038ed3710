// Steps 1001-1099 one by one on the old fixture (base schema plus rows): each probe answers
// as expected before its step and false after it; then the migrated data and the resulting
// schema objects are checked.
#include "db/db_upgrade_driver.h"
#include "support/temp_database.h"

#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

using namespace qarn::db;
using namespace qarn::db::test;

namespace {

class SchemaSteps : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        db = walkedCopy(QStringLiteral("steps_walk.fdb")).release();
        auto q = db->CreateCursor(nullptr, QStringLiteral("select NUM, NAME, BEFORE_RUN, AFTER_RUN from TEST_PROBES order by NUM"));
        const QSet<int> notNeeded = {1032, 1069, 1072, 1077}; // steps with nothing to do on this fixture
        for (q->First(); !q->Eof(); q->Next())
            probes.push_back({q->Field(0).AsInteger(), q->Field(1).AsString(), q->Field(2).AsInteger() == 1,
                              !notNeeded.contains(q->Field(0).AsInteger()), q->Field(3).AsInteger() == 1});
    }
    // A fresh copy of the walked database, for the read-only tests to share or a test that writes to keep.
    static std::unique_ptr<TDBAccess> walkedCopy(const QString& aName)
    {
        const QString walked = CachedMaster(QStringLiteral("walked_old.fdb"), &walkSteps);
        const QString path = TempPath(aName);
        QFile::remove(path);
        QFile::copy(walked, path);
        QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return OpenCopy(path);
    }
    // Runs each step's probe, its change, and the probe again; keeps the answers in the database.
    static void walkSteps(const QString& path)
    {
        QFile::copy(OldFixtureCopy(QStringLiteral("walk_source.fdb")), path);
        QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        auto a = OpenCopy(path);
        // An idle second attachment keeps the file open across the steps' reconnects.
        TDBConnection keeper;
        keeper.DatabaseName = a->IBConn().DatabaseName;
        keeper.Connect();
        TBaseQARNDBUpgradeClasses steps;
        TRegisteredDBUpdates::GetDBUpdates(steps);
        QStringList rows;
        for (int i = 0; i < steps.Count(); ++i) {
            const TDBUpgradeClass& c = steps[i];
            if (c.UpdateNumber >= 1100)
                continue;
            const bool before = c.Create(*a, false)->RequiresUpdate();
            if (before)
                c.Create(*a, false)->UpdateDB({});
            a->CommitDefault();
            const bool after = c.Create(*a, false)->RequiresUpdate();
            a->CommitDefault();
            rows << QStringLiteral("insert into TEST_PROBES values (%1, '%2', %3, %4)")
                        .arg(c.UpdateNumber)
                        .arg(c.ClassName)
                        .arg(before ? 1 : 0)
                        .arg(after ? 1 : 0);
        }
        a->ExecuteSQL(QStringLiteral("create table TEST_PROBES (NUM integer, NAME varchar(60), BEFORE_RUN integer, AFTER_RUN integer)"),
                      true);
        for (const QString& r : rows)
            a->ExecuteSQL(r, false);
        a->CommitDefault();
        a->Disconnect();
    }
    static void TearDownTestSuite()
    {
        delete db;
        db = nullptr;
    }
    static QString text(const QString& sql)
    {
        auto q = db->CreateCursor(nullptr, sql);
        q->First();
        return q->Eof() ? QStringLiteral("<no row>") : q->Field(0).AsString();
    }
    static double number(const QString& sql, TDBAccess* on = db)
    {
        auto q = on->CreateCursor(nullptr, sql);
        q->First();
        return q->Eof() ? -999 : q->Field(0).AsDouble();
    }
    struct Probe {
        int number;
        QString name;
        bool before, expectedBefore, after;
    };
    static inline TDBAccess* db = nullptr;
    static inline std::vector<Probe> probes;
};

TEST_F(SchemaSteps, EveryProbeAnswersBeforeAndAfterItsStep)
{
    ASSERT_EQ(probes.size(), 91u); // 1001-1099 without 1002, 1009, 1013, 1023, 1024, 1026, 1066, 1076
    for (const Probe& p : probes) {
        EXPECT_EQ(p.before, p.expectedBefore) << p.number << " " << p.name.toStdString();
        EXPECT_FALSE(p.after) << p.number << " " << p.name.toStdString();
    }
}

TEST_F(SchemaSteps, PersonDataIsMigrated)
{
    struct Case {
        const char* sql;
        double value;
    };
    const Case cases[] = {
        {"select PaycheckValue from PersonInfo where Person_ID = 1", 4166.67}, // 50000 / 12
        {"select PaycheckValue from PersonInfo where Person_ID = 3", 40000},   // 0 took the paycheck income
        {"select RetireMonth from PersonInfo where Person_ID = 1", 1},         // 0 -> 1
        {"select RetireMonth from PersonInfo where Person_ID = 2", 12},        // 11 -> 12
        {"select SSStartMethod * 10 + SSValueMethod from PersonInfo where Person_ID = 1", 21},
        {"select SSStartMethod * 10 + SSValueMethod from PersonInfo where Person_ID = 3", 0},
        {"select LifeExpectOffset from PersonInfo where Person_ID = 1", 10},
        {"select DOB from PersonInfo where Person_ID = 1", 25569}, // 1 Jan 1970
        {"select CSRSOffsetDate from PersonInfo where Person_ID = 2", 30317},
        {"select AnnuityMinValue from SplitAnnuityInfo", 5000},
        {"select OneInflation from PensionInfo", 3.5},
        {"select DEPINCPERCENT from SavingsInfo", 2},
        {"select DistTaxRate from TaxDeferralInfo", 28},
        {"select count(*) from NoteTypes", 3},
        {"select count(*) from StatusTypes", 2},
        {"select count(*) from CollegeTypes", 5},
        {"select gen_id(GEN_REPORTARCHIVE_ID, 0) from rdb$database", 57},
        {"select gen_id(GEN_COLLEGETYPE_ID, 0) from rdb$database", 101},
        {"select gen_id(GEN_CUSTOMPLAN_ID, 0) from rdb$database", 10000000},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(number(QLatin1String(c.sql)), c.value) << c.sql;
    EXPECT_EQ(text(QStringLiteral("select SavingsInfo.TargetAct from SavingsInfo")), QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("select FedFERSVATitle38Worker from PersonInfo where Person_ID = 2")), QStringLiteral("F"));
}

TEST_F(SchemaSteps, ClientAndPaycheckDataIsMigrated)
{
    EXPECT_EQ(text(QStringLiteral("select LastName from ClientInfo where Client_ID = 1")), QStringLiteral("O'Neil"));
    EXPECT_EQ(text(QStringLiteral("select SPOUSE_LASTNAME from ClientInfo where Client_ID = 1")), QStringLiteral("O'Neil"));
    EXPECT_EQ(text(QStringLiteral("select Email from PersonInfo where Person_ID = 1")), QStringLiteral("pat@example.com"));
    EXPECT_EQ(text(QStringLiteral("select WorkPhone || '|' || CellPhone from PersonInfo where Person_ID = 2")),
              QStringLiteral("555-0102|555-0101"));
    EXPECT_EQ(text(QStringLiteral("select WorkPhone || '|' || MobilePhone from ClientInfo where Client_ID = 1")), QStringLiteral("|"));
    EXPECT_EQ(text(QStringLiteral("select Contact_Type from ClientInfo where Client_ID = 1")), QStringLiteral("Phone"));
    EXPECT_EQ(number(QStringLiteral("select count(*) from ClientInfo where ContactType is not null")), 0);
    EXPECT_EQ(number(QStringLiteral("select count(*) from PaycheckInfo")), 2); // the second paycheck is gone

    const QString items = text(QStringLiteral("select Sec125Items from PaycheckInfo where Paycheck_ID = 1"));
    const QStringList lines = items.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 11); // ten items, each ended by CR LF
    EXPECT_EQ(lines[0], QStringLiteral("Major+Medical,0.00"));
    EXPECT_EQ(lines[1], QStringLiteral("Dental,25.00"));
    EXPECT_EQ(lines[7], QStringLiteral("Deductible%2FCo%2DPays,0.00"));
    EXPECT_EQ(text(QStringLiteral("select Sec125Items from AltPaycheckInfo where Paycheck_ID = 1")), items);
    EXPECT_EQ(text(QStringLiteral("select AfterTaxItems from PaycheckInfo where Paycheck_ID = 1")), QStringLiteral("<no row>").left(0));
    EXPECT_EQ(text(QStringLiteral("select StateAllow * 10 + StateAddAllow from PaycheckInfo where Paycheck_ID = 1")), QStringLiteral("21"));
    EXPECT_EQ(text(QStringLiteral("select StateAllow * 10 + StateAddAllow from PaycheckInfo where Paycheck_ID = 3")), QStringLiteral("30"));
    EXPECT_TRUE(text(QStringLiteral("select Data from PaycheckInfo where Paycheck_ID = 1")).contains(QStringLiteral("Local Tax=12.5")));
    EXPECT_EQ(text(QStringLiteral("select Data from PaycheckInfo where Paycheck_ID = 3")), QString()); // employer hides local taxes

    const QString config = text(QStringLiteral("select Config from EmployerInfo where Employer_ID = 1"));
    for (const char* line : {"[LocalTax]", "Count=1", "[LocalTax0]", "Name=Local Tax", "Method=2", "Value=1.5", "Round=0", "ShowPrompt=1",
                             "After125=1", "AfterTSA=0", "After457=1", "AfterPension=0"})
        EXPECT_TRUE(config.contains(QLatin1String(line))) << line << "\n" << config.toStdString();
    EXPECT_EQ(text(QStringLiteral("select UseDefaultFICAMedicareRate from EmployerInfo where Employer_ID = 1")), QStringLiteral("T"));
    EXPECT_EQ(text(QStringLiteral("select UseDefaultFICAMedicareRate from EmployerInfo where Employer_ID = 2")), QStringLiteral("F"));
    EXPECT_EQ(number(QStringLiteral("select RaiseCheckNu from EmployerInfo where Employer_ID = 1")), 1);

    auto agent = db->CreateCursor(nullptr, QStringLiteral("select Settings, LoginName, AdminRights from AgentInfo"));
    agent->First();
    EXPECT_EQ(agent->Field(0).AsBytes(), QByteArray("x=1"));
    EXPECT_EQ(agent->Field(1).AsString(), QString());
    EXPECT_EQ(agent->Field(2).AsString(), QStringLiteral("T"));
}

// The objects steps 1001-1099 create: table, primary-key constraint, generator, triggers.
TEST_F(SchemaSteps, CreatedTablesKeysGeneratorsAndTriggersExist)
{
    struct Object {
        const char* table;
        const char* pk;
        const char* generator;
        std::vector<const char*> triggers;
    };
    const Object objects[] = {
        {"GROUPINFO", "GROUPINFO_PK", "GEN_GROUP_ID", {"TRIG_GROUPINFO_BI"}},
        {"CLIENTGROUPLIST", nullptr, nullptr, {}},
        {"ClientNotes", "ClientNotes_PK", "GEN_CLIENTNOTE_ID", {"TRIG_CLIENTNOTES_BI", "TRIG_CLIENTNOTES_BU"}},
        {"NoteTypes", "NoteTypes_PK", "GEN_NoteType_ID", {"TRIG_NoteTypes_BI"}},
        {"StatusTypes", "StatusTypes_PK", "GEN_StatusType_ID", {"TRIG_StatusTypes_BI"}},
        {"ContactTypes", "ContactTypes_PK", "GEN_ContactType_ID", {"TRIG_ContactTypes_BI"}},
        {"KeywordTypes", "KeywordTypes_PK", "GEN_KeywordType_ID", {"TRIG_KeywordTypes_BI"}},
        {"CustomPlanInfo", "PK_CUSTOMPLANINFO", "GEN_CUSTOMPLAN_ID", {"TRIG_CustomPlanInfo_BI"}},
        {"RothIRAInfo", "RothIRAInfo_PK", "GEN_RothIRA_ID", {"TRIG_RothIRAInfo_BI"}},
        {"TSPAllocInfo", "TSPAllocInfo_PK", "GEN_TSPALLOC_ID", {"TRIG_TSPAllocInfo_BI"}},
        {"RetireDistInfo", "RetireDistInfo_PK", "GEN_RetireDist_ID", {"TRIG_RetireDistInfo_BI"}},
        {"RetireIncomeInfo", "RetireIncomeInfo_PK", "GEN_RetireIncome_ID", {"TRIG_RetireIncomeInfo_BI"}},
        {"TSPContribTierInfo", "TSPContribTierInfo_PK", "GEN_TSPCONTRIBTIER_ID", {"TRIG_TSPContribTierInfo_BI"}},
        {"FEGLIInfo", "FEGLIInfo_PK", "GEN_FEGLI_ID", {"TRIG_FEGLIInfo_BI"}},
        {"FEGLIDependentInfo",
         "FEGLIDependentInfo_PK",
         "GEN_FEGLIDependent_ID",
         {"TRIG_FEGLIDependentInfo_BI", "trig_feglidependentinfo_bu"}},
        {"DBYOSCostInfo", "DBYOSCostInfo_PK", "GEN_DBYOSCost_ID", {"TRIG_DBYOSCostInfo_BI"}},
        {"LOANINFO", "LoanInfo_PK", "GEN_Loan_ID", {"TRIG_LoanInfo_BI"}},
        {"LoanActInfo", "LoanActInfo_PK", "GEN_LoanAct_ID", {"TRIG_LoanActInfo_BI"}},
        {"CashInfusionInfo", "CashInfusionInfo_PK", "GEN_CASHINFUSION_ID", {"TRIG_CashInfusionInfo_BI"}},
        {"ImportSettingsInfo", nullptr, "GEN_ImportSettings_ID", {"TRIG_ImportSettingsInfo_BI", "TRIG_ImportSettingsInfo_BU"}},
        {"CollegeTypes", nullptr, "GEN_CollegeType_ID", {"TRIG_CollegeTypes_BI"}},
        {"CollegeInfo", nullptr, "GEN_College_ID", {"TRIG_CollegeInfo_BI"}},
        {"RATEOFRETURNINFO", nullptr, "GEN_ROR_ID", {"TRIG_RATEOFRETURNINFO_BI"}},
        {"TSPCustomAllocInfo", "TSPCUSTOMALLOC_PK", "GEN_TSPCUSTOMALLOC_ID", {"TRIG_TSPCustomAllocInfo_BI"}},
        {"IncomeChangeInfo", "IncomeChangeInfo_PK", "GEN_INCOMECHANGE_ID", {"TRIG_IncomeChangeInfo_BI"}},
        {"RetireTaxTableInfo", "RetireTaxTableInfo_PK", "GEN_RetireTaxTable_ID", {"TRIG_RetireTaxTableInfo_BI"}},
        {"NTierAnnuityInfo", "NTierAnnuityInfo_PK", "GEN_NTier_ID", {"TRIG_NTierAnnuityInfo_BI", "TRIG_NTierAnnuityInfo_BU"}},
        {"RothConversionInfo", "RothConversionInfo_PK", "GEN_RothConversion_ID", {"TRIG_RothConversionInfo_BI", "RothConversionInfo_BU"}},
        {"LifeInsNeedInfo", "LifeInsNeedInfo_PK", "GEN_LifeInsNeed_ID", {"TRIG_LifeInsNeedInfo_BI", "LifeInsNeedInfo_BU"}},
    };
    for (const Object& o : objects) {
        const QString table = QLatin1String(o.table);
        EXPECT_TRUE(db->TableExists(table)) << o.table;
        QStringList pks;
        db->GetPrimaryKeys(table, true, pks);
        if (o.pk)
            EXPECT_EQ(pks, QStringList{QString::fromLatin1(o.pk).toUpper()}) << o.table;
        else
            EXPECT_TRUE(pks.isEmpty()) << o.table;
        if (o.generator)
            EXPECT_TRUE(db->GeneratorExists(QLatin1String(o.generator))) << o.generator;
        for (const char* t : o.triggers)
            EXPECT_TRUE(db->TriggerExists(QLatin1String(t))) << t;
    }
    for (const char* gone : {"PaycheckProjInfo", "PaycheckProjYearsInfo"})
        EXPECT_FALSE(db->TableExists(QLatin1String(gone))) << gone;
    EXPECT_FALSE(db->GeneratorExists(QStringLiteral("GEN_PAYCHECKPROJ_ID")));
    for (const char* fk : {"CLIENTGROUPLIST_FK1", "CLIENTGROUPLIST_FK2"})
        EXPECT_TRUE(db->FKExists(QStringLiteral("CLIENTGROUPLIST"), QLatin1String(fk))) << fk;
    EXPECT_TRUE(db->FKExists(QStringLiteral("RothIRAInfo"), QStringLiteral("ROTHIRAINFO_FK1")));
    QString type;
    EXPECT_TRUE(db->GetConstraintExists(QStringLiteral("CLIENTGROUPLIST"), QStringLiteral("CLIENTGROUPLIST_CT1"), type));
    EXPECT_EQ(type, QStringLiteral("UNIQUE"));
    for (const char* d :
         {"DM_TF_T", "DM_MEMO", "DM_INTEGER", "DM_VARCHAR20", "DM_STR30", "DM_VARCHAR200", "DM_VARCHAR50", "DM_VARCHAR30", "DM_BINARY"}) {
        QString check;
        EXPECT_TRUE(db->DomainExists(QLatin1String(d), check)) << d;
    }
    QString check;
    db->DomainExists(QStringLiteral("DM_RETIREMONTH"), check);
    EXPECT_TRUE(check.contains(QStringLiteral("BETWEEN 1 AND 12"))) << check.toStdString();
    QString source;
    EXPECT_TRUE(db->GetFieldSource(QStringLiteral("AGENTINFO"), QStringLiteral("SETTINGS"), source));
    EXPECT_EQ(source, QStringLiteral("DM_BINARY"));
    EXPECT_FALSE(db->GetFieldSource(QStringLiteral("agentinfo"), QStringLiteral("settings"), source));
    // Every client table now marks its client as changed (step 1047).
    QString relation;
    ASSERT_TRUE(db->TriggerExists(QStringLiteral("TRIG_SAVINGSINFO_BU"), relation, source));
    EXPECT_EQ(relation, QStringLiteral("SAVINGSINFO"));
    EXPECT_TRUE(source.contains(QStringLiteral("ClientInfoChanged(New.CLIENT_ID)")));
    EXPECT_FALSE(db->TriggerExists(QStringLiteral("STRETCHIRABENEINFO_BI")));
    EXPECT_TRUE(db->TriggerExists(QStringLiteral("TRIG_STRETCHIRABENEINFO_BI")));
}

TEST_F(SchemaSteps, NewRowsTakeTheirKeysFromTheGenerators)
{
    // It writes, so it works on a copy of its own: the other tests read the walked data as it was.
    const auto own = walkedCopy(QStringLiteral("steps_keys.fdb"));
    own->ExecuteSQL(QStringLiteral("insert into CustomPlanInfo (CustomPlanName) values ('Mine')"), true);
    EXPECT_EQ(number(QStringLiteral("select max(CustomPlan_ID) from CustomPlanInfo"), own.get()), 10000001);
    own->ExecuteSQL(QStringLiteral("insert into CollegeTypes (CollegeTypeName) values ('Trade School')"), true);
    EXPECT_EQ(number(QStringLiteral("select CollegeType_ID from CollegeTypes where CollegeTypeName = 'Trade School'"), own.get()), 102);
    own->ExecuteSQL(QStringLiteral("insert into ClientNotes (Client_ID, Note) values (1, 'n')"), true);
    EXPECT_EQ(number(QStringLiteral("select count(*) from ClientNotes where CREATED_DATETIME is not null"), own.get()), 1);
    // A client belongs to a group once; deleting the client removes its membership.
    own->ExecuteSQL(QStringLiteral("insert into GroupInfo (Group_Name) values ('G')"), true);
    own->ExecuteSQL(QStringLiteral("insert into ClientGroupList (Client_ID, Group_ID) select 2, Group_ID from GroupInfo"), true);
    EXPECT_THROW(
        own->ExecuteSQL(QStringLiteral("insert into ClientGroupList (Client_ID, Group_ID) select 2, Group_ID from GroupInfo"), true),
        EDBServerError);
    own->RollbackDefault();
    own->ExecuteSQL(QStringLiteral("delete from ClientInfo where Client_ID = 2"), true);
    EXPECT_EQ(number(QStringLiteral("select count(*) from ClientGroupList"), own.get()), 0);
}

} // namespace
