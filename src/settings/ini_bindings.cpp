#include "settings/ini_bindings.h"

namespace qarn::settings {

void IniBindings::add(std::function<void()> setDefault, std::function<void(core::MemIni&)> load, std::function<void(core::MemIni&)> save)
{
    bindings_.push_back({std::move(setDefault), std::move(load), std::move(save)});
}

void IniBindings::Bool(const QString& section, const QString& key, bool& field, bool def, Missing m)
{
    add([&field, def] { field = def; },
        [=, &field](const core::MemIni& ini) { field = ini.ReadBool(section, key, m == Missing::KeepHeld ? field : def); },
        [=, &field](core::MemIni& ini) { ini.WriteBool(section, key, field); });
}

void IniBindings::Int(const QString& section, const QString& key, int& field, int def, Missing m)
{
    add([&field, def] { field = def; },
        [=, &field](const core::MemIni& ini) { field = ini.ReadInteger(section, key, m == Missing::KeepHeld ? field : def); },
        [=, &field](core::MemIni& ini) { ini.WriteInteger(section, key, field); });
}

void IniBindings::Float(const QString& section, const QString& key, double& field, double def, Missing m)
{
    add([&field, def] { field = def; },
        [=, &field](const core::MemIni& ini) { field = ini.ReadFloat(section, key, m == Missing::KeepHeld ? field : def); },
        [=, &field](core::MemIni& ini) { ini.WriteFloat(section, key, field); });
}

void IniBindings::Text(const QString& section, const QString& key, QString& field, const QString& def, Missing m)
{
    add([&field, def] { field = def; },
        [=, &field](const core::MemIni& ini) { field = ini.ReadString(section, key, m == Missing::KeepHeld ? field : def); },
        [=, &field](core::MemIni& ini) { ini.WriteString(section, key, field); });
}

void IniBindings::SetDefaults() const
{
    for (const Binding& b : bindings_)
        if (b.setDefault)
            b.setDefault();
}

void IniBindings::Load(core::MemIni& ini) const
{
    for (const Binding& b : bindings_)
        if (b.load)
            b.load(ini);
}

void IniBindings::Save(core::MemIni& ini) const
{
    for (const Binding& b : bindings_)
        if (b.save)
            b.save(ini);
}

} // namespace qarn::settings
