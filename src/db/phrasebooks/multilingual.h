// The one entry point for report wording: the languages, the phrase books of the database, the
// computed books, and the active language (16 except while a report prints in another one).
#pragma once

#include "db/phrasebooks/custom_books.h"
#include "db/phrasebooks/languages_and_books.h"

namespace qarn::db {

// Where languages, books and book texts come from (the phrase-book database).
class TPhraseBookSource {
public:
    virtual ~TPhraseBookSource() = default;
    virtual void GetLanguages(TLanguageList& aList) = 0;
    virtual void GetBooks(TBooks& aBooks, bool aLoadInvisible) = 0;
    // False when the book's row is gone; the book then stays unloaded.
    virtual bool LoadBookData(TBook& aBook) = 0;
};

class TMultilingual {
public:
    // Reads the languages and visible books (not their texts) once.
    explicit TMultilingual(TPhraseBookSource& source);

    TBooks& Books() { return FBooks; }
    TLanguageList& Languages() { return FLanguages; }
    int ActiveLanguage() const { return FActiveLanguage; }
    void SetActiveLanguage(int language);

    // Never null: the blank book when none matches.
    TBook& GetBook(const QString& aBookType);
    TBook& GetBook(const QString& aBookType, const QString& aLanguage);
    // No fall-back to another language: a missing phrase is an empty text.
    QString GetValueInBook(const QString& aBookType, const QString& aKey);
    // Null when no computed book has that name (case-insensitive).
    TCustomBook* GetCustomBook(const QString& aName);
    template <typename T> T* GetCustomBookAs(const QString& aName) { return dynamic_cast<T*>(GetCustomBook(aName)); }
    QString GetLanguageName(int aID) const { return FLanguages.GetLanguageName(aID); }
    // Reads the languages and visible books again (their database changed); the texts load
    // again on first use. Throws the source's error.
    void Reload();

private:
    TPhraseBookSource& FSource;
    TLanguageList FLanguages;
    TBooks FBooks{&FLanguages};
    TBook FBlankBook{0, QString(), true, 0};
    int FActiveLanguage = -1;
    QString FActiveLanguageName;
};

// The program-wide instance over the phrase-book database, made on first use.
TMultilingual& Multilingual();
// Has the program-wide instance read its books again, when it has been made (its database
// changed); a failure is reported, naming the database.
void ReloadMultilingual();

} // namespace qarn::db
