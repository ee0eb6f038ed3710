// A registry object over the per-user or per-machine settings store: a current key, sub-keys,
// typed values, key open/create/delete. The per-machine store is always read-only.
#pragma once

#include "core/errors.h"
#include "platform/registry/registry_hive.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qarn::platform {

QARN_DECLARE_ERROR(ERegistryException, core::EQARNError);

// The program's own key under either root.
inline const QString kProgramRegistryKey = QStringLiteral("\\Software\\Kestrel Forge, Inc.");

class TRegistry {
public:
    // readOnly is forced for the per-machine store.
    explicit TRegistry(RegRoot root = RegRoot::CurrentUser, bool readOnly = false);

    RegRoot RootKey() const { return root_; }
    bool ReadOnly() const { return readOnly_; }
    // The current key's path without a leading backslash; empty at the root.
    const QString& CurrentPath() const { return current_; }

    // A path with a leading backslash starts at the root, otherwise at the current key.
    // Fails when the key is missing and canCreate is false, the object is read-only or the path
    // is deeper than the registry keeps.
    bool OpenKey(const QString& key, bool canCreate);
    bool OpenKeyReadOnly(const QString& key);
    void CloseKey() { current_.clear(); }
    // Makes a key current whether or not it exists: reads then find nothing, writes create it.
    void PositionAt(const QString& key) { current_ = resolve(key); }
    bool KeyExists(const QString& key) const;
    bool CreateKey(const QString& key);
    bool DeleteKey(const QString& key);
    bool HasSubKeys() const { return !GetKeyNames().isEmpty(); }
    QStringList GetKeyNames() const;
    QStringList GetValueNames() const;

    bool ValueExists(const QString& name) const;
    RegDataType GetDataType(const QString& name) const;
    bool DeleteValue(const QString& name);

    // Reading a missing value: an empty text; the other readers raise ERegistryException.
    QString ReadString(const QString& name) const;
    // The value when it is stored with that type; otherwise aDefault (a value of another type is
    // read as the default with one line in the log: a hand-edited file must not stop the program).
    QString ReadStringDef(const QString& name, const QString& aDefault) const;
    qint32 ReadIntegerDef(const QString& name, qint32 aDefault) const;
    qint32 ReadInteger(const QString& name) const;
    bool ReadBool(const QString& name) const { return ReadInteger(name) != 0; }
    QByteArray ReadBinaryData(const QString& name) const;
    // Eight bytes holding an IEEE double (little-endian).
    double ReadFloat(const QString& name) const;

    void WriteString(const QString& name, const QString& value);
    void WriteExpandString(const QString& name, const QString& value);
    void WriteInteger(const QString& name, qint32 value);
    void WriteBool(const QString& name, bool value) { WriteInteger(name, value ? 1 : 0); }
    void WriteBinaryData(const QString& name, const QByteArray& data);
    void WriteFloat(const QString& name, double value);

private:
    QString resolve(const QString& key) const;
    RegValue readValue(const QString& name, RegDataType expected) const;
    void writeValue(const RegValue& value);
    void requireWritable() const;

    RegRoot root_;
    bool readOnly_;
    QString current_;
};

// One log line for a value whose stored type is not the one a reader asked for.
void LogWrongRegistryType(const QString& path, const QString& name);

} // namespace qarn::platform
