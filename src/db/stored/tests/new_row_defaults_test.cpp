// New rows of the six initialized tables: the column lists, what a statement and a dataset
// record receive, and the values that follow the adviser's default settings.
#include "core/clock.h"
#include "db/stored/known_income_info_init.h"
#include "db/stored/paycheck_federal_info_init.h"
#include "db/stored/paycheck_info_init.h"
#include "db/stored/pension_info_init.h"
#include "db/stored/person_info_init.h"
#include "db/stored/savings_info_init.h"
#include "settings/config_registry.h"
#include "settings/default_setup.h"
#include "settings/employer_setup.h"
#include "settings/pension_config.h"
#include "settings/register_settings_classes.h"
#include "support/stored_test_db.h"

#include <QSet>

#include <gtest/gtest.h>

namespace qarn::db::stored {
namespace {

using core::DateTime;
using core::EncodeDate;

struct TableCase {
    const char* table;
    QString (*fields)();
    void (*initialize)(const TParamTarget&);
    int columnCount;
    const char* keys;  // appended by the caller, set after Initialize
    const char* unset; // listed columns the initializer leaves without a value
};

const TableCase kTables[] = {
    {"PersonInfo", &TPersonInfoInit::Fields, &TPersonInfoInit::Initialize, 303, "Client_Id,Person_Id",
     "PENSIONCUSTOMDATA,ENTEREDPLANDATE,DOE,PM_PRIMARYIDX,PM_DETAILIDX,PM_CUSTOMPLANVALUES,DB_DROP_MONTHS,"
     "DB_DROP_RATE,DB_DROP_BALANCE,DB_SELECTED_OPTION,DBFASVALUES,DCEECONTRIBCHANGEEVENTDETAILS,FEDLTCI,"
     "DCEEROTHCONTRIBCHANGEDETAILS,PM_AnnuityProduct_ID,SPOUSE_GENDER_ID,FEDREDEPOSITSTARTDATE,FEDREDEPOSITENDDATE,"
     "FEDREDEPOSITREFUNDAMT,FEDREDEPOSITREFUNDDATE,FEDREDEPOSITDEPOSITDATE,FEDDEPOSITSTARTDATE,FEDDEPOSITENDDATE,"
     "FEDDEPOSITREFUNDOWED,FEDDEPOSITREFUNDDATE,DCGlidePath_ID,DCRothGlidePath_ID,DBSeparationAge,"
     "DBSeparationMonth,DBSeparationDate,DBDelayAge,DBDelayMonth,DBDelayDate,TSPPreTaxAnnuityOtherDOB,"
     "TSPRothAnnuityOtherDOB"},
    {"PensionInfo", &TPensionInfoInit::Fields, &TPensionInfoInit::Initialize, 83, "Client_Id,Pension_Id",
     "CUSTOMVALUES,SETTINGS,RETIREBUDGET,CREATED_DATETIME,UPDATED_DATETIME,IncomeBuckets,GlidePath_ID,"
     "SideFundGlidePath_ID"},
    {"SavingsInfo", &TSavingsInfoInit::Fields, &TSavingsInfoInit::Initialize, 75, "Client_Id,Savings_Id",
     "RetireTransferDate,RetireTransSourceUniqueName,GlidePath_ID,SecureActDistYears,AssociatedRothAct"},
    {"PaycheckInfo", &TPaycheckInfoInit::Fields, &TPaycheckInfoInit::Initialize, 68, "Person_Id,Paycheck_Id",
     "EMPLOYER_ID,SEC125ITEMS,AFTERTAXITEMS,CREATED_DATETIME,UPDATED_DATETIME"},
    {"KnownIncomeInfo", &TKnownIncomeInfoInit::Fields, &TKnownIncomeInfoInit::Initialize, 20, "Client_Id,KnownIncome_Id", ""},
    {"PaycheckFederalInfo", &TPaycheckFederalInfoInit::Fields, &TPaycheckFederalInfoInit::Initialize, 48, "Client_Id,PaycheckFederal_Id",
     ""},
};

QSet<QString> upperSet(const QString& list)
{
    QSet<QString> set;
    for (const QString& n : list.split(QLatin1Char(','), Qt::SkipEmptyParts))
        set.insert(n.trimmed().toUpper());
    return set;
}

// Every listed name as a parameter of a statement that needs no table behind it, filled by the
// initializer: shows what a full insert statement would receive, whatever the schema holds.
class Initialized {
public:
    Initialized(TDBAccess& a, const TableCase& c) : tx(a.CreateTransaction(true))
    {
        QStringList params;
        for (const QString& f : c.fields().split(QLatin1Char(',')) + QString::fromLatin1(c.keys).split(QLatin1Char(',')))
            params << QStringLiteral("cast(:%1 as varchar(40))").arg(f);
        st = a.CreateCursor(tx.get(), QStringLiteral("select ") + params.join(QLatin1Char(',')) + QStringLiteral(" from rdb$database"));
        st->Prepare();
        c.initialize(st.get());
    }
    const TDBValue& operator[](const char* name) const { return st->ParamByName(QString::fromLatin1(name)); }
    TDBStatement& statement() const { return *st; }

private:
    std::unique_ptr<TDBTransaction> tx;
    std::unique_ptr<TDBStatement> st;
};

class NewRowDefaultsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { settings::registerSettingsClasses(); }

