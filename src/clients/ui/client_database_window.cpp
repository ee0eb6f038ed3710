#include "clients/ui/client_database_window.h"

#include "clients/client_custom_fields.h"
#include "clients/client_data_store.h"
#include "clients/client_word_lists.h"
#include "clients/text_column_widths.h"
#include "clients/ui/data_set_component.h"
#include "clients/ui/grid_find_panel.h"
#include "clients/ui/new_group_dialog.h"
#include "clients/word_list_ids.h"
#include "core/clock.h"
#include "core/date_time.h"
#include "core/errors.h"
#include "core/ini_text_escape.h"
#include "core/reporter.h"
#include "core/states.h"
#include "core/text_helpers.h"
#include "core/text_literal.h"
#include "core/ui/column_text_limit.h"
#include "core/ui/help_context.h"
#include "core/ui/menu_check_items.h"
#include "core/ui/modal_background.h"
#include "core/ui/modal_result.h"
#include "core/ui/nullable_date_edit.h"
#include "core/ui/ui_queue.h"
#include "db/db_access.h"
#include "db/stored/word_list_classes.h"
#include "platform/report/data_pipeline.h"
#include "reports/report_catalogue.h"
#include "settings/config_registry.h"
#include "settings/ui/grid_export.h"
#include "settings/ui/setup_editor.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qarn::clients {
namespace {

using db::TDataSetState;
using db::TDBDataset;

using qarn::core::S;

const QString kGridSection = S("frmChildDataBase.tblvwData.Columns");
const QString kFormSection = S("TfrmChildDataBase");
const QStringList kDefaultColumns = {S("LastName"), S("FirstName"), S("SpouseName"), S("Address")};

bool editing(const TDBDataset& ds) { return ds.State() == TDataSetState::dsEdit || ds.State() == TDataSetState::dsInsert; }

core::MemIni* agentIni()
{
    settings::TConfig* config = settings::Config();
    return config ? &config->INIFile() : nullptr;
}

db::stored::TBaseWords* wordList(const QString& aName)
{
    RegisterClientWordLists();
    try {
        return db::stored::WordTypesMgr().GetWordList(aName);
    } catch (const core::EQARNError&) {
        return nullptr; // a database without the list's table shows no words
    }
}

// A picture of the program's resources; the style's standard one when the program has none.
QIcon resourceIcon(const char* name, QStyle::StandardPixmap fallback)
{
    QIcon icon(QStringLiteral(":/images/") + QString::fromLatin1(name));
    if (!icon.availableSizes().isEmpty())
        return icon;
    return QApplication::style()->standardIcon(fallback);
}

// The date editors show an empty date as a blank at their lowest date.
QDate nullDate() { return QDate(1800, 1, 1); }

void setDateEditor(QDateEdit* e, const db::TDBField& f)
{
    QSignalBlocker block(e);
    e->setDate(f.IsNull() ? e->minimumDate() : f.AsDateTime().toQDate());
}

// Whether the logged-in agent may see whole social security numbers (agents with admin rights).
bool agentSeesFullSSN(db::TDBAccess& aDB)
{
    if (!dmMasterExists())
        return false;
    try {
        auto tx = aDB.CreateTransaction(true);
        auto cur = aDB.CreateCursor(tx.get(), S("select AdminRights from AgentInfo where Agent_Id=:id"));
        cur->ParamByName(S("id")).SetAsInteger(dmMaster().AgentID());
        cur->First();
        const bool admin = !cur->Eof() && cur->FieldByName(S("AdminRights")).AsString() == S("T");
        cur->Close();
        tx->Commit();
        return admin;
    } catch (const core::EQARNError&) {
        return false;
    }
}

} // namespace

// ---------------------------------------------------------------------------- grid model

void TClientGridModel::SetFields(const QStringList& aFields)
{
    beginResetModel();
    FFields = aFields;
    endResetModel();
}

int TClientGridModel::FieldColumn(const QString& aField) const
{
    for (int i = 0; i < FFields.size(); ++i)
        if (FFields[i].compare(aField, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int TClientGridModel::ClientID(int aRow) const
{
    const TDBDataset& ds = FDM.dsqClients();
    const int idx = ds.FieldIndex(S("Client_Id"));
    if (!ds.Active() || idx < 0 || aRow < 0 || aRow >= ds.RecordCount())
        return 0;
    return ds.RowValue(aRow, idx).AsInteger();
}

void TClientGridModel::Reload()
{
    beginResetModel();
    endResetModel();
}

void TClientGridModel::RowChanged(int aRow)
{
    if (aRow >= 0 && aRow < rowCount() && !FFields.isEmpty())
        emit dataChanged(index(aRow, 0), index(aRow, columnCount() - 1));
}

int TClientGridModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !FDM.dsqClients().Active())
        return 0;
    return FDM.dsqClients().RecordCount();
}

QVariant TClientGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return FDM.DisplayText(index.row(), FFields.at(index.column()));
    if (role == Qt::UserRole)
        return ClientID(index.row());
    return {};
}

QVariant TClientGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < FFields.size())
        return FDM.FieldLabel(FFields[section]);
    return {};
}

Qt::ItemFlags TClientGridModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && FEditable && !FDM.FieldReadOnly(FFields.at(index.column())))
        f |= Qt::ItemIsEditable;
    return f;
}

bool TClientGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    TDBDataset& ds = FDM.dsqClients();
    if (ds.RecNo() != index.row()) {
        if (!FDM.PostClient())
            return false;
        ds.MoveTo(index.row());
    }
    const QString field = FFields.at(index.column());
    if (ds.FieldByName(field).AsString() == value.toString())
        return true;
    core::RunReportingErrors(S("Database"), [&] {
        if (!editing(ds))
            ds.Edit();
        ds.FieldByName(field).SetAsString(value.toString());
        FDM.PostClient();
    });
    RowChanged(index.row());
    return true;
}

void TClientFilterModel::SetFilter(const std::vector<int>* aIDs)
{
    FFiltering = aIDs != nullptr;
    FIDs = aIDs ? std::set<int>(aIDs->begin(), aIDs->end()) : std::set<int>();
    invalidateFilter();
}

void TClientFilterModel::SetFind(TFindPanelSearch aFind, std::vector<int> aColumns)
{
    FFind = std::move(aFind);
    FFindColumns = std::move(aColumns);
    invalidateFilter();
}

bool TClientFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    const auto* model = static_cast<const TClientGridModel*>(sourceModel());
    if (FFiltering && FIDs.count(model->ClientID(sourceRow)) == 0)
        return false;
    if (FFind.IsEmpty())
        return true;
    QStringList cells;
    for (int column = 0; column < model->columnCount(); ++column) {
        const bool shown = std::find(FFindColumns.begin(), FFindColumns.end(), column) != FFindColumns.end();
        cells << (shown ? model->data(model->index(sourceRow, column), Qt::DisplayRole).toString() : QString());
    }
    return FFind.Matches(cells);
}

