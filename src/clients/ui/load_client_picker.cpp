#include "clients/ui/load_client_picker.h"

#include "clients/employer_store.h"
#include "clients/ui/grid_find_panel.h"
#include "clients/ui/search_field_keys.h"
#include "core/errors.h"
#include "core/ini_text_escape.h"
#include "core/mem_ini.h"
#include "core/string_list.h"
#include "core/ui/dialog_buttons.h"
#include "core/ui/fitted_columns.h"
#include "core/ui/menu_alignment.h"
#include "core/ui/wait_cursor.h"
#include "settings/config_registry.h"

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
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace qarn::clients {

namespace {

const QString kSection = QStringLiteral("TfrmLoadClient");
const QString kColumnSection = QStringLiteral("LoadClientColumn");
const QString kLayoutKey = QStringLiteral("tvwClients_%1").arg(TClientRowsModel::colCount);

struct OptionalColumn {
    int column;
    const char* menu;
    const char* key;
    bool visible;
};
// The columns the adviser shows and hides; Created has a key but no menu item.
const OptionalColumn kOptional[] = {
    {TClientRowsModel::colClientID, "&QARN ID", "QARNIDVisible", true},
    {TClientRowsModel::colSpouseName, "Spouse's &Name", "SpouseNameVisible", true},
    {TClientRowsModel::colAddress, "&Address", "AddressVisible", false},
    {TClientRowsModel::colCity, "&City", "CityVisible", false},
    {TClientRowsModel::colState, "&State", "StateVisible", false},
    {TClientRowsModel::colZip, "&Zip Code", "ZipVisible", false},
    {TClientRowsModel::colHomePhone, "&Home Phone", "HomePhoneVisible", false},
    {TClientRowsModel::colCellPhone, "Cell &Phone", "CellPhoneVisible", false},
    {TClientRowsModel::colLastUpdated, "&Last Updated", "LastUpdatedVisible", true},
    {TClientRowsModel::colCreated, nullptr, "CreatedVisible", false},
};

core::MemIni* pickerAgentSettings()
{
    settings::TConfig* config = settings::Config();
    return config ? &config->INIFile() : nullptr;
}

} // namespace

void TClientRowsModel::SetRows(std::vector<TClientPickRow> aRows)
{
    beginResetModel();
    rows_ = std::move(aRows);
    endResetModel();
}

QVariant TClientRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::UserRole))
        return {};
    const TClientPickRow& r = Row(index.row());
    switch (index.column()) {
    case colClientID: return r.ClientID;
    case colFirstName: return r.FirstName;
    case colLastName: return r.LastName;
    case colSpouseName: return r.SpouseName;
    case colAddress: return r.Address;
    case colCity: return r.City;
    case colState: return r.State;
    case colZip: return r.Zip;
    case colHomePhone: return r.HomePhone;
    case colCellPhone: return r.MobilePhone;
    case colLastUpdated: return r.Updated.isZero() ? QVariant() : QVariant(r.Updated.toQDateTime());
    case colCreated: return r.Created.isZero() ? QVariant() : QVariant(r.Created.toQDateTime());
    default: return {};
    }
}

QVariant TClientRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char* captions[] = {"QARN ID", "First Name", "Last Name",  "Spouse Name", "Address",      "City",
                                     "State",   "Zip Code",   "Home Phone", "Cell Phone",  "Last Updated", ""};
    return section >= 0 && section < colCount ? QString::fromLatin1(captions[section]) : QString();
}

void TNameFilterModel::SetSearch(const QString& aLast, const QString& aFirst)
{
    last_ = aLast.trimmed();
    first_ = aFirst.trimmed();
    invalidateFilter();
}

void TNameFilterModel::SetFind(TFindPanelSearch aFind, std::vector<int> aColumns)
{
    find_ = std::move(aFind);
    findColumns_ = std::move(aColumns);
    invalidateFilter();
}

