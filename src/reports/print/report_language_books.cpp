#include "reports/print/report_language_books.h"

#include "core/errors.h"
#include "db/phrasebooks/multilingual.h"
#include "platform/report/report_language.h"
#include "reports/report_functions.h"

#include <QElapsedTimer>

#include <memory>

namespace qarn::reports {

namespace {

// The phrase books, or none for a while after they could not be read: a report asks for
// hundreds of phrases, and an unreachable support server must not be asked for each of them.
class TBooksAccess {
public:
    explicit TBooksAccess(std::function<db::TMultilingual*()> source) : FSource(std::move(source)) {}

    template <typename Use> QString With(Use use)
    {
        if (FFailed && FSinceFailure.elapsed() < kRetryAfterMs)
            return QString();
        try {
            db::TMultilingual* books = FSource();
            FFailed = false;
            return books ? use(*books) : QString();
        } catch (const core::EQARNError&) {
            FFailed = true;
            FSinceFailure.start();
            return QString();
        }
    }

private:
    static constexpr qint64 kRetryAfterMs = 30000;
    std::function<db::TMultilingual*()> FSource;
    bool FFailed = false;
    QElapsedTimer FSinceFailure;
};

} // namespace

void InstallReportLanguageBooks(std::function<db::TMultilingual*()> source)
{
    if (!source) {
        SetPhraseBookLookup(nullptr);
        report::SetReportLanguage({});
        return;
    }
    auto books = std::make_shared<TBooksAccess>(std::move(source));
    auto phrase = [books](const QString& bookType, const QString& key) {
        return books->With([&](db::TMultilingual& m) { return m.GetValueInBook(bookType, key); });
    };
    SetPhraseBookLookup(phrase);
    report::ReportLanguage language;
    language.phrase = phrase;
    // A date in the words of the Dates book, or of the default language without the books.
    auto dateWords = [books](QString (db::TDateBook::*words)(core::DateTime) const) {
        return [books, words](core::DateTime date) {
            const QString text = books->With([&](db::TMultilingual& m) {
                auto* dates = m.GetCustomBookAs<db::TDateBook>(QStringLiteral("Dates"));
                return dates ? (dates->*words)(date) : QString();
            });
            return text.isEmpty() ? (db::TDateBook().*words)(date) : text;
        };
    };
    language.longDate = dateWords(&db::TDateBook::GetLongDate);
    language.dayMonth = dateWords(&db::TDateBook::GetDayMonth);
    language.monthName = dateWords(&db::TDateBook::GetMonthName);
    report::SetReportLanguage(std::move(language));
}

} // namespace qarn::reports
