// Program entry: builds the application object and hands over to the shell.
#include "shell/ui/application_main.h"

int main(int argc, char** argv) { return qarn::shell::runApplication(argc, argv); }
