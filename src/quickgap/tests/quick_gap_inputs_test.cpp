// The Quick Gap inputs on a real client database: every person input to its PersonInfo column and
// back, the rules of the odd columns, the custom-data merge, the household columns of PensionInfo,
// and the pension row's life.
#include "clients/client_data_store.h"
#include "db/db_dataset.h"
#include "db/field_setters.h"
#include "engine/needs/dollar_need_model.h"
#include "engine/needs/percent_need_model.h"
#include "engine/projection/retire_calcs.h"
#include "quickgap/fed_pen_data.h"
#include "quickgap/qg_household_inputs.h"
#include "quickgap/qg_person_inputs.h"
#include "settings/register_settings_classes.h"
#include "testsupport/db/firebird_test_server.h"
#include "testsupport/db/test_databases.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/window/client_file.h"

#include <gtest/gtest.h>

namespace qarn::quickgap {
namespace {

using core::EncodeDate;

class QuickGapInputsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { settings::registerSettingsClasses(); }
    void SetUp() override
    {
        if (master.PersonID(TClientSpouse::csClient) <= 0)
            master.AddPerson(TClientSpouse::csClient);
    }
    db::TDBDataset& client() { return master.GetCSDataset(TClientSpouse::csClient); }
    void set(const char* aColumn, const QVariant& v)
    {
        db::TDBDataset& ds = client();
        if (ds.State() == db::TDataSetState::dsBrowse)
            ds.Edit();
        if (v.isNull())
            ds.FieldByName(QString::fromLatin1(aColumn)).Clear();
        else if (v.typeId() == QMetaType::Double)
            ds.FieldByName(QString::fromLatin1(aColumn)).SetAsFloat(v.toDouble());
        else
            ds.FieldByName(QString::fromLatin1(aColumn)).SetAsInteger(v.toInt());
        ds.Post();
    }
    // Saves the inputs, reloads the row from the database and reads them back.
    TQGPersonInputs roundTrip(const TQGPersonInputs& aIn, const TQGSaveContext& aCtx = {true, true, true, true})
    {
        SavePersonInputs(client(), aIn, aCtx);
        db::PostIfEditing(client());
        master.LoadFile(master.ClientID());
        TQGPersonInputs out;
        LoadPersonInputs(client(), out, aCtx.AcceptsDateYOS, !aCtx.HasSpouse);
        return out;
    }

    testsupport::TestClientFile file;
    clients::TdmMaster& master = file.Master();
    core::FixedClock clock = testsupport::ClockAt(2026, 6, 15);
};

TEST_F(QuickGapInputsTest, EveryInputHasItsColumn)
{
    QStringList missing;
    for (const QString& c : PersonInputColumns())
        if (!client().HasField(c))
            missing << c;
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral(", ")).toStdString();
}

