// The wording a template prints in the report language of the run: phrases of the phrase books
// and written-out dates. The program installs its phrase books; without them, and for a phrase a
// book lacks, a template prints the English text it was designed with.
#pragma once

#include "core/date_time.h"

#include <QString>
#include <functional>

namespace qarn::report {

struct ReportLanguage {
    // The phrase of the key in the book of the active language; empty when there is none.
    std::function<QString(const QString& book, const QString& key)> phrase;
    // A date written out in the active language ("January 5, 2026", "5 de enero de 2026").
    std::function<QString(core::DateTime date)> longDate;
};

void SetReportLanguage(ReportLanguage language);
const ReportLanguage& CurrentReportLanguage();

// The phrase, or the designed text when no book gives one.
QString ReportPhrase(const QString& book, const QString& key, const QString& designed);
// The English "mmmm d, yyyy" when no language is installed.
QString ReportLongDate(core::DateTime date);

// The template language's own phrase call, Phrase(book, key, designed text): not a report-language
// function of the registry, so it is there whether or not the program's functions are registered.
inline constexpr const char* PhraseCallName = "Phrase";

} // namespace qarn::report
