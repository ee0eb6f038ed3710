// The languages and phrase books the phrase-book database offers, and one book's phrases once
// they have been read.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace qarn::db {

constexpr int DefaultLanguageID = 16;
constexpr int SpanishLanguageID = 13;

class TLanguage {
public:
    TLanguage(int id, const QString& name) : FID(id), FName(name) {}
    int ID() const { return FID; }
    const QString& Name() const { return FName; }

private:
    int FID;
    QString FName;
};

class TLanguageList {
public:
    TLanguage& Add(int aID, const QString& aName);
    void Clear() { FItems.clear(); }
    int Count() const { return static_cast<int>(FItems.size()); }
    // The last entry with the number wins; empty when none.
    QString GetLanguageName(int aID) const;
    // Case-insensitive; the last match wins; -1 when none.
    int GetLanguageID(const QString& aLangName) const;
    // Names with their numbers.
    std::vector<std::pair<QString, int>> GetLanguageNames() const;

private:
    std::vector<std::unique_ptr<TLanguage>> FItems;
};

class TBook {
public:
    TBook(int id, const QString& bookType, bool visible, int language)
        : FID(id), FBookType(bookType), FLanguage(language), FVisible(visible)
    {}
    int ID() const { return FID; }
    const QString& BookType() const { return FBookType; }
    int Language() const { return FLanguage; }
    bool Visible() const { return FVisible; }
    bool DataLoaded() const { return FDataLoaded; }
    QHash<QString, QString>& Data() { return FData; }
    void SetLoaded(QHash<QString, QString> data)
    {
        FData = std::move(data);
        FDataLoaded = true;
    }
    // Empty when the book has no data yet or the key is absent; keys are case-sensitive.
    QString GetValue(const QString& aKey) const { return FData.value(aKey); }

private:
    int FID;
    QString FBookType;
    int FLanguage;
    bool FVisible;
    QHash<QString, QString> FData;
    bool FDataLoaded = false;
};

class TBooks {
public:
    explicit TBooks(const TLanguageList* languages) : FLanguages(languages) {}
    TBook& Add(int aID, const QString& aBookType, bool aVisible, int aLanguage);
    void Clear() { FItems.clear(); }
    int Count() const { return static_cast<int>(FItems.size()); }
    // The last book of the type (case-insensitive) in the named language; null when none.
    TBook* GetBook(const QString& aType, const QString& aLanguage) const;
    int GetBookID(const QString& aType, const QString& aLanguage) const;
    QStringList GetBookTypes() const;
    QStringList GetLanguagesForBookType(const QString& aType) const;

private:
    const TLanguageList* FLanguages;
    std::vector<std::unique_ptr<TBook>> FItems;
};

} // namespace qarn::db