bool TClientFilterModel::lessThan(const QModelIndex& aLeft, const QModelIndex& aRight) const
{
    const QString a = aLeft.data().toString(), b = aRight.data().toString();
    bool okA = false, okB = false;
    const double na = a.toDouble(&okA), nb = b.toDouble(&okB);
    if (okA && okB)
        return na < nb;
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

// ---------------------------------------------------------------------------- word check combo

TWordCheckCombo::TWordCheckCombo(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    FButton = new QToolButton(this);
    FButton->setPopupMode(QToolButton::InstantPopup);
    FButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    FButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    FMenu = new QMenu(this);
    FButton->setMenu(FMenu);
    FEdit = new QToolButton(this);
    FEdit->setText(S("..."));
    FEdit->setToolTip(S("Edit the word list"));
    layout->addWidget(FButton, 1);
    layout->addWidget(FEdit);
    updateText();
}

void TWordCheckCombo::SetWords(const db::stored::TBaseWords* aWords)
{
    const std::vector<int> keep = CheckedIDs();
    FMenu->clear();
    if (aWords)
        for (int i = 0; i < aWords->Count(); ++i) {
            QAction* a = FMenu->addAction(aWords->Items(i).Word());
            a->setCheckable(true);
            a->setData(aWords->Items(i).ID());
            connect(a, &QAction::toggled, this, [this] {
                updateText();
                emit checksChanged();
            });
        }
    QSignalBlocker block(this);
    SetCheckedIDs(keep);
}

void TWordCheckCombo::SetCheckedIDs(const std::vector<int>& aIDs)
{
    const QSignalBlocker block(this);
    for (QAction* a : FMenu->actions()) {
        const QSignalBlocker b(a);
        a->setChecked(std::find(aIDs.begin(), aIDs.end(), a->data().toInt()) != aIDs.end());
    }
    updateText();
}

std::vector<int> TWordCheckCombo::CheckedIDs() const
{
    std::vector<int> ids;
    for (QAction* a : FMenu->actions())
        if (a->isChecked())
            ids.push_back(a->data().toInt());
    return ids;
}

void TWordCheckCombo::SetItemChecked(int aID, bool aChecked)
{
    for (QAction* a : FMenu->actions())
        if (a->data().toInt() == aID)
            a->setChecked(aChecked);
}

QString TWordCheckCombo::Text() const { return FButton->text(); }

void TWordCheckCombo::updateText()
{
    QStringList words;
    for (QAction* a : FMenu->actions())
        if (a->isChecked())
            words << a->text();
    FButton->setText(words.isEmpty() ? S("None selected") : words.join(S("; ")));
}

// ---------------------------------------------------------------------------- window

TfrmChildDataBase::TfrmChildDataBase(db::TDBAccess& aDB, QWidget* aOwner) : TCalculateForm(ChildDataBaseClass(), aOwner), FDB(aDB)
{
    setObjectName(S("frmChildDataBase"));
    FdmDatabase = std::make_unique<TdmDatabase>(aDB);
    FdmDatabase->FullSSNAllowed = agentSeesFullSSN(aDB);
    // The module's data sets in the object tree, where the debug window finds them.
    auto* module = new QObject(this);
    module->setObjectName(S("dmDatabase"));
    const std::pair<const char*, db::TDBDataset*> dataSets[] = {
        {"dsqClients", &FdmDatabase->dsqClients()},
        {"dsqClientNotes", &FdmDatabase->dsqClientNotes()},
        {"dsqStatusTypes", &FdmDatabase->dsqStatusTypes()},
        {"dsqDBClient", &FdmDatabase->GetCSDataset(TClientSpouse::csClient)},
        {"dsqDBSpouse", &FdmDatabase->GetCSDataset(TClientSpouse::csSpouse)},
        {"dsqDBPerson", &FdmDatabase->dsqDBPerson()},
    };
    for (const auto& [name, ds] : dataSets)
        new TDataSetComponent(*ds, QString::fromLatin1(name), module);
    FModel = new TClientGridModel(*FdmDatabase, this);
    FFilter = new TClientFilterModel(this);
    FFilter->setSourceModel(FModel);
    buildUi();
    loadGridSettings();
    if (core::MemIni* ini = agentIni())
        FFindPanel->LoadRecentSearches(*ini, S("TfrmChildDataBase"));
    LoadWordLists();
    createCustomEditors();
    FdmDatabase->OnCustomFieldsChanged = [this] { FModel->Reload(); };
    core::SetHelpContext(this, 1026);
    core::SetHelpContext(grdData, 56600);
}

TfrmChildDataBase::~TfrmChildDataBase()
{
    if (core::MemIni* ini = agentIni())
        FFindPanel->SaveRecentSearches(*ini, S("TfrmChildDataBase"));
    saveGridSettings();
    FdmDatabase->Save();
    // The frames and the grid read the data module: they go before it does.
    for (TCustomDatabaseFrame* f : FCustomEditors)
        delete f;
    grdData->setModel(nullptr);
    delete FFilter;
    delete FModel;
}

void TfrmChildDataBase::buildUi()
{
    auto* layout = new QVBoxLayout(ClientArea());
    layout->setContentsMargins(4, 4, 4, 4);

    auto* bar = new QToolBar(ClientArea());
    bar->setObjectName(S("tbDatabase"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    FGroupMenu = new QMenu(S("Filter by Group"), this);
    FGroupMenu->setObjectName(S("mnuFilterByGroup"));
    FEmployerMenu = new QMenu(S("Filter by Employer"), this);
    FEmployerMenu->setObjectName(S("mnuFilterByEmployer"));
    actNoGroupFilter = FGroupMenu->addAction(S("Do not Filter by Group"));
    actNoEmployerFilter = FEmployerMenu->addAction(S("Do not Filter by Employer"));
    for (QAction* a : {actNoGroupFilter, actNoEmployerFilter}) {
        a->setCheckable(true);
        a->setChecked(true);
        a->setData(0);
    }
    // In the main window the bar shows as a ribbon tab of its own.
    bar->setProperty("qarnRibbonTab", S("Database"));
    bar->setProperty("qarnRibbonGroups", S("Filters|Groups"));
    auto addMenuButton = [&](QMenu* menu, const QIcon& icon) {
        QAction* a = menu->menuAction();
        a->setIcon(icon);
        bar->addAction(a);
        if (auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(a)))
            b->setPopupMode(QToolButton::InstantPopup);
    };
    addMenuButton(FGroupMenu, resourceIcon("GROUP_FILTER_32", QStyle::SP_DirIcon));
    addMenuButton(FEmployerMenu, resourceIcon("EMPLOYER_FILTER_32", QStyle::SP_ComputerIcon));
    connect(FGroupMenu, &QMenu::aboutToShow, this, [this] { FillFilterMenus(); });
    connect(FEmployerMenu, &QMenu::aboutToShow, this, [this] { FillFilterMenus(); });
    for (QMenu* menu : {FGroupMenu, FEmployerMenu})
        core::KeepMenuOpenOnCheckItems(menu);
    for (QMenu* menu : {FGroupMenu, FEmployerMenu})
        connect(menu, &QMenu::triggered, this, [this, menu](QAction* clicked) {
            QAction* noFilter = menu == FGroupMenu ? actNoGroupFilter : actNoEmployerFilter;
            const QList<QAction*> items = menu->actions();
            if (clicked == noFilter) {
                for (QAction* a : items)
                    if (a->isCheckable())
                        a->setChecked(a->data().toInt() == 0);
            } else {
                bool any = false;
                for (QAction* a : items)
                    if (a != noFilter && a->isCheckable() && a->isChecked())
                        any = true;
                noFilter->setChecked(!any);
            }
            ApplyClientFilters();
        });
    actClearFilters = bar->addAction(resourceIcon("FILTER_REMOVE_32", QStyle::SP_DialogResetButton), S("Clear Filters"), this,
                                     [this] { ClearClientFilters(); });
    actClearFilters->setEnabled(false);
    bar->addSeparator();
    actCreateGroup = bar->addAction(resourceIcon("GROUP_ADD_32", QStyle::SP_FileDialogNewFolder), S("Create Group"), this,
                                    [this] { CreateGroupFromShown(); });
    layout->addWidget(bar);

    auto* splitter = new QSplitter(Qt::Vertical, ClientArea());
    auto* top = new QWidget(splitter);
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    FFindPanel = new TGridFindPanel(top);
    topLayout->addWidget(FFindPanel);
    connect(FFindPanel, &TGridFindPanel::applyRequested, this, [this] { ApplyFindPanel(); });
    grdData = new QTableView(top);
    grdData->setObjectName(S("grdData"));
    grdData->installEventFilter(this);
    connect(FFindPanel, &TGridFindPanel::closed, grdData, [this] { grdData->setFocus(); });
    // Ctrl+F anywhere in the window, the detail editors too, opens the grid's find panel.
    auto* find = new QShortcut(QKeySequence::Find, this, this, [this] { ShowFindPanel(); });
    find->setContext(Qt::WidgetWithChildrenShortcut);
    grdData->setModel(FFilter);
    grdData->setSortingEnabled(true);
    grdData->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdData->setSelectionMode(QAbstractItemView::SingleSelection);
    grdData->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdData->setContextMenuPolicy(Qt::CustomContextMenu);
    grdData->setWordWrap(true);
    grdData->verticalHeader()->hide();
    grdData->horizontalHeader()->setSectionsMovable(true);
    grdData->horizontalHeader()->setStretchLastSection(true);
    topLayout->addWidget(grdData, 1);
    lblRecordCount = new QLabel(top);
    lblRecordCount->setObjectName(S("lblRecordCount"));
    topLayout->addWidget(lblRecordCount);
    connect(grdData, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QMenu* menu = BuildGridMenu();
        menu->exec(grdData->viewport()->mapToGlobal(pos));
        menu->deleteLater();
    });
    connect(grdData->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { gridCurrentChanged(); });
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(FFilter, signal, this, [this] { updateRecordCount(); });
    connect(FFilter, &QAbstractItemModel::modelReset, this, [this] { updateRecordCount(); });
    connect(FFilter, &QAbstractItemModel::layoutChanged, this, [this] { updateRecordCount(); });

    FBottomTabs = new QTabWidget(splitter);
    FBottomTabs->setObjectName(S("tabBottom"));
    FBottomTabs->addTab(buildDetails(), S("Client Details"));
    FBottomTabs->addTab(buildNotes(), S("Quick Notes"));
    splitter->addWidget(top);
    splitter->addWidget(FBottomTabs);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    layout->addWidget(splitter, 1);

    tmrCustomEditors = new QTimer(this);
    tmrCustomEditors->setInterval(500);
    tmrCustomEditors->setSingleShot(true);
    connect(tmrCustomEditors, &QTimer::timeout, this, [this] {
        for (TCustomDatabaseFrame* f : FCustomEditors) {
            core::RunReportingErrors(S("Database"), [f] { f->UpdateDisplay(); });
            FBottomTabs->setTabEnabled(FBottomTabs->indexOf(f->Tab()), true);
        }
    });
}

QWidget* TfrmChildDataBase::buildDetails()
{
    auto* page = new QWidget(this);
    auto* row = new QHBoxLayout(page);

    auto* file = new QGroupBox(page);
    auto* form = new QFormLayout(file);
    auto line = [&](const char* caption, int maxLen, const char* field) {
        auto* e = new QLineEdit(file);
        e->setMaxLength(maxLen);
        core::ui::LimitToColumn(e, kClientTextBytes);
        e->setObjectName(QStringLiteral("edt") + QString::fromLatin1(field));
        connect(e, &QLineEdit::editingFinished, this, [this, e, f = QString::fromLatin1(field)] {
            if (FLoading == 0)
                setClientField(f, e->text());
        });
        form->addRow(QString::fromLatin1(caption), e);
        return e;
    };
    edtLastName = line("Family Name", 25, "LastName");
    edtFirstName = line("Client Name", 25, "FirstName");
    chkHasSpouse = new QCheckBox(S("Has Spouse"), file);
    chkHasSpouse->setObjectName(S("chkHasSpouse"));
    form->addRow(QString(), chkHasSpouse);
    edtSpouseName = line("Spouse's Name", 25, "SpouseName");
    memAddress = new QPlainTextEdit(file);
    memAddress->setObjectName(S("memAddress"));
    memAddress->setFixedHeight(memAddress->fontMetrics().lineSpacing() * 2 + 12);
    memAddress->installEventFilter(this);
    core::ui::LimitToColumn(memAddress, kClientTextBytes);
    form->addRow(S("Address"), memAddress);
    edtCity = line("City", 25, "City");
    auto* stateZip = new QHBoxLayout;
    dbimgState = new QComboBox(file);
    dbimgState->setObjectName(S("dbimgState"));
    dbimgState->addItem(QString(), QString());
    for (const core::TQARNState& st : core::QARNStates())
        if (st.StateID >= 1 && st.StateID <= 51)
            dbimgState->addItem(QString::fromLatin1(st.Name), QString::fromLatin1(st.Abbr));
    stateZip->addWidget(dbimgState, 1);
    stateZip->addWidget(new QLabel(S("ZIP Code"), file));
    edtZip = new QLineEdit(file);
    edtZip->setMaxLength(10);
    core::ui::LimitToColumn(edtZip, kClientTextBytes, S("ZIP Code"));
    edtZip->setMaximumWidth(90);
    connect(edtZip, &QLineEdit::editingFinished, this, [this] {
        if (FLoading == 0)
            setClientField(S("Zip"), edtZip->text());
    });
    stateZip->addWidget(edtZip);
    form->addRow(S("State"), stateZip);
    edtHomePhone = line("Home Phone", 12, "HomePhone");
    edtFax = line("Fax", 12, "Fax");
    connect(dbimgState, &QComboBox::currentIndexChanged, this, [this] {
        if (FLoading == 0 && dbimgState->hasFocus())
            setClientField(S("State"), dbimgState->currentData().toString());
    });
    connect(chkHasSpouse, &QCheckBox::clicked, this, [this](bool on) {
        if (FLoading != 0)
            return;
        core::RunReportingErrors(S("Database"), [&] { FdmDatabase->SetHasSpouse(on); });
        updateSpouseDisplay();
    });
    row->addWidget(file, 3);

    FPersonTabs = new QTabWidget(page);
    FPersonTabs->setObjectName(S("tabPersons"));
    FPersonTabs->addTab(buildPersonEditors(TClientSpouse::csClient), S("Client"));
    FPersonTabs->addTab(buildPersonEditors(TClientSpouse::csSpouse), S("Spouse"));
    row->addWidget(FPersonTabs, 3);

    auto* cat = new QGroupBox(S("Category Information"), page);
    auto* catForm = new QFormLayout(cat);
    FContactType = new TWordCheckCombo(cat);
    FContactType->setObjectName(S("dbckcomContactType"));
    catForm->addRow(S("Contact Type"), FContactType);
    auto* statusRow = new QHBoxLayout;
    FStatus = new QComboBox(cat);
    FStatus->setObjectName(S("dblcomStatus"));
    auto* statusEdit = new QToolButton(cat);
    statusEdit->setText(S("..."));
    statusEdit->setToolTip(S("Edit the word list"));
    statusRow->addWidget(FStatus, 1);
    statusRow->addWidget(statusEdit);
    catForm->addRow(S("Status"), statusRow);
    FKeywords = new TWordCheckCombo(cat);
    FKeywords->setObjectName(S("dbckcomKeywords"));
    catForm->addRow(S("Keywords"), FKeywords);
    connect(FContactType, &TWordCheckCombo::checksChanged, this, [this] {
        if (!FUpdatingWordList && FLoading == 0)
            writeWordIDs(S("Contact_Type"), FContactType->CheckedIDs());
    });
    connect(FKeywords, &TWordCheckCombo::checksChanged, this, [this] {
        if (!FUpdatingWordList && FLoading == 0)
            writeWordIDs(S("Key_Words"), FKeywords->CheckedIDs());
    });
    connect(FStatus, &QComboBox::activated, this, [this] {
        if (FLoading != 0)
            return;
        const QVariant id = FStatus->currentData();
        TDBDataset& ds = FdmDatabase->dsqClients();
        if (ds.IsEmpty())
            return;
        if (!editing(ds))
            ds.Edit();
        if (id.isNull() || id.toInt() == 0)
            ds.FieldByName(S("StatusType_Id")).Clear();
        else
            ds.FieldByName(S("StatusType_Id")).SetAsInteger(id.toInt());
    });
    connect(FContactType->EditButton(), &QToolButton::clicked, this, [this] { EditWordList(TContactTypes::ClassDescription()); });
    connect(FKeywords->EditButton(), &QToolButton::clicked, this, [this] { EditWordList(TKeywordTypes::ClassDescription()); });
    connect(statusEdit, &QToolButton::clicked, this, [this] { EditWordList(TStatusTypes::ClassDescription()); });
    row->addWidget(cat, 2);
    return page;
}

QWidget* TfrmChildDataBase::buildPersonEditors(TClientSpouse aCS)
{
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    PersonEditors& p = FPersons[static_cast<std::size_t>(aCS)];
    const int tag = static_cast<int>(aCS);
    auto text = [&](QLineEdit*& e, const char* caption, const char* field, int maxLen, int width) {
        e = new QLineEdit(page);
        e->setProperty("tag", tag);
        if (maxLen > 0)
            e->setMaxLength(maxLen);
        core::ui::LimitToColumn(e, kClientTextBytes);
        if (width > 0)
            e->setFixedWidth(width);
        connect(e, &QLineEdit::editingFinished, this, [this, aCS, e, f = QString::fromLatin1(field)] {
            if (FLoading == 0)
                setPersonField(aCS, f, core::Variant(e->text()));
        });
        form->addRow(QString::fromLatin1(caption), e);
    };
    p.Salutation = new QComboBox(page);
    p.Salutation->setEditable(true);
    p.Salutation->addItems(S("Mr.,Mrs.,Miss.,Ms,Dr.").split(QLatin1Char(',')));
    core::ui::LimitToColumn(p.Salutation, kClientTextBytes, S("Salutation"));
    connect(p.Salutation, &QComboBox::currentTextChanged, this, [this, aCS](const QString& t) {
        if (FLoading == 0)
            setPersonField(aCS, S("Salutation"), core::Variant(t));
    });
    form->addRow(S("Salutation"), p.Salutation);
    text(p.DearName, "\"Dear\" Name", "DearName", 0, 0);
    p.Gender = new QComboBox(page);
    p.Gender->addItem(S("Female"), 0);
    p.Gender->addItem(S("Male"), 1);
    connect(p.Gender, &QComboBox::activated, this, [this, aCS, g = p.Gender] {
        if (FLoading == 0)
            setPersonField(aCS, S("Gender_Id"), core::Variant(g->currentData().toInt()));
    });
    form->addRow(S("Gender"), p.Gender);
    auto date = [&](QDateEdit*& e, const char* caption, const char* field, QDate min, QDate max) {
        e = new core::ui::TNullableDateEdit(page);
        e->setDisplayFormat(S("M/d/yyyy"));
        e->setMinimumDate(min);
        e->setMaximumDate(max);
        e->setFixedWidth(100);
        e->setButtonSymbols(QAbstractSpinBox::NoButtons);
        connect(e, &QDateEdit::editingFinished, this, [this, aCS, e, f = QString::fromLatin1(field)] {
            if (FLoading != 0)
                return;
            const bool empty = e->date() == e->minimumDate();
            setPersonField(aCS, f, empty ? core::Variant(core::Variant::Null) : core::Variant(core::DateTime::fromQDate(e->date())));
            if (f == QLatin1String("DOB"))
                personRetireInputsChanged(aCS);
        });
        form->addRow(QString::fromLatin1(caption), e);
    };
    // One day below the first allowed date of birth stands for "no date".
    date(p.DOB, "DOB", "DOB", QDate(1919, 12, 31), QDate(2009, 1, 1));
    text(p.Email, "Email", "Email", 0, 0);
    date(p.DOE, "DOE", "DOE", nullDate(), QDate(2100, 12, 31));
    p.RetireAge = new QSpinBox(page);
    p.RetireAge->setRange(0, 99);
    p.RetireAge->setFixedWidth(60);
    connect(p.RetireAge, &QSpinBox::editingFinished, this, [this, aCS, s = p.RetireAge] {
        if (FLoading != 0)
            return;
        setPersonField(aCS, S("RetireAge"), core::Variant(s->value()));
        personRetireInputsChanged(aCS);
    });
    form->addRow(S("Retire Age"), p.RetireAge);
    p.RetireMonth = new QComboBox(page);
    p.RetireMonth->setFixedWidth(121);
    for (int m = 1; m <= 12; ++m)
        p.RetireMonth->addItem(QLocale::c().standaloneMonthName(m), m);
    connect(p.RetireMonth, &QComboBox::activated, this, [this, aCS, c = p.RetireMonth] {
        if (FLoading != 0)
            return;
        setPersonField(aCS, S("RetireMonth"), core::Variant(c->currentData().toInt()));
        personRetireInputsChanged(aCS);
    });
    form->addRow(S("Retire Month"), p.RetireMonth);
    text(p.WorkPhone, "Work Phone", "WorkPhone", 12, 121);
    text(p.CellPhone, "Cell Phone", "Cellphone", 12, 121);
    return page;
}

QWidget* TfrmChildDataBase::buildNotes()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    grdClientNotes = new QTableWidget(0, 4, page);
    grdClientNotes->setObjectName(S("grdClientNotes"));
    grdClientNotes->setHorizontalHeaderLabels({S("Created Date/Time"), S("Modified Date/Time"), S("Note Type(s)"), S("Notes")});
    grdClientNotes->horizontalHeader()->setStretchLastSection(true);
    grdClientNotes->verticalHeader()->hide();
    grdClientNotes->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdClientNotes->setWordWrap(true);
    layout->addWidget(grdClientNotes, 1);
    auto* nav = new QHBoxLayout;
    auto* add = new QToolButton(page);
    add->setText(S("Add Note"));
    auto* del = new QToolButton(page);
    del->setText(S("Delete"));
    del->setObjectName(S("btnDeleteNote"));
    nav->addWidget(add);
    nav->addWidget(del);
    nav->addStretch();
    layout->addLayout(nav);
    connect(add, &QToolButton::clicked, this, [this] {
        core::RunReportingErrors(S("Database"), [this] {
            TDBDataset& notes = FdmDatabase->dsqClientNotes();
            notes.Append();
            notes.Post();
        });
        refreshNotes();
        grdClientNotes->setCurrentCell(grdClientNotes->rowCount() - 1, 3);
    });
    connect(del, &QToolButton::clicked, this, [this] {
        const int row = grdClientNotes->currentRow();
        TDBDataset& notes = FdmDatabase->dsqClientNotes();
        if (row < 0 || row >= notes.RecordCount())
            return;
        if (!core::confirm(S("Delete Note"), S("Delete the selected note?"), false))
            return;
        core::RunReportingErrors(S("Database"), [&] {
            notes.MoveTo(row);
            notes.Delete();
        });
        refreshNotes();
    });
    connect(grdClientNotes, &QTableWidget::cellChanged, this, [this](int r, int c) { onNoteCellChanged(r, c); });
    connect(grdClientNotes, &QTableWidget::cellDoubleClicked, this, [this](int r, int c) {
        if (c == 2)
            editNoteTypes(r);
    });
    return page;
}

