// The shell tests' surroundings: the shared test support's private folders (the widget
// application, HOME and the XDG folders there) and fresh client databases, with the program's
// questions answered No.
#pragma once

#include "testsupport/db/test_databases.h"
#include "testsupport/test_environment.h"

namespace qarn::shell::test {

using testsupport::ClientDatabaseCopy;
using testsupport::ExecOn;
using testsupport::QueryIntOn;
using testsupport::QueryTextOn;
using testsupport::TempRoot;

} // namespace qarn::shell::test
