#include "platform/registry/registry.h"

#include <QtEndian>

#include <spdlog/spdlog.h>

#include <cstring>

namespace qarn::platform {

TRegistry::TRegistry(RegRoot root, bool readOnly) : root_(root), readOnly_(readOnly || root == RegRoot::LocalMachine) {}

QString TRegistry::resolve(const QString& key) const
{
    if (key.startsWith(QLatin1Char('\\')) || current_.isEmpty())
        return NormaliseKeyPath(key);
    return NormaliseKeyPath(current_ + QLatin1Char('\\') + key);
}

void TRegistry::requireWritable() const
{
    if (readOnly_)
        throw ERegistryException(root_ == RegRoot::LocalMachine ? QStringLiteral("The machine-wide settings are read-only.")
                                                                : QStringLiteral("The registry key is open for reading only."));
}

bool TRegistry::OpenKey(const QString& key, bool canCreate)
{
    const QString path = resolve(key);
    RegistryHive& hive = RegistryHive::of(root_);
    if (!hive.keyExists(path)) {
        if (!canCreate || readOnly_ || !hive.createKey(path))
            return false;
    }
    current_ = path;
    return true;
}

bool TRegistry::OpenKeyReadOnly(const QString& key)
{
    const QString path = resolve(key);
    if (!RegistryHive::of(root_).keyExists(path))
        return false;
    current_ = path;
    readOnly_ = true;
    return true;
}

bool TRegistry::KeyExists(const QString& key) const { return RegistryHive::of(root_).keyExists(resolve(key)); }

bool TRegistry::CreateKey(const QString& key)
{
    requireWritable();
    return RegistryHive::of(root_).createKey(resolve(key));
}

bool TRegistry::DeleteKey(const QString& key)
{
    requireWritable();
    return RegistryHive::of(root_).deleteKey(resolve(key));
}

QStringList TRegistry::GetKeyNames() const { return RegistryHive::of(root_).subKeyNames(current_); }

QStringList TRegistry::GetValueNames() const { return RegistryHive::of(root_).valueNames(current_); }

bool TRegistry::ValueExists(const QString& name) const
{
    RegValue v;
    return RegistryHive::of(root_).findValue(current_, name, v);
}

RegDataType TRegistry::GetDataType(const QString& name) const
{
    RegValue v;
    return RegistryHive::of(root_).findValue(current_, name, v) ? v.type : RegDataType::rdUnknown;
}

bool TRegistry::DeleteValue(const QString& name)
{
    requireWritable();
    return RegistryHive::of(root_).deleteValue(current_, name);
}

RegValue TRegistry::readValue(const QString& name, RegDataType expected) const
{
    RegValue v;
    if (!RegistryHive::of(root_).findValue(current_, name, v)) {
        if (expected == RegDataType::rdString)
            return v;
        throw ERegistryException(QStringLiteral("Invalid data type for '%1'").arg(name));
    }
    const bool textWanted = expected == RegDataType::rdString;
    const bool textFound = v.type == RegDataType::rdString || v.type == RegDataType::rdExpandString;
    if (textWanted ? !textFound : v.type != expected)
        throw ERegistryException(QStringLiteral("Invalid data type for '%1'").arg(name));
    return v;
}

QString TRegistry::ReadStringDef(const QString& name, const QString& aDefault) const
{
    const RegDataType type = GetDataType(name);
    if (type == RegDataType::rdString || type == RegDataType::rdExpandString)
        return ReadString(name);
    if (type != RegDataType::rdUnknown)
        LogWrongRegistryType(current_, name);
    return aDefault;
}

qint32 TRegistry::ReadIntegerDef(const QString& name, qint32 aDefault) const
{
    const RegDataType type = GetDataType(name);
    if (type == RegDataType::rdInteger)
        return ReadInteger(name);
    if (type != RegDataType::rdUnknown)
        LogWrongRegistryType(current_, name);
    return aDefault;
}

void LogWrongRegistryType(const QString& path, const QString& name)
{
    spdlog::warn("Registry value {}\\{} has another type than expected; its default is used", path.toStdString(), name.toStdString());
}

QString TRegistry::ReadString(const QString& name) const { return readValue(name, RegDataType::rdString).text; }

qint32 TRegistry::ReadInteger(const QString& name) const { return readValue(name, RegDataType::rdInteger).integer; }

QByteArray TRegistry::ReadBinaryData(const QString& name) const { return readValue(name, RegDataType::rdBinary).binary; }

double TRegistry::ReadFloat(const QString& name) const
{
    const QByteArray data = ReadBinaryData(name);
    if (data.size() != static_cast<qsizetype>(sizeof(double)))
        throw ERegistryException(QStringLiteral("Invalid data type for '%1'").arg(name));
    quint64 bits = qFromLittleEndian<quint64>(data.constData());
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void TRegistry::writeValue(const RegValue& value)
{
    requireWritable();
    if (!RegistryHive::of(root_).setValue(current_, value))
        throw ERegistryException(QStringLiteral("Failed to set data for '%1'").arg(value.name));
}

void TRegistry::WriteString(const QString& name, const QString& value)
{
    RegValue v;
    v.name = name;
    v.type = RegDataType::rdString;
    v.text = value;
    writeValue(v);
}

void TRegistry::WriteExpandString(const QString& name, const QString& value)
{
    RegValue v;
    v.name = name;
    v.type = RegDataType::rdExpandString;
    v.text = value;
    writeValue(v);
}

void TRegistry::WriteInteger(const QString& name, qint32 value)
{
    RegValue v;
    v.name = name;
    v.type = RegDataType::rdInteger;
    v.integer = value;
    writeValue(v);
}

void TRegistry::WriteBinaryData(const QString& name, const QByteArray& data)
{
    RegValue v;
    v.name = name;
    v.type = RegDataType::rdBinary;
    v.binary = data;
    writeValue(v);
}

void TRegistry::WriteFloat(const QString& name, double value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    QByteArray data(sizeof bits, '\0');
    qToLittleEndian(bits, data.data());
    WriteBinaryData(name, data);
}

} // namespace qarn::platform