bool TNameFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    const auto* m = static_cast<const TClientRowsModel*>(sourceModel());
    const TClientPickRow& r = m->Row(sourceRow);
    if (!StartsWithSearch(r.LastName, last_) || !StartsWithSearch(r.FirstName, first_))
        return false;
    if (find_.IsEmpty())
        return true;
    QStringList cells;
    for (int column = 0; column < TClientRowsModel::colCount; ++column) {
        const bool shown = std::find(findColumns_.begin(), findColumns_.end(), column) != findColumns_.end();
        cells << (shown ? m->data(m->index(sourceRow, column), Qt::DisplayRole).toString() : QString());
    }
    return find_.Matches(cells);
}

bool TNameFilterModel::lessThan(const QModelIndex& aLeft, const QModelIndex& aRight) const
{
    // The name columns straight from the rows: sorting ten thousand clients through display
    // variants is what made each keystroke slow.
    const auto* m = static_cast<const TClientRowsModel*>(sourceModel());
    const TClientPickRow& l = m->Row(aLeft.row());
    const TClientPickRow& r = m->Row(aRight.row());
    switch (aLeft.column()) {
    case TClientRowsModel::colClientID: return l.ClientID < r.ClientID;
    case TClientRowsModel::colFirstName: return l.FirstName.compare(r.FirstName, Qt::CaseInsensitive) < 0;
    case TClientRowsModel::colLastName: return l.LastName.compare(r.LastName, Qt::CaseInsensitive) < 0;
    case TClientRowsModel::colSpouseName: return l.SpouseName.compare(r.SpouseName, Qt::CaseInsensitive) < 0;
    case TClientRowsModel::colLastUpdated: return l.Updated.serial() < r.Updated.serial();
    case TClientRowsModel::colCreated: return l.Created.serial() < r.Created.serial();
    default: return QSortFilterProxyModel::lessThan(aLeft, aRight);
    }
}

