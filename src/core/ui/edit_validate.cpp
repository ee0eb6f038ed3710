#include "core/ui/edit_validate.h"

#include "core/clock.h"
#include "core/date_edit_check.h"
#include "core/errors.h"
#include "core/format.h"
#include "core/reporter.h"
#include "core/typed_date.h"

#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTimer>
#include <QValidator>

#include <cmath>
#include <optional>

namespace qarn::core {

namespace {

const char* const kTreated = "qarnEditValidate";
const char* const kOwnValidate = "qarnOwnValidate";
const char* const kDateCaption = "qarnDateCheckCaption";
const char* const kLowestEntry = "qarnEditLowestEntry";

// The lowest number an adviser may type: above the minimum where the minimum is the blank.
double LowestEntry(const QAbstractSpinBox* editor, double minimum)
{
    const QVariant lowest = editor->property(kLowestEntry);
    return lowest.isValid() ? lowest.toDouble() : minimum;
}

QLineEdit* EditorLine(QAbstractSpinBox* editor) { return editor->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly); }

// The number part of a spin box's text: without prefix, suffix and thousands separators.
QString NumberText(const QAbstractSpinBox* editor, QString text)
{
    QString prefix, suffix;
    if (auto* d = qobject_cast<const QDoubleSpinBox*>(editor)) {
        prefix = d->prefix();
        suffix = d->suffix();
    } else if (auto* s = qobject_cast<const QSpinBox*>(editor)) {
        prefix = s->prefix();
        suffix = s->suffix();
    }
    text = text.trimmed();
    if (!prefix.isEmpty() && text.startsWith(prefix.trimmed()))
        text.remove(0, prefix.trimmed().size());
    if (!suffix.isEmpty() && text.endsWith(suffix.trimmed()))
        text.chop(suffix.trimmed().size());
    text = text.trimmed();
    text.remove(editor->locale().groupSeparator());
    return text;
}

// The typed number; nullopt when the text is no number at all; an empty text is the null value.
struct TypedNumber {
    bool null = false;
    double value = 0;
};

std::optional<TypedNumber> ParseNumber(const QAbstractSpinBox* editor, const QString& text)
{
    const QString number = NumberText(editor, text);
    if (number.isEmpty())
        return TypedNumber{true, 0};
    bool ok = false;
    double value = 0;
    if (auto* d = qobject_cast<const QDoubleSpinBox*>(editor)) {
        value = editor->locale().toDouble(number, &ok);
        if (ok) {
            const int point = number.indexOf(editor->locale().decimalPoint());
            if (point >= 0 && number.size() - point - 1 > d->decimals())
                ok = false;
        }
    } else {
        value = editor->locale().toLongLong(number, &ok);
    }
    // Absurd magnitudes are no entry an adviser means; the spin box refuses them as it always did.
    if (!ok || !std::isfinite(value) || std::abs(value) >= 1e15)
        return std::nullopt;
    return TypedNumber{false, value};
}

// Lets a number outside the editor's limits be typed, so that leaving the editor can refuse it
// with a message; everything else is judged by the editor as before.
QString PrefixOf(const QAbstractSpinBox* editor)
{
    if (auto* d = qobject_cast<const QDoubleSpinBox*>(editor))
        return d->prefix();
    if (auto* i = qobject_cast<const QSpinBox*>(editor))
        return i->prefix();
    return {};
}

QString SuffixOf(const QAbstractSpinBox* editor)
{
    if (auto* d = qobject_cast<const QDoubleSpinBox*>(editor))
        return d->suffix();
    if (auto* i = qobject_cast<const QSpinBox*>(editor))
        return i->suffix();
    return {};
}

class TOutOfRangeValidator : public QValidator {
public:
    TOutOfRangeValidator(QAbstractSpinBox* editor) : QValidator(editor), editor_(editor) {}

