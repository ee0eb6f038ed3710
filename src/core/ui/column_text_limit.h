// One rule for every editor of a text column: the editor takes at most the bytes the column
// holds, counted as the column counts them (UTF-8), whatever is typed or pasted; what does not
// fit is left out between whole characters, and a tip at the editor says why. A line editor's own
// limit in characters (set before), where it has one, stays as well, counted in whole characters.
#pragma once

#include <QString>
#include <QStyledItemDelegate>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace qarn::core::ui {

// aField names the field in the tip; when empty, the editor's caption in its form (or the label
// whose buddy it is) does.
void LimitToColumn(QLineEdit* aEdit, int aMaxBytes, const QString& aField = {});
// An editable combo box: its line editor.
void LimitToColumn(QComboBox* aCombo, int aMaxBytes, const QString& aField = {});
void LimitToColumn(QPlainTextEdit* aEdit, int aMaxBytes, const QString& aField = {});

// Grid cells of a text column: each cell editor the delegate makes is held to the column.
class TColumnTextDelegate : public QStyledItemDelegate {
public:
    TColumnTextDelegate(int aMaxBytes, const QString& aField, QObject* aParent);
    QWidget* createEditor(QWidget* aParent, const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const override;

private:
    int FMaxBytes;
    QString FField;
};

} // namespace qarn::core::ui
