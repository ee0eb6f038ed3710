// The 72(t) rate table and its refresh.
#include "calculators/t72/seventy2t_rates.h"

#include "core/clock.h"
#include "core/errors.h"
#include "core/format.h"
#include "engine/reference_table.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

static void registerT72SeedResources() { Q_INIT_RESOURCE(t72_data); }

namespace qarn::calculators::t72 {

T72Rate& T72Rates::Add(double aValue, DateTime aDate) { return items_.emplace_back(T72Rate{aDate, aValue}); }

int T72Rates::IndexOfDate(DateTime aDate) const
{
    const int y = core::YearOf(aDate), m = core::MonthOf(aDate);
    for (int i = 0; i < Count(); ++i)
        if (core::YearOf(items_[i].Date) == y && core::MonthOf(items_[i].Date) == m)
            return i;
    return -1;
}

double T72Rates::RateForDate(DateTime aDate) const
{
    for (const auto& r : items_)
        if (std::fabs(r.Date - aDate) <= 1.0)
            return r.Value;
    return -1.0;
}

double T72Rates::GetCurrentRate(DateTime& aDate) const
{
    const DateTime today = core::Clock::today();
    const DateTime firstOfMonth = core::EncodeDate(core::YearOf(today), core::MonthOf(today), 1);
    const double one = RateForDate(core::IncMonth(firstOfMonth, -1));
    const double two = RateForDate(core::IncMonth(firstOfMonth, -2));
    if (one < 0 || two < 0) {
        aDate = DateTime(-1.0);
        return -1.0;
    }
    aDate = today;
    return std::max(one, two);
}

void T72Rates::Sort()
{
    std::stable_sort(items_.begin(), items_.end(),
                     [](const T72Rate& a, const T72Rate& b) { return a.Date.dayNumber() < b.Date.dayNumber(); });
}

void T72Rates::LoadSeed()
{
    registerT72SeedResources();
    Clear();
    for (const auto& row : engine::ReadReferenceTable(QStringLiteral(":/t72/data/rate_history_seed.txt")))
        Add(row.number(2), core::EncodeDate(static_cast<int>(row.number(0)), static_cast<int>(row.number(1)), 1));
}

int T72Rates::LatestBefore(DateTime aDate) const
{
    int best = -1;
    for (int i = 0; i < Count(); ++i)
        if (items_[i].Date.dayNumber() < aDate.dayNumber() && (best < 0 || items_[i].Date.dayNumber() > items_[best].Date.dayNumber()))
            best = i;
    return best;
}

void T72Rates::SetMonth(double aValue, DateTime aDate)
{
    const int i = IndexOfDate(aDate);
    if (i >= 0)
        items_[i] = T72Rate{aDate, aValue};
    else
        Add(aValue, aDate);
}

void DownloadRates(I72tRateService& aService, T72Rates& aRates)
{
    std::vector<T72RateRecord> records;
    QString error;
    aService.GetRateList(DateTime(0.0), records, error);
    if (!error.isEmpty())
        throw core::EQARNError(error);
    aRates.Clear();
    for (const auto& r : records)
        aRates.Add(r.ROR, r.RateDate);
    aRates.Sort();
}

double RequestCurrentRate(I72tRateService& aService, T72Rates& aRates)
{
    DateTime date;
    double rate = aRates.GetCurrentRate(date);
    if (rate < 0) {
        DownloadRates(aService, aRates);
        rate = aRates.GetCurrentRate(date);
    }
    return rate;
}

namespace {

QString monthText(DateTime aDate) { return core::FormatDateTime(QStringLiteral("mmmm yyyy"), aDate); }

T72RateChoice withFloor(T72RateChoice aChoice, bool aFloor)
{
    if (aFloor && aChoice.Rate < kNotice2022_6Floor) {
        const QString floor = QStringLiteral("5% rate floor of IRS Notice 2022-6 used");
        aChoice.Note = aChoice.Note.isEmpty() ? floor : aChoice.Note + QStringLiteral("; ") + floor;
        aChoice.Rate = kNotice2022_6Floor;
    }
    return aChoice;
}

} // namespace

T72RateChoice ChooseCurrentRate(const T72Rates& aRates, bool aFloor)
{
    T72RateChoice choice;
    DateTime date;
    choice.Rate = aRates.GetCurrentRate(date);
    if (choice.Rate >= 0)
        return withFloor(choice, aFloor);
    const DateTime today = core::Clock::today();
    const DateTime firstOfMonth = core::EncodeDate(core::YearOf(today), core::MonthOf(today), 1);
    QStringList missing;
    for (const DateTime month : {core::IncMonth(firstOfMonth, -2), core::IncMonth(firstOfMonth, -1)})
        if (aRates.RateForDate(month) < 0)
            missing << monthText(month);
    choice.MissingMonths = missing.join(QStringLiteral(" and "));
    choice.OffersFloor = aFloor;
    return choice;
}

T72RateChoice FloorRateChoice(const T72RateChoice& aNotFound)
{
    T72RateChoice choice;
    choice.Rate = kNotice2022_6Floor;
    choice.Note = QStringLiteral("5% rate floor of IRS Notice 2022-6 used");
    if (!aNotFound.MissingMonths.isEmpty())
        choice.Note += QStringLiteral(": no rate for %1 in the rate table").arg(aNotFound.MissingMonths);
    return choice;
}

QString RateFileHint()
{
    return QStringLiteral("A newer rate file can be loaded on the 72(t) page of Setup \u2192 Config (\"Load Rate File...\").");
}

QString FloorOfferText()
{
    return QStringLiteral("IRS Notice 2022-6 allows an interest rate of up to 5% whatever the federal mid-term rate. Use 5%?");
}

T72RateChoice RequestRateChoice(I72tRateService& aService, T72Rates& aRates, bool aFloor, QString& aDownloadError)
{
    aDownloadError.clear();
    DateTime date;
    if (aRates.GetCurrentRate(date) < 0) {
        try {
            DownloadRates(aService, aRates);
        } catch (const core::EQARNError& e) {
            aDownloadError = e.message();
        }
    }
    return ChooseCurrentRate(aRates, aFloor);
}

int LoadRateText(const QString& aText, const QString& aName, T72Rates& aRates)
{
    struct Month {
        DateTime date;
        double rate;
    };
    std::vector<Month> months;
    const QStringList lines = aText.split(QLatin1Char('\n'));
    for (int n = 0; n < lines.size(); ++n) {
        const QString raw = QString(lines[n]).remove(QLatin1Char('\r'));
        const QString text = raw.section(QLatin1Char('#'), 0, 0).trimmed();
        if (text.isEmpty())
            continue;
        const QStringList f = text.split(QRegularExpression(QStringLiteral("[\\s,;]+")), Qt::SkipEmptyParts);
        bool yearOk = false, monthOk = false, rateOk = false;
        const int year = f.size() == 3 ? f[0].toInt(&yearOk) : 0;
        const int month = f.size() == 3 ? f[1].toInt(&monthOk) : 0;
        const double rate = f.size() == 3 ? QLocale::c().toDouble(f[2], &rateOk) : 0;
        QString problem;
        if (!yearOk || !monthOk || !rateOk)
            problem = QStringLiteral("it is not a year, a month and a rate");
        else if (year < 1990 || year > 2100)
            problem = QStringLiteral("the year is not between 1990 and 2100");
        else if (month < 1 || month > 12)
            problem = QStringLiteral("the month is not between 1 and 12");
        else if (!(rate > 0 && rate < 25))
            problem = QStringLiteral("the rate is not a percent above 0 and below 25");
        else if (std::any_of(months.begin(), months.end(),
                             [&](const Month& m) { return core::YearOf(m.date) == year && core::MonthOf(m.date) == month; }))
            problem = QStringLiteral("the month is in the file twice");
        if (!problem.isEmpty())
            throw core::EQARNError(QStringLiteral("Line %1 of the rate file %2 was not loaded because %3: \"%4\". No rates were loaded.")
                                       .arg(n + 1)
                                       .arg(aName, problem, raw.trimmed()));
        months.push_back({core::EncodeDate(year, month, 1), rate});
    }
    if (months.empty())
        throw core::EQARNError(QStringLiteral("The rate file %1 holds no rates (lines of year, month and rate).").arg(aName));
    for (const Month& m : months)
        aRates.SetMonth(m.rate, m.date);
    aRates.Sort();
    return static_cast<int>(months.size());
}

int LoadRateFile(const QString& aFileName, T72Rates& aRates)
{
    QFile file(aFileName);
    const QString name = QFileInfo(aFileName).fileName();
    if (!file.open(QIODevice::ReadOnly))
        throw core::EQARNError(QStringLiteral("The rate file %1 could not be read: %2").arg(name, file.errorString()));
    // A rate file is a few hundred lines; anything much larger is not one.
    if (file.size() > 1024 * 1024)
        throw core::EQARNError(QStringLiteral("The rate file %1 is too large to be a rate file.").arg(name));
    return LoadRateText(QString::fromUtf8(file.readAll()), name, aRates);
}

QString NoRateMessage()
{
    return core::Format(QStringLiteral("Rate for %s not found."),
                        {core::FormatDateTime(QStringLiteral("mmmm, yyyy"), core::Clock::today())});
}

} // namespace qarn::calculators::t72
