#include "scripting/ui/prompt_check_combo.h"

#include <QAction>
#include <QMenu>

namespace qarn::scripting {

namespace {
QString checkComboToken(const QString& aID) { return QLatin1Char('<') + aID + QLatin1Char('>'); }
} // namespace

TPromptCheckCombo::TPromptCheckCombo(QWidget* aParent) : QToolButton(aParent), FMenu(new QMenu(this))
{
    setProperty("scriptClass", QStringLiteral("TcxCheckComboBox"));
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setMenu(FMenu);
    setMinimumWidth(120);
    updateText();
}

void TPromptCheckCombo::AddItem(const QString& aID, const QString& aDescription)
{
    QAction* a = FMenu->addAction(aDescription);
    a->setCheckable(true);
    a->setData(aID);
    connect(a, &QAction::toggled, this, [this] {
        updateText();
        emit EditValueChanged();
    });
    updateText();
}

int TPromptCheckCombo::Count() const { return static_cast<int>(FMenu->actions().size()); }

bool TPromptCheckCombo::Checked(int aIndex) const { return FMenu->actions().value(aIndex) && FMenu->actions().at(aIndex)->isChecked(); }

void TPromptCheckCombo::SetChecked(int aIndex, bool aChecked)
{
    if (QAction* a = FMenu->actions().value(aIndex))
        a->setChecked(aChecked);
}

core::Variant TPromptCheckCombo::EditValue() const
{
    QString tokens;
    for (QAction* a : FMenu->actions())
        if (a->isChecked() && !a->data().toString().isEmpty())
            tokens += checkComboToken(a->data().toString());
    return tokens.isEmpty() ? core::Variant(core::Variant::Null) : core::Variant(tokens);
}

void TPromptCheckCombo::SetEditValue(const core::Variant& aValue)
{
    const QString text = aValue.isNull() || aValue.isEmpty() ? QString() : aValue.toString();
    const QSignalBlocker block(this);
    for (QAction* a : FMenu->actions()) {
        const QSignalBlocker quiet(a);
        a->setChecked(!a->data().toString().isEmpty() && text.contains(checkComboToken(a->data().toString())));
    }
    updateText();
}

QVariant TPromptCheckCombo::EditValueQt() const
{
    const core::Variant v = EditValue();
    return v.isNull() ? QVariant() : QVariant(v.toString());
}

void TPromptCheckCombo::SetEditValueQt(const QVariant& aValue)
{
    SetEditValue(aValue.isNull() ? core::Variant(core::Variant::Null) : core::Variant(aValue.toString()));
}

void TPromptCheckCombo::updateText()
{
    QStringList names;
    for (QAction* a : FMenu->actions())
        if (a->isChecked())
            names << a->text();
    setText(names.isEmpty() ? QStringLiteral("None") : names.join(QStringLiteral("; ")));
}

} // namespace qarn::scripting