    void SetUp() override
    {
        settings::Config()->LoadFromStream(nullptr); // every settings class back to its defaults
        TBaseDBInit::SetPlanIdExistsFunc({});
        TBaseDBInit::SetLoadEmployerTaxesFunc({});
        db = std::make_unique<test::TestDatabase>(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name())
                                                      .replace(QLatin1Char('/'), QLatin1Char('_')));
        db->Exec(QStringLiteral("insert into ClientInfo (Client_Id) values (1)"));
        db->Exec(QStringLiteral("insert into PersonInfo (Client_Id, Person_Id) values (1, 1)"));
    }

    void TearDown() override
    {
        TBaseDBInit::SetPlanIdExistsFunc({});
        TBaseDBInit::SetLoadEmployerTaxesFunc({});
        db.reset();
    }

    static settings::TDefaultSetup& defaults() { return settings::Config()->Get<settings::TDefaultSetup>(); }

    // The listed columns the table has. The setters would skip a column the schema lacks, and its
    // default would be lost silently, so a new database must hold every one of them.
    QString presentFields(const TableCase& c)
    {
        QStringList columns;
        db->Access().TableFields(QString::fromLatin1(c.table), columns);
        const QSet<QString> have(columns.begin(), columns.end());
        QStringList present, missing;
        for (const QString& f : c.fields().split(QLatin1Char(',')))
            (have.contains(f.toUpper()) ? present : missing) << f;
        EXPECT_TRUE(missing.isEmpty()) << c.table << " lacks " << missing.size()
                                       << " listed columns: " << missing.join(QLatin1Char(',')).toStdString();
        return present.join(QLatin1Char(','));
    }

    // The listed columns of a stored row that hold no value.
    QSet<QString> storedEmpty(const TableCase& c, int key)
    {
        TDBAccess& a = db->Access();
        auto tx = a.CreateTransaction(true);
        const QStringList fields = c.fields().split(QLatin1Char(','));
        auto q = a.CreateCursor(tx.get(), QStringLiteral("select %1 from %2 where %3=%4")
                                              .arg(fields.join(QLatin1Char(',')), QLatin1String(c.table),
                                                   QString::fromLatin1(c.keys).section(QLatin1Char(','), 1, 1))
                                              .arg(key));
        q->First();
        QSet<QString> empty;
        EXPECT_FALSE(q->Eof()) << c.table << " row " << key;
        for (int i = 0; !q->Eof() && i < fields.size(); ++i)
            if (q->Field(i).IsNull())
                empty.insert(fields[i].toUpper());
        q->Close();
        tx->Commit();
        return empty;
    }

