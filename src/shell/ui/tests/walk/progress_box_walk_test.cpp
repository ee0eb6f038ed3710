// The walk's own look at progress boxes: Escape or the close box on a box while its work runs
// must stop the work, not hide the box while the work goes on.
#include "testsupport/random_walk.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace qarn::shell {
namespace {

using testsupport::RandomWalk;
using testsupport::WalkMove;

// A box over work that runs until it is done or cancelled; Escape and the close box cancel it
// too when escapeCancels, else they only hide it (a dialog's default).
class WorkBox : public QDialog {
public:
    explicit WorkBox(bool escapeCancels) : escapeCancels_(escapeCancels)
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QProgressBar(this));
        auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
        connect(cancel, &QPushButton::clicked, this, [this] { cancelled = true; });
        layout->addWidget(cancel);
        setWindowModality(Qt::ApplicationModal);
    }
    void reject() override
    {
        if (escapeCancels_)
            cancelled = true;
        else
            QDialog::reject();
    }
    void closeEvent(QCloseEvent* event) override
    {
        if (escapeCancels_) {
            cancelled = true;
            event->ignore();
            return;
        }
        QDialog::closeEvent(event);
    }
    bool cancelled = false;

private:
    const bool escapeCancels_;
};

bool walkOverWork(bool escapeCancels, QString* fault)
{
    QWidget surface;
    surface.resize(300, 200);
    surface.show();
    RandomWalk walk(3, 80);
    walk.MainWindow = &surface;
    walk.MainSurface = [&surface] { return &surface; };
    walk.AddAction({QStringLiteral("work"), 100, [escapeCancels](RandomWalk&) -> WalkMove {
                        return {QStringLiteral("started"), [escapeCancels] {
                                    WorkBox box(escapeCancels);
                                    box.show();
                                    QElapsedTimer time;
                                    time.start();
                                    while (!box.cancelled && time.elapsed() < 1500)
                                        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
                                }};
                    }});
    walk.Run();
    *fault = walk.Fault();
    return walk.Failed();
}

TEST(WalkOverProgressBoxes, EscapeOrTheCloseBoxThatHidesABoxWhileItsWorkGoesOnIsAFault)
{
    QString fault;
    EXPECT_TRUE(walkOverWork(false, &fault));
    EXPECT_TRUE(fault.contains(QStringLiteral("hid the progress box"))) << fault.toStdString();
    EXPECT_FALSE(walkOverWork(true, &fault)) << fault.toStdString();
}

} // namespace
} // namespace qarn::shell
