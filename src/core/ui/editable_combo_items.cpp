#include "core/ui/editable_combo_items.h"

#include <QComboBox>
#include <QLineEdit>

namespace qarn::core {

void SetComboItemsKeepingText(QComboBox* box, const QStringList& items)
{
    QStringList shown;
    for (int i = 0; i < box->count(); ++i)
        shown.append(box->itemText(i));
    if (shown == items)
        return;
    QLineEdit* edit = box->lineEdit();
    const int cursor = edit ? edit->cursorPosition() : 0;
    const QString typed = box->currentText();
    box->clear();
    box->addItems(items);
    box->setEditText(typed);
    if (edit)
        edit->setCursorPosition(cursor);
}

} // namespace qarn::core
