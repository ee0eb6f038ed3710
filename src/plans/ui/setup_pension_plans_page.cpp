#include "plans/ui/setup_pension_plans_page.h"

#include "core/command_line.h"
#include "core/states.h"
#include "core/ui/menu_alignment.h"
#include "core/ui/wait_cursor.h"
#include "plans/pension_manager.h"
#include "plans/plan_pick_lists.h"
#include "plans/ui/plan_setup_pages.h"
#include "settings/config_registry.h"
#include "settings/pension_config.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace qarn::plans {

namespace {
constexpr int kPrivatePlans = 0;
constexpr int kFederalPlans = 100;
constexpr int kGenericPlans = 101;
constexpr int kNoPlan = 212;
enum PlanColumn { pcVisible, pcState, pcName, pcCategory };

QTableWidget* grid(const QStringList& headers, QWidget* parent)
{
    auto* t = new QTableWidget(0, headers.size(), parent);
    t->setHorizontalHeaderLabels(headers);
    t->verticalHeader()->hide();
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

QTableWidgetItem* checkItem(int id, bool checked)
{
    auto* item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    item->setData(Qt::UserRole, id);
    return item;
}

QTableWidgetItem* textItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

bool sameSet(const QList<int>& a, const QList<int>& b) { return QSet<int>(a.begin(), a.end()) == QSet<int>(b.begin(), b.end()); }
} // namespace

QString TfrmSetupPensionPlans::ClassCalculatorName() { return PlanListSetupName(); }

TfrmSetupPensionPlans::TfrmSetupPensionPlans(QWidget* owner) : TfrmSetupBase(owner)
{
    setObjectName(QStringLiteral("frmSetupPensionPlans"));
    SetHelpContext(kHelpContext);
    FPensionConfig = config();
    {
        core::TWaitCursor wait;
        PensionManager().GetPensionPlans(FPensionAbstracts, TPensionPlanCountries{TPensionPlanCountry::ppcUS}, true, false, {}, {});
    }

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    lcbShowAllPlans = new QCheckBox(QStringLiteral("Show All Retirement Plans"), this);
    btnConfig = new QToolButton(this);
    btnConfig->setObjectName(QStringLiteral("btnConfig"));
    btnConfig->setIcon(QIcon(QStringLiteral(":/images/CONFIG_32")));
    btnConfig->setText(QStringLiteral("Config"));
    btnConfig->setToolTip(QStringLiteral("Configuration"));
    btnConfig->setAutoRaise(true);
    btnConfig->setPopupMode(QToolButton::InstantPopup);
    auto* configMenu = new QMenu(btnConfig);
    configMenu->addAction(QStringLiteral("&Copy Plan List to Clipboard"), this, [this] { CopyPlanListToClipboard(); });
    dxbbShowPlanCategoryColumn = configMenu->addAction(QStringLiteral("Show Plan Category Column"));
    dxbbShowPlanCategoryColumn->setCheckable(true);
    btnConfig->setMenu(configMenu);
    core::AlignMenuRightUnder(btnConfig, configMenu);
    top->addWidget(lcbShowAllPlans);
    top->addStretch();
    top->addWidget(btnConfig);
    layout->addLayout(top);

    lgRetirePlansToDisplay = new QGroupBox(QStringLiteral("Select Retirement Plans to Display"), this);
    auto* group = new QVBoxLayout(lgRetirePlansToDisplay);
    auto* boxes = new QHBoxLayout;
    lcbShowPrivatePlans = new QCheckBox(QStringLiteral("Show Private Retirement Plans"));
    lcbShowGenericPlans = new QCheckBox(QStringLiteral("Show Generic Retirement Plans"));
    lcbShowFedPlans = new QCheckBox(QStringLiteral("Show Federal Retirement Plans"));
    for (QCheckBox* b : {lcbShowPrivatePlans, lcbShowGenericPlans, lcbShowFedPlans})
        boxes->addWidget(b);
    boxes->addStretch();
    group->addLayout(boxes);

    grdPlans = new QTabWidget(lgRetirePlansToDisplay);
    auto* plansPage = new QWidget;
    auto* plansLayout = new QVBoxLayout(plansPage);
    plansLayout->setContentsMargins(0, 0, 0, 0);
    tblvwPlans = grid({QStringLiteral("Visible"), QStringLiteral("State"), QStringLiteral("Plan Name"), QStringLiteral("Category")},
                      plansPage);
    tblvwPlans->setObjectName(QStringLiteral("tblvwPlans"));
    tblvwPlans->setSortingEnabled(false);
    lblVisibleCount = new QLabel(plansPage);
    lblVisibleCount->setObjectName(QStringLiteral("lblVisibleCount"));
    plansLayout->addWidget(tblvwPlans, 1);
    plansLayout->addWidget(lblVisibleCount);
    grdPlans->addTab(plansPage, QStringLiteral("Retirement Plans"));
    tblvwStates = grid({QStringLiteral("Visible"), QStringLiteral("State Name")}, grdPlans);
    tblvwStates->setObjectName(QStringLiteral("tblvwStates"));
    grdPlans->addTab(tblvwStates, QStringLiteral("States"));
    group->addWidget(grdPlans, 1);

    auto* buttons = new QHBoxLayout;
    InitPlanResources();
    btnSelectAll = new QPushButton(QIcon(QStringLiteral(":/plans/SELECT_ALL_24")), QStringLiteral("Select &All"));
    btnInvert = new QPushButton(QIcon(QStringLiteral(":/plans/INVERT_24")), QStringLiteral("&Invert"));
    btnClearAll = new QPushButton(QIcon(QStringLiteral(":/plans/CLEAR_ALL_24")), QStringLiteral("Clea&r All"));
    btnSelectPlans = new QPushButton(QStringLiteral("Select Plans"));
    pumPlans = new QMenu(btnSelectPlans);
    pumPlans->addAction(QStringLiteral("DB Plans"), this, [this] { MarkDBPlans(); });
    auto* idsBox = new QWidget(pumPlans);
    auto* idsLayout = new QHBoxLayout(idsBox);
    idsLayout->setContentsMargins(6, 2, 6, 2);
    idsLayout->addWidget(new QLabel(QStringLiteral("Specific Plan IDs:")));
    beiPlanIds = new QLineEdit;
    idsLayout->addWidget(beiPlanIds);
    auto* idsAction = new QWidgetAction(pumPlans);
    idsAction->setDefaultWidget(idsBox);
    pumPlans->addAction(idsAction);
    beiPlanIdsAction = idsAction;
    btnSelectPlans->setMenu(pumPlans);
    for (QPushButton* b : {btnSelectAll, btnInvert, btnClearAll, btnSelectPlans})
        buttons->addWidget(b);
    buttons->addStretch();
    lliStatus = new QLabel;
    lliStatus->hide();
    buttons->addWidget(lliStatus);
    group->addLayout(buttons);
    layout->addWidget(lgRetirePlansToDisplay, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Default Retirement Plan")));
    comDefaultPension = new QComboBox(this);
    comDefaultPension->setObjectName(QStringLiteral("comDefaultPension"));
    comDefaultPension->setMinimumContentsLength(30);
    bottom->addWidget(comDefaultPension, 1);
    layout->addLayout(bottom);
    lcbAppendPlanNameWithID = new QCheckBox(QStringLiteral("Append Plan Name with Plan ID"), this);
    layout->addWidget(lcbAppendPlanNameWithID);

    // Building the controls.
    btnSelectPlans->setVisible(core::IsDebugMode());
    ++FLoading;
    fillPlanRows();
    fillStateRows();
    --FLoading;
    tblvwPlans->setColumnHidden(pcCategory, true);
    tblvwPlans->resizeColumnsToContents();
    // The plan's name takes the room the other columns leave, with or without the category,
    // which takes its text's width (a stretched last column squeezed the names when shown).
    QHeaderView* planHeader = tblvwPlans->horizontalHeader();
    planHeader->setStretchLastSection(false);
    planHeader->setSectionResizeMode(pcName, QHeaderView::Stretch);
    planHeader->setSectionResizeMode(pcCategory, QHeaderView::ResizeToContents);

    connect(btnSelectAll, &QPushButton::clicked, this, [this] { SelectAll(); });
    connect(btnInvert, &QPushButton::clicked, this, [this] { Invert(); });
    connect(btnClearAll, &QPushButton::clicked, this, [this] { ClearAll(); });
    connect(pumPlans, &QMenu::aboutToShow, this, [this] {
        beiPlanIdsAction->setVisible(core::IsDebugMode());
        if (core::IsDebugMode()) {
            QStringList ids;
            for (int id : markedPlanIDs())
                ids << QString::number(id);
            beiPlanIds->setText(ids.join(QLatin1Char(',')));
        }
        FHoldPlanIDs = beiPlanIds->text();
    });
    connect(beiPlanIds, &QLineEdit::editingFinished, this, [this] {
        if (beiPlanIds->text() != FHoldPlanIDs) {
            FHoldPlanIDs = beiPlanIds->text();
            MarkSpecificPlanIDs(beiPlanIds->text());
        }
    });
    connect(dxbbShowPlanCategoryColumn, &QAction::toggled, this, [this](bool on) {
        if (FLoading)
            return;
        if (FPensionConfig)
            FPensionConfig->ShowPlanCateogryColumn = on;
        tblvwPlans->setColumnHidden(pcCategory, !on);
    });
    connect(lcbShowAllPlans, &QCheckBox::toggled, this, [this] {
        if (FLoading)
            return;
        updateEnabled();
        RefillDefaultPlans();
    });
    for (QCheckBox* b : {lcbShowPrivatePlans, lcbShowGenericPlans, lcbShowFedPlans})
        connect(b, &QCheckBox::toggled, this, [this] { groupBoxClicked(); });
    connect(lcbAppendPlanNameWithID, &QCheckBox::toggled, this, [this] {
        if (FLoading)
            return;
        ++FLoading;
        fillPlanRows();
        --FLoading;
        RefillDefaultPlans();
    });
    connect(tblvwPlans, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!FLoading && item->column() == pcVisible)
            planMarksEdited();
    });
    connect(tblvwStates, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!FLoading && item->column() == 0)
            planMarksEdited();
    });
    connect(comDefaultPension, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!FLoading && index >= 0)
            FDefaultPensionPlanID = comDefaultPension->itemData(index).toInt();
    });
}

