#include "settings/config_registry.h"

#include "core/reporter.h"
#include "settings/settings_text_codec.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <spdlog/spdlog.h>

#include <mutex>

namespace qarn::settings {

namespace {

struct Registration {
    QString name;
    const TBaseConfigClass* configClass;
};

std::vector<Registration>& globalRegistrations()
{
    static std::vector<Registration> list;
    return list;
}

std::unique_ptr<TConfig>& configInstance()
{
    static std::unique_ptr<TConfig> instance;
    return instance;
}

} // namespace

TBaseConfig* TConfigClass::Config()
{
    if (!FConfig) {
        FConfig = FConfigClass->create(FDBINIFile);
        FConfig->SetFileINIFile(FFileINIFile ? FFileINIFile : &ProgramINIFile());
        FConfig->SetDBINIFile(FDBINIFile);
    }
    return FConfig.get();
}

TConfigClass& TConfigClasses::Add(const QString& aName, const TBaseConfigClass& aConfigClass)
{
    FItems.push_back(std::make_unique<TConfigClass>(aName, aConfigClass));
    return *FItems.back();
}

void TConfigClasses::SetDBINIFile(core::MemIni* ini)
{
    for (auto& item : FItems)
        item->SetDBINIFile(ini);
}

void TConfigClasses::SetFileINIFile(core::MemIni* ini)
{
    for (auto& item : FItems)
        item->SetFileINIFile(ini);
}

void TConfigClasses::LoadSettings(core::MemIni& aINIFile, core::MemIni* programIni)
{
    for (auto& item : FItems) {
        TBaseConfig* config = item->Config();
        config->SetDBINIFile(&aINIFile);
        config->SetFileINIFile(programIni);
        try {
            config->LoadSettings(aINIFile);
        } catch (const std::exception& e) {
            spdlog::debug("Loading settings {} failed: {}", config->ClassName().toStdString(), e.what());
            throw;
        }
    }
}

void TConfigClasses::SaveSettings(core::MemIni& aINIFile)
{
    for (auto& item : FItems) {
        if (!item->Initialized())
            continue;
        spdlog::debug("Saving settings for {}", item->Config()->ClassName().toStdString());
        item->Config()->SaveSettings(aINIFile);
    }
}

TConfigClass* TConfigClasses::FindByName(const QString& aName) const
{
    for (const auto& item : FItems)
        if (item->Name().compare(aName, Qt::CaseInsensitive) == 0)
            return item.get();
    return nullptr;
}

TConfigClass* TConfigClasses::FindByClass(const TBaseConfigClass& aClass) const
{
    for (const auto& item : FItems)
        if (&item->ConfigClass() == &aClass)
            return item.get();
    return nullptr;
}

TConfig::TConfig()
{
    for (const Registration& r : globalRegistrations())
        FConfigs.Add(r.name, *r.configClass);
    FConfigs.SetDBINIFile(&FDBINIFIle);
}

TBaseConfig* TConfig::GetBaseConfig(const QString& aName)
{
    TConfigClass* item = FConfigs.FindByName(aName);
    return item ? item->Config() : nullptr;
}

TBaseConfig* TConfig::GetBaseConfigByClass(const TBaseConfigClass& aBaseConfigClass)
{
    TConfigClass* item = FConfigs.FindByClass(aBaseConfigClass);
    return item ? item->Config() : nullptr;
}

void TConfig::RegisterConfigClass(const QString& aName, const TBaseConfigClass& aSetupClass)
{
    FConfigs.Add(aName, aSetupClass).SetDBINIFile(&FDBINIFIle);
}

void TConfig::LoadSettings()
{
    FConfigs.LoadSettings(FDBINIFIle, &ProgramINIFile());
    FLoaded = true;
}

void TConfig::SaveSettings() { FConfigs.SaveSettings(FDBINIFIle); }

void TConfig::LoadFromStream(const QByteArray* aText)
{
    if (aText)
        FDBINIFIle.SetText(DecodeSettingsText(*aText));
    else
        FDBINIFIle.Clear();
    LoadSettings();
}

QByteArray TConfig::SaveToStream()
{
    SaveSettings();
    return EncodeSettingsText(FDBINIFIle.GetText());
}

void TConfig::LoadFromStoredValue(const QByteArray& aStored)
{
    FStoredValueDamaged = false;
    FDamagedStoredValue.clear();
    if (aStored.isEmpty()) {
        LoadFromStream(nullptr);
        return;
    }
    QByteArray text;
    if (DecompressSettingsText(aStored, text)) {
        try {
            LoadFromStream(&text);
            return;
        } catch (const std::exception& e) {
            spdlog::debug("Stored settings could not be read: {}", e.what());
        }
    }
    FStoredValueDamaged = true;
    FDamagedStoredValue = aStored;
    LoadFromStream(nullptr);
    core::reportWarning(QStringLiteral("Settings"),
                        QStringLiteral("The stored settings could not be read, so the default settings are in use. "
                                       "The stored settings are kept as they are."));
}

bool TConfig::SaveToStoredValue(QByteArray& aStored)
{
    if (FStoredValueDamaged) {
        if (!core::confirm(QStringLiteral("Settings"),
                           QStringLiteral("The stored settings could not be read when you logged in. "
                                          "Replace them with the current settings?"),
                           false))
            return false;
        FStoredValueDamaged = false;
        FDamagedStoredValue.clear();
    }
    aStored = CompressSettingsText(SaveToStream());
    return true;
}

void RegisterSetupClass(const QString& aName, const TBaseConfigClass& aConfigClass)
{
    spdlog::debug("Registering Setup Class {}", aConfigClass.className.toStdString());
    globalRegistrations().push_back({aName, &aConfigClass});
    if (auto& instance = configInstance())
        instance->RegisterConfigClass(aName, aConfigClass);
}

TConfig* Config()
{
    auto& instance = configInstance();
    if (!instance) {
        try {
            instance = std::make_unique<TConfig>();
        } catch (const std::exception& e) {
            core::reportError(QStringLiteral("Settings"),
                              QStringLiteral("Message creating Configuration Object: ") + QString::fromLocal8Bit(e.what()));
            return nullptr;
        }
    }
    return instance.get();
}

core::MemIni& ProgramINIFile()
{
    static core::MemIni ini;
    static std::once_flag once;
    std::call_once(once, [] {
        const QString exe = QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
        if (exe.isEmpty())
            return;
        const QFileInfo info(exe);
        const QString name = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".INI");
        ini.SetFileName(name);
        ini.LoadFromFile(name);
    });
    return ini;
}

} // namespace qarn::settings
