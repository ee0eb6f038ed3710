#include "platform/registry/registry_ini_file.h"

namespace qarn::platform {

TRegistryIniFile::TRegistryIniFile(RegRoot root, const QString& key, bool readOnly) : reg_(root, readOnly)
{
    if (!reg_.ReadOnly()) {
        RegistryHive::of(root).beginBatch();
        batching_ = true;
    }
    if (!reg_.OpenKey(QStringLiteral("\\") + NormaliseKeyPath(key), !reg_.ReadOnly()))
        reg_.PositionAt(QStringLiteral("\\") + NormaliseKeyPath(key));
}

TRegistryIniFile::~TRegistryIniFile()
{
    if (batching_)
        RegistryHive::of(reg_.RootKey()).endBatch();
}

TRegistryIniFile::TRegistryIniFile(TRegistryIniFile&& other) noexcept : reg_(other.reg_), batching_(other.batching_)
{
    other.batching_ = false;
}

template <typename F> auto TRegistryIniFile::inSection(const QString& section, bool create, F f) const
{
    const QString saved = QStringLiteral("\\") + reg_.CurrentPath();
    struct Restore {
        TRegistry& reg;
        QString path;
        ~Restore() { reg.PositionAt(path); }
    } restore{reg_, saved};
    if (!section.isEmpty()) {
        if (!create || !reg_.OpenKey(section, true))
            reg_.PositionAt(section);
    }
    return f(reg_);
}

bool TRegistryIniFile::SectionExists(const QString& section) const { return reg_.KeyExists(section); }

bool TRegistryIniFile::ValueExists(const QString& section, const QString& ident) const
{
    return inSection(section, false, [&](TRegistry& r) { return r.ValueExists(ident); });
}

QStringList TRegistryIniFile::ReadSections() const { return reg_.GetKeyNames(); }

QStringList TRegistryIniFile::ReadSection(const QString& section) const
{
    return inSection(section, false, [&](TRegistry& r) { return r.GetValueNames(); });
}

void TRegistryIniFile::EraseSection(const QString& section)
{
    if (reg_.KeyExists(section))
        reg_.DeleteKey(section);
}

void TRegistryIniFile::DeleteKey(const QString& section, const QString& ident)
{
    inSection(section, false, [&](TRegistry& r) {
        if (r.ValueExists(ident))
            r.DeleteValue(ident);
        return 0;
    });
}

QString TRegistryIniFile::ReadString(const QString& section, const QString& ident, const QString& defaultValue) const
{
    return inSection(section, false, [&](TRegistry& r) {
        const RegDataType type = r.GetDataType(ident);
        if (type == RegDataType::rdString || type == RegDataType::rdExpandString)
            return r.ReadString(ident);
        if (type == RegDataType::rdInteger)
            return QString::number(r.ReadInteger(ident));
        if (type != RegDataType::rdUnknown)
            LogWrongRegistryType(r.CurrentPath(), ident);
        return defaultValue;
    });
}

void TRegistryIniFile::WriteString(const QString& section, const QString& ident, const QString& value)
{
    inSection(section, true, [&](TRegistry& r) {
        r.WriteString(ident, value);
        return 0;
    });
}

int TRegistryIniFile::ReadInteger(const QString& section, const QString& ident, int defaultValue) const
{
    return inSection(section, false, [&](TRegistry& r) {
        const RegDataType type = r.GetDataType(ident);
        if (type == RegDataType::rdInteger)
            return static_cast<int>(r.ReadInteger(ident));
        if (type == RegDataType::rdString || type == RegDataType::rdExpandString) {
            bool ok = false;
            const QString text = r.ReadString(ident).trimmed();
            int value = text.toInt(&ok);
            if (!ok && text.startsWith(QLatin1Char('$')))
                value = text.mid(1).toInt(&ok, 16);
            return ok ? value : defaultValue;
        }
        if (type != RegDataType::rdUnknown)
            LogWrongRegistryType(r.CurrentPath(), ident);
        return defaultValue;
    });
}

void TRegistryIniFile::WriteInteger(const QString& section, const QString& ident, int value)
{
    WriteString(section, ident, QString::number(value));
}

bool TRegistryIniFile::ReadBool(const QString& section, const QString& ident, bool defaultValue) const
{
    return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

void TRegistryIniFile::WriteBool(const QString& section, const QString& ident, bool value)
{
    WriteString(section, ident, value ? QStringLiteral("1") : QStringLiteral("0"));
}

double TRegistryIniFile::ReadFloat(const QString& section, const QString& ident, double defaultValue) const
{
    return inSection(section, false, [&](TRegistry& r) {
        if (!r.ValueExists(ident))
            return defaultValue;
        try {
            return r.ReadFloat(ident);
        } catch (const ERegistryException&) {
            LogWrongRegistryType(r.CurrentPath(), ident);
            return defaultValue;
        }
    });
}

void TRegistryIniFile::WriteFloat(const QString& section, const QString& ident, double value)
{
    inSection(section, true, [&](TRegistry& r) {
        r.WriteFloat(ident, value);
        return 0;
    });
}

QByteArray TRegistryIniFile::ReadBinaryStream(const QString& section, const QString& ident) const
{
    return inSection(section, false,
                     [&](TRegistry& r) { return r.GetDataType(ident) == RegDataType::rdBinary ? r.ReadBinaryData(ident) : QByteArray(); });
}

void TRegistryIniFile::WriteBinaryStream(const QString& section, const QString& ident, const QByteArray& data)
{
    inSection(section, true, [&](TRegistry& r) {
        r.WriteBinaryData(ident, data);
        return 0;
    });
}

void WriteStringsToRegSection(TRegistryIniFile& reg, const QString& section, const QStringList& list)
{
    reg.EraseSection(section);
    reg.WriteInteger(section, QStringLiteral("Count"), static_cast<int>(list.size()));
    for (qsizetype i = 0; i < list.size(); ++i)
        reg.WriteString(section, QStringLiteral("Item%1").arg(i), list.at(i));
}

QStringList ReadStringsFromRegSection(const TRegistryIniFile& reg, const QString& section)
{
    QStringList list;
    const int count = reg.ReadInteger(section, QStringLiteral("Count"), 0);
    for (int i = 0; i < count; ++i) {
        const QString item = reg.ReadString(section, QStringLiteral("Item%1").arg(i), QString());
        if (!item.isEmpty())
            list << item;
    }
    return list;
}

} // namespace qarn::platform
