// The Social Security data store against a real client database: new rows, the model filled
// from the row, stored scenarios saved and loaded, and scenarios that can no longer be offered.
#include "socialsecurity/ss_data_store.h"

#include "db/client_database.h"
#include "db/db_access.h"
#include "db/db_dataset.h"
#include "socialsecurity/ss_calcs.h"
#include "socialsecurity/ss_storage_codec.h"
#include "support/ss_fixture.h"
#include "testsupport/db/test_databases.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qarn::socialsecurity;
using namespace qarn::socialsecurity::testing;
using qarn::core::FixedClock;
using qarn::core::MemIni;
using T = TSSActionType;

namespace {

class TestClient : public ISSClientSource {
public:
    int id = 1;
    bool hasSpouse = true;
    bool spouseDOBValid = true;
    int posted = 0;
    qarn::core::DateTime clientDOB = D(1964, 5, 20), spouseDOB = D(1966, 2, 10);
    TSSClientFileBenefit clientFile[2];
    int GetClientID() const override { return id; }
    bool GetHasSpouse() const override { return hasSpouse; }
    qarn::core::DateTime GetDOB(TClientSpouse cs) const override { return cs == TClientSpouse::csClient ? clientDOB : spouseDOB; }
    TSSClientFileBenefit GetClientFileBenefit(TClientSpouse cs) const override { return clientFile[cs == TClientSpouse::csSpouse]; }
    bool GetSpouseDOBValid() const override { return spouseDOBValid; }
    double GetRetireAgeDbl(TClientSpouse cs) const override { return cs == TClientSpouse::csClient ? 65 : 63; }
    void PostClientSpouseDS() override { ++posted; }
};

class TestSettings : public ISSSettingsSource {
public:
    TSSTimingSettings Timing() const override
    {
        TSSTimingSettings t;
        t.ScenarioFrequency = TScenarioFrequency::sfAnnual;
        t.RetireCOLA = 2.5;
        return t;
    }
    double DefaultLifeExpectAge(double aRetireAge) const override { return aRetireAge + 25; }
};

class SSDataStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString path = qarn::testsupport::ClientDatabaseCopy(QStringLiteral("client.fdb"));
        qarn::settings::ConnectionParams params;
        params.databasePath = path;
        db.ApplyConnectionParams(params);
        db.Connect();
        ASSERT_TRUE(db.Connected()) << db.Error().toStdString();
        db.ExecuteSQL("insert into ClientInfo (Client_ID, FirstName) values (1, 'Ann')", true);
        db.ExecuteSQL("insert into ClientInfo (Client_ID, FirstName) values (2, 'Bea')", true);
    }

    std::unique_ptr<TSSScenario> Scenario(TSocialSecurityData& data, int id, qarn::core::DateTime clientDate)
    {
        auto s = std::make_unique<TSSScenario>(&data, clientDate, qarn::core::DateTime());
        s->ID = id;
        s->TagName = QStringLiteral("Scenario %1").arg(id);
        s->Client().AddAction(std::make_unique<TSSAction>(T::ssaFile, clientDate, 1850.25, 0));
        s->Spouse().AddAction(std::make_unique<TSSAction>(T::ssaFile, D(2032, 2, 1), 900, 0));
        return s;
    }

    FixedClock clock{TestToday()};
    qarn::db::TDBAccess db;
    TestClient client;
    TestSettings settings;
};

} // namespace

TEST_F(SSDataStore, NewRowGetsTheDefaults)
{
    TdmSocialSecData store(db, client, settings);
    MemIni ini;
    ini.WriteString("Window", "Key", "left over");
    store.LoadClient(&ini);
    EXPECT_EQ(ini.ReadString("Window", "Key", ""), "left over"); // a new row loads no window text
    auto& ds = *store.dsqSocialSect();
    EXPECT_EQ(ds.FieldByName("Client_ID").AsInteger(), 1);
    EXPECT_GT(ds.FieldByName("SocialSecurity_ID").AsInteger(), 0);
    EXPECT_EQ(ds.FieldByName("IncludeSPouse").AsString(), "T");
    EXPECT_EQ(ds.FieldByName("ClientPensionStartAge").AsInteger(), 60);
    EXPECT_EQ(ds.FieldByName("SpousePensionStartMonth").AsInteger(), 1);
    EXPECT_EQ(ds.FieldByName("ClientHasWidowBenes").AsString(), "F");
    EXPECT_DOUBLE_EQ(ds.FieldByName("ClientLifeExpectAge").AsFloat(), 90);
    EXPECT_DOUBLE_EQ(ds.FieldByName("SpouseLifeExpectAge").AsFloat(), 88);
    EXPECT_TRUE(store.Data().IncludeSpouse);
    EXPECT_EQ(store.Data().Client().DOB(), D(1964, 5, 20));
    EXPECT_DOUBLE_EQ(store.Data().Client().LifeExpectAge, 90);
    EXPECT_DOUBLE_EQ(store.Data().RetireCOLA, 2.5);
    EXPECT_EQ(store.Data().ScenarioFreq, TScenarioFrequency::sfAnnual);

    // The second client has no valid spouse date of birth: 90.
    client.id = 2;
    client.spouseDOBValid = false;
    store.LoadClient(nullptr);
    EXPECT_EQ(store.dsqSocialSect()->FieldByName("Client_ID").AsInteger(), 2);
    EXPECT_DOUBLE_EQ(store.dsqSocialSect()->FieldByName("SpouseLifeExpectAge").AsFloat(), 90);
}

