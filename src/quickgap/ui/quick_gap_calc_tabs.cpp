// The result tabs of the Quick Gap window as the adviser arranges them: the tabs' pop-up menu
// that shows a page or takes it away, closing a tab, and moving tabs. The choices are kept in
// the pension settings' list of analysis pages.
#include "core/ui/menu_check_items.h"
#include "quickgap/ui/quick_gap_window.h"
#include "settings/pension_config.h"

#include <QGuiApplication>
#include <QMenu>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>

namespace qarn::quickgap {

namespace {

// The pages the menu offers: non-debug pages before debug pages, each part by name.
std::vector<TfrmDBCalcBaseFrameClass> calcTabsMenuClasses()
{
    std::vector<TfrmDBCalcBaseFrameClass> list;
    for (TfrmDBCalcBaseFrameClass c : DBCalcBaseFrameClasses())
        if (c->PageVisible && !c->AdvancedOnly && (!c->DebugPage || core::TQARNBaseForm::DebugMode()))
            list.push_back(c);
    std::stable_sort(list.begin(), list.end(), [](TfrmDBCalcBaseFrameClass a, TfrmDBCalcBaseFrameClass b) {
        if (a->DebugPage != b->DebugPage)
            return !a->DebugPage;
        return a->PageName < b->PageName;
    });
    return list;
}

} // namespace

settings::TPensionAnalysisWindow& TfrmQuickGap::analysisEntry(TfrmDBCalcBaseFrameClass aClass)
{
    settings::TPensionAnalysisWindows& list = FPensionConfig->AnalysisWindows;
    if (settings::TPensionAnalysisWindow* entry = list.GetByName(aClass->PageName))
        return *entry;
    list.Add(aClass->ClassName, aClass->PageName, aClass->PageOrder, true, true);
    return *list.GetByName(aClass->PageName);
}

void TfrmQuickGap::ConfigCalcPagesMenu()
{
    dxbpumCalcPages->clear();
    dxbpumCalcPages->addSection(QStringLiteral("Show Calculation Page"));
    auto* showHide = new QMenu(QStringLiteral("Show/Hide Calculation Page"), dxbpumCalcPages);
    showHide->setObjectName(QStringLiteral("dxbsiShowHideCalcPage"));
    // Several pages may be shown or hidden in one go.
    core::KeepMenuOpenOnCheckItems(showHide);
    bool sawPage = false, sawDebug = false;
    for (TfrmDBCalcBaseFrameClass c : calcTabsMenuClasses()) {
        if (c->DebugPage && !sawDebug && sawPage) {
            dxbpumCalcPages->addSeparator();
            showHide->addSeparator();
        }
        sawDebug = sawDebug || c->DebugPage;
        sawPage = true;
        QAction* show = dxbpumCalcPages->addAction(c->PageName);
        connect(show, &QAction::triggered, this, [this, c] { CalcPageMenuClick(c); });
        if (c->Required)
            continue;
        QAction* toggle = showHide->addAction(c->PageName);
        toggle->setCheckable(true);
        toggle->setData(QVariant::fromValue(static_cast<const void*>(c)));
        connect(toggle, &QAction::triggered, this, [this, c](bool aOn) {
            if (aOn)
                ShowCalcPage(c);
            else
                FreeCalcTab(c, true);
        });
    }
    dxbpumCalcPages->addMenu(showHide);
    connect(showHide, &QMenu::aboutToShow, this, [this, showHide] {
        for (QAction* a : showHide->actions())
            if (a->isCheckable())
                a->setChecked(GetCalcTabIndex(static_cast<TfrmDBCalcBaseFrameClass>(a->data().value<const void*>())) >= 0);
    });
}

void TfrmQuickGap::UpdateCalcPageControl()
{
    QTabBar* bar = pgcCalcPages->tabBar();
    bar->setMovable(pgcCalcPages->count() >= 3);
    const auto side = static_cast<QTabBar::ButtonPosition>(bar->style()->styleHint(QStyle::SH_TabBar_CloseButtonPosition, nullptr, bar));
    const int active = pgcCalcPages->currentIndex();
    for (int i = 0; i < pgcCalcPages->count(); ++i)
        if (QWidget* close = bar->tabButton(i, side)) {
            const TfrmDBCalcBaseFrameClass c = tabClass(i);
            close->setVisible(i == active && c && !c->Required && tabPage(i));
        }
}

int TfrmQuickGap::GetCalcTabIndex(TfrmDBCalcBaseFrameClass aClass) const
{
    for (int i = 0; i < pgcCalcPages->count(); ++i)
        if (pgcCalcPages->tabText(i).compare(aClass->PageDisplayName(), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void TfrmQuickGap::FreeCalcTab(TfrmDBCalcBaseFrameClass aClass, bool aFreeSheet)
{
    const int index = GetCalcTabIndex(aClass);
    if (index < 0 || aClass->Required)
        return;
    analysisEntry(aClass).ShowInQuickGap = false;
    QWidget* tab = pgcCalcPages->widget(index);
    if (TfrmDBCalcBaseFrame* page = FCalcPages.GetByClass(aClass)) {
        if (FframeLastCalcPage == page) {
            page->DeactivatePage();
            FframeLastCalcPage = nullptr;
        }
        page->hide();
        page->setParent(this);
    }
    if (aFreeSheet) {
        pgcCalcPages->removeTab(index);
        delete tab;
    }
    UpdateCalcPageControl();
}

void TfrmQuickGap::ShowCalcPage(TfrmDBCalcBaseFrameClass aClass)
{
    if (int existing = GetCalcTabIndex(aClass); existing >= 0) {
        ActivateCalcTab(existing);
        return;
    }
    analysisEntry(aClass).ShowInQuickGap = true;
    const int at = std::min(pgcCalcPages->currentIndex() + 1, pgcCalcPages->count());
    const int index = AddCalcPage(aClass);
    ++FMovingCalcTab;
    pgcCalcPages->tabBar()->moveTab(index, std::max(at, aClass->Required ? 0 : 1));
    --FMovingCalcTab;
    syncCalcTabOrder();
    ActivateCalcTab(GetCalcTabIndex(aClass));
    UpdateCalcPageControl();
}

void TfrmQuickGap::CalcPageMenuClick(TfrmDBCalcBaseFrameClass aClass)
{
    const int index = GetCalcTabIndex(aClass);
    if (index < 0)
        ShowCalcPage(aClass);
    else if (index != pgcCalcPages->currentIndex())
        pgcCalcPages->setCurrentIndex(index);
}

void TfrmQuickGap::calcTabMoved(int, int)
{
    if (FMovingCalcTab == 0)
        QTimer::singleShot(0, this, [this] { settleCalcTabs(); });
}

void TfrmQuickGap::settleCalcTabs()
{
    // Wait for the drag to end before putting the required page's tab back in front.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        QTimer::singleShot(50, this, [this] { settleCalcTabs(); });
        return;
    }
    for (int i = 1; i < pgcCalcPages->count(); ++i)
        if (TfrmDBCalcBaseFrameClass c = tabClass(i); c && c->Required) {
            ++FMovingCalcTab;
            pgcCalcPages->tabBar()->moveTab(i, 0);
            --FMovingCalcTab;
            break;
        }
    syncCalcTabOrder();
}

void TfrmQuickGap::syncCalcTabOrder()
{
    for (int i = 0; i < pgcCalcPages->count(); ++i)
        if (TfrmDBCalcBaseFrameClass c = tabClass(i))
            analysisEntry(c).SortOrder = i;
    FPensionConfig->AnalysisWindows.UpdateOrder();
}

} // namespace qarn::quickgap
