#include "reports/print/client_report_sources.h"

#include "core/colour_blend.h"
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
    for (const Case& c :
         {Case{"FullName", true, "Pat Adviser"}, Case{"PhoneInfo", true, "p: 555-0100\r\nf: 555-0199"},
          Case{"phoneinfo", false, "555-0100"}, Case{"REFNO", true, "plAgent:ERROR: REFNO"}, Case{"FaxDescrip", true, "f: 555-0199"}}) {
        s.reports.CoverHasFaxNumber = c.fax;
        EXPECT_EQ(sources.AgentValue(QLatin1String(c.field)).toString(), c.value) << c.field;
    }
    EXPECT_TRUE(sources.AgentValue(QStringLiteral("DBA")).isNull());

    sources.PreparePrint();
    EXPECT_TRUE(sources.PageDisclaimer().startsWith(QStringLiteral("{\\rtf")));
    // Without a broker-dealer the securities sentence and its contact line are left out, and no
    // empty field prints as "N/A".
    EXPECT_FALSE(sources.PageDisclaimer().contains(QStringLiteral("N/A")));
    EXPECT_FALSE(sources.PageDisclaimer().contains(QStringLiteral("Securities are offered")));
    EXPECT_FALSE(sources.PageDisclaimer().contains(QStringLiteral("%BrokerDealer%")));
    EXPECT_TRUE(sources.PageDisclaimer().contains(QStringLiteral("hypothetical")));
    // Named, the sentence prints with what is known of it and nothing for what is not.
    s.agent.BDName = QStringLiteral("Harbor Securities LLC");
    s.agent.BDPhone = QStringLiteral("555-0123");
    sources.PreparePrint();
    EXPECT_TRUE(sources.PageDisclaimer().contains(QStringLiteral("Securities are offered through Harbor Securities LLC")));
    EXPECT_TRUE(sources.PageDisclaimer().contains(QStringLiteral("555-0123")));
    EXPECT_FALSE(sources.PageDisclaimer().contains(QStringLiteral("N/A")));
    EXPECT_FALSE(sources.PageDisclaimer().contains(QStringLiteral("More information"))) << "no website";
    EXPECT_EQ(sources.QARNConfigValue(QStringLiteral("ReportPrintDateTime")).toString(), QString());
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
    // Table headers print in colours that read on their shades (the scheme's light grey did not).
    auto colour = [&sources](const char* f) { return static_cast<core::TColor>(sources.ReportDefValue(QLatin1String(f)).toInt()); };
    for (const char* shade : {"ShadePrimaryColor", "ShadeSecondaryColor"})
        for (const char* text : {"GridHeaderFontColor", "GridGroupHeaderFontColor"})
            EXPECT_GE(core::ContrastRatio(colour(text), colour(shade)), 4.5) << text << " on " << shade;
    EXPECT_TRUE(sources.ClientCoverValue(QStringLiteral("EMail")).isNull()) << "no client loaded";
}
