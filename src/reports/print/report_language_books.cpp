#include "reports/print/report_language_books.h"

#include "core/errors.h"
#include "db/phrasebooks/multilingual.h"
#include "platform/report/report_language.h"
#include "reports/report_functions.h"

namespace qarn::reports {

void InstallReportLanguageBooks(std::function<db::TMultilingual*()> source)
{
    if (!source) {
        SetPhraseBookLookup(nullptr);
        report::SetReportLanguage({});
        return;
    }
    auto books = [source]() -> db::TMultilingual* {
        try {
            return source();
        } catch (const core::EQARNError&) {
            return nullptr;
        }
    };
    auto phrase = [books](const QString& bookType, const QString& key) {
        db::TMultilingual* m = books();
        return m ? m->GetValueInBook(bookType, key) : QString();
    };
    SetPhraseBookLookup(phrase);
    report::ReportLanguage language;
    language.phrase = phrase;
    language.longDate = [books](core::DateTime date) {
        db::TMultilingual* m = books();
        if (auto* dates = m ? m->GetCustomBookAs<db::TDateBook>(QStringLiteral("Dates")) : nullptr)
            return dates->GetLongDate(date);
        db::TDateBook english; // the default language's wording without the phrase books
        return english.GetLongDate(date);
    };
    report::SetReportLanguage(std::move(language));
}

} // namespace qarn::reports
