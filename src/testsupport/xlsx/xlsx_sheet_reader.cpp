#include "testsupport/xlsx/xlsx_sheet_reader.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>
#include <zip.h>

#include <vector>

namespace qarn::testsupport {

namespace {

QByteArray part(zip_t* z, const char* name)
{
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(z, name, 0, &st) != 0)
        return {};
    zip_file_t* f = zip_fopen(z, name, 0);
    if (!f)
        return {};
    QByteArray data(static_cast<qsizetype>(st.size), '\0');
    const zip_int64_t got = zip_fread(f, data.data(), st.size);
    zip_fclose(f);
    return got == static_cast<zip_int64_t>(st.size) ? data : QByteArray();
}

QString columnName(int column)
{
    QString name;
    for (++column; column > 0; column = (column - 1) / 26)
        name.prepend(QChar('A' + (column - 1) % 26));
    return name;
}

int rowOf(const QString& ref)
{
    qsizetype i = 0;
    while (i < ref.size() && ref[i].isLetter())
        ++i;
    return ref.mid(i).toInt();
}

// The built-in number formats a writer refers to by number only.
QString builtinFormat(int id)
{
    static const std::map<int, QString> builtins = {
        {0, "General"}, {1, "0"}, {2, "0.00"}, {3, "#,##0"}, {4, "#,##0.00"}, {9, "0%"}, {10, "0.00%"}, {14, "m/d/yy"},
    };
    const auto it = builtins.find(id);
    return it == builtins.end() ? QStringLiteral("builtin %1").arg(id) : it->second;
}

struct Styles {
    std::vector<QString> formats; // by style index
    std::vector<bool> bold;
};

Styles readStyles(const QByteArray& xml)
{
    std::map<int, QString> custom;
    std::vector<bool> boldFonts;
    Styles styles;
    QXmlStreamReader r(xml);
    QString section;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isEndElement() && (r.name() == u"fonts" || r.name() == u"cellXfs"))
            section.clear();
        if (!r.isStartElement())
            continue;
        const auto a = r.attributes();
        if (r.name() == u"fonts" || r.name() == u"cellXfs" || r.name() == u"cellStyleXfs")
            section = r.name().toString();
        else if (r.name() == u"numFmt")
            custom[a.value(QLatin1String("numFmtId")).toInt()] = a.value(QLatin1String("formatCode")).toString();
        else if (section == u"fonts" && r.name() == u"font")
            boldFonts.push_back(false);
        else if (section == u"fonts" && r.name() == u"b" && !boldFonts.empty())
            boldFonts.back() = true;
        else if (section == u"cellXfs" && r.name() == u"xf") {
            const int id = a.value(QLatin1String("numFmtId")).toInt();
            const auto it = custom.find(id);
            styles.formats.push_back(it != custom.end() ? it->second : builtinFormat(id));
            const auto font = static_cast<std::size_t>(a.value(QLatin1String("fontId")).toInt());
            styles.bold.push_back(font < boldFonts.size() && boldFonts[font]);
        }
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return styles;
}

std::vector<QString> readSharedStrings(const QByteArray& xml)
{
    std::vector<QString> strings;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"si")
            strings.emplace_back();
        else if (r.isStartElement() && r.name() == u"t" && !strings.empty())
            strings.back() += r.readElementText();
    }
    return strings;
}

} // namespace

XlsxCell XlsxSheet::at(int row, int column) const
{
    const auto it = cells.find(columnName(column) + QString::number(row));
    return it == cells.end() ? XlsxCell{} : it->second;
}

XlsxSheet ReadFirstXlsxSheet(const QString& path)
{
    XlsxSheet sheet;
    int error = 0;
    zip_t* z = zip_open(path.toLocal8Bit().constData(), ZIP_RDONLY, &error);
    if (!z) {
        ADD_FAILURE() << "not a zip package: " << path.toStdString();
        return sheet;
    }
    const Styles styles = readStyles(part(z, "xl/styles.xml"));
    const std::vector<QString> strings = readSharedStrings(part(z, "xl/sharedStrings.xml"));
    const QByteArray xml = part(z, "xl/worksheets/sheet1.xml");
    zip_discard(z);
    EXPECT_FALSE(xml.isEmpty()) << "no first worksheet in " << path.toStdString();

    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        const auto a = r.attributes();
        if (r.name() == u"col") {
            for (int c = a.value(QLatin1String("min")).toInt(); c <= a.value(QLatin1String("max")).toInt(); ++c)
                sheet.columnWidths[c - 1] = a.value(QLatin1String("width")).toDouble();
            continue;
        }
        if (r.name() != u"c")
            continue;
        const QString ref = a.value(QLatin1String("r")).toString();
        const QString type = a.value(QLatin1String("t")).toString();
        const auto style = static_cast<std::size_t>(a.value(QLatin1String("s")).toInt());
        XlsxCell cell;
        cell.numberFormat = style < styles.formats.size() ? styles.formats[style] : QStringLiteral("General");
        cell.bold = style < styles.bold.size() && styles.bold[style];
        QString raw;
        while (!(r.isEndElement() && r.name() == u"c") && !r.atEnd()) {
            r.readNext();
            if (r.isStartElement() && (r.name() == u"v" || r.name() == u"t"))
                raw += r.readElementText();
        }
        if (type == u"s") {
            const auto index = static_cast<std::size_t>(raw.toInt());
            cell.text = index < strings.size() ? strings[index] : QString();
        } else if (type == u"str" || type == u"inlineStr") {
            cell.text = raw;
        } else {
            cell.kind = type == u"b" ? XlsxCell::Kind::Boolean : XlsxCell::Kind::Number;
            cell.text = raw;
            cell.number = raw.toDouble();
        }
        sheet.lastRow = std::max(sheet.lastRow, rowOf(ref));
        sheet.cells[ref] = cell;
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return sheet;
}

} // namespace qarn::testsupport
