// The one tax-table manager of the program: chooses the source (the built-in resource or a file,
// "TaxTables.dat" beside the program by default), keeps one reader open and answers the lookups
// on the stored tables: names, state tables, federal deductions, the tax year of the set.
#pragma once

#include "core/errors.h"
#include "core/string_list.h"
#include "tax/store/tax_table_reader.h"

#include <QString>

#include <memory>

namespace qarn::tax {

class TTaxTable;

QARN_DECLARE_ERROR(ETaxTableSourceMissing, core::EQARNError);

enum class TTaxTableSource { ttsNone, ttsAuto, ttsRes, ttsFile };

class TTaxTableManager {
public:
    TTaxTableManager() = default;

    TTaxTableSource TaxTableSource() const { return source_; }
    void SetTaxTableSource(TTaxTableSource aValue);
    const QString& TaxTableFile() const { return file_; }
    void SetTaxTableFile(const QString& aValue);
    void Disconnect() { reader_.reset(); }

    // Fills the calculation table from the stored table of its ID; one the container lacks stays as it was.
    void GetTaxTable(TTaxTable& aTS);
    void GetTaxTableNames(bool aOnlyStates, bool aOnlyVisible, core::StringList& aStrs);
    std::int32_t IDFromStateId(std::int32_t aStateID);
    bool GetStateIDValid(std::int32_t aStateID);
    // The standard deduction of a filing status in the default year of the federal 1040 table.
    double GetFederalDeduction(const QString& aStatusAbbr);
    // The same in the year of aTaxYear's figures when the table holds it.
    double GetFederalDeduction(const QString& aStatusAbbr, int aTaxYear);
    double FederalAllowance();
    std::int32_t TaxYear();
    QString TaxYearStr() { return QString::number(TaxYear()); }
    core::DateTime LastUpdated();

    // The open reader, opened on first need; raises ETaxTableSourceMissing when none can be.
    TTaxTableStreamReader& Reader();

private:
    void openReader();
    const TTaxYearItem* federalYear(const TTaxTableItem& aTable) const;

    std::unique_ptr<TTaxTableStreamReader> reader_;
    TTaxTableSource source_ = TTaxTableSource::ttsAuto;
    QString file_ = QStringLiteral("TaxTables.dat");
};

TTaxTableManager& TaxTableManager();

// Whether the executable carries the built-in container.
bool HasBuiltInTaxTables();

} // namespace qarn::tax
