#include "platform/registry/registry_hive.h"

#include "core/mem_ini.h"
#include "core/private_files.h"
#include "core/regular_file.h"
#include "core/reporter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <spdlog/spdlog.h>

#include <atomic>

namespace qarn::platform {

namespace {

std::atomic<bool> g_userConnectionLost{false};
std::mutex g_folderMutex;
QString g_userFolder;
QString g_machineFolder;

const QLatin1String kMakerFolder("Kestrel Forge");
// The deepest key path the registry keeps (the platform registry's own limit).
constexpr int kMaxKeyDepth = 512;

// Stored names and texts keep "%", "=" and control characters out of the line structure.
QString escapeText(const QString& text, bool isName)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool special = c == QLatin1Char('%') || c.unicode() < 32 || c.unicode() == 127 || (isName && c == QLatin1Char('=')) ||
                             (isName && i == 0 &&
                              (c == QLatin1Char(' ') || c == QLatin1Char(';') || c == QLatin1Char('[') || c == QLatin1Char('@')));
        if (special)
            out += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            out += c;
    }
    return out;
}

QString unescapeText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('%') && i + 2 < text.size()) {
            bool ok = false;
            const int code = text.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                out += QChar(code);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

QString encodeName(const QString& name) { return name.isEmpty() ? QStringLiteral("@") : escapeText(name, true); }

QString decodeName(const QString& stored) { return stored == QLatin1String("@") ? QString() : unescapeText(stored); }

QString encodeValue(const RegValue& v)
{
    switch (v.type) {
    case RegDataType::rdInteger: return QStringLiteral("dword:") + QString::number(v.integer);
    case RegDataType::rdBinary: return QStringLiteral("hex:") + QString::fromLatin1(v.binary.toHex());
    case RegDataType::rdExpandString: return QStringLiteral("expand:") + escapeText(v.text, false);
    default: return QStringLiteral("sz:") + escapeText(v.text, false);
    }
}

bool decodeValue(const QString& stored, RegValue& v)
{
    const qsizetype colon = stored.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return false;
    const QString tag = stored.left(colon);
    const QString payload = stored.mid(colon + 1);
    if (tag == QLatin1String("sz")) {
        v.type = RegDataType::rdString;
        v.text = unescapeText(payload);
    } else if (tag == QLatin1String("expand")) {
        v.type = RegDataType::rdExpandString;
        v.text = unescapeText(payload);
    } else if (tag == QLatin1String("dword")) {
        bool ok = false;
        v.type = RegDataType::rdInteger;
        v.integer = payload.toInt(&ok);
        if (!ok)
            return false;
    } else if (tag == QLatin1String("hex")) {
        v.type = RegDataType::rdBinary;
        v.binary = QByteArray::fromHex(payload.toLatin1());
    } else {
        return false;
    }
    return true;
}

} // namespace

QString NormaliseKeyPath(const QString& path)
{
    QStringList parts;
    for (const QString& part : path.split(QLatin1Char('\\'), Qt::SkipEmptyParts))
        parts << part;
    return parts.join(QLatin1Char('\\'));
}

void SetRegistryFolders(const QString& userFolder, const QString& machineFolder)
{
    std::lock_guard lock(g_folderMutex);
    g_userFolder = userFolder;
    g_machineFolder = machineFolder;
}

bool UserConnectionSettingsLost() { return g_userConnectionLost; }

void ForgetUserConnectionSettingsLost() { g_userConnectionLost = false; }

QString RegistryFolder(RegRoot root)
{
    {
        std::lock_guard lock(g_folderMutex);
        const QString& chosen = root == RegRoot::CurrentUser ? g_userFolder : g_machineFolder;
        if (!chosen.isEmpty())
            return chosen;
    }
    const QStringList dirs = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    QString base;
    if (root == RegRoot::CurrentUser)
        base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    else
        base = dirs.size() > 1 ? dirs.at(1) : QStringLiteral("/etc/xdg");
    return QDir(base).filePath(kMakerFolder);
}

QString RegistryFile(RegRoot root)
{
    return QDir(RegistryFolder(root))
        .filePath(root == RegRoot::CurrentUser ? QStringLiteral("user-registry.ini") : QStringLiteral("machine-registry.ini"));
}

