// The client tests' database helpers, shared with the window tests.
#pragma once

#include "../../../tests/support/client_db.h"
