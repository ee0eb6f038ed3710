// The "Hypothetical Return" tab of the interest calculator: the disclaimer of the kind shown,
// the year grids of both instances and the chart of the hypothetical account value.
#pragma once

#include "calculators/hypothetical_return/hypothetical_return_class.h"
#include "calculators/hypothetical_return/hypothetical_return_report.h"

#include <QWidget>

#include <memory>

class QLabel;
class QTableWidget;
QT_BEGIN_NAMESPACE
class QAreaSeries;
class QChart;
QT_END_NAMESPACE

namespace qarn::calculators::hypothetical_return {

class TframeHypotheticalReturn : public QWidget {
    Q_OBJECT
public:
    explicit TframeHypotheticalReturn(QWidget* parent = nullptr);
    ~TframeHypotheticalReturn() override;

    THypotheticalReturnClass& Values() { return FValues; }
    THypotheticalReturnClass& DistValues() { return FValuesDist; }
    THypotheticalReturnReport& Report() { return *FReport; }
    QString Caption() const;
    // "dmHypothetical" followed by the kind's name, as the report data is known.
    QString DataModuleName() const { return FDMName; }
    QTableWidget* Grid() const { return grid_; }
    QTableWidget* DistGrid() const { return distGrid_; }
    QChart* Chart() const { return chart_; }

private:
    void valuesCalculated();
    void distCalculated();
    void fillChart();
    void fillGrid(QTableWidget* grid, THypotheticalReturnClass& values);

    int FCalcType = 255;
    QString FDMName = QStringLiteral("dmHypothticalValues");
    THypotheticalReturnClass FValues;
    THypotheticalReturnClass FValuesDist;
    std::unique_ptr<THypotheticalReturnReport> FReport;
    QLabel* caption_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QTableWidget* distGrid_ = nullptr;
    QChart* chart_ = nullptr;
    QAreaSeries* series_ = nullptr;
};

} // namespace qarn::calculators::hypothetical_return