    // Inserts one row through a statement built from the initializer's list and the keys.
    void insertRow(const TableCase& c, int key)
    {
        TDBAccess& a = db->Access();
        auto tx = a.CreateTransaction(false);
        const QString table = QString::fromLatin1(c.table);
        auto st = a.CreateDSQL(tx.get(), TDBAccess::BuildInsert(table, presentFields(c) + QLatin1Char(',') + QString::fromLatin1(c.keys)));
        st->Prepare();
        c.initialize(st.get());
        // The first key links to the client (or person) 1, the second is the row's own.
        const QStringList keys = QString::fromLatin1(c.keys).split(QLatin1Char(','));
        st->ParamByName(keys[0]).SetAsInteger(1);
        st->ParamByName(keys[1]).SetAsInteger(key);
        st->ExecSQL();
        tx->Commit();
    }

    // One column of a stored row.
    TDBValue column(const char* table, const char* keyColumn, int key, const char* name)
    {
        TDBAccess& a = db->Access();
        auto tx = a.CreateTransaction(true);
        auto q = a.CreateCursor(tx.get(), QStringLiteral("select %1 from %2 where %3=%4")
                                              .arg(QLatin1String(name), QLatin1String(table), QLatin1String(keyColumn))
                                              .arg(key));
        q->First();
        EXPECT_FALSE(q->Eof()) << table << " row " << key;
        TDBValue v = q->Eof() ? TDBValue{} : q->Field(0);
        q->Close();
        tx->Commit();
        return v;
    }

    std::unique_ptr<test::TestDatabase> db;
    core::FixedClock clock{EncodeDate(2024, 3, 15) + 0.5};
};

TEST_F(NewRowDefaultsTest, ListsCarryTheTablesColumnsAndLeaveOnlyTheUnsetOnesEmpty)
{
    for (const TableCase& c : kTables) {
        SCOPED_TRACE(c.table);
        const QStringList fields = c.fields().split(QLatin1Char(','));
        EXPECT_EQ(fields.size(), c.columnCount);
        EXPECT_EQ(upperSet(c.fields()).size(), c.columnCount) << "a column is listed twice";

        const Initialized row(db->Access(), c);
        QSet<QString> empty;
        for (const QString& f : c.fields().split(QLatin1Char(',')) + QString::fromLatin1(c.keys).split(QLatin1Char(',')))
            if (row.statement().ParamByName(f).IsNull())
                empty.insert(f.toUpper());
        EXPECT_EQ(empty, upperSet(QString::fromLatin1(c.unset)) + upperSet(QString::fromLatin1(c.keys)));
        insertRow(c, 5); // every value converts to its column
        // and is stored: every column that received a value comes back with one (triggers may
        // fill some of the others)
        QStringList lost = (storedEmpty(c, 5) - empty).values();
        lost.sort();
        EXPECT_TRUE(lost.isEmpty()) << "defaults not stored: " << lost.join(QLatin1Char(',')).toStdString();
    }
}

TEST_F(NewRowDefaultsTest, OtherTargetsGetNoSetterAndNothingIsWritten)
{
    EXPECT_EQ(TBaseDBInit::GetSetter(TParamTarget{}), nullptr);
    EXPECT_EQ(TBaseDBInit::GetSetter(static_cast<TDBStatement*>(nullptr)), nullptr);
    for (const TableCase& c : kTables)
        EXPECT_NO_THROW(c.initialize(TParamTarget{}));
}

TEST_F(NewRowDefaultsTest, ShorterStatementSkipsTheMissingColumns)
{
    TDBAccess& a = db->Access();
    auto tx = a.CreateTransaction(false);
    auto st = a.CreateDSQL(tx.get(),
                           TDBAccess::BuildInsert(QStringLiteral("SavingsInfo"), QStringLiteral("FUND_NAME,Client_Id,Savings_Id")));
    TSavingsInfoInit::Initialize(st.get());
    st->ParamByName(QStringLiteral("Client_Id")).SetAsInteger(1);
    st->ParamByName(QStringLiteral("Savings_Id")).SetAsInteger(9);
    st->ExecSQL();
    tx->Commit();
    EXPECT_EQ(column("SavingsInfo", "Savings_Id", 9, "FUND_NAME").AsString(), QStringLiteral("Unnamed"));
}

