// "Unused 457 Contributions": the 457 history of the years before the calculation year, with
// each year's limit, compensation (up to 2001), contribution and unused deferral, and their sum.
#pragma once

#include "calculators/mac/mea_historic_457.h"

#include <QDialog>

class QLabel;
class QSpinBox;
class QTableWidget;

namespace qarn::calculators::mac {

class TfrmMEAUnused457Contrib : public QDialog {
    Q_OBJECT
public:
    enum Column { colYear, colLimit, colComp, colContrib, colUnused };
    TfrmMEAUnused457Contrib(QWidget* owner, int aFirst457Year, int aCalcYear);
    ~TfrmMEAUnused457Contrib() override;

    void LoadFromStream(const QByteArray& aStream);
    QByteArray SaveToStream() const { return FData.SaveToStream(); }
    double TotalUnused() const { return FData.TotalUnusedContrib(); }
    int Start457Year() const;
    int LastYear() const { return FMEAYear; }

    QSpinBox* FirstYear() const { return spin_; }
    QTableWidget* Grid() const { return grid_; }
    QString FooterText() const;
    // The first-year spin's value taken into the history (as leaving the spin does).
    void UpdateYearList();
    // Stores a typed cell as the grid does; false for a cell that cannot be edited.
    bool SetCell(int aRow, Column aColumn, double aValue);

private:
    void refill();
    void cellEdited(int aRow, int aColumn);
    void acceptDialog();

    int FMEAYear;
    TMEA457HistoricComps FData;
    QSpinBox* spin_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QLabel* footer_ = nullptr;
    bool filling_ = false;
};

} // namespace qarn::calculators::mac
