// Questions and dialogs open above the program's stay-on-top tool windows (a results window
// kept beside the work): under one they could not be seen, and only Enter or Escape answered.
#pragma once

namespace qarn::core {

// From now on, every dialog shown while a stay-on-top window of the program is open is kept on
// top too, above it. Called once; further calls do nothing.
void KeepDialogsAboveToolWindows();

} // namespace qarn::core
