#include "clients/ui/delete_client_dialog.h"

#include "clients/client_data_store.h"
#include "clients/ui/search_field_keys.h"
#include "core/mem_ini.h"
#include "core/ui/dialog_buttons.h"
#include "core/ui/fitted_columns.h"
#include "core/ui/layout_looks.h"
#include "core/ui/wait_cursor.h"
#include "settings/config_registry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace qarn::clients {

namespace {

enum ClientColumn { ccClientID, ccFirstName, ccSSN, ccSpouseName, ccKey, ccLastName, ccCreated, ccUpdated, ccCount };
struct ColumnKey {
    int column;
    const char* key;
    bool visible;
};
const ColumnKey kColumnKeys[] = {{ccClientID, "QARNID", true},
                                 {ccSSN, "SSN", false},
                                 {ccSpouseName, "SpouseName", false},
                                 {ccCreated, "Created", true},
                                 {ccUpdated, "Updated", true}};

// Rows whose texts in the given columns begin with the search texts.
class TStartsWithFilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    std::vector<std::pair<int, QString>> searches;
    void Apply(std::vector<std::pair<int, QString>> s)
    {
        searches = std::move(s);
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        for (const auto& [column, text] : searches) {
            const QVariant raw = sourceModel()->index(row, column, parent).data(Qt::UserRole);
            if (!StartsWithSearch(raw.isValid() ? raw.toString() : sourceModel()->index(row, column, parent).data().toString(), text))
                return false;
        }
        return true;
    }
};

core::MemIni* agentSettings()
{
    settings::TConfig* config = settings::Config();
    return config ? &config->INIFile() : nullptr;
}

// With nothing chosen the first row is focused. Only a search typed chooses the row it lands on,
// so that OK acts on what the search shows; without one the adviser chooses, and OK waits.
void focusARow(QTableView* aGrid, int aColumn, bool aSearched)
{
    QAbstractItemModel* rows = aGrid->model();
    if (rows->rowCount() == 0 || aGrid->selectionModel()->hasSelection())
        return;
    const QModelIndex current = aGrid->currentIndex();
    aGrid->selectionModel()->setCurrentIndex(current.isValid() ? current : rows->index(0, aColumn),
                                             aSearched ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                                                       : QItemSelectionModel::NoUpdate);
}

bool searched(std::initializer_list<const QLineEdit*> aFields)
{
    return std::any_of(aFields.begin(), aFields.end(), [](const QLineEdit* e) { return !e->text().trimmed().isEmpty(); });
}

QTableView* grid(QWidget* parent, const char* name, QAbstractItemModel* model)
{
    auto* g = new QTableView(parent);
    g->setObjectName(QLatin1String(name));
    g->setModel(model);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::ExtendedSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSortingEnabled(true);
    g->verticalHeader()->hide();
    core::ui::KeepColumnsFitted(g); // names and dates whole; many columns scroll the grid
    return g;
}

} // namespace

