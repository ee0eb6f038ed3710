#include "settings/agent_setup.h"

#include "core/ini_text_escape.h"
#include "core/reporter.h"
#include "core/text_helpers.h"
#include "platform/registry/registry_ini_file.h"
#include "settings/config_registry.h"

namespace qarn::settings {

namespace {
const QString kAgent = QStringLiteral("Agent");

struct Value {
    const char* name;
    QString TAgentSetup::*field;
};
const Value kValues[] = {{"Designations", &TAgentSetup::Designations},
                         {"RefNo", &TAgentSetup::RefNo},
                         {"Carrier", &TAgentSetup::CompanyName},
                         {"Address", &TAgentSetup::Address},
                         {"City", &TAgentSetup::City},
                         {"State", &TAgentSetup::State},
                         {"ZIP", &TAgentSetup::Zip},
                         {"Phone", &TAgentSetup::Phone},
                         {"Fax", &TAgentSetup::Fax},
                         {"EMail", &TAgentSetup::EMail},
                         {"BDName", &TAgentSetup::BDName},
                         {"BDAddress", &TAgentSetup::BDAddress},
                         {"BDPhone", &TAgentSetup::BDPhone},
                         {"BDWebsite", &TAgentSetup::BDWebsite}};

QString joinAddress(const QString& address, const QString& cityStateZip, const QString& separator)
{
    if (!address.isEmpty() && !cityStateZip.isEmpty())
        return address + separator + cityStateZip;
    return address.isEmpty() ? cityStateZip : address;
}
} // namespace

void TAgentSetup::Load()
{
    auto reg = OpenUserRegistry();
    FLoaded = true;
    AgentID = -1;
    FInitializing = true;
    for (const Value& v : kValues) {
        QString text = reg->ReadString(kAgent, QString::fromLatin1(v.name), QString());
        if (v.field == &TAgentSetup::Address) {
            try {
                text = core::URLDecodeText(text);
            } catch (const std::exception&) {
                // an address stored before escaping was used stays as it is
            }
        }
        this->*v.field = text.trimmed();
    }
}

void TAgentSetup::Save()
{
    try {
        auto reg = OpenUserRegistry();
        if (reg->ValueExists(kAgent, QStringLiteral("Name")))
            reg->DeleteKey(kAgent, QStringLiteral("Name"));
        for (const Value& v : kValues) {
            const QString& text = this->*v.field;
            reg->WriteString(kAgent, QString::fromLatin1(v.name), v.field == &TAgentSetup::Address ? core::URLEncodeText(text) : text);
        }
    } catch (const core::EQARNError& e) {
        core::reportError(QStringLiteral("Agent"),
                          QStringLiteral("There was an exception writing Agent information to the registry. Error: ") + e.message());
    }
}

QString TAgentSetup::Name() const { return (GetFirstName() + QLatin1Char(' ') + GetLastName()).trimmed(); }

QString CurrentAgentName()
{
    TConfig* config = Config();
    const auto* agent = config ? config->GetAs<TAgentSetup>(QStringLiteral("Agents")) : nullptr;
    return agent ? agent->Name() : QString();
}

QString TAgentSetup::FullName() const
{
    const QString name = (GetFirstName() + QLatin1Char(' ') + GetLastName()).trimmed();
    if (!name.isEmpty() && !Designations.trimmed().isEmpty())
        return name + QStringLiteral(", ") + Designations.trimmed();
    return name;
}

QString TAgentSetup::CityStateZip() const { return core::FormatCityStateZip(City.trimmed(), State.trimmed(), Zip.trimmed()); }

QString TAgentSetup::FullAddress() const { return joinAddress(Address.trimmed(), CityStateZip(), QStringLiteral(", ")); }

QString TAgentSetup::FullAddressMultiLine() const { return joinAddress(Address.trimmed(), CityStateZip(), QStringLiteral("\r\n")); }

QString TAgentSetup::FullAddressOneLine() const
{
    QString address = Address.trimmed();
    address.replace(QStringLiteral("\r\n"), QStringLiteral(", ")).replace(QLatin1Char('\n'), QStringLiteral(", "));
    return joinAddress(address, CityStateZip(), QStringLiteral(", "));
}

QString TAgentSetup::NameAndContactInfoMultiLine() const
{
    QString text = FullName() + QStringLiteral("\r\n");
    if (!Address.trimmed().isEmpty())
        text += FullAddressMultiLine() + QStringLiteral("\r\n");
    if (!Phone.isEmpty())
        text += Phone + QStringLiteral("\r\n");
    if (!EMail.isEmpty())
        text += EMail;
    return text.trimmed();
}

} // namespace qarn::settings
