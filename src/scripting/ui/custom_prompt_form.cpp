#include "scripting/ui/custom_prompt_form.h"

#include "core/reporter.h"
#include "core/string_list.h"
#include "core/ui/nullable_date_edit.h"
#include "platform/script/script_engine.h"
#include "scripting/tms_scripted_units.h"
#include "scripting/ui/prompt_check_combo.h"
#include "scripting/ui/prompt_component_value.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>

#include <cmath>

namespace qarn::scripting {

namespace {

using ET = TCustomEditorType;

constexpr double kContribDollarMax = 999999;
constexpr double kContribPercentMax = 90;

// The prompt kinds whose editor may offer the plan's maximum instead of a value.
bool promptOffersMaximum(const TCustomPromptDef& aDef)
{
    return aDef.AllowMaxValueSelection &&
           (aDef.PromptType == ET::cetInteger || aDef.PromptType == ET::cetFloat || aDef.PromptType == ET::cetActBalance);
}

double promptDefaultNumber(const TCustomPromptDef& aDef)
{
    bool ok = false;
    const double d = aDef.DefaultValue.trimmed().toDouble(&ok);
    return ok ? d : 0.0;
}

void promptLimits(QDoubleSpinBox* aEdit, const TCustomPromptDef& aDef, double aMin, double aMax)
{
    aEdit->setRange(aDef.HasMinValue ? aDef.MinValue : aMin, aDef.HasMaxValue ? aDef.MaxValue : aMax);
}

// The currency edit of a contribution: percent of pay or dollars per paycheck.
void promptContribLook(QDoubleSpinBox* aEdit, TCustomContribMethod aMethod)
{
    const bool dollar = aMethod == TCustomContribMethod::ccmDollar;
    aEdit->setProperty("contribMethod", static_cast<int>(aMethod));
    aEdit->setDecimals(dollar ? 2 : 4);
    aEdit->setPrefix(dollar ? QStringLiteral("$") : QString());
    aEdit->setSuffix(dollar ? QString() : QStringLiteral("%"));
    aEdit->setRange(0, dollar ? kContribDollarMax : kContribPercentMax);
    aEdit->setMinimumWidth(75);
}

QDoubleSpinBox* promptNumberEdit(QWidget* aParent, int aDecimals)
{
    auto* e = new QDoubleSpinBox(aParent);
    e->setDecimals(aDecimals);
    e->setGroupSeparatorShown(true);
    e->setAlignment(Qt::AlignRight);
    e->setKeyboardTracking(true);
    e->setButtonSymbols(QAbstractSpinBox::NoButtons);
    e->setProperty("scriptClass", QStringLiteral("TcxCurrencyEdit"));
    return e;
}

// The drop-down button of a number editor whose menu offers a choice about the value (dollar or
// percent, a value or the maximum): at the right end of the editor's text, which keeps clear of it.
class TPromptDropDownButton : public QToolButton {
public:
    static constexpr int kWidth = 17;
    explicit TPromptDropDownButton(QAbstractSpinBox* aEditor) : QToolButton(aEditor->findChild<QLineEdit*>())
    {
        setObjectName(QStringLiteral("btnDropDown"));
        setArrowType(Qt::DownArrow);
        setAutoRaise(true);
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::ArrowCursor);
        auto* line = qobject_cast<QLineEdit*>(parentWidget());
        line->setTextMargins(0, 0, kWidth, 0);
        line->installEventFilter(this);
        place();
    }

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override
    {
        if (aWatched == parentWidget() && aEvent->type() == QEvent::Resize)
            place();
        return QToolButton::eventFilter(aWatched, aEvent);
    }

private:
    void place() { setGeometry(parentWidget()->width() - kWidth, 0, kWidth, parentWidget()->height()); }
};

} // namespace

