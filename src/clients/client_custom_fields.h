// The adviser's three free client columns (Custom1 to Custom3): a caption and a switch each,
// kept with the agent's settings under "CustomFields".
#pragma once

#include "settings/base_config.h"

#include <functional>
#include <memory>
#include <vector>

namespace qarn::clients {

class TCustomField {
public:
    TCustomField(int aNumber, std::function<void()> aOnChange) : FNumber(aNumber), FOnChange(std::move(aOnChange)) {}
    int Number() const { return FNumber; }
    const QString& Caption() const { return FCaption; }
    bool Visible() const { return FVisible; }
    void SetCaption(const QString& v);
    void SetVisible(bool v);
    void LoadFormINI(const core::MemIni& aIF);
    void SaveToIni(core::MemIni& aIF) const;
    QString Section() const { return QStringLiteral("CustomField%1").arg(FNumber); }
    QString DefaultCaption() const { return QStringLiteral("Custom Field %1").arg(FNumber); }

private:
    int FNumber;
    QString FCaption = DefaultCaption();
    bool FVisible = false;
    std::function<void()> FOnChange;
};

class TCustomFieldSetup : public settings::TBaseConfig {
public:
    QARN_SETTINGS_CLASS(TCustomFieldSetup)
    explicit TCustomFieldSetup(core::MemIni* aINIFile);
    void LoadSettings(core::MemIni& aINIFile) override;
    void SaveSettings(core::MemIni& aINIFile) override;
    int Count() const { return static_cast<int>(FCustomFieldList.size()); }
    TCustomField& CustomFields(int index) const { return *FCustomFieldList.at(static_cast<std::size_t>(index)); }
    // One listener (the open client-database module); null when none.
    std::function<void(TCustomFieldSetup& sender)> OnChange;

private:
    std::vector<std::unique_ptr<TCustomField>> FCustomFieldList;
};

// The "CustomFields" settings object of the registry; null without a registry.
TCustomFieldSetup* CustomFieldSetup();
void RegisterCustomFieldSettings();

} // namespace qarn::clients
