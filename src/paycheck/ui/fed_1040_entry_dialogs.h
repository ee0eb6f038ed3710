// The three pop-up lists of the 1040 inputs that do not come from paychecks: additional income,
// adjustments to income and the Schedule A deductions. Each opens under its button, closes when
// it loses the focus (or on OK or Esc) and, when something was typed, reports it for saving;
// there is no cancel.
#pragma once

#include "core/ui/base_form.h"
#include "core/ui/dollar_display_edit.h"
#include "paycheck/fed_1040_inputs.h"

#include <functional>
#include <vector>

class QGridLayout;
class QLabel;
class QPushButton;

namespace qarn::paycheck::ui {

class TfrmPayFed1040Entry : public core::TQARNBaseForm {
    Q_OBJECT
public:
    static constexpr double kMaxValue = 9999999.99;

    std::function<void(QObject*)> OnSaveData;

    // The text of every line while it is not being edited (the input frame's, for its totals).
    void SetDollarFormat(const QString& aFormat);
    // Scrolls to the first line and gives it the focus.
    void Prepare();
    int LineCount() const { return static_cast<int>(FEditors.size()); }
    core::ui::TDollarDisplayEdit* Editor(int aLine) const { return FEditors.at(static_cast<std::size_t>(aLine)); }
    Money Value(int aLine) const;
    void SetValue(int aLine, Money aValue);
    Money Total() const;
    QLabel* TotalLabel() const { return FTotal; }
    QPushButton* OKButton() const { return FOK; }
    bool DataChanged() const { return FDataChanged; }
    // Shows it without blocking, its top-right corner at aTopRight (global).
    void Popup(const QPoint& aTopRight);

protected:
    TfrmPayFed1040Entry(QWidget* aOwner, const QString& aCaption, int aCaptionWidth);
    void addLine(const QString& aCaption, bool aAllowLoss);
    void addCalculatedLine(const QString& aCaption);
    void addNote(const QString& aBold, const QString& aText);
    void finishLayout();
    void DoShow() override;
    void hideEvent(QHideEvent* aEvent) override;
    void keyPressEvent(QKeyEvent* aEvent) override;

private:
    void valueChanged();
    void updateTotal();

    int FCaptionWidth;
    QGridLayout* FGrid = nullptr;
    std::vector<core::ui::TDollarDisplayEdit*> FEditors;
    QLabel* FTotal = nullptr;
    QPushButton* FOK = nullptr;
    bool FDataChanged = false;
};

class TfrmPayFedAddIncome : public TfrmPayFed1040Entry {
    Q_OBJECT
public:
    explicit TfrmPayFedAddIncome(QWidget* aOwner);
    void LoadFrom(const TFedAddIncome& aItems);
    void SaveTo(TFedAddIncome& aItems) const;
};

class TfrmPayFedAdjIncome : public TfrmPayFed1040Entry {
    Q_OBJECT
public:
    explicit TfrmPayFedAdjIncome(QWidget* aOwner);
    void LoadFrom(const TAdjToIncome& aItems);
    void SaveTo(TAdjToIncome& aItems) const;
};

class TfrmPayFedSchA : public TfrmPayFed1040Entry {
    Q_OBJECT
public:
    explicit TfrmPayFedSchA(QWidget* aOwner);
    void LoadFrom(const TFedSchedA& aItems);
    void SaveTo(TFedSchedA& aItems) const;
};

} // namespace qarn::paycheck::ui