settings::TPensionConfig* TfrmSetupPensionPlans::config() const
{
    settings::TConfig* c = settings::Config();
    return c ? c->GetAs<settings::TPensionConfig>(QStringLiteral("PENSION_CONFIG")) : nullptr;
}

void TfrmSetupPensionPlans::fillPlanRows()
{
    const QList<int> marked = markedPlanIDs();
    const QSet<int> keep(marked.begin(), marked.end());
    tblvwPlans->setRowCount(FPensionAbstracts.Count());
    const bool withID = lcbAppendPlanNameWithID->isChecked();
    for (int r = 0; r < FPensionAbstracts.Count(); ++r) {
        const TPensionPlanAbstract& e = *FPensionAbstracts.Items(r);
        tblvwPlans->setItem(r, pcVisible, checkItem(e.PlanID, keep.contains(e.PlanID)));
        tblvwPlans->setItem(r, pcState, textItem(core::StateNameByID(e.StateID)));
        tblvwPlans->setItem(r, pcName, textItem(withID ? QStringLiteral("%1 [%2]").arg(e.PlanName).arg(e.PlanID) : e.PlanName));
        tblvwPlans->item(r, pcName)->setData(Qt::UserRole, e.StateID);
        tblvwPlans->setItem(r, pcCategory, textItem(QString::fromLatin1(TPensionPlanCategoryTexts[static_cast<int>(e.Category)])));
    }
    updateVisibleCount();
}

