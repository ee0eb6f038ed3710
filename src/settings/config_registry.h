// The registry of named settings classes: one agent INI in memory, one registration per
// settings name, each settings object created the first time it is asked for.
#pragma once

#include "settings/base_config.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

namespace qarn::settings {

// One registration: a settings name, its class and, once used, its object.
class TConfigClass {
public:
    TConfigClass(const QString& aName, const TBaseConfigClass& aConfigClass) : FName(aName), FConfigClass(&aConfigClass) {}

    const QString& Name() const { return FName; }
    const TBaseConfigClass& ConfigClass() const { return *FConfigClass; }
    // Creates the object on first use; it keeps its constructor defaults until the next load.
    TBaseConfig* Config();
    bool Initialized() const { return FConfig != nullptr; }
    void SetDBINIFile(core::MemIni* ini) { FDBINIFile = ini; }
    void SetFileINIFile(core::MemIni* ini) { FFileINIFile = ini; }

private:
    QString FName;
    std::unique_ptr<TBaseConfig> FConfig;
    const TBaseConfigClass* FConfigClass;
    core::MemIni* FDBINIFile = nullptr;
    core::MemIni* FFileINIFile = nullptr;
};

// An ordered list of registrations (owned).
class TConfigClasses {
public:
    TConfigClass& Add(const QString& aName, const TBaseConfigClass& aConfigClass);
    int Count() const { return static_cast<int>(FItems.size()); }
    TConfigClass& Items(int index) const { return *FItems[index]; }
    void SetDBINIFile(core::MemIni* ini);
    void SetFileINIFile(core::MemIni* ini);
    // Loads every registration in order, creating its object; an exception stops the loop.
    void LoadSettings(core::MemIni& aINIFile, core::MemIni* programIni);
    void SaveSettings(core::MemIni& aINIFile);
    // Case-insensitive; the first registration wins. Null when absent.
    TConfigClass* FindByName(const QString& aName) const;
    TConfigClass* FindByClass(const TBaseConfigClass& aClass) const;

private:
    std::vector<std::unique_ptr<TConfigClass>> FItems;
};

class TConfig {
public:
    // Copies every registration made so far and points each at the agent INI.
    TConfig();

    core::MemIni& INIFile() { return FDBINIFIle; }
    bool Loaded() const { return FLoaded; }
    bool FirstTimeLoadingConfig() const { return FFirstTimeLoadingConfig; }
    void SetFirstTimeLoadingConfig(bool value) { FFirstTimeLoadingConfig = value; }
    bool SaveOnExit() const { return FSaveOnExit; }
    void SetSaveOnExit(bool value) { FSaveOnExit = value; }

    // Null for a name that was never registered.
    TBaseConfig* GetBaseConfig(const QString& aName);
    TBaseConfig* GetBaseConfigByClass(const TBaseConfigClass& aBaseConfigClass);
    TBaseConfig* Section(const QString& aName) { return GetBaseConfig(aName); }
    // The object of a settings class by its type.
    template <typename T> T& Get() { return *static_cast<T*>(GetBaseConfigByClass(T::ClassInfo())); }
    template <typename T> T* GetAs(const QString& aName) { return dynamic_cast<T*>(GetBaseConfig(aName)); }

    void RegisterConfigClass(const QString& aName, const TBaseConfigClass& aSetupClass);
    const TConfigClasses& Configs() const { return FConfigs; }

    void LoadSettings();
    void SaveSettings();
    // The agent INI becomes the text (null: empty) and every class loads from it.
    void LoadFromStream(const QByteArray* aText);
    // Every created object writes itself, then the agent INI's text.
    QByteArray SaveToStream();

    // The stored (compressed) form. A value that does not decompress loads the defaults, is kept
    // untouched in DamagedStoredValue and is reported once.
    void LoadFromStoredValue(const QByteArray& aStored);
    // False while the stored value is damaged and the adviser has not agreed to replace it: the
    // caller then leaves the stored value as it is.
    bool SaveToStoredValue(QByteArray& aStored);
    bool StoredValueDamaged() const { return FStoredValueDamaged; }
    const QByteArray& DamagedStoredValue() const { return FDamagedStoredValue; }

private:
    bool FSaveOnExit = false;
    TConfigClasses FConfigs;
    core::MemIni FDBINIFIle;
    bool FLoaded = false;
    bool FFirstTimeLoadingConfig = false;
    bool FStoredValueDamaged = false;
    QByteArray FDamagedStoredValue;
};

// Adds a registration to the global list (and to the registry when it exists already).
void RegisterSetupClass(const QString& aName, const TBaseConfigClass& aConfigClass);
// The program's registry, created on first call; null when its creation failed (reported).
TConfig* Config();

// The program INI: the file named after the program beside the executable, read on first use and
// never written back.
core::MemIni& ProgramINIFile();

} // namespace qarn::settings
