// The paycheck data module against a real client database: default rows, the twelve paychecks
// loaded, computed and saved, scenario rows, the 1040 inputs and the spouse switch.
#include "paycheck/pay_calc_data.h"

#include "clients/employer/state_wage_rule.h"
#include "clients/employer_store.h"
#include "db/db_access.h"
#include "db/stored/shared_db_access.h"
#include "engine/needs/percent_need_model.h"
#include "engine/projection/retire_calcs.h"
#include "engine/storage/other_acts_store.h"
#include "plans/custom_pension_plans.h"
#include "settings/config_registry.h"
#include "settings/pension_config.h"
#include "settings/register_settings_classes.h"
#include "support/paycheck_fixtures.h"
#include "tax/state_wage_rules.h"
#include "testsupport/db/test_databases.h"
#include "testsupport/fixed_clock.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

using namespace qarn::paycheck;
using namespace qarn::paycheck::testing;
using qarn::core::Money;
using qarn::core::TClientSpouse;
using qarn::testsupport::Exec;
using qarn::testsupport::QueryInt;
using qarn::testsupport::QueryText;
using IT = TPaycheckIllustrationType;

namespace {

class PayCalcDataTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qarn::settings::registerSettingsClasses(); }

    void SetUp() override
    {
        qarn::settings::Config()->LoadFromStream(nullptr);
        access = qarn::testsupport::OpenClientDatabase(
            QStringLiteral("%1.fdb").arg(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        master = std::make_unique<qarn::clients::TdmMaster>(*access);
        ASSERT_TRUE(master->LoginAgent(false, false, {}, {}));
        master->LoadFile(1);
        files[7] = MakeEmployer(26, 119);
        files[7]->EmployerID = 7;
    }
    void TearDown() override
    {
        master.reset();
        access.reset();
    }
    TEmployerFileAccess employerAccess()
    {
        return {[this](int id) { return files.count(id) > 0; },
                [this](int id, qarn::clients::TEmployer& e) {
                    e.Assign(*files.at(id));
                    e.EmployerID = id;
                },
                [this] { return files.empty() ? 0 : files.begin()->first; }};
    }
    std::unique_ptr<TdmPayCalc> module() { return std::make_unique<TdmPayCalc>(*master, employerAccess()); }
    int personID() { return master->PersonID(TClientSpouse::csClient); }
    int rows(const QString& table, const QString& where)
    {
        return QueryInt(*access, QStringLiteral("select count(*) from %1 where %2").arg(table, where));
    }

    qarn::core::FixedClock clock = qarn::testsupport::ClockAt(2026, 3, 2);
    std::unique_ptr<qarn::db::TDBAccess> access;
    std::unique_ptr<qarn::clients::TdmMaster> master;
    std::map<int, std::unique_ptr<qarn::clients::TEmployer>> files;
};

} // namespace

// A single client's new paycheck withholds as single, federal and state; a married one's as married.
TEST_F(PayCalcDataTest, ASingleClientsNewPaycheckIsSingle)
{
    for (const auto& [marital, fed, state] : {std::tuple{0, "M", "Married"}, std::tuple{1, "S", "Single"}}) {
        SCOPED_TRACE(marital);
        Exec(*access, QStringLiteral("delete from PaycheckInfo"));
        Exec(*access, QStringLiteral("update ClientInfo set Marital_Status = %1 where Client_Id = 1").arg(marital));
        master->LoadFile(1);
        auto dm = module();
        dm->LoadClient();
        TPaycheck& p = dm->Paycheck(TClientSpouse::csClient, IT::pitCurrent);
        EXPECT_EQ(p.FedStatus(), fed);
        EXPECT_EQ(p.StateStatus(), state);
    }
}

TEST_F(PayCalcDataTest, LoadingCreatesTheDefaultRowOnce)
{
    auto dm = module();
    dm->LoadClient();
    EXPECT_EQ(rows("PaycheckInfo", QStringLiteral("Person_Id = %1").arg(personID())), 1);
    TPaycheck& p = dm->Paycheck(TClientSpouse::csClient, IT::pitCurrent);
    EXPECT_EQ(p.FedStatus(), "M"); // a married client's new row
    EXPECT_EQ(p.SummerPay().NumberOfChecks(), 3);
    EXPECT_EQ(p.SummerPay().AfterCheckNo(), 6);
    EXPECT_TRUE(p.SummerPay().CalcAfterAfterTax());
    EXPECT_DOUBLE_EQ(p.FICARate(), 6.2);
    EXPECT_EQ(p.StateTaxTableID(), 78); // no employer loaded: California
    EXPECT_FALSE(dm->HasSpousePaycheck());
    EXPECT_EQ(rows("PaycheckFederalInfo", QStringLiteral("Client_Id = %1").arg(master->ClientID())), 1);
    dm->LoadClient();
    EXPECT_EQ(rows("PaycheckInfo", QStringLiteral("Person_Id = %1").arg(personID())), 1);
}

