#include "clients/client_custom_fields.h"

#include "core/diagnostic_log.h"
#include "core/errors.h"
#include "settings/config_registry.h"

namespace qarn::clients {

void TCustomField::SetCaption(const QString& v)
{
    if (v == FCaption)
        return;
    FCaption = v;
    if (FOnChange)
        FOnChange();
}

void TCustomField::SetVisible(bool v)
{
    if (v == FVisible)
        return;
    FVisible = v;
    if (FOnChange)
        FOnChange();
}

void TCustomField::LoadFormINI(const core::MemIni& aIF)
{
    FCaption = aIF.ReadString(Section(), QStringLiteral("Caption"), DefaultCaption());
    FVisible = aIF.ReadBool(Section(), QStringLiteral("Visible"), false);
}

void TCustomField::SaveToIni(core::MemIni& aIF) const
{
    aIF.WriteString(Section(), QStringLiteral("Caption"), FCaption);
    aIF.WriteBool(Section(), QStringLiteral("Visible"), FVisible);
}

TCustomFieldSetup::TCustomFieldSetup(core::MemIni* aINIFile) : TBaseConfig(aINIFile)
{
    for (int n = 1; n <= 3; ++n)
        FCustomFieldList.push_back(std::make_unique<TCustomField>(n, [this] {
            if (OnChange)
                OnChange(*this);
        }));
}

void TCustomFieldSetup::LoadSettings(core::MemIni& aINIFile)
{
    try {
        for (auto& f : FCustomFieldList)
            f->LoadFormINI(aINIFile);
    } catch (const core::EQARNError& e) {
        core::DebugMessage(QStringLiteral("CustomFields"), 0xFF, e.message());
        throw;
    }
}

void TCustomFieldSetup::SaveSettings(core::MemIni& aINIFile)
{
    for (auto& f : FCustomFieldList)
        f->SaveToIni(aINIFile);
}

TCustomFieldSetup* CustomFieldSetup()
{
    settings::TConfig* config = settings::Config();
    return config ? config->GetAs<TCustomFieldSetup>(QStringLiteral("CustomFields")) : nullptr;
}

void RegisterCustomFieldSettings()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    settings::RegisterSetupClass(QStringLiteral("CustomFields"), TCustomFieldSetup::ClassInfo());
}

} // namespace qarn::clients
