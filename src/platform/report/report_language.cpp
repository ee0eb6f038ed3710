#include "platform/report/report_language.h"

#include "core/format.h"

namespace qarn::report {

namespace {
ReportLanguage& installed()
{
    static ReportLanguage language;
    return language;
}
} // namespace

void SetReportLanguage(ReportLanguage language) { installed() = std::move(language); }

const ReportLanguage& CurrentReportLanguage() { return installed(); }

QString ReportPhrase(const QString& book, const QString& key, const QString& designed)
{
    const ReportLanguage& l = installed();
    if (!l.phrase)
        return designed;
    const QString text = l.phrase(book, key);
    return text.isEmpty() ? designed : text;
}

QString ReportLongDate(core::DateTime date)
{
    const ReportLanguage& l = installed();
    return l.longDate ? l.longDate(date) : core::FormatDateTime(QStringLiteral("mmmm d, yyyy"), date);
}

QString ReportDayMonth(core::DateTime date)
{
    const ReportLanguage& l = installed();
    return l.dayMonth ? l.dayMonth(date) : core::FormatDateTime(QStringLiteral("mmmm d"), date);
}

QString ReportMonthName(core::DateTime date)
{
    const ReportLanguage& l = installed();
    return l.monthName ? l.monthName(date) : core::FormatDateTime(QStringLiteral("mmmm"), date);
}

QString ReportDateText(const QString& format, core::DateTime date)
{
    if (format.compare(QLatin1String(LongDateFormat), Qt::CaseInsensitive) == 0)
        return ReportLongDate(date);
    if (format.compare(QLatin1String(DayMonthFormat), Qt::CaseInsensitive) == 0)
        return ReportDayMonth(date);
    if (format.compare(QLatin1String(MonthFormat), Qt::CaseInsensitive) == 0)
        return ReportMonthName(date);
    return core::FormatDateTime(format, date);
}

} // namespace qarn::report
