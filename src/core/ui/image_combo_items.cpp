#include "core/ui/image_combo_items.h"

#include "core/column_highlight.h"

#include <QComboBox>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace qarn::core {

namespace {

// Rebuilding a combo's items is one update: no change signals until it is done.
template <typename Build> void rebuild(QComboBox* combo, Build build)
{
    const QSignalBlocker blocker(combo);
    build();
}

void setItems(QComboBox* combo, const std::vector<TImageComboItem>& items)
{
    combo->clear();
    for (const TImageComboItem& item : items)
        combo->addItem(item.Image, item.Description, item.Value);
}

std::vector<TImageComboItem> items(const QComboBox* combo)
{
    std::vector<TImageComboItem> out;
    for (int i = 0; i < combo->count(); ++i)
        out.push_back(ImageComboItem(combo, i));
    return out;
}

// Reorders the items by reordering their positions; the selection stays on the same item.
using TPositions = std::vector<std::size_t>;
void reorder(QComboBox* combo, const std::function<void(TPositions&, const std::vector<TImageComboItem>&)>& order)
{
    rebuild(combo, [&] {
        const std::vector<TImageComboItem> list = items(combo);
        const int current = combo->currentIndex();
        TPositions positions(list.size());
        for (std::size_t i = 0; i < positions.size(); ++i)
            positions[i] = i;
        order(positions, list);
        std::vector<TImageComboItem> sorted;
        for (std::size_t p : positions)
            sorted.push_back(list[p]);
        setItems(combo, sorted);
        const auto selected = std::find(positions.begin(), positions.end(), static_cast<std::size_t>(current));
        combo->setCurrentIndex(current >= 0 ? static_cast<int>(selected - positions.begin()) : -1);
    });
}

int compareDescriptions(const TImageComboItem& a, const TImageComboItem& b)
{
    return QString::compare(a.Description, b.Description, Qt::CaseInsensitive);
}

QIcon swatch(const QSize& size, TColor colour)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.setBrush(QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
    painter.drawRect(QRect(QPoint(0, 0), size - QSize(1, 1)));
    return QIcon(pixmap);
}

int widestDescription(const QComboBox* combo)
{
    const QFontMetrics metrics = combo->fontMetrics();
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(combo->itemText(i)));
    return widest;
}

} // namespace

TImageComboItem ImageComboItem(const QComboBox* combo, int index)
{
    return {combo->itemText(index), combo->itemData(index), combo->itemIcon(index)};
}

QVariant ImageComboValue(const QComboBox* combo, int index) { return combo->itemData(index); }

void FillHighlightColorItems(QComboBox* combo)
{
    rebuild(combo, [&] {
        combo->clear();
        for (const TColumnHighlight& entry : ColumnHighlights) {
            const QIcon image = entry.ID > 0 ? swatch(combo->iconSize(), entry.Color) : QIcon();
            combo->addItem(image, QString::fromLatin1(entry.Name), entry.ID);
        }
    });
}

void FillYesNoItems(QComboBox* combo)
{
    rebuild(combo, [&] {
        combo->clear();
        combo->addItem(QStringLiteral("No"), false);
        combo->addItem(QStringLiteral("Yes"), true);
    });
}

void FillImageComboItems(QComboBox* combo, const QStringList& descriptions, bool sort, int firstValue)
{
    rebuild(combo, [&] {
        combo->clear();
        for (int i = 0; i < descriptions.size(); ++i)
            combo->addItem(descriptions.at(i), firstValue + i);
    });
    if (sort)
        SortImageComboBoxItems(combo, QString());
}

void FillImageComboFromIntegers(QComboBox* combo, std::span<const int> values)
{
    rebuild(combo, [&] {
        combo->clear();
        for (int value : values)
            combo->addItem(QString::number(value), value);
    });
}

void FillImageComboFromList(QComboBox* combo, const StringList& list)
{
    rebuild(combo, [&] {
        combo->clear();
        for (int i = 0; i < list.Count(); ++i)
            combo->addItem(list[i], static_cast<int>(reinterpret_cast<std::intptr_t>(list.Objects(i))));
    });
}

int IndexOfImageComboDescription(const QString& description, const QComboBox* combo)
{
    for (int i = 0; i < combo->count(); ++i)
        if (QString::compare(combo->itemText(i), description, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int IndexOfImageComboValue(const QVariant& value, const QComboBox* combo)
{
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemData(i) == value)
            return i;
    return -1;
}

void SelectImageComboValue(QComboBox* combo, int value, int defaultValue)
{
    int index = IndexOfImageComboValue(value, combo);
    if (index < 0)
        index = IndexOfImageComboValue(defaultValue, combo);
    if (index < 0 && combo->count() > 0)
        index = 0;
    combo->setCurrentIndex(index);
}

void SelectImageComboDescription(QComboBox* combo, const QString& description)
{
    const int index = IndexOfImageComboDescription(description, combo);
    combo->setCurrentIndex(index >= 0 ? index : (combo->count() > 0 ? 0 : -1));
}

void SortImageComboBoxItems(QComboBox* combo, const QString& topItem)
{
    reorder(combo, [&](TPositions& positions, const std::vector<TImageComboItem>& list) {
        auto isTop = [&](std::size_t p) {
            return !topItem.isEmpty() && QString::compare(list[p].Description, topItem, Qt::CaseInsensitive) == 0;
        };
        std::stable_sort(positions.begin(), positions.end(), [&](std::size_t a, std::size_t b) {
            if (isTop(a) != isTop(b))
                return isTop(a);
            return compareDescriptions(list[a], list[b]) < 0;
        });
    });
}

void ComboImgeListSort(QComboBox* combo, const TfuncComboImageItemCompare& compare)
{
    const TfuncComboImageItemCompare cmp = compare ? compare : TfuncComboImageItemCompare(compareDescriptions);
    reorder(combo, [&](TPositions& positions, const std::vector<TImageComboItem>& list) {
        for (std::size_t i = 0; i < positions.size(); ++i)
            for (std::size_t j = i + 1; j < positions.size(); ++j)
                if (cmp(list[positions[j]], list[positions[i]]) < 0) {
                    const std::size_t moved = positions[j];
                    positions.erase(positions.begin() + static_cast<std::ptrdiff_t>(j));
                    positions.insert(positions.begin() + static_cast<std::ptrdiff_t>(i), moved);
                }
    });
}

int ComboTextAreaWidth(const QComboBox* combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.rect = combo->rect();
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
}

int FitImageComboWidth(const QComboBox* combo, int minimum, int maximum)
{
    const int w = std::max(minimum, widestDescription(combo));
    if (minimum < maximum)
        return combo->width() - ComboTextAreaWidth(combo) + std::min(w, maximum) + 5;
    return w;
}

int FitComboBoxWidth(const QComboBox* combo, int minimum, int maximum)
{
    const int w = std::max(minimum, widestDescription(combo));
    return combo->width() - ComboTextAreaWidth(combo) + std::min(w, maximum) + 5;
}

} // namespace qarn::core
