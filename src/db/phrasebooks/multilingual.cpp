#include "db/phrasebooks/multilingual.h"

#include "core/errors.h"
#include "core/reporter.h"
#include "db/phrasebooks/languages_database.h"

namespace qarn::db {

TMultilingual::TMultilingual(TPhraseBookSource& source) : FSource(source)
{
    FSource.GetLanguages(FLanguages);
    FSource.GetBooks(FBooks, false);
    SetActiveLanguage(DefaultLanguageID);
    registerBuiltInCustomBooks();
}

void TMultilingual::Reload()
{
    FSource.GetLanguages(FLanguages);
    FSource.GetBooks(FBooks, false);
    FActiveLanguageName = FLanguages.GetLanguageName(FActiveLanguage);
}

void TMultilingual::SetActiveLanguage(int language)
{
    if (language == FActiveLanguage)
        return;
    FActiveLanguage = language;
    FActiveLanguageName = FLanguages.GetLanguageName(language);
}

TBook& TMultilingual::GetBook(const QString& aBookType) { return GetBook(aBookType, FActiveLanguageName); }

TBook& TMultilingual::GetBook(const QString& aBookType, const QString& aLanguage)
{
    TBook* book = FBooks.GetBook(aBookType, aLanguage);
    return book ? *book : FBlankBook;
}

QString TMultilingual::GetValueInBook(const QString& aBookType, const QString& aKey)
{
    TBook* book = FBooks.GetBook(aBookType, FActiveLanguageName);
    if (!book)
        return QString();
    if (!book->DataLoaded())
        FSource.LoadBookData(*book);
    return book->GetValue(aKey);
}

TCustomBook* TMultilingual::GetCustomBook(const QString& aName)
{
    for (auto& book : CustomBooks()) {
        if (book->Name().compare(aName, Qt::CaseInsensitive) == 0) {
            book->SetLanguage(FActiveLanguage);
            return book.get();
        }
    }
    return nullptr;
}

namespace {
TMultilingual* made = nullptr;
}

TMultilingual& Multilingual()
{
    static TMultilingual instance(dmLanguages());
    made = &instance;
    return instance;
}

void ReloadMultilingual()
{
    if (!made)
        return;
    try {
        made->Reload();
    } catch (const core::EQARNError& e) {
        core::reportError(QStringLiteral("LIN"), e.message());
    }
}

} // namespace qarn::db
