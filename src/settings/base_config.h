// The base of every settings class: reads its values from an INI and writes them back, created
// through a class descriptor so that the settings registry can make one on first use.
#pragma once

#include "core/mem_ini.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

namespace qarn::platform {
class TRegistryIniFile;
}

namespace qarn::settings {

class TBaseConfig;

// What a registration stores in place of a class reference: the class's name and its virtual
// constructor.
struct TBaseConfigClass {
    QString className;
    std::function<std::unique_ptr<TBaseConfig>(core::MemIni* aINIFile)> create;
};

class TBaseConfig {
public:
    // Descendants set their defaults here; nothing is loaded yet.
    explicit TBaseConfig(core::MemIni* aINIFile) {}
    virtual ~TBaseConfig() = default;
    TBaseConfig(const TBaseConfig&) = delete;
    TBaseConfig& operator=(const TBaseConfig&) = delete;

    virtual void LoadSettings(core::MemIni& aINIFile) {}
    virtual void SaveSettings(core::MemIni& aINIFile) {}
    virtual bool UseFile() const { return false; }
    virtual const TBaseConfigClass& ConfigClass() const = 0;
    QString ClassName() const { return ConfigClass().className; }

    core::MemIni* FileINIFile() const { return FFileINIFile; }
    core::MemIni* DBINIFile() const { return FDBINIFile; }
    void SetFileINIFile(core::MemIni* ini) { FFileINIFile = ini; }
    void SetDBINIFile(core::MemIni* ini) { FDBINIFile = ini; }

protected:
    // The program's key of the per-user store, opened for reading and writing (created when
    // missing); the caller owns it.
    static std::unique_ptr<platform::TRegistryIniFile> OpenUserRegistry();
    // A JPEG image as the INI's binary value (hexadecimal text).
    static void WriteJPEG(core::MemIni& aINIFile, const QByteArray& aJPEG, const QString& aSection, const QString& aName);
    // Leaves the image as it was when the value is empty or does not hold a JPEG image.
    static void ReadJPEG(const core::MemIni& aINIFile, QByteArray& aJPEG, const QString& aSection, const QString& aName);

    core::MemIni* FFileINIFile = nullptr;
    core::MemIni* FDBINIFile = nullptr;
    bool FInitializing = false;
};

} // namespace qarn::settings

// Gives a settings class its descriptor; put it in the public part of the class.
#define QARN_SETTINGS_CLASS(T)                                                                                                             \
    static const ::qarn::settings::TBaseConfigClass& ClassInfo()                                                                           \
    {                                                                                                                                      \
        static const ::qarn::settings::TBaseConfigClass info{                                                                              \
            QStringLiteral(#T),                                                                                                            \
            [](::qarn::core::MemIni* ini) -> std::unique_ptr<::qarn::settings::TBaseConfig> { return std::make_unique<T>(ini); }};         \
        return info;                                                                                                                       \
    }                                                                                                                                      \
    const ::qarn::settings::TBaseConfigClass& ConfigClass() const override { return ClassInfo(); }
