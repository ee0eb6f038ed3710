// The "Accumulation && Distribution Grids" page: the projection year by year in two grids, the
// accumulation years (deposits and year-end balances per account) and the distribution years
// (monthly payouts and year-end balances per account), every year or every fifth; the rows are
// those the printed report shows.
#pragma once

#include "paycheck/ui/pay_proj_calc_page.h"

#include <QAbstractTableModel>
#include <QStringList>

class QAction;
class QLabel;
class QSplitter;
class QTabWidget;
class QTableView;

namespace qarn::paycheck {
class TPayProjAccumYears;
class TPayProjDistYears;
} // namespace qarn::paycheck

namespace qarn::paycheck::ui {

// The rows of one grid, straight from the report module's year lists.
class TPayProjYearsDS : public QAbstractTableModel {
    Q_OBJECT
public:
    enum TKind { kAccum, kDist };
    TPayProjYearsDS(TKind aKind, TdmPayProjPrint& aPrint, QObject* aParent);

    int rowCount(const QModelIndex& aParent = {}) const override;
    int columnCount(const QModelIndex& aParent = {}) const override;
    QVariant data(const QModelIndex& aIndex, int aRole) const override;
    QVariant headerData(int aSection, Qt::Orientation aOrientation, int aRole) const override;

    int FViewType = 0; // 0 every year, 1 every fifth (the summary)
    bool FShowFooter = false;
    QStringList Captions;
    // The band of each column, and the band captions.
    std::vector<int> Bands;
    QStringList BandCaptions;
    // The text of a cell (empty outside the rows, "?" for an unknown distribution column).
    QString CellText(int aRecord, int aColumn) const;
    int RecordCount() const;
    void DataChanged();

private:
    QString footerText(int aColumn) const;
    TKind FKind;
    TdmPayProjPrint& FPrint;
};

class TframePayProjCalcGrids : public TframePayProjBaseCalc {
    Q_OBJECT
public:
    TframePayProjCalcGrids(QWidget* aOwner, TdmPayProjPrint& aPrint, TdmPayCalc& aDMPayCalc);
    ~TframePayProjCalcGrids() override;

    static QString PageTitle() { return QStringLiteral("Accumulation && Distribution Grids"); }
    static int DefaultDisplayOrder() { return 2; }

    void UpdateDisplay() override;
    void ShowConfigMenu() override;

    QTableView* AccumGrid() const { return bndvwAccum; }
    QTableView* DistGrid() const { return bndvwDist; }
    TPayProjYearsDS* AccumDS() const { return FAccumDS; }
    TPayProjYearsDS* DistDS() const { return FDistDS; }
    QLabel* AccumDescription() const { return FAccumDescrip; }
    QLabel* DistDescription() const { return FDistDescrip; }
    QMenu* ConfigMenu() const { return FConfigMenu; }
    QAction* TabsAction() const { return actTabs; }
    QAction* SummaryAction() const { return actSummary; }
    QAction* FootersAction() const { return actFooters; }
    QAction* TSASeparateAction() const { return actTSASeparate; }
    QAction* Four57SeparateAction() const { return act457Separate; }
    // The grid's rows as tab-separated text, as "Copy to Clipboard" copies them.
    static QString GridText(const QTableView& aGrid);

private:
    void ConfigureColumns();
    void prepareMenu();
    void applyLayout(bool aTabs);
    void fitDescriptions();
    QTableView* makeGrid(TPayProjYearsDS* aDS, const QString& aExportTitle);

    TPayProjYearsDS* FAccumDS = nullptr;
    TPayProjYearsDS* FDistDS = nullptr;
    QTableView* bndvwAccum = nullptr;
    QTableView* bndvwDist = nullptr;
    QWidget* FAccumGroup = nullptr;
    QWidget* FDistGroup = nullptr;
    QLabel* FAccumDescrip = nullptr;
    QLabel* FDistDescrip = nullptr;
    QSplitter* FVertical = nullptr;
    QTabWidget* FTabs = nullptr;
    int FLayout = -1;
    QMenu* FConfigMenu = nullptr;
    QAction *actVertical = nullptr, *actTabs = nullptr, *actDetail = nullptr, *actSummary = nullptr, *actPerPaycheck = nullptr;
    QAction *actTSASection = nullptr, *actTSASeparate = nullptr, *act457Section = nullptr, *act457Separate = nullptr;
    QAction* actFooters = nullptr;
};

TframePayProjBaseCalcClass PayProjGridsPageClass();

} // namespace qarn::paycheck::ui