TfrmLoadClient::TfrmLoadClient(db::TDBAccess& aDB, QWidget* aOwner) : TQARNBaseLoadForm(aOwner, Qt::Tool), FDB(aDB)
{
    ++FLoading;
    setObjectName(QStringLiteral("frmLoadClient"));
    setWindowTitle(QStringLiteral("Load Client File"));
    auto* layout = new QVBoxLayout(this);
    auto* filters = new QHBoxLayout();
    imgGroups = new QComboBox(this);
    imgGroups->setObjectName(QStringLiteral("imgGroups"));
    imgEmployers = new QComboBox(this);
    imgEmployers->setObjectName(QStringLiteral("imgEmployers"));
    auto* groupsLabel = new QLabel(QStringLiteral("&Group Name"), this);
    groupsLabel->setBuddy(imgGroups);
    auto* employersLabel = new QLabel(QStringLiteral("&Employer Name"), this);
    employersLabel->setBuddy(imgEmployers);
    filters->addWidget(groupsLabel);
    filters->addWidget(imgGroups, 1);
    filters->addWidget(employersLabel);
    filters->addWidget(imgEmployers, 1);
    btnConfig = new QToolButton(this);
    btnConfig->setObjectName(QStringLiteral("btnConfig"));
    btnConfig->setIcon(core::ProgramIcon(QStringLiteral("CONFIG_32"), QStyle::SP_FileDialogDetailedView, this));
    btnConfig->setIconSize(QSize(32, 32));
    btnConfig->setToolButtonStyle(Qt::ToolButtonIconOnly);
    btnConfig->setToolTip(QStringLiteral("Columns"));
    btnConfig->setAccessibleName(QStringLiteral("Columns"));
    btnConfig->setAutoRaise(true);
    btnConfig->setPopupMode(QToolButton::InstantPopup);
    filters->addWidget(btnConfig);
    layout->addLayout(filters);
    auto* search = new QHBoxLayout();
    edtLastName = new QLineEdit(this);
    edtLastName->setObjectName(QStringLiteral("edtLastName"));
    edtFirstName = new QLineEdit(this);
    edtFirstName->setObjectName(QStringLiteral("edtFirstName"));
    auto* lastLabel = new QLabel(QStringLiteral("&Last Name"), this);
    lastLabel->setBuddy(edtLastName);
    auto* firstLabel = new QLabel(QStringLiteral("&First Name"), this);
    firstLabel->setBuddy(edtFirstName);
    search->addWidget(lastLabel);
    search->addWidget(edtLastName, 1);
    search->addWidget(firstLabel);
    search->addWidget(edtFirstName, 1);
    layout->addLayout(search);

    rows_ = new TClientRowsModel(this);
    filter_ = new TNameFilterModel(this);
    filter_->setSourceModel(rows_);
    filter_->setSortCaseSensitivity(Qt::CaseInsensitive);
    // The find panel shows above the grid and comes before it in the Tab order.
    findPanel_ = new TGridFindPanel(this);
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("tvwClients"));
    grid_->setModel(filter_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSortingEnabled(true);
    grid_->verticalHeader()->hide();
    core::ui::KeepColumnsFitted(grid_); // names whole; with many columns shown the grid scrolls
    layout->addWidget(findPanel_);
    connect(findPanel_, &TGridFindPanel::applyRequested, this, [this] { ApplyFindPanel(); });
    connect(findPanel_, &TGridFindPanel::closed, this, [this] { grid_->setFocus(); });
    layout->addWidget(grid_, 1);
    grid_->installEventFilter(this);

    auto* footer = new QHBoxLayout();
    footer->addWidget(new QLabel(QStringLiteral("Click on the grid and press \"Ctrl-F\" to activate the extended search tool."), this), 1);
    layout->addLayout(footer);
    const core::TDialogButtonRow buttons = core::AddDialogButtonRow(this, footer);
    btnOK = buttons.accept;
    connect(btnOK, &QPushButton::clicked, this, [this] {
        const QModelIndex current = grid_->currentIndex();
        if (!current.isValid())
            return;
        FClientID = rows_->Row(filter_->mapToSource(current).row()).ClientID;
        SetModalResult(core::mrOk);
    });
    connect(buttons.cancel, &QPushButton::clicked, this, [this] { SetModalResult(core::mrCancel); });
    connect(grid_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            btnOK->click();
    });

    // Columns menu and the stored choices.
    core::MemIni* ini = pickerAgentSettings();
    auto* menu = new QMenu(btnConfig);
    menu->addSection(QStringLiteral("Columns"));
    for (const OptionalColumn& c : kOptional) {
        const bool visible = ini ? ini->ReadBool(kColumnSection, QLatin1String(c.key), c.visible) : c.visible;
        auto* item = new QAction(c.menu ? QString::fromUtf8(c.menu) : QString(), this);
        item->setCheckable(true);
        item->setChecked(visible);
        item->setData(c.column);
        columnItems_.push_back(item);
        if (c.menu) {
            menu->addAction(item);
            connect(item, &QAction::toggled, this, [this] { applyColumnVisibility(); });
        }
    }
    menu->addSection(QStringLiteral("Config"));
    persistSorting_ = menu->addAction(QStringLiteral("Persist Column Sorting"));
    persistFiltering_ = menu->addAction(QStringLiteral("Persist Column Filtering"));
    persistSorting_->setCheckable(true);
    persistFiltering_->setCheckable(true);
    persistSorting_->setChecked(!ini || ini->ReadBool(kSection, QStringLiteral("PersistColumnSorting"), true));
    persistFiltering_->setChecked(!ini || ini->ReadBool(kSection, QStringLiteral("PersistColumnFilterig"), true));
    btnConfig->setMenu(menu);
    core::AlignMenuRightUnder(btnConfig, menu);
    int sortColumn = TClientRowsModel::colLastName;
    Qt::SortOrder order = Qt::AscendingOrder;
    if (ini && (persistSorting_->isChecked() || persistFiltering_->isChecked())) {
        const QStringList stored = core::URLDecodeText(ini->ReadString(kSection, kLayoutKey, QString())).split(QLatin1Char('\n'));
        if (stored.size() == 4) {
            if (persistSorting_->isChecked()) {
                sortColumn = std::clamp(stored[0].toInt(), 0, TClientRowsModel::colCount - 1);
                order = stored[1] == QLatin1String("1") ? Qt::DescendingOrder : Qt::AscendingOrder;
            }
            if (persistFiltering_->isChecked()) {
                edtLastName->setText(stored[2]);
                edtFirstName->setText(stored[3]);
            }
        }
    }
    grid_->sortByColumn(sortColumn, order);
    applyColumnVisibility();
    if (ini)
        findPanel_->LoadRecentSearches(*ini, kSection);

    for (QLineEdit* e : {edtLastName, edtFirstName}) {
        connect(e, &QLineEdit::textChanged, this, [this] {
            if (!FLoading)
                applyNameFilter();
        });
        e->installEventFilter(this);
    }
    for (QComboBox* c : {imgGroups, imgEmployers})
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            if (!FLoading)
                LoadClientRows();
        });
    connect(grid_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { updateCaption(); });
    fillFilterLists();
    filter_->SetSearch(edtLastName->text(), edtFirstName->text());
    --FLoading;
    edtLastName->setFocus();
    resize(720, 520);
}

