#include "scripting/ui/prompt_component_value.h"

#include "core/date_time.h"
#include "core/errors.h"
#include "core/number_text.h"
#include "scripting/prompt_custom_define.h"
#include "scripting/ui/prompt_check_combo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <cmath>

namespace qarn::scripting {

namespace {

bool promptValueIsNumber(const core::Variant& v)
{
    const core::VariantType t = v.type();
    return t == core::VariantType::Integer || t == core::VariantType::Double || t == core::VariantType::Currency;
}

QString promptDefault(const TCustomPromptDef* aDef) { return aDef ? aDef->DefaultValue : QString(); }

} // namespace

bool IsCheckComboText(const QString& aText, QString& aTokens)
{
    // Positions count from 1 as the stored texts were written; 0 ends the walk.
    aTokens.clear();
    const qsizetype len = aText.size();
    qsizetype p = 1;
    do {
        const qsizetype open = aText.indexOf(QLatin1Char('<'), p - 1);
        if (open < 0) {
            p = 0;
        } else {
            const qsizetype close = aText.indexOf(QLatin1Char('>'), open + 1);
            if (close < 0) {
                p = 0;
            } else {
                aTokens += aText.mid(open, close - open + 1);
                p = close + 1;
            }
        }
    } while (p != 0 && p != len);
    return p == len;
}

void SetComponentValue(QWidget* aControl, const core::Variant& aValue, const TCustomPromptDef* aPromptDef)
{
    const QString text = aValue.isNull() || aValue.isEmpty() ? QString() : aValue.toString();
    if (auto* check = qobject_cast<QCheckBox*>(aControl)) {
        check->setChecked(text == QLatin1String("1"));
    } else if (auto* combo = qobject_cast<QComboBox*>(aControl)) {
        int at = combo->findText(text, Qt::MatchFixedString);
        if (at < 0)
            at = combo->findText(promptDefault(aPromptDef), Qt::MatchFixedString);
        if (at < 0 && combo->count() > 0)
            at = 0;
        if (at >= 0)
            combo->setCurrentIndex(at);
    } else if (auto* spin = qobject_cast<QSpinBox*>(aControl)) {
        int n = spin->value();
        if (promptValueIsNumber(aValue)) {
            n = static_cast<int>(std::lround(aValue.toDouble()));
        } else {
            bool ok = false;
            const int parsed = text.trimmed().toInt(&ok);
            if (ok)
                n = parsed;
        }
        spin->setValue(std::clamp(n, spin->minimum(), spin->maximum()));
    } else if (auto* number = qobject_cast<QDoubleSpinBox*>(aControl)) {
        double d = 0;
        if (aValue.type() == core::VariantType::String) {
            QString t = text;
            t.remove(QLatin1Char('$')).remove(QLatin1Char('%'));
            // A text that is no plain number (a thousands comma included) gives the default.
            if (t.trimmed().isEmpty() || core::HasNonNumericChars(t))
                t = promptDefault(aPromptDef);
            d = t.trimmed().toDouble();
        } else if (promptValueIsNumber(aValue)) {
            d = aValue.toDouble();
        }
        number->setValue(std::clamp(d, number->minimum(), number->maximum()));
    } else if (auto* date = qobject_cast<QDateEdit*>(aControl)) {
        if (text.isEmpty())
            return;
        QDate d;
        if (aValue.type() == core::VariantType::String && text.contains(QLatin1Char('/')))
            d = QDate::fromString(text.trimmed(), QStringLiteral("M/d/yyyy"));
        else if (aValue.type() == core::VariantType::Date)
            d = aValue.toDateTime().toQDate();
        else
            d = core::DateTime(aValue.toDouble()).toQDate();
        // An unreadable date leaves the editor as it is.
        if (!d.isValid())
            return;
        date->setDate(std::clamp(d, date->minimumDate(), date->maximumDate()));
    } else if (auto* check = qobject_cast<TPromptCheckCombo*>(aControl)) {
        QString tokens;
        if (IsCheckComboText(text, tokens))
            check->SetEditValue(aValue);
        else if (IsCheckComboText(promptDefault(aPromptDef), tokens))
            check->SetEditValue(core::Variant(promptDefault(aPromptDef)));
        else
            check->SetEditValue(core::Variant(tokens));
    } else if (auto* label = qobject_cast<QLabel*>(aControl)) {
        label->setText(text.isEmpty() ? promptDefault(aPromptDef) : text);
    } else {
        throw core::EQARNError(QStringLiteral("Unable to set classes value: [%1]")
                                   .arg(aControl ? QString::fromLatin1(aControl->metaObject()->className()) : QStringLiteral("nil")));
    }
}

void GetComponentValue(QWidget* aControl, core::Variant& aValue)
{
    if (auto* edit = qobject_cast<QLineEdit*>(aControl))
        aValue = edit->text();
    else if (auto* check = qobject_cast<QCheckBox*>(aControl))
        aValue = check->isChecked() ? 1 : 0;
    else if (auto* combo = qobject_cast<QComboBox*>(aControl))
        aValue = combo->currentText();
    else if (auto* spin = qobject_cast<QSpinBox*>(aControl))
        aValue = spin->value();
    else if (auto* number = qobject_cast<QDoubleSpinBox*>(aControl))
        aValue = number->value();
    else if (auto* date = qobject_cast<QDateEdit*>(aControl))
        aValue = static_cast<int>(std::floor(core::DateTime::fromQDate(date->date()).serial()));
    else if (auto* checks = qobject_cast<TPromptCheckCombo*>(aControl))
        aValue = checks->EditValue();
    else if (auto* label = qobject_cast<QLabel*>(aControl))
        aValue = label->text();
    else
        throw core::EQARNError(QStringLiteral("Unable to access classes value. [%1]")
                                   .arg(aControl ? QString::fromLatin1(aControl->metaObject()->className()) : QStringLiteral("nil")));
}

} // namespace qarn::scripting
