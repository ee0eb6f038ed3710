// Small pieces the setup pages share: the settings object a page edits, number editors with the
// pages' ranges and formats, combo boxes filled from caption tables and titled groups.
#pragma once

#include "settings/config_registry.h"

#include <QString>

#include <array>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QSpinBox;
class QWidget;

namespace qarn::settings {

// The signed-in agent's settings object of that name; without a registry (a page shown before any
// agent signed in) one program-wide default object, so that the page still opens and saves somewhere.
template <typename T> T& RegisteredSettings(const QString& aName)
{
    if (TConfig* config = Config())
        if (T* found = config->GetAs<T>(aName))
            return *found;
    static T defaults(nullptr);
    return defaults;
}

// A right-aligned decimal editor; the range is enforced by the editor itself.
QDoubleSpinBox* NumberEdit(double aMin, double aMax, int aDecimals, const QString& aSuffix = {}, const QString& aPrefix = {});
QSpinBox* WholeNumberEdit(int aMin, int aMax, const QString& aSuffix = {});

// One item per caption, valued by its position.
template <std::size_t N> QStringList CaptionList(const std::array<const char*, N>& aTexts)
{
    QStringList list;
    for (const char* text : aTexts)
        list << QString::fromUtf8(text);
    return list;
}
QComboBox* CaptionCombo(const QStringList& aCaptions);
// The value of the selected item; aDefault when nothing is selected.
int ComboValue(const QComboBox* aCombo, int aDefault = 0);
void SelectComboValue(QComboBox* aCombo, int aValue);

// A check box whose caption wraps over as many lines as the page's width needs (a plain check
// box would widen the whole editor); a click on the caption toggles the box. The box keeps the
// caption as its accessible name and tool tip.
QWidget* WrappedCheckBox(QCheckBox*& aBox, const QString& aCaption);

// A bold one-line heading.
QLabel* BoldLabel(const QString& aText, QWidget* aParent = nullptr);

} // namespace qarn::settings