void TfrmSetupPensionPlans::fillStateRows()
{
    int rows = 0;
    for (const core::TQARNState& s : core::QARNStates())
        rows += s.IsState;
    tblvwStates->setRowCount(rows);
    int r = 0;
    for (const core::TQARNState& s : core::QARNStates()) {
        if (!s.IsState)
            continue;
        tblvwStates->setItem(r, 0, checkItem(s.StateID, false));
        tblvwStates->setItem(r, 1, textItem(QString::fromLatin1(s.Name)));
        ++r;
    }
    tblvwStates->resizeColumnToContents(0);
}

void TfrmSetupPensionPlans::SetPlanVisible(int aRow, bool aVisible)
{
    tblvwPlans->item(aRow, pcVisible)->setCheckState(aVisible ? Qt::Checked : Qt::Unchecked);
}

bool TfrmSetupPensionPlans::PlanVisible(int aRow) const { return tblvwPlans->item(aRow, pcVisible)->checkState() == Qt::Checked; }

int TfrmSetupPensionPlans::PlanRow(int aPlanID) const
{
    for (int r = 0; r < tblvwPlans->rowCount(); ++r)
        if (tblvwPlans->item(r, pcVisible)->data(Qt::UserRole).toInt() == aPlanID)
            return r;
    return -1;
}

