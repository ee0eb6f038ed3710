// Readers of the tax-table container ("TDir" directory, "TTbl" table records, "TDta" data
// record): one on any byte stream, one on a file read into memory, one on the program's
// built-in resource. Lookups seek through the directory and decode one record afresh.
#pragma once

#include "core/record_directory.h"
#include "core/string_list.h"
#include "tax/store/tax_table_items.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace qarn::tax {

// The path of the built-in container among the program's resources.
inline const QString kTaxTableResourcePath = QStringLiteral(":/TAXTABLE_DATA");

// The table ID carried as the attached object of a name list entry.
inline void* TableIdObject(std::int32_t aID) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(aID)); }
inline std::int32_t TableIdOf(void* aObject) { return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(aObject)); }

class TTaxTableStreamReader {
public:
    TTaxTableStreamReader() = default;
    // A reader over bytes already in memory.
    explicit TTaxTableStreamReader(const QByteArray& aData);
    virtual ~TTaxTableStreamReader() = default;
    TTaxTableStreamReader(const TTaxTableStreamReader&) = delete;
    TTaxTableStreamReader& operator=(const TTaxTableStreamReader&) = delete;

    // The stored table of that ID, or none; an ID below 1 only reads the directory and data.
    std::unique_ptr<TTaxTableItem> ReadTaxTable(std::int32_t aId);
    // Every table of the container in file order.
    std::vector<std::unique_ptr<TTaxTableItem>> ReadTaxTables();
    // Each table's name with its ID attached, in directory order.
    void ReadTaxTableNames(core::StringList& aNames);
    const TTaxDataItem& TaxData();
    // The table IDs of the directory (every entry but the data entry), in directory order.
    const std::vector<std::int32_t>& Directory();
    // The mode of the last record read.
    int Encoding() const { return encoding_; }

protected:
    // Prepares the stream and moves it to its start.
    virtual void OpenStream();
    void SetData(const QByteArray& aData);
    bool HasStream() const { return stream_ != nullptr; }

private:
    void readDirectory();
    void readDataRecord();
    std::unique_ptr<TTaxTableItem> readTableRecord();

    QByteArray bytes_;
    std::unique_ptr<QBuffer> stream_;
    core::RecordDirectory directory_;
    bool directoryRead_ = false;
    std::optional<TTaxDataItem> data_;
    std::optional<std::vector<std::int32_t>> ids_;
    int encoding_ = 0;
    const QByteArray key_; // the codec's key; tax tables are never enciphered
};

class TTaxTableFileReader : public TTaxTableStreamReader {
public:
    explicit TTaxTableFileReader(const QString& aFilePath);
    QString Path; // folder with its trailing separator
    QString Filename;

protected:
    // Reads the whole file into memory on first use; a file that cannot be read raises.
    void OpenStream() override;
};

class TTaxTableResReader : public TTaxTableStreamReader {
public:
    static bool HasResource();

protected:
    void OpenStream() override;
};

} // namespace qarn::tax