TfrmCustomPromptBaseForm::TfrmCustomPromptBaseForm(QObject* aOwner) : QObject(aOwner)
{
    setObjectName(QStringLiteral("frmCustomPrompts"));
    FContribMenu = new QMenu();
    FContribMenu->addSection(QStringLiteral("Contribution Method"));
    dxbbContribDollar = FContribMenu->addAction(QStringLiteral("&Dollar"));
    dxbbContribPercent = FContribMenu->addAction(QStringLiteral("&Percent"));
    for (QAction* a : {dxbbContribDollar, dxbbContribPercent}) {
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, a] {
            TPromptAndControlAssn* assn = assnOfControl(FPopupControlName);
            auto* edit = assn ? qobject_cast<QDoubleSpinBox*>(static_cast<QObject*>(assn->Control)) : nullptr;
            TCustomPromptData* prompt = assn ? assn->Prompt() : nullptr;
            if (!edit || !prompt)
                return;
            const bool percent = a == dxbbContribPercent;
            prompt->SetContribMethod(percent ? TCustomContribMethod::ccmPercent : TCustomContribMethod::ccmDollar);
            double v = percent ? prompt->ContribPercent() : prompt->ContribDollar().toDouble();
            applyContribEditor(false, edit, v, prompt->ContribMethod());
            if (percent)
                prompt->SetContribPercent(v);
            else
                prompt->SetContribDollar(core::Money::fromDouble(v));
            DataChanged();
        });
    }
    FRolloverMenu = new QMenu();
    dxbbRolloverEnterValue = FRolloverMenu->addAction(QStringLiteral("&Enter Value"));
    dxbbRolloverMax = FRolloverMenu->addAction(QStringLiteral("Maximum Value"));
    for (QAction* a : {dxbbRolloverEnterValue, dxbbRolloverMax}) {
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, a] {
            if (TPromptAndControlAssn* assn = assnOfControl(FPopupControlName); assn && assn->Prompt()) {
                assn->Prompt()->MaxValue = a == dxbbRolloverMax;
                DataChanged();
            }
        });
    }
}

TfrmCustomPromptBaseForm::~TfrmCustomPromptBaseForm()
{
    FAssns.clear();
    delete FContribMenu;
    delete FRolloverMenu;
}

