// Other accounts against a real client database: savings rows with the full and the light field
// sets, known incomes, lump sums, the name list, and saves that fail without keeping anything.
#include "engine/storage/other_acts_store.h"

#include "core/clock.h"
#include "db/db_access.h"
#include "db/stored/savings_info_init.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_person_base.h"
#include "settings/config_registry.h"
#include "settings/register_settings_classes.h"
#include "testsupport/db/test_databases.h"

#include <gtest/gtest.h>

using namespace qarn::engine;
using qarn::core::EncodeDate;
using qarn::core::Money;
using qarn::testsupport::Exec;
using qarn::testsupport::QueryInt;
using qarn::testsupport::QueryText;
using RDM = TRetireActDepMethod;

namespace {
Money D(double v) { return Money::fromDouble(v); }

class OtherActsStore : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qarn::settings::registerSettingsClasses(); }
    void SetUp() override
    {
        qarn::settings::Config()->LoadFromStream(nullptr);
        db = qarn::testsupport::OpenClientDatabase(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        Exec(*db, QStringLiteral("insert into ClientInfo (Client_Id, FirstName, LastName, Encrypted) values (40, 'Ann', 'Lee', 'F')"));
        Exec(*db, QStringLiteral("insert into ClientInfo (Client_Id, FirstName, LastName, Encrypted) values (41, 'Bo', 'Ray', 'F')"));
        client.SetDOB(EncodeDate(1970, 1, 15));
        spouse.SetDOB(EncodeDate(1972, 1, 15));
    }
    TdmOtherActs store(bool aAdvanced)
    {
        return TdmOtherActs(
            *db, [] { return 40; }, nullptr, aAdvanced);
    }
    int count(const char* aTable) { return QueryInt(*db, QStringLiteral("select count(*) from %1").arg(QString::fromLatin1(aTable))); }

    qarn::core::FixedClock clock{EncodeDate(2026, 6, 15)};
    std::unique_ptr<qarn::db::TDBAccess> db;
    TRetireActMgr mgr;
    TRetirePersonBase client{&mgr, TClientSpouse::csClient};
    TRetirePersonBase spouse{&mgr, TClientSpouse::csSpouse};
};
} // namespace

