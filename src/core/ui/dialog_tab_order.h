// Tab goes from field to field in a dialog: a grid hands it on instead of moving between its
// cells, a memo instead of typing it, a link label lets it past its link, and the scroll area that
// holds the fields is no stop of its own. The window base does this for its dialogs; a plain
// QDialog calls it once its fields are made. A memo meant to take Tab as typing carries
// kTakesTab (a true property) and is left so.
#pragma once

class QWidget;

namespace qarn::core {

inline constexpr const char* kTakesTab = "qarnTakesTab";

void LetTabPassThrough(QWidget* dialog);

} // namespace qarn::core
