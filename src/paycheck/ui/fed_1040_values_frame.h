// The right-hand side of the 1040 analysis: the current 1040 estimate beside the proposed one,
// line by line, the change in the refund (the proposed refund can be typed or nudged), the
// retirement contributions of both, and the top-bracket analysis and bracket grid (kept current,
// not offered in this build). Also the income log of one person's 1040 income.
#pragma once

#include "core/ui/base_form.h"
#include "paycheck/fed_1040_calcs.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QFrame>

#include <functional>
#include <map>

class QAction;
class QCheckBox;
class QDoubleSpinBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QMenu;
class QTableView;
class QTableWidget;
class QToolButton;

namespace qarn::settings {
class TPaySetup;
}

namespace qarn::paycheck::ui {

enum class TFedRefundChange { frcDecrease, frcIncrease };

// The federal brackets of the current and the proposed return, row by row.
class TdsFedBrackets : public QAbstractTableModel {
    Q_OBJECT
public:
    enum TColumn { colRate, colHigh, colBracketIncome, colCurrentTaxable, colCurrentTaxes, colProposedTaxable, colProposedTaxes };
    explicit TdsFedBrackets(QObject* aParent = nullptr) : QAbstractTableModel(aParent) {}
    const tax::TTaxedPaycheckTiers* CurrBracket = nullptr;
    const tax::TTaxedPaycheckTiers* PropBracket = nullptr;
    QString ProposedCaption = QStringLiteral("Proposed");
    void DataChanged();
    int rowCount(const QModelIndex& aParent = {}) const override;
    int columnCount(const QModelIndex& = {}) const override { return 7; }
    QVariant data(const QModelIndex& aIndex, int aRole = Qt::DisplayRole) const override;
    QVariant headerData(int aSection, Qt::Orientation aOrientation, int aRole = Qt::DisplayRole) const override;
    // The column's value of a row: money or a rate, empty beyond a shorter list.
    QVariant Value(int aRow, TColumn aColumn) const;
};

class TfrmFedIncomeLog : public QDialog {
    Q_OBJECT
public:
    TfrmFedIncomeLog(QWidget* aOwner, const TPayIncomeEvents& aLog, const QString& aCaption);
    QTableWidget* Grid() const { return FGrid; }
    QLabel* Footer() const { return FFooter; }
    int VisibleRows() const { return FVisibleRows; }

private:
    QTableWidget* FGrid = nullptr;
    QLabel* FFooter = nullptr;
    int FVisibleRows = 0;
};

class Tframe1040Values : public QFrame {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 1002;
    enum TColumn { clmCurrent, clmProposed };

    Tframe1040Values(QWidget* aOwner, TFed1040Calcs& aFedCalcs);
    ~Tframe1040Values() override;

    std::function<void(QObject*, Money)> OnSetFederalRefund;
    std::function<void(QObject*, TFedRefundChange)> OnChangeFederalRefund;

    TPaycheckIllustrationType ProposedScenario() const { return FProposedScenario; }
    void SetProposedScenario(TPaycheckIllustrationType aValue);
    void AssignAll();
    void AssignCurrent();
    void AssignProposed();
    bool AllControlsDisabled() const;
    void SetAllControlsDisabled(bool aValue);
    void SetHasSpouse(bool aValue);
    void SetClientHasERMatch(bool aValue);
    void SetSpouseHasERMatch(bool aValue);
    bool AllowAccessSize() const { return true; }
    int RequiredWidth() const;

    // The text of a line in a column, and whether the line shows.
    QString Text(const QString& aCaption, TColumn aColumn) const;
    bool LineShown(const QString& aCaption) const;
    QDoubleSpinBox* RefundEditor() const { return FRefund; }
    QCheckBox* UseYTDBox() const { return FUseYTD; }
    QLabel* YTDNote() const { return FYTDNote; }
    QLabel* ProposedHeader() const { return FProposedHead; }
    QGroupBox* ContributionsGroup() const { return FContribGroup; }
    QGroupBox* TopBracketGroup() const { return FTopGroup; }
    QGroupBox* BracketGroup() const { return FBracketGroup; }
    TdsFedBrackets* Brackets() const { return FdsTiers; }
    QMenu* ConfigMenu() const { return FConfigMenu; }
    // The income log the icon of a person's income line opens in a column.
    std::unique_ptr<TfrmFedIncomeLog> MakeIncomeLog(core::TClientSpouse aCS, TColumn aColumn);

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    struct TLine {
        QLabel* Caption = nullptr;
        QLabel* Values[2] = {};
        QToolButton* Log[2] = {};
    };
    TLine& addLine(QGridLayout* aGrid, const QString& aCaption, bool aLogIcons = false);
    void fillColumn(TColumn aColumn);
    void clearColumn(TColumn aColumn);
    void updateScenario();
    void updateVisibility();
    void refundEdited();
    void openIncomeLog(core::TClientSpouse aCS, TColumn aColumn);
    TFed1040Return& columnReturn(TColumn aColumn);
    void setText(const QString& aCaption, TColumn aColumn, const QString& aText);

    TFed1040Calcs& FFedCalcs;
    settings::TPaySetup& FPaySetup;
    TPaycheckIllustrationType FProposedScenario = TPaycheckIllustrationType::pitProposed1;
    bool FCurrentSet = false, FProposedSet = false;
    bool FHasSpouse = false, FClientHasERMatch = false, FSpouseHasERMatch = false;
    bool FRefundLoading = false;
    std::map<QString, TLine> FLines;
    QGroupBox* FMainGroup = nullptr;
    QGroupBox* FContribGroup = nullptr;
    QGroupBox* FTopGroup = nullptr;
    QGroupBox* FBracketGroup = nullptr;
    QLabel* FProposedHead = nullptr;
    QDoubleSpinBox* FRefund = nullptr;
    QCheckBox* FUseYTD = nullptr;
    QLabel* FYTDNote = nullptr;
    TdsFedBrackets* FdsTiers = nullptr;
    QTableView* FBracketGrid = nullptr;
    QToolButton* FConfigButton = nullptr;
    QMenu* FConfigMenu = nullptr;
    QAction* FAnnualContribAction = nullptr;
};

} // namespace qarn::paycheck::ui
