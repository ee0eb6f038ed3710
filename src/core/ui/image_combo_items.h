// Filling, searching, selecting, sorting and sizing the program's image combo boxes: QComboBox
// items whose description is the text, whose value sits in Qt::UserRole and whose image is the
// item's icon. Filling and sorting send no change signals (like an update bracket); callers
// select an item afterwards.
#pragma once

#include "core/string_list.h"

#include <QIcon>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <span>

class QComboBox;

namespace qarn::core {

struct TImageComboItem {
    QString Description;
    QVariant Value;
    QIcon Image;
};

// Negative, zero or positive, like a comparison of a with b.
using TfuncComboImageItemCompare = std::function<int(const TImageComboItem& a, const TImageComboItem& b)>;

TImageComboItem ImageComboItem(const QComboBox* combo, int index);
QVariant ImageComboValue(const QComboBox* combo, int index);

// The thirteen highlight colours by name with their ID as value; every colour but "None" gets a
// swatch of the combo's icon size.
void FillHighlightColorItems(QComboBox* combo);
// "No" (false) and "Yes" (true).
void FillYesNoItems(QComboBox* combo);
// One item per description with the value firstValue + position; sorted by description when asked.
void FillImageComboItems(QComboBox* combo, const QStringList& descriptions, bool sort, int firstValue = 0);
void FillImageComboFromIntegers(QComboBox* combo, std::span<const int> values);
// The value of each item is the string's attached object taken as an integer.
void FillImageComboFromList(QComboBox* combo, const StringList& list);

// -1 when no item matches; descriptions match without regard to case.
int IndexOfImageComboDescription(const QString& description, const QComboBox* combo);
int IndexOfImageComboValue(const QVariant& value, const QComboBox* combo);
// Selects the item with the value, else the one with the default value, else the first item.
void SelectImageComboValue(QComboBox* combo, int value, int defaultValue);
// Selects the item with the description (any case), else the first item.
void SelectImageComboDescription(QComboBox* combo, const QString& description);

// By description without regard to case; items described as topItem (any case) come first.
void SortImageComboBoxItems(QComboBox* combo, const QString& topItem);
// Reorders with the comparison (descriptions without regard to case when none): for each
// position, every later item that compares below the item there is moved to it.
void ComboImgeListSort(QComboBox* combo, const TfuncComboImageItemCompare& compare = {});

// The width the combo needs to show its widest description, between the minimum and the maximum
// (see the two routines for how the bounds apply).
int FitImageComboWidth(const QComboBox* combo, int minimum, int maximum);
int FitComboBoxWidth(const QComboBox* combo, int minimum, int maximum);
// The width of the combo's text area, the part its items are drawn in.
int ComboTextAreaWidth(const QComboBox* combo);

} // namespace qarn::core
