#include "quickgap/ui/db_calc_page_settings.h"

#include "core/errors.h"
#include "core/mem_ini.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace qarn::quickgap {

namespace {

// "Menu Item: " + the menu's name + "\" + the captions from the outermost menu down.
QString pageMenuItemKey(const QAction& aAction)
{
    QString path = aAction.text();
    QString menuName;
    for (QObject* o = aAction.parent(); o; o = o->parent()) {
        auto* menu = qobject_cast<QMenu*>(o);
        if (!menu)
            break;
        menuName = menu->objectName();
        if (auto* parentMenu = qobject_cast<QMenu*>(menu->parent()); parentMenu && menu->menuAction())
            path = menu->title() + QLatin1Char('\\') + path;
    }
    return QStringLiteral("Menu Item: ") + menuName + QLatin1Char('\\') + path;
}

QString pageControlKey(const QString& aClassName, const QObject& aControl) { return aClassName + aControl.objectName(); }

[[noreturn]] void unsupportedPageControl(const char* aWhat, const QObject& aControl)
{
    throw core::EQARNError(QString::fromLatin1(aWhat) + QString::fromLatin1(aControl.metaObject()->className()));
}

} // namespace

void SaveDBCalcPageControls(core::MemIni& aIni, const QString& aSection, const QString& aClassName, const std::vector<QObject*>& aControls)
{
    aIni.EraseSection(aSection);
    for (QObject* c : aControls) {
        if (auto* action = qobject_cast<QAction*>(c))
            aIni.WriteBool(aSection, pageMenuItemKey(*action), action->isChecked());
        else if (auto* check = qobject_cast<QCheckBox*>(c))
            aIni.WriteBool(aSection, pageControlKey(aClassName, *c), check->isChecked());
        else if (auto* radio = qobject_cast<QRadioButton*>(c))
            aIni.WriteBool(aSection, pageControlKey(aClassName, *c), radio->isChecked());
        else if (auto* spin = qobject_cast<QSpinBox*>(c))
            aIni.WriteInteger(aSection, pageControlKey(aClassName, *c), spin->value());
        else if (auto* combo = qobject_cast<QComboBox*>(c))
            aIni.WriteString(aSection, pageControlKey(aClassName, *c), combo->currentText());
        else
            unsupportedPageControl("Unable to save settings for control class: ", *c);
    }
}

void LoadDBCalcPageControls(const core::MemIni& aIni, const QString& aSection, const QString& aClassName,
                            const std::vector<QObject*>& aControls)
{
    for (QObject* c : aControls) {
        const QSignalBlocker hold(c);
        if (auto* action = qobject_cast<QAction*>(c)) {
            action->setChecked(aIni.ReadBool(aSection, pageMenuItemKey(*action), action->isChecked()));
        } else if (auto* check = qobject_cast<QCheckBox*>(c)) {
            check->setChecked(aIni.ReadBool(aSection, pageControlKey(aClassName, *c), check->isChecked()));
        } else if (auto* radio = qobject_cast<QRadioButton*>(c)) {
            radio->setChecked(aIni.ReadBool(aSection, pageControlKey(aClassName, *c), radio->isChecked()));
        } else if (auto* spin = qobject_cast<QSpinBox*>(c)) {
            spin->setValue(aIni.ReadInteger(aSection, pageControlKey(aClassName, *c), spin->value()));
        } else if (auto* combo = qobject_cast<QComboBox*>(c)) {
            const QString text = aIni.ReadString(aSection, pageControlKey(aClassName, *c), combo->currentText());
            if (!text.isEmpty()) {
                const int i = combo->findText(text);
                if (i >= 0)
                    combo->setCurrentIndex(i);
                else if (combo->isEditable())
                    combo->setEditText(text);
            }
            if (combo->currentIndex() < 0 && combo->count() > 0)
                combo->setCurrentIndex(0);
        } else {
            unsupportedPageControl("Unable to load settings for control class: ", *c);
        }
    }
}

} // namespace qarn::quickgap
