// "Edit Report Sort Order": the reports of one report type and category put into the order in
// which the print centre lists and prints them; the orders changed come back as configurations.
#pragma once

#include "reports/report_catalogue.h"
#include "settings/report_selections.h"

#include <QDialog>
#include <QStringList>

#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace qarn::reports {

// The rows of one category in display order, over the category's own entries.
class TReportListDataSource {
public:
    void SetReports(TQARNReports* reports);
    TQARNReports* Reports() const { return FReports; }
    int RecordCount() const { return static_cast<int>(Pointers.size()); }
    QString Value(int row, int column) const; // column 1 the caption, any other the id
    QString ReportOrderIds() const;
    void LoadConfig(const QStringList& ids);
    std::vector<TCalculatorReport*> Pointers;

private:
    TQARNReports* FReports = nullptr;
};

class TfrmQARNPrintSort : public QDialog {
    Q_OBJECT
public:
    explicit TfrmQARNPrintSort(QWidget* parent = nullptr);
    TQARNCalculatorReports& Reports() { return FReports; }
    settings::TCalculatorReportConfigs& Configs() { return FConfigs; }
    // Lists the catalogue (call after filling Reports); false when it is empty.
    bool Start();
    void SelectEntry(int index);
    void SelectCategory(int index);
    void MoveFocused(int delta);
    // The focused report dragged onto the row: it takes that row's place.
    void DropFocusedOn(int row);
    QTableWidget* Grid() const { return grid_; }
    QComboBox* Categories() const { return category_; }
    QLabel* CalculatorLabel() const { return calcLabel_; }
    const TReportListDataSource& Source() const { return FSource; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh(int focus);
    void storeOrder();
    void updateControls();
    QString categoryKey() const;
    TQARNCalculatorReports FReports;
    settings::TCalculatorReportConfigs FConfigs;
    TReportListDataSource FSource;
    QComboBox* calculator_;
    QLabel* calcLabel_;
    QComboBox* category_;
    QLabel* categoryCaption_;
    QTableWidget* grid_;
    QPushButton* up_;
    QPushButton* down_;
    bool FStarted = false;
};

} // namespace qarn::reports