QWidget* TfrmCustomPromptBaseForm::CreateCustomPrompt(TCustomPromptDef& aDef, TAddControls& aAddControls, QWidget* aParent)
{
    QWidget* control = nullptr;
    switch (aDef.PromptType) {
    case ET::cetComboBox: {
        auto* c = new QComboBox(aParent);
        // The choices read as the definition reads them, so its default is one of them.
        core::StringList choices;
        choices.SetCommaText(aDef.Details);
        for (int i = 0; i < choices.Count(); ++i)
            c->addItem(choices[i]);
        c->setCurrentIndex(c->findText(aDef.DefaultValue, Qt::MatchFixedString));
        c->setProperty("scriptClass", QStringLiteral("TcxComboBox"));
        connect(c, &QComboBox::currentIndexChanged, this, [this] { valueChanged(); });
        control = c;
        break;
    }
    case ET::cetCheckbox: {
        auto* c = new QCheckBox(aDef.Caption, aParent);
        c->setChecked(aDef.GetDefaultValue() == QLatin1String("1"));
        // A long caption wraps rather than widening the panel.
        const int width = QFontMetrics(c->font()).horizontalAdvance(aDef.Caption) + 25;
        c->setMaximumWidth(std::min(width, 220));
        c->setProperty("scriptClass", QStringLiteral("TcxCheckBox"));
        connect(c, &QCheckBox::toggled, this, [this] { valueChanged(); });
        control = c;
        break;
    }
    case ET::cetInteger: {
        auto* s = new QSpinBox(aParent);
        s->setRange(aDef.HasMinValue ? static_cast<int>(aDef.MinValue) : -999999999,
                    aDef.HasMaxValue ? static_cast<int>(aDef.MaxValue) : 999999999);
        s->setValue(static_cast<int>(std::lround(promptDefaultNumber(aDef))));
        s->setProperty("scriptClass", QStringLiteral("TcxSpinEdit"));
        connect(s, &QSpinBox::valueChanged, this, [this, s] {
            FModifiedEditor = s;
            if (FLoading == 0 && OnDataBeingModifed)
                OnDataBeingModifed(this);
        });
        control = s;
        break;
    }
    case ET::cetFloat:
    case ET::cetRateOfReturn:
    case ET::cetActBalance:
    case ET::cetContrib:
    case ET::cetSSIncome: {
        QDoubleSpinBox* e = nullptr;
        if (aDef.PromptType == ET::cetFloat) {
            e = promptNumberEdit(aParent, std::clamp(aDef.DecimalPlaces, 0, 6));
            promptLimits(e, aDef, -999999999, 999999999);
        } else if (aDef.PromptType == ET::cetRateOfReturn) {
            e = promptNumberEdit(aParent, std::clamp(aDef.DecimalPlaces, 0, 6));
            e->setRange(0, 12);
            e->setSuffix(QStringLiteral("%"));
        } else if (aDef.PromptType == ET::cetActBalance) {
            e = promptNumberEdit(aParent, 0);
            e->setRange(CUSTOM_FIELD_BALANCE_MIN, CUSTOM_FIELD_BALANCE_MAX);
            e->setPrefix(QStringLiteral("$"));
            e->setMinimumWidth(70);
        } else if (aDef.PromptType == ET::cetSSIncome) {
            e = promptNumberEdit(aParent, 0);
            e->setRange(CUSTOM_FIELD_SS_INCOME_MIN, CUSTOM_FIELD_SS_INCOME_MAX);
            e->setPrefix(QStringLiteral("$"));
            e->setMinimumWidth(50);
        } else {
            e = promptNumberEdit(aParent, 4);
            promptContribLook(e, TCustomContribMethod::ccmPercent);
            e->setToolTip(QStringLiteral("Down arrow: Dollar or Percent"));
        }
        e->setValue(std::clamp(promptDefaultNumber(aDef), e->minimum(), e->maximum()));
        connect(e, &QDoubleSpinBox::valueChanged, this, [this, e] {
            FModifiedEditor = e;
            if (FLoading == 0 && OnDataBeingModifed)
                OnDataBeingModifed(this);
        });
        control = e;
        break;
    }
    case ET::cetLabel: {
        auto* l = new QLabel(aDef.DefaultValue, aParent);
        l->setWordWrap(true);
        l->setMinimumWidth(100);
        l->setProperty("scriptClass", QStringLiteral("TcxLabel"));
        control = l;
        break;
    }
    case ET::cetDateEdit: {
        auto* d = new core::ui::TNullableDateEdit(aParent, false);
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("M/d/yyyy"));
        if (aDef.HasMinValue)
            d->setMinimumDate(core::DateTime(aDef.MinValue).toQDate());
        if (aDef.HasMaxValue)
            d->setMaximumDate(core::DateTime(aDef.MaxValue).toQDate());
        if (const double serial = promptDefaultNumber(aDef); serial > 0)
            d->setDate(core::DateTime(serial).toQDate());
        d->setProperty("scriptClass", QStringLiteral("TcxDateEdit"));
        connect(d, &QDateEdit::dateChanged, this, [this, d] { FModifiedEditor = d; });
        control = d;
        break;
    }
    case ET::cetCheckComboBox: {
        auto* c = new TPromptCheckCombo(aParent);
        for (int i = 0; i < aDef.DetailItems.Count(); ++i)
            c->AddItem(aDef.DetailItems.Items(i).ID, aDef.DetailItems.Items(i).Description);
        connect(c, &TPromptCheckCombo::EditValueChanged, this, [this] { valueChanged(); });
        control = c;
        break;
    }
    case ET::cetNotation:
    case ET::cetPrintNotation: return nullptr;
    }
    if (!control)
        return nullptr;
    control->setObjectName(aDef.Name);
    if (aDef.CustomizableWidth() && aDef.EditorWidth > 0)
        control->setFixedWidth(aDef.EditorWidth + (promptOffersMaximum(aDef) ? 17 : 0));
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(control)) {
        control->installEventFilter(this);
        // The menus open with the mouse too, from the editor's drop-down button.
        if (aDef.PromptType == ET::cetContrib || promptOffersMaximum(aDef)) {
            auto* dropDown = new TPromptDropDownButton(spin);
            connect(dropDown, &QToolButton::clicked, this, [this, spin, contrib = aDef.PromptType == ET::cetContrib] {
                spin->setFocus();
                editorExit(spin);
                if (contrib)
                    ShowContribMethodMenu(spin);
                else
                    ShowRolloverMenu(spin);
            });
        }
    }
    FCreated.push_back(control);
    if (promptOffersMaximum(aDef)) {
        // The maximum stands in the editor's place; its label opens the same menu.
        auto* maxLabel = new QToolButton(aParent);
        maxLabel->setObjectName(aDef.Name + QStringLiteral("_Max"));
        maxLabel->setText(aDef.MaxValueText + QStringLiteral("  "));
        maxLabel->setArrowType(Qt::DownArrow);
        maxLabel->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        maxLabel->setAutoRaise(true);
        maxLabel->setProperty("scriptClass", QStringLiteral("TcxLabel"));
        connect(maxLabel, &QToolButton::clicked, this, [this, maxLabel] { ShowRolloverMenu(maxLabel); });
        aAddControls.Add(maxLabel);
        FCreated.push_back(maxLabel);
        control->setToolTip(QStringLiteral("Down arrow: %1 or a value").arg(aDef.MaxValueText));
    }
    return control;
}

void TfrmCustomPromptBaseForm::AddScriptObject(const QString& aName, TScriptObjectAdder aAdd)
{
    for (auto& [name, add] : FScriptObjects)
        if (name.compare(aName, Qt::CaseInsensitive) == 0) {
            add = std::move(aAdd);
            return;
        }
    FScriptObjects.emplace_back(aName, std::move(aAdd));
}

