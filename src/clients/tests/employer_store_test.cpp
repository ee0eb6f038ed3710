#include "clients/employer_store.h"

#include "core/errors.h"
#include "db/db_access.h"
#include "db/stored/shared_db_access.h"
#include "plans/custom_pension_plans.h"
#include "plans/pension_plan.h"
#include "support/client_db.h"

#include <gtest/gtest.h>

namespace qarn::clients {
namespace {

using test::Exec;
using test::QueryInt;
using test::QueryText;

class EmployerStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        access = test::OpenClientDatabase(
            QStringLiteral("employers_%1.fdb").arg(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        Exec(*access, QStringLiteral("insert into EmployerInfo (Employer_Id, Employer_Name, PayPerYear) values (5, 'Acme', 26)"));
        store = std::make_unique<TdmEmployer>(*access);
    }
    void setColumn(const QString& column, const QString& value)
    {
        Exec(*access, QStringLiteral("update EmployerInfo set %1 = %2 where Employer_Id = 5").arg(column, value));
    }

    std::unique_ptr<db::TDBAccess> access;
    std::unique_ptr<TdmEmployer> store;
};

// Every field the employer row holds, set to a value other than its default.
void fillEveryField(TEmployer& e)
{
    e.EmployerID = 5;
    e.EmployerName = QStringLiteral("Acme O'Brien; drop table EmployerInfo");
    e.EditorMode = TEmployerEditorMode::eemAdvanced;
    e.SetPayPerYear(24);
    e.SetWithholdingTable(core::TWithholdingTable::wtSemiMonthly);
    e.SetUseDefaultFICAMedicareRates(true);
    e.SetFICARate(6.1);
    e.SetMedicareRate(1.5);
    e.SetStateTaxTableID(113);
    e.SetRoundStateTaxes(true);
    e.SetStateCalcAfter125(true);
    e.SetStateCalcAfterTSA(true);
    e.SetStateCalcAfterPension(true);
    e.SetStateCalcAfter457(true);
    e.SetPensionContribMethod(core::TContribMethod::cmDollarAndPercent);
    e.SetPensionPlan_ID(212);
    e.SetPensionPlanPrompt(QStringLiteral("STRS"));
    e.SetPensionPlanDollar(15.25);
    e.SetPensionPlanPercent(8.25);
    e.SetPensionCalcPercentAfterSubSec125(true);
    e.SetPensionValueOverride(true);
    e.SetScheduleAddIncome(QStringLiteral("TFTF"));
    e.SetSchedule125(QStringLiteral("FFT"));
    e.SetSchedulePension(QStringLiteral("TTF"));
    e.SetRaisePercent(2.5);
    e.SetRaiseCheckNo(13);
    e.SetAddIncomeSubjectToRetCont(true);
    e.SetAddIncomeSubjectToFICA(true);
    e.SetAddIncomeSubjectToTaxes(true);
    e.SetAddIncomeFederalTaxRate(22);
    e.SetAddIncomeStateTaxRate(6.6);
    e.SetAddIncomeLocalTaxRate(1.1);
    e.HiddenFields().FieldsCfg.Insert(0, 4);
    e.HiddenFields().FieldsCfg.Insert(1, 12);
    TERRetSysContrib* slotList[] = {&e.TSA(), &e.Four57()};
    for (int i = 0; i < 2; ++i) {
        TERRetSysContrib& s = *slotList[i];
        s.SetFundTypeID(i == 0 ? 2 : 1);
        s.SetPreTaxContribMethod(core::TEEContribMethod::ecmPercent);
        s.SetDollarPerPaycheck(10 + i);
        s.SetPercent(2 + i);
        s.SetMatchingPercent(50 + i);
        s.SetMaxMatchPercent(6 + i);
        s.SetMaxMatchDollar(100 + i);
        s.SetRothContribMethod(core::TEEContribMethod::ecmPercent);
        s.SetSchedule(i == 0 ? QStringLiteral("TF") : QStringLiteral("FT"));
        s.SetERMatchesRothContrib(false);
    }
    TERContactInfo& c = e.Contact();
    c = {QStringLiteral("Pat"),      QStringLiteral("Notes\r\nline 2"), QStringLiteral("NY"),       QStringLiteral("12"),
         QStringLiteral("555-1234"), QStringLiteral("10001"),           QStringLiteral("New York"), QStringLiteral("1 Main St")};
    TSummerPay& sp = e.SummerPay();
    sp.SetActive(true);
    sp.SetNumberOfChecks(6);
    sp.SetAfterCheckNo(18);
    sp.SetMethod(core::TSummerPaySubtractMethod::spsmDollar);
    sp.SetSubtractValue(250.5);
    for (auto setter :
         {&TSummerPay::SetAddIncomeSubToSummerPay, &TSummerPay::SetCalcAfterFICAMedicare, &TSummerPay::SetCalcAfterFedStateTaxes,
          &TSummerPay::SetCalcAfterLocalTaxes, &TSummerPay::SetCalcAfterPension, &TSummerPay::SetCalcAfter125, &TSummerPay::SetCalcAfterTSA,
          &TSummerPay::SetCalcAfter457, &TSummerPay::SetCalcAfterAfterTax, &TSummerPay::SetWithhold125, &TSummerPay::SetWithholdTSA,
          &TSummerPay::SetWithholdPension, &TSummerPay::SetWithhold457})
        (sp.*setter)(true);
    auto* tax = e.LocalTaxes().Add();
    tax->SetTaxName(QStringLiteral("Metro"));
    tax->SetTaxMethod(core::TLocalTaxMethod::ltmPercentOfGross);
    tax->SetValue(1.25);
    tax->SetPromptUser(true);
}

void expectSame(const TEmployer& a, const TEmployer& b)
{
    EXPECT_EQ(a.EmployerName, b.EmployerName);
    EXPECT_EQ(a.EditorMode, b.EditorMode);
    EXPECT_EQ(a.PayPerYear(), b.PayPerYear());
    EXPECT_EQ(a.WithholdingTable(), b.WithholdingTable());
    EXPECT_EQ(a.UseDefaultFICAMedicareRates(), b.UseDefaultFICAMedicareRates());
    EXPECT_DOUBLE_EQ(a.FICARate(), b.FICARate());
    EXPECT_DOUBLE_EQ(a.MedicareRate(), b.MedicareRate());
    EXPECT_EQ(a.StateTaxTableID(), b.StateTaxTableID());
    EXPECT_EQ(a.RoundStateTaxes(), b.RoundStateTaxes());
    EXPECT_EQ(a.StateCalcAfter125(), b.StateCalcAfter125());
    EXPECT_EQ(a.StateCalcAfterTSA(), b.StateCalcAfterTSA());
    EXPECT_EQ(a.StateCalcAfterPension(), b.StateCalcAfterPension());
    EXPECT_EQ(a.StateCalcAfter457(), b.StateCalcAfter457());
    EXPECT_EQ(a.PensionContribMethod(), b.PensionContribMethod());
    EXPECT_EQ(a.PensionPlan_ID(), b.PensionPlan_ID());
    EXPECT_EQ(a.PensionPlanPrompt(), b.PensionPlanPrompt());
    EXPECT_DOUBLE_EQ(a.PensionPlanDollar(), b.PensionPlanDollar());
    EXPECT_DOUBLE_EQ(a.PensionPlanPercent(), b.PensionPlanPercent());
    EXPECT_EQ(a.PensionCalcPercentAfterSubSec125(), b.PensionCalcPercentAfterSubSec125());
    EXPECT_EQ(a.PensionValueOverride(), b.PensionValueOverride());
    EXPECT_EQ(a.ScheduleAddIncome(), b.ScheduleAddIncome());
    EXPECT_EQ(a.Schedule125(), b.Schedule125());
    EXPECT_EQ(a.SchedulePension(), b.SchedulePension());
    EXPECT_DOUBLE_EQ(a.RaisePercent(), b.RaisePercent());
    EXPECT_EQ(a.RaiseCheckNo(), b.RaiseCheckNo());
    EXPECT_EQ(a.AddIncomeSubjectToRetCont(), b.AddIncomeSubjectToRetCont());
    EXPECT_EQ(a.AddIncomeSubjectToFICA(), b.AddIncomeSubjectToFICA());
    EXPECT_EQ(a.AddIncomeSubjectToTaxes(), b.AddIncomeSubjectToTaxes());
    EXPECT_DOUBLE_EQ(a.AddIncomeFederalTaxRate(), b.AddIncomeFederalTaxRate());
    EXPECT_DOUBLE_EQ(a.AddIncomeStateTaxRate(), b.AddIncomeStateTaxRate());
    EXPECT_DOUBLE_EQ(a.AddIncomeLocalTaxRate(), b.AddIncomeLocalTaxRate());
    EXPECT_EQ(a.HiddenFields().FieldsCfg.ToAnArray(), b.HiddenFields().FieldsCfg.ToAnArray());
    const TERRetSysContrib* as[] = {&a.TSA(), &a.Four57()};
    const TERRetSysContrib* bs[] = {&b.TSA(), &b.Four57()};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(as[i]->FundTypeID(), bs[i]->FundTypeID());
        EXPECT_EQ(as[i]->PreTaxContribMethod(), bs[i]->PreTaxContribMethod());
        EXPECT_EQ(as[i]->RothContribMethod(), bs[i]->RothContribMethod());
        EXPECT_DOUBLE_EQ(as[i]->DollarPerPaycheck(), bs[i]->DollarPerPaycheck());
        EXPECT_DOUBLE_EQ(as[i]->Percent(), bs[i]->Percent());
        EXPECT_DOUBLE_EQ(as[i]->MatchingPercent(), bs[i]->MatchingPercent());
        EXPECT_DOUBLE_EQ(as[i]->MaxMatchPercent(), bs[i]->MaxMatchPercent());
        EXPECT_DOUBLE_EQ(as[i]->MaxMatchDollar(), bs[i]->MaxMatchDollar());
        EXPECT_EQ(as[i]->Schedule(), bs[i]->Schedule());
        EXPECT_EQ(as[i]->ERMatchesRothContrib(), bs[i]->ERMatchesRothContrib());
    }
    EXPECT_EQ(a.Contact().Address, b.Contact().Address);
    EXPECT_EQ(a.Contact().City, b.Contact().City);
    EXPECT_EQ(a.Contact().State, b.Contact().State);
    EXPECT_EQ(a.Contact().ZipCode, b.Contact().ZipCode);
    EXPECT_EQ(a.Contact().Name, b.Contact().Name);
    EXPECT_EQ(a.Contact().Phone, b.Contact().Phone);
    EXPECT_EQ(a.Contact().PhoneExt, b.Contact().PhoneExt);
    EXPECT_EQ(a.Contact().Notes, b.Contact().Notes);
    const TSummerPay& x = a.SummerPay();
    const TSummerPay& y = b.SummerPay();
    EXPECT_EQ(x.Active(), y.Active());
    EXPECT_EQ(x.NumberOfChecks(), y.NumberOfChecks());
    EXPECT_EQ(x.AfterCheckNo(), y.AfterCheckNo());
    EXPECT_EQ(x.Method(), y.Method());
    EXPECT_DOUBLE_EQ(x.SubtractValue(), y.SubtractValue());
    for (auto getter : {&TSummerPay::AddIncomeSubToSummerPay, &TSummerPay::CalcAfterFICAMedicare, &TSummerPay::CalcAfterFedStateTaxes,
                        &TSummerPay::CalcAfterLocalTaxes, &TSummerPay::CalcAfterPension, &TSummerPay::CalcAfter125,
                        &TSummerPay::CalcAfterTSA, &TSummerPay::CalcAfter457, &TSummerPay::CalcAfterAfterTax, &TSummerPay::Withhold125,
                        &TSummerPay::WithholdTSA, &TSummerPay::WithholdPension, &TSummerPay::Withhold457})
        EXPECT_EQ((x.*getter)(), (y.*getter)());
    EXPECT_EQ(a.LocalTaxes().SaveToText(), b.LocalTaxes().SaveToText());
}

TEST_F(EmployerStoreTest, SaveAndLoadRoundTripEveryField)
{
    TEmployer saved;
    fillEveryField(saved);
    store->SaveEmployer(saved);
    TEmployer loaded;
    store->LoadEmployer(5, loaded);
    EXPECT_EQ(loaded.EmployerID, 5);
    expectSame(saved, loaded);
    EXPECT_EQ(QueryText(*access, QStringLiteral("select Hidden_Fields from EmployerInfo where Employer_Id = 5")), QStringLiteral("4\r 12"));
    // The columns of the single old local tax are cleared by every save.
    EXPECT_EQ(QueryInt(*access, QStringLiteral("select count(*) from EmployerInfo where Employer_Id = 5 and LocalTaxDefault is null and "
                                               "LocalTaxRounding_Id is null and EmployerType_Id is null and LocalTaxMethod_Id = 0")),
              1);
    // A missing row leaves the object untouched.
    TEmployer untouched;
    untouched.EmployerName = QStringLiteral("keep");
    store->LoadEmployer(99, untouched);
    EXPECT_EQ(untouched.EmployerName, QStringLiteral("keep"));
}

TEST_F(EmployerStoreTest, StoredValuesOutOfRangeLoadAsTheirDefaults)
{
    setColumn(QStringLiteral("WithholdingTable_Id"), QStringLiteral("9"));
    setColumn(QStringLiteral("EmployerMode_Id"), QStringLiteral("5"));
    setColumn(QStringLiteral("RaiseCheckNu"), QStringLiteral("0"));
    setColumn(QStringLiteral("SP_Method"), QStringLiteral("2"));
    setColumn(QStringLiteral("RetireCalcMethod_Id"), QStringLiteral("7"));
    setColumn(QStringLiteral("UseDefaultFICAMedicareRate"), QStringLiteral("null"));
    setColumn(QStringLiteral("Hidden_Fields"),
              QStringLiteral("'4' || ascii_char(13) || 'x' || ascii_char(13) || ascii_char(10) || '0' || ascii_char(10) || '12'"));
    TEmployer e;
    e.SetWithholdingTable(core::TWithholdingTable::wtMonthly);
    e.SetPensionContribMethod(core::TContribMethod::cmNone);
    e.SetUseDefaultFICAMedicareRates(true);
    store->LoadEmployer(5, e);
    EXPECT_EQ(e.WithholdingTable(), core::TWithholdingTable::wtWeekly);
    EXPECT_EQ(e.EditorMode, TEmployerEditorMode::eemSimple);
    EXPECT_EQ(e.RaiseCheckNo(), 1);
    EXPECT_EQ(e.SummerPay().Method(), core::TSummerPaySubtractMethod::spsmPercent);
    EXPECT_EQ(e.PensionContribMethod(), core::TContribMethod::cmPercent);
    EXPECT_FALSE(e.UseDefaultFICAMedicareRates());
    EXPECT_EQ(e.HiddenFields().FieldsCfg.ToAnArray(), (core::TIntegerArray{4, 12}));
}

TEST_F(EmployerStoreTest, NewFilesCopyTheSourceUnderANewName)
{
    TEmployer source;
    fillEveryField(source);
    store->SaveEmployer(source);
    const int id = store->CreateNewEmployer(QStringLiteral("Copy of Acme"), 5);
    EXPECT_NE(id, 5);
    TEmployer copy;
    store->LoadEmployer(id, copy);
    EXPECT_EQ(copy.EmployerID, id);
    EXPECT_EQ(copy.EmployerName, QStringLiteral("Copy of Acme"));
    copy.EmployerName = source.EmployerName;
    expectSame(source, copy);
    try {
        store->CreateNewEmployer(QStringLiteral("Nothing"), 77);
        FAIL();
    } catch (const core::EQARNError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Unable to locate source employer file (Employer ID: 77)"));
    }
}

// Employer names beyond ASCII are compared without regard to case too (the database's UPPER did not).
TEST_F(EmployerStoreTest, NamesBeyondAsciiAreFoundWhateverTheirCase)
{
    Exec(*access, QString::fromUtf8("insert into EmployerInfo (Employer_Id, Employer_Name) values (4, 'Écoles Müller')"));
    EXPECT_TRUE(store->GetEmployerNameExists(QString::fromUtf8("ÉCOLES MÜLLER"), -1));
    EXPECT_FALSE(store->GetEmployerNameExists(QString::fromUtf8("écoles müller"), 4));
    EXPECT_FALSE(store->GetEmployerNameExists(QString::fromUtf8("Ecoles Muller"), -1));
}

TEST_F(EmployerStoreTest, NamesLookupsAndDeletion)
{
    Exec(*access,
         QStringLiteral("insert into EmployerInfo (Employer_Id, Employer_Name, PayPerYear, State_Id) values (3, 'Zeta', 12, 113)"));
    Exec(*access, QStringLiteral("insert into ClientInfo (Client_Id, FirstName, LastName, Encrypted) values (1, 'A', 'B', 'F')"));
    Exec(*access, QStringLiteral("insert into PersonInfo (Person_Id, Client_Id, Person_Type_Id) values (1, 1, 0)"));
    Exec(*access, QStringLiteral("insert into PaycheckInfo (Paycheck_Id, Person_Id, Employer_Id) values (1, 1, 3)"));

    EXPECT_TRUE(store->GetEmployerNameExists(QStringLiteral("ACME"), 6));
    EXPECT_FALSE(store->GetEmployerNameExists(QStringLiteral("acme"), 5));
    EXPECT_FALSE(store->GetEmployerNameExists(QStringLiteral("x' or '1'='1"), -1));
    EXPECT_EQ(store->DefaultEmployerID(), 3);
    EXPECT_EQ(store->GetERPayPerYear(5), 26);
    EXPECT_EQ(store->GetERPayPerYear(42), 0);
    EXPECT_EQ(store->GetERStateID(3), 113);
    EXPECT_EQ(store->GetERStateID(42), 78);
    core::TIntegerList used;
    store->IDsUseByPaychecks(used);
    EXPECT_EQ(used.ToAnArray(), (core::TIntegerArray{3}));
    core::StringList names;
    store->GetEmployerNames(names, true);
    ASSERT_EQ(names.Count(), 1);
    EXPECT_EQ(names[0], QStringLiteral("Zeta"));
    EXPECT_EQ(reinterpret_cast<std::intptr_t>(names.Objects(0)), 3);
    store->GetEmployerNames(names, false);
    EXPECT_EQ(names.Count(), 2);
    TEmployerNames byId;
    store->GetEmployerNames(byId);
    EXPECT_EQ(byId.Items(0)->EmployerID, 3);

    store->DeleteEmployer(5);
    EXPECT_FALSE(store->EmployerIDExists(5));
    EXPECT_TRUE(store->EmployerIDExists(3));
}

TEST_F(EmployerStoreTest, AnEmptyDatabaseGetsAFirstFile)
{
    EXPECT_EQ(store->EnsureFirstEmployer(), 0); // Acme exists
    Exec(*access, QStringLiteral("delete from EmployerInfo"));
    const int id = store->EnsureFirstEmployer();
    ASSERT_GT(id, 0);
    TEmployer e;
    store->LoadEmployer(id, e);
    EXPECT_EQ(e.EmployerName, QStringLiteral("Default Employer"));
    EXPECT_EQ(e.PayPerYear(), 26);
    EXPECT_EQ(e.WithholdingTable(), core::TWithholdingTable::wtBiWeekly);
    EXPECT_EQ(e.RaiseCheckNo(), 1);
    EXPECT_EQ(store->EnsureFirstEmployer(), 0);
}

TEST_F(EmployerStoreTest, UpdatesOverAllRows)
{
    Exec(
        *access,
        QStringLiteral(
            "insert into EmployerInfo (Employer_Id, Employer_Name, Hidden_Fields) values (6, 'Beta', '3' || ascii_char(13) || ascii_char(10))"));
    store->SetHiddenFieldState({QStringLiteral("4"), QStringLiteral("7")}, {QStringLiteral("3")});
    core::TIntegerList list;
    TdmEmployer::ReadHiddenFields(QueryText(*access, QStringLiteral("select Hidden_Fields from EmployerInfo where Employer_Id = 6")), list);
    EXPECT_EQ(list.ToAnArray(), (core::TIntegerArray{4, 7}));
    store->SaveHiddenFields(5, list);
    EXPECT_EQ(QueryText(*access, QStringLiteral("select Hidden_Fields from EmployerInfo where Employer_Id = 5")),
              QStringLiteral("4\r\n7\r\n"));
    store->SetWithholdingStateID(120);
    EXPECT_EQ(QueryInt(*access, QStringLiteral("select count(*) from EmployerInfo where State_Id = 120")), 2);
    store->SetWithholdingStateID(6, 113);
    store->SetFICAMedicareRate(6, 6.0, 1.0);
    store->SetEEContribMethod(core::TEEContribMethod::ecmPercent);
    store->SetPlanTypes(2, -1);
    EXPECT_EQ(QueryInt(*access, QStringLiteral("select count(*) from EmployerInfo where Employer_Id = 6 and State_Id = 113 and FICA = 6 "
                                               "and EETSAMethod_Id = 1 and EE457Method_Id = 1 and PrimaryTSAType = 2")),
              1);
    // New rows without plan types get the paycheck settings' types when the store starts.
    Exec(*access, QStringLiteral("update EmployerInfo set PrimaryTSAType = null, SecondaryTSAType = null"));
    TdmEmployer again(*access);
    EXPECT_EQ(
        QueryInt(*access, QStringLiteral("select count(*) from EmployerInfo where PrimaryTSAType is null or SecondaryTSAType is null")), 0);
}

// The setup page's "state for all employer files": each file's deduction flags that were its old
// state's defaults take the new state's (a state taxing deferrals, as the tax data says of
// Pennsylvania); a file set otherwise keeps its flags. The first file follows its state's rule.
TEST_F(EmployerStoreTest, MovingEveryFileToAStateGivesItsDefaultsToTheFilesThatHadTheOldOnes)
{
    test::PennsylvaniaRuleScope pennsylvania;
    Exec(*access, QStringLiteral("insert into EmployerInfo (Employer_Id, Employer_Name, SubtractStateAfterTSA) values (6, 'Beta', 'F')"));
    store->SetWithholdingStateID(119);
    TEmployer acme, beta;
    store->LoadEmployer(5, acme);
    store->LoadEmployer(6, beta);
    EXPECT_EQ(acme.StateTaxTableID(), 119);
    EXPECT_EQ(StateWageDeductions(acme), (TWageDeductions{true, false, false, false}));
    EXPECT_EQ(beta.StateTaxTableID(), 119);
    EXPECT_EQ(StateWageDeductions(beta), (TWageDeductions{true, false, true, true})) << "set by hand";

    Exec(*access, QStringLiteral("delete from EmployerInfo"));
    TEmployer first;
    store->LoadEmployer(store->EnsureFirstEmployer(), first);
    EXPECT_EQ(StateWageDeductions(first), StateWageRule(first.StateTaxTableID()).State);
}

// A slot that names one of the adviser's plans stores the plan's id; loading brings the plan back
// from the plan store, and the plan cannot be deleted while the file names it.
TEST_F(EmployerStoreTest, ACustomPlanInASlotIsStoredByIdAndLoadedFromThePlanStore)
{
    db::stored::SetSharedDBAccess(access.get());
    const int plan = plans::GetCustomPensionPlansDM().CreatePlan(
        QStringLiteral("Acme 401(k)"), true,
        QStringLiteral("[Main]\r\nVersion=1\r\nPlanType=2\r\nDCPlanType=2\r\n[DC]\r\nERPercent=3\r\n"));
    TEmployer saved;
    store->LoadEmployer(5, saved);
    saved.Four57().SetFundTypeID(10000);
    saved.Four57().SetCustomPlanID(plan);
    ASSERT_TRUE(saved.Four57().DCPlan());
    store->SaveEmployer(saved);
    TEmployer loaded;
    store->LoadEmployer(5, loaded);
    EXPECT_TRUE(loaded.Four57().IsCustomPlan());
    EXPECT_EQ(loaded.Four57().CustomPlanID(), plan);
    ASSERT_TRUE(loaded.Four57().DCPlan());
    EXPECT_EQ(loaded.Four57().FundName(), QStringLiteral("401(k)"));
    EXPECT_THROW(plans::GetCustomPensionPlansDM().DeletePlan(plan), plans::ECustomPlanInUse);
    db::stored::SetSharedDBAccess(nullptr);
}

// The program's store follows the shared database: once that database is gone the store does not
// read it, and the next one opened gets a store of its own.
TEST(EmployerStoreSharedTest, FollowsTheSharedDatabaseAfterTheFirstOneIsFreed)
{
    auto first = test::OpenClientDatabase(QStringLiteral("employers_shared_first.fdb"));
    Exec(*first, QStringLiteral("insert into EmployerInfo (Employer_Id, Employer_Name) values (3, 'First')"));
    db::stored::SetSharedDBAccess(first.get());
    const int firstDefault = dmEmployer().DefaultEmployerID();
    ASSERT_GT(firstDefault, 0);
    db::stored::SetSharedDBAccess(nullptr);
    first.reset();
    EXPECT_THROW(dmEmployer(), core::EQARNError);

    auto second = test::OpenClientDatabase(QStringLiteral("employers_shared_second.fdb"));
    Exec(*second, QStringLiteral("delete from EmployerInfo"));
    Exec(*second, QStringLiteral("insert into EmployerInfo (Employer_Id, Employer_Name) values (8, 'Second')"));
    db::stored::SetSharedDBAccess(second.get());
    EXPECT_EQ(dmEmployer().DefaultEmployerID(), 8);
    db::stored::SetSharedDBAccess(nullptr);
}

} // namespace
} // namespace qarn::clients
