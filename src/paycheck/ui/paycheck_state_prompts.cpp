#include "paycheck/ui/paycheck_state_prompts.h"

#include "core/date_time.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

#include <cmath>

namespace qarn::paycheck::ui {

using scripting::TCustomEditorType;
using scripting::TCustomPromptData;
using scripting::TCustomPromptDatas;

TframeStateCustomPrompts::TframeStateCustomPrompts(QWidget* aOwner) : QWidget(aOwner)
{
    FForm = new QFormLayout(this);
    FForm->setContentsMargins(0, 0, 0, 0);
    FForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    hide();
}

void TframeStateCustomPrompts::Reset()
{
    // Later, as an editor's own signal may be what rebuilds the panel.
    while (FForm->rowCount() > 0) {
        const QFormLayout::TakeRowResult row = FForm->takeRow(0);
        for (QLayoutItem* item : {row.labelItem, row.fieldItem}) {
            if (!item) continue;
            if (QWidget* w = item->widget()) {
                w->setProperty("statePrompt", false);
                w->hide();
                w->deleteLater();
            }
            delete item;
        }
    }
    FEditors = 0;
    hide();
}

QWidget* TframeStateCustomPrompts::Editor(const QString& aName) const
{
    for (QWidget* w : findChildren<QWidget*>())
        if (w->objectName().compare(aName, Qt::CaseInsensitive) == 0 && w->property("statePrompt").toBool()) return w;
    return nullptr;
}

void TframeStateCustomPrompts::Configure(TCustomPromptDatas* aAnswers)
{
    ++FLoading;
    Reset();
    if (aAnswers)
        for (int i = 0; i < aAnswers->Count(); ++i) {
            TCustomPromptData& prompt = *aAnswers->Items(i);
            if (!prompt.PromptDef || !prompt.PromptDef->Visible || prompt.PromptDef->PrintOnly()) continue;
            const QString caption = prompt.PromptDef->Caption.isEmpty() ? prompt.Name : prompt.PromptDef->Caption;
            if (QWidget* editor = makeEditor(prompt)) {
                editor->setObjectName(prompt.Name);
                editor->setProperty("statePrompt", true);
                if (!prompt.PromptDef->Hint.isEmpty()) editor->setToolTip(prompt.PromptDef->Hint);
                if (qobject_cast<QCheckBox*>(editor)) FForm->addRow(editor);
                else FForm->addRow(caption, editor);
                ++FEditors;
            } else {
                auto* note = new QLabel(caption, this);
                note->setWordWrap(true);
                FForm->addRow(note);
            }
        }
    setVisible(FForm->rowCount() > 0);
    --FLoading;
}

QWidget* TframeStateCustomPrompts::makeEditor(TCustomPromptData& aPrompt)
{
    const scripting::TCustomPromptDef& def = *aPrompt.PromptDef;
    const QString p = aPrompt.Name;
    const core::Variant& v = aPrompt.Value();
    switch (def.PromptType) {
    case TCustomEditorType::cetComboBox: {
        auto* c = new QComboBox(this);
        for (int i = 0; i < def.DetailItems.Count(); ++i) c->addItem(def.DetailItems.Items(i).Description, def.DetailItems.Items(i).ID);
        int at = c->findData(v.toString(), Qt::UserRole, Qt::MatchFixedString);
        if (at < 0) at = c->findText(v.toString(), Qt::MatchFixedString);
        c->setCurrentIndex(at);
        connect(c, &QComboBox::activated, this, [this, p, c] { changed(p, core::Variant(c->currentData().toString())); });
        return c;
    }
    case TCustomEditorType::cetCheckbox: {
        auto* c = new QCheckBox(def.Caption, this);
        c->setChecked(v.toString() == QLatin1String("1") || v.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
        connect(c, &QCheckBox::toggled, this, [this, p](bool on) { changed(p, core::Variant(on ? QStringLiteral("1") : QStringLiteral("0"))); });
        return c;
    }
    case TCustomEditorType::cetInteger: {
        auto* s = new QSpinBox(this);
        s->setRange(def.HasMinValue ? static_cast<int>(def.MinValue) : -999999, def.HasMaxValue ? static_cast<int>(def.MaxValue) : 999999);
        s->setValue(static_cast<int>(std::lround(v.toDouble())));
        s->setKeyboardTracking(false);
        connect(s, &QSpinBox::valueChanged, this, [this, p](int n) { changed(p, core::Variant(static_cast<double>(n))); });
        return s;
    }
    case TCustomEditorType::cetFloat:
    case TCustomEditorType::cetRateOfReturn:
    case TCustomEditorType::cetActBalance:
    case TCustomEditorType::cetSSIncome:
    case TCustomEditorType::cetContrib: {
        auto* d = new QDoubleSpinBox(this);
        d->setDecimals(def.PromptType == TCustomEditorType::cetFloat ? std::clamp(def.DecimalPlaces, 0, 6) : 2);
        d->setRange(def.HasMinValue ? def.MinValue : -9999999.0, def.HasMaxValue ? def.MaxValue : 9999999.0);
        d->setGroupSeparatorShown(true);
        d->setAlignment(Qt::AlignRight);
        d->setKeyboardTracking(false);
        d->setButtonSymbols(QAbstractSpinBox::NoButtons);
        if (def.PromptType == TCustomEditorType::cetRateOfReturn) d->setSuffix(QStringLiteral("%"));
        d->setValue(v.toDouble());
        d->setProperty("shown", d->value());
        d->setMinimumWidth(95);
        connect(d, &QDoubleSpinBox::editingFinished, this, [this, p, d] {
            if (std::abs(d->property("shown").toDouble() - d->value()) > 0.00001) changed(p, core::Variant(d->value()));
            d->setProperty("shown", d->value());
        });
        return d;
    }
    case TCustomEditorType::cetDateEdit: {
        auto* e = new QDateEdit(this);
        e->setDisplayFormat(QStringLiteral("d MMM yyyy"));
        if (v.toDouble() > 0) e->setDate(core::DateTime(v.toDouble()).toQDate());
        connect(e, &QDateEdit::editingFinished, this, [this, p, e] {
            changed(p, core::Variant(static_cast<double>(core::DateTime::fromQDate(e->date()).serial())));
        });
        return e;
    }
    default: return nullptr; // captions and notations only
    }
}

void TframeStateCustomPrompts::changed(const QString& aName, const core::Variant& aValue)
{
    if (FLoading) return;
    TCustomPromptDatas* answers = Answers ? Answers() : nullptr;
    TCustomPromptData* prompt = answers ? answers->GetByName(aName) : nullptr;
    if (!prompt) return;
    prompt->SetValue(aValue);
    if (OnChanged) OnChanged();
}

void TframeStateCustomPrompts::LoadAnswers(const core::MemIni& aIni, const QString& aSection, TCustomPromptDatas& aAnswers)
{
    for (int i = 0; i < aAnswers.Count(); ++i) {
        TCustomPromptData& p = *aAnswers.Items(i);
        p.AssignDefaultValue();
        if (!p.PromptDef || !p.PromptDef->HasData() || !aIni.ValueExists(aSection, p.Name)) continue;
        const QString text = aIni.ReadString(aSection, p.Name, QString());
        if (p.PromptDef->IsNumeric()) p.SetValue(core::Variant(aIni.ReadFloat(aSection, p.Name, 0.0)));
        else p.SetValue(core::Variant(text));
    }
}

void TframeStateCustomPrompts::SaveAnswers(core::MemIni& aIni, const QString& aSection, const TCustomPromptDatas& aAnswers)
{
    aIni.EraseSection(aSection);
    for (int i = 0; i < aAnswers.Count(); ++i) {
        const TCustomPromptData& p = *aAnswers.Items(i);
        if (!p.PromptDef || !p.PromptDef->HasData()) continue;
        if (p.PromptDef->IsNumeric()) aIni.WriteFloat(aSection, p.Name, p.Value().toDouble());
        else aIni.WriteString(aSection, p.Name, p.Value().toString());
    }
}

} // namespace qarn::paycheck::ui
