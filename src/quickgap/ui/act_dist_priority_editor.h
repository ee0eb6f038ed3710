// The withdrawal-order editor: the accounts the projection draws on in retirement, in their
// current order, which the adviser changes by dragging an account onto another row. The order is
// the projection's own (a default order at retirement and custom orders from later years on); in
// the advanced window a change can apply from the year the Retirement Years page shows onwards.
#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace qarn::engine {
class TRetireAccount;
class TRetireActDistMgr;
class TRetireCalcs;
} // namespace qarn::engine

namespace qarn::quickgap {

class TframeActDistPriorityEditor : public QWidget {
    Q_OBJECT
public:
    TframeActDistPriorityEditor(QWidget* aOwner, engine::TRetireCalcs& aRetireCalcs, bool aAdvanced);

    void UpdateDisplay();
    void SetRetireYear(int aYear) { FRetireYear = aYear; }
    void SetDisplayYear(int aYear);
    void SetAllowPostRetireChanges(bool aValue);
    int RetireYear() const { return FRetireYear; }
    int DisplayYear() const { return FDisplayYear; }
    // The year a change is stored for (0: the default order) or, for display, the order shown.
    int OrderYear(bool aForChange) const;
    // Moves the account of row aFrom to row aTo (the rows between shift by one) and stores the
    // order for the target year.
    void MoveRow(int aFrom, int aTo);
    void ClearAll(); // asks first
    void ClearActive();
    void SkinChanged();
    int RequiredWidth() const;

    // The account names shown, in order.
    QStringList Names() const;
    QLabel* ChangesStart() const { return lliChangesStart; }
    QGroupBox* OrderChanges() const { return lgOrderChanges; }
    QRadioButton* ChangeAllYears() const { return lrbChangeAllYears; }
    QRadioButton* ChangeSelectedYear() const { return lrbChangeSelectedYear; }
    QWidget* Footer() const { return lgFooter; }
    QPushButton* ClearActiveButton() const { return btnClearActive; }
    QPushButton* ClearAllButton() const { return btnClearAll; }
    QPushButton* ClearButton() const { return btnClear; }

    std::function<void()> OnOrderChanged;
    // The question before clearing every customisation (modal unless a test answers it); true for Yes.
    std::function<bool(QWidget* aOwner)> AskClearAll;

private:
    void updateReRequestActs();
    void updateControls();
    engine::TRetireActDistMgr& distMgr() const;

    engine::TRetireCalcs& FRetireCalcs;
    bool FAdvanced;
    int FRetireYear = 0;
    int FDisplayYear = 0;
    bool FAllowPostRetireChanges = false;
    std::vector<engine::TRetireAccount*> FRetireActs;

    QGroupBox* lgOrderChanges = nullptr;
    QRadioButton* lrbChangeAllYears = nullptr;
    QRadioButton* lrbChangeSelectedYear = nullptr;
    QLabel* lliChangesStart = nullptr;
    QListWidget* grdAccounts = nullptr;
    QWidget* lgFooter = nullptr;
    QPushButton* btnClearActive = nullptr;
    QPushButton* btnClearAll = nullptr;
    QPushButton* btnClear = nullptr;
};

} // namespace qarn::quickgap
