// A round trip through a window's fields as an adviser makes it: each editor the window offers
// (number, money and date boxes, text fields, check boxes, drop-down lists) given a valid value
// of its own, typed over its whole entry and left with Tab; then what the window shows in them,
// to compare with the same window opened again after a save.
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace qarn::testsupport {

// The editors of the scope an adviser can type into: shown, enabled and not read-only, in the
// order of the scope's layout (a spin box's own line editor and a drop-down's are left out).
QList<QWidget*> RoundTripEditors(const QWidget* aScope);
// A name that finds the editor again in the same window opened anew: its object name, else its
// row's caption, with its class and place among the editors of that caption.
QMap<QString, QWidget*> KeyedEditors(const QWidget* aScope);
// A valid value for the editor that differs from what it shows: inside its range, away from the
// ends (where a window's own rules often begin), varied by aVariant so that neighbours differ.
QString ValueFor(const QWidget* aEditor, int aVariant);
// Types the value over the editor's whole entry and leaves it with Tab, as the adviser does: a
// check box is toggled with Space, a drop-down gets the item of that text.
void EnterValue(QWidget* aEditor, const QString& aValue);
// A field left out of a round trip (by its key and editor).
using RoundTripSkip = std::function<bool(const QString& aKey, const QWidget* aEditor)>;
// What each editor shows, by its key.
QMap<QString, QString> ShownValues(const QWidget* aScope, const RoundTripSkip& aSkip = {});
// Enters a value into every editor of the scope the filter lets through (all when empty), in
// the scope's order, each found again after the one before (an entry may show or hide others).
// A check box is toggled the first time only: typed over again, it keeps the state it was given.
// Returns the keys of the editors typed into.
QStringList TypeOverEveryEditor(QWidget* aScope, int aVariant, const RoundTripSkip& aSkip = {});
// The options of the scope (radio buttons shown and enabled, grouped by the box that holds them):
// which one of each group is chosen, by the group's captions.
QMap<QString, QString> ShownOptions(const QWidget* aScope);
// In each group of options of the scope another than the chosen one is chosen, as the adviser
// chooses it (Space on it, then Tab): the last, or the first when the last is chosen already;
// returns the captions chosen.
QStringList ChooseOtherOptions(QWidget* aScope);
// The editors whose shown value differs between the two pictures, one line each.
QStringList RoundTripDifferences(const QMap<QString, QString>& aBefore, const QMap<QString, QString>& aAfter);

} // namespace qarn::testsupport