void TfrmChildDataBase::refreshNotes()
{
    FFillingNotes = true;
    TDBDataset& notes = FdmDatabase->dsqClientNotes();
    db::stored::TBaseWords* types = wordList(TNoteTypes::ClassDescription());
    grdClientNotes->setRowCount(notes.Active() ? notes.RecordCount() : 0);
    auto when = [](const db::TDBValue& v) { return v.IsNull() ? QString() : v.AsDateTime().toQDateTime().toString(S("M/d/yyyy h:mm AP")); };
    for (int r = 0; notes.Active() && r < notes.RecordCount(); ++r) {
        auto value = [&](const char* f) -> const db::TDBValue& { return notes.RowValue(r, notes.FieldIndex(QString::fromLatin1(f))); };
        QStringList words;
        for (int id : WordIDsFromText(value("NoteType").AsString()))
            for (int i = 0; types && i < types->Count(); ++i)
                if (types->Items(i).ID() == id)
                    words << types->Items(i).Word();
        const QStringList cells = {when(value("Created_Datetime")), when(value("Modified_Datetime")), words.join(S("; ")),
                                   value("Note").AsString()};
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c < 3)
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            grdClientNotes->setItem(r, c, item);
        }
    }
    grdClientNotes->resizeColumnsToContents();
    FFillingNotes = false;
}

