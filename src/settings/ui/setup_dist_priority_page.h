// The setup page "Gap Analysis:Distribution Priority": which kinds of accounts the gap
// calculator's projection draws from first when income falls short, and the order of payout
// methods used for the "Payout Method" entry.
#pragma once

#include "settings/ui/setup_base.h"

#include <QListWidget>

#include <functional>

class QToolButton;

namespace qarn::settings {

class TPensionConfig;

// A list that takes drops only from the lists it is told to (its own included when so told).
class TPriorityListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TPriorityListBox(QWidget* parent = nullptr);
    std::function<bool(const QObject* source)> AcceptsDragFrom;
    std::function<void()> OnDropped;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

class TfrmSetupRetireDistPriority : public TfrmSetupBase {
    Q_OBJECT
public:
    QARN_SETUP_FORM(TfrmSetupRetireDistPriority)
    static QString ClassCalculatorName() { return QStringLiteral("Gap Analysis:Distribution Priority"); }
    explicit TfrmSetupRetireDistPriority(QWidget* owner = nullptr);

    void LoadSettings() override;
    void SaveSettings() override;

    QListWidget* TaxNeutralSelected() const { return lbxTaxNeutralSelected; }
    QListWidget* TaxNeutralUnSelected() const { return lbxTaxNeutralUnSelected; }
    QListWidget* TaxNeutralPayoutMethods() const { return lbxTaxNeutralPayoutMethods; }
    QToolButton* MoveLeftButton() const { return btnTaxNeutralMoveLeft; }
    QToolButton* MoveRightButton() const { return btnTaxNeutralMoveRight; }
    QToolButton* ClearRightButton() const { return btnTaxNeutralClearRight; }
    QToolButton* UpButton() const { return btnTaxNeutralUp; }
    QToolButton* DownButton() const { return btnTaxNeutralDown; }
    QToolButton* PayoutMethodUpButton() const { return btnTaxNeutralPayoutMethodUp; }
    QToolButton* PayoutMethodDownButton() const { return btnTaxNeutralPayoutMethodDown; }
    bool DataChanged() const { return FDataChanged; }

    void btnTaxNeutralMoveLeftClick();
    void btnTaxNeutralMoveRightClick();
    void btnTaxNeutralClearRightClick();
    void btnTaxNeutralUpClick() { moveSelected(lbxTaxNeutralSelected, -1); }
    void btnTaxNeutralDownClick() { moveSelected(lbxTaxNeutralSelected, 1); }
    void btnTaxNeutralPayoutMethodUpClick() { moveSelected(lbxTaxNeutralPayoutMethods, -1); }
    void btnTaxNeutralPayoutMethodDownClick() { moveSelected(lbxTaxNeutralPayoutMethods, 1); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveFocused(QListWidget* from, QListWidget* to);
    void moveSelected(QListWidget* list, int step);
    void sortUnselected();
    void updateStates();
    void edited();

    TPensionConfig& FConfig;
    int FLoading = 0;
    bool FDataChanged = false;
    TPriorityListBox* lbxTaxNeutralSelected = nullptr;
    TPriorityListBox* lbxTaxNeutralUnSelected = nullptr;
    TPriorityListBox* lbxTaxNeutralPayoutMethods = nullptr;
    QToolButton* btnTaxNeutralMoveLeft = nullptr;
    QToolButton* btnTaxNeutralMoveRight = nullptr;
    QToolButton* btnTaxNeutralClearRight = nullptr;
    QToolButton* btnTaxNeutralUp = nullptr;
    QToolButton* btnTaxNeutralDown = nullptr;
    QToolButton* btnTaxNeutralPayoutMethodUp = nullptr;
    QToolButton* btnTaxNeutralPayoutMethodDown = nullptr;
};

} // namespace qarn::settings