TEST_F(OtherActsStore, FullSavingsAccountRoundTrips)
{
    TdmOtherActs s = store(true);
    TSavingsActs acts{&mgr};
    int id = 0;
    s.AddSavingsAct(0, acts, QStringLiteral("Roth IRA"), id);
    ASSERT_GT(id, 0);
    TSavingsAct& a = *acts.Items(acts.IndexOfActID(id));
    a.SetClientSpouse(1);
    a.SetBalance(D(12345.67));
    a.SetDepType(RDM::radmPercentOfPay);
    a.SetDepPercent(7.5);
    a.SetDepPerYear(26);
    a.SetPreRetireROR(6.25);
    a.SetPayoutROR(4.5);
    a.SetPayoutMethod(TRetirePayoutMethod::rpmPercentOfAct);
    a.SetPayoutPercent(4);
    a.SetRMDMethod(2);
    a.SetRMDYearInherited(2023);
    a.SetSecureActDistStartMethod(TRetireActRMDSecureActDistStartMethod::rsasYearAfterRetire);
    a.SetSecureActDistMethod(TRetireActRMDSecureActDistMethod::rsadCustom);
    a.SecureActDistYears().Add(3);
    a.SecureActDistYears().Add(5);
    a.SetInheritedAnnualRMDs(true);
    a.SetSavingsActType(TDCRetireActTaxType::rattRoth);
    a.SetActive(false);
    a.DepositInc().SetMethod(TSavingsActDepIncMethod::sadimIncContribPercent);
    a.DepositInc().SetIncPercentage(3);
    a.DepositInc().SetIncYears(4);
    a.SetHasTaxTransfer(true);
    a.SetTaxTransferDollar(D(2500.5));
    s.UpdateFullSavingsAct(a);
    EXPECT_EQ(QueryText(*db, QStringLiteral("select SecureActDistYears from SavingsInfo where Savings_Id=%1").arg(id)),
              QStringLiteral("3\r\n5\r\n"));
    EXPECT_EQ(QueryInt(*db, QStringLiteral("select Client_Id from SavingsInfo where Savings_Id=%1").arg(id)), 40);

    TSavingsActs loaded{&mgr};
    s.LoadFullSavingsActs(40, loaded);
    ASSERT_EQ(loaded.Count(), 1);
    const TSavingsAct& b = *loaded.Items(0);
    EXPECT_EQ(b.ActID(), id);
    EXPECT_EQ(b.Name(), QStringLiteral("Roth IRA"));
    EXPECT_EQ(b.ClientSpouse(), 1);
    EXPECT_EQ(b.Balance(), D(12345.67));
    EXPECT_EQ(b.DepType(), RDM::radmPercentOfPay);
    EXPECT_DOUBLE_EQ(b.DepPercent(), 7.5);
    EXPECT_EQ(b.DepPerYear(), 26);
    EXPECT_DOUBLE_EQ(b.PreRetireROR(), 6.25);
    EXPECT_DOUBLE_EQ(b.TCashValueAccount::PayoutROR(), 4.5);
    EXPECT_EQ(b.StoredPayoutMethod(), TRetirePayoutMethod::rpmPercentOfAct);
    EXPECT_EQ(b.RMDMethod(), 2);
    EXPECT_EQ(b.RMDYearInherited(), 2023);
    EXPECT_EQ(b.SecureActDistMethod(), TRetireActRMDSecureActDistMethod::rsadCustom);
    EXPECT_EQ(b.SecureActDistYears().CommaText(), QStringLiteral("3, 5"));
    EXPECT_TRUE(b.InheritedAnnualRMDs());
    EXPECT_EQ(b.SavingsActType(), TDCRetireActTaxType::rattRoth);
    EXPECT_FALSE(b.Active());
    EXPECT_EQ(b.DepositInc().Method(), TSavingsActDepIncMethod::sadimIncContribPercent);
    EXPECT_EQ(b.DepositInc().IncYears(), 4);
    EXPECT_TRUE(b.HasTaxTransfer());
    EXPECT_EQ(b.TaxTransferDollar(), D(2500.5));

    // Outside the gap analysis the active flag is neither written nor read.
    TdmOtherActs lite = store(false);
    TSavingsActs again{&mgr};
    lite.LoadFullSavingsActs(40, again);
    EXPECT_TRUE(again.Items(0)->Active());
    again.Items(0)->SetBalance(D(1));
    lite.UpdateFullSavingsAct(*again.Items(0));
    EXPECT_EQ(QueryText(*db, QStringLiteral("select ActActive from SavingsInfo where Savings_Id=%1").arg(id)), QStringLiteral("F"));
}

TEST_F(OtherActsStore, ANewSavingsAccountKeepsTheDefaultsOfANewRow)
{
    TdmOtherActs s = store(true);
    TSavingsActs acts{&mgr};
    int id = 0;
    s.AddSavingsAct(0, acts, QStringLiteral("New"), id);
    const TSavingsAct& a = *acts.Items(acts.IndexOfActID(id));
    EXPECT_EQ(a.Name(), QStringLiteral("New"));
    EXPECT_EQ(a.TaxTransferStartAge(), 70);
    EXPECT_EQ(a.TaxTransferYears(), 5);
    EXPECT_EQ(static_cast<int>(a.PayoutTimeHorz()), 40);
    const struct {
        const char* column;
        int value;
    } stored[] = {{"TransferStartAge", 70}, {"TransferYears", 5}, {"TimeHorizon_Id", 40}, {"DepPerYear", 12}};
    for (const auto& c : stored)
        EXPECT_EQ(QueryInt(*db, QStringLiteral("select %1 from SavingsInfo where Savings_Id=%2").arg(QLatin1String(c.column)).arg(id)),
                  c.value)
            << c.column;
    EXPECT_EQ(QueryText(*db, QStringLiteral("select Fund_Name from SavingsInfo where Savings_Id=%1").arg(id)), QStringLiteral("New"));
}