void TfrmChildDataBase::onNoteCellChanged(int row, int column)
{
    if (FFillingNotes || column != 3)
        return;
    TDBDataset& notes = FdmDatabase->dsqClientNotes();
    if (row < 0 || row >= notes.RecordCount())
        return;
    // The grid is still committing the cell: a failure's message comes once the commit has run.
    try {
        notes.MoveTo(row);
        notes.Edit();
        notes.FieldByName(S("Note")).SetAsString(grdClientNotes->item(row, column)->text());
        if (notes.HasField(S("Modified_Datetime")))
            notes.FieldByName(S("Modified_Datetime")).SetAsDateTime(core::Clock::now());
        notes.Post();
    } catch (...) {
        core::QueueCall(this, [failure = core::CurrentExceptionText()] { core::reportError(S("Database"), failure); });
    }
    refreshNotes();
}

void TfrmChildDataBase::editNoteTypes(int row)
{
    TDBDataset& notes = FdmDatabase->dsqClientNotes();
    if (row < 0 || row >= notes.RecordCount())
        return;
    notes.MoveTo(row);
    TWordCheckCombo combo;
    combo.SetWords(wordList(TNoteTypes::ClassDescription()));
    combo.SetCheckedIDs(WordIDsFromText(notes.FieldByName(S("NoteType")).AsString()));
    QMenu* menu = combo.Menu();
    // The menu stays open while types are ticked; it closes on a click elsewhere.
    for (QAction* a : menu->actions())
        a->setProperty("keepOpen", true);
    menu->exec(QCursor::pos());
    const QString text = WordIDsToText(combo.CheckedIDs());
    if (text == notes.FieldByName(S("NoteType")).AsString())
        return;
    core::RunReportingErrors(S("Database"), [&] {
        notes.Edit();
        if (text.isEmpty())
            notes.FieldByName(S("NoteType")).Clear();
        else
            notes.FieldByName(S("NoteType")).SetAsString(text);
        notes.Post();
    });
    refreshNotes();
}