// A person the analysis has nothing for yet starts from what the client file gives the
// projection: a retired spouse drawing 2,100 is "Currently Receiving Benefits" of 2,100, a PIA
// at full retirement age is the estimated benefit's PIA; what the analysis holds stays.
TEST_F(SSDataStore, APersonWithoutABenefitStartsFromTheClientFile)
{
    using SM = TSocialSecurityStartMethod;
    using VM = TSocialSecurityValueMethod;
    client.spouseDOB = D(1958, 4, 10); // 68, retired at 65 in 2023
    client.clientFile[0] = {SM::sssmRetireAge, VM::ssvmFRAValueFuture, 0, 2400, 0, 0, 67, 6};
    client.clientFile[1] = {SM::sssmRetireAge, VM::ssvmSpecificValue, 0, 0, 0, 2100, 65, 6};
    {
        TdmSocialSecData store(db, client, settings);
        store.LoadClient(nullptr);
        auto& ds = *store.dsqSocialSect();
        EXPECT_EQ(ds.FieldByName("SpouseBenefitStatus_ID").AsInteger(), static_cast<int>(TSSBenefitMethod::ssbmMonthlyIncome));
        EXPECT_DOUBLE_EQ(ds.FieldByName("SpouseMonthlyBenefit").AsFloat(), 2100);
        EXPECT_EQ(store.Data().Spouse().BenefitMethod, TSSBenefitMethod::ssbmMonthlyIncome);
        EXPECT_EQ(store.Data().Spouse().CurrentBenefit, M(2100));
        EXPECT_EQ(ds.FieldByName("ClientBenefitStatus_ID").AsInteger(), static_cast<int>(TSSBenefitMethod::ssbmProjectedValue));
        EXPECT_DOUBLE_EQ(ds.FieldByName("ClientSSFRA").AsFloat(), 2400);
        ds.Edit();
        ds.FieldByName("ClientSSFRA").SetAsFloat(1900);
        ds.Post();
        store.SaveClient(nullptr);
    }
    client.clientFile[0].FRAValueFRA = 2500;
    TdmSocialSecData store(db, client, settings);
    store.LoadClient(nullptr);
    EXPECT_DOUBLE_EQ(store.dsqSocialSect()->FieldByName("ClientSSFRA").AsFloat(), 1900) << "the analysis's own PIA stays";

    // A specific benefit still to come, claimed before full retirement age, gives the PIA it was
    // reduced from. Born 20 May 1970, first entitled in June 2032 at 62, full retirement age in
    // May 2037: 59 months early, 29.58 % off (20 CFR 404.410), so 1,500 was claimed on 2,130.18.
    const TSSHeldBenefit coming = SSBenefitOfClientFile(D(1970, 5, 20), {SM::sssmRetireAge, VM::ssvmSpecificValue, 0, 0, 0, 1500, 60, 6});
    EXPECT_EQ(coming.Method, TSSBenefitMethod::ssbmProjectedValue);
    EXPECT_EQ(coming.Amount, M(2130.18));
    EXPECT_EQ(SSBenefitOfClientFile(D(1970, 5, 20), {SM::sssmNone, VM::ssvmFRAValueFuture, 0, 2400, 0, 0, 67, 6}).Amount, M(0));
}

