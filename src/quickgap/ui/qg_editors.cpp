#include "quickgap/ui/qg_editors.h"

namespace qarn::quickgap {

QDoubleSpinBox* MakeNumberEdit(QWidget* aParent, const QString& aName, int aDecimals, double aMin, double aMax, const QString& aPrefix,
                               const QString& aSuffix, int aWidth)
{
    auto* e = new QDoubleSpinBox(aParent);
    e->setObjectName(aName);
    e->setDecimals(aDecimals);
    e->setRange(aMin, aMax);
    e->setPrefix(aPrefix);
    e->setSuffix(aSuffix);
    e->setGroupSeparatorShown(true);
    e->setButtonSymbols(QAbstractSpinBox::NoButtons);
    e->setAlignment(Qt::AlignRight);
    e->setKeyboardTracking(false);
    if (aWidth > 0)
        e->setMinimumWidth(aWidth);
    return e;
}

void SetPayoutRateDisplay(QDoubleSpinBox* aEditor, bool aAnnuity)
{
    aEditor->setDecimals(aAnnuity ? 2 : 4);
    aEditor->setPrefix(aAnnuity ? QStringLiteral("$") : QString());
    aEditor->setSuffix(aAnnuity ? QString() : QStringLiteral("%"));
}

QSpinBox* MakeSpinEdit(QWidget* aParent, const QString& aName, int aMin, int aMax, int aWidth)
{
    auto* e = new QSpinBox(aParent);
    e->setObjectName(aName);
    e->setRange(aMin, aMax);
    e->setKeyboardTracking(false);
    if (aWidth > 0)
        e->setMinimumWidth(aWidth);
    return e;
}

QComboBox* MakeListEdit(QWidget* aParent, const QString& aName, const QStringList& aTexts, int aFirstValue, const QList<int>& aValues)
{
    auto* c = new QComboBox(aParent);
    c->setObjectName(aName);
    for (int i = 0; i < aTexts.size(); ++i)
        c->addItem(aTexts[i], aValues.isEmpty() ? aFirstValue + i : aValues.value(i));
    return c;
}

int ListValue(const QComboBox* aCombo, int aDefault) { return aCombo->currentIndex() < 0 ? aDefault : aCombo->currentData().toInt(); }

void SetListValue(QComboBox* aCombo, int aValue) { aCombo->setCurrentIndex(aCombo->findData(aValue)); }

TQGDateEdit::TQGDateEdit(QWidget* aParent, const QString& aName, bool aNullable, core::DateTime aMin, core::DateTime aMax)
    : TNullableDateEdit(aParent, aNullable)
{
    setObjectName(aName);
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    setKeyboardTracking(false);
    SetRange(aMin, aMax);
}

void TQGDateEdit::SetRange(core::DateTime aMin, core::DateTime aMax) { SetEditRange(aMin.toQDate(), aMax.toQDate()); }

core::DateTime TQGDateEdit::Value() const
{
    if (IsEmpty())
        return {};
    return core::DateTime::fromQDate(date());
}

void TQGDateEdit::SetValue(core::DateTime aDate)
{
    if (aDate.isZero() && Nullable())
        Clear();
    else
        setDate(aDate.toQDate());
}

} // namespace qarn::quickgap
