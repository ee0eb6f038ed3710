// The preview shows published PDFs, encrypted ones too, and refuses other bytes.
#include "platform/report/ui/report_pdf_preview.h"

#include "platform/report/page_archive.h"
#include "platform/report/pdf_output.h"
#include "platform/report/ui/report_pdf_view.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace qarn::report;

namespace {
QByteArray twoPagePdf(bool encrypt)
{
    PageArchive archive;
    for (PageOrientation o : {PageOrientation::Portrait, PageOrientation::Landscape}) {
        ArchivePage page;
        page.page.orientation = o;
        DisplayItem item;
        item.text = QStringLiteral("Preview page");
        item.rect = QRectF(25400, 25400, 100000, 10000);
        page.items.push_back(item);
        archive.appendPage(page);
    }
    PdfDocumentSettings settings;
    settings.encrypt = encrypt;
    settings.ownerPassword = QStringLiteral("preview-owner");
    return RenderArchiveToPdf(archive, settings);
}
} // namespace

TEST(ReportPdfPreview, LoadsPdfsAndRefusesOtherBytes)
{
    ReportPdfPreview preview;
    preview.resize(600, 800);
    ASSERT_TRUE(preview.loadPdf(twoPagePdf(true)));
    EXPECT_EQ(preview.pageCount(), 2);
    preview.goToPage(1);
    EXPECT_EQ(preview.currentPage(), 1);
    EXPECT_FALSE(preview.loadPdf(QByteArray("not a pdf")));
    EXPECT_EQ(preview.pageCount(), 0);
    EXPECT_TRUE(preview.pdf().isEmpty());
    ASSERT_TRUE(preview.loadPdf(twoPagePdf(false)));
    preview.clear();
    EXPECT_EQ(preview.pageCount(), 0);
}

