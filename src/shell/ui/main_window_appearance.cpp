// What the main window shows around the working windows and how the adviser adjusts it: the
// Appearance tab (skin, colour palette, ribbon style and bars), the status bar with its clock,
// the client banner, and the working windows' header and tab options.
#include "clients/client_data_store.h"
#include "core/command_line.h"
#include "core/ui/dialog_buttons.h"
#include "core/ui/skin_colors.h"
#include "db/db_access.h"
#include "settings/appearance_settings.h"
#include "settings/system_setup.h"
#include "shell/ui/client_banner.h"
#include "shell/ui/main_status_bar.h"
#include "shell/ui/main_window.h"
#include "shell/ui/ribbon.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace qarn::shell {
namespace {

QAction* appearanceCheckAction(QAction* a)
{
    a->setCheckable(true);
    return a;
}

// Skins are in use unless the program was started with /NoSkin.
bool appearanceSkinsInUse() { return !core::HasCmdLineSwitch(QStringLiteral("/NoSkin")); }

} // namespace

void TfrmMaster::buildAppearanceTab()
{
    appearanceTab_ = ribbon_->AddTab(QStringLiteral("Appearance"));
    auto* skins = ribbon_->AddGroup(appearanceTab_, QStringLiteral("Skins"));
    skinGallery_ = new QComboBox;
    skinGallery_->setObjectName(QStringLiteral("cbSkins"));
    skinGallery_->addItems(core::TSkinColorMgr::InstalledSkins());
    skins->AddWidget(skinGallery_, QStringLiteral("Skin"));
    connect(skinGallery_, &QComboBox::textActivated, this, [this](const QString& name) {
        auto& ui = settings::QARNUISettings();
        if (name.compare(ui.SkinName, Qt::CaseInsensitive) == 0)
            return;
        ui.SkinName = name;
        ApplyLookAndFeel();
        UpdateRibbonTabControls();
    });
    auto* palette = addAction(QStringLiteral("actColorPalette"), QStringLiteral("Color Palette"));
    palette->setIcon(core::SizedProgramIcon(QStringLiteral("COLOR_PALLET")));
    palette->setMenu(new QMenu(this));
    connect(palette->menu(), &QMenu::aboutToShow, this, [this] { fillPaletteMenu(); });
    paletteButton_ = skins->AddSmallButton(palette);
    paletteButton_->setPopupMode(QToolButton::InstantPopup);

    auto* ribbonGroup = ribbon_->AddGroup(appearanceTab_, QStringLiteral("Ribbon"));
    ribbonStyle_ = new QComboBox;
    ribbonStyle_->setObjectName(QStringLiteral("cbRibbonStyle"));
    // Each entry carries its stored style value; the tablet style (4) is not offered.
    using settings::TRibbonBarStyle;
    for (const auto& [text, style] : {std::pair{"2007", TRibbonBarStyle::rs2007}, std::pair{"2010", TRibbonBarStyle::rs2010},
                                      std::pair{"2013", TRibbonBarStyle::rs2013}, std::pair{"2016", TRibbonBarStyle::rs2016},
                                      std::pair{"2019", TRibbonBarStyle::rs2019}, std::pair{"Office 365", TRibbonBarStyle::rsOffice365}})
        ribbonStyle_->addItem(QLatin1String(text), static_cast<int>(style));
    ribbonGroup->AddWidget(ribbonStyle_, QStringLiteral("Style"));
    connect(ribbonStyle_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (FOpeningProgram || FUpdatingRibbonControls || index < 0)
            return;
        settings::QARNUISettings().RibbonBarStyle = static_cast<TRibbonBarStyle>(ribbonStyle_->itemData(index).toInt());
        ApplyLookAndFeel();
    });
    auto* minimize = appearanceCheckAction(addAction(QStringLiteral("actMinimizeRibbon"), QStringLiteral("Minimize Ribbon Bar")));
    auto* ribbonForm = appearanceCheckAction(addAction(QStringLiteral("actRibbonForm"), QStringLiteral("Ribbon Form")));
    auto* quick = appearanceCheckAction(addAction(QStringLiteral("actShowQuickAccessToolbar"), QStringLiteral("Quick Access Toolbar")));
    for (QAction* a : {minimize, ribbonForm, quick})
        ribbonGroup->AddSmallButton(a);
    // Down means the groups are hidden, which is what the refresh shows.
    connect(minimize, &QAction::triggered, this, [this](bool down) {
        settings::QARNUISettings().ShowRibbonTabGroups = !down;
        ApplyLookAndFeel();
    });
    connect(ribbonForm, &QAction::triggered, this, [this](bool down) {
        settings::QARNUISettings().SupportNonClientDrawing = down;
        ApplyLookAndFeel();
    });
    connect(quick, &QAction::triggered, this, [this](bool down) {
        if (auto* system = systemSetup())
            system->ShowQuickAccessToolbar = down;
        statusTimer_.start();
        ApplyStatusBarSettings();
    });

    auto* statusGroup = ribbon_->AddGroup(appearanceTab_, QStringLiteral("Status Bar"));
    auto* showStatus = appearanceCheckAction(addAction(QStringLiteral("actShowStatusBar"), QStringLiteral("Show Status Bar")));
    auto* showDate = appearanceCheckAction(addAction(QStringLiteral("actShowStatusDate"), QStringLiteral("Show Date in Status Bar")));
    auto* showTime = appearanceCheckAction(addAction(QStringLiteral("actShowStatusTime"), QStringLiteral("Show Time in Status Bar")));
    for (QAction* a : {showStatus, showDate, showTime}) {
        statusGroup->AddSmallButton(a);
        connect(a, &QAction::triggered, this, [this, showStatus, showDate, showTime] {
            if (auto* system = systemSetup()) {
                system->StatusVisible = showStatus->isChecked();
                system->ShowDateInStatusBar = showDate->isChecked();
                system->ShowTimeInStatusBar = showTime->isChecked();
            }
            ApplyStatusBarSettings();
            UpdateStatusDateTime();
        });
    }

    auto* programs = ribbon_->AddGroup(appearanceTab_, QStringLiteral("Programs"));
    auto* minHeaders = appearanceCheckAction(addAction(QStringLiteral("actMinimizeHeader"), QStringLiteral("Minimize Header")));
    auto* hideTabs = appearanceCheckAction(addAction(QStringLiteral("actHideTabs"), QStringLiteral("Hide Tabs")));
    for (QAction* a : {minHeaders, hideTabs}) {
        programs->AddSmallButton(a);
        connect(a, &QAction::triggered, this, [this] { ApplyProgramHeaderOptions(); });
    }

    // The status bar's own menu.
    status_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(status_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QMenu menu(this);
        QAction* item = menu.addAction(QStringLiteral("Status Bar"));
        item->setCheckable(true);
        item->setChecked(true);
        if (menu.exec(status_->mapToGlobal(pos)) == item) {
            if (auto* system = systemSetup())
                system->StatusVisible = item->isChecked();
            ApplyStatusBarSettings();
        }
    });
    statusTimer_.setInterval(500);
    connect(&statusTimer_, &QTimer::timeout, this, [this] {
        statusTimer_.stop();
        ApplyStatusBarSettings();
    });
    statusTimer_.start();
}