TEST_F(PayCalcDataTest, TwelvePaychecksComputeSaveAndReload)
{
    {
        auto dm = module();
        dm->LoadClient();
        dm->AssignNewEmployerFile(TClientSpouse::csClient, 7);
        TPaycheck& p = dm->Paycheck(TClientSpouse::csClient, IT::pitCurrent);
        p.SetIncome(Dollars(2500));
        p.SetFedStatus("S");
        p.SetSummerPayMethod(TSummerPayMethod::spmCustomValues);
        p.SummerPay().SetMethod(qarn::core::TSummerPaySubtractMethod::spsmDollar);
        p.SummerPay().SetSubtractValue(50);
        p.SummerPay().SetCalcAfterAfterTax(false);
        p.SetTSAContribConfig(TPayContribConfig::pccPercent);
        p.SetTSAPercent(4);
        p.Sec125Items().Add("Dental, vision", Dollars(12.5));
        dm->ResetCalcedPaychecks(TClientSpouse::csClient);
        dm->Paycheck(TClientSpouse::csClient, IT::pitProposed1).SetTSAPercent(8);
        // A proposal's own state status, set while the copy has no state year yet.
        ASSERT_EQ(p.StateStatus(), "M");
        dm->Paycheck(TClientSpouse::csClient, IT::pitProposed2).SetStateStatus("S");
        dm->Paycheck(TClientSpouse::csClient, IT::pitMaximum).SetMaxTSAIncOption(TPaycheckQuickMaxIncContrb::pqmiccRothOnly);
        dm->Federal().ScheduleA.SetCharity(Dollars(1234));
        dm->Federal().SetUseYTD(true);
        dm->SetHasSpousePaycheck(true);
        dm->AssignNewEmployerFile(TClientSpouse::csSpouse, 7);
        dm->Paycheck(TClientSpouse::csSpouse, IT::pitCurrent).SetIncome(Dollars(1800));
        dm->ResetCalcedPaychecks(TClientSpouse::csSpouse);
        for (TClientSpouse cs : {TClientSpouse::csClient, TClientSpouse::csSpouse})
            for (int i = 0; i < kIllustrationCount; ++i)
                EXPECT_GT(dm->Paycheck(cs, static_cast<IT>(i)).NetPay(), Money()) << i;
        EXPECT_LT(dm->Paycheck(TClientSpouse::csClient, IT::pitProposed1).NetPay(), p.NetPay());
        dm->SaveClient();
        master->SaveData();
    }
    const int paycheckID = QueryInt(*access, QStringLiteral("select Paycheck_Id from PaycheckInfo where Person_Id = %1").arg(personID()));
    EXPECT_EQ(rows("AltPaycheckInfo", QStringLiteral("Paycheck_Id = %1").arg(paycheckID)), 4);
    // The person's pay is stored with the count it is per (the employer's bi-weekly paychecks), so
    // that Quick Gap does not read a bi-weekly paycheck as a month's pay.
    EXPECT_EQ(QueryInt(*access, QStringLiteral("select PayPerYear from PersonInfo where Person_Id = %1").arg(personID())), 26);
    EXPECT_EQ(QueryInt(*access, QStringLiteral("select PaycheckValue from PersonInfo where Person_Id = %1").arg(personID())), 2500);
    EXPECT_EQ(QueryInt(*access, QStringLiteral("select min(Scenario_Id) from AltPaycheckInfo where Paycheck_Id = %1").arg(paycheckID)), 1);
    // A scenario row outside 1-4 is not read.
    Exec(*access, QStringLiteral("insert into AltPaycheckInfo (Paycheck_Id, Scenario_Id, Income) values (%1, 5, 99)").arg(paycheckID));

    auto dm = module();
    dm->LoadClient();
    TPaycheck& p = dm->Paycheck(TClientSpouse::csClient, IT::pitCurrent);
    ASSERT_NE(p.Employer(), nullptr);
    EXPECT_EQ(p.Employer()->EmployerID, 7);
    EXPECT_EQ(p.Income(), Dollars(2500));
    EXPECT_EQ(p.SummerPayMethod(), TSummerPayMethod::spmCustomValues);
    EXPECT_EQ(p.SummerPay().Method(), qarn::core::TSummerPaySubtractMethod::spsmDollar);
    EXPECT_DOUBLE_EQ(p.SummerPay().SubtractValue(), 50);
    EXPECT_FALSE(p.SummerPay().CalcAfterAfterTax());
    EXPECT_TRUE(p.SummerPay().CalcAfterTSA());
    EXPECT_DOUBLE_EQ(p.TSAPercent(), 4);
    ASSERT_EQ(p.Sec125Items().Count(), 1);
    EXPECT_EQ(p.Sec125Items().Items(0).Name, "Dental, vision");
    EXPECT_EQ(p.FICARateMethod(), TFICARateMethod::frmUseERValues);
    EXPECT_DOUBLE_EQ(dm->Paycheck(TClientSpouse::csClient, IT::pitProposed1).TSAPercent(), 8);
    EXPECT_EQ(dm->Paycheck(TClientSpouse::csClient, IT::pitProposed2).StateStatus(), "S");
    EXPECT_EQ(p.StateStatus(), "M");
    EXPECT_EQ(dm->Paycheck(TClientSpouse::csClient, IT::pitMaximum).MaxTSAIncOption(), TPaycheckQuickMaxIncContrb::pqmiccRothOnly);
    EXPECT_EQ(dm->Paycheck(TClientSpouse::csClient, IT::pitPartialYear).Income(), Dollars(2500));
    EXPECT_EQ(dm->Federal().ScheduleA.Charity(), Dollars(1234));
    EXPECT_TRUE(dm->Federal().UseYTD());
    ASSERT_TRUE(dm->HasSpousePaycheck());
    EXPECT_TRUE(dm->SpouseVisible());
    EXPECT_EQ(dm->Paycheck(TClientSpouse::csSpouse, IT::pitProposed2).Income(), Dollars(1800));
    EXPECT_GT(dm->Federal().WholeYear().TaxDue(), Money());
}