script::TatPascalScripter& TfrmCustomPromptBaseForm::scripter()
{
    if (FScripter)
        return *FScripter;
    FScripter = std::make_unique<script::TatPascalScripter>();
    FScripter->SaveCompiledCode = true;
    AddScriptLibraries(*FScripter, skPromptForm);
    FScripter->OnCompileError = [this](script::TatPascalScripter&, QString& aMsg, int aLine, int aCol, bool& aShow) {
        compileError(aMsg, aLine, aCol);
        aShow = false;
    };
    FScripter->OnRuntimeError = [this](script::TatPascalScripter&, QString& aMsg, int aLine, int aCol, bool& aShow) {
        runtimeError(aMsg, aLine, aCol);
        aShow = false;
    };
    // The script reaches each prompt's editor as a property of the form named after the prompt.
    FScripter->AddForm(this, [this](const QString& aName) -> QObject* {
        for (QWidget* w : FCreated)
            if (w && w->objectName().compare(aName, Qt::CaseInsensitive) == 0)
                return w;
        return nullptr;
    });
    for (const auto& [name, add] : FScriptObjects)
        if (add)
            add(*FScripter, name);
    return *FScripter;
}

void TfrmCustomPromptBaseForm::LoadScript(const QStringList& aScript)
{
    QString text = aScript.join(QLatin1Char('\n'));
    FHasScript = !text.trimmed().isEmpty();
    if (!FHasScript) {
        if (FScripter)
            FScripter->SetSourceCode(QString());
        return;
    }
    script::TatPascalScripter& engine = scripter();
    if (objectName().compare(QStringLiteral("frmCustomPrompts"), Qt::CaseInsensitive) != 0)
        text.replace(QRegularExpression(QStringLiteral("frmCustomPrompts"), QRegularExpression::CaseInsensitiveOption), objectName());
    engine.SetSourceCode(text);
    FScriptCompiled = false;
    try {
        engine.Compile();
        FScriptCompiled = true;
    } catch (const std::exception&) {
        // Reported by the compile handler; the form keeps its script, which does not run.
    }
}

void TfrmCustomPromptBaseForm::RunScript()
{
    if (!FHasScript || !FScripter || !FScriptCompiled)
        return;
    try {
        FScripter->Execute();
    } catch (const std::exception&) {
        // Reported by the run-time handler.
    }
}

void TfrmCustomPromptBaseForm::ClearScript()
{
    FHasScript = false;
    FScriptCompiled = false;
    if (FScripter)
        FScripter->SetSourceCode(QString());
}

void TfrmCustomPromptBaseForm::compileError(const QString& aMsg, int aLine, int aCol)
{
    const QString text = QStringLiteral("%1 [ID: %2] GUI Script Compile Time Error\r\rLine %3, Column %4: %5. Calculation Canceled. (%6)")
                             .arg(ProductName)
                             .arg(ProductID)
                             .arg(aLine)
                             .arg(aCol)
                             .arg(aMsg, formClassName());
    bool show = true;
    if (OnCompileException)
        OnCompileException(this, aLine, aCol, text, show);
    if (show)
        core::reportError(QStringLiteral("Custom Prompts"), text);
}