TEST_F(QuickGapInputsTest, EveryInputSurvivesSaveAndReload)
{
    TQGPersonInputs in;
    in.PaychecksPerYear = 26;
    in.PaycheckIncome = 2400;
    in.AvgRaise = 2.75;
    in.RaiseCheckNo = 14;
    in.DOB = EncodeDate(1972, 4, 9);
    in.RetireAge = 62;
    in.RetireMonth = 7;
    in.LifeExpectMethod = TLifeExpectMethod::lemAge;
    in.LifeExpectAddYears = 2.5;
    in.LifeExpectAge = 92.25;
    in.LifeExpectProb = 75;
    in.SSStartMethod = TSocialSecurityStartMethod::sssmManualAge;
    in.SSModelID = 3;
    in.SSStartAge = 67.5;
    in.SSOptions = {TSocialSecurityValueMethod::ssvmSpecificValue, true, 30, 90, true, 2.5, true, 1.5};
    in.SSFRAValuePresent = 1800;
    in.SSFRAValueFRA = 2300;
    in.SSSpecificValue = 2100;
    in.OldSSMonthlyValue = core::Money::fromDouble(1500);
    in.PlanID = 183;
    in.YOSMethod = TRetireYOSMethod::rymDateYOS;
    in.YOSThroughDate = 12.5;
    in.YOSDate = EncodeDate(2025, 12, 31);
    in.DOE = EncodeDate(2001, 9, 4);
    in.SpouseDOB = EncodeDate(1975, 2, 3);
    in.DBAddYOSCrediting = 1.5;
    in.DBAddYOSQualifying = 2;
    in.DBAddFunds = 5000;
    in.DBShowAddFunds = in.DBShowAddYOS = in.DBShowAddYOSQualifying = in.DBCashActAsIncome = in.DCShowPayoutStartMethod = true;
    auto deferral = [](double base) {
        TQGDeferral d;
        d.Balance = base * 1000;
        d.ElectivePercent = base;
        d.ElectiveDollar = base * 10;
        d.ContribMethod = TRetireActDepMethod::radmDollar;
        d.ChangeFutureContrib = true;
        d.YearsBeforeChange = 3;
        d.NewContribMethod = TRetireActDepMethod::radmMaximum;
        d.NewElectiveDollar = base * 20;
        d.NewElectivePercent = base + 1;
        d.IncMethod = TSavingsActDepIncMethod::sadimIncContribPercent;
        d.IncDollar = 5;
        d.IncPercent = 0.5;
        d.IncPercentage = 3;
        d.IncLimitMethod = TSavingsActIncLimiitMethod::saditMaxIncrease;
        d.IncYears = 4;
        d.IncMaxIncDollar = 50;
        d.IncMaxIncPercent = 2;
        d.IncHasMaxContrib = true;
        d.IncMaxPercent = 15;
        d.IncMaxDollar = 900;
        return d;
    };
    in.PreTax = deferral(6);
    in.Roth = deferral(4);
    in.DCMaxContribPercentPerTax = 70;
    in.DCRate = 6.5;
    in.ProfitSharingClass = QStringLiteral("Faculty");
    in.ERMatchPercent = 50;
    in.ERPercentMatchMax = 6;
    in.ERPercent = 3;
    in.PayoutMethod = TRetirePayoutMethod::rpmPercentOfAct;
    in.PayoutROR = 5.5;
    in.AnnuityReduceMethod = TAnnuitySurvivorReduceMethod::asrmOwnerDemise;
    in.AnnuityReduceValue = 25;
    in.PayoutPercent = 4;
    in.PreTaxPayoutDollar = 800;
    in.RothPayoutDollar = 300;
    in.DistStartMethod = TSavingsDistStartMethods::sdsmOwnersAge;
    in.DistStartValue = 63;
    in.CustomData = QStringLiteral("[CustomPromptData_183]\r\nA=1");

    TQGPersonInputs out = roundTrip(in, {false, true, true, true});
    TQGPersonInputs want = in;
    want.DistStartDate = core::DateTime(63); // the one column also reads as a date
    EXPECT_TRUE(out == want);
    // Field by field where the whole differs, so that a failure names the input.
    EXPECT_EQ(out.PaychecksPerYear, 26);
    EXPECT_EQ(out.RaiseCheckNo, 14);
    EXPECT_EQ(out.DOB, in.DOB);
    EXPECT_EQ(out.SpouseDOB, in.SpouseDOB);
    EXPECT_EQ(out.DOE, in.DOE);
    EXPECT_TRUE(out.SSOptions == in.SSOptions);
    EXPECT_TRUE(out.PreTax == in.PreTax);
    EXPECT_TRUE(out.Roth == in.Roth);
    EXPECT_EQ(out.OldSSMonthlyValue, in.OldSSMonthlyValue);
    EXPECT_EQ(out.CustomData, in.CustomData);

    // Saving what was loaded leaves the row as it is.
    SavePersonInputs(client(), out, {false, true, true, true});
    EXPECT_EQ(client().State(), db::TDataSetState::dsBrowse);
}