RegistryHive& RegistryHive::of(RegRoot root)
{
    static RegistryHive user(RegRoot::CurrentUser);
    static RegistryHive machine(RegRoot::LocalMachine);
    return root == RegRoot::CurrentUser ? user : machine;
}

void RegistryHive::refresh()
{
    if (dirty_)
        return; // unsaved writes of a batch stay until it ends
    const QString file = RegistryFile(root_);
    const QFileInfo info(file);
    const QDateTime stamp = info.exists() ? info.lastModified() : QDateTime();
    const qint64 size = info.exists() ? info.size() : -1;
    if (file == loadedFile_ && stamp == loadedStamp_ && size == loadedSize_)
        return;
    keys_.clear();
    unreadable_.clear();
    loadedFile_ = file;
    loadedStamp_ = stamp;
    loadedSize_ = size;
    if (!info.exists() && !info.isSymLink())
        return;
    // Read by the rule for every file the program is given: a pipe here held the start for ever
    // in open(), and a gigabyte file took gigabytes.
    QByteArray bytes;
    core::TFileRefusal why = core::TFileRefusal::frNone;
    if (!core::TryReadRegularFile(file, kMaxRegistryFileBytes, QStringLiteral("settings file"), bytes, unreadable_, &why)) {
        if ((why == core::TFileRefusal::frTooLarge || why == core::TFileRefusal::frUnreadable) && setAside(file, why))
            return;
        if (why == core::TFileRefusal::frMissing)
            unreadable_.clear(); // a dangling link: written as a new file
        else
            spdlog::warn("{}", unreadable_.toStdString());
        return;
    }
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.mid(3);
    load(QString::fromUtf8(bytes), file);
}

void RegistryHive::load(const QString& text, const QString& file)
{
    core::MemIni ini;
    ini.SetText(text);
    for (const QString& section : ini.ReadSections()) {
        const QString norm = NormaliseKeyPath(section);
        if (norm.count(QLatin1Char('\\')) >= kMaxKeyDepth) {
            spdlog::warn("Registry key of more than {} levels skipped in {}", kMaxKeyDepth, file.toStdString());
            continue;
        }
        Key& key = ensure(norm);
        for (const QString& line : ini.ReadSectionValues(section)) {
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            if (eq < 0)
                continue;
            RegValue v;
            v.name = decodeName(line.left(eq));
            if (decodeValue(line.mid(eq + 1), v))
                key.values.push_back(v);
            else // read as absent, so as the reader's default
                spdlog::warn("Registry value {}\\{} in {} cannot be read; its default is used", norm.toStdString(), v.name.toStdString(),
                             file.toStdString());
        }
    }
}

QString RegistryHive::readConnectionSections(const QString& file)
{
    // Line by line, keeping only the database connection's keys (a few lines in any real file):
    // what names the client database is not lost with the rest.
    constexpr qint64 kMaxLine = 64 * 1024;
    constexpr qsizetype kMaxKept = 1024 * 1024;
    const QString prefix = NormaliseKeyPath(kProgramRegistryKey + QStringLiteral("\\Database")).toLower();
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    QString kept;
    bool keeping = false;
    constexpr qint64 kMaxScanned = 256LL * 1024 * 1024; // a file of gigabytes is not read to its end
    while (!in.atEnd() && kept.size() < kMaxKept && in.pos() < kMaxScanned) {
        const QString line = QString::fromUtf8(in.readLine(kMaxLine)).trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QString key = NormaliseKeyPath(line.mid(1, line.size() - 2)).toLower();
            keeping = key == prefix || key.startsWith(prefix + QLatin1Char('\\'));
        }
        if (keeping)
            kept += line + QLatin1Char('\n');
    }
    return kept;
}

