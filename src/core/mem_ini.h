// An INI document held in memory. Sections and keys match without regard to case and keep
// their order and exact spelling; unknown sections survive a load and save; numbers are
// written invariantly and booleans as "1"/"0". A header is a line that starts with "[" and
// ends with "]"; blank and ";" lines are skipped on load.
#pragma once

#include "core/date_time.h"
#include "core/string_list.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace qarn::core {

class MemIni {
public:
    MemIni() = default;
    // A file name is kept for UpdateFile; nothing is read until LoadFromFile.
    explicit MemIni(const QString& fileName) : fileName_(fileName) {}

    const QString& FileName() const { return fileName_; }
    void SetFileName(const QString& name) { fileName_ = name; }

    void SetText(const QString& text);
    void SetStrings(const StringList& lines) { SetText(lines.Text()); }
    // Each section as "[name]", its "key=value" lines, then one empty line; CR LF ends lines.
    QString GetText() const;
    void GetStrings(StringList& lines) const { lines.SetText(GetText()); }
    bool LoadFromFile(const QString& path);
    // Writes to FileName (no-op without one); ANSI text, CR LF.
    bool UpdateFile() const;
    void Clear()
    {
        sections_.clear();
        index_.clear();
    }

    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& ident) const;

    QString ReadString(const QString& section, const QString& ident, const QString& defaultValue) const;
    void WriteString(const QString& section, const QString& ident, const QString& value);
    int ReadInteger(const QString& section, const QString& ident, int defaultValue) const;
    void WriteInteger(const QString& section, const QString& ident, int value);
    // Any integer other than 0 is true; text that is not an integer gives the default.
    bool ReadBool(const QString& section, const QString& ident, bool defaultValue) const;
    void WriteBool(const QString& section, const QString& ident, bool value);
    double ReadFloat(const QString& section, const QString& ident, double defaultValue) const;
    void WriteFloat(const QString& section, const QString& ident, double value);
    DateTime ReadDate(const QString& section, const QString& ident, DateTime defaultValue) const;
    void WriteDate(const QString& section, const QString& ident, DateTime value);
    DateTime ReadDateTime(const QString& section, const QString& ident, DateTime defaultValue) const
    {
        return ReadDate(section, ident, defaultValue);
    }
    void WriteDateTime(const QString& section, const QString& ident, DateTime value) { WriteDate(section, ident, value); }
    // Binary values as hexadecimal text, two digits per byte.
    QByteArray ReadBinaryStream(const QString& section, const QString& ident) const;
    void WriteBinaryStream(const QString& section, const QString& ident, const QByteArray& data);

    QStringList ReadSections() const;
    int SectionCount() const { return static_cast<int>(sections_.size()); }
    // A count of items that each keep a section of their own ("Count" of a list): 0 when absent
    // or negative; more than the sections present is refused (EConvertError naming the section),
    // so that a crafted count never sizes anything.
    int ReadItemCount(const QString& section, const QString& ident) const;
    // Key names of a section, in order.
    QStringList ReadSection(const QString& section) const;
    // "key=value" lines of a section.
    QStringList ReadSectionValues(const QString& section) const;
    void EraseSection(const QString& section);
    void DeleteKey(const QString& section, const QString& ident);

private:
    struct Entry {
        QString key;
        QString value;
        bool hasSeparator = true; // a line without "=" is kept as it was
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
    };
    const Section* findSection(const QString& name) const;
    Section* findSection(const QString& name);
    Section& ensureSection(const QString& name);
    static const Entry* findEntry(const Section& section, const QString& ident);

    void rebuildIndex();

    QString fileName_;
    std::vector<Section> sections_;
    // Section positions by case-folded name: loading and lookups stay linear in the sections.
    QHash<QString, std::size_t> index_;
};

} // namespace qarn::core