    State validate(QString& input, int& pos) const override
    {
        // As the spin box's own validator: text typed over its prefix or suffix gets them back,
        // with the cursor after what was typed (else the next keys land before it).
        const QString special = editor_->specialValueText();
        if (special.isEmpty() || input != special) {
            const QString prefix = PrefixOf(editor_), suffix = SuffixOf(editor_);
            if (!prefix.isEmpty() && !input.startsWith(prefix)) {
                input.prepend(prefix);
                pos += static_cast<int>(prefix.size());
            }
            if (!suffix.isEmpty() && !input.endsWith(suffix))
                input.append(suffix);
        }
        const State state = editor_->validate(input, pos);
        if (state != Invalid)
            return state;
        const auto typed = ParseNumber(editor_, input);
        return typed && !typed->null ? Intermediate : Invalid;
    }
    void fixup(QString& input) const override { editor_->fixup(input); }

private:
    QAbstractSpinBox* editor_;
};

QString CurrencyText(const QDoubleSpinBox* editor, double value)
{
    return editor->prefix() + editor->textFromValue(value) + editor->suffix();
}

// The value the editor held when the adviser started typing: spin boxes follow the keys, so by the
// time the entry is judged their own value is whatever part of it was last acceptable.
struct TPrevious {
    QVariant value;
    bool null = false; // the editor showed its special text (no value)
};

const char* const kPrevious = "qarnEditPrevious";

QVariant CurrentValue(const QAbstractSpinBox* editor)
{
    if (auto* d = qobject_cast<const QDoubleSpinBox*>(editor))
        return d->value();
    if (auto* s = qobject_cast<const QSpinBox*>(editor))
        return s->value();
    if (auto* t = qobject_cast<const QDateTimeEdit*>(editor))
        return t->date();
    return {};
}

// A spin box that shows its special text at its minimum holds no value.
bool ShowsNull(const QAbstractSpinBox* editor, const QVariant& value)
{
    if (editor->specialValueText().isEmpty())
        return false;
    if (auto* d = qobject_cast<const QDoubleSpinBox*>(editor))
        return value.toDouble() == d->minimum();
    if (auto* s = qobject_cast<const QSpinBox*>(editor))
        return value.toInt() == s->minimum();
    if (auto* t = qobject_cast<const QDateTimeEdit*>(editor))
        return value.toDate() == t->minimumDate();
    return false;
}

void CapturePrevious(QAbstractSpinBox* editor) { editor->setProperty(kPrevious, CurrentValue(editor)); }

TPrevious Previous(const QAbstractSpinBox* editor)
{
    QVariant value = editor->property(kPrevious);
    if (!value.isValid())
        value = CurrentValue(editor);
    return {value, ShowsNull(editor, value)};
}

const QString kOutsideRange = QStringLiteral(
    "The value entered (\"%s\") is outside of the permitted range (between %s and %s). The value has been "
    "reset to previous value.");

QString CheckCurrency(QDoubleSpinBox* editor, const QString& text, const TPrevious& previous)
{
    const auto typed = ParseNumber(editor, text);
    if (!typed)
        return {};
    if (typed->null && !editor->specialValueText().isEmpty()) {
        editor->setValue(editor->minimum()); // an emptied editor that may be blank is blank
        return {};
    }
    const double value = typed->null ? 0.0 : typed->value;
    const double lowest = LowestEntry(editor, editor->minimum());
    if (value >= lowest && value <= editor->maximum()) {
        editor->setValue(value);
        return {};
    }
    const QString message = Format(kOutsideRange,
                                   {CurrencyText(editor, value), CurrencyText(editor, lowest), CurrencyText(editor, editor->maximum())});
    editor->setValue(previous.null ? editor->minimum() : previous.value.toDouble());
    return message;
}

QString CheckSpin(QSpinBox* editor, const QString& text, const TPrevious& previous)
{
    const auto typed = ParseNumber(editor, text);
    if (!typed)
        return {};
    if (typed->null) {
        editor->setValue(editor->minimum());
        return {};
    }
    const double value = typed->value;
    const int lowest = static_cast<int>(LowestEntry(editor, editor->minimum()));
    const bool below = value < lowest;
    const bool above = value > editor->maximum();
    const QString entered = NumberText(editor, text);
    if (!previous.null && (below || above)) {
        const QString message = Format(kOutsideRange, {entered, QString::number(lowest), QString::number(editor->maximum())});
        editor->setValue(previous.value.toInt());
        return message;
    }
    if (below) {
        editor->setValue(lowest);
        return Format(QStringLiteral("The value entered (\"%s\") is below the minimum value allowed (\"%s\"). The "
                                     "value has been set to minimum value."),
                      {entered, QString::number(lowest)});
    }
    if (above) {
        editor->setValue(editor->maximum());
        return Format(QStringLiteral("The value entered (\"%s\") is above the maximum value allowed (%s). The value "
                                     "has been set to the maximum value."),
                      {entered, QString::number(editor->maximum())});
    }
    editor->setValue(static_cast<int>(value));
    return {};
}

// A date editor's own range stops a date outside it from being typed at all (the year's digits
// are dropped or changed as they come). While the editor has the focus its range is lifted, and
// the window's limits kept here are what the check holds the entry to; leaving puts them back.
// An editor without a value (special text at its minimum) keeps its minimum, which is its null.
const char* const kMinDate = "qarnEditMinDate";
const char* const kMaxDate = "qarnEditMaxDate";

struct TDateLimits {
    QDate min;
    QDate max;
};

TDateLimits DateLimits(const QDateTimeEdit* editor)
{
    const QVariant min = editor->property(kMinDate);
    if (min.isValid())
        return {min.toDate(), editor->property(kMaxDate).toDate()};
    return {editor->minimumDate(), editor->maximumDate()};
}

void LiftDateLimits(QDateTimeEdit* editor)
{
    if (editor->property(kMinDate).isValid())
        return;
    editor->setProperty(kMinDate, editor->minimumDate());
    editor->setProperty(kMaxDate, editor->maximumDate());
    const QDate lowest = editor->specialValueText().isEmpty() ? QDate(1000, 1, 1) : editor->minimumDate();
    editor->setDateRange(lowest, QDate(9999, 12, 31));
}

void RestoreDateLimits(QDateTimeEdit* editor)
{
    const QVariant min = editor->property(kMinDate);
    if (!min.isValid())
        return;
    const QDate max = editor->property(kMaxDate).toDate();
    editor->setProperty(kMinDate, QVariant());
    editor->setProperty(kMaxDate, QVariant());
    editor->setDateRange(min.toDate(), max);
}

QString ShortDate(const QDate& date) { return DateToStr(DateTime::fromQDate(date)); }

QDate TypedDate(const QDateTimeEdit* editor, const QString& text)
{
    const TDateLimits limits = DateLimits(editor);
    return ParseTypedDate(text, editor->displayFormat(), limits.min, limits.max, Clock::today().toQDate());
}

// What a refused date's message adds: the forms the field reads and the dates it takes.
QString TypedFormAndRange(const QDateTimeEdit* editor)
{
    const TDateLimits limits = DateLimits(editor);
    return Format(
        QStringLiteral(" Type the date as %s or %s, between %s and %s."),
        {editor->displayFormat().toUpper(), ShortTypedForm(editor->displayFormat()), ShortDate(limits.min), ShortDate(limits.max)});
}

QString CheckDate(QDateTimeEdit* editor, const QString& text, const TPrevious& previous)
{
    const TDateLimits limits = DateLimits(editor);
    if (text.trimmed().isEmpty() || (!editor->specialValueText().isEmpty() && text == editor->specialValueText())) {
        editor->setDate(limits.min);
        if (!editor->specialValueText().isEmpty())
            return {};
        return Format(QStringLiteral("The date can not be cleared. It has been set to minimum date permitted (%s)"),
                      {ShortDate(limits.min)});
    }
    const QDate date = TypedDate(editor, text);
    if (!date.isValid()) {
        editor->setDate(previous.value.toDate());
        return QStringLiteral("The date is invalid. The date has been reset to the previous value.") + TypedFormAndRange(editor);
    }
    if (date < limits.min || date > limits.max) {
        const QString message = Format(QStringLiteral("The date entered (\"%s\") is outside of the permitted range "
                                                      "(between %s and %s). The value has been reset to previous "
                                                      "value."),
                                       {ShortDate(date), ShortDate(limits.min), ShortDate(limits.max)});
        editor->setDate(previous.null ? limits.min : previous.value.toDate());
        return message;
    }
    editor->setDate(date);
    return {};
}

// The field check of a date editor that names its field (ValidateDateEdit).
QString CheckCaptionedDate(QDateTimeEdit* editor, const QString& caption, const QString& text, const TPrevious& previous)
{
    if (text.trimmed().isEmpty() || (!editor->specialValueText().isEmpty() && text == editor->specialValueText()))
        return {};
    const QDate date = TypedDate(editor, text);
    Variant value = date.isValid() ? Variant(DateTime::fromQDate(date)) : Variant(DateTime(kInvalidDateValue));
    const TDateLimits range = DateLimits(editor);
    TDateEditLimits limits;
    limits.MinDate = DateTime::fromQDate(range.min);
    limits.MaxDate = DateTime::fromQDate(range.max);
    const QDate before = previous.value.toDate();
    limits.CurrentValue = Variant(DateTime::fromQDate(before));
    bool changed = false;
    QString message;
    ValidateDateEdit(caption, limits, value, changed, message);
    if (!date.isValid() && !message.isEmpty())
        message += TypedFormAndRange(editor);
    QDate result = date.isValid() ? date : before;
    if (changed) {
        try {
            result = value.toDateTime().toQDate();
        } catch (const EQARNError&) {
            result = before;
        }
    }
    editor->setDate(result.isValid() ? result : before);
    return message;
}

QString CheckEditor(QAbstractSpinBox* editor)
{
    QLineEdit* line = EditorLine(editor);
    if (!line)
        return {};
    QString text = line->text();
    int pos = 0;
    bool acceptable = editor->validate(text, pos) == QValidator::Acceptable;
    if (auto* date = qobject_cast<QDateTimeEdit*>(editor); date && acceptable) {
        const TDateLimits limits = DateLimits(date);
        const QDate typed = TypedDate(date, text);
        acceptable = !typed.isValid() || (typed >= limits.min && typed <= limits.max) ||
                     (!date->specialValueText().isEmpty() && text == date->specialValueText());
        // Without keyboard tracking the editor still holds the date it had before the typing (or
        // the date typing started from, which may lie outside the window's limits): the limits
        // put back on leaving would pull that one in over the typed text.
        if (acceptable && typed.isValid() && typed != date->date())
            date->setDate(typed);
    } else if (acceptable && editor->property(kLowestEntry).isValid() && text != editor->specialValueText()) {
        // The spin box takes its blank's number as typed; the blank comes from emptying the text only.
        const auto typed = ParseNumber(editor, text);
        acceptable = !typed || typed->null || typed->value >= editor->property(kLowestEntry).toDouble();
    }
    if (acceptable)
        return {};
    const TPrevious previous = Previous(editor);
    if (auto* date = qobject_cast<QDateTimeEdit*>(editor)) {
        const QVariant caption = editor->property(kDateCaption);
        return caption.isValid() ? CheckCaptionedDate(date, caption.toString(), line->text(), previous)
                                 : CheckDate(date, line->text(), previous);
    }
    if (auto* money = qobject_cast<QDoubleSpinBox*>(editor))
        return CheckCurrency(money, line->text(), previous);
    if (auto* spin = qobject_cast<QSpinBox*>(editor))
        return CheckSpin(spin, line->text(), previous);
    return {};
}

void ReportAndRefocus(QAbstractSpinBox* editor, const QString& message)
{
    QPointer<QAbstractSpinBox> guarded(editor);
    // After the focus change or key press has run its course: a message box inside it would
    // interrupt the move of focus half-way.
    QTimer::singleShot(0, editor, [guarded, message] {
        const QString title = QGuiApplication::applicationDisplayName();
        reportError(title, message);
        if (guarded && guarded->isVisible()) {
            guarded->setFocus(Qt::OtherFocusReason);
            guarded->selectAll();
        }
    });
}

class TEditValidateFilter : public QObject {
public:
    explicit TEditValidateFilter(QAbstractSpinBox* editor) : QObject(editor), editor_(editor) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A spin box being destroyed loses the focus when it is only a QWidget any more.
        if (watched != editor_ || !qobject_cast<QAbstractSpinBox*>(watched) || editor_->isReadOnly())
            return false;
        auto* date = qobject_cast<QDateTimeEdit*>(editor_);
        if (event->type() == QEvent::FocusIn) {
            CapturePrevious(editor_);
            if (date)
                LiftDateLimits(date);
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // A refused entry keeps the Enter from reaching the dialog's default button.
                return !EditValidate(editor_).isEmpty();
            }
        } else if (event->type() == QEvent::FocusOut) {
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
                EditValidate(editor_);
                if (date)
                    RestoreDateLimits(date);
            }
        }
        return false;
    }

