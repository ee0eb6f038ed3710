// Report pictures: their names, the list's look-up, and the image cache a batch run keeps per client.
#include "core/ui/report_graphics.h"

#include "core/errors.h"

#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

namespace qarn::core {
namespace {

TEST(ReportGraphic, BaseAndSubNameSplitAtTheFirstUnderscore)
{
    struct Case {
        const char* name;
        const char* base;
        const char* sub;
    };
    const Case cases[] = {
        {"Chart", "Chart", ""},
        {"Chart_Savings12", "Chart", "Savings"},
        {"Chart_Savings2", "Chart", "Savings"},
        {"Chart_Income_2", "Chart", "Income_"},
        {"Chart_7", "Chart", ""},
        {"_Gap", "", "Gap"},
    };
    for (const Case& c : cases) {
        const TQARNReportGraphic g(QString::fromLatin1(c.name));
        EXPECT_EQ(g.BaseName(), QLatin1String(c.base)) << c.name;
        EXPECT_EQ(g.SubName(), QLatin1String(c.sub)) << c.name;
    }
}

TEST(ReportGraphic, GraphicIsTheBitmapOnlyWhenChosen)
{
    TQARNReportGraphic g(QStringLiteral("Chart"));
    EXPECT_FALSE(g.UseBitmap());
    EXPECT_TRUE(g.AllowTransparent());
    EXPECT_EQ(g.Graphic(), &g.Metafile());
    g.SetUseBitmap(true);
    EXPECT_EQ(g.Graphic(), &g.Bitmap());
}

TEST(ReportGraphics, ByNameIgnoresCaseAndAnswersNoneForUnknownNames)
{
    TQARNReportGraphics list;
    TQARNReportGraphic* first = list.Add(QStringLiteral("Chart_Savings"), QRect(0, 0, 400, 300));
    list.Add(QStringLiteral("chart_savings"), QRect(0, 0, 10, 10));
    EXPECT_EQ(list.Add(std::make_unique<TQARNReportGraphic>(QStringLiteral("Pie"))), 2);
    EXPECT_EQ(list.ByName(QStringLiteral("CHART_SAVINGS")), first);
    EXPECT_EQ(first->Rect(), QRect(0, 0, 400, 300));
    EXPECT_EQ(list.ByName(QStringLiteral("Chart")), nullptr);
}

QImage bitmap(QColor colour)
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

QPicture metafile()
{
    QPicture picture;
    QPainter painter(&picture);
    painter.drawLine(0, 0, 5, 5);
    return picture;
}

TEST(ReportImageCache, IndexOfMatchesClientNameRectAndTagAndSetsTheKindOfPicture)
{
    TReportImageCache cache;
    const QRect rect(0, 0, 400, 300);
    cache.Add(7, QStringLiteral("Chart_Savings"), rect, metafile(), 1);
    cache.Add(7, QStringLiteral("Chart_Income"), rect, bitmap(Qt::red), 1);

    TQARNReportGraphic income(QStringLiteral("CHART_income"));
    income.SetRect(rect);
    EXPECT_EQ(cache.IndexOf(7, income, 1), 1);
    EXPECT_TRUE(income.UseBitmap());

    TQARNReportGraphic savings(QStringLiteral("Chart_Savings"));
    savings.SetRect(rect);
    savings.SetUseBitmap(true);
    EXPECT_EQ(cache.IndexOf(7, savings, 1), 0);
    EXPECT_FALSE(savings.UseBitmap());

    struct Miss {
        int client;
        QRect rect;
        int tag;
    };
    const Miss misses[] = {{8, rect, 1}, {7, QRect(0, 0, 400, 301), 1}, {7, QRect(1, 0, 400, 300), 1}, {7, rect, 0}};
    for (const Miss& m : misses) {
        income.SetRect(m.rect);
        income.SetUseBitmap(false);
        EXPECT_EQ(cache.IndexOf(m.client, income, m.tag), -1);
        EXPECT_FALSE(income.UseBitmap()) << "a miss leaves the choice alone";
    }
}

TEST(ReportImageCache, KeepsItsOwnCopyAndPutsItBackIntoTheGraphic)
{
    TReportImageCache cache;
    QImage drawn = bitmap(Qt::blue);
    const TStoredReportImage* stored = cache.Add(QStringLiteral("Chart"), QRect(0, 0, 4, 3), drawn);
    drawn.fill(Qt::green);
    EXPECT_EQ(stored->ClientID(), 0);
    EXPECT_EQ(stored->Tag(), 0);

    TQARNReportGraphic g(QStringLiteral("Chart"));
    g.SetRect(QRect(0, 0, 4, 3));
    ASSERT_EQ(cache.IndexOf(g), 0);
    stored->CopyTo(g);
    EXPECT_EQ(g.Bitmap().pixelColor(1, 1), QColor(Qt::blue));

    QPixmap notAPictureKind(2, 2);
    EXPECT_THROW(cache.Add(QStringLiteral("Pixmap"), QRect(), notAPictureKind), EQARNError);
    EXPECT_EQ(cache.Count(), 1);
}

TEST(ReportImageCache, RetainClientImagesDropsOtherClients)
{
    TReportImageCache cache;
    const QRect rect(0, 0, 4, 3);
    for (int client : {1, 2, 1, 3})
        cache.Add(client, QStringLiteral("Chart%1").arg(cache.Count()), rect, bitmap(Qt::red), 0);
    cache.RetainClientImages(1);
    ASSERT_EQ(cache.Count(), 2);
    EXPECT_EQ(cache.Items(0)->ReportName(), QStringLiteral("Chart0"));
    EXPECT_EQ(cache.Items(1)->ReportName(), QStringLiteral("Chart2"));
    cache.RetainClientImages(9);
    EXPECT_EQ(cache.Count(), 0);
}

} // namespace
} // namespace qarn::core