void TfrmChildDataBase::createCustomEditors()
{
    for (TCustomDatabaseFrameClass cls : GetCustomDatabaseFrameClasses()) {
        TCustomDatabaseFrame* frame = cls->Create(this);
        frame->SetDmDatabase(FdmDatabase.get());
        FCustomEditors.Add(frame);
        auto* tab = new QWidget(FBottomTabs);
        auto* l = new QVBoxLayout(tab);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(frame);
        FBottomTabs->addTab(tab, cls->Caption);
        frame->SetTab(tab);
    }
}

void TfrmChildDataBase::LoadWordLists()
{
    FUpdatingWordList = true;
    FContactType->SetWords(wordList(TContactTypes::ClassDescription()));
    FKeywords->SetWords(wordList(TKeywordTypes::ClassDescription()));
    FStatus->clear();
    FStatus->addItem(QString(), 0);
    if (db::stored::TBaseWords* status = wordList(TStatusTypes::ClassDescription()))
        for (int i = 0; i < status->Count(); ++i)
            FStatus->addItem(status->Items(i).Word(), status->Items(i).ID());
    FUpdatingWordList = false;
    FdmDatabase->WordListsChanged();
    if (FdmDatabase->dsqClients().Active())
        updateClientDetails();
    refreshNotes();
}

void TfrmChildDataBase::EditWordList(const QString& aListName)
{
    QString page = S("Word Lists");
    core::TSetupChangedDataSet changed;
    bool employerChanged = false;
    const int result = settings::ShowSetupEditor(this, page, changed, employerChanged, aListName);
    if (result == core::mrOk && changed.contains(core::TSetupChangedData::scdWordList))
        LoadWordLists();
}

void TfrmChildDataBase::loadGridSettings()
{
    QStringList fields;
    core::MemIni* ini = agentIni();
    const int count = ini ? ini->ReadInteger(kGridSection, S("Count"), 0) : 0;
    // Layouts an earlier grid left in the agent's settings go once a column choice of this one is stored.
    if (count > 0)
        for (const QString& section : ini->ReadSections())
            if (section.contains(S("frmChildDataBase_dxdbgMasterTable"), Qt::CaseInsensitive))
                ini->EraseSection(section);
    for (int i = 0; i < count; ++i) {
        const QString f = ini->ReadString(kGridSection, S("Column%1").arg(i), QString());
        // A stored field the dataset no longer has is skipped.
        if (!f.isEmpty() && FdmDatabase->dsqClients().HasField(f) && !fields.contains(f, Qt::CaseInsensitive))
            fields << f;
    }
    if (fields.isEmpty())
        fields = kDefaultColumns;
    if (!fields.contains(S("Client_Id"), Qt::CaseInsensitive))
        fields.prepend(S("Client_Id"));
    FModel->SetFields(fields);
    const QByteArray state = ini ? ini->ReadBinaryStream(kGridSection, S("Grid")) : QByteArray();
    if (state.isEmpty() || !grdData->horizontalHeader()->restoreState(state))
        grdData->sortByColumn(FModel->FieldColumn(S("LastName")), Qt::AscendingOrder);
    // The id column serves printing and group creation; it is shown only when asked for.
    if (count == 0)
        grdData->setColumnHidden(FModel->FieldColumn(S("Client_Id")), true);
}

void TfrmChildDataBase::saveGridSettings()
{
    core::MemIni* ini = agentIni();
    if (!ini)
        return;
    ini->EraseSection(kGridSection);
    const QStringList& fields = FModel->Fields();
    ini->WriteInteger(kGridSection, S("Count"), static_cast<int>(fields.size()));
    for (int i = 0; i < fields.size(); ++i)
        ini->WriteString(kGridSection, S("Column%1").arg(i), fields[i]);
    ini->WriteBinaryStream(kGridSection, S("Grid"), grdData->horizontalHeader()->saveState());
}

void TfrmChildDataBase::AddGridColumn(const QString& aField, bool aBestFit)
{
    int col = FModel->FieldColumn(aField);
    if (col < 0) {
        const QByteArray state = grdData->horizontalHeader()->saveState();
        QStringList fields = FModel->Fields();
        fields << aField;
        std::vector<bool> hidden;
        for (int i = 0; i < FModel->columnCount(); ++i)
            hidden.push_back(grdData->isColumnHidden(i));
        FModel->SetFields(fields);
        for (int i = 0; i < static_cast<int>(hidden.size()); ++i)
            grdData->setColumnHidden(i, hidden[static_cast<std::size_t>(i)]);
        col = FModel->FieldColumn(aField);
    }
    grdData->setColumnHidden(col, false);
    if (aBestFit) {
        grdData->resizeColumnToContents(col);
        grdData->setColumnWidth(col, grdData->columnWidth(col) + 15);
    }
}

void TfrmChildDataBase::RemoveGridColumn(const QString& aField)
{
    const int col = FModel->FieldColumn(aField);
    if (col < 0)
        return;
    if (aField.compare(S("Client_Id"), Qt::CaseInsensitive) == 0) {
        grdData->setColumnHidden(col, true); // the ids are still needed
        return;
    }
    QStringList fields = FModel->Fields();
    std::vector<bool> hidden;
    for (int i = 0; i < FModel->columnCount(); ++i)
        if (i != col)
            hidden.push_back(grdData->isColumnHidden(i));
    fields.removeAt(col);
    FModel->SetFields(fields);
    for (int i = 0; i < static_cast<int>(hidden.size()); ++i)
        grdData->setColumnHidden(i, hidden[static_cast<std::size_t>(i)]);
}

void TfrmChildDataBase::BestFitColumns()
{
    for (int c = 0; c < FModel->columnCount(); ++c) {
        if (grdData->isColumnHidden(c))
            continue;
        grdData->resizeColumnToContents(c);
        grdData->setColumnWidth(c, std::min(grdData->columnWidth(c) + 15, 400));
    }
}