TEST_F(OtherActsStore, StoredOddValuesLoadSafely)
{
    TdmOtherActs s = store(true);
    TSavingsActs acts{&mgr};
    int id = 0;
    s.AddSavingsAct(0, acts, QStringLiteral("Odd"), id);
    Exec(*db, QStringLiteral("update SavingsInfo set YearInherited=0, SecureActDistYears='3'||ascii_char(13)||ascii_char(10)||'x'||"
                             "ascii_char(10)||'-2'||ascii_char(10)||'5', DepType=9, DistMethod_Id=77 where Savings_Id=%1")
                  .arg(id));
    TSavingsActs loaded{&mgr};
    s.LoadFullSavingsActs(40, loaded);
    const TSavingsAct& b = *loaded.Items(0);
    EXPECT_EQ(b.RMDYearInherited(), 2026);
    EXPECT_EQ(b.SecureActDistYears().CommaText(), QStringLiteral("3, 5"));
    EXPECT_EQ(b.DepType(), RDM::radmDollar);
    EXPECT_EQ(b.StoredPayoutMethod(), TRetirePayoutMethod::rpmAsNeeded);
}

TEST_F(OtherActsStore, ScenarioUpdateKeepsTheDepositValueOfAMaximumDeposit)
{
    TdmOtherActs s = store(true);
    TSavingsActs acts{&mgr};
    int id = 0;
    s.AddSavingsAct(0, acts, QStringLiteral("Max"), id);
    TSavingsAct& a = *acts.Items(0);
    a.SetDepDollar(D(250));
    s.UpdateFullSavingsAct(a);
    a.SetDepType(RDM::radmMaximum);
    a.SetDepDollar(D(999));
    a.SetPreRetireROR(3);
    s.SavingsActScenarioUpdate(a);
    EXPECT_EQ(QueryInt(*db, QStringLiteral("select cast(DepValue as integer) from SavingsInfo where Savings_Id=%1").arg(id)), 250);
    EXPECT_EQ(QueryInt(*db, QStringLiteral("select DepType from SavingsInfo where Savings_Id=%1").arg(id)), 2);
    // The full update writes the dollar deposit of a maximum deposit.
    s.UpdateFullSavingsAct(a);
    EXPECT_EQ(QueryInt(*db, QStringLiteral("select cast(DepValue as integer) from SavingsInfo where Savings_Id=%1").arg(id)), 999);
}

TEST_F(OtherActsStore, LightSyncDeletesUpdatesAndInsertsOneOwnersRows)
{
    TdmOtherActs s = store(false);
    TSavingsActs acts{&mgr};
    int keep = 0, drop = 0, other = 0;
    s.AddSavingsAct(0, acts, QStringLiteral("Keep"), keep);
    s.AddSavingsAct(0, acts, QStringLiteral("Drop"), drop);
    s.AddSavingsAct(0, acts, QStringLiteral("Spouse's"), other);
    acts.Items(acts.IndexOfActID(other))->SetClientSpouse(1);
    s.UpdateFullSavingsAct(*acts.Items(acts.IndexOfActID(other)));

    TSavingsActs mine{&mgr};
    s.LoadLiteSavingsActs(40, 0, mine);
    ASSERT_EQ(mine.Count(), 2);
    mine.RemoveByID(drop);
    mine.Items(0)->SetBalance(D(777));
    TSavingsAct& fresh = mine.AddAct(-1);
    fresh.SetName(QStringLiteral("Fresh"));
    // A row deleted by someone else comes back under a new key.
    Exec(*db, QStringLiteral("delete from SavingsInfo where Savings_Id=%1").arg(keep));
    s.LiteUpdateDeleteSavingsActs(40, 0, mine);
    EXPECT_EQ(QueryInt(*db, QStringLiteral("select count(*) from SavingsInfo where Client_Id=40 and ClientSpouse_Id=0")), 2);
    EXPECT_EQ(QueryInt(*db, QStringLiteral("select count(*) from SavingsInfo where Savings_Id=%1").arg(drop)), 0);
    EXPECT_NE(mine.Items(0)->ActID(), keep);
    EXPECT_GT(fresh.ActID(), 0);
    EXPECT_EQ(
        QueryInt(*db, QStringLiteral("select cast(Balance as integer) from SavingsInfo where Savings_Id=%1").arg(mine.Items(0)->ActID())),
        777);
    EXPECT_EQ(QueryInt(*db, QStringLiteral("select count(*) from SavingsInfo where Savings_Id=%1").arg(other)), 1);

    // An empty list empties that owner's rows and no other.
    TSavingsActs none{&mgr};
    s.LiteUpdateDeleteSavingsActs(40, 0, none);
    EXPECT_EQ(QueryInt(*db, QStringLiteral("select count(*) from SavingsInfo where Client_Id=40")), 1);
}