// A proposal's own answer to "Multiple Jobs or Spouse Works" is stored with it and comes back
// after reloading, either way round; a row stored without one takes the Current paycheck's.
TEST_F(PayCalcDataTest, AProposalsMultipleJobsAnswerIsKept)
{
    struct Case {
        bool current, proposal;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        {
            auto dm = module();
            dm->LoadClient();
            dm->AssignNewEmployerFile(TClientSpouse::csClient, 7);
            dm->Paycheck(TClientSpouse::csClient, IT::pitCurrent).SetFedUsePre2020W4(false);
            dm->Paycheck(TClientSpouse::csClient, IT::pitCurrent).SetFedMultipleJobs(c.current);
            dm->ResetCalcedPaychecks(TClientSpouse::csClient);
            dm->Paycheck(TClientSpouse::csClient, IT::pitProposed1).SetFedMultipleJobs(c.proposal);
            dm->SaveClient();
        }
        auto dm = module();
        dm->LoadClient();
        EXPECT_EQ(dm->Paycheck(TClientSpouse::csClient, IT::pitCurrent).FedMultipleJobs(), c.current);
        EXPECT_EQ(dm->Paycheck(TClientSpouse::csClient, IT::pitProposed1).FedMultipleJobs(), c.proposal) << c.proposal;
        EXPECT_EQ(dm->Paycheck(TClientSpouse::csClient, IT::pitProposed2).FedMultipleJobs(), c.current) << "given none of its own";
    }
    // As an earlier version stored the proposals: the column holds its default, the data no answer.
    Exec(*access, QStringLiteral("update AltPaycheckInfo set FedMultipleJobs = 'F', Data = null"));
    auto dm = module();
    dm->LoadClient();
    EXPECT_TRUE(dm->Paycheck(TClientSpouse::csClient, IT::pitCurrent).FedMultipleJobs());
    EXPECT_TRUE(dm->Paycheck(TClientSpouse::csClient, IT::pitProposed1).FedMultipleJobs()) << "a row stored without one";
}