TEST_F(QuickGapInputsTest, OddColumnsFollowTheirRules)
{
    set("RaiseCheckNo", 0);
    set("DCEEContribIncMethod_ID", 3);
    set("DCEEContribMethod_ID", 7);
    set("DCEEContribIncTermMethod_ID", 2);
    set("PlanYOSMethod_ID", 1);
    set("SpouseDOB", QVariant());
    TQGPersonInputs p;
    LoadPersonInputs(client(), p, false, true);
    EXPECT_EQ(p.RaiseCheckNo, 1);
    EXPECT_EQ(p.PreTax.IncMethod, TSavingsActDepIncMethod::sadimNone) << "the customised increase is not offered";
    EXPECT_EQ(p.PreTax.ContribMethod, TRetireActDepMethod::radmPercentOfPay);
    EXPECT_EQ(p.PreTax.IncLimitMethod, TSavingsActIncLimiitMethod::saditYears);
    EXPECT_EQ(p.YOSMethod, TRetireYOSMethod::rymDOE) << "a plan without a through-date entry";
    EXPECT_TRUE(p.SpouseDOB.isZero());

    // Whole dollars, halves to the even dollar.
    const struct {
        double typed;
        int stored;
    } pays[] = {{12.5, 12}, {13.5, 14}, {2400.49, 2400}};
    for (const auto& c : pays) {
        p.PaycheckIncome = c.typed;
        SavePersonInputs(client(), p, {});
        EXPECT_EQ(client().FieldByName(QStringLiteral("PaycheckValue")).AsInteger(), c.stored) << c.typed;
    }
    // Cents stored by the Paycheck window stay while the whole dollars the window shows are unchanged.
    set("PaycheckValue", 2600.5);
    LoadPersonInputs(client(), p, false, true);
    p.PaycheckIncome = 2601; // what the whole-dollar field holds after showing $2,600.50
    SavePersonInputs(client(), p, {});
    EXPECT_DOUBLE_EQ(client().FieldByName(QStringLiteral("PaycheckValue")).AsFloat(), 2600.5);
    p.PaycheckIncome = 2700;
    SavePersonInputs(client(), p, {});
    EXPECT_DOUBLE_EQ(client().FieldByName(QStringLiteral("PaycheckValue")).AsFloat(), 2700);
    // An empty pay count and retirement age store 1 and 65; a partner date out of range stores none.
    p.PaychecksPerYear = 0;
    p.RetireAge = 0;
    p.SpouseDOB = EncodeDate(2015, 1, 1);
    SavePersonInputs(client(), p, {});
    EXPECT_EQ(client().FieldByName(QStringLiteral("PayPerYear")).AsInteger(), 1);
    EXPECT_EQ(client().FieldByName(QStringLiteral("RetireAge")).AsInteger(), 65);
    EXPECT_TRUE(client().FieldByName(QStringLiteral("SpouseDOB")).IsNull());
}

TEST_F(QuickGapInputsTest, TheKnownSocialSecurityValueIsKeptOnlyWhileNeeded)
{
    using SV = TSocialSecurityValueMethod;
    const struct {
        SV method;
        double present, future;
        double stored;
    } cases[] = {
        {SV::ssvmCalculate, 0, 0, 0},         {SV::ssvmFRAToday, 1500, 0, 0},       {SV::ssvmFRAToday, 0, 0, 1200},
        {SV::ssvmFRAValueFuture, 0, 2000, 0}, {SV::ssvmFRAValueFuture, 0, 0, 1200}, {SV::ssvmSpecificValue, 900, 900, 1200},
    };
    for (const auto& c : cases) {
        TQGPersonInputs p;
        p.OldSSMonthlyValue = core::Money::fromDouble(1200);
        p.SSOptions.ValueMethod = c.method;
        p.SSFRAValuePresent = c.present;
        p.SSFRAValueFRA = c.future;
        EXPECT_DOUBLE_EQ(StoredKnownSSValue(p).toDouble(), c.stored) << static_cast<int>(c.method) << " " << c.present;
    }
}