// The class as the form's own name, without the namespace the C++ type lives in.
QString TfrmCustomPromptBaseForm::formClassName() const
{
    const QString name = QString::fromLatin1(metaObject()->className());
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

void TfrmCustomPromptBaseForm::runtimeError(const QString& aMsg, int aLine, int aCol)
{
    core::reportError(QStringLiteral("Custom Prompts"),
                      QStringLiteral("%1 [ID: %2] GUI Script Run Time Error\r\rLine %3, Character %4: %5. Calculation Canceled. (%6)")
                          .arg(ProductName)
                          .arg(ProductID)
                          .arg(aLine)
                          .arg(aCol)
                          .arg(aMsg, formClassName()));
}

void TfrmCustomPromptBaseForm::Reset()
{
    FAssns.clear();
    FContribEditorsAssigned.clear();
    FModifiedEditor = nullptr;
    for (auto it = FCreated.rbegin(); it != FCreated.rend(); ++it)
        if (*it) {
            (*it)->hide();
            (*it)->deleteLater();
        }
    FCreated.clear();
    ClearScript();
}

void TfrmCustomPromptBaseForm::applyContribEditor(bool aForce, QDoubleSpinBox* aEdit, double& aValue, TCustomContribMethod aMethod)
{
    const bool assigned = std::find(FContribEditorsAssigned.begin(), FContribEditorsAssigned.end(), aEdit) != FContribEditorsAssigned.end();
    if (aForce || !assigned || aEdit->property("contribMethod").toInt() != static_cast<int>(aMethod)) {
        if (!assigned)
            FContribEditorsAssigned.push_back(aEdit);
        promptContribLook(aEdit, aMethod);
    }
    aValue = std::clamp(aValue, aEdit->minimum(), aEdit->maximum());
    const QSignalBlocker block(aEdit);
    aEdit->setValue(aValue);
}

void TfrmCustomPromptBaseForm::LoadData(const core::MemIni& aIF, const QString& aSection)
{
    ++FLoading;
    FContribEditorsAssigned.clear();
    try {
        for (const auto& assn : FAssns) {
            TCustomPromptData* prompt = assn->Prompt();
            auto* control = qobject_cast<QWidget*>(static_cast<QObject*>(assn->Control));
            if (!assn->HasData || !prompt || !prompt->PromptDef || !control)
                continue;
            const TCustomPromptDef& def = *prompt->PromptDef;
            const QString n = prompt->Name;
            if (def.PromptType == ET::cetContrib) {
                int method = aIF.ReadInteger(aSection, n + QStringLiteral("_Method"), static_cast<int>(def.DefaultContribMethod));
                if (method != 0 && method != 1)
                    method = 0;
                const auto m = static_cast<TCustomContribMethod>(method);
                prompt->SetContribMethod(m);
                prompt->SetContribPercent(aIF.ReadFloat(aSection, n + QStringLiteral("_Percent"), def.DefaultContribPercent));
                prompt->SetContribDollar(
                    core::Money::fromDouble(aIF.ReadFloat(aSection, n + QStringLiteral("_Dollar"), def.DefaultContribDollar.toDouble())));
                double v = m == TCustomContribMethod::ccmDollar ? prompt->ContribDollar().toDouble() : prompt->ContribPercent();
                if (auto* edit = qobject_cast<QDoubleSpinBox*>(control))
                    applyContribEditor(false, edit, v, m);
                // The editor holds the value to its range; the stored number follows.
                if (m == TCustomContribMethod::ccmDollar)
                    prompt->SetContribDollar(core::Money::fromDouble(v));
                else
                    prompt->SetContribPercent(v);
                prompt->SetValue(v);
            } else {
                const QString key = aIF.ValueExists(aSection, n) ? aIF.ReadString(aSection, n, QString()) : def.GetDefaultValue();
                SetComponentValue(control, core::Variant(key), &def);
                core::Variant v;
                GetComponentValue(control, v);
                prompt->SetValue(v);
            }
            prompt->MaxValue = promptOffersMaximum(def) && aIF.ReadBool(aSection, n + QStringLiteral("_Max"), false);
        }
    } catch (...) {
        --FLoading;
        throw;
    }
    --FLoading;
}

bool TfrmCustomPromptBaseForm::SaveData(core::MemIni& aIF, const QString& aSection)
{
    bool any = false;
    for (const auto& assn : FAssns) {
        TCustomPromptData* prompt = assn->Prompt();
        auto* control = qobject_cast<QWidget*>(static_cast<QObject*>(assn->Control));
        if (!assn->HasData || !prompt || !prompt->PromptDef || !control)
            continue;
        any = true;
        const QString n = prompt->Name;
        if (prompt->PromptDef->PromptType == ET::cetContrib) {
            aIF.WriteInteger(aSection, n + QStringLiteral("_Method"), static_cast<int>(prompt->ContribMethod()));
            aIF.WriteFloat(aSection, n + QStringLiteral("_Percent"), prompt->ContribPercent());
            aIF.WriteFloat(aSection, n + QStringLiteral("_Dollar"), prompt->ContribDollar().toDouble());
        } else {
            core::Variant v;
            GetComponentValue(control, v);
            aIF.WriteString(aSection, n, v.isNull() || v.isEmpty() ? QString() : v.toString());
        }
        if (promptOffersMaximum(*prompt->PromptDef))
            aIF.WriteBool(aSection, n + QStringLiteral("_Max"), prompt->MaxValue);
    }
    return any;
}

void TfrmCustomPromptBaseForm::UpdateControls()
{
    if (!OnSetControlVisible)
        return;
    for (const auto& assn : FAssns) {
        TCustomPromptData* prompt = assn->Prompt();
        auto* control = qobject_cast<QWidget*>(static_cast<QObject*>(assn->Control));
        if (!prompt || !prompt->PromptDef || !control || !promptOffersMaximum(*prompt->PromptDef))
            continue;
        if (auto* label = qobject_cast<QWidget*>(assn->AddControls.ByName(prompt->Name + QStringLiteral("_Max"))))
            OnSetControlVisible(this, label, prompt->MaxValue);
        OnSetControlVisible(this, control, !prompt->MaxValue);
    }
}

void TfrmCustomPromptBaseForm::AfterCalcUpdateControls()
{
    if (FHasScript)
        RunScript();
}

QWidget* TfrmCustomPromptBaseForm::PromptByName(const QString& aName) const
{
    for (const auto& assn : FAssns)
        if (assn->Prompt() && assn->Prompt()->Name.compare(aName, Qt::CaseInsensitive) == 0)
            return qobject_cast<QWidget*>(static_cast<QObject*>(assn->Control));
    return nullptr;
}

TPromptAndControlAssn* TfrmCustomPromptBaseForm::assnOfControl(const QString& aName) const
{
    for (const auto& assn : FAssns)
        if (assn->Control && assn->Control->objectName().compare(aName, Qt::CaseInsensitive) == 0)
            return assn.get();
    return nullptr;
}

TCustomContribMethod TfrmCustomPromptBaseForm::ContribMethod(QWidget* aControl) const
{
    const QString cls = aControl ? QString::fromLatin1(aControl->metaObject()->className()) : QStringLiteral("nil");
    const QString name = aControl ? aControl->objectName() : QString();
    if (!aControl || !assnOfControl(name))
        throw core::EQARNError(
            QStringLiteral("Control not owned by manager. Unable to access contribution method for %1 [%2].").arg(cls, name));
    if (!qobject_cast<QDoubleSpinBox*>(aControl))
        throw core::EQARNError(QStringLiteral("Unable to access contribution method for %1 [%2].").arg(cls, name));
    return static_cast<TCustomContribMethod>(aControl->property("contribMethod").toInt());
}

void TfrmCustomPromptBaseForm::SetContribMethod(QWidget* aControl, TCustomContribMethod aMethod)
{
    const QString cls = aControl ? QString::fromLatin1(aControl->metaObject()->className()) : QStringLiteral("nil");
    const QString name = aControl ? aControl->objectName() : QString();
    if (!aControl || !assnOfControl(name))
        throw core::EQARNError(
            QStringLiteral("Control not owned by manager. Unable to set contribution method for %1 [%2].").arg(cls, name));
    auto* edit = qobject_cast<QDoubleSpinBox*>(aControl);
    if (!edit)
        throw core::EQARNError(QStringLiteral("Unable to set contribution method for %1 [%2].").arg(cls, name));
    if (edit->property("contribMethod").toInt() != static_cast<int>(aMethod))
        promptContribLook(edit, aMethod);
}

void TfrmCustomPromptBaseForm::ShowContribMethodMenu(QWidget* aEditor)
{
    FPopupControlName = aEditor->objectName();
    const bool dollar = aEditor->property("contribMethod").toInt() == static_cast<int>(TCustomContribMethod::ccmDollar);
    dxbbContribPercent->setChecked(!dollar);
    dxbbContribDollar->setChecked(dollar);
    FContribMenu->popup(aEditor->mapToGlobal(QPoint(0, aEditor->height())));
}

void TfrmCustomPromptBaseForm::ShowRolloverMenu(QWidget* aControl)
{
    FPopupControlName = aControl->objectName();
    if (const qsizetype at = FPopupControlName.indexOf(QStringLiteral("_Max")); at >= 0)
        FPopupControlName.truncate(at);
    TPromptAndControlAssn* assn = assnOfControl(FPopupControlName);
    const bool maximum = assn && assn->Prompt() && assn->Prompt()->MaxValue;
    dxbbRolloverEnterValue->setChecked(!maximum);
    dxbbRolloverMax->setChecked(maximum);
    if (assn && assn->Prompt() && assn->Prompt()->PromptDef)
        dxbbRolloverMax->setText(assn->Prompt()->PromptDef->MaxValueText);
    FRolloverMenu->popup(aControl->mapToGlobal(QPoint(0, aControl->height())));
}

bool TfrmCustomPromptBaseForm::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    auto* w = qobject_cast<QWidget*>(aWatched);
    if (w && aEvent->type() == QEvent::FocusIn)
        FModifiedEditor = nullptr;
    if (w && aEvent->type() == QEvent::FocusOut && FModifiedEditor == w)
        editorExit(w);
    if (w && aEvent->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(aEvent)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter)
            if (TPromptAndControlAssn* assn = assnOfControl(w->objectName()); assn && assn->Prompt() && assn->Prompt()->PromptDef) {
                const TCustomPromptDef& def = *assn->Prompt()->PromptDef;
                if (def.PromptType == ET::cetContrib) {
                    editorExit(w);
                    ShowContribMethodMenu(w);
                    return true;
                }
                if (promptOffersMaximum(def)) {
                    editorExit(w);
                    ShowRolloverMenu(w);
                    return true;
                }
            }
    }
    return QObject::eventFilter(aWatched, aEvent);
}

