#include "socialsecurity/ss_report_grids.h"

#include "core/date_helpers.h"
#include "core/format.h"
#include "core/number_text.h"
#include "socialsecurity/ss_page_logic.h"

namespace qarn::socialsecurity {

using TLS = TSSGridRightLineStyle;

TSSGridReportRecord& TSSAccumGridReportRecords::Add()
{
    Rows.emplace_back();
    return Rows.back();
}

void TSSAccumGridReportRecords::Clear()
{
    Rows.clear();
    Headers.clear();
    ColumnWidthsCommaText.clear();
    Columns.clear();
    ColumnWidths.clear();
}

void TSSAccumGridReportRecords::PrepareColumnData()
{
    Columns.clear();
    for (int r = 0; r < static_cast<int>(Rows.size()); ++r)
        for (const TSSGridReportColumn& c : Rows[static_cast<std::size_t>(r)].Values) {
            TSSGridColumnPointer p;
            p.Caption = c.Caption;
            p.RightLineStyle = c.RightLineStyle;
            p.RowID = r;
            Columns.push_back(p);
        }
}

void TSSIncomeGridReportRecords::Clear()
{
    TSSAccumGridReportRecords::Clear();
    HeaderWidths.clear();
    HeaderColumnWidthsCommaText.clear();
    SubHeaders.clear();
    Footers.clear();
    FooterWidths.clear();
    FooterColumnWidthsCommaText.clear();
}

QString ScaleColumnWidths(std::vector<double>& aWidths, double aWidth)
{
    double total = 0;
    for (double w : aWidths)
        total += w;
    if (total > 1)
        for (double& w : aWidths)
            w *= aWidth / total;
    QStringList edges{QStringLiteral("0")};
    double edge = 0;
    for (double w : aWidths) {
        edge += w;
        edges << core::TrimmedValue(edge, 4);
    }
    return edges.join(QLatin1Char(','));
}

QString MoneyOrBlank(double aAmount)
{
    return aAmount == 0 ? QString() : core::Format(QStringLiteral("%.0m"), {core::Money::fromDouble(aAmount)});
}

namespace {
double periodIncome(const TSSMonthlyIncomes& aIncomes, DateTime aDate, bool aMonthly)
{
    return aMonthly ? aIncomes.IncomeForMonth(core::YearOf(aDate), core::MonthOf(aDate)) : aIncomes.IncomeForYear(core::YearOf(aDate));
}
} // namespace

void PrepareGridData(const TSSScenarios& aList, const TSocialSecurityData& aData, const TSSGridOptions& aOptions,
                     TSSIncomeGridReportRecords& aIncome, TSSAccumGridReportRecords& aAccum)
{
    aIncome.Clear();
    aAccum.Clear();
    const bool spouse = aData.IncludeSpouse;
    const bool monthly = aOptions.Monthly;
    const QString clientName = aData.Client().GetFirstName();
    const QString spouseName = aData.Spouse().GetFirstName();

    // Label column.
    const double labelWidth = monthly ? 0.5 : 0.4;
    aIncome.Headers << (monthly ? QStringLiteral("Month") : QStringLiteral("Year"));
    aIncome.HeaderWidths.push_back(labelWidth);
    aIncome.SubHeaders.push_back({monthly ? QStringLiteral("Date") : QStringLiteral("Year"), TLS::rlsSolid});
    aIncome.ColumnWidths.push_back(labelWidth);
    aAccum.Headers << (monthly ? QStringLiteral("Date") : QStringLiteral("Year"));
    aAccum.ColumnWidths.push_back(labelWidth);

    if (aOptions.Ages) {
        if (spouse) {
            aIncome.Headers << QStringLiteral("Ages");
            aIncome.HeaderWidths.push_back(1);
            aIncome.SubHeaders.push_back({clientName, TLS::rlsDashed});
            aIncome.SubHeaders.push_back({spouseName, TLS::rlsSolid});
            aIncome.ColumnWidths.insert(aIncome.ColumnWidths.end(), {0.5, 0.5});
            aAccum.Headers << clientName << spouseName;
            aAccum.ColumnWidths.insert(aAccum.ColumnWidths.end(), {0.5, 0.5});
        } else {
            aIncome.Headers << clientName;
            aIncome.HeaderWidths.push_back(0.5);
            aIncome.ColumnWidths.push_back(0.5);
            aAccum.Headers << clientName;
            aAccum.ColumnWidths.push_back(0.5);
        }
    }

    double sofar = 0;
    for (double w : aIncome.ColumnWidths)
        sofar += w;
    aIncome.Footers.push_back({QStringLiteral("Accumulated Totals:"), TLS::rlsSolid});
    aIncome.FooterWidths.push_back(sofar);
    for (int i = 0; i < aList.Count(); ++i) {
        const TSSScenario& s = *aList[i];
        const double width = spouse ? 1.2 : 1.1;
        aIncome.Headers << s.TagName;
        aIncome.HeaderWidths.push_back(width);
        if (spouse) {
            aIncome.SubHeaders.push_back({clientName, TLS::rlsDashed});
            aIncome.SubHeaders.push_back({spouseName, TLS::rlsSolid});
            aIncome.ColumnWidths.insert(aIncome.ColumnWidths.end(), {0.6, 0.6});
        } else {
            aIncome.ColumnWidths.push_back(1.1);
        }
        aIncome.Footers.push_back({MoneyOrBlank(s.LifetimeIncome()), TLS::rlsSolid});
        aIncome.FooterWidths.push_back(width);
    }
    for (int i = 0; i < aList.Count(); ++i) {
        aAccum.Headers << aList[i]->TagName;
        aAccum.ColumnWidths.push_back(1.1);
    }

    const double w = aOptions.PrintableWidth;
    aIncome.HeaderColumnWidthsCommaText = ScaleColumnWidths(aIncome.HeaderWidths, w);
    aIncome.ColumnWidthsCommaText = ScaleColumnWidths(aIncome.ColumnWidths, w);
    aIncome.FooterColumnWidthsCommaText = ScaleColumnWidths(aIncome.FooterWidths, w);
    aAccum.ColumnWidthsCommaText = ScaleColumnWidths(aAccum.ColumnWidths, w);

    // Rows.
    // A year row is dated 1 December and stands for the whole year: the last year of the incomes
    // is listed (and each scenario's last year shown) even when its payments end before December,
    // so that the running totals end at the lifetime totals of the footer.
    const DateTime first = aList.IncomeStartDate();
    const DateTime last = aList.IncomeEndDate();
    auto within = [monthly](DateTime aDate, DateTime aEnd) { return monthly ? aDate <= aEnd : core::YearOf(aDate) <= core::YearOf(aEnd); };
    DateTime d = monthly ? first : core::EncodeDate(core::YearOf(first), 12, 1);
    std::vector<double> totals(static_cast<std::size_t>(aList.Count()), 0.0);
    while (aList.Count() > 0 && within(d, last)) {
        TSSGridReportRecord& inc = aIncome.Add();
        TSSGridReportRecord& acc = aAccum.Add();
        const QString label = monthly ? core::FormatDateTime(QStringLiteral("mmm yyyy"), d) : QString::number(core::YearOf(d));
        inc.Values.push_back({label, TLS::rlsSolid});
        acc.Values.push_back({label, TLS::rlsSolid});
        if (aOptions.Ages) {
            auto age = [&](const TSSPerson& p) {
                return monthly ? GridAgeText(p, d) : QString::number(core::CompletedYearsBetween(p.DOB(), d));
            };
            const TLS clientStyle = spouse ? TLS::rlsDashed : TLS::rlsSolid;
            inc.Values.push_back({age(aData.Client()), clientStyle});
            acc.Values.push_back({age(aData.Client()), clientStyle});
            if (spouse) {
                inc.Values.push_back({age(aData.Spouse()), TLS::rlsSolid});
                acc.Values.push_back({age(aData.Spouse()), TLS::rlsSolid});
            }
        }
        for (int i = 0; i < aList.Count(); ++i) {
            const TSSScenario& s = *aList[i];
            double client = 0, spouseAmount = 0;
            if (within(d, s.IncomeEndDate())) {
                client = periodIncome(s.Client().Incomes(), d, monthly);
                if (spouse)
                    spouseAmount = periodIncome(s.Spouse().Incomes(), d, monthly);
            }
            inc.Values.push_back({MoneyOrBlank(client), spouse ? TLS::rlsDashed : TLS::rlsSolid});
            if (spouse)
                inc.Values.push_back({MoneyOrBlank(spouseAmount), TLS::rlsSolid});
            double& total = totals[static_cast<std::size_t>(i)];
            total += client + spouseAmount;
            acc.Values.push_back({MoneyOrBlank(total), TLS::rlsSolid});
        }
        d = monthly ? core::FirstDayOfNextMonth(d) : core::IncMonth(d, 12);
    }
    aIncome.PrepareColumnData();
    aAccum.PrepareColumnData();
}

} // namespace qarn::socialsecurity