// A benefit the projection calculates from the pay starts the analysis too, as the PIA in today's
// dollars of pay kept at its present level (what Social Security's statements show), so that the
// first start's sample client, paid 78,000 a year, opens the window on figures. Born 20 May 1981,
// 35 years of such pay by 65 average 6,500 a month: this year's formula (42 U.S.C. 415(a)(1)(A);
// 2026 bend points 1,286 and 7,749) gives 90 % of 1,286 + 32 % of 5,214 = 2,826, the wage-indexed
// record a little less. Without pay nothing is known and the analysis asks for the PIA.
TEST_F(SSDataStore, ACalculatedBenefitStartsTheAnalysisFromThePay)
{
    using SM = TSocialSecurityStartMethod;
    using VM = TSocialSecurityValueMethod;
    client.hasSpouse = false;
    client.clientDOB = D(1981, 5, 20);
    client.clientFile[0] = {SM::sssmRetireAge, VM::ssvmCalculate, 0, 0, 0, 0, 65, 6, 78000};
    {
        TdmSocialSecData store(db, client, settings);
        store.LoadClient(nullptr);
        const TSSClient& c = store.Data().Client();
        EXPECT_EQ(c.BenefitMethod, TSSBenefitMethod::ssbmProjectedValue);
        EXPECT_GT(c.SSIncomeFRA, M(0.9 * 2826));
        EXPECT_LE(c.SSIncomeFRA, M(2826));
        EXPECT_FALSE(store.Data().GetHasErrors());
    }
    client.id = 2;
    client.clientFile[0].AnnualIncome = 0;
    TdmSocialSecData store(db, client, settings);
    store.LoadClient(nullptr);
    EXPECT_EQ(store.Data().Client().SSIncomeFRA, M(0));
    EXPECT_TRUE(store.Data().GetHasErrors());
}

TEST_F(SSDataStore, InputsAndWindowTextRoundTrip)
{
    {
        TdmSocialSecData store(db, client, settings);
        store.LoadClient(nullptr);
        auto& ds = *store.dsqSocialSect();
        ds.Edit();
        ds.FieldByName("ClientSSFRA").SetAsFloat(2100);
        ds.FieldByName("ClientBenefitStatus_ID").SetAsInteger(0);
        ds.FieldByName("SpouseSSFRA").SetAsFloat(950);
        ds.FieldByName("SSInflationMethod_ID").SetAsInteger(4);
        ds.FieldByName("SSCustomInflation").SetAsFloat(1.5);
        ds.FieldByName("ClientHasWEP").SetAsString("T");
        ds.FieldByName("ClientWEPYears").SetAsInteger(20);
        ds.Post();
        MemIni ini;
        ini.WriteString("TfrmSocialSecurity", "Page", "2");
        store.SaveClient(&ini);
        EXPECT_EQ(client.posted, 1);
    }
    TdmSocialSecData store(db, client, settings);
    MemIni ini;
    store.LoadClient(&ini);
    EXPECT_EQ(ini.ReadString("TfrmSocialSecurity", "Page", ""), "2");
    // The windfall elimination provision stays set as stored, but reduces no benefit after 2023
    // (Public Law 118-273).
    EXPECT_EQ(store.dsqSocialSect()->FieldByName("ClientHasWEP").AsString(), "T");
    EXPECT_TRUE(store.Data().Client().SubjectToWEP);
    EXPECT_EQ(store.Data().Client().WEPYears, 20);
    EXPECT_EQ(store.Data().Client().PIA(), M(2100));
    EXPECT_EQ(store.Data().Spouse().PIA(), M(950));
    EXPECT_EQ(store.Data().COLAMethod, TSSCOLAMethod::ssimCustom);
    EXPECT_DOUBLE_EQ(store.Data().COLA(), 1.5);
}

// A couple's projection lends each the other's death; the next client, a widow born 10 March
// 1965 on a deceased PIA of 2,400, is offered her survivor claims from 60 to 70 as the first client
// after a start is, the largest unreduced at her survivor full retirement age of 67 (20 CFR
// 404.410), none at the last client's spouse's death.
TEST_F(SSDataStore, TheNextClientKeepsNothingOfTheLastOnesSpouse)
{
    TdmSocialSecData store(db, client, settings);
    store.LoadClient(nullptr);
    store.Data().Client().SpouseLifeExpectDate = D(2059, 6, 30);
    store.Data().Spouse().SpouseLifeExpectDate = D(2051, 1, 31);

    client.id = 2;
    client.hasSpouse = false;
    client.clientDOB = D(1965, 3, 10);
    store.LoadClient(nullptr);
    auto& ds = *store.dsqSocialSect();
    ds.Edit();
    ds.FieldByName("ClientBenefitStatus_ID").SetAsInteger(static_cast<int>(TSSBenefitMethod::ssbmProjectedValue));
    ds.FieldByName("ClientSSFRA").SetAsFloat(1400);
    ds.FieldByName("ClientHasWidowBenes").SetAsString("T");
    ds.FieldByName("ClientWidowPIA").SetAsFloat(2400);
    ds.Post();
    store.SaveClient(nullptr);
    store.LoadClient(nullptr);

    TSocialSecurityCalcs calcs(&store.Data());
    calcs.Calculate();
    auto& generated = calcs.GeneratedScenarios();
    int atFRA = 0;
    for (int i = 0; i < generated.Count(); ++i) {
        const TSSAction* survivor = generated[i]->Client().Actions().GetActionByType(T::ssaSurvivor);
        if (!survivor)
            continue;
        EXPECT_LT(survivor->Date(), D(2040, 1, 1));
        if (survivor->Date() == D(2032, 3, 1)) {
            EXPECT_NEAR(survivor->Income, 2400, 1e-6);
            ++atFRA;
        }
    }
    EXPECT_GT(atFRA, 0);
}