void TfrmCustomPromptBaseForm::valueChanged()
{
    if (FLoading == 0)
        DataChanged();
}

void TfrmCustomPromptBaseForm::editorExit(QWidget* aEditor)
{
    if (FModifiedEditor != aEditor)
        return;
    FModifiedEditor = nullptr;
    if (FLoading == 0)
        DataChanged();
}

void TfrmCustomPromptBaseForm::StoreControlValues()
{
    for (const auto& assn : FAssns) {
        TCustomPromptData* prompt = assn->Prompt();
        auto* control = qobject_cast<QWidget*>(static_cast<QObject*>(assn->Control));
        if (!assn->HasData || !prompt || !control)
            continue;
        core::Variant v;
        GetComponentValue(control, v);
        prompt->SetValue(v);
    }
}

void TfrmCustomPromptBaseForm::DataChanged()
{
    if (OnDataChanged)
        OnDataChanged(this);
}

// --- the panel ------------------------------------------------------------------------------

TfrmCustomGUIPrompts::TfrmCustomGUIPrompts(QObject* aOwner, QGroupBox* aParentGroup)
    : TfrmCustomPromptBaseForm(aOwner), FParentGroup(aParentGroup)
{
    FParentForm = new QFormLayout(FParentGroup);
    FParentForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    FParentForm->setLabelAlignment(Qt::AlignLeft);
    FParentGroup->hide();
    FLoading = 0;
}

