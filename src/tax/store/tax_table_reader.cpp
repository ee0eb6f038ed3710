// Readers of the tax-table container.
#include "tax/store/tax_table_reader.h"

#include "core/record_codec.h"
#include "core/regular_file.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace qarn::tax {

namespace {

QByteArray readTag(QIODevice& s) { return s.read(4); }

// The built-in tables are some tens of kilobytes; a file a thousand times that is no tax table file.
constexpr qint64 kMaxTaxTableFileSize = 64LL * 1024 * 1024;

} // namespace

TTaxTableStreamReader::TTaxTableStreamReader(const QByteArray& aData) { SetData(aData); }

void TTaxTableStreamReader::SetData(const QByteArray& aData)
{
    bytes_ = aData;
    stream_ = std::make_unique<QBuffer>(&bytes_);
    stream_->open(QIODevice::ReadOnly);
}

void TTaxTableStreamReader::OpenStream()
{
    if (!stream_)
        SetData(QByteArray());
    stream_->seek(0);
}

void TTaxTableStreamReader::readDirectory()
{
    directory_ = core::ReadRecordDirectory(*stream_);
    directoryRead_ = !directory_.entries.empty();
    ids_.reset();
}

void TTaxTableStreamReader::readDataRecord()
{
    TTaxDataItem item;
    const core::TDirEntry* entry = directory_.find(0);
    const qint64 at = entry ? directory_.end + static_cast<quint32>(entry->Location) : 0;
    if (stream_->seek(at) && readTag(*stream_) == "TDta") {
        const QByteArray bytes = stream_->read(12);
        TTaxPayloadReader r(bytes);
        item.LoadFromStream(r);
    }
    data_ = item;
}

std::unique_ptr<TTaxTableItem> TTaxTableStreamReader::readTableRecord()
{
    encoding_ = core::ReadRecordMode(*stream_);
    const QByteArray sizeBytes = stream_->read(8);
    if (sizeBytes.size() != 8)
        throw core::EDataRecordError(QStringLiteral("A tax table record is cut short before its size"));
    const qint64 size = qFromLittleEndian<qint64>(sizeBytes.constData());
    if (size < 0 || size > stream_->size() - stream_->pos())
        throw core::EDataRecordError(QStringLiteral("A tax table record's size (%1) exceeds the container").arg(size));
    QBuffer raw;
    raw.setData(stream_->read(size));
    raw.open(QIODevice::ReadOnly);
    QBuffer decoded;
    decoded.open(QIODevice::ReadWrite);
    core::DecodeRecordData(raw, decoded, encoding_, key_);
    const QByteArray payload = decoded.data();
    TTaxPayloadReader r(payload);
    auto table = std::make_unique<TTaxTableItem>();
    table->LoadFromStream(r);
    return table;
}

std::unique_ptr<TTaxTableItem> TTaxTableStreamReader::ReadTaxTable(std::int32_t aId)
{
    OpenStream();
    if (!directoryRead_) {
        if (readTag(*stream_) == "TDir")
            readDirectory();
    }
    if (!data_)
        readDataRecord();
    if (aId < 1)
        return nullptr;
    const core::TDirEntry* entry = directory_.find(aId);
    if (!entry)
        return nullptr;
    const qint64 at = directory_.end + static_cast<quint32>(entry->Location);
    if (at >= stream_->size() || !stream_->seek(at))
        throw core::EDataRecordError(QStringLiteral("The record of tax table %1 lies past the container's end").arg(aId));
    return readTableRecord();
}

std::vector<std::unique_ptr<TTaxTableItem>> TTaxTableStreamReader::ReadTaxTables()
{
    std::vector<std::unique_ptr<TTaxTableItem>> out;
    OpenStream();
    while (stream_->pos() < stream_->size()) {
        const QByteArray tag = readTag(*stream_);
        if (tag == "TDir") {
            readDirectory();
        } else if (tag == "TTbl") {
            const QByteArray countBytes = stream_->read(4);
            if (countBytes.size() != 4)
                throw core::EDataRecordError(QStringLiteral("The tax table section is cut short"));
            const qint32 n = qFromLittleEndian<qint32>(countBytes.constData());
            for (qint32 i = 0; i < n; ++i)
                out.push_back(readTableRecord());
        } else if (tag == "TDta") {
            const QByteArray bytes = stream_->read(12);
            TTaxPayloadReader r(bytes);
            TTaxDataItem item;
            item.LoadFromStream(r);
            data_ = item;
        } else {
            break;
        }
    }
    return out;
}

void TTaxTableStreamReader::ReadTaxTableNames(core::StringList& aNames)
{
    aNames.Clear();
    for (std::int32_t id : Directory()) {
        if (id <= 0)
            continue;
        if (auto t = ReadTaxTable(id))
            aNames.AddObject(t->TableName, TableIdObject(t->TableId));
    }
}

const TTaxDataItem& TTaxTableStreamReader::TaxData()
{
    if (!data_)
        ReadTaxTable(0);
    return *data_;
}

const std::vector<std::int32_t>& TTaxTableStreamReader::Directory()
{
    if (!directoryRead_)
        ReadTaxTable(0);
    if (!ids_) {
        ids_.emplace();
        for (const auto& e : directory_.entries)
            if (e->Id != 0)
                ids_->push_back(e->Id);
    }
    return *ids_;
}

TTaxTableFileReader::TTaxTableFileReader(const QString& aFilePath)
{
    const QFileInfo info(aFilePath);
    Filename = info.fileName();
    Path = info.path();
    if (!Path.endsWith(QLatin1Char('/')))
        Path += QLatin1Char('/');
}

void TTaxTableFileReader::OpenStream()
{
    if (!HasStream()) {
        QByteArray bytes;
        try {
            bytes = core::ReadRegularFile(Path + Filename, kMaxTaxTableFileSize, QStringLiteral("tax table file"));
        } catch (const core::EFileReadError& e) {
            throw core::EDataRecordError(e.message());
        }
        // Anything else would read as a container without tables.
        if (!bytes.startsWith("TDir"))
            throw core::EDataRecordError(QStringLiteral("The file \"%1\" is not a tax table file").arg(Path + Filename));
        SetData(std::move(bytes));
    }
    TTaxTableStreamReader::OpenStream();
}

bool TTaxTableResReader::HasResource() { return QFile::exists(kTaxTableResourcePath); }

void TTaxTableResReader::OpenStream()
{
    if (!HasStream()) {
        QFile res(kTaxTableResourcePath);
        if (!res.open(QIODevice::ReadOnly))
            throw core::EDataRecordError(QStringLiteral("The built-in tax tables cannot be read"));
        SetData(res.readAll());
    }
    TTaxTableStreamReader::OpenStream();
}

} // namespace qarn::tax