void TfrmChildDataBase::SetAllowGridEditing(bool aOn)
{
    FModel->SetEditable(aOn);
    grdData->setSelectionBehavior(aOn ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    grdData->setEditTriggers(aOn ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                                 : QAbstractItemView::NoEditTriggers);
}

void TfrmChildDataBase::SetAllowMultipleLines(bool aOn)
{
    FAllowMultipleLines = aOn;
    grdData->setWordWrap(aOn);
    grdData->verticalHeader()->setSectionResizeMode(aOn ? QHeaderView::ResizeToContents : QHeaderView::Interactive);
    if (!aOn)
        grdData->verticalHeader()->setDefaultSectionSize(grdData->fontMetrics().height() + 8);
}

void TfrmChildDataBase::ApplyProperCaseToRow()
{
    TDBDataset& ds = FdmDatabase->dsqClients();
    if (ds.IsEmpty())
        return;
    // The names and address lines of the focused row in proper case (the codes and the
    // free custom columns are left as typed).
    for (const char* f : {"FirstName", "LastName", "SpouseName", "Address", "City"}) {
        const QString field = QString::fromLatin1(f);
        if (!ds.HasField(field))
            continue;
        const QString now = ds.FieldByName(field).AsString();
        const QString proper = core::ProperCase(now);
        if (proper != now)
            setClientField(field, proper);
    }
    updateClientDetails();
}

QMenu* TfrmChildDataBase::BuildGridMenu()
{
    auto* menu = new QMenu(this);
    menu->setObjectName(S("brpumGrid"));
    QMenu* columns = menu->addMenu(S("Columns"));
    columns->setObjectName(S("mnuColumns"));
    core::KeepMenuOpenOnCheckItems(columns);
    std::vector<std::pair<QString, QString>> visible; // label, field
    TDBDataset& ds = FdmDatabase->dsqClients();
    for (int i = 0; i < ds.FieldCount(); ++i)
        if (FdmDatabase->FieldVisible(ds.FieldName(i)))
            visible.emplace_back(FdmDatabase->FieldLabel(ds.FieldName(i)), ds.FieldName(i));
    std::sort(visible.begin(), visible.end(),
              [](const auto& a, const auto& b) { return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0; });
    for (const auto& [label, field] : visible) {
        QAction* a = columns->addAction(QString(label).replace(QLatin1Char('&'), S("&&")));
        a->setCheckable(true);
        const int col = FModel->FieldColumn(field);
        a->setChecked(col >= 0 && !grdData->isColumnHidden(col));
        a->setData(field);
        connect(a, &QAction::toggled, this, [this, field](bool on) {
            if (on)
                AddGridColumn(field, true);
            else
                RemoveGridColumn(field);
        });
    }
    QAction* lines = menu->addAction(S("Allow Multiple Lines"));
    lines->setCheckable(true);
    lines->setChecked(FAllowMultipleLines);
    connect(lines, &QAction::toggled, this, [this](bool on) { SetAllowMultipleLines(on); });
    menu->addAction(S("Auto-Size Columns"), this, [this] { BestFitColumns(); });
    menu->addAction(S("Apply Proper Case to Record (Row)"), this, [this] { ApplyProperCaseToRow(); });
    QAction* editing = menu->addAction(S("Allow Grid Editing"));
    editing->setCheckable(true);
    editing->setChecked(FModel->Editable());
    connect(editing, &QAction::toggled, this, [this](bool on) { SetAllowGridEditing(on); });
    menu->addAction(S("Save to File..."), this, [this] {
        QString written;
        settings::ExportGridData(S("Save Client Data"), *grdData, {}, written, {}, this);
    });
    return menu;
}

void TfrmChildDataBase::fillFilterMenu(QMenu* menu, QAction* noFilter, const TIDNames& items)
{
    std::set<int> down;
    for (QAction* a : menu->actions())
        if (a != noFilter && a->isCheckable() && a->isChecked())
            down.insert(a->data().toInt());
    for (QAction* a : menu->actions())
        if (a != noFilter)
            menu->removeAction(a), a->deleteLater();
    if (items.empty()) {
        noFilter->setVisible(false);
        QAction* none = menu->addAction(S("(No Items)"));
        none->setEnabled(false);
        return;
    }
    noFilter->setVisible(true);
    menu->addSeparator();
    bool any = false;
    for (const auto& [id, name] : items) {
        QAction* a = menu->addAction(QString(name).replace(QLatin1Char('&'), S("&&")));
        a->setCheckable(true);
        a->setData(id);
        a->setChecked(down.count(id) > 0);
        any = any || a->isChecked();
    }
    noFilter->setChecked(!any);
}

void TfrmChildDataBase::FillFilterMenus()
{
    core::RunReportingErrors(S("Database"), [this] {
        fillFilterMenu(FGroupMenu, actNoGroupFilter, FdmDatabase->GetGrouplist());
        fillFilterMenu(FEmployerMenu, actNoEmployerFilter, FdmDatabase->GetEmployerList(true));
    });
}

std::vector<int> TfrmChildDataBase::checkedIDs(QMenu* menu) const
{
    std::vector<int> ids;
    for (QAction* a : menu->actions())
        if (a->isCheckable() && a->isChecked() && a->data().toInt() > 0)
            ids.push_back(a->data().toInt());
    return ids;
}

void TfrmChildDataBase::ApplyClientFilters()
{
    FFilteredClientIDs.clear();
    const bool byGroup = !actNoGroupFilter->isChecked() && actNoGroupFilter->isVisible();
    const bool byEmployer = !actNoEmployerFilter->isChecked() && actNoEmployerFilter->isVisible();
    if (!byGroup && !byEmployer) {
        FFilter->SetFilter(nullptr);
        actClearFilters->setEnabled(false);
        actCreateGroup->setEnabled(false);
        updateRecordCount();
        return;
    }
    actClearFilters->setEnabled(true);
    actCreateGroup->setEnabled(true);
    const std::vector<int> groups = byGroup ? checkedIDs(FGroupMenu) : std::vector<int>();
    const std::vector<int> employers = byEmployer ? checkedIDs(FEmployerMenu) : std::vector<int>();
    core::RunReportingErrors(S("Database"), [&] {
        if (!groups.empty() && !employers.empty())
            FFilteredClientIDs = FdmDatabase->GetClientIdsInGroupIdsEmployerIds(groups, employers);
        else if (!employers.empty())
            FFilteredClientIDs = FdmDatabase->GetClientIdsInEmployerIds(employers);
        else if (!groups.empty())
            FFilteredClientIDs = FdmDatabase->GetClientIdsInGroupIds(groups);
    });
    FFilter->SetFilter(&FFilteredClientIDs);
    updateRecordCount();
}

void TfrmChildDataBase::ClearClientFilters()
{
    for (QMenu* menu : {FGroupMenu, FEmployerMenu})
        for (QAction* a : menu->actions())
            if (a->isCheckable())
                a->setChecked(a->data().toInt() == 0);
    ApplyClientFilters();
}

std::vector<int> TfrmChildDataBase::ShownClientIDs() const
{
    std::vector<int> ids;
    for (int r = 0; r < FFilter->rowCount(); ++r)
        ids.push_back(FModel->ClientID(FFilter->mapToSource(FFilter->index(r, 0)).row()));
    return ids;
}

void TfrmChildDataBase::CreateGroupFromShown()
{
    TfrmGroupEditorNewGroup dialog(this);
    core::RunReportingErrors(S("Database"), [&] {
        for (const auto& [id, name] : FdmDatabase->GetGrouplist())
            dialog.FCurrentGroupNames << name;
    });
    const std::vector<int> ids = ShownClientIDs();
    if (core::ShowModalWithBackground(&dialog) == core::mrOk)
        core::RunReportingErrors(S("Database"), [&] { FdmDatabase->CreateNewGroup(dialog.GroupName(), ids); });
}

QString TfrmChildDataBase::RecordCountText() const { return lblRecordCount->text(); }

void TfrmChildDataBase::updateRecordCount()
{
    const int records = FModel->rowCount();
    const int rows = FFilter->rowCount();
    const auto counted = [](int aCount, const QString& aWhat) { return S("%1 %2%3").arg(aCount).arg(aWhat, aCount == 1 ? S("") : S("s")); };
    lblRecordCount->setText(records == rows ? counted(rows, S("Client"))
                                            : S("%1; %2").arg(counted(records, S("Client")), counted(rows, S("Filtered Client"))));
}

bool TfrmChildDataBase::FocusClient(int aClientID)
{
    for (int r = 0; r < FFilter->rowCount(); ++r) {
        const QModelIndex i = FFilter->index(r, 0);
        if (FModel->ClientID(FFilter->mapToSource(i).row()) == aClientID) {
            grdData->setCurrentIndex(i);
            grdData->scrollTo(i);
            return true;
        }
    }
    return false;
}

void TfrmChildDataBase::LoadClient(bool&)
{
    ++FLoading;
    try {
        FdmDatabase->LoadClient(dmMasterExists() ? dmMaster().ClientID() : 0);
        FModel->Reload();
        const int active = FdmDatabase->ActiveClientID();
        if (!FocusClient(active) && FFilter->rowCount() > 0)
            grdData->setCurrentIndex(FFilter->index(0, 0));
        updateRecordCount();
    } catch (...) {
        --FLoading;
        throw;
    }
    --FLoading;
    FLoading = std::max(0, FLoading - 1); // the construction's hold ends with the first load
    gridCurrentChanged();
}

void TfrmChildDataBase::gridCurrentChanged()
{
    if (FLoading != 0 || !FdmDatabase->dsqClients().Active())
        return;
    const QModelIndex current = grdData->currentIndex();
    if (!current.isValid())
        return;
    const int row = FFilter->mapToSource(current).row();
    TDBDataset& ds = FdmDatabase->dsqClients();
    if (ds.RecNo() != row) {
        const int before = ds.RecNo();
        const bool pending = editing(ds);
        FdmDatabase->PostClient(); // a refused edit is cancelled
        ds.MoveTo(row);
        if (pending)
            FModel->RowChanged(before);
    }
    updateClientDetails();
}

void TfrmChildDataBase::updateClientDetails()
{
    ++FLoading;
    updateSpouseDisplay();
    FBottomTabs->setCurrentIndex(0);
    for (TCustomDatabaseFrame* f : FCustomEditors)
        FBottomTabs->setTabEnabled(FBottomTabs->indexOf(f->Tab()), false);
    tmrCustomEditors->start();
    TDBDataset& ds = FdmDatabase->dsqClients();
    auto s = [&ds](const char* f) { return ds.IsEmpty() ? QString() : ds.FieldByName(QString::fromLatin1(f)).AsString(); };
    edtLastName->setText(s("LastName"));
    edtFirstName->setText(s("FirstName"));
    edtSpouseName->setText(s("SpouseName"));
    memAddress->setPlainText(s("Address"));
    edtCity->setText(s("City"));
    edtZip->setText(s("Zip"));
    edtHomePhone->setText(s("HomePhone"));
    edtFax->setText(s("Fax"));
    {
        const QSignalBlocker b(dbimgState);
        const int i = dbimgState->findData(s("State").trimmed().toUpper());
        dbimgState->setCurrentIndex(i < 0 ? 0 : i);
    }
    FContactType->SetCheckedIDs(WordIDsFromText(s("Contact_Type")));
    FKeywords->SetCheckedIDs(WordIDsFromText(s("Key_Words")));
    {
        const QSignalBlocker b(FStatus);
        const int i = FStatus->findData(ds.IsEmpty() ? 0 : ds.FieldByName(S("StatusType_Id")).AsInteger());
        FStatus->setCurrentIndex(i < 0 ? 0 : i);
    }
    refreshPersonEditors();
    refreshNotes();
    --FLoading;
}

void TfrmChildDataBase::updateSpouseDisplay()
{
    ++FLoading;
    const bool spouse = FdmDatabase->HasSpouse();
    chkHasSpouse->setChecked(spouse);
    edtSpouseName->setEnabled(spouse);
    FPersonTabs->setTabVisible(1, spouse);
    FPersonTabs->tabBar()->setVisible(spouse);
    FPersonTabs->setCurrentIndex(0);
    if (spouse)
        core::RunReportingErrors(S("Database"), [this] { FdmDatabase->SetWhosShowing(TClientSpouse::csClient); });
    refreshPersonEditors();
    --FLoading;
}

void TfrmChildDataBase::refreshPersonEditors()
{
    ++FLoading;
    for (TClientSpouse cs : {TClientSpouse::csClient, TClientSpouse::csSpouse}) {
        TDBDataset& ds = FdmDatabase->GetCSDataset(cs);
        PersonEditors& p = FPersons[static_cast<std::size_t>(cs)];
        const bool has = ds.Active() && !ds.IsEmpty();
        auto s = [&](const char* f) { return has ? ds.FieldByName(QString::fromLatin1(f)).AsString() : QString(); };
        p.Salutation->setCurrentText(s("Salutation"));
        p.DearName->setText(s("DearName"));
        p.Gender->setCurrentIndex(
            has && !ds.FieldByName(S("Gender_Id")).IsNull() ? p.Gender->findData(ds.FieldByName(S("Gender_Id")).AsInteger()) : -1);
        if (has) {
            setDateEditor(p.DOB, ds.FieldByName(S("DOB")));
            setDateEditor(p.DOE, ds.FieldByName(S("DOE")));
        } else {
            p.DOB->setDate(p.DOB->minimumDate());
            p.DOE->setDate(p.DOE->minimumDate());
        }
        p.Email->setText(s("Email"));
        p.RetireAge->setValue(has ? ds.FieldByName(S("RetireAge")).AsInteger() : 0);
        const int month = has ? ds.FieldByName(S("RetireMonth")).AsInteger() : 0;
        p.RetireMonth->setCurrentIndex(month >= 1 && month <= 12 ? month - 1 : -1);
        p.WorkPhone->setText(s("WorkPhone"));
        p.CellPhone->setText(s("Cellphone"));
        for (QWidget* w : std::initializer_list<QWidget*>{p.Salutation, p.DearName, p.Gender, p.DOB, p.Email, p.DOE, p.RetireAge,
                                                          p.RetireMonth, p.WorkPhone, p.CellPhone})
            w->setEnabled(has);
    }
    --FLoading;
}

void TfrmChildDataBase::ShowFindPanel() { FFindPanel->ShowPanel(); }

void TfrmChildDataBase::SetFindText(const QString& aText) { FFindPanel->SetText(aText); }

void TfrmChildDataBase::ApplyFindPanel()
{
    std::vector<int> shown;
    QStringList captions;
    for (int c = 0; c < FModel->columnCount(); ++c) {
        captions << FModel->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        if (!grdData->isColumnHidden(c))
            shown.push_back(c);
    }
    FFilter->SetFind(FFindPanel->Search(captions), std::move(shown));
    updateRecordCount();
}

bool TfrmChildDataBase::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grdData && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F && (key->modifiers() & Qt::ControlModifier)) {
            ShowFindPanel();
            return true;
        }
        if (key->key() == Qt::Key_Escape && FFindPanel->Shown()) {
            FFindPanel->ClosePanel();
            return true;
        }
    }
    if (watched == memAddress) {
        if (event->type() == QEvent::FocusIn)
            FAddressAtFocus = memAddress->toPlainText();
        else if (event->type() == QEvent::FocusOut && memAddress->toPlainText() != FAddressAtFocus && FLoading == 0)
            setClientField(S("Address"), memAddress->toPlainText());
    }
    return TCalculateForm::eventFilter(watched, event);
}

