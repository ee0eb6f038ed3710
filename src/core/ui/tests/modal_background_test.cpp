// The modal display: the backdrop over the main window follows the current "System" choices,
// becomes the dialog's transient parent with the pop-up mode on, and is gone afterwards.
#include "core/ui/modal_background.h"

#include "core/ui/base_form.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace qarn::core {
namespace {

TfrmModalBackground* visibleBackdrop()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = dynamic_cast<TfrmModalBackground*>(w); b && b->isVisible())
            return b;
    return nullptr;
}

struct Seen {
    bool backdrop = false;
    int alpha = -1;
    bool popupParentIsBackdrop = false;
};

// Looks at the screen while the form's modal loop runs, then closes it with OK.
void inspectThenClose(TQARNBaseForm& form, Seen& seen)
{
    QTimer::singleShot(0, &form, [&form, &seen] {
        if (TfrmModalBackground* b = visibleBackdrop()) {
            seen.backdrop = true;
            seen.alpha = b->AlphaBlendValue();
            seen.popupParentIsBackdrop = form.windowHandle() && form.windowHandle()->transientParent() == b->windowHandle();
        }
        form.SetModalResult(mrOk);
    });
}

TEST(ModalBackground, FollowsTheCurrentChoicesAtEveryShow)
{
    QWidget mainWindow;
    mainWindow.resize(400, 300);
    mainWindow.show();
    SetModalBackdropHost(&mainWindow);
    ModalDisplayOptions current;
    SetModalDisplayOptionsSource([&current] { return current; });

    struct Case {
        const char* name;
        ModalDisplayOptions options;
        int alpha;
        bool popupParent;
    } cases[] = {
        {"dimmed, pop-up parent", {true, true}, TfrmModalBackground::kAlphaBlendValue, true},
        {"not dimmed: invisible backdrop", {false, true}, 0, true},
        {"no pop-up mode", {true, false}, TfrmModalBackground::kAlphaBlendValue, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        current = c.options; // changed between two dialogs, as the setup page does
        TQARNBaseForm form;
        Seen seen;
        inspectThenClose(form, seen);
        EXPECT_EQ(ShowModalWithBackground(&form), mrOk);
        EXPECT_TRUE(seen.backdrop);
        EXPECT_EQ(seen.alpha, c.alpha);
        EXPECT_EQ(seen.popupParentIsBackdrop, c.popupParent);
        EXPECT_EQ(visibleBackdrop(), nullptr);
        EXPECT_EQ(form.windowHandle() ? form.windowHandle()->transientParent() : nullptr, nullptr);
    }

    SetModalDisplayOptionsSource(nullptr);
    SetModalBackdropHost(nullptr);
}

TEST(ModalBackground, WithoutAVisibleMainWindowTheDialogShowsAlone)
{
    SetModalBackdropHost(nullptr);
    QDialog dialog;
    bool backdrop = true;
    QTimer::singleShot(0, &dialog, [&] {
        backdrop = visibleBackdrop() != nullptr;
        dialog.accept();
    });
    EXPECT_EQ(ShowModalWithBackground(&dialog), mrOk);
    EXPECT_FALSE(backdrop);
}

} // namespace
} // namespace qarn::core
