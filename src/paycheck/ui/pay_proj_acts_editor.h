// "Other Retirement Income Accounts": the small window in which the adviser lists the person's
// other retirement savings accounts for the account projection, a name and a current balance
// each, with the balance each would reach at retirement. The rows are the projection's savings
// accounts (the Quick Gap's retirement investments); they are written back when the window
// loses the focus.
#pragma once

#include "core/ui/base_form.h"
#include "paycheck/pay_calc_data.h"

#include <QStringList>

#include <functional>

class QLabel;
class QTableWidget;
class QTableWidgetItem;

namespace qarn::engine {
class TSavingsAct;
}

namespace qarn::paycheck::ui {

class TfrmPayProjActs : public core::TQARNBaseForm {
    Q_OBJECT
public:
    explicit TfrmPayProjActs(QWidget* aOwner = nullptr);

    double AccumROR = 0;
    TClientSpouse ActivePerson = TClientSpouse::csClient;
    std::function<void(QObject*)> OnDataChanged;
    std::function<void(QObject*)> OnDeactivate;
    std::function<void(QObject*, engine::TSavingsAct&)> OnAssignSavingsActDefaults;

    TdmPayCalc* PayCalcs() const { return FdmPayCalcs; }
    void SetPayCalcs(TdmPayCalc* aCalcs) { FdmPayCalcs = aCalcs; }
    const QStringList& CurrentActNames() const { return FCurrentActNames; }
    void SetCurrentActNames(const QStringList& aNames) { FCurrentActNames = aNames; }
    // Sum of the current balances of the projection's savings accounts.
    double TotalCurrBalance() const;

    // The grid's rows into the projection's savings accounts (what losing the focus does).
    void SaveRows();
    void LoadRows();
    int AddRow();
    // Asks before deleting the focused row; answers whether it was deleted.
    bool DeleteRow(int aRow);
    bool IsActNameAvailable(int aID, const QString& aName) const;
    // The repaired name of a row's cell, with the warning shown when a repair was needed.
    QString ValidateName(int aRow, const QString& aValue, QString* aMessage = nullptr);
    QString EstimateText(int aRow) const;
    QString FooterEstimateText() const;
    QTableWidget* Grid() const { return bndvwActs; }
    QLabel* Footer() const { return FFooter; }
    // What "Close" does: the rows into the projection, the window hidden, the host told.
    void CloseEditor();

protected:
    void changeEvent(QEvent* aEvent) override;
    void showEvent(QShowEvent* aEvent) override;

private:
    int rowID(int aRow) const;
    QString rowName(int aRow) const;
    double rowBalance(int aRow) const;
    void setRow(int aRow, int aID, const QString& aName, double aBalance);
    void assignRowToAct(int aRow, engine::TSavingsAct& aAct) const;
    Money estimate(const std::vector<int>& aRows) const;
    void refreshEstimates();
    void cellChanged(int aRow, int aColumn);
    void warnLater(const QString& aMessage);

    TdmPayCalc* FdmPayCalcs = nullptr;
    QStringList FCurrentActNames;
    bool FLoading = false;
    bool FAsking = false; // a box of this window (a warning, a question) is open over it
    QTableWidget* bndvwActs = nullptr;
    QLabel* FFooter = nullptr;
};

} // namespace qarn::paycheck::ui
