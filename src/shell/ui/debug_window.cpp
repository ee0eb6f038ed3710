#include "shell/ui/debug_window.h"

#include "clients/client_data_store.h"
#include "clients/ui/data_set_component.h"
#include "db/db_dataset.h"
#include "settings/config_registry.h"
#include "settings/system_setup.h"
#include "shell/dataset_stream.h"

#include <QAbstractTableModel>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QShowEvent>
#include <QSplitter>
#include <QTableView>

namespace qarn::shell {

// The rows of one data set as they are now, read on demand.
class TDebugDatasetModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    void SetDataSet(db::TDBDataset* ds)
    {
        beginResetModel();
        ds_ = ds;
        endResetModel();
    }
    db::TDBDataset* DataSet() const { return ds_; }
    int rowCount(const QModelIndex& parent = {}) const override { return ds_ && !parent.isValid() ? ds_->RecordCount() : 0; }
    int columnCount(const QModelIndex& parent = {}) const override { return ds_ && !parent.isValid() ? ds_->FieldCount() : 0; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!ds_ || role != Qt::DisplayRole || index.row() >= ds_->RecordCount() || index.column() >= ds_->FieldCount())
            return {};
        const db::TDBValue& v = ds_->RowValue(index.row(), index.column());
        if (v.isBytes)
            return QStringLiteral("(%1 bytes)").arg(v.bytes.size());
        return v.IsNull() ? QVariant() : QVariant(v.AsString());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        if (orientation == Qt::Vertical)
            return section + 1;
        return ds_ && section < ds_->FieldCount() ? QVariant(ds_->FieldName(section)) : QVariant();
    }

private:
    db::TDBDataset* ds_ = nullptr;
};

TNamedDataSets ClientStoreDataSets(const clients::TdmMaster& aStore)
{
    return {{QStringLiteral("dsqMaster"), &aStore.MasterDataset()},
            {QStringLiteral("dsqClient"), &aStore.GetCSDataset(core::TClientSpouse::csClient)},
            {QStringLiteral("dsqSpouse"), &aStore.GetCSDataset(core::TClientSpouse::csSpouse)}};
}

TfrmDebugWindow::TfrmDebugWindow(QWidget* owner) : TQARNBaseForm(owner)
{
    setObjectName(QStringLiteral("frmDebugWindow"));
    setWindowTitle(QStringLiteral("Debug Window"));
    setWindowFlag(Qt::Window);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 500);
    auto* layout = new QHBoxLayout(this);
    auto* splitter = new QSplitter(this);
    list_ = new QListWidget(splitter);
    list_->setObjectName(QStringLiteral("lstDataSets"));
    list_->setSortingEnabled(true);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    grid_ = new QTableView(splitter);
    grid_->setObjectName(QStringLiteral("grdDataSet"));
    model_ = new TDebugDatasetModel(this);
    grid_->setModel(model_);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    splitter->addWidget(list_);
    splitter->addWidget(grid_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({200, 700});
    layout->addWidget(splitter);
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ShowEntry(list_->row(item)); });
    connect(list_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        if (QMenu* menu = CreateListMenu()) {
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(list_->viewport()->mapToGlobal(pos));
        }
    });
}

TfrmDebugWindow::~TfrmDebugWindow() = default;

void TfrmDebugWindow::SetDataSets(const TNamedDataSets& aDataSets)
{
    model_->SetDataSet(nullptr);
    list_->clear();
    for (const auto& [name, ds] : aDataSets) {
        if (!ds)
            continue;
        auto* item = new QListWidgetItem(name);
        item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(ds)));
        list_->addItem(item);
    }
    if (list_->count() > 0)
        list_->setCurrentRow(0);
}

void TfrmDebugWindow::ListOwnerDataSets()
{
    TNamedDataSets found;
    if (const QObject* owner = parent())
        addOwnedDataSets(owner, owner->objectName(), found);
    SetDataSets(found);
}

void TfrmDebugWindow::addOwnedDataSets(const QObject* aOwner, const QString& aPath, TNamedDataSets& aFound) const
{
    for (const QObject* child : aOwner->children()) {
        if (child == this)
            continue;
        const QString path = aPath + QLatin1Char('\\') + child->objectName();
        if (auto* component = dynamic_cast<const clients::TDataSetComponent*>(child))
            aFound.emplace_back(path, &component->DataSet());
        else
            addOwnedDataSets(child, path, aFound);
    }
}

void TfrmDebugWindow::showEvent(QShowEvent* event)
{
    TQARNBaseForm::showEvent(event);
    if (list_->count() == 0)
        ListOwnerDataSets();
}

db::TDBDataset* TfrmDebugWindow::selectedDataSet() const
{
    QListWidgetItem* item = list_->currentItem();
    return item && item->isSelected() ? static_cast<db::TDBDataset*>(item->data(Qt::UserRole).value<void*>()) : nullptr;
}

db::TDBDataset* TfrmDebugWindow::ShownDataSet() const { return model_->DataSet(); }

void TfrmDebugWindow::ShowEntry(int aRow)
{
    QListWidgetItem* item = list_->item(aRow);
    if (!item)
        return;
    list_->setCurrentItem(item);
    model_->SetDataSet(static_cast<db::TDBDataset*>(item->data(Qt::UserRole).value<void*>()));
    grid_->resizeColumnsToContents();
}

QMenu* TfrmDebugWindow::CreateListMenu()
{
    if (!selectedDataSet())
        return nullptr;
    auto* menu = new QMenu(this);
    menu->addAction(QStringLiteral("Save to File"), this, [this] { SaveSelectedToFile(); });
    return menu;
}

bool TfrmDebugWindow::SaveSelectedToFile(const QString& aFileName)
{
    db::TDBDataset* ds = selectedDataSet();
    if (!ds)
        return false;
    QString file = aFileName;
    if (file.isEmpty()) {
        settings::TSystemSetup* system = nullptr;
        if (settings::TConfig* config = settings::Config())
            system = config->GetAs<settings::TSystemSetup>(QStringLiteral("System"));
        if (system)
            system->BeforeShowCmnDlg();
        file = QFileDialog::getSaveFileName(this, QStringLiteral("Save Dataset to Stream"), QString(),
                                            QStringLiteral("File Stream (*.STM);;All Files (*)"));
        if (system)
            system->AfterShowCmnDlg();
        if (file.isEmpty())
            return false;
    }
    QString error;
    if (!SaveDatasetStream(*ds, file, error)) {
        QMessageBox::warning(this, QStringLiteral("Save Dataset to Stream"), error);
        return false;
    }
    return true;
}

} // namespace qarn::shell
