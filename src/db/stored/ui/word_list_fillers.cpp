#include "db/stored/ui/word_list_fillers.h"

#include "db/stored/base_words.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStandardItemModel>

#include <stdexcept>

namespace qarn::db::stored {

void FillCheckListFromWords(QListWidget* items, const TBaseWords* words)
{
    const QSignalBlocker blocker(items);
    items->clear();
    if (!words)
        return;
    for (int i = 0; i < words->Count(); ++i) {
        auto* item = new QListWidgetItem(words->Items(i).Word(), items);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        item->setData(Qt::UserRole, words->Items(i).ID());
    }
}

void FillCheckComboFromWords(QComboBox* items, const TBaseWords* words)
{
    auto* model = qobject_cast<QStandardItemModel*>(items->model());
    if (!model)
        throw std::invalid_argument("FillCheckComboFromWords: the combo box needs a standard item model");
    const QSignalBlocker blocker(items);
    items->clear();
    if (!words)
        return;
    for (int i = 0; i < words->Count(); ++i) {
        auto* item = new QStandardItem(words->Items(i).Word());
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setData(Qt::Unchecked, Qt::CheckStateRole);
        item->setData(words->Items(i).ID(), Qt::UserRole);
        model->appendRow(item);
    }
}

} // namespace qarn::db::stored