TEST_F(NewRowDefaultsTest, PersonTakesTheDefaultSettings)
{
    auto& d = defaults();
    d.DOB = EncodeDate(1970, 5, 20);
    d.RetireAge = 62;
    d.RetireMonth = 3;
    d.PayPerYear = 26;
    d.Raises = 2.5;
    d.PreRetireRate = 7.0;
    d.RetireRate = 5.0;
    d.PayoutPercent = 4.5;
    d.Inflation = 2.75;
    d.LifeExpectAddYears = 8;
    d.LifeExpectAge = 92;
    d.LifeExpectPercent = 55;
    d.SSPercentOfCalc = 90;
    d.SSStartAge = 66;
    d.SSUseHistoricalMinRaises = false;
    d.SSHistoricalMinRaises = 1.5;
    d.SSStartMethod = settings::TSocialSecurityStartMethod::sssmManualAge;
    d.SSValueMethod = settings::TSocialSecurityValueMethod::ssvmFRAToday;
    d.SetGapPayoutMethod({}, plans::TRetirePayoutMethod::rpmInterest);
    settings::Config()->Get<settings::TPensionConfig>().DefaultPlanID = 156;
    TBaseDBInit::SetPlanIdExistsFunc([](int id, std::uint8_t filter) { return id == 156 && filter == 1; });
    const Initialized row(db->Access(), kTables[0]);

    struct Expect {
        const char* column;
        core::Variant value;
    };
    const Expect expected[] = {
        {"DOB", EncodeDate(1970, 5, 20)},
        {"SPOUSEDOB", EncodeDate(1970, 5, 20)},
        {"RETIREAGE", 62},
        {"RETIREMONTH", 3},
        {"PAYPERYEAR", 26},
        {"PAYCHECKVALUE", 0.0},
        {"RAISES", 2.5},
        {"RAISECHECKNO", 1},
        {"RAISESTARTDATE", EncodeDate(2027, 3, 15).dayNumber()},
        {"PERCENTOFINCOME", 100.0},
        {"LIFEEXPECTOFFSET", 8.0},
        {"LIFEEXPECTAGE", 92.0},
        {"LIFEEXPECTPERCENTILE", 55.0},
        {"PENSIONPLAN_ID", 156},
        {"PM_PAYOUTRATE", 5.0},
        {"PM_FINALBALANCE", 100000.0},
        {"PM_TAXBRACKET", 25.0},
        {"SSSTARTMETHOD", 3},
        {"SSPERCENT", 90.0},
        {"SSAGE", 66.0},
        {"SSVALUEMETHOD", 2},
        {"SSUseMinimumRaise", "F"},
        {"SSMinimumAnnualRaise", 1.5},
        {"FEDTSPMODEL_ID", 2020},
        {"DCPAYOUTMETHOD_ID", 1},
        {"DCROTHPAYOUTMETHOD_ID", 1},
        {"DCPAYOUTRATE", 5.0},
        {"DCROTHPAYOUTRATE", 5.0},
        {"DCEERATE", 7.0},
        {"DCROTHPRERETIRERATE", 7.0},
        {"DCPAYOUTPERCENT", 4.5},
        {"PAYPROJCOLA", 2.75},
        {"DCTRANSFERSTARTAGE", 65},
        {"DCTRANSFERYEARS", 10},
        {"DCTRANSFERDOLLAR", 50000.0},
        {"SSWEPYEARS", 30.0},
        {"DBCOLAINCMETHOD_ID", 3},
        {"DBPERCENTOFCOLA", 100.0},
        {"FEDDISTSTARTAGE", 62.0},
        {"CSRSOFFSETDATE", 30317},
        {"CSRSOFFSET62SS", 2000.0},
        {"CSRSOFFSET62OFFSETSS", 1800.0},
        {"CSRSOFFSETSSINFLATION", 2.5},
        {"SSINCOMEYEARS", 35},
        {"RETIRESTARTDATE", DateTime(0.0)},
        {"FEDTRANSFERDATE", EncodeDate(2000, 1, 1)},
        {"MILITARYENDDATE", EncodeDate(2000, 1, 1)},
        {"PLANYOSDATE", EncodeDate(2024, 3, 15)},
        {"SSPERCENTTAXABLE", 85.0},
        {"CITIZENSHIP", "U.S. Citizen"},
        {"COUNTRY_OF_RES", "United States"},
        {"TSPLoanNumPayments", 1},
        {"SSReductionYear", -1},
        {"FedATCVision100Years", 20},
        {"CALCYEARSINPLAN", "T"},
        {"SSINCLUDESURVIVOR", "T"},
        {"SSWEP", "F"},
        {"FedATCVision100Qualified", "F"},
        {"SALUTATION", ""},
        {"GENDER_ID", 0},
        {"FedATCVision100Months", 0},
    };
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.column);
        const TDBValue& v = row[e.column];
        switch (e.value.type()) {
        case core::VariantType::String: EXPECT_EQ(v.AsString().trimmed(), e.value.toString()); break;
        case core::VariantType::Date: EXPECT_EQ(v.AsDateTime(), e.value.toDateTime()); break;
        default: EXPECT_NEAR(v.AsDouble(), e.value.toDouble(), 1e-9); break;
        }
    }
}

