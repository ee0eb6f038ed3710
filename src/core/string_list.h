// An ordered list of texts, each with an optional attached object pointer (not owned), with the
// sorted, name=value and comma/delimited-text behaviour the stored formats rely on.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace qarn::core {

enum class Duplicates { dupIgnore, dupAccept, dupError };

class StringList {
public:
    StringList() = default;
    explicit StringList(const QStringList& items);

    int Count() const { return static_cast<int>(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }
    const QString& operator[](int index) const;
    const QString& Strings(int index) const { return (*this)[index]; }
    void SetString(int index, const QString& text);
    void* Objects(int index) const;
    void SetObject(int index, void* object);
    template <typename T> T* ObjectAs(int index) const { return static_cast<T*>(Objects(index)); }

    // Returns the index the text went to (sorted lists insert in order); -1 when ignored as a duplicate.
    int Add(const QString& text) { return AddObject(text, nullptr); }
    int AddObject(const QString& text, void* object);
    void AddStrings(const StringList& other);
    void Insert(int index, const QString& text, void* object = nullptr);
    void Delete(int index);
    void Clear() { items_.clear(); }
    void Exchange(int a, int b);
    void Move(int from, int to);

    int IndexOf(const QString& text) const;
    int IndexOfObject(const void* object) const;
    // Binary search of a sorted list; index is where the text is or would go.
    bool Find(const QString& text, int& index) const;

    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted);
    bool CaseSensitive() const { return caseSensitive_; }
    void SetCaseSensitive(bool value);
    Duplicates DuplicatesMode() const { return duplicates_; }
    void SetDuplicates(Duplicates mode) { duplicates_ = mode; }
    void Sort();
    // Stable sort with a caller's comparison returning <0, 0, >0.
    void CustomSort(const std::function<int(const StringList&, int, int)>& compare);

    // name=value access.
    QChar NameValueSeparator() const { return nameValueSeparator_; }
    void SetNameValueSeparator(QChar c) { nameValueSeparator_ = c; }
    QString Names(int index) const;
    QString ValueFromIndex(int index) const;
    QString Values(const QString& name) const;
    // An empty value deletes the name, as the runtime's list does.
    void SetValue(const QString& name, const QString& value);
    int IndexOfName(const QString& name) const;

    // Lines joined by LineBreak (CR LF by default); reading splits at CR LF, CR or LF.
    QString Text() const;
    void SetText(const QString& text);
    QString LineBreak() const { return lineBreak_; }
    void SetLineBreak(const QString& lb) { lineBreak_ = lb; }

    QChar Delimiter() const { return delimiter_; }
    void SetDelimiter(QChar c) { delimiter_ = c; }
    QChar QuoteChar() const { return quoteChar_; }
    void SetQuoteChar(QChar c) { quoteChar_ = c; }
    bool StrictDelimiter() const { return strictDelimiter_; }
    void SetStrictDelimiter(bool v) { strictDelimiter_ = v; }
    QString DelimitedText() const;
    void SetDelimitedText(const QString& text);
    // DelimitedText with ',' and '"', not strict.
    QString CommaText() const;
    void SetCommaText(const QString& text);

    QStringList toQStringList() const;
    bool LoadFromFile(const QString& path);
    bool SaveToFile(const QString& path) const;

private:
    struct Item {
        QString text;
        void* object = nullptr;
    };
    int compareTexts(const QString& a, const QString& b) const;
    void checkIndex(int index) const;

    std::vector<Item> items_;
    bool sorted_ = false;
    bool caseSensitive_ = false;
    Duplicates duplicates_ = Duplicates::dupIgnore;
    QChar nameValueSeparator_ = QLatin1Char('=');
    QChar delimiter_ = QLatin1Char(',');
    QChar quoteChar_ = QLatin1Char('"');
    bool strictDelimiter_ = false;
    QString lineBreak_ = QStringLiteral("\r\n");
};

// Splits at CR LF, CR or LF; a final line break adds no empty line.
QStringList SplitLines(const QString& text);

// The largest text file (INI, list) read whole into a list.
inline constexpr qint64 kMaxTextListFileBytes = 16LL * 1024 * 1024;
// The text of an INI or list file (what: how messages name it): UTF-8 after a byte-order mark, else ANSI (Latin-1). False when
// it cannot be read; a file that is there but is refused (a pipe, a device, too large) is reported
// through the reporting seam, a missing one is not.
bool LoadTextListFile(const QString& path, QString& text, const QString& what = QStringLiteral("file"));

} // namespace qarn::core