TEST_F(QuickGapInputsTest, CustomDataMergesWithTheStoredText)
{
    const QString stored = QStringLiteral(
        "; comment\r\n[CustomPromptData_100]\r\n Old = 1 \r\n[PensionQuestions_100]\r\n5=2\r\n[CustomPromptData_100]\r\nIgnored=1\r\n"
        "[CustomPromptData_200]\r\nB=2");
    const QString mine = QStringLiteral("[CustomPromptData_100]\r\nNew=3\r\n[PensionQuestions_100]\r\n5=4");
    const QString merged = MergeCustomData(stored, mine);
    EXPECT_EQ(merged,
              QStringLiteral("[CustomPromptData_200]\r\nB=2\r\n\r\n[CustomPromptData_100]\r\nNew=3\r\n[PensionQuestions_100]\r\n5=4"));
    EXPECT_EQ(MergeCustomData(merged, mine), merged) << "saving twice gives the same text";
    EXPECT_EQ(NormaliseCustomData(stored), QStringLiteral("[CustomPromptData_100]\r\nOld=1\r\n[PensionQuestions_100]\r\n5=2\r\n"
                                                          "[CustomPromptData_200]\r\nB=2"));
}

class QuickGapPensionRowTest : public QuickGapInputsTest {
protected:
    engine::TRetireCalcs calcs{false};
};

TEST_F(QuickGapPensionRowTest, TheRowIsMadeOnceWithItsDefaultsAndKeepsOtherSections)
{
    db::TDBAccess& access = file.Access();
    const QString count = QStringLiteral("select count(*) from PensionInfo where Client_ID = %1").arg(master.ClientID());
    testsupport::Exec(access, QStringLiteral("delete from PensionInfo where Client_ID = %1").arg(master.ClientID()));
    {
        TdmFedPenData data(master, false, calcs);
        data.LoadClient();
        EXPECT_EQ(testsupport::QueryInt(access, count), 1);
        EXPECT_GT(data.dsqPension().FieldByName(QStringLiteral("Pension_Id")).AsInteger(), 0);
        EXPECT_TRUE(data.Settings().ReadSections().isEmpty()) << "a null settings text is an empty INI";
        data.SetMonthsToWait(data.MonthsToWait());
        EXPECT_FALSE(data.GetDataChanged());
        data.SetMonthsToWait(data.MonthsToWait() + 3);
        EXPECT_TRUE(data.GetDataChanged());
        data.dsqPension().Edit();
        data.dsqPension().FieldByName(QStringLiteral("CustomValues")).SetAsBytes("[Other]\r\nKey=5\r\n");
        data.Settings().WriteString(QStringLiteral("Page"), QStringLiteral("Value"), QStringLiteral("7"));
        data.SaveClient();
        EXPECT_FALSE(data.GetDataChanged());
    }
    TdmFedPenData again(master, false, calcs);
    again.LoadClient();
    EXPECT_EQ(testsupport::QueryInt(access, count), 1);
    EXPECT_EQ(again.Settings().ReadString(QStringLiteral("Page"), QStringLiteral("Value"), {}), QStringLiteral("7"));
    EXPECT_TRUE(
        testsupport::QueryText(access, QStringLiteral("select CustomValues from PensionInfo where Client_ID = %1").arg(master.ClientID()))
            .contains(QStringLiteral("Key=5")));
    // Loading and saving an unchanged row writes nothing.
    again.SaveClient();
    EXPECT_FALSE(again.GetDataChanged());
}