void TfrmMaster::fillPaletteMenu()
{
    QMenu* menu = Action(QStringLiteral("actColorPalette"))->menu();
    menu->clear();
    const auto& manager = core::SkinColorMgr();
    const QString active = manager.SkinPaletteName().isEmpty() ? QStringLiteral("Default") : manager.SkinPaletteName();
    for (const QString& name : core::TSkinColorMgr::SkinPalettes(manager.SkinName())) {
        QAction* item = menu->addAction(name);
        item->setCheckable(true);
        item->setChecked(name.compare(active, Qt::CaseInsensitive) == 0);
        connect(item, &QAction::triggered, this, [this, name] {
            settings::QARNUISettings().PaletteName = name;
            ApplyLookAndFeel();
            UpdateRibbonTabControls();
        });
    }
}

void TfrmMaster::ApplyLookAndFeel()
{
    auto& ui = settings::QARNUISettings();
    ribbon_->SetTabGroupsVisible(ui.ShowRibbonTabGroups);
    ribbon_->setProperty("qarnRibbonStyle", static_cast<int>(ui.RibbonBarStyle));
    ribbon_->setProperty("qarnNonClientDrawing", ui.SupportNonClientDrawing);
    if (!appearanceSkinsInUse())
        return;
    auto& manager = core::SkinColorMgr();
    bool changed = manager.SkinName().compare(ui.SkinName, Qt::CaseInsensitive) != 0;
    manager.SetSkinName(ui.SkinName);
    const QStringList palettes = core::TSkinColorMgr::SkinPalettes(manager.SkinName());
    QAction* paletteItem = Action(QStringLiteral("actColorPalette"));
    if (palettes.size() < 2) {
        paletteItem->setVisible(false);
    } else {
        bool known = false;
        for (const QString& p : palettes)
            known = known || p.compare(ui.PaletteName, Qt::CaseInsensitive) == 0;
        if (!known)
            ui.PaletteName = QStringLiteral("Default");
        changed = changed || manager.SkinPaletteName().compare(ui.PaletteName, Qt::CaseInsensitive) != 0;
        manager.SetSkinPaletteName(ui.PaletteName);
        paletteItem->setVisible(true);
    }
    if (changed)
        ApplySkinColors();
}

