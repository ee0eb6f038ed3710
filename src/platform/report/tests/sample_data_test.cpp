// Sample data of the render tool: records, kinds of values, repeats, master-detail links and
// pictures by name; text that is not sample data is refused with the reason.
#include "platform/report/sample_data.h"

#include "platform/report/report_generator.h"
#include "platform/report/report_pictures.h"
#include "support/sample_reports.h"

#include <gtest/gtest.h>

using namespace qarn::report;
using namespace qarn::report::testing;

TEST(SampleData, RecordsKindsRepeatsMastersAndPictures)
{
    ReportPictures::global().add(QStringLiteral("Dot"), SamplePng(2, 2, Qt::red));
    SampleData data;
    data.load(R"T({"pipelines": {
        "plClient": {"Name": "Pat", "HasSpouse": true, "Born": "date:1968-04-02", "Logo": "resource:Dot"},
        "plPlans": [{"Plan_ID": 1, "Plan": "401(k)"}, {"Plan_ID": 2, "Plan": "IRA"}],
        "plYears": {"records": [{"Plan_ID": 1, "Rate": 0.05}, {"Plan_ID": 2, "Rate": 0.07}], "repeat": 3,
                    "master": "plPlans", "masterfield": "Plan_ID"}}})T");
    EXPECT_EQ(data.pipelineCount(), 3);
    DataPipeline* client = data.registry().find(QStringLiteral("PLCLIENT"));
    ASSERT_NE(client, nullptr);
    client->first();
    EXPECT_EQ(client->recordCount(), 1);
    EXPECT_EQ(client->fieldValue(QStringLiteral("Name")).toString(), QStringLiteral("Pat"));
    EXPECT_EQ(client->fieldKind(QStringLiteral("HasSpouse")), FieldKind::Boolean);
    EXPECT_EQ(client->fieldValue(QStringLiteral("Born")).toDateTime().toQDate(), QDate(1968, 4, 2));
    EXPECT_EQ(client->pictureData(QStringLiteral("Logo")), SamplePng(2, 2, Qt::red));

    DataPipeline* plans = data.registry().find(QStringLiteral("plPlans"));
    DataPipeline* years = data.registry().find(QStringLiteral("plYears"));
    EXPECT_EQ(years->recordCount(), 6);
    plans->first();
    plans->next(); // the IRA
    int matching = 0;
    for (years->first(); !years->eof(); years->next())
        if (years->matchesMaster()) {
            ++matching;
            EXPECT_DOUBLE_EQ(years->fieldValue(QStringLiteral("Rate")).toDouble(), 0.07);
        }
    EXPECT_EQ(matching, 3);
    ReportPictures::global().remove(QStringLiteral("Dot"));

    for (const char* bad :
         {"not json", R"({"pipelines": {"plX": 5}})", R"({"pipelines": {"plX": [1, 2]}})",
          R"({"pipelines": {"plX": {"records": [], "repeat": 0}}})", R"({"pipelines": {"plX": {"records": [], "master": "plNone"}}})"}) {
        SampleData refused;
        EXPECT_THROW(refused.load(bad), EReportError) << bad;
    }
}
