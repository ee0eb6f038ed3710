// Tests that never finish on their own, run by the watchdog tests as a child program.
#include <QMessageBox>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

TEST(Stuck, DialogNobodyAnswers)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Still there?"), QStringLiteral("Nobody answers this."),
                    QMessageBox::Yes | QMessageBox::No);
    box.setObjectName(QStringLiteral("unanswered"));
    box.exec();
    // A question that follows the first is ended too.
    QMessageBox::question(nullptr, QStringLiteral("And now?"), QStringLiteral("Nor this."));
}

TEST(Stuck, BusyOutsideAnEventLoop) { std::this_thread::sleep_for(std::chrono::seconds(60)); }
