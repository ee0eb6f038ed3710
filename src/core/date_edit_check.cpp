#include "core/date_edit_check.h"

#include "core/errors.h"
#include "core/format.h"

namespace qarn::core {

namespace {

DateTime toDate(const Variant& value)
{
    try {
        return value.toDateTime();
    } catch (const EQARNError&) {
        return DateTime(kInvalidDateValue);
    }
}

} // namespace

void ValidateDateEdit(const QString& fieldCaption, const TDateEditLimits& editor, Variant& value, bool& changed, QString& message)
{
    changed = false;
    message.clear();
    if (value.isNull() || value.isEmpty() || (value.type() == VariantType::String && value.toString().isEmpty()))
        return;

    const DateTime date = toDate(value);
    if (date.serial() == kInvalidDateValue) {
        message = Format(QStringLiteral("The %s is an invalid date. The date has been reset."), {fieldCaption});
        value = editor.CurrentValue;
    } else if (date < editor.MinDate) {
        message = Format(QStringLiteral("The %s (%s) occurs before the minimum age of %d. The date has been reset to "
                                        "minimum date (%s)."),
                         {fieldCaption, DateToStr(date), 15, DateToStr(editor.MinDate)});
        value = Variant(DateToStr(editor.MinDate));
    } else if (editor.MaxDate > editor.MinDate && date > editor.MaxDate) {
        message = Format(QStringLiteral("The %s (%s) occurs after the maximum age (%d), or is more than one year from "
                                        "today. The date has been reset to maximum date (%s)."),
                         {fieldCaption, DateToStr(date), 90, DateToStr(editor.MaxDate)});
        value = Variant(DateToStr(editor.MaxDate));
    }
    changed = !message.isEmpty();
}

} // namespace qarn::core
