// What the main window's status bar shows: the date-and-time panel's text and the width left
// for the status text beside the other panels.
#pragma once

#include "core/date_time.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <array>

namespace qarn::shell {

// The short date when shown, the short time after a blank when shown; "" with neither.
QString StatusDateTimeText(bool aShowDate, bool aShowTime, const QDateTime& aNow, const QLocale& aLocale);

// Panel 0 takes what the window leaves: its width less 100 and the widths of the visible
// panels 1 to 4 (never below zero).
int StatusTextPanelWidth(int aWindowWidth, const std::array<int, 4>& aWidths, const std::array<bool, 4>& aVisible);

// The status bar's own hint: "Version: <version>; Program Date: <date as "mmmm d, yyyy">".
QString StatusHintText(const QString& aVersion, core::DateTime aProgramDate);

} // namespace qarn::shell
