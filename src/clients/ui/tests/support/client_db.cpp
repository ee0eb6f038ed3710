// The client tests' database helpers, built into the window tests as well.
#include "../../../tests/support/client_db.cpp"