TfrmLoadClient::~TfrmLoadClient()
{
    core::MemIni* ini = pickerAgentSettings();
    if (!ini)
        return;
    ini->EraseSection(kSection);
    ini->WriteBool(kSection, QStringLiteral("PersistColumnSorting"), persistSorting_->isChecked());
    ini->WriteBool(kSection, QStringLiteral("PersistColumnFilterig"), persistFiltering_->isChecked());
    if (persistSorting_->isChecked() || persistFiltering_->isChecked()) {
        const QHeaderView* h = grid_->horizontalHeader();
        const QStringList stored{QString::number(h->sortIndicatorSection()),
                                 h->sortIndicatorOrder() == Qt::DescendingOrder ? QStringLiteral("1") : QStringLiteral("0"),
                                 edtLastName->text().trimmed(), edtFirstName->text().trimmed()};
        ini->WriteString(kSection, kLayoutKey, core::URLEncodeText(stored.join(QLatin1Char('\n'))));
    }
    for (std::size_t i = 0; i < columnItems_.size(); ++i)
        ini->WriteBool(kColumnSection, QLatin1String(kOptional[i].key), columnItems_[i]->isChecked());
    findPanel_->SaveRecentSearches(*ini, kSection);
}

void TfrmLoadClient::ShowFindPanel() { findPanel_->ShowPanel(); }

const QStringList& TfrmLoadClient::RecentSearches() const { return findPanel_->RecentSearches(); }

bool TfrmLoadClient::FindPanelShown() const { return findPanel_->Shown(); }

void TfrmLoadClient::SetFindText(const QString& aText) { findPanel_->SetText(aText); }

void TfrmLoadClient::ApplyFindPanel()
{
    std::vector<int> shown;
    QStringList captions;
    for (int c = 0; c < TClientRowsModel::colCount; ++c) {
        captions << rows_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        if (!grid_->isColumnHidden(c))
            shown.push_back(c);
    }
    filter_->SetFind(findPanel_->Search(captions), std::move(shown));
    if (filter_->rowCount() > 0 && !grid_->selectionModel()->hasSelection())
        grid_->selectRow(0);
    updateCaption();
}

