#include "reports/print/ui/report_thumbnail.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

using namespace qarn::reports;

namespace {
QByteArray png(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
} // namespace

TEST(ReportThumbnail, FadesInAndKeepsBelowTheTopLimit)
{
    TfrmReportPreview preview;
    preview.FMinTop = 40;
    preview.ShowImage(QByteArray("not a picture"), 10, 100);
    EXPECT_FALSE(preview.isVisible());
    preview.ShowImage(png(80, 200), 10, 50);
    EXPECT_TRUE(preview.isVisible());
    EXPECT_EQ(preview.pos().y(), 40) << "50 - 200/5 would rise above the limit";
    EXPECT_EQ(preview.Blend(), 25);
    int ticks = 0;
    while (preview.Blend() < 255) {
        preview.tmrShowTimer();
        ++ticks;
    }
    EXPECT_EQ(ticks, 46);
    preview.ShowImage(png(80, 200), 10, 500);
    EXPECT_EQ(preview.Blend(), 25) << "a second picture starts the fade again";
    EXPECT_EQ(preview.pos().y(), 460);
    preview.HidePreview();
    EXPECT_FALSE(preview.isVisible());
}