TEST_F(OtherActsStore, AFailedSaveKeepsNothingAndSaysSo)
{
    TdmOtherActs s = store(true);
    TSavingsActs acts{&mgr};
    int a = 0, b = 0;
    s.AddSavingsAct(0, acts, QStringLiteral("A"), a);
    s.AddSavingsAct(0, acts, QStringLiteral("B"), b);
    TSavingsActs mine{&mgr};
    s.LoadLiteSavingsActs(40, 0, mine);
    mine.RemoveByID(b);
    // A name longer than the column fails the sync after its delete ran: the delete is undone.
    mine.Items(0)->SetName(QString(40, QLatin1Char('x')));
    try {
        s.LiteUpdateDeleteSavingsActs(40, 0, mine);
        FAIL() << "no error";
    } catch (const EOtherActsStorageError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("nothing was saved"))) << e.message().toStdString();
    }
    EXPECT_EQ(count("SavingsInfo"), 2);
    EXPECT_EQ(QueryText(*db, QStringLiteral("select Fund_Name from SavingsInfo where Savings_Id=%1").arg(a)), QStringLiteral("A"));

    // An add whose values cannot be written leaves neither a row nor an account.
    const int before = acts.Count();
    int id = -5;
    EXPECT_THROW(s.AddSavingsAct(0, acts, QString(40, QLatin1Char('y')), id), EOtherActsStorageError);
    EXPECT_EQ(acts.Count(), before);
    EXPECT_EQ(count("SavingsInfo"), 2);
    EXPECT_EQ(id, -5);
}

TEST_F(OtherActsStore, KnownIncomeRoundTripsAndFollowsTheHousehold)
{
    TdmOtherActs s = store(true);
    TKnownIncomeActs acts{&mgr};
    int id = 0;
    s.AddKnownIncomeAct(0, acts, QStringLiteral("Rental"), id);
    TKnownIncomeAct& a = *acts.Items(acts.IndexOfActID(id));
    a.SetPayValue(D(1250.25));
    a.SetPayPerYear(4);
    a.SetGrowthPostRetire(2);
    a.SetCompoundGrowth(false);
    a.SetOwner(TRetireActOwner::raoSpouse);
    a.SetEndMethod(TKnownIncomeEnding::kieYears);
    a.SetEndValue(10);
    s.UpdateKnownIncomeAct(a);

    TKnownIncomeActs loaded{&mgr};
    s.LoadKnownIncomeActs(40, loaded, true);
    ASSERT_EQ(loaded.Count(), 1);
    const TKnownIncomeAct& b = *loaded.Items(0);
    EXPECT_EQ(b.Name(), QStringLiteral("Rental"));
    EXPECT_EQ(b.PayValue(), D(1250.25));
    EXPECT_EQ(b.PayPerYear(), 4);
    EXPECT_FALSE(b.CompoundGrowth());
    EXPECT_EQ(b.Owner(), TRetireActOwner::raoSpouse);
    EXPECT_EQ(b.EndMethod(), TKnownIncomeEnding::kieYears);
    // Without a spouse in the analysis the client owns it.
    TKnownIncomeActs single{&mgr};
    s.LoadKnownIncomeActs(40, single, false);
    EXPECT_EQ(single.Items(0)->Owner(), TRetireActOwner::raoClient);
    s.DeleteKnownIncomeAct(id);
    EXPECT_EQ(count("KnownIncomeInfo"), 0);
}