void TfrmMaster::ApplySkinColors()
{
    core::SkinColorMgr().UpdateColors();
    core::dmDEStyles().SkinChanged();
    for (clients::TCalculateForm* form : GetCalculatorForms(false))
        form->SkinChanged();
    banner_->update();
}

void TfrmMaster::UpdateRibbonTabControls()
{
    if (!FFormReady)
        return;
    if (ribbon_->ActiveTab() == appearanceTab_) {
        FUpdatingRibbonControls = true;
        const bool skins = appearanceSkinsInUse();
        skinGallery_->setEnabled(skins);
        Action(QStringLiteral("actColorPalette"))->setEnabled(skins);
        auto& ui = settings::QARNUISettings();
        // A stored skin this machine does not have shows as the one in use.
        const int skin = skinGallery_->findText(ui.SkinName, Qt::MatchFixedString);
        skinGallery_->setCurrentIndex(skin >= 0 ? skin : skinGallery_->findText(core::SkinColorMgr().SkinName(), Qt::MatchFixedString));
        ribbonStyle_->setCurrentIndex(ribbonStyle_->findData(static_cast<int>(ui.RibbonBarStyle)));
        Action(QStringLiteral("actRibbonForm"))->setChecked(ui.SupportNonClientDrawing);
        Action(QStringLiteral("actMinimizeRibbon"))->setChecked(!ribbon_->TabGroupsVisible());
        Action(QStringLiteral("actShowStatusBar"))->setChecked(!status_->isHidden());
        settings::TSystemSetup* system = systemSetup();
        Action(QStringLiteral("actShowStatusDate"))->setChecked(!system || system->ShowDateInStatusBar);
        Action(QStringLiteral("actShowStatusTime"))->setChecked(!system || system->ShowTimeInStatusBar);
        Action(QStringLiteral("actShowQuickAccessToolbar"))->setChecked(!system || system->ShowQuickAccessToolbar);
        FUpdatingRibbonControls = false;
    }
    updateDebugTabControls();
    UpdateHelpContext();
}

void TfrmMaster::ApplyStatusBarSettings()
{
    settings::TSystemSetup* system = systemSetup();
    const bool quick = !system || system->ShowQuickAccessToolbar;
    const bool visible = !system || system->StatusVisible;
    const bool date = !system || system->ShowDateInStatusBar;
    const bool time = !system || system->ShowTimeInStatusBar;
    ribbon_->SetQuickAccessVisible(quick);
    status_->setVisible(visible);
    status_->SetDateTimeShown(date, time);
    if (visible && (date || time)) {
        // The clock moves on with every tick.
        status_->UpdateStatusDateTime();
        statusTimer_.start();
    }
    Action(QStringLiteral("actShowStatusDate"))->setEnabled(visible);
    Action(QStringLiteral("actShowStatusTime"))->setEnabled(visible);
}

void TfrmMaster::UpdateStatusDateTime() { status_->UpdateStatusDateTime(); }

void TfrmMaster::SetStatusText(const QString& text) { status_->SetStatusText(text); }

QString TfrmMaster::StatusText() const { return status_->StatusText(); }

void TfrmMaster::ApplyProgramHeaderOptions()
{
    const bool minimize = Action(QStringLiteral("actMinimizeHeader"))->isChecked();
    const bool hideTabs = Action(QStringLiteral("actHideTabs"))->isChecked();
    for (clients::TCalculateForm* form : GetCalculatorForms(false))
        form->SetMinimizedHeader(minimize);
    if (auto* tabs = mdi_->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly))
        tabs->setVisible(!hideTabs);
    if (auto* system = systemSetup()) {
        system->MinProgHeaders = minimize;
        system->HideProgTabs = hideTabs;
    }
}

