// A table of a settings class's INI values (section, key, field, default) from which its defaults,
// load and save are run, so that every key is read and written the same way.
#pragma once

#include "core/mem_ini.h"

#include <QString>

#include <functional>
#include <vector>

namespace qarn::settings {

class IniBindings {
public:
    // Where a key is missing: the stated default, or the value the field holds now.
    enum class Missing { UseDefault, KeepHeld };

    void Bool(const QString& section, const QString& key, bool& field, bool def, Missing m = Missing::UseDefault);
    void Int(const QString& section, const QString& key, int& field, int def, Missing m = Missing::UseDefault);
    void Float(const QString& section, const QString& key, double& field, double def, Missing m = Missing::UseDefault);
    void Text(const QString& section, const QString& key, QString& field, const QString& def, Missing m = Missing::UseDefault);
    // `count` values; a stored ordinal outside 0..count-1 reads as `fallback`.
    template <typename E>
    void Enum(const QString& section, const QString& key, E& field, E def, int count, E fallback, Missing m = Missing::UseDefault)
    {
        add([&field, def] { field = def; },
            [section, key, &field, def, count, fallback, m](const core::MemIni& ini) {
                const E missing = m == Missing::KeepHeld ? field : def;
                const int ordinal = ini.ReadInteger(section, key, static_cast<int>(missing));
                field = (ordinal >= 0 && ordinal < count) ? static_cast<E>(ordinal) : fallback;
            },
            [section, key, &field](core::MemIni& ini) { ini.WriteInteger(section, key, static_cast<int>(field)); });
    }
    // Anything else: three functions.
    void add(std::function<void()> setDefault, std::function<void(core::MemIni&)> load, std::function<void(core::MemIni&)> save);

    void SetDefaults() const;
    void Load(core::MemIni& ini) const; // may convert older keys
    void Save(core::MemIni& ini) const;

private:
    struct Binding {
        std::function<void()> setDefault;
        std::function<void(core::MemIni&)> load;
        std::function<void(core::MemIni&)> save;
    };
    std::vector<Binding> bindings_;
};

} // namespace qarn::settings
