// The drop-down list of an editable combo box replaced while the user types in it.
#pragma once

#include <QStringList>

class QComboBox;

namespace qarn::core {

// New items for the list; the typed text and the cursor stay where they were.
void SetComboItemsKeepingText(QComboBox* box, const QStringList& items);

} // namespace qarn::core
