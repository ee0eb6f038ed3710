#include "core/errors.h"
#include "core/ui/base_form.h"
#include "core/ui/base_frame.h"
#include "core/ui/ui_queue.h"

#include <QApplication>
#include <QPointer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace qarn::core {
namespace {

class CountingForm : public TQARNBaseForm {
public:
    int created = 0;
    int shown = 0;
    void AfterCreate() override
    {
        TQARNBaseForm::AfterCreate();
        ++created;
    }
    void AfterShow() override { ++shown; }
};

class CountingFrame : public TQARNBaseFrame {
public:
    explicit CountingFrame(QWidget* parent, int* counter) : TQARNBaseFrame(parent), counter_(counter) {}
    void AfterCreate() override { ++*counter_; }

private:
    int* counter_;
};

void drain()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

TEST(BaseForm, AfterCreateOnceAfterShowPerShowing)
{
    CountingForm form;
    EXPECT_EQ(form.created, 0); // not during construction
    EXPECT_FALSE(form.AfterCreateCalled());
    drain();
    EXPECT_EQ(form.created, 1);
    EXPECT_TRUE(form.AfterCreateCalled());
    form.show();
    drain();
    form.hide();
    form.show();
    drain();
    EXPECT_EQ(form.created, 1);
    EXPECT_EQ(form.shown, 2);
}

TEST(BaseForm, AFrameDestroyedBeforeItsQueuedCallNeverGetsIt)
{
    int calls = 0;
    QWidget host;
    auto* frame = new CountingFrame(&host, &calls);
    delete frame;
    drain();
    EXPECT_EQ(calls, 0);
    new CountingFrame(&host, &calls);
    EXPECT_EQ(calls, 0); // only once the event loop runs
    drain();
    EXPECT_EQ(calls, 1);
}

TEST(BaseForm, QueuedCallsRunInOrderAndAFailureDoesNotStopTheRest)
{
    QObject owner;
    QStringList seen;
    QString failure;
    SetQueuedCallExceptionHook([&](const QString& m) { failure = m; });
    QueueCall(&owner, [&] { seen << "a"; });
    QueueCall(&owner, [&] { throw EQARNError(QStringLiteral("boom")); });
    QueueCall(&owner, [&] { seen << "b"; });
    drain();
    SetQueuedCallExceptionHook({});
    EXPECT_EQ(seen, (QStringList{"a", "b"}));
    EXPECT_EQ(failure, QStringLiteral("boom"));
}

TEST(BaseForm, ModalResultEndsTheModalLoop)
{
    TQARNBaseForm form;
    QueueCall(&form, [&form] { form.SetModalResult(mrOk); });
    EXPECT_EQ(form.ShowModal(), mrOk);
    QueueCall(&form, [&form] { form.close(); });
    EXPECT_EQ(form.ShowModal(), mrCancel);
}

// A dialog opened without a place of its own opens centred on the window it belongs to, not at
// a corner of the screen; one the caller placed stays where it was put.
TEST(BaseForm, AModalFormOpensCentredOnItsParent)
{
    QWidget main;
    main.setGeometry(100, 80, 900, 700);
    main.show();
    auto* dialog = new TQARNBaseForm(&main);
    dialog->resize(300, 200);
    QPoint centre;
    QueueCall(dialog, [&] {
        centre = dialog->frameGeometry().center();
        dialog->SetModalResult(mrOk);
    });
    dialog->ShowModal();
    EXPECT_LE((centre - main.frameGeometry().center()).manhattanLength(), 4);
    dialog->move(10, 20);
    QPoint placed;
    QueueCall(dialog, [&] {
        placed = dialog->pos();
        dialog->SetModalResult(mrOk);
    });
    dialog->ShowModal();
    EXPECT_EQ(placed, QPoint(10, 20));
}

// The window manager places a window whose position was left to it (a corner of the screen under
// a plain one): the centred position must be the window's own when it is first shown, also for a
// form sized by its layout and for one without a parent that opens over the active window.
TEST(BaseForm, TheCentredPlaceIsTheWindowsOwnWhenFirstShown)
{
    QWidget main;
    main.setGeometry(150, 120, 500, 400);
    main.show();
    QApplication::setActiveWindow(&main);
    for (bool parented : {true, false}) {
        QApplication::setActiveWindow(&main);
        auto* dialog = new TQARNBaseForm(parented ? &main : nullptr);
        auto* body = new QWidget(dialog); // no size of its own: its layout's
        body->setFixedSize(240, 160);
        (new QVBoxLayout(dialog))->addWidget(body);
        QRect shown;
        QueueCall(dialog, [&] {
            shown = dialog->frameGeometry();
            dialog->SetModalResult(mrOk);
        });
        dialog->ShowModal();
        EXPECT_LE((shown.center() - main.frameGeometry().center()).manhattanLength(), 4) << (parented ? "parented" : "active window");
        delete dialog;
    }
}

TEST(BaseForm, ScalingRoundsHalvesToEven)
{
    struct Case {
        double scale;
        int value;
        int expected;
    } cases[] = {{1.5, 10, 15}, {1.25, 10, 12}, {1.0, 7, 7}, {1.25, 14, 18}, {1.25, 6, 8}, {2.0, 3, 6}};
    for (const auto& c : cases)
        EXPECT_EQ(TQARNBaseForm::ScaleValue(c.scale, c.value), c.expected) << c.scale << " " << c.value;
}

TEST(BaseForm, DropDownKeys)
{
    EXPECT_TRUE(TQARNBaseForm::IsDropDownKey(Qt::Key_Down));
    EXPECT_TRUE(TQARNBaseForm::IsDropDownKey(Qt::Key_Return));
    EXPECT_FALSE(TQARNBaseForm::IsDropDownKey(Qt::Key_Up));
}

} // namespace
} // namespace qarn::core