void TfrmLoadClient::fillFilterLists()
{
    ++FLoading;
    imgGroups->clear();
    imgGroups->addItem(QStringLiteral("(All Groups)"), -1);
    for (const TGroupPickRow& g : LoadGroupRows(FDB))
        imgGroups->addItem(QStringLiteral("%1 [%2]").arg(g.Name, QLocale().toString(g.Date.toQDateTime(), QLocale::ShortFormat)),
                           g.GroupID);
    imgGroups->setCurrentIndex(0);
    imgEmployers->clear();
    imgEmployers->addItem(QStringLiteral("(All Employers)"), -1);
    core::StringList names;
    TdmEmployer(FDB).GetEmployerNames(names, true);
    std::vector<std::pair<QString, int>> sorted;
    for (int i = 0; i < names.Count(); ++i)
        sorted.emplace_back(names[i], static_cast<int>(reinterpret_cast<std::intptr_t>(names.Objects(i))));
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first.compare(b.first, Qt::CaseInsensitive) < 0; });
    for (const auto& [name, id] : sorted)
        imgEmployers->addItem(name, id);
    imgEmployers->setCurrentIndex(0);
    --FLoading;
}

void TfrmLoadClient::DoShow()
{
    TQARNBaseLoadForm::DoShow();
    // A name kept from the last opening stands selected: what is typed replaces it.
    edtLastName->selectAll();
    LoadClientRows();
    core::ui::WidenToShowColumns(this, grid_);
}

void TfrmLoadClient::LoadClientRows()
{
    int refocus = FClientID;
    if (const QModelIndex current = grid_->currentIndex(); current.isValid())
        refocus = rows_->Row(filter_->mapToSource(current).row()).ClientID;
    {
        core::TWaitCursor wait;
        rows_->SetRows(clients::LoadClientRows(FDB, imgGroups->currentData().toInt(), imgEmployers->currentData().toInt()));
    }
    focusClient(refocus);
    updateCaption();
}

void TfrmLoadClient::focusClient(int aClientID)
{
    int target = filter_->rowCount() > 0 ? 0 : -1;
    for (int i = 0; i < filter_->rowCount(); ++i)
        if (filter_->index(i, 0).data().toInt() == aClientID) {
            target = i;
            break;
        }
    if (target >= 0)
        grid_->selectRow(target);
}

void TfrmLoadClient::applyNameFilter()
{
    filter_->SetSearch(edtLastName->text(), edtFirstName->text());
    if (filter_->rowCount() > 0 && !grid_->selectionModel()->hasSelection())
        grid_->selectRow(0);
    updateCaption();
}

void TfrmLoadClient::updateCaption()
{
    setWindowTitle(QStringLiteral("Load Client (Client Count: %1)").arg(QLocale(QLocale::English).toString(rows_->rowCount())));
    btnOK->setEnabled(grid_->selectionModel()->hasSelection());
}

void TfrmLoadClient::applyColumnVisibility()
{
    for (QAction* item : columnItems_)
        grid_->setColumnHidden(item->data().toInt(), !item->isChecked());
    if (isVisible())
        core::ui::WidenToShowColumns(this, grid_);
}

int TfrmLoadClient::GetClientID() const
{
    const auto selected = grid_->selectionModel()->selectedRows();
    if (selected.size() != 1)
        throw core::EQARNError(QStringLiteral("unable to get single id when %1 selected").arg(selected.size()));
    return rows_->Row(filter_->mapToSource(selected.front()).row()).ClientID;
}

std::vector<int> TfrmLoadClient::ClientIDs() const
{
    std::vector<int> ids;
    for (const QModelIndex& i : grid_->selectionModel()->selectedRows())
        ids.push_back(rows_->Row(filter_->mapToSource(i).row()).ClientID);
    return ids;
}

bool TfrmLoadClient::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F && (key->modifiers() & Qt::ControlModifier)) {
            ShowFindPanel();
            return true;
        }
        if (key->key() == Qt::Key_Escape && FindPanelShown()) {
            findPanel_->ClosePanel();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && (watched == edtLastName || watched == edtFirstName) &&
        MoveViewBySearchKey(grid_, static_cast<QKeyEvent*>(event)->key()))
        return true;
    return TQARNBaseLoadForm::eventFilter(watched, event);
}

} // namespace qarn::clients
