// The same offscreen widget application as the core window tests.
#include "core/ui/tests/support/widget_application.cpp"
