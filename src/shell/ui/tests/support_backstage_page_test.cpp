// The File view's Help & Support page: its gallery, the support links from the program's
// settings (disabled without an address) and the getting-started page shown only when present.
#include "shell/ui/support_backstage_page.h"

#include "core/mem_ini.h"
#include "shell/support_links.h"
#include "shell/ui/shipped_documents.h"
#include "testsupport/report/shipped_template_pdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>
#include <sys/stat.h>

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

QString pdfTextOfFile(const QString& aFile)
{
    QFile pdf(aFile);
    if (!pdf.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = pdf.readAll();
    return bytes.startsWith("%PDF") ? testsupport::PdfTextOf(bytes) : QString();
}

TEST(SupportBackstagePage, TheBuiltInGuideAndManualAreInstalledOnceAndShown)
{
    const QString guide = TframeQARNSupport::GettingStartedFile();
    const QString manual = TframeQARNSupport::UserManualFile();
    QFile::remove(guide);
    QFile::remove(manual);
    InstallShippedDocuments();
    const QString text = pdfTextOfFile(guide);
    for (const char* words : {"Getting Started with Larkspur", "Start the program and log in", "New Client File", "Quick Gap",
                              "Corvane Social Security", "Print the reports"})
        EXPECT_TRUE(text.contains(QLatin1String(words))) << words;
    EXPECT_GE(text.count(QLatin1Char('\f')), 1) << "the guide spans more than one page";
    // The manual: the guide, then every help topic of the contents, each on a page of its own.
    const QString book = pdfTextOfFile(manual);
    for (const char* words : {"User Manual", "Start the program and log in", "The main window", "The Home tab", "The Appearance tab",
                              "Backing up and restoring your data"})
        EXPECT_TRUE(book.contains(QLatin1String(words))) << words;
    EXPECT_FALSE(book.contains(QStringLiteral("Contents\n"))) << "no topic keeps its link back to the contents";
    EXPECT_GE(book.count(QLatin1Char('\f')), 10);
    TframeQARNSupport page;
    page.LoadGettingStartedPage();
    EXPECT_FALSE(page.GettingStartedGroup()->isHidden());
    EXPECT_TRUE(page.Item(QStringLiteral("LIN User Manual"))->isEnabled());
    // A file already there is the adviser's own: it is not replaced.
    QFile own(guide);
    ASSERT_TRUE(own.open(QIODevice::WriteOnly | QIODevice::Truncate));
    own.write("%PDF-own");
    own.close();
    InstallShippedDocuments();
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_EQ(own.readAll(), QByteArray("%PDF-own"));
    own.close();
    QFile::remove(guide);
    QFile::remove(manual);
    // A folder that cannot be made: a clear error, no file.
    QString error;
    EXPECT_FALSE(WriteGettingStartedGuide(QStringLiteral("/proc/qarn-no-such/guide.pdf"), error));
    EXPECT_FALSE(error.isEmpty());
}

// The folders the documents go into are made the adviser's own, also under a umask that would
// open them to the group.
TEST(SupportBackstagePage, TheDocumentsFoldersMadeAreTheAdvisersOwn)
{
    QTemporaryDir dir;
    const mode_t old = ::umask(002);
    QString error;
    const bool written = WriteGettingStartedGuide(dir.filePath(QStringLiteral("Documents/Maker/guide.pdf")), error);
    ::umask(old);
    ASSERT_TRUE(written) << qPrintable(error);
    for (const char* folder : {"Documents", "Documents/Maker"}) {
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(dir.filePath(QLatin1String(folder))).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u) << folder;
    }
}

} // namespace
} // namespace qarn::shell