void TfrmChildDataBase::setClientField(const QString& aField, const QString& aText)
{
    TDBDataset& ds = FdmDatabase->dsqClients();
    if (ds.IsEmpty() || !ds.HasField(aField) || ds.FieldByName(aField).AsString() == aText)
        return;
    core::RunReportingErrors(S("Database"), [&] {
        if (!editing(ds))
            ds.Edit();
        ds.FieldByName(aField).SetAsString(aText);
    });
    FModel->RowChanged(ds.RecNo());
}

void TfrmChildDataBase::writeWordIDs(const QString& aField, const std::vector<int>& aIDs)
{
    TDBDataset& ds = FdmDatabase->dsqClients();
    if (ds.IsEmpty())
        return;
    const QString text = WordIDsToText(aIDs);
    if (ds.FieldByName(aField).AsString() == text)
        return;
    if (!editing(ds))
        ds.Edit();
    if (text.isEmpty())
        ds.FieldByName(aField).Clear();
    else
        ds.FieldByName(aField).SetAsString(text);
}

void TfrmChildDataBase::setPersonField(TClientSpouse aCS, const QString& aField, const core::Variant& aValue)
{
    TDBDataset& ds = FdmDatabase->GetCSDataset(aCS);
    if (!ds.Active() || ds.IsEmpty() || !ds.HasField(aField))
        return;
    const core::Variant now = ds.FieldByName(aField).AsVariant();
    if (now.isNull() == aValue.isNull() && (aValue.isNull() || now.toString() == aValue.toString()))
        return;
    core::RunReportingErrors(S("Database"), [&] {
        ds.Edit();
        ds.FieldByName(aField).SetAsVariant(aValue);
        ds.Post(); // the person editors post at once
    });
}

