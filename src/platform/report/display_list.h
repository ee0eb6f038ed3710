// What one generated page draws: a list of device-independent drawing items in microns, kept
// in the page archive and replayed to PDF, printers and previews.
#pragma once

#include "platform/report/page_setup.h"
#include "platform/report/report_font.h"

#include <QByteArray>
#include <QColor>
#include <QDataStream>
#include <QRectF>
#include <QString>

#include <vector>

namespace qarn::report {

struct DisplayItem {
    enum class Kind : quint8 { Text, RichText, Image, Line, Rect, Ellipse };
    Kind kind = Kind::Text;
    QRectF rect;  // microns from the page's top left corner; a line runs from topLeft to bottomRight
    QString text; // text; RTF of a rich text
    ReportFont font;
    quint8 align = 0; // TextAlignment
    QColor pen = Qt::black;
    QColor brush = Qt::transparent;
    double penWidth = 0; // points; 0 = no outline
    quint8 penStyle = 0; // PenStyle of lines and shapes
    double offset = 0;   // rich text continued from an earlier page: microns of it printed there
    QByteArray data;     // encoded picture (raster or vector)
    bool keepAspect = true;
};

struct ArchivePage {
    PageSetup page;
    // Page number as printed and its description ("Page 3").
    int pageNo = 0;
    std::vector<DisplayItem> items;
};

// An item without its picture bytes: the archive keeps each distinct picture once and the
// item names it by the digest of its bytes.
void WriteDisplayItem(QDataStream& out, const DisplayItem& item, const QByteArray& pictureKey);
void ReadDisplayItem(QDataStream& in, DisplayItem& item, QByteArray& pictureKey);
QDataStream& operator<<(QDataStream& out, const PageSetup& page);
QDataStream& operator>>(QDataStream& in, PageSetup& page);
QDataStream& operator<<(QDataStream& out, const ReportFont& font);
QDataStream& operator>>(QDataStream& in, ReportFont& font);

} // namespace qarn::report
