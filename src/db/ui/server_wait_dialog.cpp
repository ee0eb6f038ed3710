#include "db/ui/server_wait_dialog.h"

#include "db/server_attach.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>

#include <chrono>
#include <thread>

namespace qarn::db {

namespace {

// Shown only when a connection takes longer than this: a server that answers at once shows nothing.
constexpr int kShowAfterMs = 400;
constexpr auto kPollInterval = std::chrono::milliseconds(25);

int& waitsWithoutEvents()
{
    static int count = 0;
    return count;
}

} // namespace

TWaitWithoutEvents::TWaitWithoutEvents() { ++waitsWithoutEvents(); }
TWaitWithoutEvents::~TWaitWithoutEvents() { --waitsWithoutEvents(); }

bool WaitForServerOnScreen(const QString& server, int seconds, const std::function<bool()>& finished)
{
    if (finished())
        return true;
    if (waitsWithoutEvents() > 0) {
        while (!finished())
            std::this_thread::sleep_for(kPollInterval);
        return true;
    }
    QEventLoop loop;
    bool cancelled = false;
    QPointer<QProgressDialog> dialog;
    QTimer poll;
    poll.setInterval(kPollInterval);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (finished())
            loop.quit();
    });
    QTimer::singleShot(kShowAfterMs, &loop, [&] {
        dialog = new QProgressDialog(QStringLiteral("Connecting to the database server \"%1\"...\n\nThe attempt is given up "
                                                    "after %2 seconds without an answer.")
                                         .arg(server)
                                         .arg(seconds),
                                     QStringLiteral("Cancel"), 0, 0, QApplication::activeWindow());
        dialog->setWindowTitle(QStringLiteral("Connecting"));
        // Above the start-up's splash screen, which stays on top of everything else.
        dialog->setWindowFlag(Qt::WindowStaysOnTopHint);
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->setMinimumDuration(0);
        dialog->setAutoClose(false);
        dialog->setAutoReset(false);
        QObject::connect(dialog, &QProgressDialog::canceled, &loop, [&] {
            cancelled = true;
            loop.quit();
        });
        dialog->show();
    });
    poll.start();
    loop.exec();
    delete dialog;
    return !cancelled;
}

void InstallServerWaitDialog() { SetServerWaitHook(WaitForServerOnScreen); }

} // namespace qarn::db
