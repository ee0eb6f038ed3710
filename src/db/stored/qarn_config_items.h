// Named configurations: settings kept in several named variants (such as the batch report
// layouts), each an item with an ID and a name; lists of them with provisional IDs for
// variants not stored yet.
#pragma once

#include "core/mem_ini.h"

#include <QString>

#include <algorithm>
#include <memory>
#include <vector>

class QIODevice;

namespace qarn::db::stored {

// Stored as its ordinal in ConfigInfo.Config_Type_Id.
enum class TQARNConfigItemType { tcitBatchGap, tcitContribAnalysis, tcitSeqOfReturnBlendConfig };

// The first provisional ID of a kind: -10000, -20000, -30000.
int FirstProvisionalConfigID(TQARNConfigItemType aType);

class TQARNConfigItem {
public:
    TQARNConfigItem(int aConfigID, const QString& aName) : FName(aName), FConfigID(aConfigID) {}
    virtual ~TQARNConfigItem() = default;

    int ConfigID() const { return FConfigID; }
    const QString& Name() const { return FName; }
    void Assign(const TQARNConfigItem& aItem);
    void UpdateConfigID(int aNewID) { FConfigID = aNewID; }
    void UpdateConfigName(const QString& aNewName) { FName = aNewName; }

private:
    QString FName;
    int FConfigID;
};

// A configuration with content that it writes into an INI and reads back.
class TBaseQARNConfig : public TQARNConfigItem {
public:
    using TQARNConfigItem::TQARNConfigItem;
    virtual void LoadSettings(core::MemIni& aINIFile) = 0;
    virtual void SaveSettings(core::MemIni& aINIFile) = 0;
    // Rewinds the stream and reads its INI text.
    void LoadConfig(QIODevice& aData);
    // Writes the INI text at the stream's position.
    void SaveConfig(QIODevice& aData);
};

// An owning list of items of type T, all of one kind.
template <typename T> class TConfigItemList {
public:
    explicit TConfigItemList(TQARNConfigItemType aConfigType) : FConfigType(aConfigType) {}
    virtual ~TConfigItemList() = default;
    TConfigItemList(const TConfigItemList&) = delete;
    TConfigItemList& operator=(const TConfigItemList&) = delete;

    TQARNConfigItemType ConfigType() const { return FConfigType; }
    int Count() const { return static_cast<int>(FItems.size()); }
    T& Items(int aIndex) const { return *FItems.at(aIndex); }
    void Clear() { FItems.clear(); }

    T& Add(int aConfigID, const QString& aName)
    {
        FItems.push_back(std::make_unique<T>(aConfigID, aName));
        return *FItems.back();
    }
    // Removes and frees the item when it is in the list.
    void Delete(const T* aItem)
    {
        auto it = std::find_if(FItems.begin(), FItems.end(), [&](const auto& p) { return p.get() == aItem; });
        if (it != FItems.end())
            FItems.erase(it);
    }
    void DeleteByID(int aConfigID) { Delete(ByID(aConfigID)); }
    // The last item with that ID or name (name without regard to case); -1 when absent.
    int IndexByID(int aConfigID) const
    {
        for (int i = Count() - 1; i >= 0; --i)
            if (FItems[i]->ConfigID() == aConfigID)
                return i;
        return -1;
    }
    int IndexByName(const QString& aName) const
    {
        for (int i = Count() - 1; i >= 0; --i)
            if (FItems[i]->Name().compare(aName, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
    T* ByID(int aConfigID) const { return at(IndexByID(aConfigID)); }
    T* ByName(const QString& aName) const { return at(IndexByName(aName)); }
    void SortByName()
    {
        std::stable_sort(FItems.begin(), FItems.end(),
                         [](const auto& a, const auto& b) { return a->Name().compare(b->Name(), Qt::CaseInsensitive) < 0; });
    }
    // The first ID not used in the list, counting down from the kind's first provisional ID.
    int NewID() const
    {
        int id = FirstProvisionalConfigID(FConfigType);
        while (IndexByID(id) >= 0)
            --id;
        return id;
    }

protected:
    T* at(int aIndex) const { return aIndex >= 0 ? FItems[aIndex].get() : nullptr; }
    TQARNConfigItemType FConfigType;
    std::vector<std::unique_ptr<T>> FItems;
};

// The names and IDs of the stored configurations of one kind.
class TQARNConfigItems : public TConfigItemList<TQARNConfigItem> {
public:
    explicit TQARNConfigItems(TQARNConfigItemType aConfigType) : TConfigItemList(aConfigType), FConfigID(static_cast<int>(aConfigType)) {}
    // The Config_Type_Id the list is read with.
    int ConfigID() const { return FConfigID; }
    void Assign(const TQARNConfigItems& aConfigs);

private:
    int FConfigID;
};

// A list of typed configurations (T derives from TBaseQARNConfig).
template <typename T> class TBaseQARNConfigs : public TConfigItemList<T> {
public:
    using TConfigItemList<T>::TConfigItemList;
    using TConfigItemList<T>::Delete;
    // The item found by name; nothing when absent.
    void Delete(const QString& aName) { Delete(this->ByName(aName)); }
};

} // namespace qarn::db::stored
