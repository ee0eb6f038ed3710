#include "shell/ui/setup_ribbon_bar_page.h"

#include "core/errors.h"
#include "settings/config_registry.h"
#include "settings/system_setup.h"
#include "settings/ui/setup_system_page.h"
#include "shell/mru_clients_setup.h"
#include "shell/ui/ribbon_bar_setup.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace qarn::shell {
namespace {

enum Column { colClassName, colVisible, colProgram };

QIcon resourceIcon(const QString& name)
{
    const QString path = QStringLiteral(":/images/") + name;
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

// The programs grid: a row dragged within the grid lands on the row under the mouse; drops
// from elsewhere are refused.
class ProgramGrid : public QTableWidget {
public:
    ProgramGrid(QWidget* parent, std::function<void(int from, int onto)> onDrop) : QTableWidget(parent), onDrop_(std::move(onDrop)) {}

protected:
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        if (event->source() == this)
            QTableWidget::dragEnterEvent(event);
        else
            event->ignore();
    }
    void dropEvent(QDropEvent* event) override
    {
        if (event->source() != this) {
            event->ignore();
            return;
        }
        int onto = rowAt(event->position().toPoint().y());
        if (onto < 0)
            onto = rowCount() - 1;
        // The grid is refilled from the page's rows; the view must not move anything itself.
        event->setDropAction(Qt::IgnoreAction);
        event->accept();
        onDrop_(currentRow(), onto);
    }

private:
    std::function<void(int, int)> onDrop_;
};

template <typename T> T* settingsObject(const char* name)
{
    settings::TConfig* config = settings::Config();
    T* object = config ? config->GetAs<T>(QString::fromLatin1(name)) : nullptr;
    if (!object)
        throw core::EQARNError(QStringLiteral("The settings \"%1\" are not available.").arg(QString::fromLatin1(name)));
    return object;
}

} // namespace

void TRibbonBarPageModel::Load(const settings::TSystemSetup& system, const TRibbonBarSetup& ribbon, const TMRUClientsSetup& mru)
{
    StatusVisible = FLoadedStatusVisible = system.StatusVisible;
    ShowQuickAccessToolbar = FLoadedShowQuickAccessToolbar = system.ShowQuickAccessToolbar;
    LargeIconCount = system.LargeIconCount;
    CustomizePrograms = ribbon.CustomizePrograms();
    MRUEnabled = mru.Enabled();
    MRUCount = mru.SaveCount();
    Rows.clear();
    for (auto cls : ribbon.TooolOrderList())
        Rows.push_back({cls, ribbon.GetVisibleOnRibbon(cls)});
    FocusedRow = Rows.empty() ? -1 : 0;
}

bool TRibbonBarPageModel::Save(settings::TSystemSetup& system, TRibbonBarSetup& ribbon, TMRUClientsSetup& mru) const
{
    const bool statusEdited = StatusVisible != FLoadedStatusVisible;
    bool changed = (statusEdited && StatusVisible != system.StatusVisible) || CustomizePrograms != ribbon.CustomizePrograms() ||
                   LargeIconCount != system.LargeIconCount;
    if (statusEdited)
        system.StatusVisible = StatusVisible;
    if (ShowQuickAccessToolbar != FLoadedShowQuickAccessToolbar)
        system.ShowQuickAccessToolbar = ShowQuickAccessToolbar;
    system.SetLargeIconCount(LargeIconCount);
    ribbon.SetCustomizePrograms(CustomizePrograms);
    clients::TCalculateFormClassList& order = ribbon.TooolOrderList();
    for (int i = 0; i < RowCount(); ++i) {
        const TRibbonProgramRow& row = Rows[i];
        if (row.Visible != ribbon.GetVisibleOnRibbon(row.Class)) {
            ribbon.SetVisibleOnRibbon(row.Class, row.Visible);
            changed = true;
        }
        const int at = order.IndexOf(row.Class);
        if (at >= 0 && at != i) {
            order.Move(at, i);
            changed = true;
        }
    }
    mru.SetEnabled(MRUEnabled);
    mru.SetSaveCount(std::min(MRUCount, TMRUClientsSetup::kMaxIDs));
    return changed;
}