void TfrmChildDataBase::personRetireInputsChanged(TClientSpouse aCS)
{
    FdmDatabase->UpdateClientDateInfo(FdmDatabase->ActiveClientID(), aCS);
    FModel->RowChanged(FdmDatabase->dsqClients().RecNo());
}

void TfrmChildDataBase::SaveClient()
{
    TCalculateForm::SaveClient();
    FdmDatabase->Save();
    FModel->RowChanged(FdmDatabase->dsqClients().RecNo());
}

void TfrmChildDataBase::CancelDataChanges()
{
    TCalculateForm::CancelDataChanges();
    FdmDatabase->CancelChanges();
    updateClientDetails();
}

bool TfrmChildDataBase::DataChanged() const
{
    if (editing(FdmDatabase->dsqClients()) || editing(FdmDatabase->dsqClientNotes()))
        return true;
    return std::any_of(FCustomEditors.begin(), FCustomEditors.end(), [](TCustomDatabaseFrame* f) { return f->DataChanged(); });
}

void TfrmChildDataBase::SetupDataChanged(const core::TSetupChangedDataSet& changed)
{
    TCalculateForm::SetupDataChanged(changed);
    if (changed.contains(core::TSetupChangedData::scdWordList))
        LoadWordLists();
    FModel->Reload();
}

void TfrmChildDataBase::GetReportInfo(reports::TQARNCalculatorReports& reports) { reports.Add(this, S("DAT"), S("Database")); }

core::TQARNReportEnabled TfrmChildDataBase::GetEnableReport(const QString& reportType, const QString&, QString&, const QStringList&)
{
    return reportType.compare(S("DAT"), Qt::CaseInsensitive) == 0 ? core::TQARNReportEnabled::treTrue : core::TQARNReportEnabled::treFalse;
}

std::vector<report::DataPipeline*> TfrmChildDataBase::ReportPipelines()
{
    if (FReportPipelines.empty()) {
        auto client = std::make_unique<report::JitPipeline>(S("plDBClientInfo"));
        client->onGetFieldValue = [this](const QString& field, int record) { return FdmDatabase->ClientInfoFieldValue(record, field); };
        client->addField(S("FullAddress"), report::FieldKind::Memo,
                         [this](int record) { return FdmDatabase->ClientInfoFieldValue(record, S("FullAddress")); });
        FReportPipelines.push_back(std::move(client));
        const std::pair<const char*, const TDateIDList& (TdmDatabase::*)() const> lists[] = {
            {"plDBBirthdayList", &TdmDatabase::BirthdayList},
            {"plThisMonthBirthdays", &TdmDatabase::ThisMonthBDList},
            {"plNextMonthBirthdays", &TdmDatabase::NextMonthBDList},
        };
        for (const auto& [name, list] : lists) {
            auto p = std::make_unique<report::JitPipeline>(QString::fromLatin1(name));
            p->onGetFieldValue = [this, list = list](const QString& field, int record) {
                return FdmDatabase->BirthdayFieldValue(((*FdmDatabase).*list)(), record, field);
            };
            p->addField(S("DOB"), report::FieldKind::Date, [this, list = list](int record) {
                return FdmDatabase->BirthdayFieldValue(((*FdmDatabase).*list)(), record, S("DOB"));
            });
            p->addField(S("FullAddress"), report::FieldKind::Memo, [this, list = list](int record) {
                return FdmDatabase->BirthdayFieldValue(((*FdmDatabase).*list)(), record, S("FullAddress"));
            });
            FReportPipelines.push_back(std::move(p));
        }
    }
    updateReportPipelineCounts();
    std::vector<report::DataPipeline*> out;
    for (const auto& p : FReportPipelines)
        out.push_back(p.get());
    return out;
}

void TfrmChildDataBase::updateReportPipelineCounts()
{
    if (FReportPipelines.size() != 4)
        return;
    FReportPipelines[0]->setRecordCount(static_cast<int>(FdmDatabase->ClientIDArray().size()));
    FReportPipelines[1]->setRecordCount(FdmDatabase->BirthdayList().Count());
    FReportPipelines[2]->setRecordCount(FdmDatabase->ThisMonthBDList().Count());
    FReportPipelines[3]->setRecordCount(FdmDatabase->NextMonthBDList().Count());
}

void TfrmChildDataBase::BeforePrint(QObject* sender, core::TPrintSetStatus setStatus, core::TPrintGetCancel getCancelled,
                                    core::TQARNReportInfoProc getReportInfo)
{
    TCalculateForm::BeforePrint(sender, setStatus, getCancelled, getReportInfo);
    if (setStatus)
        setStatus(S("Updating Client Lists"));
    FdmDatabase->PostClient();
    FdmDatabase->SetClientIDArray(ShownClientIDs());
    updateReportPipelineCounts();
}

void TfrmChildDataBase::DoShow()
{
    TCalculateForm::DoShow();
    // The grid is what the window is for: it takes the keys (Ctrl+F among them) as soon as the
    // window opens, not only after a click into it.
    grdData->setFocus();
    QTimer::singleShot(0, this, [this] { BestFitColumns(); });
}

void TfrmChildDataBase::closeEvent(QCloseEvent* event)
{
    FdmDatabase->Save();
    TCalculateForm::closeEvent(event);
}

TCalculateFormClass ChildDataBaseClass()
{
    static const TCalculateFormClassInfo info = [] {
        TCalculateFormClassInfo c;
        c.ClassName = S("TfrmChildDataBase");
        c.Name = S("Database");
        c.ShortName = S("DB");
        c.KeyTip = S("DB");
        c.ResourceName = S("DATABASE");
        c.CalcDescription = S("Lite database tool for working with client files.");
        c.ShortCut = QKeySequence(Qt::CTRL | Qt::Key_D);
        c.CalculatorOrder = 2000;
        c.CalcGroup = TQARNCalculatorGroup::tcgGroup;
        c.CalcType = core::TQARNCalcType::tctDatabase;
        c.UsesClientID = false;
        c.Exclusive = true;
        c.RefreshDataAfterClose = true;
        c.ShowAsToolBtn = false;
        c.Create = [](QWidget* owner) -> TCalculateForm* { return new TfrmChildDataBase(dmMaster().DBAccess(), owner); };
        return c;
    }();
    return &info;
}

void RegisterClientDatabaseWindow()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterCustomFieldSettings();
    CalculateFormClassList().Add(ChildDataBaseClass());
}

} // namespace qarn::clients
