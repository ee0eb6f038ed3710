#include "db/phrasebooks/custom_books.h"

#include "core/format.h"
#include "core/number_text.h"
#include "db/phrasebooks/languages_and_books.h"

#include <cmath>

namespace qarn::db {

namespace {

std::vector<TCustomBookClass>& classes()
{
    static std::vector<TCustomBookClass> registered;
    return registered;
}

const char* const kSpanishMonths[] = {"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                                      "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};

} // namespace

void RegisterCustomBooks(const std::vector<TCustomBookClass>& more) { classes().insert(classes().end(), more.begin(), more.end()); }

std::vector<std::unique_ptr<TCustomBook>>& CustomBooks()
{
    static std::vector<std::unique_ptr<TCustomBook>> books = [] {
        std::vector<std::unique_ptr<TCustomBook>> made;
        for (const auto& make : classes())
            made.push_back(make());
        return made;
    }();
    return books;
}

void registerBuiltInCustomBooks()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterCustomBooks({[] { return std::make_unique<TDateBook>(); }, [] { return std::make_unique<TYearsDescripBook>(); }});
}

QString TDateBook::GetLongDate(core::DateTime aDate) const
{
    if (Language() == SpanishLanguageID) {
        const core::YearMonthDay ymd = core::DecodeDate(aDate);
        return core::Format(QStringLiteral("%d de %s de %d"), {ymd.day, QString::fromUtf8(kSpanishMonths[ymd.month - 1]), ymd.year});
    }
    return core::FormatDateTime(QStringLiteral("mmmm d, yyyy"), aDate);
}

QString TDateBook::GetDayMonth(core::DateTime aDate) const
{
    if (Language() == SpanishLanguageID) {
        const core::YearMonthDay ymd = core::DecodeDate(aDate);
        return core::Format(QStringLiteral("%d de %s"), {ymd.day, QString::fromUtf8(kSpanishMonths[ymd.month - 1])});
    }
    return core::FormatDateTime(QStringLiteral("mmmm d"), aDate);
}

QString TDateBook::GetMonthName(core::DateTime aDate) const
{
    if (Language() == SpanishLanguageID) {
        const QString month = QString::fromUtf8(kSpanishMonths[core::DecodeDate(aDate).month - 1]);
        return month.left(1).toUpper() + month.mid(1); // a heading starts with a capital
    }
    return core::FormatDateTime(QStringLiteral("mmmm"), aDate);
}

QString TYearsDescripBook::GetYearsDescrip(double aYears) const
{
    if (Language() != SpanishLanguageID)
        return core::GetYearsDescription(aYears, false, false, true);
    int years = static_cast<int>(std::trunc(aYears));
    int months = static_cast<int>(std::trunc((aYears - years) * 12));
    if (months == 12) {
        ++years;
        months = 0;
    }
    QString text = QString::number(years) + QString::fromUtf8(" año");
    if (years > 1)
        text += QLatin1Char('s');
    if (months > 0) {
        text = core::Format(QStringLiteral("%s y %d mes"), {text, months});
        if (months > 1)
            text += QStringLiteral("es");
    }
    return text;
}

} // namespace qarn::db
