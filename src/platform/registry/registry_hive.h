// The file-backed stores that stand in for the per-user and per-machine settings registry: one
// text file per root under the XDG config folders, loaded on first use, written atomically.
#pragma once

#include "core/regular_file.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <map>
#include <mutex>
#include <vector>

namespace qarn::platform {

enum class RegRoot { CurrentUser, LocalMachine };

enum class RegDataType { rdUnknown, rdString, rdExpandString, rdInteger, rdBinary };

struct RegValue {
    QString name; // exact spelling; "" is the key's default value
    RegDataType type = RegDataType::rdString;
    QString text;       // rdString, rdExpandString
    qint32 integer = 0; // rdInteger
    QByteArray binary;  // rdBinary
};

// Folders of the two stores. By default the per-user store is the user's XDG config folder and
// the per-machine store the first system XDG config folder, each followed by "Kestrel Forge".
// Tests point both at temporary folders; an empty text returns to the default.
void SetRegistryFolders(const QString& userFolder, const QString& machineFolder);
QString RegistryFolder(RegRoot root);
// The file that holds a root's keys.
QString RegistryFile(RegRoot root);

// One root's keys, shared by every registry object of the process. Key paths are given without
// a leading backslash and compared without regard to case, as the platform registry does.
class RegistryHive {
public:
    static RegistryHive& of(RegRoot root);

    bool keyExists(const QString& path);
    // Changes reach the file at once (or at the end of a batch). When the file cannot be written,
    // or was there but could not be read, a change holds for the session only and the first
    // such write says so through the reporting seam.
    // Creates the key and its missing parents.
    bool createKey(const QString& path);
    // Removes the key with all its sub-keys and values.
    bool deleteKey(const QString& path);
    QStringList subKeyNames(const QString& path);
    QStringList valueNames(const QString& path);
    bool findValue(const QString& path, const QString& name, RegValue& out);
    bool setValue(const QString& path, const RegValue& value);
    bool deleteValue(const QString& path, const QString& name);

    // Writes between the two calls reach the file once, at the outermost end.
    void beginBatch();
    bool endBatch();

private:
    explicit RegistryHive(RegRoot root) : root_(root) {}
    struct Key {
        QString path; // exact spelling of the full path
        std::vector<RegValue> values;
    };
    void refresh(); // reloads when the file changed on disk or the folder moved
    // Moves a settings file too large (or not readable) aside, keeping its database connection
    // where it can be read; false (with why in unreadable_) when it cannot be moved.
    bool setAside(const QString& file, core::TFileRefusal why);
    static QString readConnectionSections(const QString& file);
    // Takes the keys of a settings text (file names it in warnings).
    void load(const QString& text, const QString& file);
    bool save(); // atomic write of the whole store (deferred inside a batch)
    bool writeFile();
    // A failed write is said once (through the reporting seam) until a write succeeds again.
    bool saveFailed(const QString& reason);
    Key* find(const QString& path);
    Key& ensure(const QString& path);

    RegRoot root_;
    std::recursive_mutex mutex_;
    std::map<QString, Key> keys_; // by lower-case path
    QString loadedFile_;
    QDateTime loadedStamp_;
    qint64 loadedSize_ = -1;
    int batchDepth_ = 0;
    bool dirty_ = false;
    // Why the file there could not be read (a folder, a pipe, too large); it is then never
    // written over, since what it holds was not read.
    QString unreadable_;
    bool saveFailureSaid_ = false;
};

// Whether the user's settings file was set aside this session without its database connection:
// which client database the adviser works with is then not known.
bool UserConnectionSettingsLost();
// The value of the program's Database key that keeps it for later starts, until the adviser
// chooses a database.
inline const QString kConnectionSettingsUnknownValue = QStringLiteral("ConnectionSettingsUnknown");
// The adviser has chosen the database since.
void ForgetUserConnectionSettingsLost();

// The largest settings file read; a larger one is not read and not written over.
inline constexpr qint64 kMaxRegistryFileBytes = 16LL * 1024 * 1024;

// Normalises "\A\B\" to "A\B".
QString NormaliseKeyPath(const QString& path);

} // namespace qarn::platform
