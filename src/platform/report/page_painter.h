// Replays an archived page onto any QPainter device (PDF writer, printer, image).
#pragma once

#include "platform/report/display_list.h"

#include <QHash>
#include <QImage>
#include <QPicture>

#include <vector>

class QPainter;

namespace qarn::report {

// Decoded pictures of one output run. The same picture on many pages is decoded once and drawn
// from the same image, so a PDF or print job embeds it once.
class PictureCache {
public:
    const QImage& image(const QByteArray& data);
    const QPicture& picture(const QByteArray& data);

private:
    QHash<QByteArray, QImage> images_;
    QHash<QByteArray, QPicture> pictures_;
};

// Draws the page with its top left corner at the device origin; dpi is the device resolution.
void PaintArchivePage(const ArchivePage& page, QPainter& painter, double dpi, PictureCache* cache = nullptr);
// A rich text laid out for drawing at the given width: its height, and the bottom of each of its
// lines (microns from its top), where it may be cut to continue on the next page.
double RichTextHeight(const QString& rtf, double widthMicrons, const ReportFont& font);
std::vector<double> RichTextLineBottoms(const QString& rtf, double widthMicrons, const ReportFont& font);

} // namespace qarn::report
