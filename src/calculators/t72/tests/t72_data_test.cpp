// The 72(t) calculator's stored row against a real client database, its computed fields and
// its report lines and pipelines.
#include "calculators/t72/t72_data.h"

#include "clients/client_data_store.h"
#include "core/format.h"
#include "core/reporter.h"
#include "db/db_access.h"
#include "db/db_dataset.h"
#include "platform/report/data_pipeline.h"
#include "testsupport/db/test_databases.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/window/client_file.h"

#include <gtest/gtest.h>

namespace qarn::calculators::t72 {
namespace {

using testsupport::QueryInt;

class T72DataTest : public ::testing::Test {
protected:
    void SetUp() override { clientID = master->ClientID(); }
    std::unique_ptr<Tdm72t> module()
    {
        auto dm = std::make_unique<Tdm72t>(*access);
        dm->ClientDOB = [] { return core::EncodeDate(1970, 6, 15); };
        dm->SetCalculation(&calc);
        dm->LoadClient(clientID);
        return dm;
    }
    void set(Tdm72t& dm, const char* field, double value)
    {
        db::TDBDataset& ds = dm.dsq72t();
        if (ds.State() == db::TDataSetState::dsBrowse)
            ds.Edit();
        ds.FieldByName(QLatin1String(field)).SetAsFloat(value);
    }

