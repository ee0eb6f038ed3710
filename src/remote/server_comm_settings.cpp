#include "remote/server_comm_settings.h"

#include "core/command_line.h"
#include "core/mem_ini.h"
#include "settings/config_registry.h"
#include "settings/ini_file_config.h"

#include <mutex>
#include <optional>

namespace qarn::remote {

namespace {

std::mutex& lock()
{
    static std::mutex m;
    return m;
}

std::optional<TServerCommSettings>& programWide()
{
    static std::optional<TServerCommSettings> values;
    return values;
}

bool switchIsOn(const QString& value)
{
    // "/UseTCPIP" alone switches it on; "/UseTCPIP:0" or ":False" off.
    return value.isEmpty() || !(value == QLatin1String("0") || value.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

} // namespace

void TServerCommSettings::Load(const core::MemIni& aINIFile)
{
    const QString section = QString::fromLatin1(kSection);
    if (aINIFile.ValueExists(section, QStringLiteral("TargetURL"))) {
        TargetURL = aINIFile.ReadString(section, QStringLiteral("TargetURL"), QString()).trimmed();
    } else {
        const QStringList& urls = settings::INIFileConfig().ServerURLs();
        TargetURL = urls.isEmpty() ? QString() : urls.first().trimmed();
    }
    UseTCPIP = aINIFile.ReadBool(section, QStringLiteral("UseTCPIP"), UseTCPIP);
    TCPIPAddress = aINIFile.ReadString(section, QStringLiteral("TCPIPAddress"), TCPIPAddress).trimmed();
    TCPIPPort = aINIFile.ReadInteger(section, QStringLiteral("TCPIPPort"), TCPIPPort);

    if (core::FindCmdLineSwitchName(QStringLiteral("/UseTCPIP")))
        UseTCPIP = switchIsOn(core::GetCmdLineSwitchValue(QStringLiteral("/UseTCPIP")));
    const QString address = core::GetCmdLineSwitchValue(QStringLiteral("/TCPIPAddress"));
    if (!address.isEmpty())
        TCPIPAddress = address;
    bool ok = false;
    const int port = core::GetCmdLineSwitchValue(QStringLiteral("/TCPIPPort")).toInt(&ok);
    if (ok)
        TCPIPPort = port;
}

bool TServerCommSettings::HasAddress() const
{
    return UseTCPIP ? !TCPIPAddress.isEmpty() && TCPIPPort > 0 && TCPIPPort < 65536 : !TargetURL.isEmpty();
}

QString TServerCommSettings::Describe() const
{
    return UseTCPIP ? QStringLiteral("TCP/IP %1:%2").arg(TCPIPAddress).arg(TCPIPPort) : TargetURL;
}

TServerCommSettings ServerCommSettings()
{
    std::lock_guard guard(lock());
    auto& values = programWide();
    if (!values) {
        values.emplace();
        values->Load(settings::ProgramINIFile());
    }
    return *values;
}

void SetServerCommSettings(const TServerCommSettings& aSettings)
{
    std::lock_guard guard(lock());
    programWide() = aSettings;
}

void ResetServerCommSettings()
{
    std::lock_guard guard(lock());
    programWide().reset();
}

QString NoServerAddressMessage(const QString& aService)
{
    // Advisers do not edit INI files: tell them who can help first, and the setting for that person after.
    return QStringLiteral("%1 cannot reach the server: no server address is set up on this computer. Ask the "
                          "person who installed the program here for your office's server address; it is entered "
                          "as TargetURL in section [ServerComm] of qarn.INI beside the program. Then try again.")
        .arg(aService);
}

} // namespace qarn::remote