TEST_F(SSDataStore, StoredScenariosRoundTripAndNothingIsLostSilently)
{
    TdmSocialSecData store(db, client, settings);
    store.LoadClient(nullptr);
    TSSScenarios saved;
    saved.Add(Scenario(store.Data(), 7, D(2031, 5, 1)));
    saved.Add(Scenario(store.Data(), 3, D(2030, 5, 1)));
    store.SaveScenarios(&saved);

    MemIni stored;
    stored.SetText(store.dsqSocialSect()->FieldByName("Storage").AsString());
    EXPECT_EQ(stored.ReadString("Scenario7", "ClientAction0", ""), "0|5/1/2031|1850.25");
    EXPECT_EQ(stored.ReadInteger("Scenario7", "SpouseActionCount", -1), 1);

    TSSScenarios loaded;
    store.LoadStoredScenarios(loaded);
    ASSERT_EQ(loaded.Count(), 2);
    EXPECT_EQ(loaded[0]->ID, 7);
    EXPECT_EQ(loaded[0]->TagName, "Scenario 7");
    EXPECT_DOUBLE_EQ(loaded[0]->Client().Actions()[0]->Income, 1850.25);
    EXPECT_GT(loaded[0]->LifetimeIncome(), 0);
    EXPECT_GE(store.NextSaveID(), 8);

    // Seven sections, one of them in the past and one unreadable: five are offered, the other
    // two are kept with the reason and written back on the next save.
    stored.Clear();
    for (int id = 1; id <= 7; ++id) {
        auto s = Scenario(store.Data(), id, id == 2 ? D(2020, 5, 1) : D(2030 + id % 3, 6, 1));
        WriteScenario(stored, *s, true);
    }
    stored.WriteString("Scenario5", "ClientAction0", "not an action");
    auto& ds = *store.dsqSocialSect();
    ds.Edit();
    ds.FieldByName("Storage").SetAsString(stored.GetText());
    ds.Post();
    store.LoadStoredScenarios(loaded);
    ASSERT_EQ(loaded.Count(), 5);
    ASSERT_EQ(store.RetainedScenarios().size(), 2u);
    EXPECT_EQ(store.RetainedScenarios()[0].ID, 2);
    EXPECT_FALSE(store.RetainedScenarios()[0].Reason.isEmpty());
    EXPECT_EQ(store.RetainedScenarios()[1].ID, 5);

    loaded.Delete(4); // the adviser drops one of the shown scenarios
    store.SaveScenarios(&loaded);
    MemIni after;
    after.SetText(store.dsqSocialSect()->FieldByName("Storage").AsString());
    EXPECT_TRUE(after.SectionExists("Scenario2"));
    EXPECT_EQ(after.ReadString("Scenario5", "ClientAction0", ""), "not an action");
    EXPECT_FALSE(after.SectionExists("Scenario7"));

    // Without a spouse included no spouse keys are written.
    store.Data().IncludeSpouse = false;
    store.SaveScenarios(&saved);
    after.SetText(store.dsqSocialSect()->FieldByName("Storage").AsString());
    EXPECT_FALSE(after.ValueExists("Scenario7", "SpouseActionCount"));
}

TEST_F(SSDataStore, ProcessWideInstance)
{
    EXPECT_EQ(dmSocialSecData(), nullptr);
    InstallSocialSecData(std::make_unique<TdmSocialSecData>(db, client, settings));
    ASSERT_NE(dmSocialSecData(), nullptr);
    dmSocialSecData()->LoadClient();
    EXPECT_EQ(dmSocialSecData()->dsqSocialSect()->FieldByName("Client_ID").AsInteger(), 1);
    InstallSocialSecData(nullptr);
}

TEST(SSStorageCodec, Actions)
{
    auto a = DecodeAction("8|6/1/2031|2010.5");
    EXPECT_NE(dynamic_cast<TSSPIAAdjAction*>(a.get()), nullptr);
    EXPECT_EQ(a->Date(), D(2031, 6, 1));
    EXPECT_DOUBLE_EQ(a->Income, 2010.5);
    EXPECT_EQ(EncodeAction(*a), "8|6/1/2031|2010.5");
    EXPECT_EQ(dynamic_cast<TSSPIAAdjAction*>(DecodeAction("0|2031-06-01|10").get()), nullptr);
    EXPECT_THROW(DecodeAction("0|6/1/2031"), qarn::core::EConvertError);
    EXPECT_THROW(DecodeAction("99|6/1/2031|1"), qarn::core::EConvertError);
    EXPECT_THROW(DecodeAction("0|June|1"), qarn::core::EConvertError);
}
