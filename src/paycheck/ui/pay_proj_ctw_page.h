// The "Cost of Waiting" page: what postponing the proposed contributions costs, one row per
// waiting time from today on, with the balance at retirement and the average monthly retirement
// income and their changes against starting today; a bar chart of one of those values. It draws
// the report charts "PayProjCTW_Balance" and "PayProjCTW_Income" (and the four they stand for).
#pragma once

#include "paycheck/ui/pay_proj_calc_page.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

class QAction;
class QBarCategoryAxis;
class QBarSeries;
class QCategoryAxis;
class QBarSet;
class QChart;
class QChartView;
class QTableView;
class QTimer;

namespace qarn::core {
class TChartValueLabels;
}

namespace qarn::paycheck {
class TPayPrjoCTWYears;
}

namespace qarn::paycheck::ui {

// The rows of the cost-of-waiting grid, straight from the report module's list.
class TPayProjCTWDS : public QAbstractTableModel {
    Q_OBJECT
public:
    TPayProjCTWDS(TPayPrjoCTWYears& aYears, QObject* aParent);

    int rowCount(const QModelIndex& aParent = {}) const override;
    int columnCount(const QModelIndex& aParent = {}) const override;
    QVariant data(const QModelIndex& aIndex, int aRole) const override;
    QVariant headerData(int aSection, Qt::Orientation aOrientation, int aRole) const override;

    QString CellText(int aRecord, int aColumn) const;
    void DataChanged();

    QStringList Captions;
    std::vector<int> Bands;
    QStringList BandCaptions;

private:
    TPayPrjoCTWYears& FYears;
};

class TframePayProjCalcCTW : public TframePayProjBaseCalc {
    Q_OBJECT
public:
    TframePayProjCalcCTW(QWidget* aOwner, TdmPayProjPrint& aPrint, TdmPayCalc& aDMPayCalc);

    static QString PageTitle() { return QStringLiteral("Cost of Waiting"); }
    static int DefaultDisplayOrder() { return 3; }

    bool IsCTW() const override { return true; }
    void UpdateDisplay() override;
    void ShowConfigMenu() override;
    bool GetGraphic(core::TQARNReportGraphic& aRG) override;
    void SkinChanged() override;

    QTableView* Grid() const { return bndvwCTW; }
    TPayProjCTWDS* DataSource() const { return FDS; }
    QChart* Chart() const { return chtCTW; }
    QMenu* ConfigMenu() const { return FConfigMenu; }
    // The value the chart shows (0..5) and, per bar, its label and value.
    int ChartValue() const { return FChartValue; }
    QStringList BarLabels() const { return FBarLabels; }
    std::vector<double> BarValues() const { return FBarValues; }
    // The value texts over the bars, as drawn.
    QStringList BarValueTexts() const;
    QString LeftTitle() const;
    // The value a setting's stored number stands for (0 when out of range).
    static int DisplayValue(int aStored);

private:
    void DrawCTWChart(int aValue, bool aForReport);
    void chooseValue(int aValue);

    TPayProjCTWDS* FDS = nullptr;
    QTableView* bndvwCTW = nullptr;
    QChart* chtCTW = nullptr;
    core::TChartValueLabels* FValueLabels = nullptr;
    QBarCategoryAxis* FXAxis = nullptr;
    QCategoryAxis* FYAxis = nullptr;
    QChartView* FChartView = nullptr;
    QMenu* FConfigMenu = nullptr;
    std::vector<QAction*> FValueActions;
    QTimer* tmrResetChart = nullptr;
    int FChartValue = 1;
    QStringList FBarLabels;
    std::vector<double> FBarValues;
};

TframePayProjBaseCalcClass PayProjCTWPageClass();

} // namespace qarn::paycheck::ui