TfrmDeleteClient::TfrmDeleteClient(TdmMaster& aStore, QWidget* aOwner) : core::TQARNBaseForm(aOwner, Qt::Tool), FStore(aStore)
{
    setObjectName(QStringLiteral("frmDeleteClient"));
    setWindowTitle(QStringLiteral("Load Client File"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    icbDeleteBy = new QComboBox(this);
    icbDeleteBy->setObjectName(QStringLiteral("icbDeleteBy"));
    icbDeleteBy->addItem(QStringLiteral("Client Name"), 0);
    icbDeleteBy->addItem(QStringLiteral("Group Name"), 1);
    top->addWidget(new QLabel(QStringLiteral("Delete By"), this));
    top->addWidget(icbDeleteBy);
    clientSearch_ = new QWidget(this);
    auto* cs = new QHBoxLayout(clientSearch_);
    cs->setContentsMargins(0, 0, 0, 0);
    edtFirstName = new QLineEdit(clientSearch_);
    edtFirstName->setObjectName(QStringLiteral("edtFirstName"));
    edtLastName = new QLineEdit(clientSearch_);
    edtLastName->setObjectName(QStringLiteral("edtLastName"));
    edtSSN = new QLineEdit(clientSearch_);
    edtSSN->setObjectName(QStringLiteral("edtSSN"));
    for (auto [caption, edit] : {std::pair{"First Name", edtFirstName}, std::pair{"Last Name", edtLastName}, std::pair{"SSN", edtSSN}}) {
        cs->addWidget(new QLabel(QLatin1String(caption), clientSearch_));
        cs->addWidget(edit, 1);
    }
    groupSearch_ = new QWidget(this);
    auto* gs = new QHBoxLayout(groupSearch_);
    gs->setContentsMargins(0, 0, 0, 0);
    edtGroupName = new QLineEdit(groupSearch_);
    edtGroupName->setObjectName(QStringLiteral("edtGroupName"));
    chkClientsInGroup = new QCheckBox(QStringLiteral("Delete All Clients in Group"), groupSearch_);
    chkClientsInGroup->setObjectName(QStringLiteral("chkClientsInGroup"));
    gs->addWidget(new QLabel(QStringLiteral("Group Name"), groupSearch_));
    gs->addWidget(edtGroupName, 1);
    gs->addWidget(chkClientsInGroup);
    top->addWidget(clientSearch_, 1);
    top->addWidget(groupSearch_, 1);
    layout->addLayout(top);

    clients_ = new QStandardItemModel(0, ccCount, this);
    clients_->setHorizontalHeaderLabels({QStringLiteral("QARN ID"), QStringLiteral("First Name"), QStringLiteral("SSN"),
                                         QStringLiteral("Spouse's Name"), QString(), QStringLiteral("Last Name"), QStringLiteral("Created"),
                                         QStringLiteral("Updated")});
    groups_ = new QStandardItemModel(0, 3, this);
    groups_->setHorizontalHeaderLabels({QStringLiteral("Group Name"), QStringLiteral("Creation Date/Time"), QString()});
    clientFilter_ = new TStartsWithFilter(this);
    clientFilter_->setSourceModel(clients_);
    groupFilter_ = new TStartsWithFilter(this);
    groupFilter_->setSourceModel(groups_);
    clientGrid_ = grid(this, "dbtblvwClients", clientFilter_);
    groupGrid_ = grid(this, "dbtblvwGroups", groupFilter_);
    clientGrid_->setColumnHidden(ccKey, true);
    groupGrid_->setColumnHidden(2, true);
    layout->addWidget(clientGrid_, 1);
    layout->addWidget(groupGrid_, 1);
    lliWarning = new QLabel(this);
    lliWarning->setObjectName(QStringLiteral("lliWarningNotDeleteActiveClient"));
    lliWarning->setStyleSheet(core::dmLayoutLAF().ItemStyleSheet(core::TdmLayoutLAF::Look::SkinError));
    lliWarning->hide();
    layout->addWidget(lliWarning);
    auto* footer = new QHBoxLayout();
    countLabel_ = new QLabel(QStringLiteral("Selected Client Count"), this);
    count_ = new QLabel(QStringLiteral("0"), this);
    count_->setObjectName(QStringLiteral("lblCount"));
    count_->setStyleSheet(core::dmLayoutLAF().ItemStyleSheet(core::TdmLayoutLAF::Look::SkinBold));
    footer->addWidget(countLabel_);
    footer->addWidget(count_);
    footer->addStretch();
    layout->addLayout(footer);
    core::TDialogButtonOptions order;
    order.cancelFirst = true;
    const core::TDialogButtonRow buttons = core::AddDialogButtonRow(this, footer, order);
    btnOK = buttons.accept;
    btnOK->setEnabled(false);
    connect(btnOK, &QPushButton::clicked, this, [this] {
        // Enter typed right after a search text acts on the rows that text finds.
        if (searchTimer_->isActive()) {
            searchTimer_->stop();
            refresh();
        }
        if (SelectionCount() > 0)
            SetModalResult(core::mrOk);
    });
    connect(buttons.cancel, &QPushButton::clicked, this, [this] { SetModalResult(core::mrCancel); });

    if (core::MemIni* ini = agentSettings()) {
        for (const ColumnKey& k : kColumnKeys)
            clientGrid_->setColumnHidden(k.column, !ini->ReadBool(QStringLiteral("ClientDeleteClm"), QLatin1String(k.key), k.visible));
        if (ini->SectionExists(QStringLiteral("ClientDeleteClmWidth"))) {
            clientGrid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
            int position = 0;
            for (int c = 0; c < ccCount; ++c) {
                if (clientGrid_->isColumnHidden(c))
                    continue;
                const int width = ini->ReadInteger(QStringLiteral("ClientDeleteClmWidth"), QStringLiteral("Item%1").arg(position++), 0);
                if (width > 0)
                    clientGrid_->setColumnWidth(c, width);
            }
        }
    } else {
        for (const ColumnKey& k : kColumnKeys)
            clientGrid_->setColumnHidden(k.column, !k.visible);
    }
    clientGrid_->sortByColumn(ccLastName, Qt::AscendingOrder);

    searchTimer_ = new QTimer(this);
    searchTimer_->setSingleShot(true);
    searchTimer_->setInterval(500);
    connect(searchTimer_, &QTimer::timeout, this, [this] { refresh(); });
    for (QLineEdit* e : {edtFirstName, edtLastName, edtSSN, edtGroupName}) {
        connect(e, &QLineEdit::textChanged, this, [this] { searchTimer_->start(); });
        e->installEventFilter(this);
    }
    QHeaderView* header = clientGrid_->horizontalHeader();
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    QMenu* columns = buildColumnMenu();
    connect(header, &QHeaderView::customContextMenuRequested, this,
            [header, columns](const QPoint& pos) { columns->popup(header->mapToGlobal(pos)); });
    connect(icbDeleteBy, &QComboBox::currentIndexChanged, this, [this] {
        searchTimer_->stop();
        applyMode();
        refresh();
    });
    connect(chkClientsInGroup, &QCheckBox::clicked, this, [this] { updateSelectionInfo(); });
    connect(clientGrid_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { updateSelectionInfo(); });
    connect(groupGrid_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { updateSelectionInfo(); });
    applyMode();
    resize(700, 520);
}

TfrmDeleteClient::~TfrmDeleteClient()
{
    core::MemIni* ini = agentSettings();
    if (!ini)
        return;
    for (const ColumnKey& k : kColumnKeys)
        ini->WriteBool(QStringLiteral("ClientDeleteClm"), QLatin1String(k.key), !clientGrid_->isColumnHidden(k.column));
    ini->EraseSection(QStringLiteral("ClientDeleteClmWidth"));
    int position = 0;
    for (int c = 0; c < ccCount; ++c)
        if (!clientGrid_->isColumnHidden(c))
            ini->WriteInteger(QStringLiteral("ClientDeleteClmWidth"), QStringLiteral("Item%1").arg(position++),
                              clientGrid_->columnWidth(c));
}

TClientDeleteAction TfrmDeleteClient::DeleteAction() const
{
    return icbDeleteBy->currentIndex() == 1 ? TClientDeleteAction::cdaGroupName : TClientDeleteAction::cdaClientName;
}

void TfrmDeleteClient::SetDeleteAction(TClientDeleteAction aAction)
{
    icbDeleteBy->setCurrentIndex(aAction == TClientDeleteAction::cdaGroupName ? 1 : 0);
}

bool TfrmDeleteClient::DeleteClientsInGroup() const { return chkClientsInGroup->isChecked(); }

void TfrmDeleteClient::DoShow()
{
    core::TQARNBaseForm::DoShow();
    refresh();
    applyMode();
    core::ui::WidenToShowColumns(this, clientGrid_);
}

bool TfrmDeleteClient::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(watched)) {
        // Enter right after a search text: the search runs first, so that OK acts on what it finds.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && searchTimer_->isActive()) {
            searchTimer_->stop();
            refresh();
        }
        QTableView* shown = DeleteAction() == TClientDeleteAction::cdaClientName ? clientGrid_ : groupGrid_;
        if (MoveViewBySearchKey(shown, static_cast<QKeyEvent*>(event)->key()))
            return true;
    }
    return core::TQARNBaseForm::eventFilter(watched, event);
}

