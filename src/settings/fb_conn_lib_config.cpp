#include "settings/fb_conn_lib_config.h"

#include "platform/registry/registry.h"

#include <QCoreApplication>
#include <QDir>

namespace qarn::settings {

namespace {
const QString kKey = platform::kProgramRegistryKey + QStringLiteral("\\Database");
const QString kClientValue = QStringLiteral("ClientDBLibType");
const QString kSupportValue = QStringLiteral("SupportDBLibType");

QString programFolder() { return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() + QLatin1Char('/') : QString(); }
} // namespace

TFBConnLibConfig::TFBConnLibConfig() { Load(); }

QString TFBConnLibConfig::LibFileName(TFBLibFileType aLibFileType)
{
    return aLibFileType == TFBLibFileType::flft10 ? QStringLiteral("FB 1.56/libgds.so") : QStringLiteral("FB 3/libfbclient.so");
}

QString TFBConnLibConfig::ODSVersion(TFBLibFileType aLibFileType)
{
    return aLibFileType == TFBLibFileType::flft10 ? QStringLiteral("10.1") : QStringLiteral("12.0");
}

bool TFBConnLibConfig::ValidODSVersion(const QString& aODSVersion)
{
    return aODSVersion.compare(QLatin1String("10.1"), Qt::CaseInsensitive) == 0 ||
           aODSVersion.compare(QLatin1String("12.0"), Qt::CaseInsensitive) == 0;
}

QString TFBConnLibConfig::ClientDBLibFileName() const { return programFolder() + LibFileName(FClientDBLibFileType); }

QString TFBConnLibConfig::SupportDLibBFileName() const { return programFolder() + LibFileName(FSupportDBLibFileType); }

void TFBConnLibConfig::Load()
{
    FClientDBLibFileType = TFBLibFileType::flft12;
    FSupportDBLibFileType = TFBLibFileType::flft12;
    platform::TRegistry reg(platform::RegRoot::CurrentUser, true);
    if (!reg.OpenKeyReadOnly(kKey))
        return;
    auto read = [&](const QString& name, TFBLibFileType& target) {
        if (reg.GetDataType(name) != platform::RegDataType::rdInteger)
            return;
        const int v = reg.ReadInteger(name);
        if (v == 0 || v == 1)
            target = static_cast<TFBLibFileType>(v);
    };
    read(kClientValue, FClientDBLibFileType);
    read(kSupportValue, FSupportDBLibFileType);
}

void TFBConnLibConfig::Save()
{
    platform::TRegistry reg(platform::RegRoot::CurrentUser, false);
    const bool older = FClientDBLibFileType == TFBLibFileType::flft10;
    if (!reg.OpenKey(kKey, older))
        return;
    if (older)
        reg.WriteInteger(kClientValue, 0);
    else if (reg.ValueExists(kClientValue))
        reg.DeleteValue(kClientValue);
}

void TFBConnLibConfig::SetClientDBLibFileType(TFBLibFileType value)
{
    if (value == FClientDBLibFileType)
        return;
    FClientDBLibFileType = value;
    if (FAllowSave)
        Save();
}

void TFBConnLibConfig::SwitchClientDBLibFileType()
{
    SetClientDBLibFileType(FClientDBLibFileType == TFBLibFileType::flft10 ? TFBLibFileType::flft12 : TFBLibFileType::flft10);
}

TFBConnLibConfig& FBConnLibConfig()
{
    static TFBConnLibConfig config;
    return config;
}

} // namespace qarn::settings