TEST_F(QuickGapPensionRowTest, HouseholdColumnsAndTheirCopyIntoTheProjection)
{
    TdmFedPenData data(master, false, calcs);
    data.LoadClient();
    db::TDBDataset& ds = data.dsqPension();
    ds.Edit();
    ds.FieldByName(QStringLiteral("Client_Need")).Clear();
    ds.FieldByName(QStringLiteral("SpouseMethod_ID")).SetAsInteger(1);
    ds.FieldByName(QStringLiteral("TaxNeutralIncomeNeedsMethod_ID")).SetAsInteger(2);
    ds.FieldByName(QStringLiteral("GlidePath_ID")).SetAsInteger(4);
    ds.Post();
    TQGHouseholdInputs h;
    LoadHouseholdInputs(ds, false, 80, h);
    EXPECT_FALSE(h.IncludeSpouse) << "no spouse row";
    EXPECT_DOUBLE_EQ(h.NeedPercent, 80) << "the default percent of income";
    EXPECT_EQ(h.Need.Method, TRetireIncomeTaxNeutralMethod::ritnmPercent) << "any other stored method is the percent one";
    LoadHouseholdInputs(ds, true, 80, h);
    EXPECT_TRUE(h.IncludeSpouse);

    h.OneInflation = 3;
    h.IncludeSpouse = false;
    h.Need.Method = TRetireIncomeTaxNeutralMethod::ritnmDollar;
    h.NeedDollar = 4321.015;
    AssignHouseholdToCalcs(h, true, calcs);
    EXPECT_DOUBLE_EQ(calcs.Settings().PreRetireCOLA(), 3);
    EXPECT_DOUBLE_EQ(calcs.Settings().RetireCOLA(), 3);
    EXPECT_EQ(calcs.RetireValues().IncomeModels().DollarModel().ClientIncome().raw(), 43210150);
    SaveHouseholdInputs(ds, h);
    ds.Post();
    EXPECT_FALSE(ds.FieldByName(QStringLiteral("UsesGlidePath")).AsBoolean());
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("GlidePath_ID")).IsNull());
    EXPECT_EQ(ds.FieldByName(QStringLiteral("TaxNeutralIncomeNeedsMethod_ID")).AsInteger(), 1);

    TQGNeedValues n;
    EXPECT_EQ(NeedDisplayText(n, false), QStringLiteral("N/A"));
    n.PercentFirst = n.PercentBoth = 80;
    n.PercentSurvivor = 60;
    EXPECT_EQ(NeedDisplayText(n, true), QStringLiteral("80%/80%/60%"));
}

// Two workstations on one database of the private test server: the client's first Quick Gap row,
// made when the other workstation opens Quick Gap for it, saves nothing of the client, so the save
// here goes through; a save there that changes only the person's row refuses the next one here.
TEST(QuickGapTwoWorkstations, OpeningQuickGapElsewhereIsNoSaveOfTheClient)
{
    QARN_NEED_TEST_SERVER();
    settings::registerSettingsClasses();
    core::FixedClock clock = testsupport::ClockAt(2026, 6, 15);
    const QString path = testsupport::ServerClientDatabaseCopy(QStringLiteral("qg_two_workstations.fdb"));
    // Here as the office's own database user (the README's office section), there as SYSDBA.
    auto hereDB = testsupport::OpenAsOfficeUser(path);
    auto thereDB = testsupport::OpenDatabase(path);
    clients::TdmMaster here(*hereDB);
    clients::TdmMaster there(*thereDB);
    ASSERT_TRUE(here.LoginAgent(false, false, {}, {}));
    ASSERT_TRUE(there.LoginAgent(false, false, {}, {}));
    const int id = here.AddClient();
    here.LoadFile(id);
    there.LoadFile(id);
    {
        engine::TRetireCalcs calcs{false};
        TdmFedPenData quickGap(there, false, calcs);
        quickGap.LoadClient();
    }
    ASSERT_EQ(testsupport::QueryInt(*hereDB, QStringLiteral("select count(*) from PensionInfo where Client_ID = %1").arg(id)), 1);
    const auto rename = [](clients::TdmMaster& aStore, const QString& aName) {
        db::TDBDataset& row = aStore.MasterDataset();
        row.Edit();
        row.FieldByName(QStringLiteral("FirstName")).SetAsString(aName);
        aStore.SaveData();
    };
    EXPECT_NO_THROW(rename(here, QStringLiteral("Here")));
    EXPECT_EQ(testsupport::QueryText(*thereDB, QStringLiteral("select FirstName from ClientInfo where Client_Id = %1").arg(id)),
              QStringLiteral("Here"));

    there.LoadFile(id);
    db::TDBDataset& person = there.GetCSDataset(TClientSpouse::csClient);
    person.Edit();
    person.FieldByName(QStringLiteral("RetireAge")).SetAsInteger(61);
    there.SaveData();
    EXPECT_THROW(rename(here, QStringLiteral("Again")), clients::EClientSavedElsewhere);
}

} // namespace
} // namespace qarn::quickgap
