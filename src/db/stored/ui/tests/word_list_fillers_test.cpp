// Check lists and check combos from a word list: words in order, IDs as tags, unchecked items,
// and no list leaving them empty.
#include "db/stored/ui/word_list_fillers.h"

#include "db/stored/base_words.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace qarn::db::stored {
namespace {

class Keywords : public TBaseWords {
public:
    QString FieldPrefix() const override { return QStringLiteral("Keyword"); }
    QString TableName() const override { return QStringLiteral("Keywords"); }
    QString Description() const override { return QStringLiteral("Keywords"); }
};

QApplication& app()
{
    return *qApp; // the test program's own (testsupport)
}

TEST(WordListFillers, WordsBecomeCheckableItemsTaggedWithTheirID)
{
    app();
    Keywords words;
    words.Add(4, QStringLiteral("Retired"));
    words.Add(-1, QStringLiteral("Prospect"));

    QListWidget list;
    list.addItem(QStringLiteral("stale"));
    FillCheckListFromWords(&list, &words);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.item(0)->text(), QStringLiteral("Retired"));
    EXPECT_EQ(list.item(1)->data(Qt::UserRole).toInt(), -1);
    EXPECT_TRUE(list.item(0)->flags().testFlag(Qt::ItemIsUserCheckable));
    EXPECT_EQ(list.item(0)->checkState(), Qt::Unchecked);
    FillCheckListFromWords(&list, nullptr);
    EXPECT_EQ(list.count(), 0);

    QComboBox combo;
    FillCheckComboFromWords(&combo, &words);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(1), QStringLiteral("Prospect"));
    EXPECT_EQ(combo.itemData(0).toInt(), 4);
    EXPECT_EQ(combo.itemData(0, Qt::CheckStateRole).toInt(), Qt::Unchecked);
    FillCheckComboFromWords(&combo, nullptr);
    EXPECT_EQ(combo.count(), 0);
}

} // namespace
} // namespace qarn::db::stored
