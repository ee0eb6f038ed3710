// The processes this test program started that still run (those of every thread of it).
#pragma once

#include <sys/types.h>

#include <vector>

namespace qarn::testsupport {

std::vector<pid_t> ChildProcesses();

} // namespace qarn::testsupport
