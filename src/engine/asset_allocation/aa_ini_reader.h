// Reading of questionnaire files and configuration texts, which come from outside: the text is
// checked line by line, and a value that cannot be what its key needs is an error naming the
// line, never a silent default or a crash.
#pragma once

#include "core/errors.h"
#include "core/mem_ini.h"

#include <QHash>

namespace qarn::engine::asset_allocation {

QARN_DECLARE_ERROR(EAAQuestionnaireFileError, core::EQARNError);

class TAAIniReader {
public:
    // aSource names the text in messages (a file name, or the database row it came from).
    // Throws EAAQuestionnaireFileError for a line that is no section header, key=value line,
    // comment or blank.
    TAAIniReader(const QString& aText, const QString& aSource);
    // The bytes of a file: UTF-8 after a byte-order mark, else Latin-1.
    static QString DecodeFileBytes(const QByteArray& aBytes);

    const core::MemIni& Ini() const { return FIni; }
    bool SectionExists(const QString& aSection) const { return FIni.SectionExists(aSection); }
    bool ValueExists(const QString& aSection, const QString& aKey) const { return FIni.ValueExists(aSection, aKey); }

    QString ReadString(const QString& aSection, const QString& aKey, const QString& aDefault) const;
    // URL-encoded text.
    QString ReadEncoded(const QString& aSection, const QString& aKey, const QString& aDefault = {}) const;
    QStringList ReadEncodedLines(const QString& aSection, const QString& aKey) const;
    int ReadInteger(const QString& aSection, const QString& aKey, int aDefault) const;
    bool ReadBool(const QString& aSection, const QString& aKey, bool aDefault) const;
    double ReadFloat(const QString& aSection, const QString& aKey, double aDefault) const;
    // An enumeration ordinal; outside 0..count-1 reads as 0.
    template <typename E> E ReadOrdinal(const QString& aSection, const QString& aKey, E aDefault, int aCount) const
    {
        const int v = ReadInteger(aSection, aKey, static_cast<int>(aDefault));
        return static_cast<E>(v >= 0 && v < aCount ? v : 0);
    }
    // A count of items whose sections follow: 0 .. MaxItems.
    int ReadCount(const QString& aSection, const QString& aKey, int aDefault) const;
    QByteArray ReadBinary(const QString& aSection, const QString& aKey) const;
    // Throws when the section an earlier count promised is missing.
    void RequireSection(const QString& aSection, const QString& aCountSection) const;

    // Throws EAAQuestionnaireFileError naming the line of the key (or of its section).
    [[noreturn]] void Fail(const QString& aSection, const QString& aKey, const QString& aWhat) const;

    static constexpr int MaxItems = 100000;

private:
    [[noreturn]] void failAtLine(int aLine, const QString& aWhat) const;
    int lineOf(const QString& aSection, const QString& aKey) const;

    core::MemIni FIni;
    QString FSource;
    // First line of each section ("section") and key ("section\nkey"), lower case.
    QHash<QString, int> FLines;
};

// Multi-line texts as the file keeps them: one text with line breaks.
QString JoinLines(const QStringList& aLines);
QStringList SplitToLines(const QString& aText);

} // namespace qarn::engine::asset_allocation
