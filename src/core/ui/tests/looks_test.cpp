#include "core/ui/layout_looks.h"
#include "core/ui/modal_background.h"
#include "core/ui/program_style.h"
#include "core/ui/progress_dialog.h"
#include "core/ui/skin_colors.h"
#include "testsupport/typing.h"

#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <functional>

namespace qarn::core {
namespace {

TEST(LayoutLooks, SizesFollowTheDefaultFont)
{
    TdmLayoutLAF looks;
    looks.UpdateFontSizes(9);
    using L = TdmLayoutLAF::Look;
    EXPECT_EQ(looks.Info(L::SkinHeader).itemPointSize, 12);
    EXPECT_EQ(looks.Info(L::SkinHeader).groupPointSize, 9);
    EXPECT_EQ(looks.Info(L::SkinExtraLargeFont).itemPointSize, 29);
    EXPECT_EQ(looks.Info(L::SkinLargeFont).itemPointSize, 14);
    EXPECT_EQ(looks.Info(L::SkinMediumFont).itemPointSize, 11);
    EXPECT_EQ(looks.Info(L::WebSmallText).itemPointSize, 8);
    EXPECT_EQ(looks.Info(L::SkinHyperLinkPlus1).itemPointSize, 10);
    EXPECT_TRUE(looks.ItemFont(L::SkinError).bold());
    EXPECT_EQ(looks.Info(L::SkinError).itemTextColor, QColor(0xFF, 0, 0));
    EXPECT_TRUE(looks.Info(L::SkinHyperLink).hotTrack);
}

TEST(SkinColors, SkinNameFallsBackAndColoursReturnToDefaultsWithoutSkins)
{
    const QStringList installed{"Fusion", "TheBezier", "Windows"};
    EXPECT_EQ(TSkinColorMgr::ChooseSkinName(QStringLiteral("windows"), installed), QStringLiteral("Windows"));
    EXPECT_EQ(TSkinColorMgr::ChooseSkinName(QStringLiteral("Lilian"), installed), QStringLiteral("TheBezier"));
    EXPECT_EQ(TSkinColorMgr::ChooseSkinName(QStringLiteral("Lilian"), {"Fusion"}), QStringLiteral("Fusion"));
    EXPECT_EQ(TSkinColorMgr::ChooseSkinName(QStringLiteral("Lilian"), {}), QString());
    // The settings' default skin is not a Qt style: the fallback is Fusion, not the first listed.
    EXPECT_EQ(TSkinColorMgr::ChooseSkinName(QStringLiteral("WXICompact"), {"Windows", "Fusion"}), QStringLiteral("Fusion"));
    TSkinColorMgr colors;
    colors.SetUseSkins(false);
    EXPECT_EQ(colors.FormContent(), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(colors.DisabledTextColor(), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(colors.EditorBackgroundColor(), QColor(0xFF, 0xFF, 0xFF));
}

// The program's default look is applied at start even when the wanted skin is the manager's
// own default: a plain desktop otherwise keeps its grey Windows style, or its plain Fusion
// without the program's corrections.
TEST(SkinColors, TheDefaultSkinIsAppliedAtStart)
{
    const QString before = AppliedSkinName();
    for (const char* desktop : {"Windows", "Fusion"}) {
        if (!QStyleFactory::keys().contains(QString::fromLatin1(desktop), Qt::CaseInsensitive))
            continue;
        SCOPED_TRACE(desktop);
        QApplication::setStyle(QString::fromLatin1(desktop));
        TSkinColorMgr colors;
        colors.SetSkinName(QStringLiteral("WXICompact"));
        EXPECT_EQ(AppliedSkinName().toLower(), QStringLiteral("fusion"));
        EXPECT_TRUE(dynamic_cast<TProgramStyle*>(QApplication::style()));
    }
    QApplication::setStyle(before);
}

TEST(ProgressDialog, SecondBarShowsOnlyAboveZero)
{
    TfrmProgressDlg dlg(nullptr, true);
    dlg.show();
    dlg.SetTitle(QStringLiteral("Deleting Clients"));
    dlg.SetStatus(QStringLiteral("Deleting Client 1 of 2"));
    dlg.SetProgress(50);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Deleting Clients"));
    EXPECT_EQ(dlg.Status(), QStringLiteral("Deleting Client 1 of 2"));
    EXPECT_EQ(dlg.Progress(), 50);
    dlg.SetProgress2(30);
    EXPECT_TRUE(dlg.Progress2Visible());
    dlg.SetProgress2(0);
    EXPECT_FALSE(dlg.Progress2Visible());
    EXPECT_FALSE(dlg.Cancelled());
}

// Escape and the window's close box do what Cancel does: the box stays up, says Cancelled, and
// the running operation ends it. Without a Cancel they do nothing.
TEST(ProgressDialog, EscapeAndTheCloseBoxDoWhatCancelDoes)
{
    struct Case {
        const char* how;
        bool allowCancel;
        std::function<void(TfrmProgressDlg&)> press;
    };
    const Case cases[] = {
        {"Cancel", true, [](TfrmProgressDlg& d) { d.findChild<QPushButton*>()->click(); }},
        {"Escape", true, [](TfrmProgressDlg& d) { testsupport::PressKey(&d, Qt::Key_Escape); }},
        {"close box", true, [](TfrmProgressDlg& d) { d.close(); }},
        {"Escape without Cancel", false, [](TfrmProgressDlg& d) { testsupport::PressKey(&d, Qt::Key_Escape); }},
        {"close box without Cancel", false, [](TfrmProgressDlg& d) { d.close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        TfrmProgressDlg dlg(nullptr, c.allowCancel);
        dlg.show();
        c.press(dlg);
        EXPECT_EQ(dlg.Cancelled(), c.allowCancel);
        EXPECT_TRUE(dlg.isVisible());
        c.press(dlg);
        EXPECT_EQ(dlg.Cancelled(), c.allowCancel) << "pressed again";
    }
}

TEST(ModalBackground, CoversTheMainWindowWhereItIsWhenShown)
{
    QWidget main;
    main.setGeometry(100, 100, 500, 400);
    main.show();
    TfrmModalBackground backdrop(&main);
    main.move(150, 120);
    backdrop.show();
    EXPECT_EQ(backdrop.geometry(), main.frameGeometry());
    EXPECT_EQ(backdrop.AlphaBlendValue(), 140);
}

} // namespace
} // namespace qarn::core
