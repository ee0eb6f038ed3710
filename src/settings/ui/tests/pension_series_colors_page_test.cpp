// The "Gap Analysis:Chart Colors" page: Cancel leaves the settings as they were, built-in themes
// lock the colour boxes, a palette picked from the menu becomes the custom palette, the palette's
// size follows its spin, and custom theme colours are stored.
#include "settings/ui/pension_series_colors_page.h"

#include "core/ui/colour_button.h"
#include "settings/gap_chart_config.h"
#include "support/setup_page_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>

namespace qarn::settings {
namespace {

using core::TSetupChangedData;
using PensionSeriesColorsPage = test_support::LoadedPage<TfrmPensionSeriesColors>;

class PensionSeriesColorsPageTest : public test_support::SetupPageFixture {
protected:
    TGapChartConfig& config() { return Settings<TGapChartConfig>("PensionSeriesClrs"); }
};

TEST_F(PensionSeriesColorsPageTest, OpeningAndCancellingLeavesTheSettingsAsTheyWere)
{
    const QStringList before = config().SaveToStrs();
    {
        PensionSeriesColorsPage p;
        p.page.ColorMethod()->setCurrentIndex(1);
        p.page.ActColorTheme()->setCurrentIndex(2);
        p.page.SourceBox(TGapColorSource::ClientPension)->SetColor(0x010203);
        EXPECT_FALSE(p.reported.empty());
    }
    EXPECT_EQ(config().SaveToStrs(), before);
}

TEST_F(PensionSeriesColorsPageTest, BuiltInThemesLockTheColoursButNotTheTransparency)
{
    config().ColorMethod = TRetireActColorMethod::racmPerAct;
    config().SetActColorTheme(TRetireActColorTheme::pctContrast);
    PensionSeriesColorsPage p;
    EXPECT_TRUE(p.page.ColorArrayPart()->isHidden());
    EXPECT_FALSE(p.page.PerAccountPart()->isHidden());
    EXPECT_FALSE(p.page.SourceBox(TGapColorSource::ClientPension)->isEnabled());
    EXPECT_FALSE(p.page.FundBox(TGapFund::G)->isEnabled());
    EXPECT_TRUE(p.page.ActShortfallTransparency()->isEnabled());
    EXPECT_EQ(p.page.SourceBox(TGapColorSource::ClientPension)->Color(), 0x142DA3);
    EXPECT_EQ(p.page.ActColorsGrid()->rowCount(), 12); // the contrast theme's single colours
    EXPECT_EQ(p.page.ColorsPerArray()->value(), 1);

    p.page.ActColorTheme()->setCurrentIndex(static_cast<int>(TRetireActColorTheme::pctCustom));
    EXPECT_TRUE(p.page.SourceBox(TGapColorSource::ClientPension)->isEnabled());
    p.page.SourceBox(TGapColorSource::ClientPension)->SetColor(0x0A0B0C);
    p.page.FundBox(TGapFund::G)->SetColor(0x0D0E0F);
    p.page.SaveSettings();
    EXPECT_EQ(config().ActColorTheme(), TRetireActColorTheme::pctCustom);
    EXPECT_EQ(config().SourceColor(TGapColorSource::ClientPension), 0x0A0B0C);
    EXPECT_EQ(config().FundColor(TGapFund::G), 0x0D0E0F);
    EXPECT_EQ(p.reported.front(), TSetupChangedData::scdPensionChartCfg);
}

TEST_F(PensionSeriesColorsPageTest, APalettePickedFromTheMenuBecomesTheCustomPalette)
{
    config().ColorMethod = TRetireActColorMethod::racmArray;
    config().ColorArrayTheme = TRetireActArrayColorTheme::raactCustom;
    PensionSeriesColorsPage p;
    EXPECT_TRUE(p.page.AssignArrayColorsButton()->isEnabled());
    p.page.AssignArrayTheme(TRetireActArrayColorTheme::raactOcean);
    const TColorList ocean = TGapChartConfig::BuiltInPalette(TRetireActArrayColorTheme::raactOcean);
    ASSERT_EQ(p.page.ColorArrayGrid()->rowCount(), 24);
    EXPECT_EQ(p.page.GridColor(p.page.ColorArrayGrid(), 23, 1), ocean[23]);
    EXPECT_EQ(p.page.ColorArrayCount()->value(), 24);

    p.page.ColorArrayCount()->setValue(30);
    EXPECT_EQ(p.page.ColorArrayGrid()->rowCount(), 30);
    EXPECT_EQ(p.page.GridColor(p.page.ColorArrayGrid(), 24, 1), ocean[0]); // an added row repeats the palette
    p.page.SaveSettings();
    EXPECT_EQ(config().ColorArrayTheme, TRetireActArrayColorTheme::raactCustom);
    ASSERT_EQ(config().ColorArrayCustomColors.size(), 30);
    EXPECT_EQ(config().ColorArrayCustomColors[5], ocean[5]);
}

TEST_F(PensionSeriesColorsPageTest, ABuiltInPaletteDisablesTheGridAndStoresOnlyItsChoice)
{
    config().ColorMethod = TRetireActColorMethod::racmArray;
    config().ColorArrayTheme = TRetireActArrayColorTheme::raactDefault;
    const TColorList customHeld = config().ColorArrayCustomColors;
    PensionSeriesColorsPage p;
    EXPECT_FALSE(p.page.ColorArrayGrid()->isEnabled());
    EXPECT_FALSE(p.page.AssignArrayColorsButton()->isEnabled());
    EXPECT_EQ(p.page.ColorArrayGrid()->rowCount(), 18);
    p.page.ColorArrayTheme()->setCurrentIndex(static_cast<int>(TRetireActArrayColorTheme::raactViolet));
    EXPECT_EQ(p.page.ColorArrayGrid()->rowCount(), 24);
    p.page.ArrayShortfallTransparency()->setValue(40);
    p.page.SaveSettings();
    EXPECT_EQ(config().ColorArrayTheme, TRetireActArrayColorTheme::raactViolet);
    EXPECT_EQ(config().ShortfallTransparency, 40);
    EXPECT_EQ(config().ColorArrayCustomColors, customHeld); // the custom palette is kept for later
}

// The theme menus open under their buttons, right-aligned with them.
TEST_F(PensionSeriesColorsPageTest, ThemeMenusOpenRightAlignedUnderTheirButtons)
{
    config().ColorMethod = TRetireActColorMethod::racmArray;
    config().ColorArrayTheme = TRetireActArrayColorTheme::raactCustom;
    PensionSeriesColorsPage p;
    p.page.resize(900, 700);
    p.page.show();
    QApplication::processEvents();
    QToolButton* button = p.page.AssignArrayColorsButton();
    QMenu* menu = button->menu();
    ASSERT_NE(menu, nullptr);
    menu->popup(button->mapToGlobal(QPoint(0, button->height()))); // where Qt opens it
    QApplication::processEvents();
    const QRect under(button->mapToGlobal(QPoint(0, 0)), button->size());
    EXPECT_EQ(menu->geometry().right(), under.right());
    EXPECT_EQ(menu->geometry().top(), under.bottom() + 1);
    menu->close();
}

} // namespace
} // namespace qarn::settings
