// The adviser's own federal and state bracket tables for retirement projections. They are a
// settings class ("RetireTaxTables") but live in the client database table RetireTaxTableInfo,
// reached through a store that the database layer provides.
#pragma once

#include "engine/tax_brackets.h"
#include "settings/base_config.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

namespace qarn::engine {

// One row of RetireTaxTableInfo; TableType 0 federal, 1 state.
struct TRetireTaxTableRow {
    int ID = 0;
    QString Name;
    int TableType = 0;
    QByteArray Data; // INI text
};

// One write transaction over the table; nothing is kept unless Commit is called.
class TRetireTaxTableWriter {
public:
    virtual ~TRetireTaxTableWriter() = default;
    virtual QList<int> StoredIDs() = 0;
    virtual void Delete(int aID) = 0;
    // Inserts with a new key from the table's generator and returns it.
    virtual int Insert(const TRetireTaxTableRow& aRow) = 0;
    virtual void Update(const TRetireTaxTableRow& aRow) = 0;
    virtual void Commit() = 0;
};

class TRetireTaxTableStore {
public:
    virtual ~TRetireTaxTableStore() = default;
    // Every row, read in a read transaction.
    virtual std::vector<TRetireTaxTableRow> ReadRows() = 0;
    virtual std::unique_ptr<TRetireTaxTableWriter> OpenWriter() = 0;
};

// The store of the open client database (not owned); without one the lists load empty.
void SetRetireTaxTableStore(TRetireTaxTableStore* aStore);
TRetireTaxTableStore* RetireTaxTableStore();

class TSetupRetireTaxTables : public settings::TBaseConfig {
public:
    QARN_SETTINGS_CLASS(TSetupRetireTaxTables)
    explicit TSetupRetireTaxTables(core::MemIni* aINIFile);

    // Reads the models from the table; nothing comes from the agent INI.
    void LoadSettings(core::MemIni& aINIFile) override;
    // Nothing is written to the agent INI.
    void SaveSettings(core::MemIni& aINIFile) override {}
    // Writes both lists back in one transaction: removed models are deleted, new ones
    // (negative identifier) inserted and given their key once committed, the others updated.
    void SaveSettingsToDB();

    TCustomTaxTableModels& FederalTables() { return FFedTables; }
    TCustomTaxTableModels& StateTables() { return FStateTables; }

    // The Data text of a model and back (Year, Count, and per tier High in dollars and Percent).
    static QByteArray ModelData(const TCustomTaxTableModel& aModel);
    static void ReadModelData(const QByteArray& aData, TCustomTaxTableModel& aModel);

private:
    TCustomTaxTableModels FFedTables;
    TCustomTaxTableModels FStateTables;
};

// Registers the settings class under "RetireTaxTables"; safe to call more than once.
void registerRetireTaxTableSettings();

} // namespace qarn::engine
