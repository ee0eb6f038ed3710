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
    // The day and month alone ("January 20", "20 de enero").
    std::function<QString(core::DateTime date)> dayMonth;
    // The date's month standing alone ("January", "Enero").
    std::function<QString(core::DateTime date)> monthName;
};

void SetReportLanguage(ReportLanguage language);
const ReportLanguage& CurrentReportLanguage();

// The phrase, or the designed text when no book gives one.
QString ReportPhrase(const QString& book, const QString& key, const QString& designed);
// The English "mmmm d, yyyy" when no language is installed.
QString ReportLongDate(core::DateTime date);
// The English "mmmm d" when no language is installed.
QString ReportDayMonth(core::DateTime date);
// The English "mmmm" when no language is installed.
QString ReportMonthName(core::DateTime date);

// Date formats of data-aware texts and the print date that follow the report language.
inline constexpr const char* LongDateFormat = "longdate";
inline constexpr const char* DayMonthFormat = "daymonth";
inline constexpr const char* MonthFormat = "month";
// The date in the format: one of the three above, or a FormatDateTime pattern.
QString ReportDateText(const QString& format, core::DateTime date);

// The template language's own phrase call, Phrase(book, key, designed text): not a report-language
// function of the registry, so it is there whether or not the program's functions are registered.
inline constexpr const char* PhraseCallName = "Phrase";

} // namespace qarn::report