bool RegistryHive::setAside(const QString& file, core::TFileRefusal why)
{
    // A file that is no settings (more than settings ever take, or one this user cannot read): kept
    // under a name of its own for whoever wants to look into it, and the settings start from their
    // defaults and are saved again, all but the database connection when it can be read: the
    // clients' database must not change because the rest could not be read.
    const bool large = why == core::TFileRefusal::frTooLarge;
    const QString suffix = large ? QStringLiteral(".too-large") : QStringLiteral(".unreadable");
    QString aside = file + suffix;
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = file + suffix + QString::number(n);
    const QString connection = readConnectionSections(file);
    if (!QFile::rename(file, aside)) {
        unreadable_ += QStringLiteral(" Move it aside (for example rename it to \"%1\") so that settings start from their defaults "
                                      "and are saved again.")
                           .arg(QFileInfo(aside).fileName());
        spdlog::warn("{}", unreadable_.toStdString());
        return false;
    }
    const QString what = large ? QStringLiteral("is larger than %1 MB, far more than settings take, so it was not read")
                                     .arg(kMaxRegistryFileBytes / (1024 * 1024))
                               : QStringLiteral("cannot be read by this user, so it was not read");
    unreadable_.clear();
    loadedStamp_ = QDateTime();
    loadedSize_ = -1;
    if (!connection.isEmpty())
        load(connection, file);
    const bool kept = !keys_.empty();
    if (kept) {
        writeFile(); // the next start finds the connection too
    } else if (root_ == RegRoot::CurrentUser) {
        g_userConnectionLost = true;
        // Written down, so that the next start knows it too: the settings saved meanwhile name
        // only the default database, until the adviser chooses one.
        ensure(NormaliseKeyPath(kProgramRegistryKey + QStringLiteral("\\Database")))
            .values.push_back(RegValue{kConnectionSettingsUnknownValue, RegDataType::rdString, QStringLiteral("1"), 0, {}});
        writeFile();
    }
    const QString text =
        QStringLiteral("The settings file \"%1\" %2. It is kept as \"%3\". ").arg(file, what, aside) +
        (kept ? QStringLiteral("The database connection settings were read from it and kept, so the program works with the same "
                               "client database; all other settings start from their defaults and are saved as usual.")
              : QStringLiteral("The program starts from default settings, the database connection too, and saves them as usual: "
                               "if your clients are in another database than the default one, choose it under Setup > DB "
                               "Connection."));
    spdlog::warn("{}", text.toStdString());
    core::reportWarning(QStringLiteral("LIN"), text);
    return true;
}

void RegistryHive::beginBatch()
{
    std::lock_guard lock(mutex_);
    ++batchDepth_;
}

bool RegistryHive::endBatch()
{
    std::lock_guard lock(mutex_);
    if (batchDepth_ > 0 && --batchDepth_ == 0 && dirty_)
        return writeFile();
    return true;
}

bool RegistryHive::save()
{
    if (batchDepth_ > 0) {
        dirty_ = true;
        return true;
    }
    // A store that cannot be written keeps the change for the session; writeFile said why once.
    writeFile();
    return true;
}

bool RegistryHive::saveFailed(const QString& reason)
{
    spdlog::warn("{}", reason.toStdString());
    if (!saveFailureSaid_) {
        saveFailureSaid_ = true;
        core::reportWarning(QStringLiteral("LIN"),
                            reason + QStringLiteral(" Settings changed now last until the program ends; they are not saved."));
    }
    return false;
}

bool RegistryHive::writeFile()
{
    dirty_ = false;
    const QString file = RegistryFile(root_);
    if (!unreadable_.isEmpty() && file == loadedFile_)
        return saveFailed(unreadable_ + QStringLiteral(" Remove or rename it so that settings can be saved."));
    QString text;
    for (const auto& [lower, key] : keys_) {
        text += QLatin1Char('[') + key.path + QLatin1String("]\n");
        for (const RegValue& v : key.values)
            text += encodeName(v.name) + QLatin1Char('=') + encodeValue(v) + QLatin1Char('\n');
        text += QLatin1Char('\n');
    }
    const QString folder = QFileInfo(file).absolutePath();
    if (!core::MakePrivatePath(folder))
        return saveFailed(QStringLiteral("The settings cannot be saved: the folder \"%1\" cannot be made.").arg(folder));
    core::PrivateSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return saveFailed(QStringLiteral("The settings cannot be saved to \"%1\": %2.").arg(file, out.errorString()));
    out.write(text.toUtf8());
    if (!out.commit())
        return saveFailed(QStringLiteral("The settings cannot be saved to \"%1\": %2.").arg(file, out.errorString()));
    saveFailureSaid_ = false;
    const QFileInfo info(file);
    loadedFile_ = file;
    loadedStamp_ = info.lastModified();
    loadedSize_ = info.size();
    return true;
}

