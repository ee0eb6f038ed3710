// Serialisation of drawing items and page setups for the page archive.
#include "platform/report/display_list.h"

namespace qarn::report {

QDataStream& operator<<(QDataStream& out, const ReportFont& f)
{
    return out << f.name << f.size << f.color << f.bold << f.italic << f.underline << f.strikeOut;
}

QDataStream& operator>>(QDataStream& in, ReportFont& f)
{
    return in >> f.name >> f.size >> f.color >> f.bold >> f.italic >> f.underline >> f.strikeOut;
}

QDataStream& operator<<(QDataStream& out, const PageSetup& p)
{
    return out << p.paperName << p.paperWidth << p.paperHeight << static_cast<quint8>(p.orientation) << p.marginLeft << p.marginTop
               << p.marginRight << p.marginBottom;
}

QDataStream& operator>>(QDataStream& in, PageSetup& p)
{
    quint8 orientation = 0;
    in >> p.paperName >> p.paperWidth >> p.paperHeight >> orientation >> p.marginLeft >> p.marginTop >> p.marginRight >> p.marginBottom;
    p.orientation = orientation == 1 ? PageOrientation::Landscape : PageOrientation::Portrait;
    return in;
}

namespace {
bool hasFont(DisplayItem::Kind kind) { return kind == DisplayItem::Kind::Text || kind == DisplayItem::Kind::RichText; }
} // namespace

void WriteDisplayItem(QDataStream& out, const DisplayItem& item, const QByteArray& pictureKey)
{
    out << static_cast<quint8>(item.kind) << item.rect << item.text;
    if (hasFont(item.kind))
        out << item.font << item.align;
    if (item.kind == DisplayItem::Kind::RichText)
        out << item.offset;
    out << item.pen << item.brush << item.penWidth << item.penStyle;
    if (item.kind == DisplayItem::Kind::Image)
        out << pictureKey << item.keepAspect;
}

void ReadDisplayItem(QDataStream& in, DisplayItem& item, QByteArray& pictureKey)
{
    quint8 kind = 0;
    in >> kind >> item.rect >> item.text;
    item.kind = static_cast<DisplayItem::Kind>(kind);
    if (hasFont(item.kind))
        in >> item.font >> item.align;
    if (item.kind == DisplayItem::Kind::RichText)
        in >> item.offset;
    in >> item.pen >> item.brush >> item.penWidth >> item.penStyle;
    pictureKey.clear();
    if (item.kind == DisplayItem::Kind::Image)
        in >> pictureKey >> item.keepAspect;
}

} // namespace qarn::report