TEST_F(PayCalcDataTest, StoredValuesOutOfRangeAndStateTables)
{
    {
        auto dm = module();
        dm->LoadClient();
    }
    const QString where = QStringLiteral("Person_Id = %1").arg(personID());
    Exec(*access,
         QStringLiteral("update PaycheckInfo set SP_Method_Id = 3, SP_Method = 2, TSAContribConfig = 3, Alt_State_Id = 142 where ") +
             where);
    {
        auto dm = module();
        dm->LoadClient();
        TPaycheck& p = dm->Paycheck(TClientSpouse::csClient, IT::pitCurrent);
        EXPECT_EQ(p.SummerPayMethod(), TSummerPayMethod::spmInactive);
        EXPECT_EQ(p.SummerPay().Method(), qarn::core::TSummerPaySubtractMethod::spsmPercent);
        EXPECT_EQ(p.TSAContribConfig(), TPayContribConfig::pccEmployer);
        EXPECT_EQ(p.StateTaxTableID(), 116); // the hidden Ohio table's redirect
    }
    Exec(*access, QStringLiteral("update PaycheckInfo set Alt_State_Id = 999 where ") + where);
    auto dm = module();
    dm->LoadClient();
    EXPECT_EQ(dm->Paycheck(TClientSpouse::csClient, IT::pitCurrent).StateTaxTableID(), 78);
}

TEST_F(PayCalcDataTest, SpousePaycheckOnAndOff)
{
    auto dm = module();
    dm->LoadClient();
    dm->SetHasSpousePaycheck(true);
    master->SaveData();
    const int spouse = master->PersonID(TClientSpouse::csSpouse);
    ASSERT_GT(spouse, 0);
    EXPECT_EQ(rows("PaycheckInfo", QStringLiteral("Person_Id = %1").arg(spouse)), 1);
    dm->SetHasSpousePaycheck(false);
    EXPECT_EQ(rows("PaycheckInfo", QStringLiteral("Person_Id = %1").arg(spouse)), 0);
    dm->SaveClient();
    EXPECT_EQ(rows("PaycheckInfo", QStringLiteral("Person_Id = %1").arg(spouse)), 0);
}

// Employer files from the employer store of the same database; a slot naming one of the
// adviser's plans takes the employee's contribution and the employer's share from that plan.
TEST_F(PayCalcDataTest, EmployerFilesFromTheStoreWithACustomPlan)
{
    qarn::db::stored::SetSharedDBAccess(access.get());
    const int plan = qarn::plans::GetCustomPensionPlansDM().CreatePlan(
        QStringLiteral("District 401(k)"), true,
        QStringLiteral(
            "[Main]\r\nVersion=1\r\nPlanType=2\r\nDCPlanType=2\r\n[DC]\r\nEEAllowElective=0\r\nEEContribPercent=5\r\nERPercent=2\r\n"
            "UseStandardLimits=0\r\nEEAnnualLimit=12000\r\nEECatchup=1200\r\nERHasDollarLimit=0\r\n"));
    qarn::clients::TdmEmployer store(*access);
    auto file = MakeEmployer(24, 119);
    file->EmployerName = QStringLiteral("District");
    file->EmployerID = QueryInt(*access, QStringLiteral("select max(Employer_Id) from EmployerInfo")) + 1;
    Exec(*access, QStringLiteral("insert into EmployerInfo (Employer_Id, Employer_Name) values (%1, 'District')").arg(file->EmployerID));
    file->TSA().SetFundTypeID(10000);
    file->TSA().SetCustomPlanID(plan);
    file->TSA().SetPreTaxContribMethod(qarn::core::TEEContribMethod::ecmPercent);
    store.SaveEmployer(*file);

    TdmPayCalc dm(*master, EmployerStoreAccess(store));
    dm.LoadClient();
    dm.AssignNewEmployerFile(TClientSpouse::csClient, file->EmployerID);
    TPaycheck& p = dm.Paycheck(TClientSpouse::csClient, IT::pitCurrent);
    ASSERT_TRUE(p.Employer());
    EXPECT_EQ(p.Employer()->PayPerYear(), 24);
    ASSERT_TRUE(p.Employer()->TSA().DCPlan());
    p.SetIncome(Dollars(4000));
    p.SetTSAPercent(10); // the plan sets the rate, not the client
    EXPECT_EQ(p.TSADollarCalc(), Dollars(200));
    EXPECT_EQ(p.EmployerTSACalc(), Dollars(80));
    // The plan's own limit: 12,000 over 24 paychecks.
    EXPECT_EQ(p.GetMACDollars(qarn::clients::TERRetirePlanType::eptTSA, Money(), false, false, 0), Dollars(500));
    qarn::db::stored::SetSharedDBAccess(nullptr);
}

