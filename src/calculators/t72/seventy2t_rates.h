// The 72(t) rate table: 120 % of the federal mid-term rate by month, the current-rate rule (the
// higher of the two months before the month payments start), and its refresh from the rate
// service.
#pragma once

#include "core/date_time.h"

#include <QString>

#include <vector>

namespace qarn::calculators::t72 {

using core::DateTime;

struct T72Rate {
    DateTime Date;
    double Value = 0.0; // percent
};

class T72Rates {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    const T72Rate& operator[](int aIndex) const { return items_.at(aIndex); }
    T72Rate& Add(double aValue, DateTime aDate);
    void Clear() { items_.clear(); }
    // The first rate of the same year and month, or -1.
    int IndexOfDate(DateTime aDate) const;
    // The first rate whose date lies within one day, or -1.
    double RateForDate(DateTime aDate) const;
    // The larger of the rates of the two months before today's; -1 (and aDate -1) when either
    // is missing.
    double GetCurrentRate(DateTime& aDate) const;
    void Sort();
    // The shipped seed history (months checked against the IRS's rulings).
    void LoadSeed();
    // The index of the newest rate dated before aDate, or -1.
    int LatestBefore(DateTime aDate) const;
    // Puts aValue in as the month of aDate: replaces a stored rate of that month or adds one.
    void SetMonth(double aValue, DateTime aDate);

private:
    std::vector<T72Rate> items_;
};

// One record of the rate service's list.
struct T72RateRecord {
    int RateID = 0;
    DateTime RateDate;
    double ROR = 0.0;
    QString DateDescrip;
};

// The remote rate service (the channel itself belongs to the remote-services layer).
class I72tRateService {
public:
    virtual ~I72tRateService() = default;
    // Every month from aStartDate on; a non-empty aError reports a failure.
    virtual bool GetRateList(DateTime aStartDate, std::vector<T72RateRecord>& aRates, QString& aError) = 0;
};

// Replaces the table with the service's list, sorted; on an error text throws EQARNError with
// exactly that text and leaves the table as it was.
void DownloadRates(I72tRateService& aService, T72Rates& aRates);

// The "Get Current Rate" rule: the table's current rate, downloading once when it is missing.
// Answers -1 when it is still missing; the caller then shows NoRateMessage().
double RequestCurrentRate(I72tRateService& aService, T72Rates& aRates);
// "Rate for March, 2025 not found." for today's month.
QString NoRateMessage();

// IRS Notice 2022-6: a rate up to the greater of 5 % and 120 % of the federal mid-term rate is
// reasonable, so 5 % is offered as the floor of the current rate.
inline constexpr double kNotice2022_6Floor = 5.0;

// The rate the window fills in, with the line that explains it when it is not simply the
// higher of the two months before this one.
struct T72RateChoice {
    double Rate = -1.0; // -1: not found (a month before this one is not in the table)
    QString Note;
    // Not found, and the 5 % floor may be offered instead (the floor option is on).
    bool OffersFloor = false;
    // The months before this one that are not in the table ("November 2026 and December 2026").
    QString MissingMonths;
};

// The current rate of the table (the higher of the two months before this one); with aFloor never
// below the 5 % of Notice 2022-6. When the table has not got both months it is not found: a rate
// of an older month could exceed what the rule allows now, so none stands in.
T72RateChoice ChooseCurrentRate(const T72Rates& aRates, bool aFloor);
// The same after the download the rule asks for when a month is missing; a failed download
// leaves the table and its text in aDownloadError.
T72RateChoice RequestRateChoice(I72tRateService& aService, T72Rates& aRates, bool aFloor, QString& aDownloadError);
// The 5 % of Notice 2022-6 taken for a rate that is not found, with its note.
T72RateChoice FloorRateChoice(const T72RateChoice& aNotFound);
// How a newer rate file is loaded, for the "not found" message.
QString RateFileHint();
// The offer of the 5 % floor, for the "not found" message.
QString FloorOfferText();

// Reads a rate file the adviser was sent (a plain text of lines "year month rate", the rate in
// percent; "#" starts a comment) into aRates, replacing the months it holds. Every line is
// checked first: a bad line throws EQARNError naming its number and text, and nothing is
// loaded. Answers the number of months read.
int LoadRateFile(const QString& aFileName, T72Rates& aRates);
// The same from text already read; aName names the file in the messages.
int LoadRateText(const QString& aText, const QString& aName, T72Rates& aRates);

} // namespace qarn::calculators::t72
