// The adviser's own particulars printed on reports, kept per user in the registry rather than in
// the agent's settings.
#pragma once

#include "settings/base_config.h"

namespace qarn::settings {

class TAgentSetup : public TBaseConfig {
public:
    QARN_SETTINGS_CLASS(TAgentSetup)
    explicit TAgentSetup(core::MemIni* aINIFile) : TBaseConfig(aINIFile) {}
    // The INI is not used: the values live under the Agent key of the per-user registry.
    void LoadSettings(core::MemIni& aINIFile) override { Load(); }
    void SaveSettings(core::MemIni& aINIFile) override { Save(); }
    bool UseFile() const override { return true; }
    void Load();
    void Save();

    // The logged-in agent's name comes from the agent's row; the client data store sets it.
    virtual QString GetFirstName() const { return FFirstName; }
    virtual QString GetLastName() const { return FLastName; }
    void SetAgentName(const QString& first, const QString& last)
    {
        FFirstName = first;
        FLastName = last;
    }

    bool Loaded() const { return FLoaded; }
    int AgentID = -1;
    QString CompanyName, Address, EMail, Phone, Fax, City, State, Zip, RefNo, Designations;
    QString BDName, BDAddress, BDPhone, BDWebsite;
    void SetEMail(const QString& v) { EMail = v.trimmed(); }

    QString Name() const;
    QString FirstName() const { return GetFirstName(); }
    QString LastName() const { return GetLastName(); }
    QString FullName() const;
    QString CityStateZip() const;
    QString FullAddress() const;
    QString FullAddressMultiLine() const;
    QString FullAddressOneLine() const;
    QString NameAndContactInfoMultiLine() const;

private:
    bool FLoaded = false;
    QString FFirstName, FLastName;
};

// The logged-in agent's name ("First Last"); empty before a login.
QString CurrentAgentName();

} // namespace qarn::settings