RegistryHive::Key* RegistryHive::find(const QString& path)
{
    const auto it = keys_.find(NormaliseKeyPath(path).toLower());
    return it == keys_.end() ? nullptr : &it->second;
}

RegistryHive::Key& RegistryHive::ensure(const QString& path)
{
    // Every ancestor exists too; made from the top down in one pass (a recursion per level was
    // quadratic in the depth and ran out of stack on a crafted path).
    const QString norm = NormaliseKeyPath(path);
    Key* key = nullptr;
    qsizetype end = 0;
    do {
        end = norm.indexOf(QLatin1Char('\\'), end + 1);
        const QString prefix = end < 0 ? norm : norm.left(end);
        auto [it, inserted] = keys_.try_emplace(prefix.toLower());
        if (inserted)
            it->second.path = prefix;
        key = &it->second;
    } while (end >= 0);
    return *key;
}

bool RegistryHive::keyExists(const QString& path)
{
    std::lock_guard lock(mutex_);
    refresh();
    return NormaliseKeyPath(path).isEmpty() || find(path) != nullptr;
}

bool RegistryHive::createKey(const QString& path)
{
    std::lock_guard lock(mutex_);
    refresh();
    if (NormaliseKeyPath(path).isEmpty() || find(path))
        return true;
    if (NormaliseKeyPath(path).count(QLatin1Char('\\')) >= kMaxKeyDepth)
        return false;
    ensure(path);
    return save();
}

bool RegistryHive::deleteKey(const QString& path)
{
    std::lock_guard lock(mutex_);
    refresh();
    const QString lower = NormaliseKeyPath(path).toLower();
    if (lower.isEmpty() || !keys_.count(lower))
        return false;
    const QString prefix = lower + QLatin1Char('\\');
    for (auto it = keys_.begin(); it != keys_.end();) {
        if (it->first == lower || it->first.startsWith(prefix))
            it = keys_.erase(it);
        else
            ++it;
    }
    return save();
}

QStringList RegistryHive::subKeyNames(const QString& path)
{
    std::lock_guard lock(mutex_);
    refresh();
    const QString lower = NormaliseKeyPath(path).toLower();
    const QString prefix = lower.isEmpty() ? QString() : lower + QLatin1Char('\\');
    QStringList names;
    for (const auto& [k, key] : keys_) {
        if (!k.startsWith(prefix) || k == lower)
            continue;
        const QString rest = key.path.mid(prefix.size());
        if (!rest.isEmpty() && !rest.contains(QLatin1Char('\\')))
            names << rest;
    }
    return names;
}

QStringList RegistryHive::valueNames(const QString& path)
{
    std::lock_guard lock(mutex_);
    refresh();
    QStringList names;
    if (const Key* key = find(path))
        for (const RegValue& v : key->values)
            names << v.name;
    return names;
}

bool RegistryHive::findValue(const QString& path, const QString& name, RegValue& out)
{
    std::lock_guard lock(mutex_);
    refresh();
    const Key* key = find(path);
    if (!key)
        return false;
    for (const RegValue& v : key->values)
        if (v.name.compare(name, Qt::CaseInsensitive) == 0) {
            out = v;
            return true;
        }
    return false;
}

bool RegistryHive::setValue(const QString& path, const RegValue& value)
{
    std::lock_guard lock(mutex_);
    refresh();
    Key& key = ensure(path);
    for (RegValue& v : key.values)
        if (v.name.compare(value.name, Qt::CaseInsensitive) == 0) {
            const QString keptName = v.name;
            v = value;
            v.name = keptName;
            return save();
        }
    key.values.push_back(value);
    return save();
}

bool RegistryHive::deleteValue(const QString& path, const QString& name)
{
    std::lock_guard lock(mutex_);
    refresh();
    Key* key = find(path);
    if (!key)
        return false;
    for (auto it = key->values.begin(); it != key->values.end(); ++it)
        if (it->name.compare(name, Qt::CaseInsensitive) == 0) {
            key->values.erase(it);
            return save();
        }
    return false;
}

} // namespace qarn::platform