void TRibbonBarPageModel::MoveRow(int from, int to)
{
    if (from < 0 || from >= RowCount() || to < 0 || to >= RowCount() || from == to)
        return;
    const TRibbonProgramRow row = Rows[from];
    Rows.erase(Rows.begin() + from);
    Rows.insert(Rows.begin() + to, row);
    FocusedRow = to;
}

void TRibbonBarPageModel::ResetOrder()
{
    clients::TCalculateFormClassList all;
    for (auto cls : clients::CalculateFormClassList())
        if (cls->CalcGroup == clients::TQARNCalculatorGroup::tcgIndividual)
            all.Add(cls);
    all.Sort();
    std::vector<TRibbonProgramRow> rows;
    for (auto cls : all) {
        const auto held = std::find_if(Rows.begin(), Rows.end(), [cls](const TRibbonProgramRow& r) { return r.Class == cls; });
        rows.push_back({cls, held != Rows.end() ? held->Visible : cls->ClassVisibleOnRibbon()});
    }
    Rows = std::move(rows);
    FocusedRow = Rows.empty() ? -1 : 0;
}

TfrmSetupRibbonBar::TfrmSetupRibbonBar(QWidget* owner) : settings::TfrmSetupBase(owner)
{
    setObjectName(QStringLiteral("frmSetupRibbonBar"));

    auto* layout = new QVBoxLayout(this);
    auto* tools = new QGroupBox(QStringLiteral("Client Tools"), this);
    auto* toolsLayout = new QVBoxLayout(tools);
    auto* iconsRow = new QHBoxLayout;
    auto* iconsLabel = new QLabel(QStringLiteral("Number of Programs Using Large Icons"), tools);
    FLargeIcons = new QSpinBox(tools);
    FLargeIcons->setObjectName(QStringLiteral("spnLargeIcons"));
    FLargeIcons->setRange(0, 10);
    iconsLabel->setBuddy(FLargeIcons);
    iconsRow->addWidget(iconsLabel);
    iconsRow->addWidget(FLargeIcons);
    iconsRow->addStretch(1);
    toolsLayout->addLayout(iconsRow);
    FUseCustomOrder = new QCheckBox(QStringLiteral("Customize Individual Tools Button Order and/or Visibility"), tools);
    FUseCustomOrder->setObjectName(QStringLiteral("lcbUseCustomOrder"));
    toolsLayout->addWidget(FUseCustomOrder);

    FGrid = new ProgramGrid(tools, [this](int from, int onto) { DropRow(from, onto); });
    FGrid->setObjectName(QStringLiteral("tbvwPrograms"));
    FGrid->setColumnCount(3);
    FGrid->setHorizontalHeaderLabels({QStringLiteral("Class Name"), QStringLiteral("Visible"), QStringLiteral("Program")});
    FGrid->setColumnHidden(colClassName, true);
    FGrid->verticalHeader()->setVisible(false);
    FGrid->horizontalHeader()->setSectionsMovable(false);
    FGrid->horizontalHeader()->setSectionResizeMode(colProgram, QHeaderView::Stretch);
    FGrid->horizontalHeader()->setSectionResizeMode(colVisible, QHeaderView::ResizeToContents);
    FGrid->setSortingEnabled(false);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setDragEnabled(true);
    FGrid->setAcceptDrops(true);
    FGrid->setDragDropMode(QAbstractItemView::DragDrop);
    FGrid->setDefaultDropAction(Qt::MoveAction);
    FGrid->setDropIndicatorShown(true);

    FReset = new QPushButton(resourceIcon(QStringLiteral("REFRESH_24")), QStringLiteral("Reset Order"), tools);
    FReset->setObjectName(QStringLiteral("btnResetOrder"));
    FDown = new QPushButton(resourceIcon(QStringLiteral("DOWN_ARROW_24")), QString(), tools);
    FDown->setObjectName(QStringLiteral("btnMoveDown"));
    FDown->setToolTip(QStringLiteral("Move selected item down the list"));
    FUp = new QPushButton(resourceIcon(QStringLiteral("UP_ARROW_24")), QString(), tools);
    FUp->setObjectName(QStringLiteral("btnMoveUp"));
    FUp->setToolTip(QStringLiteral("Move selected item up the list"));
    if (FDown->icon().isNull())
        FDown->setText(QStringLiteral("Down"));
    if (FUp->icon().isNull())
        FUp->setText(QStringLiteral("Up"));
    auto* gridRow = new QHBoxLayout;
    gridRow->addWidget(FGrid, 1);
    auto* moveButtons = new QVBoxLayout;
    moveButtons->addWidget(FUp);
    moveButtons->addWidget(FDown);
    moveButtons->addStretch(1);
    moveButtons->addWidget(FReset);
    gridRow->addLayout(moveButtons);
    toolsLayout->addLayout(gridRow, 1);
    layout->addWidget(tools, 1);

    auto* other = new QGroupBox(QStringLiteral("Other Features"), this);
    auto* otherLayout = new QVBoxLayout(other);
    FStatusBar = new QCheckBox(QStringLiteral("Show Status Bar"), other);
    FStatusBar->setObjectName(QStringLiteral("lcbStatusBar"));
    FShowQuickAccessToolbar = new QCheckBox(QStringLiteral("Show Quick Access Toolbar"), other);
    FShowQuickAccessToolbar->setObjectName(QStringLiteral("lcbShowQuickAccessToollbar"));
    otherLayout->addWidget(FStatusBar);
    otherLayout->addWidget(FShowQuickAccessToolbar);
    auto* mruGroup = new QGroupBox(QStringLiteral("Most-Recent-Client List"), other);
    auto* mruLayout = new QHBoxLayout(mruGroup);
    FMRUActive = new QCheckBox(QStringLiteral("Show Most-Recent-Client List"), mruGroup);
    FMRUActive->setObjectName(QStringLiteral("lcbMRUActive"));
    auto* mruLabel = new QLabel(QStringLiteral("Number of Clients in List"), mruGroup);
    FMRUNumber = new QSpinBox(mruGroup);
    FMRUNumber->setObjectName(QStringLiteral("spnMRUNumber"));
    FMRUNumber->setRange(1, 18);
    mruLabel->setBuddy(FMRUNumber);
    mruLayout->addWidget(FMRUActive);
    mruLayout->addStretch(1);
    mruLayout->addWidget(mruLabel);
    mruLayout->addWidget(FMRUNumber);
    otherLayout->addWidget(mruGroup);
    layout->addWidget(other);

    FSystemSetup = settingsObject<settings::TSystemSetup>("System");
    FRibbonSetup = settingsObject<TRibbonBarSetup>("Ribbonbar");
    FMRUSetup = settingsObject<TMRUClientsSetup>("MRU");

    connect(FUseCustomOrder, &QCheckBox::toggled, this, [this](bool on) {
        FModel.CustomizePrograms = on;
        if (!FLoading)
            updateControlStates();
    });
    connect(FMRUActive, &QCheckBox::clicked, this, [this](bool on) {
        FModel.MRUEnabled = on;
        if (!FLoading)
            updateControlStates();
    });
    connect(FGrid, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (FLoading)
            return;
        FModel.FocusedRow = row;
        updateControlStates();
    });
    connect(FGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (FLoading || item->column() != colVisible || item->row() >= FModel.RowCount())
            return;
        FModel.Rows[item->row()].Visible = item->checkState() == Qt::Checked;
    });
    connect(FUp, &QPushButton::clicked, this, [this] {
        readControls();
        FModel.MoveFocusedUp();
        fillGrid();
    });
    connect(FDown, &QPushButton::clicked, this, [this] {
        readControls();
        FModel.MoveFocusedDown();
        fillGrid();
    });
    connect(FReset, &QPushButton::clicked, this, [this] {
        readControls();
        FModel.ResetOrder();
        fillGrid();
    });
    FLoading = false;
}