TfrmCustomGUIPrompts::~TfrmCustomGUIPrompts() = default;

QFormLayout* TfrmCustomGUIPrompts::findPromptGroup(int aID, bool aCreate)
{
    if (aID == FParentGroup->property("tag").toInt())
        return FParentForm;
    for (const auto& [id, box] : FGroupBoxes)
        if (id == aID)
            return static_cast<QFormLayout*>(box->layout());
    if (!aCreate)
        return nullptr;
    QString caption = FGroups.GroupCaption(aID);
    if (!FGroups.IDExists(aID))
        caption = QStringLiteral("Unassigned");
    auto* box = new QGroupBox(caption, FParentGroup);
    box->setProperty("tag", aID);
    auto* form = new QFormLayout(box);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    FParentForm->addRow(box);
    FGroupBoxes.emplace_back(aID, box);
    return form;
}

void TfrmCustomGUIPrompts::placePrompt(const TCustomPromptDef& aDef, QWidget* aControl, const TAddControls& aExtra)
{
    QFormLayout* form = findPromptGroup(aDef.GroupID, true);
    if (!aControl) {
        // A notation shows its caption only.
        auto* note = new QLabel(aDef.Caption, FParentGroup);
        note->setWordWrap(true);
        note->setMinimumWidth(225);
        note->setVisible(aDef.Visible);
        FCreated.push_back(note);
        form->addRow(note);
        return;
    }
    const bool hint = aDef.Visible && !aDef.Hint.isEmpty();
    QWidget* row = aControl;
    if (hint || aExtra.Count() > 0) {
        row = new QWidget(FParentGroup);
        row->setObjectName(aDef.Name + QStringLiteral("_Group"));
        auto* lay = new QHBoxLayout(row);
        lay->setContentsMargins(0, 0, 0, 0);
        lay->setSpacing(2);
        aControl->setParent(row);
        lay->addWidget(aControl);
        for (int i = 0; i < aExtra.Count(); ++i)
            if (auto* extra = qobject_cast<QWidget*>(aExtra.ByName(aDef.Name + QStringLiteral("_Max")))) {
                extra->setParent(row);
                lay->addWidget(extra);
                extra->hide();
            }
        if (hint) {
            auto* help = new QLabel(row);
            help->setPixmap(row->style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(16, 16));
            help->setToolTip(aDef.Hint);
            lay->addWidget(help);
        }
        lay->addStretch(1);
        FCreated.push_back(row);
    }
    if (qobject_cast<QCheckBox*>(aControl))
        form->addRow(row);
    else
        form->addRow(aDef.Caption, row);
    FRows.emplace_back(aControl, row);
    form->setRowVisible(row, aDef.Visible);
}

QWidget* TfrmCustomGUIPrompts::RowOf(QWidget* aControl) const
{
    for (const auto& [control, row] : FRows)
        if (control == aControl)
            return row;
    return nullptr;
}

void TfrmCustomGUIPrompts::SetRowVisible(QWidget* aControl, bool aVisible)
{
    // A maximum label sits in its prompt's row and shows in place of the editor.
    if (QWidget* row = RowOf(aControl); row && row != aControl) {
        aControl->setVisible(aVisible);
        return;
    }
    if (QWidget* row = RowOf(aControl)) {
        for (QFormLayout* form : FParentGroup->findChildren<QFormLayout*>())
            if (form->indexOf(row) >= 0)
                form->setRowVisible(row, aVisible);
        return;
    }
    aControl->setVisible(aVisible);
}

