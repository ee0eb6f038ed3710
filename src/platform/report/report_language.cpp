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

} // namespace qarn::report