QList<int> TfrmSetupPensionPlans::markedPlanIDs() const
{
    QList<int> ids;
    for (int r = 0; r < tblvwPlans->rowCount(); ++r)
        if (QTableWidgetItem* item = tblvwPlans->item(r, pcVisible); item && item->checkState() == Qt::Checked)
            ids << item->data(Qt::UserRole).toInt();
    return ids;
}

QList<int> TfrmSetupPensionPlans::markedStateIDs() const
{
    QList<int> ids;
    for (int r = 0; r < tblvwStates->rowCount(); ++r)
        if (tblvwStates->item(r, 0)->checkState() == Qt::Checked)
            ids << tblvwStates->item(r, 0)->data(Qt::UserRole).toInt();
    return ids;
}

void TfrmSetupPensionPlans::markPlans(const std::function<bool(const TPensionPlanAbstract&, bool)>& rule)
{
    const int rows = tblvwPlans->rowCount();
    const QString format = QStringLiteral("%1 of %2");
    lliStatus->show();
    ++FLoading;
    for (int r = 0; r < rows; ++r) {
        const TPensionPlanAbstract* entry = FPensionAbstracts.ByID(tblvwPlans->item(r, pcVisible)->data(Qt::UserRole).toInt());
        if (r % 10 == 0) {
            lliStatus->setText(format.arg(r + 1).arg(rows));
            lliStatus->repaint();
        }
        if (entry)
            SetPlanVisible(r, rule(*entry, PlanVisible(r)));
    }
    --FLoading;
    lliStatus->hide();
    updateVisibleCount();
    if (!FLoading)
        planMarksEdited();
}

void TfrmSetupPensionPlans::SelectAll()
{
    markPlans([](const TPensionPlanAbstract&, bool) { return true; });
}

void TfrmSetupPensionPlans::Invert()
{
    markPlans([](const TPensionPlanAbstract&, bool current) { return !current; });
}

void TfrmSetupPensionPlans::ClearAll()
{
    markPlans([](const TPensionPlanAbstract&, bool) { return false; });
}

void TfrmSetupPensionPlans::MarkDBPlans()
{
    markPlans([](const TPensionPlanAbstract& e, bool) { return e.PlanType == TPensionPlanType::pptDB; });
}

void TfrmSetupPensionPlans::MarkSpecificPlanIDs(const QString& aCommaList)
{
    QSet<int> ids;
    for (const QString& part : aCommaList.split(QLatin1Char(','))) {
        bool ok = false;
        const int id = part.trimmed().toInt(&ok);
        if (ok && id > 0)
            ids.insert(id);
    }
    markPlans([&ids](const TPensionPlanAbstract& e, bool) { return ids.contains(e.PlanID); });
}

void TfrmSetupPensionPlans::CopyPlanListToClipboard() const
{
    QString text;
    for (int r = 0; r < tblvwPlans->rowCount(); ++r)
        text += tblvwPlans->item(r, pcName)->text() + QStringLiteral("\r\n");
    QApplication::clipboard()->setText(text);
}

bool TfrmSetupPensionPlans::stateShown(int aStateID) const
{
    if (aStateID == kFederalPlans)
        return lcbShowFedPlans->isChecked();
    if (aStateID == kPrivatePlans)
        return lcbShowPrivatePlans->isChecked();
    for (int r = 0; r < tblvwStates->rowCount(); ++r)
        if (tblvwStates->item(r, 0)->data(Qt::UserRole).toInt() == aStateID)
            return tblvwStates->item(r, 0)->checkState() == Qt::Checked;
    return false;
}

void TfrmSetupPensionPlans::RefillDefaultPlans()
{
    ++FLoading;
    comDefaultPension->clear();
    if (lcbShowAllPlans->isChecked()) {
        for (int i = 0; i < FPensionAbstracts.Count(); ++i)
            comDefaultPension->addItem(FPensionAbstracts.Items(i)->PlanName, FPensionAbstracts.Items(i)->PlanID);
    } else {
        for (int r = 0; r < tblvwPlans->rowCount(); ++r)
            if (PlanVisible(r) || stateShown(tblvwPlans->item(r, pcName)->data(Qt::UserRole).toInt()))
                comDefaultPension->addItem(tblvwPlans->item(r, pcName)->text(), tblvwPlans->item(r, pcVisible)->data(Qt::UserRole));
    }
    int at = comDefaultPension->findData(FDefaultPensionPlanID);
    if (at < 0)
        at = comDefaultPension->findData(kNoPlan);
    if (at < 0 && comDefaultPension->count() > 0)
        at = 0;
    comDefaultPension->setCurrentIndex(at);
    --FLoading;
}