TEST_F(NewRowDefaultsTest, PersonEdgeCasesOfPayFrequencyBirthDateAndPlan)
{
    auto& d = defaults();
    d.PayPerYear = 0;
    d.DOB = EncodeDate(1920, 1, 1); // on the bound: no spouse date
    settings::Config()->Get<settings::TPensionConfig>().DefaultPlanID = 999;
    TBaseDBInit::SetPlanIdExistsFunc([](int id, std::uint8_t) { return id == 156; });
    const Initialized row(db->Access(), kTables[0]);
    EXPECT_EQ(row["PAYPERYEAR"].AsInteger(), 1);
    EXPECT_EQ(row["DOB"].AsDateTime(), EncodeDate(1920, 1, 1));
    EXPECT_TRUE(row["SPOUSEDOB"].IsNull());
    EXPECT_EQ(row["PENSIONPLAN_ID"].AsInteger(), TPersonInfoInit::kFallbackPlanID);
}

TEST_F(NewRowDefaultsTest, DatasetRecordReceivesDatesAsDateTimes)
{
    defaults().DOB = EncodeDate(1965, 7, 4);
    TDBAccess& a = db->Access();
    auto tx = a.CreateTransaction(false);
    auto ds = a.CreateDataset(tx.get(), QStringLiteral("PersonInfo"), QStringLiteral("Person_Id=-1"));
    ds->AutoCommit = false;
    ds->Open();
    ds->Append();
    TPersonInfoInit::Initialize(ds.get());
    for (const char* name : {"DOB", "SPOUSEDOB"})
        EXPECT_EQ(ds->FieldByName(QString::fromLatin1(name)).AsVariant().type(), core::VariantType::Date) << name;
    EXPECT_EQ(ds->FieldByName(QStringLiteral("PLANYOSDATE")).AsDateTime(), EncodeDate(2024, 3, 15));
    EXPECT_TRUE(ds->FieldByName(QStringLiteral("DOE")).IsNull());
    ds->FieldByName(QStringLiteral("Person_Id")).SetAsInteger(4);
    ds->FieldByName(QStringLiteral("Client_Id")).SetAsInteger(1);
    ds->Post();
    tx->Commit();
    EXPECT_EQ(column("PersonInfo", "Person_Id", 4, "SPOUSEDOB").AsDateTime(), EncodeDate(1965, 7, 4));
    EXPECT_EQ(column("PersonInfo", "Person_Id", 4, "COUNTRY_OF_RES").AsString(), QStringLiteral("United States"));
}

