#include "reports/print/client_report_sources.h"

#include "support/print_fixture.h"

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::reports;
using namespace qarn::reports::testing;

TEST(ClientReportSources, AgentBlockDisclaimerAndColours)
{
    TestSettings s;
    s.agent.Phone = QStringLiteral("555-0100");
    s.agent.Fax = QStringLiteral("555-0199");
    TClientReportSources sources({}, &s.agent, &s.reports);
    struct Case {
        const char* field;
        bool fax;
        QString value;
    };
    for (const Case& c : {Case{"FullName", true, "Pat Adviser"}, Case{"PhoneInfo", true, "p: 555-0100\r\nf: 555-0199"},
                          Case{"phoneinfo", false, "555-0100"}, Case{"REFNO", true, "plAgent:ERROR: REFNO"},
                          Case{"FaxDescrip", true, "f: 555-0199"}}) {
        s.reports.CoverHasFaxNumber = c.fax;
        EXPECT_EQ(sources.AgentValue(QLatin1String(c.field)).toString(), c.value) << c.field;
    }
    EXPECT_TRUE(sources.AgentValue(QStringLiteral("DBA")).isNull());

    sources.PreparePrint();
    EXPECT_TRUE(sources.PageDisclaimer().startsWith(QStringLiteral("{\\rtf")));
    EXPECT_TRUE(sources.PageDisclaimer().contains(QStringLiteral("N/A"))) << "no broker-dealer data";
    EXPECT_FALSE(sources.PageDisclaimer().contains(QStringLiteral("%BrokerDealer%")));
    s.reports.DisclaimerPageInclusion = settings::TDisclaimerPageOption::dpoDoNotShow;
    s.reports.UseDefaultPageDisclaimer = false;
    s.reports.CustomPageDisclaimerText = QStringLiteral("Our own text");
    sources.PreparePrint();
    EXPECT_TRUE(sources.PageDisclaimer().isEmpty());
    EXPECT_EQ(sources.ReportConfigValue(QStringLiteral("PageDisclaimerHeader")).toString(), QStringLiteral("Disclaimer"));

    sources.BeforePrint();
    EXPECT_EQ(sources.ReportDefValue(QStringLiteral("FooterNotation1")).toString(),
              QStringLiteral("Report is incomplete without attached disclaimer."));
    EXPECT_EQ(sources.ReportDefValue(QStringLiteral("HeaderFooterHMargin")).toDouble(), 2000.0);
    EXPECT_TRUE(sources.ClientCoverValue(QStringLiteral("EMail")).isNull()) << "no client loaded";
}
