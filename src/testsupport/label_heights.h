// Labels a layout made lower than their text: a word-wrapped label needs all its lines at the
// width it got, any other label its font's height.
#pragma once

#include <QStringList>

class QWidget;

namespace qarn::testsupport {

// The visible, non-empty labels under aRoot that are too low, each as its name, text and the
// heights it has and needs; aChecked counts the labels looked at.
QStringList SqueezedLabels(const QWidget& aRoot, int* aChecked = nullptr);

} // namespace qarn::testsupport
