// Registers every part of the program at start-up: settings classes, setup pages, working windows,
// calculators and the sources that connect lower libraries to higher ones. The program and the
// tests that open the program's own setup pages call it. Safe to call twice.
#pragma once

namespace qarn::shell {

void RegisterProgramWindows();

} // namespace qarn::shell