TEST_F(OtherActsStore, LumpSumRoundTripsAndNamesListTheChosenKinds)
{
    TdmOtherActs s = store(true);
    TLumpSumActs sums{&mgr};
    int id = 0;
    s.AddLumpSumAct(0, sums, QStringLiteral("House sale"), id);
    TLumpSumAct& a = *sums.Items(0);
    a.SetTrigger(1);
    a.SetTriggerValue(EncodeDate(2035, 7, 1).serial());
    a.SetGrowth(2.5);
    a.SetDistValue(D(250000));
    a.SetMovePreRetireEventToStart(true);
    s.UpdateLumpSumAct(a);
    TLumpSumActs loaded{&mgr};
    s.LoadLumpSumActs(40, loaded);
    ASSERT_EQ(loaded.Count(), 1);
    const TLumpSumAct& b = *loaded.Items(0);
    EXPECT_EQ(b.Name(), QStringLiteral("House sale"));
    EXPECT_EQ(b.Trigger(), 1);
    EXPECT_DOUBLE_EQ(b.TriggerValue(), EncodeDate(2035, 7, 1).serial());
    EXPECT_DOUBLE_EQ(b.Growth(), 2.5);
    EXPECT_EQ(b.DistValue(), D(250000));
    EXPECT_TRUE(b.MovePreRetireEventToStart());

    TSavingsActs savings{&mgr};
    int sid = 0;
    s.AddSavingsAct(0, savings, QStringLiteral("Savings"), sid);
    TClientRetireActInfoList all, lumps;
    s.GetClientActNames(all, {});
    ASSERT_EQ(all.Count(), 2);
    EXPECT_EQ(all.Items(0).ActType(), TRetireClientActType::rcatSavings);
    EXPECT_EQ(all.Items(1).Name(), QStringLiteral("House sale"));
    s.GetClientActNames(lumps, {TRetireClientActType::rcatLumpSum});
    ASSERT_EQ(lumps.Count(), 1);
    EXPECT_EQ(lumps.Items(0).ID(), id);
    s.DeleteLumpSumAct(id);
    EXPECT_EQ(count("CashInfusionInfo"), 0);
}

