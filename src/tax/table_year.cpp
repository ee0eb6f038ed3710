#include "tax/table_year.h"

#include "core/clock.h"
#include "tax/tax_calc_class.h"
#include "tax/tax_table_manager.h"

#include <QRegularExpression>
#include <QStringList>

namespace qarn::tax {

namespace {
// The federal tables are the set's own year; the other year-bound tables are the states' and cities'.
constexpr std::int32_t kFederalWithholdingID = 88, kFederal1040ID = 89;
} // namespace

int TableYearOf(const QString& aDescription)
{
    static const QRegularExpression kYear(QStringLiteral("(?<!\\d)(19|20|21)\\d\\d(?!\\d)"));
    const QRegularExpressionMatch m = kYear.match(aDescription);
    return m.hasMatch() ? m.captured(0).toInt() : 0;
}

QString OlderTableNote(const TTaxYear* aYear, int aSetYear)
{
    if (!aYear || aSetYear <= 0)
        return {};
    const int year = TableYearOf(aYear->Description());
    // Once the calendar passes the set, even its own year's tables stand in for the current year.
    if (year <= 0 || (year == aSetYear && year >= core::YearOf(core::Clock::today())))
        return {};
    return QStringLiteral("%1 table").arg(year);
}

QString OlderTableNote(const TTaxYear* aYear)
{
    if (!aYear)
        return {};
    try {
        return OlderTableNote(aYear, TaxTableManager().TaxYear());
    } catch (const core::EQARNError&) {
        // A caption's note must not fail the window: without a readable set there is no year to compare.
        return {};
    }
}

QString TaxSetLabel(TTaxTableManager& aManager)
{
    TTaxTableStreamReader& r = aManager.Reader();
    const int setYear = aManager.TaxYear();
    QStringList older;
    for (std::int32_t id : r.Directory()) {
        const auto t = r.ReadTaxTable(id);
        if (!t || id == kFederalWithholdingID || id == kFederal1040ID)
            continue;
        const TTaxYearItem* y = t->DefaultYear();
        const int year = y ? TableYearOf(y->Description) : 0;
        if (year > 0 && year != setYear)
            older << QStringLiteral("%1 %2").arg(t->TableName).arg(year);
    }
    const QString year = QString::number(setYear);
    return older.isEmpty() ? year : QStringLiteral("%1 (tables of an earlier year: %2)").arg(year, older.join(QStringLiteral(", ")));
}

} // namespace qarn::tax
