// The main window's small texts and rules: the status clock, the status text's width, the
// debug size field, the client number's fade, the plan file's stamp and age, and a bug
// report's context.
#include "shell/app_version_log.h"
#include "shell/bug_report_context.h"
#include "shell/client_id_fade.h"
#include "shell/pension_file_stamp.h"
#include "shell/screen_size_text.h"
#include "shell/status_bar_texts.h"

#include <gtest/gtest.h>

namespace qarn::shell {
namespace {

TEST(StatusBarTexts, DateAndTimeShowAsTheSettingsSay)
{
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    const QDateTime now(QDate(2026, 3, 7), QTime(14, 5));
    const QString date = locale.toString(now.date(), QLocale::ShortFormat);
    const QString time = locale.toString(now.time(), QLocale::ShortFormat);
    EXPECT_EQ(StatusDateTimeText(true, true, now, locale), date + QLatin1Char(' ') + time);
    EXPECT_EQ(StatusDateTimeText(false, true, now, locale), time); // no leading blank
    EXPECT_EQ(StatusDateTimeText(true, false, now, locale), date);
    EXPECT_EQ(StatusDateTimeText(false, false, now, locale), QString());
}

TEST(StatusBarTexts, TheStatusTextTakesWhatTheVisiblePanelsLeave)
{
    EXPECT_EQ(StatusTextPanelWidth(1000, {0, 63, 200, 100}, {true, true, true, true}), 537);
    EXPECT_EQ(StatusTextPanelWidth(1000, {0, 63, 200, 100}, {true, true, true, false}), 637);
    EXPECT_EQ(StatusTextPanelWidth(200, {0, 63, 200, 100}, {true, true, true, true}), 0);
}

TEST(ScreenSizeText, EntriesAndTheirMessages)
{
    const QString format = QStringLiteral("Screen size must be entered as : [width] x [height]");
    const struct {
        const char* text;
        bool valid;
        int width, height;
        QString error;
    } cases[] = {
        {"640x480", true, 640, 480, {}},
        {" 1024 x 768 ", true, 1024, 768, {}},
        {"x480", false, -1, -1, format},
        {"640", false, -1, -1, format},
        {"abc x 480", false, -1, 480,
         QStringLiteral("Invalid input for screen size.  Screen size must be entered as : [width] x [height].  Size read was (-1x480)")},
    };
    for (const auto& c : cases) {
        const TScreenSizeEntry e = ParseScreenSizeText(QString::fromLatin1(c.text));
        EXPECT_EQ(e.Valid, c.valid) << c.text;
        EXPECT_EQ(e.Width, c.width) << c.text;
        EXPECT_EQ(e.Height, c.height) << c.text;
        EXPECT_EQ(e.Error, c.error) << c.text;
    }
}

TEST(ClientIDFade, RisesWhileThePointerStaysAndFadesOutAfterwards)
{
    double level = ClientIDFadeOnEnter(kClientIDFadeHidden);
    EXPECT_EQ(level, 0.0);
    for (int i = 0; i < 40; ++i)
        level = ClientIDFadeOnPaint(level, true);
    EXPECT_DOUBLE_EQ(level, kClientIDFadeMax); // never the full text colour
    EXPECT_TRUE(ClientIDFading(level));
    int paints = 0;
    while (ClientIDFading(level) && paints < 100) {
        level = ClientIDFadeOnPaint(level, false);
        ++paints;
    }
    EXPECT_FALSE(ClientIDFading(level));
    EXPECT_FALSE(ClientIDDrawn(level));
    EXPECT_LE(paints, 18);
    // A level at rest does not move, and entering again starts from the beginning.
    EXPECT_EQ(ClientIDFadeOnPaint(level, true), level);
    EXPECT_EQ(ClientIDFadeOnEnter(level), 0.0);
    EXPECT_DOUBLE_EQ(ClientIDFadeOnEnter(0.4), 0.4);
}

TEST(PensionFileStamp, OnlyTheTimeOfDayCounts)
{
    const QDateTime morning(QDate(2026, 1, 5), QTime(9, 30, 15, 700));
    EXPECT_EQ(PensionFileStampOf(morning), 9 * 3600 + 30 * 60 + 15);
    EXPECT_EQ(PensionFileStampOf(QDateTime(QDate(2026, 2, 9), QTime(9, 30, 15, 100))), PensionFileStampOf(morning));
    EXPECT_NE(PensionFileStampOf(QDateTime(QDate(2026, 1, 5), QTime(9, 30, 16))), PensionFileStampOf(morning));
    EXPECT_EQ(PensionFileStampOfFile(QStringLiteral("/nonexistent/plans.dat")), -1);
}

TEST(BugReportContext, AgentClientAndConnectionOnTopOfTheReport)
{
    TBugReportContext c;
    c.FirstName = QStringLiteral("Pat");
    c.LastName = QStringLiteral("Adviser");
    c.Phone = QStringLiteral("555-0100");
    c.ClientName = QStringLiteral("Jane Doe");
    c.ClientID = 7;
    c.ConnectionInfo = QStringLiteral("Local database");
    c.UILibraryVersion = QStringLiteral("Qt 6");
    QStringList lines = BugReportContextBlock(c).split(QLatin1Char('\n'));
    EXPECT_EQ(lines.value(0), QStringLiteral("Agent information"));
    EXPECT_EQ(lines.value(1), QStringLiteral("  first name      : Pat"));
    EXPECT_EQ(lines.value(3), QStringLiteral("  phone           : 555-0100"));
    EXPECT_EQ(lines.value(4), QStringLiteral("active client file: Jane Doe [7]")); // no e-mail or reference lines
    EXPECT_EQ(lines.value(5), QStringLiteral("db conn. info     : Local database"));
    EXPECT_EQ(lines.value(6), QStringLiteral("UI toolkit        : Qt 6")); // the toolkit named as what it is
    EXPECT_EQ(lines.value(7), QString());
    c.EMail = QStringLiteral("pat@example.com");
    c.RefNo = QStringLiteral("R-1");
    lines = BugReportContextBlock(c).split(QLatin1Char('\n'));
    EXPECT_EQ(lines.value(4), QStringLiteral("  email address   : pat@example.com"));
    EXPECT_EQ(lines.value(5), QStringLiteral("  reference number: R-1"));
}

} // namespace
} // namespace qarn::shell

namespace qarn::shell {
namespace {

TEST(ElapsedTimeText, NonZeroPartsLargestFirst)
{
    EXPECT_EQ(ElapsedTimeText(90.0 / 86400), QStringLiteral("1 minute, 30 seconds"));
    EXPECT_EQ(ElapsedTimeText(2 + 3.0 / 24 + 1.0 / 1440), QStringLiteral("2 days, 3 hours, 1 minute"));
    EXPECT_EQ(ElapsedTimeText(1), QStringLiteral("1 day"));
    EXPECT_EQ(ElapsedTimeText(0), QString());
}

} // namespace
} // namespace qarn::shell