// Every list comes back in the order the accounts were added (their keys), whatever places the engine
// gave the rows on disk: a row stored after a delete may take an earlier row's place.
TEST_F(OtherActsStore, AccountsLoadInTheOrderTheyWereAdded)
{
    for (int id : {30, 10, 20}) {
        Exec(*db, QStringLiteral("insert into SavingsInfo (Savings_Id, Client_Id, ClientSpouse_Id, Fund_Name) values (%1, 40, 0, 'S%1')")
                      .arg(id));
        Exec(*db,
             QStringLiteral("insert into KnownIncomeInfo (KnownIncome_Id, Client_Id, Knownsavigns_Name) values (%1, 40, 'K%1')").arg(id));
        Exec(*db, QStringLiteral("insert into CashInfusionInfo (CashInfusion_Id, Client_Id, Fund_Name) values (%1, 40, 'L%1')").arg(id));
    }
    TdmOtherActs s = store(true);
    auto ids = [](const auto& aList) {
        std::vector<int> v;
        for (int i = 0; i < aList.Count(); ++i)
            v.push_back(aList.Items(i)->ActID());
        return v;
    };
    const std::vector<int> added{10, 20, 30};
    TSavingsActs lite{&mgr}, full{&mgr};
    s.LoadLiteSavingsActs(40, 0, lite);
    s.LoadFullSavingsActs(40, full);
    EXPECT_EQ(ids(lite), added);
    EXPECT_EQ(ids(full), added);
    TKnownIncomeActs known{&mgr};
    s.LoadKnownIncomeActs(40, known, false);
    EXPECT_EQ(ids(known), added);
    TLumpSumActs sums{&mgr};
    s.LoadLumpSumActs(40, sums);
    EXPECT_EQ(ids(sums), added);
    TClientRetireActInfoList names;
    s.GetClientActNames(names, {TRetireClientActType::rcatSavings});
    ASSERT_EQ(names.Count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(names.Items(i).ID(), added[static_cast<std::size_t>(i)]);
}

// Edits kept until the client is saved: a new account's row is made once however often the save
// runs (a failed save runs again), holds what an account added at once holds, and values written
// into a row leave its other columns as another writer left them.
TEST_F(OtherActsStore, KeptEditsMakeEachRowOnceAndWriteOnlyTheirColumns)
{
    TdmOtherActs s = store(false);
    TSavingsActs acts{&mgr};
    int direct = 0;
    s.AddSavingsAct(0, acts, QStringLiteral("Brokerage"), direct);
    TSavingsAct& kept = acts.AddAct(s.NewActKey(TRetireClientActType::rcatSavings));
    kept.SetName(QStringLiteral("Brokerage"));
    TActRowEdits edits;
    edits.Inserted.insert(kept.ActID());
    edits.Rows[kept.ActID()] = s.FullSavingsRow(kept);
    s.WriteActRows(TRetireClientActType::rcatSavings, edits);
    s.WriteActRows(TRetireClientActType::rcatSavings, edits);
    EXPECT_EQ(QueryInt(*db, QStringLiteral("select count(*) from SavingsInfo where Savings_Id = %1").arg(kept.ActID())), 1);
    QStringList columns;
    for (const QString& f : qarn::db::stored::TSavingsInfoInit::Fields().split(QLatin1Char(',')))
        columns << QStringLiteral("coalesce(cast(%1 as varchar(2000)), '-')").arg(f.trimmed());
    const auto row = [&](int aID) {
        return QueryText(*db, QStringLiteral("select %1 || '|' || Client_Id from SavingsInfo where Savings_Id = %2")
                                  .arg(columns.join(QStringLiteral(" || '|' || ")))
                                  .arg(aID));
    };
    ASSERT_GT(row(direct).count(QLatin1Char('|')), 40) << row(direct).toStdString();
    EXPECT_EQ(row(kept.ActID()), row(direct)) << "as an account added at once";

    // Another writer's balance stays when only the contributions are written.
    Exec(*db, QStringLiteral("update SavingsInfo set Balance = 777 where Savings_Id = %1").arg(kept.ActID()));
    kept.SetDepDollar(D(250));
    TActRowEdits contrib;
    contrib.Rows[kept.ActID()] = s.ContribValuesRow(kept);
    s.WriteActRows(TRetireClientActType::rcatSavings, contrib);
    EXPECT_EQ(QueryInt(*db, QStringLiteral("select cast(Balance as integer) from SavingsInfo where Savings_Id = %1").arg(kept.ActID())),
              777);
    EXPECT_EQ(QueryInt(*db, QStringLiteral("select cast(DepValue as integer) from SavingsInfo where Savings_Id = %1").arg(kept.ActID())),
              250);

    // Values of an account whose row is gone make no row; a deleted account's row goes.
    TActRowEdits gone;
    gone.Rows[999999] = s.FullSavingsRow(kept);
    gone.Deleted.insert(kept.ActID());
    s.WriteActRows(TRetireClientActType::rcatSavings, gone);
    EXPECT_EQ(count("SavingsInfo"), 1);
    EXPECT_EQ(QueryInt(*db, QStringLiteral("select Savings_Id from SavingsInfo")), direct);

    // Known incomes and lump sums the same way.
    TKnownIncomeActs incomes{&mgr};
    TKnownIncomeAct& income = incomes.AddAct(s.NewActKey(TRetireClientActType::rcatKnownIncome));
    income.SetName(QStringLiteral("Rental"));
    income.SetPayValue(D(1200));
    TLumpSumActs lumps{&mgr};
    TLumpSumAct& lump = lumps.AddAct(s.NewActKey(TRetireClientActType::rcatLumpSum));
    lump.SetName(QStringLiteral("House Sale"));
    lump.SetDistValue(D(90000));
    for (int round = 0; round < 2; ++round) {
        s.WriteActRows(TRetireClientActType::rcatKnownIncome, {{income.ActID()}, {{income.ActID(), s.KnownIncomeRow(income)}}, {}});
        s.WriteActRows(TRetireClientActType::rcatLumpSum, {{lump.ActID()}, {{lump.ActID(), s.LumpSumRow(lump)}}, {}});
    }
    EXPECT_EQ(QueryText(*db, QStringLiteral("select list(Knownsavigns_Name || '=' || cast(PayValue as integer)) from KnownIncomeInfo")),
              QStringLiteral("Rental=1200"));
    EXPECT_EQ(QueryText(*db, QStringLiteral("select list(Fund_Name || '=' || cast(DistValue as integer)) from CashInfusionInfo")),
              QStringLiteral("House Sale=90000"));
}
