// The tax-table manager.
#include "tax/tax_table_manager.h"

#include "core/program_files.h"
#include "tax/table_year.h"
#include "tax/tax_calc_class.h"
#include "tax/tax_table_conversion.h"

#include <QFileInfo>

// The resource object lives in this library; it must be referenced to be linked in.
static void initTaxTableResource() { Q_INIT_RESOURCE(tax_tables); }

namespace qarn::tax {

namespace {

constexpr std::int32_t kFederal1040TableID = 89;

} // namespace

bool HasBuiltInTaxTables()
{
    static const bool present = [] {
        initTaxTableResource();
        return TTaxTableResReader::HasResource();
    }();
    return present;
}

TTaxTableManager& TaxTableManager()
{
    static TTaxTableManager manager;
    return manager;
}

void TTaxTableManager::SetTaxTableSource(TTaxTableSource aValue)
{
    if (aValue == source_)
        return;
    reader_.reset();
    source_ = aValue;
}

void TTaxTableManager::SetTaxTableFile(const QString& aValue)
{
    const QString name = aValue.isEmpty() ? QStringLiteral("TaxTables.dat") : aValue;
    if (name == file_)
        return;
    if (source_ == TTaxTableSource::ttsFile)
        reader_.reset();
    file_ = name;
}

void TTaxTableManager::openReader()
{
    reader_.reset();
    bool fileTried = false;
    while (!reader_) {
        if (HasBuiltInTaxTables() && (source_ == TTaxTableSource::ttsAuto || source_ == TTaxTableSource::ttsRes)) {
            reader_ = std::make_unique<TTaxTableResReader>();
            source_ = TTaxTableSource::ttsRes;
        } else if (source_ == TTaxTableSource::ttsAuto || source_ == TTaxTableSource::ttsFile) {
            if (fileTried)
                break;
            QString path = file_;
            if (!QFileInfo::exists(path))
                path = QFileInfo(core::GetExeFileName()).absolutePath() + QLatin1Char('/') + file_;
            if (QFileInfo::exists(path)) {
                reader_ = std::make_unique<TTaxTableFileReader>(path);
                try {
                    reader_->Directory(); // a file that is no tax table container is refused here, not read as empty
                } catch (...) {
                    reader_.reset();
                    throw;
                }
                source_ = TTaxTableSource::ttsFile;
            } else {
                source_ = TTaxTableSource::ttsAuto;
                fileTried = true;
            }
        } else {
            break;
        }
    }
    if (!reader_)
        throw ETaxTableSourceMissing(QStringLiteral("Unable to Find Tax Table Resource"));
}

TTaxTableStreamReader& TTaxTableManager::Reader()
{
    if (!reader_)
        openReader();
    return *reader_;
}

void TTaxTableManager::GetTaxTable(TTaxTable& aTS)
{
    if (auto item = Reader().ReadTaxTable(aTS.TaxTableID()))
        TTaxTableItemHelper::AssignTo(*item, aTS);
}

void TTaxTableManager::GetTaxTableNames(bool aOnlyStates, bool aOnlyVisible, core::StringList& aStrs)
{
    aStrs.Clear();
    TTaxTableStreamReader& r = Reader();
    for (std::int32_t id : r.Directory()) {
        auto t = r.ReadTaxTable(id);
        if (!t || (aOnlyStates && !t->IsState) || (aOnlyVisible && !t->Visible))
            continue;
        aStrs.AddObject(t->TableName, TableIdObject(t->TableId));
    }
}

std::int32_t TTaxTableManager::IDFromStateId(std::int32_t aStateID)
{
    TTaxTableStreamReader& r = Reader();
    for (std::int32_t id : r.Directory())
        if (auto t = r.ReadTaxTable(id); t && t->StateId == aStateID)
            return t->TableId;
    return 0;
}

bool TTaxTableManager::GetStateIDValid(std::int32_t aStateID)
{
    TTaxTableStreamReader& r = Reader();
    for (std::int32_t id : r.Directory())
        if (id == aStateID)
            return true;
    return false;
}

const TTaxYearItem* TTaxTableManager::federalYear(const TTaxTableItem& aTable) const
{
    for (int i = aTable.Years.Count() - 1; i >= 0; --i)
        if (aTable.Years[i]->YearId == aTable.DefaultYearID)
            return aTable.Years[i];
    return aTable.Years.Count() ? aTable.Years[aTable.Years.Count() - 1] : nullptr;
}

double TTaxTableManager::GetFederalDeduction(const QString& aStatusAbbr)
{
    const auto t = Reader().ReadTaxTable(kFederal1040TableID);
    const TTaxYearItem* y = t ? federalYear(*t) : nullptr;
    const TTaxStatusItem* s = y ? y->Statuses.ByAbbr(aStatusAbbr) : nullptr;
    return s ? s->Deduction.toDouble() : 0.0;
}

double TTaxTableManager::GetFederalDeduction(const QString& aStatusAbbr, int aTaxYear)
{
    const auto t = Reader().ReadTaxTable(kFederal1040TableID);
    if (!t)
        return 0.0;
    const TTaxYearItem* y = federalYear(*t);
    for (int i = 0; i < t->Years.Count(); ++i)
        if (TableYearOf(t->Years[i]->Description) == aTaxYear)
            y = t->Years[i];
    const TTaxStatusItem* s = y ? y->Statuses.ByAbbr(aStatusAbbr) : nullptr;
    return s ? s->Deduction.toDouble() : 0.0;
}

double TTaxTableManager::FederalAllowance()
{
    const auto t = Reader().ReadTaxTable(kFederal1040TableID);
    const TTaxYearItem* y = t ? federalYear(*t) : nullptr;
    return y && y->Statuses.Count() ? y->Statuses[0]->Allowance : 0.0;
}

std::int32_t TTaxTableManager::TaxYear() { return Reader().TaxData().TaxYear; }

core::DateTime TTaxTableManager::LastUpdated() { return Reader().TaxData().LastUpdated; }

} // namespace qarn::tax