private:
    QAbstractSpinBox* editor_;
};

bool IsTreatedKind(const QAbstractSpinBox* editor)
{
    return qobject_cast<const QDoubleSpinBox*>(editor) || qobject_cast<const QSpinBox*>(editor) || qobject_cast<const QDateEdit*>(editor);
}

} // namespace

bool ConfigEditor(QAbstractSpinBox* editor)
{
    if (!editor || !IsTreatedKind(editor) || editor->property(kOwnValidate).toBool())
        return false;
    if (editor->property(kTreated).toBool())
        return true;
    QLineEdit* line = EditorLine(editor);
    if (!line)
        return false;
    editor->setProperty(kTreated, true);
    // Dates are typed section by section, each limited by the editor's range: their limits are
    // lifted while the editor has the focus instead (TDateLimits).
    if (!qobject_cast<QDateTimeEdit*>(editor))
        line->setValidator(new TOutOfRangeValidator(editor));
    editor->installEventFilter(new TEditValidateFilter(editor));
    CapturePrevious(editor); // the editor may hold the focus already
    if (auto* date = qobject_cast<QDateTimeEdit*>(editor); date && date->hasFocus())
        LiftDateLimits(date);
    return true;
}

void ConfigEditors(QObject* container)
{
    if (!container)
        return;
    for (QObject* child : container->children()) {
        if (auto* editor = qobject_cast<QAbstractSpinBox*>(child)) {
            ConfigEditor(editor);
            continue; // the editor's own parts are no editors
        }
        ConfigEditors(child);
    }
}

void SetOwnValidate(QWidget* editor)
{
    if (editor)
        editor->setProperty(kOwnValidate, true);
}

void SetBlankMinimum(QAbstractSpinBox* editor, double lowestEntry)
{
    if (editor)
        editor->setProperty(kLowestEntry, lowestEntry);
}

void ConfigDateEditCheck(QDateEdit* editor, const QString& fieldCaption)
{
    if (!editor)
        return;
    editor->setProperty(kDateCaption, fieldCaption);
    editor->setProperty(kOwnValidate, false);
    ConfigEditor(editor);
}

QString EditValidate(QAbstractSpinBox* editor, bool report)
{
    if (!editor || !editor->property(kTreated).toBool())
        return {};
    const QString message = CheckEditor(editor);
    if (message.isEmpty())
        CapturePrevious(editor); // what stands is what a later refusal goes back to
    else if (report)
        ReportAndRefocus(editor, message);
    return message;
}

} // namespace qarn::core