void TfrmMaster::restoreProgramHeaderOptions()
{
    settings::TSystemSetup* system = systemSetup();
    Action(QStringLiteral("actMinimizeHeader"))->setChecked(system && system->MinProgHeaders);
    Action(QStringLiteral("actHideTabs"))->setChecked(system && system->HideProgTabs);
    ApplyProgramHeaderOptions();
}

int TfrmMaster::WindowRibbonTab(const QString& caption) const
{
    for (const auto& [name, tab] : windowTabs_)
        if (name == caption)
            return tab;
    return -1;
}

void TfrmMaster::UpdateWindowRibbonTab()
{
    QToolBar* bar = nullptr;
    if (QMdiSubWindow* sub = mdi_ ? mdi_->currentSubWindow() : nullptr; sub && sub->widget())
        for (QToolBar* b : sub->widget()->findChildren<QToolBar*>())
            if (!b->property("qarnRibbonTab").toString().isEmpty()) {
                bar = b;
                break;
            }
    if (bar && bar == windowTabBar_)
        return;
    // Read before the tabs are hidden: hiding the active tab moves the ribbon to a neighbour
    // (Appearance, say), and the window that leaves should hand back Home instead. The tool bar
    // of a closed window is gone by now, so the question is whether any window tab is active.
    const int activeTab = ribbon_->ActiveTab();
    const bool wasOnWindowTab = std::any_of(windowTabs_.begin(), windowTabs_.end(),
                                            [activeTab](const auto& entry) { return entry.second == activeTab; });
    windowTabBar_ = bar;
    // The buttons of the window left behind go with it.
    for (const auto& [tab, group] : windowTabGroups_)
        group->Clear();
    for (const auto& entry : windowTabs_)
        ribbon_->SetTabVisible(entry.second, false);
    if (!bar) {
        if (wasOnWindowTab)
            ribbon_->SetActiveTab(0);
        return;
    }
    const QString caption = bar->property("qarnRibbonTab").toString();
    int tab = WindowRibbonTab(caption);
    if (tab < 0) {
        tab = ribbon_->AddTab(caption);
        windowTabs_.emplace_back(caption, tab);
    }
    std::vector<TRibbonGroup*> groups;
    for (const auto& [t, group] : windowTabGroups_)
        if (t == tab)
            groups.push_back(group);
    const QStringList groupNames = bar->property("qarnRibbonGroups").toString().split(QLatin1Char('|'));
    std::size_t used = 0;
    auto group = [&]() {
        if (used == groups.size()) {
            auto* g = ribbon_->AddGroup(tab, static_cast<qsizetype>(used) < groupNames.size() ? groupNames[static_cast<qsizetype>(used)]
                                                                                              : QString());
            windowTabGroups_.emplace_back(tab, g);
            groups.push_back(g);
        }
        return groups[used];
    };
    for (QAction* a : bar->actions()) {
        if (a->isSeparator()) {
            if (group()->ButtonCount() > 0)
                ++used;
            continue;
        }
        group()->AddLargeButton(a);
    }
    for (TRibbonGroup* g : groups)
        g->setVisible(g->ButtonCount() > 0);
    // The window's own tool bar gives way to the tab.
    bar->hide();
    ribbon_->SetTabVisible(tab, true);
    ribbon_->SetActiveTab(tab);
}

void TfrmMaster::RefreshClientBanner()
{
    if (!banner_)
        return;
    const bool connected = db_ && db_->Connected() && clients::dmMasterExists() && clients::dmMaster().ClientID() != 0;
    banner_->SetClient(connected ? clients::dmMaster().ClientSpouseName() : QString(), connected ? clients::dmMaster().ClientID() : 0);
}

QString TfrmMaster::ClientBannerText() const { return banner_ ? banner_->Text() : QString(); }

bool TfrmMaster::event(QEvent* e)
{
    // Every hint of the program's commands becomes the status text.
    if (e->type() == QEvent::StatusTip && status_) {
        SetStatusText(static_cast<QStatusTipEvent*>(e)->tip());
        return true;
    }
    if (pendingFramePlace_ && (e->type() == QEvent::Move || e->type() == QEvent::Resize || e->type() == QEvent::WindowActivate ||
                               e->type() == QEvent::Paint || e->type() == QEvent::UpdateRequest))
        settlePlacement();
    return TQARNBaseForm::event(e);
}

} // namespace qarn::shell