// A new employer file moved to Pennsylvania takes the state's rule from the tax data: deferrals
// are PA compensation (72 P.S. 7301(d)), Section 125 health payments are not, and the local
// earned income tax taxes the same compensation. Biweekly 3,000 with a 5 % 401(k) deferral and
// 100 of Section 125: PA 3.07 % of 2,900 = 89.03, a 1 % local tax 29.00. A file whose flags
// were set by hand keeps them.
TEST_F(PayCalcDataTest, APennsylvaniaEmployerFileTaxesTheDeferralButNotSection125)
{
    qarn::tax::RegisterStateWageRules();
    qarn::clients::TdmEmployer store(*access);
    Exec(*access, QStringLiteral("delete from EmployerInfo"));
    const int id = store.EnsureFirstEmployer();
    ASSERT_GT(id, 0);
    qarn::clients::TEmployer e;
    store.LoadEmployer(id, e);
    qarn::clients::TEmployerLocalTax* eit = e.LocalTaxes().Add();
    eit->SetTaxName(QStringLiteral("EIT"));
    eit->SetTaxMethod(qarn::core::TLocalTaxMethod::ltmPercentOfGross);
    eit->SetValue(1);
    e.TSA().SetPreTaxContribMethod(qarn::core::TEEContribMethod::ecmPercent);
    qarn::clients::MoveEmployerToState(e, 119);
    store.SaveEmployer(e);

    TdmPayCalc dm(*master, EmployerStoreAccess(store));
    dm.LoadClient();
    dm.AssignNewEmployerFile(TClientSpouse::csClient, id);
    TPaycheck& p = dm.Paycheck(TClientSpouse::csClient, IT::pitCurrent);
    p.SetIncome(Dollars(3000));
    p.SetTSAPercent(5);
    p.SetSec125(Dollars(100));
    ASSERT_EQ(p.TSADollarCalc(), Dollars(150));
    EXPECT_EQ(p.StateTaxCalc(), Dollars(89.03));
    ASSERT_EQ(p.LocalTaxes().Count(), 1);
    EXPECT_EQ(p.LocalTaxes().Items(0)->Tax(), Dollars(29.00));

    // Set by hand to take the deferral off after all: moving to another state and back keeps it.
    store.LoadEmployer(id, e);
    e.SetStateCalcAfterTSA(true);
    qarn::clients::MoveEmployerToState(e, 78);
    qarn::clients::MoveEmployerToState(e, 119);
    store.SaveEmployer(e);
    store.LoadEmployer(id, e);
    EXPECT_TRUE(e.StateCalcAfterTSA());
    EXPECT_FALSE(e.StateCalcAfter457());
    EXPECT_TRUE(e.LocalTaxes().Items(0)->After125());
}

// A local tax takes its state's wage rule when the employer file is moved to the state. An Ohio
// municipal income tax is withheld on the Medicare wages, less Section 125 and with the
// 401(k)/403(b)/457 deferrals in (Ohio Rev. Code 718.01); an Indiana county tax on the wages the
// state withholds on (Departmental Notice #1), both off. Biweekly 3,000 with 200 of Section 125
// and a 10 % 403(b); the states' own withholding takes both off.
TEST_F(PayCalcDataTest, LocalTaxesTakeTheirStatesWageRule)
{
    qarn::tax::RegisterStateWageRules();
    const struct {
        int state;
        double rate, tax;
        const char* how;
    } cases[] = {
        {116, 2.5, 70.00, "Ohio city: 2.5 % of 2,800, not of 3,000"},
        {95, 1.5, 37.50, "Indiana county: 1.5 % of 2,500, not of 3,000"},
    };
    for (const auto& c : cases) {
        qarn::clients::TdmEmployer store(*access);
        Exec(*access, QStringLiteral("delete from EmployerInfo"));
        const int id = store.EnsureFirstEmployer();
        ASSERT_GT(id, 0);
        qarn::clients::TEmployer e;
        store.LoadEmployer(id, e);
        qarn::clients::TEmployerLocalTax* local = e.LocalTaxes().Add();
        local->SetTaxName(QStringLiteral("Local"));
        local->SetTaxMethod(qarn::core::TLocalTaxMethod::ltmPercentOfGross);
        local->SetValue(c.rate);
        e.TSA().SetPreTaxContribMethod(qarn::core::TEEContribMethod::ecmPercent);
        qarn::clients::MoveEmployerToState(e, c.state);
        store.SaveEmployer(e);
        store.LoadEmployer(id, e);
        EXPECT_TRUE(e.StateCalcAfter125()) << c.how;
        EXPECT_TRUE(e.StateCalcAfterTSA()) << c.how;

        TdmPayCalc dm(*master, EmployerStoreAccess(store));
        dm.LoadClient();
        dm.AssignNewEmployerFile(TClientSpouse::csClient, id);
        TPaycheck& p = dm.Paycheck(TClientSpouse::csClient, IT::pitCurrent);
        p.SetIncome(Dollars(3000));
        p.SetTSAPercent(10);
        p.SetSec125(Dollars(200));
        ASSERT_EQ(p.TSADollarCalc(), Dollars(300)) << c.how;
        ASSERT_EQ(p.LocalTaxes().Count(), 1) << c.how;
        EXPECT_EQ(p.LocalTaxes().Items(0)->Tax(), Dollars(c.tax)) << c.how;
    }
}

