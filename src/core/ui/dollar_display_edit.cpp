#include "core/ui/dollar_display_edit.h"

#include "core/format.h"
#include "core/money.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace qarn::core::ui {

namespace {
const QString kEntryPrefix = QStringLiteral("$");
}

TDollarDisplayEdit::TDollarDisplayEdit(QWidget* aParent) : QDoubleSpinBox(aParent)
{
    setDecimals(2);
    setPrefix(kEntryPrefix);
    setGroupSeparatorShown(true);
}

void TDollarDisplayEdit::SetDisplayFormat(const QString& aFormat)
{
    FDisplayFormat = aFormat;
    setEditing(FEditing); // the text follows the format
}

// The display format carries its own dollar sign; the entry text keeps the "$" prefix the shared
// edit check reads.
void TDollarDisplayEdit::setEditing(bool aEditing)
{
    FEditing = aEditing;
    QLineEdit* line = lineEdit();
    const bool all = line->hasSelectedText() && line->selectedText() == line->text();
    setPrefix(showsDisplay() ? QString() : kEntryPrefix); // also renews the text
    if (all)
        selectAll();
}

QString TDollarDisplayEdit::textFromValue(double aValue) const
{
    if (showsDisplay())
        return core::FormatCurr(FDisplayFormat, core::Money::fromDouble(aValue));
    return QDoubleSpinBox::textFromValue(aValue);
}

// The display text stands for the value as it is (with its cents), never for the rounded dollars.
double TDollarDisplayEdit::valueFromText(const QString& aText) const
{
    if (showsDisplay() && aText == textFromValue(value()))
        return value();
    return QDoubleSpinBox::valueFromText(aText);
}

QValidator::State TDollarDisplayEdit::validate(QString& aInput, int& aPos) const
{
    if (showsDisplay() && aInput == textFromValue(value()))
        return QValidator::Acceptable;
    return QDoubleSpinBox::validate(aInput, aPos);
}

void TDollarDisplayEdit::focusInEvent(QFocusEvent* aEvent)
{
    setEditing(true); // before the base selects the text
    QDoubleSpinBox::focusInEvent(aEvent);
}

void TDollarDisplayEdit::focusOutEvent(QFocusEvent* aEvent)
{
    // The entry is taken as typed first; a menu of the editor's own keeps it being edited.
    QDoubleSpinBox::focusOutEvent(aEvent);
    if (aEvent->reason() != Qt::PopupFocusReason)
        setEditing(false);
}

} // namespace qarn::core::ui
