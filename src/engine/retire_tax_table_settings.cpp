// The adviser's own retirement bracket tables, kept in RetireTaxTableInfo.
#include "engine/retire_tax_table_settings.h"

#include "core/clock.h"
#include "core/errors.h"
#include "core/mem_ini_streams.h"
#include "settings/config_registry.h"

#include <QBuffer>

#include <utility>

namespace qarn::engine {

namespace {

TRetireTaxTableStore* gStore = nullptr;

const QString kMain = QStringLiteral("Main");

QString tierSection(int aNumber) { return QStringLiteral("Tier") + QString::number(aNumber); }

} // namespace

void SetRetireTaxTableStore(TRetireTaxTableStore* aStore) { gStore = aStore; }
TRetireTaxTableStore* RetireTaxTableStore() { return gStore; }

TSetupRetireTaxTables::TSetupRetireTaxTables(core::MemIni* aINIFile) : TBaseConfig(aINIFile) {}

QByteArray TSetupRetireTaxTables::ModelData(const TCustomTaxTableModel& aModel)
{
    core::MemIni ini;
    const TTaxTableTiers& tiers = aModel.TaxTableTiers();
    ini.WriteInteger(kMain, QStringLiteral("Year"), aModel.Year);
    ini.WriteInteger(kMain, QStringLiteral("Count"), tiers.Count());
    for (int i = 0; i < tiers.Count(); ++i) {
        ini.WriteFloat(tierSection(i + 1), QStringLiteral("High"), tiers[i].High.toDouble());
        ini.WriteFloat(tierSection(i + 1), QStringLiteral("Percent"), tiers[i].Percent());
    }
    QByteArray data;
    QBuffer stream(&data);
    stream.open(QIODevice::WriteOnly);
    core::SaveMemIniToStream(ini, stream);
    return data;
}

void TSetupRetireTaxTables::ReadModelData(const QByteArray& aData, TCustomTaxTableModel& aModel)
{
    QByteArray data = aData;
    QBuffer stream(&data);
    stream.open(QIODevice::ReadOnly);
    core::MemIni ini;
    core::LoadMemIniFromStream(ini, stream);
    aModel.Year = static_cast<std::uint16_t>(ini.ReadInteger(kMain, QStringLiteral("Year"), core::YearOf(core::Clock::today())));
    TTaxTableTiers& tiers = aModel.TaxTableTiers();
    tiers.Clear();
    const int count = ini.ReadInteger(kMain, QStringLiteral("Count"), 0);
    for (int i = 1; i <= count; ++i)
        tiers.Add(core::Money::fromDouble(ini.ReadFloat(tierSection(i), QStringLiteral("High"), 0.0)),
                  ini.ReadFloat(tierSection(i), QStringLiteral("Percent"), 0.0));
    tiers.Configure();
}

void TSetupRetireTaxTables::LoadSettings(core::MemIni& aINIFile)
{
    TBaseConfig::LoadSettings(aINIFile);
    FFedTables.Clear();
    FStateTables.Clear();
    if (!gStore)
        return;
    for (const TRetireTaxTableRow& row : gStore->ReadRows()) {
        const bool state = row.TableType == 1;
        auto model = std::make_unique<TCustomTaxTableModel>();
        model->ID = row.ID;
        model->Name = row.Name;
        model->TableType = state ? TTaxTableType::tttState : TTaxTableType::tttFederal;
        ReadModelData(row.Data, *model);
        (state ? FStateTables : FFedTables).Add(std::move(model));
    }
}

void TSetupRetireTaxTables::SaveSettingsToDB()
{
    if (!gStore)
        throw core::EQARNError(QStringLiteral("No database connection is available"));
    auto writer = gStore->OpenWriter();
    for (int id : writer->StoredIDs())
        if (!FFedTables.IDExists(id) && !FStateTables.IDExists(id))
            writer->Delete(id);

    // New keys are handed to the models only after the commit, so that a failed save leaves
    // them new and the next save inserts them again.
    std::vector<std::pair<TCustomTaxTableModel*, int>> newKeys;
    const std::pair<TCustomTaxTableModels*, int> lists[] = {{&FFedTables, 0}, {&FStateTables, 1}};
    for (const auto& [list, type] : lists) {
        for (int i = 0; i < list->Count(); ++i) {
            TCustomTaxTableModel& model = (*list)[i];
            const TRetireTaxTableRow row{model.ID, model.Name, type, ModelData(model)};
            if (model.ID < 0)
                newKeys.emplace_back(&model, writer->Insert(row));
            else
                writer->Update(row);
        }
    }
    writer->Commit();
    for (const auto& [model, id] : newKeys)
        model->ID = id;
}

void registerRetireTaxTableSettings()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    settings::RegisterSetupClass(QStringLiteral("RetireTaxTables"), TSetupRetireTaxTables::ClassInfo());
}

} // namespace qarn::engine