    testsupport::TestClientFile file;
    core::CollectingReporter& reporter = file.Messages();
    db::TDBAccess* access = &file.Access();
    clients::TdmMaster* master = &file.Master();
    int clientID = 0;
    TSeventy2Calc calc;
    core::FixedClock clock = testsupport::ClockAt(2026, 12, 1);
};

TEST_F(T72DataTest, ANewRowHoldsZerosInTheIncomeDirectionAndTheValuesComeBack)
{
    {
        auto dm = module();
        EXPECT_EQ(QueryInt(*access, QStringLiteral("select count(*) from Seventy2tInfo")), 1);
        EXPECT_FALSE(dm->DataChanged()) << "the new row is posted at once";
        db::TDBDataset& ds = dm->dsq72t();
        for (const char* f : {"ActValue", "DistValue", "IntRate", "AnnRate", "REQUIRED_INCOME"})
            EXPECT_DOUBLE_EQ(ds.FieldByName(QLatin1String(f)).AsFloat(), 0) << f;
        EXPECT_EQ(dm->CalcMethod(), T72tCalcMethod::s2tcmCalcIncome);
        EXPECT_DOUBLE_EQ(ds.FieldByName(QStringLiteral("Calc_DivLIfe")).AsFloat(), 0);
        EXPECT_GT(ds.FieldByName(QStringLiteral("Calc_LifeExpect")).AsFloat(), 30) << "follows the client's age";

        set(*dm, "ActValue", 250000);
        set(*dm, "DistValue", 250000);
        set(*dm, "IntRate", 5);
        dm->SetCalcMethod(T72tCalcMethod::s2tcmCalcBalance);
        set(*dm, "REQUIRED_INCOME", 12000);
        EXPECT_TRUE(dm->DataChanged());
        dm->SaveClient();
    }
    auto dm = module();
    EXPECT_EQ(QueryInt(*access, QStringLiteral("select count(*) from Seventy2tInfo")), 1);
    EXPECT_DOUBLE_EQ(dm->dsq72t().FieldByName(QStringLiteral("ActValue")).AsFloat(), 250000);
    EXPECT_DOUBLE_EQ(dm->dsq72t().FieldByName(QStringLiteral("REQUIRED_INCOME")).AsFloat(), 12000);
    EXPECT_EQ(dm->CalcMethod(), T72tCalcMethod::s2tcmCalcBalance);

    testsupport::Exec(*access, QStringLiteral("update Seventy2tInfo set CalcMethod_ID = 7"));
    auto again = module();
    EXPECT_EQ(again->CalcMethod(), T72tCalcMethod::s2tcmCalcIncome) << "an unknown method reads as the income direction";
}

TEST_F(T72DataTest, ComputedFieldsAndReportLinesAreTheCalculationsFigures)
{
    auto dm = module();
    set(*dm, "ActValue", 250000);
    set(*dm, "DistValue", 250000);
    set(*dm, "IntRate", 5);
    dm->dsq72t().Post();

    TSeventy2Calc reference;
    reference.SetDOB(core::EncodeDate(1970, 6, 15));
    reference.SetIntRate(5);
    reference.SetDistAmount(core::Money::fromDouble(250000));
    reference.SetActValue(core::Money::fromDouble(250000));
    db::TDBDataset& ds = dm->dsq72t();
    EXPECT_DOUBLE_EQ(ds.FieldByName(QStringLiteral("Calc_Amortize")).AsFloat(), reference.DistAmortized().toDouble());
    EXPECT_DOUBLE_EQ(ds.FieldByName(QStringLiteral("Calc_Annuitize")).AsFloat(), reference.DistAnnuitized().toDouble());
    EXPECT_DOUBLE_EQ(ds.FieldByName(QStringLiteral("Calc_DivLIfe")).AsFloat(), reference.DistByLifeExpect().toDouble());
    EXPECT_GT(reference.DistAmortized().toDouble(), reference.DistByLifeExpect().toDouble());

    dm->PreparePrint();
    ASSERT_EQ(dm->Data().Count(), 4);
    EXPECT_EQ(dm->Data()[0].Value, QStringLiteral("6/15/1970"));
    EXPECT_EQ(dm->Data()[1].Value, QStringLiteral("$250,000"));
    EXPECT_EQ(dm->Data()[3].Prompt, QStringLiteral("Interest Rate*"));
    EXPECT_EQ(dm->Data()[3].Value, QStringLiteral("5%"));
    ASSERT_EQ(dm->Calcs().Count(), 4);
    EXPECT_EQ(dm->Calcs()[0].PromptType, T72PromptType::ptNote);
    EXPECT_EQ(dm->Calcs()[2].Prompt, QStringLiteral("Amortized"));
    EXPECT_EQ(dm->Calcs()[2].Value, core::CurrToStrCurrency(reference.DistAmortized()));

    dm->SetCalcMethod(T72tCalcMethod::s2tcmCalcBalance);
    set(*dm, "REQUIRED_INCOME", 12000);
    dm->PreparePrint();
    EXPECT_EQ(dm->Data().Count(), 3) << "date of birth, required income, rate";
    EXPECT_EQ(dm->Data()[1].Prompt, QStringLiteral("Required Annual Income"));
    EXPECT_TRUE(dm->Calcs()[0].Prompt.contains(QStringLiteral("balances required")));

    std::map<QString, report::DataPipeline*> byName;
    for (report::DataPipeline* p : dm->Pipelines())
        byName[p->name()] = p;
    report::DataPipeline* data = byName.at(QStringLiteral("pl72tData"));
    data->first();
    EXPECT_EQ(data->fieldValue(QStringLiteral("prompt")).toString(), QStringLiteral("Date of Birth"));
    EXPECT_EQ(data->fieldValue(QStringLiteral("PromptType")).toInt(), 0);
    EXPECT_EQ(data->fieldValue(QStringLiteral("Nonsense")).toString(), QString());
    report::DataPipeline* config = byName.at(QStringLiteral("pl72tConfig"));
    config->first();
    EXPECT_TRUE(config->fieldValue(QStringLiteral("Descrip")).toString().contains(QStringLiteral("59½, whichever is later.")));
    EXPECT_TRUE(config->fieldValue(QStringLiteral("Disclaimer")).toString().contains(QStringLiteral("by the IRS.  Any modification")));
    EXPECT_FALSE(config->fieldValue(QStringLiteral("ExplainCalc")).toBool());
    report::DataPipeline* row = byName.at(QStringLiteral("pl72t"));
    row->first();
    EXPECT_DOUBLE_EQ(row->fieldValue(QStringLiteral("REQUIRED_INCOME")).toDouble(), 12000);
}

} // namespace
} // namespace qarn::calculators::t72
