// The wait for a database server on screen: after a moment a small window says which server is
// being reached and for how long at most, with a Cancel button (Escape), while the program's
// windows keep drawing themselves. Nothing else of the program runs meanwhile.
#pragma once

#include <QString>

class QWidget;

#include <functional>

namespace qarn::db {

// Waits as the server wait of the database layer (server_attach.h): true once finished()
// answers true, false when the adviser pressed Cancel.
bool WaitForServerOnScreen(const QString& server, int seconds, const std::function<bool()>& finished);
// Makes it the database layer's wait for the rest of the run.
void InstallServerWaitDialog();
// Whether w is the wait's box.
bool IsServerWaitBox(const QWidget* w);
// A test's driver that acts only on the modal box in front (an object of it, or an ancestor, has
// this property set to true) still has its timers once the wait's box shows.
inline constexpr char kActsOnTheBoxInFront[] = "qarnActsOnTheBoxInFront";

// While one is held (a window is being built), the wait shows nothing and runs no event loop:
// queued calls of the half-made window would run inside its constructor.
class TWaitWithoutEvents {
public:
    TWaitWithoutEvents();
    ~TWaitWithoutEvents();
    TWaitWithoutEvents(const TWaitWithoutEvents&) = delete;
    TWaitWithoutEvents& operator=(const TWaitWithoutEvents&) = delete;
};

} // namespace qarn::db
