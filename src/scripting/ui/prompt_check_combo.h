// The check combo editor of a custom prompt: a drop-down of entries, each checked or not, whose
// value is the chain of "<ID>" tokens of the checked entries (Null when none is checked).
#pragma once

#include "core/variant.h"

#include <QToolButton>
#include <QVariant>

class QMenu;

namespace qarn::scripting {

class TPromptCheckCombo : public QToolButton {
    Q_OBJECT
    Q_PROPERTY(QVariant editValue READ EditValueQt WRITE SetEditValueQt)
public:
    explicit TPromptCheckCombo(QWidget* aParent);
    void AddItem(const QString& aID, const QString& aDescription);
    int Count() const;
    bool Checked(int aIndex) const;
    void SetChecked(int aIndex, bool aChecked);
    // The token text of the checked entries with an ID; Null when there is none.
    core::Variant EditValue() const;
    // Every entry is unchecked, then each entry whose token the text holds is checked.
    void SetEditValue(const core::Variant& aValue);

signals:
    void EditValueChanged();

private:
    QVariant EditValueQt() const;
    void SetEditValueQt(const QVariant& aValue);
    void updateText();

    QMenu* FMenu;
};

} // namespace qarn::scripting
