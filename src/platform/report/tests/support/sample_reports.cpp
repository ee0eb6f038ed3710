// Building blocks of test templates.
#include "support/sample_reports.h"

#include "platform/report/template_codec.h"

#include <QBuffer>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

namespace qarn::report::testing {

namespace {
double in(double inches) { return inches * kMicronsPerInch; }
} // namespace

ReportComponent& AddLabel(ReportBand& band, const QString& name, const QString& caption, double l, double t, double w, double h)
{
    ReportComponent& c = band.add(ComponentClass::Label, name);
    c.caption = caption;
    c.left = in(l);
    c.top = in(t);
    c.width = in(w);
    c.height = in(h);
    return c;
}

ReportComponent& AddDBText(ReportBand& band, const QString& name, const QString& field, double l, double t, double w)
{
    ReportComponent& c = band.add(ComponentClass::DBText, name);
    c.fieldName = field;
    c.left = in(l);
    c.top = in(t);
    c.width = in(w);
    c.height = in(0.2);
    return c;
}

ReportComponent& AddPageSetDesc(ReportBand& band, double l, double t)
{
    ReportComponent& c = band.add(ComponentClass::SystemVariable, QStringLiteral("sysPage"));
    c.variable = SystemVariableKind::PageSetDesc;
    c.left = in(l);
    c.top = in(t);
    c.width = in(2);
    c.height = in(0.2);
    return c;
}

ReportComponent& AddSection(Report& root, const QString& caption, PageOrientation orientation)
{
    ReportBand& detail = root.addBand(BandKind::Detail);
    ReportComponent& section = detail.add(ComponentClass::SubReport, QStringLiteral("sec") + caption);
    section.behavior = SubReportBehavior::Section;
    Report& r = *section.subReport();
    r.caption = caption;
    r.page.orientation = orientation;
    r.addBand(BandKind::Detail).height = in(0.25);
    return section;
}

QByteArray SamplePng(int width, int height, QColor color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray NoisePng(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    quint32 seed = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            seed = seed * 1103515245u + 12345u;
            image.setPixel(x, y, qRgb(200 + (seed >> 16) % 56, 210 + (seed >> 8) % 46, 220 + seed % 36));
        }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QStringList PageTexts(const ArchivePage& page)
{
    QStringList texts;
    for (const DisplayItem& item : page.items)
        if (item.kind == DisplayItem::Kind::Text)
            texts << item.text;
    return texts;
}

const DisplayItem* FindText(const ArchivePage& page, const QString& text)
{
    for (const DisplayItem& item : page.items)
        if (item.kind == DisplayItem::Kind::Text && item.text == text)
            return &item;
    return nullptr;
}

std::unique_ptr<Report> TemplateFromJson(const QByteArray& json)
{
    QJsonParseError error;
    QJsonObject o = QJsonDocument::fromJson(json, &error).object();
    if (error.error != QJsonParseError::NoError)
        throw std::runtime_error("test template: " + error.errorString().toStdString());
    o["format"] = QStringLiteral("qarn-report-template");
    o["version"] = 2;
    return LoadTemplate(QJsonDocument(o).toJson());
}

} // namespace qarn::report::testing
