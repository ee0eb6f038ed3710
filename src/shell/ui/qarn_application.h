// The program's application object: an exception that escapes an event handler ends in the
// program's exception handling (a bug report and the exception box) instead of ending the run.
#pragma once

#include <QApplication>

namespace qarn::shell {

class TQARNApplication : public QApplication {
    Q_OBJECT
public:
    TQARNApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// The exception being handled (inside a catch block) through the program's exception handling.
void HandleCurrentException();

} // namespace qarn::shell
