// The File view's Help & Support page: its gallery, the support links from the program's
// settings (disabled without an address) and the getting-started page shown only when present.
#include "core/mem_ini.h"
#include "shell/support_links.h"
#include "shell/ui/support_backstage_page.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qarn::shell {
namespace {

TEST(SupportLinks, AddressesComeFromTheSettingsAndOnlyWebAndMailOnes)
{
    core::MemIni ini;
    ini.WriteString(QStringLiteral("Support"), QStringLiteral("WebSite"), QStringLiteral("https://support.example.com/"));
    ini.WriteString(QStringLiteral("Support"), QStringLiteral("EMail"), QStringLiteral("help@example.com"));
    TSupportLinks links = TSupportLinks::Load(ini);
    EXPECT_EQ(links.Page(QStringLiteral("/support/training-videos/")).toString(),
              QStringLiteral("https://support.example.com/support/training-videos/"));
    EXPECT_EQ(links.Mail().toString(), QStringLiteral("mailto:help@example.com"));
    links.WebSite = QStringLiteral("file:///etc");
    links.EMail = QStringLiteral("help@example.com?attach=/etc/passwd");
    EXPECT_TRUE(links.Page(QStringLiteral("/x/")).isEmpty());
    EXPECT_TRUE(links.Mail().isEmpty());
    EXPECT_TRUE(TSupportLinks{}.Page(QStringLiteral("/x/")).isEmpty());
}

TEST(SupportBackstagePage, TheGalleryAndTheGettingStartedPage)
{
    QFile::remove(TframeQARNSupport::GettingStartedFile());
    TframeQARNSupport page;
    page.LoadGettingStartedPage();
    for (const char* caption : {"Contents (Press \"F1\")", "Index", "LIN User Manual", "Email", "Training Schedule", "Online Videos"})
        EXPECT_NE(page.Item(QString::fromLatin1(caption)), nullptr) << caption;
    EXPECT_TRUE(page.GettingStartedGroup()->isHidden()); // only the gallery without the PDF
    // Without an address in the settings the links are there but disabled.
    EXPECT_FALSE(page.Item(QStringLiteral("Training Schedule"))->isEnabled());
    EXPECT_FALSE(page.Item(QStringLiteral("Email"))->isEnabled());
}

} // namespace
} // namespace qarn::shell
