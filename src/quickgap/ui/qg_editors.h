// The editor kinds of the Quick Gap inputs: currency and percent edits (not nullable), whole
// numbers, lists of texts with values, and dates that may be empty.
#pragma once

#include "core/date_time.h"
#include "core/ui/nullable_date_edit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QStringList>

namespace qarn::quickgap {

// A number with a prefix or suffix ("$", "%") and a fixed number of decimals.
QDoubleSpinBox* MakeNumberEdit(QWidget* aParent, const QString& aName, int aDecimals, double aMin, double aMax, const QString& aPrefix,
                               const QString& aSuffix, int aWidth);
// A payout rate as its method reads it: an annuity's in dollars a month per $1,000 of balance,
// with two decimals ("$8.00"), any other a percent with four ("8.0000%").
void SetPayoutRateDisplay(QDoubleSpinBox* aEditor, bool aAnnuity);
QSpinBox* MakeSpinEdit(QWidget* aParent, const QString& aName, int aMin, int aMax, int aWidth);
// Items take the values aFirstValue, aFirstValue + 1, ... unless aValues is given.
QComboBox* MakeListEdit(QWidget* aParent, const QString& aName, const QStringList& aTexts, int aFirstValue = 0,
                        const QList<int>& aValues = {});
int ListValue(const QComboBox* aCombo, int aDefault = 0);
void SetListValue(QComboBox* aCombo, int aValue);

// A date edit whose lowest date stands for "no date" and shows blank.
class TQGDateEdit : public core::ui::TNullableDateEdit {
    Q_OBJECT
public:
    TQGDateEdit(QWidget* aParent, const QString& aName, bool aNullable, core::DateTime aMin, core::DateTime aMax);
    core::DateTime Value() const;
    void SetValue(core::DateTime aDate);
    void SetRange(core::DateTime aMin, core::DateTime aMax);
};

} // namespace qarn::quickgap