void TfrmSetupPensionPlans::updateEnabled() { lgRetirePlansToDisplay->setEnabled(!lcbShowAllPlans->isChecked()); }

void TfrmSetupPensionPlans::updateVisibleCount()
{
    int visible = 0;
    for (int r = 0; r < tblvwPlans->rowCount(); ++r)
        visible += !tblvwPlans->isRowHidden(r) && PlanVisible(r);
    lblVisibleCount->setText(QString::number(visible));
}

void TfrmSetupPensionPlans::planMarksEdited()
{
    updateVisibleCount();
    SetupDataChanged(core::TSetupChangedData::scdPensionPlanList);
    // After the grid has committed the edit.
    QTimer::singleShot(0, this, [this] { RefillDefaultPlans(); });
}

void TfrmSetupPensionPlans::groupBoxClicked()
{
    if (FLoading)
        return;
    SetupDataChanged(core::TSetupChangedData::scdPensionPlanList);
    RefillDefaultPlans();
}

void TfrmSetupPensionPlans::LoadSettings()
{
    if (!FPensionConfig)
        return;
    ++FLoading;
    const QList<int> states = FPensionConfig->ShowStateIDs();
    lcbShowAllPlans->setChecked(FPensionConfig->ShowAllPlans);
    lcbShowPrivatePlans->setChecked(states.contains(kPrivatePlans));
    lcbShowGenericPlans->setChecked(states.contains(kGenericPlans));
    lcbShowFedPlans->setChecked(states.contains(kFederalPlans));
    dxbbShowPlanCategoryColumn->setChecked(FPensionConfig->ShowPlanCateogryColumn);
    const QList<int> planIDs = FPensionConfig->ShowPlanIDS();
    const QSet<int> shown(planIDs.begin(), planIDs.end());
    markPlans([&shown](const TPensionPlanAbstract& e, bool) { return shown.contains(e.PlanID); });
    for (int r = 0; r < tblvwStates->rowCount(); ++r)
        tblvwStates->item(r, 0)->setCheckState(states.contains(tblvwStates->item(r, 0)->data(Qt::UserRole).toInt()) ? Qt::Checked
                                                                                                                    : Qt::Unchecked);
    FDefaultPensionPlanID = FPensionConfig->DefaultPlanID;
    lcbAppendPlanNameWithID->setChecked(FPensionConfig->AppendPlanNameWithID);
    fillPlanRows();
    RefillDefaultPlans();
    updateEnabled();
    tblvwPlans->setColumnHidden(pcCategory, !FPensionConfig->ShowPlanCateogryColumn);
    --FLoading;
}

void TfrmSetupPensionPlans::SaveSettings()
{
    if (!FPensionConfig)
        return;
    const bool showAll = lcbShowAllPlans->isChecked();
    QList<int> planIDs = FPensionConfig->ShowPlanIDS();
    QList<int> stateIDs = FPensionConfig->ShowStateIDs();
    if (!showAll) {
        planIDs = markedPlanIDs();
        stateIDs = markedStateIDs();
        if (lcbShowPrivatePlans->isChecked())
            stateIDs << kPrivatePlans;
        if (lcbShowFedPlans->isChecked())
            stateIDs << kFederalPlans;
        if (lcbShowGenericPlans->isChecked())
            stateIDs << kGenericPlans;
    }
    const bool changed = showAll != FPensionConfig->ShowAllPlans || !sameSet(planIDs, FPensionConfig->ShowPlanIDS()) ||
                         !sameSet(stateIDs, FPensionConfig->ShowStateIDs());
    if (changed) {
        FPensionConfig->ShowAllPlans = showAll;
        if (!showAll) {
            FPensionConfig->SetShowPlanIDS(planIDs);
            FPensionConfig->SetShowStateIDs(stateIDs);
        }
        RebuildPlanPickLists();
    }
    FPensionConfig->ShowPlanCateogryColumn = dxbbShowPlanCategoryColumn->isChecked();
    FPensionConfig->DefaultPlanID = comDefaultPension->currentIndex() >= 0 ? comDefaultPension->currentData().toInt() : -1;
    if (lcbAppendPlanNameWithID->isChecked() != FPensionConfig->AppendPlanNameWithID) {
        FPensionConfig->AppendPlanNameWithID = lcbAppendPlanNameWithID->isChecked();
        SetupDataChanged(core::TSetupChangedData::scdPensionPlanList);
    }
}

} // namespace qarn::plans
