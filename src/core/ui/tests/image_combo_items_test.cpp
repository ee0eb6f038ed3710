// Image combo items: filling with values and swatches, searching and selecting, the two sorts
// (selection kept), and the width fitted between a minimum and a maximum.
#include "core/ui/image_combo_items.h"

#include "core/column_highlight.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace qarn::core {
namespace {

QStringList texts(const QComboBox& combo)
{
    QStringList out;
    for (int i = 0; i < combo.count(); ++i)
        out << combo.itemText(i);
    return out;
}

QList<int> values(const QComboBox& combo)
{
    QList<int> out;
    for (int i = 0; i < combo.count(); ++i)
        out << combo.itemData(i).toInt();
    return out;
}

TEST(ImageComboItems, FillersGiveDescriptionsValuesAndImages)
{
    QComboBox combo;
    combo.addItem(QStringLiteral("stale"));
    FillHighlightColorItems(&combo);
    ASSERT_EQ(combo.count(), 13);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("None"));
    EXPECT_TRUE(combo.itemIcon(0).isNull());
    EXPECT_EQ(combo.itemText(11), QStringLiteral("Fuchsia"));
    EXPECT_EQ(combo.itemData(11).toInt(), 11);
    const QImage swatch = combo.itemIcon(1).pixmap(combo.iconSize()).toImage();
    EXPECT_EQ(swatch.pixelColor(2, 2), QColor(252, 231, 84)); // Yellow, from 0x00BBGGRR

    FillYesNoItems(&combo);
    EXPECT_EQ(texts(combo), (QStringList{"No", "Yes"}));
    EXPECT_EQ(combo.itemData(1), QVariant(true));

    FillImageComboItems(&combo, {"Monthly", "Annual", "biweekly"}, true, 10);
    EXPECT_EQ(texts(combo), (QStringList{"Annual", "biweekly", "Monthly"}));
    EXPECT_EQ(values(combo), (QList<int>{11, 12, 10}));

    const int numbers[] = {1, 12, 26};
    FillImageComboFromIntegers(&combo, numbers);
    EXPECT_EQ(texts(combo), (QStringList{"1", "12", "26"}));
    EXPECT_EQ(values(combo), (QList<int>{1, 12, 26}));

    StringList list;
    list.AddObject(QStringLiteral("Roth"), reinterpret_cast<void*>(std::intptr_t(7)));
    list.AddObject(QStringLiteral("401(k)"), reinterpret_cast<void*>(std::intptr_t(3)));
    FillImageComboFromList(&combo, list);
    EXPECT_EQ(values(combo), (QList<int>{7, 3}));
}

TEST(ImageComboItems, SearchAndSelect)
{
    QComboBox combo;
    FillImageComboItems(&combo, {"Alpha", "Beta", "Gamma"}, false, 5);
    EXPECT_EQ(IndexOfImageComboDescription(QStringLiteral("beta"), &combo), 1);
    EXPECT_EQ(IndexOfImageComboDescription(QStringLiteral("Delta"), &combo), -1);
    EXPECT_EQ(IndexOfImageComboValue(7, &combo), 2);
    EXPECT_EQ(IndexOfImageComboValue(8, &combo), -1);

    struct Case {
        int value;
        int defaultValue;
        int selected;
    };
    const Case cases[] = {{6, 5, 1}, {99, 7, 2}, {99, 98, 0}};
    for (const Case& c : cases) {
        combo.setCurrentIndex(-1);
        SelectImageComboValue(&combo, c.value, c.defaultValue);
        EXPECT_EQ(combo.currentIndex(), c.selected) << c.value << "/" << c.defaultValue;
    }
    SelectImageComboDescription(&combo, QStringLiteral("GAMMA"));
    EXPECT_EQ(combo.currentIndex(), 2);
    SelectImageComboDescription(&combo, QStringLiteral("Delta"));
    EXPECT_EQ(combo.currentIndex(), 0);

    FillYesNoItems(&combo);
    SelectImageComboValue(&combo, 1, 0); // an integer finds the yes/no value
    EXPECT_EQ(combo.currentIndex(), 1);

    QComboBox empty;
    SelectImageComboValue(&empty, 1, 2);
    EXPECT_EQ(empty.currentIndex(), -1);
}

TEST(ImageComboItems, SortsKeepTopItemAndSelection)
{
    QComboBox combo;
    FillImageComboItems(&combo, {"b", "Select", "a"}, false);
    combo.setCurrentIndex(0); // "b"
    SortImageComboBoxItems(&combo, QStringLiteral("select"));
    EXPECT_EQ(texts(combo), (QStringList{"Select", "a", "b"}));
    EXPECT_EQ(values(combo), (QList<int>{1, 2, 0}));
    EXPECT_EQ(combo.currentText(), QStringLiteral("b"));

    FillImageComboItems(&combo, {"c", "A", "b"}, false);
    ComboImgeListSort(&combo);
    EXPECT_EQ(texts(combo), (QStringList{"A", "b", "c"}));
    // With a comparison of its own: by value, highest first.
    ComboImgeListSort(&combo, [](const TImageComboItem& a, const TImageComboItem& b) { return b.Value.toInt() - a.Value.toInt(); });
    EXPECT_EQ(values(combo), (QList<int>{2, 1, 0}));
}

TEST(ImageComboItems, FitWidthBounds)
{
    QComboBox combo;
    combo.resize(150, combo.sizeHint().height());
    const int chrome = combo.width() - ComboTextAreaWidth(&combo);
    const int shortWidth = combo.fontMetrics().horizontalAdvance(QStringLiteral("ab"));
    combo.addItem(QStringLiteral("ab"));
    EXPECT_EQ(FitImageComboWidth(&combo, 100, 500), chrome + 100 + 5);
    // No special case when the minimum is not below the maximum: the text width alone.
    EXPECT_EQ(FitImageComboWidth(&combo, 0, 0), shortWidth);
    combo.addItem(QString(300, QLatin1Char('W')));
    EXPECT_EQ(FitImageComboWidth(&combo, 100, 500), chrome + 500 + 5);
    EXPECT_EQ(FitComboBoxWidth(&combo, 100, 500), chrome + 500 + 5);
    EXPECT_EQ(FitComboBoxWidth(&combo, 0, 0), chrome + 5);
}

} // namespace
} // namespace qarn::core