TEST_F(NewRowDefaultsTest, GapSavingsKnownIncomeAndFederalRowsTakeTheirDefaults)
{
    auto& d = defaults();
    d.Inflation = 2.5;
    d.PercentOfIncome = 75;
    d.Fed1040Deduct = core::Money::fromDouble(12950.25);
    d.UseSlushFund = true;
    d.GapFlatTax = 18;
    d.SetGapPayoutMethod({}, plans::TRetirePayoutMethod::rpmTSPAnnuity);
    const Initialized gap(db->Access(), kTables[1]);
    const Initialized savings(db->Access(), kTables[2]);
    const Initialized known(db->Access(), kTables[4]);
    const Initialized federal(db->Access(), kTables[5]);
    EXPECT_DOUBLE_EQ(gap["PRERETIREINFLATION"].AsDouble(), 2.5);
    EXPECT_DOUBLE_EQ(gap["LASTSURVIVORNEED"].AsDouble(), 75.0);
    EXPECT_DOUBLE_EQ(gap["FEDTAXDEDUCTIONS"].AsDouble(), 12950.25);
    EXPECT_EQ(gap["USESLUSHFUND"].AsString(), QStringLiteral("T"));
    EXPECT_DOUBLE_EQ(gap["FlatTaxPercent"].AsDouble(), 18.0);
    EXPECT_EQ(gap["DEFAULTDISTMETHOD_ID"].AsInteger(), 2);
    // TSP annuity is excluded for savings: another method is chosen.
    const int method = savings["DISTMETHOD_ID"].AsInteger();
    EXPECT_NE(method, static_cast<int>(plans::TRetirePayoutMethod::rpmTSPAnnuity));
    EXPECT_EQ(savings["YEARINHERITED"].AsInteger(), 2024);
    EXPECT_EQ(savings["TIMEHORIZON_ID"].AsInteger(), 40);
    EXPECT_EQ(known["KNOWNSAVIGNS_NAME"].AsString(), QStringLiteral("Unassigned"));
    EXPECT_DOUBLE_EQ(known["SAVEPERCENT"].AsDouble(), 100.0);
    EXPECT_EQ(federal["FEDSTATUSABBR"].AsString(), QStringLiteral("S"));
    EXPECT_EQ(federal["USEYTDVALUES"].AsString(), QStringLiteral("F"));
}

TEST_F(NewRowDefaultsTest, PaycheckWithAndWithoutTheDefaultEmployer)
{
    auto& er = settings::Config()->Get<settings::TEmployerSetup>();
    int loads = 0;
    TBaseDBInit::SetLoadEmployerTaxesFunc([&](int id) {
        ++loads;
        EXPECT_EQ(id, 7);
        return TDefaultEmployerTaxes{12, QStringLiteral("[LocalTax]\r\nCity=1.5\r\n")};
    });
    const Initialized off(db->Access(), kTables[3]); // UseDefaultER off
    EXPECT_EQ(loads, 0);
    EXPECT_TRUE(off["EMPLOYER_ID"].IsNull());
    EXPECT_EQ(off["ALT_STATE_ID"].AsInteger(), 0);
    EXPECT_EQ(off["DATA"].AsString(), QString());
    EXPECT_DOUBLE_EQ(off["ALT_FICARATE"].AsDouble(), 6.2);
    EXPECT_DOUBLE_EQ(off["ALT_MEDICARERATE"].AsDouble(), 1.45);
    EXPECT_EQ(off["STSTATUS"].AsString(), QStringLiteral("Married"));

    er.UseDefaultER = true;
    er.DefaultEmployer = 7;
    er.UseDefaultFICAMedicareRates = false;
    er.DefaultFICARate = 5.0;
    er.DefaultMedicareRate = 1.2;
    defaults().FedStatus = QStringLiteral("Single");
    const Initialized on(db->Access(), kTables[3]);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(on["EMPLOYER_ID"].AsInteger(), 7);
    EXPECT_EQ(on["ALT_STATE_ID"].AsInteger(), 12);
    EXPECT_EQ(on["DATA"].AsString(), QStringLiteral("[LocalTax]\r\nCity=1.5\r\n"));
    EXPECT_DOUBLE_EQ(on["ALT_FICARATE"].AsDouble(), 5.0);
    EXPECT_DOUBLE_EQ(on["ALT_MEDICARERATE"].AsDouble(), 1.2);
    EXPECT_EQ(on["FEDSTATUS"].AsString(), QStringLiteral("Single"));
}

} // namespace
} // namespace qarn::db::stored