namespace {
QAction* menuItem(QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}
void mouse(QWidget* w, QEvent::Type type, QPoint at)
{
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
} // namespace

// The viewer's commands: the zoom menu's sizes, page navigation and go to page, find going round
// the results, the text tool selecting the text dragged over, the hand dragging the pages, and the
// keys a Linux PDF viewer uses.
TEST(ReportPdfPreview, ZoomsNavigatesFindsAndSelectsTextAsAPdfViewerDoes)
{
    ReportPdfPreview preview;
    preview.resize(700, 900);
    preview.show();
    ASSERT_TRUE(preview.loadPdf(twoPagePdf(false)));
    QStringList items;
    for (QAction* a : preview.ZoomMenu()->actions())
        if (!a->isSeparator())
            items << a->text();
    EXPECT_EQ(items, QStringList({"10%", "25%", "50%", "75%", "100%", "125%", "150%", "200%", "400%", "500%", "&Actual Size",
                                  "&Zoom to Page Level", "&Fit Width"}));
    struct Case {
        const char* item;
        double factor; // 0 for the fitted sizes
        bool width, page;
    } cases[] = {{"10%", 0.1, false, false},
                 {"500%", 5.0, false, false},
                 {"&Actual Size", 1.0, false, false},
                 {"&Zoom to Page Level", 0, false, true},
                 {"&Fit Width", 0, true, false}};
    for (const Case& c : cases) {
        QAction* a = menuItem(preview.ZoomMenu(), QString::fromLatin1(c.item));
        ASSERT_NE(a, nullptr) << c.item;
        a->trigger();
        EXPECT_DOUBLE_EQ(preview.zoomFactor(), c.factor) << c.item;
        EXPECT_EQ(preview.fitsWidth(), c.width) << c.item;
        EXPECT_EQ(preview.fitsPage(), c.page) << c.item;
    }
    preview.zoomToPercent(100);
    preview.zoomIn();
    EXPECT_DOUBLE_EQ(preview.zoomFactor(), 1.25);
    preview.zoomOut();
    preview.zoomOut();
    EXPECT_DOUBLE_EQ(preview.zoomFactor(), 0.75);
    preview.fitToWidth();

    preview.lastPage();
    EXPECT_EQ(preview.currentPage(), 1);
    preview.previousPage();
    EXPECT_EQ(preview.currentPage(), 0);
    preview.PageEdit()->setValue(2);
    EXPECT_EQ(preview.currentPage(), 1);
    preview.firstPage();
    EXPECT_EQ(preview.currentPage(), 0);
    EXPECT_EQ(preview.PageEdit()->value(), 1);

    // Keys as in Linux PDF viewers.
    auto keys = [&](const char* name) { return preview.findChild<QAction*>(QString::fromLatin1(name))->shortcuts(); };
    EXPECT_TRUE(keys("actFind").contains(QKeySequence(QKeySequence::Find)));
    EXPECT_TRUE(keys("actFindNext").contains(QKeySequence(Qt::Key_F3)));
    EXPECT_TRUE(keys("actFindNext").contains(QKeySequence(Qt::CTRL | Qt::Key_G)));
    EXPECT_TRUE(keys("actFirstPage").contains(QKeySequence(Qt::CTRL | Qt::Key_Home)));
    EXPECT_TRUE(keys("actLastPage").contains(QKeySequence(Qt::CTRL | Qt::Key_End)));
    EXPECT_TRUE(keys("actNextPage").contains(QKeySequence(Qt::CTRL | Qt::Key_PageDown)));
    EXPECT_TRUE(keys("actGoToPage").contains(QKeySequence(Qt::CTRL | Qt::Key_L)));
    EXPECT_TRUE(keys("actActualSize").contains(QKeySequence(Qt::CTRL | Qt::Key_0)));
    EXPECT_TRUE(keys("actSelectAll").contains(QKeySequence(QKeySequence::SelectAll)));
    preview.findChild<QAction*>(QStringLiteral("actLastPage"))->trigger();
    EXPECT_EQ(preview.currentPage(), 1);

    // Find: every page's result in turn, then round to the first.
    EXPECT_TRUE(preview.find(QStringLiteral("preview page")));
    EXPECT_EQ(preview.findResultCount(), 2);
    EXPECT_EQ(preview.currentPage(), 0);
    EXPECT_TRUE(preview.find(QStringLiteral("preview page")));
    EXPECT_EQ(preview.currentPage(), 1);
    EXPECT_TRUE(preview.find(QStringLiteral("preview page")));
    EXPECT_EQ(preview.currentPage(), 0);
    EXPECT_TRUE(preview.find(QStringLiteral("preview page"), false));
    EXPECT_EQ(preview.currentPage(), 1);
    EXPECT_FALSE(preview.find(QStringLiteral("not in the report")));

    preview.selectAll();
    EXPECT_EQ(preview.selectedText().count(QStringLiteral("Preview page")), 2);
    preview.copy();
    EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("Preview page")));

    // The text tool selects what the mouse drags over on the first page.
    preview.firstPage();
    preview.setTool(ReportPdfPreview::Tool::SelectText);
    QWidget* vp = preview.View()->viewport();
    mouse(vp, QEvent::MouseButtonPress, preview.View()->viewportPointOf(0, QPointF(60, 60)));
    mouse(vp, QEvent::MouseMove, preview.View()->viewportPointOf(0, QPointF(420, 110)));
    mouse(vp, QEvent::MouseButtonRelease, preview.View()->viewportPointOf(0, QPointF(420, 110)));
    EXPECT_EQ(preview.selectedText().trimmed(), QStringLiteral("Preview page"));

    // The hand drags the pages.
    preview.setTool(ReportPdfPreview::Tool::Hand);
    preview.zoomToPercent(200);
    QApplication::processEvents();
    const int before = preview.View()->verticalScrollBar()->value();
    mouse(vp, QEvent::MouseButtonPress, QPoint(300, 500));
    mouse(vp, QEvent::MouseMove, QPoint(300, 300));
    mouse(vp, QEvent::MouseButtonRelease, QPoint(300, 300));
    EXPECT_EQ(preview.View()->verticalScrollBar()->value(), before + 200);
}