// The header's menu shows and hides the columns that may be left out; the names stay.
QMenu* TfrmDeleteClient::buildColumnMenu()
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("mnuDeleteColumns"));
    for (const ColumnKey& k : kColumnKeys) {
        QAction* item = menu->addAction(clients_->headerData(k.column, Qt::Horizontal).toString());
        item->setCheckable(true);
        connect(item, &QAction::toggled, this, [this, column = k.column](bool on) {
            clientGrid_->setColumnHidden(column, !on);
            core::ui::WidenToShowColumns(this, clientGrid_);
        });
        connect(menu, &QMenu::aboutToShow, item, [this, item, column = k.column] {
            const QSignalBlocker quiet(item);
            item->setChecked(!clientGrid_->isColumnHidden(column));
        });
    }
    return menu;
}

void TfrmDeleteClient::applyMode()
{
    const bool clientMode = DeleteAction() == TClientDeleteAction::cdaClientName;
    clientSearch_->setVisible(clientMode);
    clientGrid_->setVisible(clientMode);
    groupSearch_->setVisible(!clientMode);
    groupGrid_->setVisible(!clientMode);
    countLabel_->setText(clientMode ? QStringLiteral("Selected Client Count") : QStringLiteral("Selected Group Count"));
    clientGrid_->setMinimumHeight(377);
    groupGrid_->setMinimumHeight(353);
    updateSelectionInfo();
}