void TfrmSetupRibbonBar::DropRow(int from, int onto)
{
    readControls();
    FModel.MoveRow(from, onto);
    fillGrid();
}

void TfrmSetupRibbonBar::fillGrid()
{
    const bool wasLoading = FLoading;
    FLoading = true;
    FGrid->setRowCount(FModel.RowCount());
    for (int i = 0; i < FModel.RowCount(); ++i) {
        const TRibbonProgramRow& row = FModel.Rows[i];
        FGrid->setItem(i, colClassName, new QTableWidgetItem(row.Class->ClassName));
        auto* visible = new QTableWidgetItem;
        visible->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsDragEnabled);
        visible->setCheckState(row.Visible ? Qt::Checked : Qt::Unchecked);
        FGrid->setItem(i, colVisible, visible);
        auto* name = new QTableWidgetItem(row.Class->ClassGetName());
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
        FGrid->setItem(i, colProgram, name);
    }
    if (FModel.FocusedRow >= 0 && FModel.FocusedRow < FModel.RowCount())
        FGrid->setCurrentCell(FModel.FocusedRow, colProgram);
    FLoading = wasLoading;
    updateControlStates();
}

void TfrmSetupRibbonBar::readControls()
{
    FModel.LargeIconCount = FLargeIcons->value();
    FModel.CustomizePrograms = FUseCustomOrder->isChecked();
    FModel.StatusVisible = FStatusBar->isChecked();
    FModel.ShowQuickAccessToolbar = FShowQuickAccessToolbar->isChecked();
    FModel.MRUEnabled = FMRUActive->isChecked();
    FModel.MRUCount = FMRUNumber->value();
}

