#include "import/xlsx_reader.h"

#include "import/text_import_readers.h"

#include <QFile>
#include <QXmlStreamReader>
#include <zip.h>

#include <map>
#include <memory>

namespace qarn::import {

namespace {

// No part of a workbook is read when it unpacks to more than this (zip bombs).
constexpr zip_uint64_t kMaxPartBytes = 512ULL * 1024 * 1024;

struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using Zip = std::unique_ptr<zip_t, ZipCloser>;

EImportFileError notAWorkbook(const QString& path, const QString& why)
{
    return EImportFileError(QStringLiteral("\"%1\" is not a readable .xlsx workbook (%2).").arg(path, why));
}

Zip openWorkbook(const QString& path)
{
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!z) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, error);
        const QString why = QString::fromLocal8Bit(zip_error_strerror(&ze));
        zip_error_fini(&ze);
        throw notAWorkbook(path, why);
    }
    return Zip(z);
}

// The part's bytes; empty when it is not in the archive and !required.
QByteArray readPart(zip_t* z, const QString& path, const QString& part, bool required)
{
    zip_stat_t st;
    zip_stat_init(&st);
    const QByteArray name = part.toUtf8();
    if (zip_stat(z, name.constData(), ZIP_FL_ENC_GUESS, &st) != 0) {
        if (required)
            throw notAWorkbook(path, QStringLiteral("%1 is missing").arg(part));
        return {};
    }
    if (!(st.valid & ZIP_STAT_SIZE) || st.size > kMaxPartBytes)
        throw notAWorkbook(path, QStringLiteral("%1 is too large").arg(part));
    zip_file_t* f = zip_fopen(z, name.constData(), 0);
    if (!f)
        throw notAWorkbook(path, QStringLiteral("%1 cannot be opened").arg(part));
    QByteArray data(static_cast<qsizetype>(st.size), '\0');
    const zip_int64_t got = zip_fread(f, data.data(), st.size);
    zip_fclose(f);
    if (got < 0 || static_cast<zip_uint64_t>(got) != st.size)
        throw notAWorkbook(path, QStringLiteral("%1 is damaged").arg(part));
    return data;
}

struct Sheet {
    QString name;
    QString part; // e.g. "xl/worksheets/sheet1.xml"
};

std::vector<Sheet> readSheets(zip_t* z, const QString& path)
{
    // Relationship id -> target part.
    std::map<QString, QString> targets;
    QXmlStreamReader rels(readPart(z, path, QStringLiteral("xl/_rels/workbook.xml.rels"), true));
    while (!rels.atEnd()) {
        rels.readNext();
        if (rels.isStartElement() && rels.name() == QLatin1String("Relationship")) {
            QString target = rels.attributes().value(QLatin1String("Target")).toString();
            target = target.startsWith(QLatin1Char('/')) ? target.mid(1) : QStringLiteral("xl/") + target;
            targets[rels.attributes().value(QLatin1String("Id")).toString()] = target;
        }
    }
    std::vector<Sheet> sheets;
    QXmlStreamReader wb(readPart(z, path, QStringLiteral("xl/workbook.xml"), true));
    while (!wb.atEnd()) {
        wb.readNext();
        if (wb.isStartElement() && wb.name() == QLatin1String("sheet")) {
            QString rid;
            for (const QXmlStreamAttribute& a : wb.attributes())
                if (a.name() == QLatin1String("id")) // r:id, whatever the prefix
                    rid = a.value().toString();
            const auto it = targets.find(rid);
            if (it != targets.end())
                sheets.push_back({wb.attributes().value(QLatin1String("name")).toString(), it->second});
        }
    }
    if (wb.hasError())
        throw notAWorkbook(path, wb.errorString());
    return sheets;
}

// The text of an <si> or <is> element: its <t> runs, phonetic runs left out.
QString readRichText(QXmlStreamReader& xml)
{
    QString text;
    const QString end = xml.name().toString();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("rPh"))
            xml.skipCurrentElement();
        else if (xml.isStartElement() && xml.name() == QLatin1String("t"))
            text += xml.readElementText();
        else if (xml.isEndElement() && xml.name() == end)
            break;
    }
    return text;
}

QStringList readSharedStrings(zip_t* z, const QString& path)
{
    QStringList strings;
    QXmlStreamReader xml(readPart(z, path, QStringLiteral("xl/sharedStrings.xml"), false));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("si"))
            strings << readRichText(xml);
    }
    return strings;
}

// "BC12" -> column 54 (0-based); -1 when the reference has no letters.
int columnOf(QStringView ref)
{
    int col = 0;
    int letters = 0;
    for (const QChar c : ref) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            col = col * 26 + (c.unicode() - 'A' + 1);
        else if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            col = col * 26 + (c.unicode() - 'a' + 1);
        else
            break;
        if (++letters > 3)
            return -1;
    }
    return letters ? col - 1 : -1;
}

constexpr int kMaxColumns = kMaxImportColumns; // the format's own limit

} // namespace

QStringList XlsxSheetNames(const QString& aPath)
{
    Zip z = openWorkbook(aPath);
    QStringList names;
    for (const Sheet& s : readSheets(z.get(), aPath))
        names << s.name;
    return names;
}

TImportTable ReadXlsxSheet(const QString& aPath, int aSheetIndex, bool aFirstRowHeaders)
{
    Zip z = openWorkbook(aPath);
    const std::vector<Sheet> sheets = readSheets(z.get(), aPath);
    if (aSheetIndex < 0 || aSheetIndex >= static_cast<int>(sheets.size()))
        throw EImportFileError(QStringLiteral("The workbook \"%1\" has no sheet %2.").arg(aPath).arg(aSheetIndex + 1));
    const QStringList shared = readSharedStrings(z.get(), aPath);

    TImportTable table;
    QXmlStreamReader xml(readPart(z.get(), aPath, sheets[aSheetIndex].part, true));
    TImportRow row;
    int nextRow = 1;
    auto finishRow = [&] {
        if (!row.Blank()) {
            row.Squeeze();
            table.Rows.push_back(std::move(row));
        }
        row = TImportRow();
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("row")) {
            bool ok = false;
            const int r = xml.attributes().value(QLatin1String("r")).toInt(&ok);
            row.Line = ok && r > 0 ? r : nextRow;
            nextRow = row.Line + 1;
        } else if (xml.isEndElement() && xml.name() == QLatin1String("row")) {
            finishRow();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("c")) {
            const QString type = xml.attributes().value(QLatin1String("t")).toString();
            int col = columnOf(xml.attributes().value(QLatin1String("r")));
            if (col < 0)
                col = row.Width();
            QString value;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == QLatin1String("v")) {
                    value = xml.readElementText();
                } else if (xml.isStartElement() && xml.name() == QLatin1String("is")) {
                    value = readRichText(xml);
                } else if (xml.isEndElement() && xml.name() == QLatin1String("c")) {
                    break;
                }
            }
            if (type == QLatin1String("s")) {
                bool ok = false;
                const int index = value.toInt(&ok);
                value = ok && index >= 0 && index < shared.size() ? shared[index] : QString();
            } else if (type == QLatin1String("b")) {
                value = value == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
            } else if (type == QLatin1String("e")) {
                value.clear(); // #N/A and other formula errors read as empty
            }
            if (col >= kMaxColumns || value.isEmpty())
                continue;
            row.Append(col, value);
        }
    }
    if (xml.hasError())
        throw notAWorkbook(aPath, xml.errorString());
    FinishTable(table, aFirstRowHeaders);
    return table;
}

} // namespace qarn::import