void TfrmDeleteClient::refresh()
{
    core::TWaitCursor wait;
    if (DeleteAction() == TClientDeleteAction::cdaClientName) {
        static_cast<TStartsWithFilter*>(clientFilter_)
            ->Apply({{ccLastName, edtLastName->text()}, {ccFirstName, edtFirstName->text()}, {ccSSN, edtSSN->text()}});
        if (!FClientsOpen) {
            FClientsOpen = true;
            for (const TClientPickRow& r : LoadDeleteRows(FStore.DBAccess(), FRemoveClientIDs)) {
                QList<QStandardItem*> items;
                auto* id = new QStandardItem();
                id->setData(r.ClientID, Qt::DisplayRole);
                auto* ssn = new QStandardItem(MaskSSN(r.SSN));
                ssn->setData(r.SSN, Qt::UserRole); // searched as stored, shown masked
                auto* key = new QStandardItem();
                key->setData(r.ClientID, Qt::DisplayRole);
                auto* created = new QStandardItem();
                created->setData(r.Created.isZero() ? QVariant() : QVariant(r.Created.toQDateTime()), Qt::DisplayRole);
                auto* updated = new QStandardItem();
                updated->setData(r.Updated.isZero() ? QVariant() : QVariant(r.Updated.toQDateTime()), Qt::DisplayRole);
                items << id << new QStandardItem(r.FirstName) << ssn << new QStandardItem(r.SpouseName) << key
                      << new QStandardItem(r.LastName) << created << updated;
                clients_->appendRow(items);
            }
            updateSelectionInfo();
        }
        setWindowTitle(QStringLiteral("Delete Client File(s) (Delete Client Count: %1)")
                           .arg(QLocale(QLocale::English).toString(clients_->rowCount())));
        focusARow(clientGrid_, ccFirstName, searched({edtLastName, edtFirstName, edtSSN}));
    } else {
        static_cast<TStartsWithFilter*>(groupFilter_)->Apply({{0, edtGroupName->text()}});
        if (!FGroupsOpen) {
            FGroupsOpen = true;
            for (const TGroupPickRow& g : LoadGroupRows(FStore.DBAccess())) {
                auto* date = new QStandardItem();
                date->setData(g.Date.toQDateTime(), Qt::DisplayRole);
                auto* id = new QStandardItem();
                id->setData(g.GroupID, Qt::DisplayRole);
                groups_->appendRow({new QStandardItem(g.Name), date, id});
            }
            updateSelectionInfo();
        }
        setWindowTitle(QStringLiteral("Delete Group of Clients"));
        focusARow(groupGrid_, 0, searched({edtGroupName}));
    }
    btnOK->setEnabled(SelectionCount() > 0);
}

std::vector<int> TfrmDeleteClient::ClientIDs() const
{
    std::vector<int> ids;
    for (const QModelIndex& i : clientGrid_->selectionModel()->selectedRows(ccKey))
        ids.push_back(i.data().toInt());
    return ids;
}

std::vector<int> TfrmDeleteClient::GroupIDs() const
{
    std::vector<int> ids;
    for (const QModelIndex& i : groupGrid_->selectionModel()->selectedRows(2))
        ids.push_back(i.data().toInt());
    return ids;
}

int TfrmDeleteClient::SelectionCount() const
{
    const QTableView* g = DeleteAction() == TClientDeleteAction::cdaClientName ? clientGrid_ : groupGrid_;
    return static_cast<int>(g->selectionModel()->selectedRows().size());
}

QString TfrmDeleteClient::WarningText() const { return lliWarning->isHidden() ? QString() : lliWarning->text(); }

void TfrmDeleteClient::updateSelectionInfo()
{
    const int count = SelectionCount();
    const bool warn = count > 0 && DeleteAction() == TClientDeleteAction::cdaGroupName && chkClientsInGroup->isChecked() &&
                      FStore.AreClientsInGroups(FRemoveClientIDs, GroupIDs());
    lliWarning->setText(
        count < 2 ? QStringLiteral("Note: The \"Active Client File\" is in the selected group but will not be deleted.")
                  : QStringLiteral("Note: The \"Active Client File\" is in one or more of the selected groups but will not be deleted."));
    lliWarning->setVisible(warn);
    count_->setText(QString::number(count));
    btnOK->setEnabled(count > 0);
}

} // namespace qarn::clients