void TfrmSetupRibbonBar::updateControlStates()
{
    FGrid->setEnabled(FModel.GridEnabled());
    // A grid that takes no input shows no chosen row: its dark highlight hid the row's check box.
    if (!FModel.GridEnabled())
        FGrid->clearSelection();
    else if (FModel.FocusedRow >= 0 && FModel.FocusedRow < FModel.RowCount() && FGrid->selectedItems().isEmpty())
        FGrid->setCurrentCell(FModel.FocusedRow, colProgram, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    FReset->setEnabled(FModel.ResetEnabled());
    FUp->setEnabled(FModel.UpEnabled());
    FDown->setEnabled(FModel.DownEnabled());
    FMRUNumber->setEnabled(FModel.MRUCountEnabled());
}

void TfrmSetupRibbonBar::LoadSettings()
{
    FLoading = true;
    FModel.Load(*FSystemSetup, *FRibbonSetup, *FMRUSetup);
    FStatusBar->setChecked(FModel.StatusVisible);
    FShowQuickAccessToolbar->setChecked(FModel.ShowQuickAccessToolbar);
    FLargeIcons->setValue(FModel.LargeIconCount);
    FUseCustomOrder->setChecked(FModel.CustomizePrograms);
    FMRUActive->setChecked(FModel.MRUEnabled);
    FMRUNumber->setValue(FModel.MRUCount);
    fillGrid();
    FLoading = false;
    updateControlStates();
}

void TfrmSetupRibbonBar::SaveSettings()
{
    readControls();
    if (FModel.Save(*FSystemSetup, *FRibbonSetup, *FMRUSetup))
        SetupDataChanged(core::TSetupChangedData::scdToolbarConfig);
}

void RegisterShellSetupPages()
{
    settings::RegisterSetupForm(TfrmSetupRibbonBar::ClassInfo());
    settings::SetArchivedCalculatorNamesProvider([] {
        QStringList names;
        for (auto cls : clients::CalculateFormClassList())
            if (cls->Archived)
                names << cls->ClassGetName();
        return names;
    });
}

} // namespace qarn::shell
