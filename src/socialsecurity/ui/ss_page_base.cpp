#include "socialsecurity/ui/ss_page_base.h"

#include "core/format.h"
#include "core/ui/chart_capture.h"
#include "platform/report/report_pictures.h"
#include "settings/config_registry.h"
#include "settings/social_security_setup.h"
#include "settings/ui/setup_social_security_page.h"
#include "socialsecurity/ss_page_logic.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QPainter>
#include <QPicture>
#include <QShowEvent>
#include <QToolBar>
#include <QVBoxLayout>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QValueAxis>

#include <algorithm>

namespace qarn::socialsecurity {

TfrmBaseSS::TfrmBaseSS(QWidget* owner, TSocialSecurityData* aData, TSSCalcsAsync* aCalcs)
    : core::TQARNBaseForm(owner), FData(aData), FCalcs(aCalcs), FConfig(&settings::SocialSecurityTiming())
{
    QFont f = font();
    f.setFamily(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    setFont(f);
}

TfrmBaseSS::~TfrmBaseSS() { SaveDockLayout(); }

void TfrmBaseSS::DoDataChanged()
{
    if (OnDataChanged)
        OnDataChanged(this);
}

void TfrmBaseSS::DoSavedScenariosChanged()
{
    if (OnSavedScenariosChanged)
        OnSavedScenariosChanged(this);
}

QString TfrmBaseSS::GetAxisCaption(TBottomAxisType aAxis) const { return SSAxisCaption(aAxis, *FData); }

QWidget* TfrmBaseSS::UseDockSite()
{
    className_ = PageClass()->ClassName;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    dstMain_ = new QMainWindow(this);
    dstMain_->setObjectName(QStringLiteral("dstMain"));
    dstMain_->setWindowFlags(Qt::Widget);
    dstMain_->setDockOptions(QMainWindow::AnimatedDocks);
    auto* main = new QWidget(dstMain_);
    main->setObjectName(QStringLiteral("dpnlMain"));
    dstMain_->setCentralWidget(main);
    layout->addWidget(dstMain_);
    return main;
}

QDockWidget* TfrmBaseSS::CreateDockPanel(const QString& aName, const QString& aCaption, QWidget* aContent, bool aPageShowsIt)
{
    auto* panel = new QDockWidget(aCaption, dstMain_);
    panel->setObjectName(aName);
    panel->setFeatures(QDockWidget::DockWidgetClosable);
    panel->setAllowedAreas(Qt::RightDockWidgetArea);
    panel->setWidget(aContent);
    dstMain_->addDockWidget(Qt::RightDockWidgetArea, panel);
    panels_.push_back(panel);
    if (!aPageShowsIt)
        offerWayBack(panel);
    return panel;
}

void TfrmBaseSS::offerWayBack(QDockWidget* aPanel)
{
    // A closed panel is hidden for good otherwise: its hidden state is stored for the agent.
    if (!hiddenPanels_) {
        hiddenPanels_ = new QToolBar(dstMain_);
        hiddenPanels_->setObjectName(QStringLiteral("tbHiddenPanels"));
        hiddenPanels_->setMovable(false);
        hiddenPanels_->setFloatable(false);
        hiddenPanels_->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // Shown and hidden with the panels only: the site's context menu offers no blank entry for it.
        hiddenPanels_->toggleViewAction()->setVisible(false);
        dstMain_->addToolBar(Qt::RightToolBarArea, hiddenPanels_);
        hiddenPanels_->hide();
    }
    QAction* back = aPanel->toggleViewAction();
    hiddenPanels_->addAction(back);
    back->setVisible(!back->isChecked());
    QToolBar* bar = hiddenPanels_;
    connect(back, &QAction::toggled, bar, [bar, back](bool shown) {
        back->setVisible(!shown);
        const QList<QAction*> all = bar->actions();
        bar->setVisible(std::any_of(all.begin(), all.end(), [](const QAction* a) { return a->isVisible(); }));
    });
    // Brought back as the panel shown, not behind the panel it shares a place with.
    connect(back, &QAction::triggered, aPanel, [aPanel](bool shown) {
        if (shown)
            aPanel->raise();
    });
}

core::MemIni* TfrmBaseSS::AgentIni()
{
    settings::TConfig* c = settings::Config();
    return c ? &c->INIFile() : nullptr;
}

void TfrmBaseSS::LoadDockLayout()
{
    core::MemIni* ini = AgentIni();
    if (!dstMain_ || !ini)
        return;
    for (QDockWidget* p : panels_) {
        const QString section = className_ + QLatin1Char('_') + p->objectName();
        p->setVisible(ini->ReadBool(section, QStringLiteral("Visible"), p->isVisibleTo(this)));
    }
    dockLayoutLoaded_ = true;
}

void TfrmBaseSS::SaveDockLayout()
{
    core::MemIni* ini = AgentIni();
    if (!dstMain_ || !ini || !dockLayoutLoaded_)
        return;
    for (QDockWidget* p : panels_) {
        const QString section = className_ + QLatin1Char('_') + p->objectName();
        ini->WriteBool(section, QStringLiteral("Visible"), p->isVisibleTo(this));
        // Qt's dock panels have no auto-hide; the key keeps its meaning for other layouts.
        ini->WriteBool(section, QStringLiteral("AutoHide"), false);
    }
}

void TfrmBaseSS::showEvent(QShowEvent* event)
{
    core::TQARNBaseForm::showEvent(event);
    if (!FPageAlreadyShown && dstMain_)
        LoadDockLayout();
    FPageAlreadyShown = true;
}

QCategoryAxis* SSMoneyAxis(double aLow, double aHigh)
{
    QValueAxis nice;
    nice.setRange(aLow, aHigh > aLow ? aHigh : aLow + 1);
    nice.applyNiceNumbers();
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const int ticks = std::max(2, nice.tickCount());
    for (int t = 0; t < ticks; ++t) {
        const double v = nice.min() + (nice.max() - nice.min()) * t / (ticks - 1);
        axis->append(core::FormatFloat(QStringLiteral("$,0"), v), v);
    }
    axis->setRange(nice.min(), nice.max());
    axis->setStartValue(nice.min());
    return axis;
}

QByteArray SSChartPicture(QChart* aChart, const QSize& aSize)
{
    QPicture picture;
    core::DrawChartToGraphic(aChart, QRect(QPoint(0, 0), aSize), &picture, false);
    return report::RecordVectorPicture(aSize, [&picture](QPainter& p) { picture.play(&p); });
}

void TfrmBaseSSClasses::Add(TfrmBaseSSClass aClass)
{
    if (std::find(items_.begin(), items_.end(), aClass) == items_.end())
        items_.push_back(aClass);
    Sort();
}

void TfrmBaseSSClasses::Sort()
{
    std::stable_sort(items_.begin(), items_.end(), [](TfrmBaseSSClass a, TfrmBaseSSClass b) { return a->PageOrder < b->PageOrder; });
}

TfrmBaseSSClass TfrmBaseSSClasses::GetByPageName(const QString& aPageName) const
{
    for (TfrmBaseSSClass c : items_)
        if (c->PageTitle().compare(aPageName, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

TfrmBaseSSClasses& SSPageClasses()
{
    static TfrmBaseSSClasses classes;
    return classes;
}

void RegisterSSPage(TfrmBaseSSClass aClass) { SSPageClasses().Add(aClass); }

void TBaseSSForms::Clear()
{
    for (TfrmBaseSS* p : items_)
        delete p;
    items_.clear();
}

TfrmBaseSS* TBaseSSForms::GetByClass(TfrmBaseSSClass aClass) const
{
    for (TfrmBaseSS* p : items_)
        if (aClass->IsInstance(p))
            return p;
    return nullptr;
}

} // namespace qarn::socialsecurity