// New Jersey taxes a Section 125 salary reduction (N.J.S.A. 54A:6-24, TB-39(R)): a new employer
// file moved to New Jersey leaves it in the state's wages. Biweekly 3,000 with a 200 premium,
// single with one allowance: New Jersey withholds on 3,000, 118.08, not on 2,800, 105.18.
TEST_F(PayCalcDataTest, ANewJerseyEmployerFileTaxesSection125)
{
    qarn::tax::RegisterStateWageRules();
    qarn::clients::TdmEmployer store(*access);
    Exec(*access, QStringLiteral("delete from EmployerInfo"));
    const int id = store.EnsureFirstEmployer();
    ASSERT_GT(id, 0);
    qarn::clients::TEmployer e;
    store.LoadEmployer(id, e);
    qarn::clients::MoveEmployerToState(e, 111);
    store.SaveEmployer(e);
    store.LoadEmployer(id, e);
    EXPECT_FALSE(e.StateCalcAfter125());
    EXPECT_TRUE(e.StateCalcAfterTSA());

    TdmPayCalc dm(*master, EmployerStoreAccess(store));
    dm.LoadClient();
    dm.AssignNewEmployerFile(TClientSpouse::csClient, id);
    TPaycheck& p = dm.Paycheck(TClientSpouse::csClient, IT::pitCurrent);
    p.SetStateStatus(QStringLiteral("S"));
    p.SetStateAllow(1);
    p.SetIncome(Dollars(3000));
    p.SetSec125(Dollars(200));
    EXPECT_EQ(p.StateTaxCalc(), Dollars(118.08));
}

// The module's projection spreads payouts evenly, leaves the need out of the way, and follows the
// plan setting that indexes the yearly limits.
TEST_F(PayCalcDataTest, ProjectionFollowsTheIndexingSetting)
{
    auto& pension = qarn::settings::Config()->Get<qarn::settings::TPensionConfig>();
    for (const bool indexed : {true, false}) {
        pension.IndexAnnualLimits = indexed;
        auto dm = module();
        qarn::engine::TRetireCalcs& calcs = dm->RetireCalcs();
        EXPECT_TRUE(calcs.RetireValues().EvenDistributions);
        EXPECT_DOUBLE_EQ(calcs.RetireValues().IncomeModels().PercentModel().FirstRetired(), 10000);
        EXPECT_EQ(calcs.Settings().IndexContribLimits(), indexed);
        pension.IndexAnnualLimits = !indexed;
        dm->ConfigRetireCalcs();
        EXPECT_EQ(calcs.Settings().IndexContribLimits(), !indexed);
    }
}

// The module's other-accounts store is the light one of the account projections: it works on the
// active client's rows and keeps no active flags.
TEST_F(PayCalcDataTest, OtherAccountsStoreWorksOnTheActiveClient)
{
    auto dm = module();
    qarn::engine::TdmOtherActs& store = dm->OtherActs();
    EXPECT_FALSE(store.Advanced());
    qarn::engine::TClientRetireActInfoList names;
    store.GetClientActNames(names, {});
    const int before = names.Count();
    qarn::engine::TSavingsActs acts{&dm->RetireCalcs().ActMgr()};
    int id = 0;
    store.AddSavingsAct(0, acts, QStringLiteral("Brokerage"), id);
    qarn::engine::TClientRetireActInfoList after;
    store.GetClientActNames(after, {qarn::engine::TRetireClientActType::rcatSavings});
    ASSERT_EQ(after.Count(), before + 1);
    EXPECT_EQ(after.Items(after.Count() - 1).Name(), QStringLiteral("Brokerage"));
    store.DeleteSavingsAct(id);
}
