// The two printed comparison grids of the saved claiming scenarios: the income grid (each
// scenario's benefit per month or year, split by person with a spouse, lifetime totals in a
// footer) and the accumulated grid (running totals), with column widths scaled to the page.
#pragma once

#include "socialsecurity/ss_scenarios.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace qarn::socialsecurity {

enum class TSSGridRightLineStyle { rlsSolid, rlsDashed };

struct TSSGridReportColumn {
    QString Caption;
    TSSGridRightLineStyle RightLineStyle = TSSGridRightLineStyle::rlsSolid;
};
using TSSGridReportColumns = std::vector<TSSGridReportColumn>;

struct TSSGridReportRecord {
    TSSGridReportColumns Values;
};

// A cell of the flattened cell list, with the row it belongs to.
struct TSSGridColumnPointer : TSSGridReportColumn {
    int RowID = 0;
};

class TSSAccumGridReportRecords {
public:
    virtual ~TSSAccumGridReportRecords() = default;
    std::vector<TSSGridReportRecord> Rows;
    QStringList Headers;
    std::vector<double> ColumnWidths;
    QString ColumnWidthsCommaText;
    std::vector<TSSGridColumnPointer> Columns;

    TSSGridReportRecord& Add();
    virtual void Clear();
    void PrepareColumnData();
};

class TSSIncomeGridReportRecords : public TSSAccumGridReportRecords {
public:
    std::vector<double> HeaderWidths;
    QString HeaderColumnWidthsCommaText;
    TSSGridReportColumns SubHeaders;
    TSSGridReportColumns Footers;
    std::vector<double> FooterWidths;
    QString FooterColumnWidthsCommaText;
    void Clear() override;
};

struct TSSGridOptions {
    bool Monthly = false;      // month rows, else one row per year dated 1 December
    bool Ages = true;          // the client's (and spouse's) age columns
    double PrintableWidth = 0; // in the report's units
};

// Multiplies every width by aWidth / total when the total is above 1, and answers the running
// edges 0, w1, w1 + w2, ... as a comma list with up to 4 decimals.
QString ScaleColumnWidths(std::vector<double>& aWidths, double aWidth);

// An amount without decimals, or empty for exactly 0.
QString MoneyOrBlank(double aAmount);

// Builds both grids from the saved scenarios (aList) of the model.
void PrepareGridData(const TSSScenarios& aList, const TSocialSecurityData& aData, const TSSGridOptions& aOptions,
                     TSSIncomeGridReportRecords& aIncome, TSSAccumGridReportRecords& aAccum);

} // namespace qarn::socialsecurity
