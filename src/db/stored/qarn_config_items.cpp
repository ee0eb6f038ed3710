// Named configurations and their lists.
#include "db/stored/qarn_config_items.h"

#include "core/mem_ini_streams.h"

namespace qarn::db::stored {

int FirstProvisionalConfigID(TQARNConfigItemType aType) { return -10000 * (static_cast<int>(aType) + 1); }

void TQARNConfigItem::Assign(const TQARNConfigItem& aItem)
{
    FConfigID = aItem.FConfigID;
    FName = aItem.FName;
}

void TBaseQARNConfig::LoadConfig(QIODevice& aData)
{
    core::MemIni ini;
    core::LoadMemIniFromStream(ini, aData);
    LoadSettings(ini);
}

void TBaseQARNConfig::SaveConfig(QIODevice& aData)
{
    core::MemIni ini;
    SaveSettings(ini);
    core::SaveMemIniToStream(ini, aData);
}

void TQARNConfigItems::Assign(const TQARNConfigItems& aConfigs)
{
    Clear();
    FConfigType = aConfigs.FConfigType;
    FConfigID = aConfigs.FConfigID;
    for (const auto& item : aConfigs.FItems)
        Add(item->ConfigID(), item->Name());
}

} // namespace qarn::db::stored