void TfrmCustomGUIPrompts::CreateCustomPrompts(const TCustomPromptDefMgr& aPromptMgr, TCustomPromptDatas& aPromptData)
{
    FGroups.Assign(&aPromptMgr.Groups);
    FAssns.clear();
    for (int i = 0; i < aPromptMgr.PromptDefs.Count(); ++i) {
        TCustomPromptDef& def = *aPromptMgr.PromptDefs.Items(i);
        if (def.PromptType == ET::cetPrintNotation)
            continue;
        TAddControls extra;
        QWidget* control = CreateCustomPrompt(def, extra, FParentGroup);
        if (control) {
            auto assn = std::make_unique<TPromptAndControlAssn>();
            assn->SetPrompt(aPromptData.GetByName(def.Name));
            assn->Control = control;
            assn->HasData = def.PromptType != ET::cetNotation;
            assn->AddControls.Assign(extra);
            FAssns.push_back(std::move(assn));
        }
        placePrompt(def, control, extra);
    }
    updateGroupVisibility();
}

void TfrmCustomGUIPrompts::updateGroupVisibility()
{
    for (const auto& [id, box] : FGroupBoxes) {
        bool any = false;
        auto* form = static_cast<QFormLayout*>(box->layout());
        for (int r = 0; r < form->rowCount(); ++r)
            any = any || form->isRowVisible(r);
        box->setVisible(any);
    }
}

void TfrmCustomGUIPrompts::UpdateCustomPrompts(const TCustomPromptDefMgr& aPromptMgr)
{
    for (int i = 0; i < aPromptMgr.Groups.Count(); ++i) {
        const TCustomPromptGroup& g = *aPromptMgr.Groups.Items(i);
        for (const auto& [id, box] : FGroupBoxes)
            if (id == g.ID)
                box->setVisible(g.Visible && aPromptMgr.PromptDefs.GroupHasVisiblePrompts(g.ID));
    }
    for (int i = 0; i < aPromptMgr.PromptDefs.Count(); ++i) {
        const TCustomPromptDef& def = *aPromptMgr.PromptDefs.Items(i);
        if (def.IsNotation())
            continue;
        QWidget* control = PromptByName(def.Name);
        QWidget* row = control ? RowOf(control) : nullptr;
        if (!row)
            continue;
        for (QFormLayout* form : FParentGroup->findChildren<QFormLayout*>())
            if (form->indexOf(row) >= 0 && form->isRowVisible(row) != def.Visible)
                form->setRowVisible(row, def.Visible);
    }
}

void TfrmCustomGUIPrompts::Reset()
{
    TfrmCustomPromptBaseForm::Reset();
    FRows.clear();
    while (FParentForm->rowCount() > 0)
        FParentForm->removeRow(0);
    FGroupBoxes.clear();
    FParentGroup->hide();
}

void TfrmCustomGUIPrompts::AfterCalcUpdateControls()
{
    TfrmCustomPromptBaseForm::AfterCalcUpdateControls();
    // Labels show what the script or the calculation stored in them.
    for (const auto& assn : FAssns) {
        TCustomPromptData* prompt = assn->Prompt();
        auto* label = qobject_cast<QLabel*>(static_cast<QObject*>(assn->Control));
        if (prompt && prompt->PromptDef && label && prompt->PromptDef->PromptType == ET::cetLabel)
            SetComponentValue(label, prompt->Value(), prompt->PromptDef);
    }
}

void TfrmCustomGUIPrompts::DataChanged()
{
    StoreControlValues();
    TfrmCustomPromptBaseForm::DataChanged();
}

void ConfigureCustomPrompts(const TCustomPromptDefMgr* aPromptMgr, TfrmCustomGUIPrompts& aGUI, TCustomPromptDatas& aPromptData)
{
    aGUI.Reset();
    if (!aPromptMgr || !aPromptMgr->HasCustomInput())
        return;
    QGroupBox* group = aGUI.ParentGroup();
    group->show();
    if (!aPromptMgr->GroupCaption.isEmpty())
        group->setTitle(aPromptMgr->GroupCaption);
    const bool border = aPromptMgr->ShowGroupCaption && !aPromptMgr->GroupCaption.isEmpty();
    group->setFlat(!border);
    if (!border)
        group->setTitle(QString());
    aGUI.CreateCustomPrompts(*aPromptMgr, aPromptData);
    if (aPromptMgr->HasScript())
        aGUI.LoadScript(aPromptMgr->GUIScript);
}

} // namespace qarn::scripting
