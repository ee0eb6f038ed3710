// The program's style: a tool button that opens its menu on a click leaves room for the menu's
// arrow beside its caption, in every skin, other buttons keep their size; a menu's section
// heading shows whole in every skin.
#include "core/ui/program_style.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qarn::core {
namespace {

TEST(ProgramStyle, DisabledIconsLookDisabledWhateverTheirColour)
{
    for (const char* skin : {"Fusion", "Windows"}) {
        TProgramStyle style(QString::fromLatin1(skin));
        QPixmap black(24, 24);
        black.fill(Qt::black);
        QStyleOption option;
        option.palette = QApplication::palette();
        const QImage disabled = style.generatedIconPixmap(QIcon::Disabled, black, &option).toImage();
        EXPECT_LE(qAlpha(disabled.pixel(12, 12)), 128) << skin;
        const QImage active = style.generatedIconPixmap(QIcon::Active, black, &option).toImage();
        EXPECT_EQ(qAlpha(active.pixel(12, 12)), 255) << skin;
    }
}

TEST(ProgramStyle, MenuButtonsLeaveRoomForTheirArrow)
{
    struct Case {
        const char* what;
        Qt::ToolButtonStyle look;
        QToolButton::ToolButtonPopupMode mode;
        bool roomForArrow;
    };
    const Case cases[] = {
        {"caption, menu on click", Qt::ToolButtonTextOnly, QToolButton::InstantPopup, true},
        {"icon and caption, menu on click", Qt::ToolButtonTextBesideIcon, QToolButton::InstantPopup, true},
        {"caption, menu on hold", Qt::ToolButtonTextOnly, QToolButton::DelayedPopup, true},
        {"arrow of its own", Qt::ToolButtonTextOnly, QToolButton::MenuButtonPopup, false},
        {"icon only", Qt::ToolButtonIconOnly, QToolButton::InstantPopup, false},
    };
    for (const char* skin : {"Fusion", "Windows"}) {
        if (!QStyleFactory::keys().contains(QString::fromLatin1(skin), Qt::CaseInsensitive))
            continue;
        TProgramStyle style{QString::fromLatin1(skin)};
        const int arrow = style.pixelMetric(QStyle::PM_MenuButtonIndicator);
        QPixmap picture(16, 16);
        picture.fill(Qt::darkGreen);
        const QIcon icon(picture);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(skin) + ": " + c.what);
            QMenu menu;
            menu.addAction(QStringLiteral("Show After-Tax Investment"));
            QToolButton plain, withMenu;
            for (QToolButton* b : {&plain, &withMenu}) {
                b->setStyle(&style);
                b->setText(QStringLiteral("Quick Config"));
                b->setToolButtonStyle(c.look);
                b->setPopupMode(c.mode);
                b->setIcon(icon);
            }
            withMenu.setMenu(&menu);
            const int extra = withMenu.sizeHint().width() - plain.sizeHint().width();
            if (c.roomForArrow)
                EXPECT_GE(extra, arrow);
            else
                EXPECT_LT(extra, arrow);
        }
    }
}

TEST(ProgramStyle, MenuSectionHeadingsShowWhole)
{
    for (const char* skin : {"Fusion", "Windows"}) {
        if (!QStyleFactory::keys().contains(QString::fromLatin1(skin), Qt::CaseInsensitive))
            continue;
        SCOPED_TRACE(skin);
        TProgramStyle style{QString::fromLatin1(skin)};
        QMenu menu;
        menu.setStyle(&style);
        menu.addAction(QStringLiteral("Annual Deposits"));
        const QString heading = QStringLiteral("Deposit Value in Grid, Shown for Every Account");
        QAction* section = menu.addSection(heading);
        menu.addAction(QStringLiteral("Accumulated Deposits"));
        EXPECT_TRUE(menu.style()->styleHint(QStyle::SH_Menu_SupportsSections, nullptr, &menu));
        EXPECT_GE(menu.actionGeometry(section).width(), menu.fontMetrics().horizontalAdvance(heading));
        EXPECT_GE(menu.actionGeometry(section).height(), menu.fontMetrics().height());
    }
}

// Every combo box drawn in the program's style gets a list as wide as its widest item.
TEST(ProgramStyle, DropDownListsFitTheirItems)
{
    TProgramStyle style{QStringLiteral("Windows")};
    QComboBox combo;
    combo.addItem(QStringLiteral("(No Plan)"));
    combo.setStyle(&style);
    combo.ensurePolished(); // as when it is first shown
    combo.addItem(QStringLiteral("Sample 401(k) Plan, Scripted Automatic and Matching Contributions"));
    QApplication::processEvents();
    EXPECT_GE(combo.view()->minimumWidth(), combo.fontMetrics().horizontalAdvance(combo.itemText(1)));
    combo.setStyle(nullptr);
}

} // namespace
} // namespace qarn::core
