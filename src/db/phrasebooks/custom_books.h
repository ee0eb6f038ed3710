// Phrase books whose wording is computed rather than stored (long dates, year spans,
// employer-contribution sentences). Each kind registers once; one shared instance per kind
// answers in the language it was last handed out for.
#pragma once

#include "core/date_time.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace qarn::db {

class TCustomBook {
public:
    virtual ~TCustomBook() = default;
    virtual QString Name() const = 0;
    int Language() const { return FLanguage; }
    void SetLanguage(int language) { FLanguage = language; }

private:
    int FLanguage = 16;
};

using TCustomBookClass = std::function<std::unique_ptr<TCustomBook>()>;

// Appends book kinds; the instances are made on the first call of CustomBooks, in this order.
void RegisterCustomBooks(const std::vector<TCustomBookClass>& classes);
std::vector<std::unique_ptr<TCustomBook>>& CustomBooks();
// Registers the date and year-span books (safe to call more than once).
void registerBuiltInCustomBooks();

class TDateBook : public TCustomBook {
public:
    QString Name() const override { return QStringLiteral("Dates"); }
    // "14 de diciembre de 2026" in Spanish, "December 14, 2026" otherwise.
    QString GetLongDate(core::DateTime aDate) const;
    // A birthday without its year: "20 de enero" in Spanish, "January 20" otherwise.
    QString GetDayMonth(core::DateTime aDate) const;
    // The date's month standing alone, as over a list: "Enero" in Spanish, "January" otherwise.
    QString GetMonthName(core::DateTime aDate) const;
};

class TYearsDescripBook : public TCustomBook {
public:
    QString Name() const override { return QStringLiteral("YearsDescrip"); }
    // "2 años y 6 meses" in Spanish, "2 Years, 6 Months" otherwise.
    QString GetYearsDescrip(double aYears) const;
};

} // namespace qarn::db
