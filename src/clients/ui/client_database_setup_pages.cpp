#include "clients/ui/client_database_setup_pages.h"

#include "clients/client_custom_fields.h"
#include "clients/client_word_lists.h"
#include "clients/text_column_widths.h"
#include "core/reporter.h"
#include "core/text_literal.h"
#include "core/ui/column_text_limit.h"
#include "core/ui/help_context.h"
#include "db/stored/word_list_classes.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qarn::clients {
namespace {
using qarn::core::S;
} // namespace

TfrmSetupWordLists::TfrmSetupWordLists(QWidget* owner) : TfrmSetupBase(owner)
{
    setObjectName(S("frmSetupWordLists"));
    SetHelpContext(38000);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    comListType = new QComboBox(this);
    comListType->setObjectName(S("comListType"));
    form->addRow(S("List Type"), comListType);
    layout->addLayout(form);
    grdWords = new core::TCommittingTableWidget(0, 2, this);
    grdWords->setObjectName(S("grdWords"));
    grdWords->setHorizontalHeaderLabels({S("ID"), S("Word")});
    grdWords->setColumnHidden(0, true);
    grdWords->horizontalHeader()->setStretchLastSection(true);
    grdWords->verticalHeader()->hide();
    grdWords->setItemDelegateForColumn(1, new core::ui::TColumnTextDelegate(kWordBytes, S("Word"), grdWords));
    layout->addWidget(grdWords, 1);
    auto* nav = new QHBoxLayout;
    auto* add = new QPushButton(S("Insert"), this);
    auto* del = new QPushButton(S("Delete"), this);
    auto* cancel = new QPushButton(S("Cancel"), this);
    cancel->setToolTip(S("Undo the edit of the current word"));
    nav->addWidget(add);
    nav->addWidget(del);
    nav->addWidget(cancel);
    nav->addStretch();
    layout->addLayout(nav);
    connect(add, &QPushButton::clicked, this, [this] { InsertWord(grdWords->currentRow()); });
    grdWords->installEventFilter(this);
    connect(del, &QPushButton::clicked, this, [this] { DeleteWord(grdWords->currentRow()); });
    connect(cancel, &QPushButton::clicked, this, [this] { showList(); });
    connect(comListType, &QComboBox::currentIndexChanged, this, [this] {
        if (!FLoading)
            showList();
    });
    connect(grdWords, &QTableWidget::cellChanged, this, [this] {
        if (!FLoading)
            gridToCopy();
    });
}

TfrmSetupWordLists::~TfrmSetupWordLists() = default;

void TfrmSetupWordLists::ActivatePage()
{
    RegisterClientWordLists();
    if (comListType->count() != db::stored::WordListClasses().Count())
        loadListTypes();
}

void TfrmSetupWordLists::loadListTypes()
{
    RegisterClientWordLists();
    FLoading = true;
    comListType->clear();
    for (int i = 0; i < db::stored::WordListClasses().Count(); ++i)
        comListType->addItem(db::stored::WordListClasses().Items(i).Description);
    FLoading = false;
    int index = 0;
    if (!InitDetails().isEmpty()) {
        index = comListType->findText(InitDetails(), Qt::MatchFixedString);
        if (index < 0)
            index = 0;
    }
    comListType->setCurrentIndex(-1);
    comListType->setCurrentIndex(index);
}

db::stored::TBaseWords* TfrmSetupWordLists::workingCopy()
{
    const QString name = comListType->currentText();
    if (name.isEmpty())
        return nullptr;
    auto& copy = FCopies[name.toLower()];
    if (!copy) {
        const db::stored::TBaseWordsClass* cls = db::stored::WordListClasses().ClassByName(name);
        if (!cls)
            return nullptr;
        copy = cls->Create();
        core::RunReportingErrors(S("Word Lists"), [&] {
            if (db::stored::TBaseWords* shared = db::stored::WordTypesMgr().GetWordList(name))
                copy->Assign(*shared);
        });
    }
    return copy.get();
}

void TfrmSetupWordLists::showList()
{
    if (comListType->currentIndex() < 0 && comListType->count() > 0) {
        comListType->setCurrentIndex(0);
        return;
    }
    grdWords->DiscardCurrentEditor(); // the rows are refilled: what is being typed is dropped
    FLoading = true;
    db::stored::TBaseWords* words = workingCopy();
    grdWords->setRowCount(words ? words->Count() : 0);
    for (int i = 0; words && i < words->Count(); ++i) {
        auto* id = new QTableWidgetItem(QString::number(words->Items(i).ID()));
        id->setFlags(Qt::ItemIsEnabled);
        grdWords->setItem(i, 0, id);
        grdWords->setItem(i, 1, new QTableWidgetItem(words->Items(i).Word()));
    }
    FLoading = false;
}

void TfrmSetupWordLists::gridToCopy()
{
    db::stored::TBaseWords* words = workingCopy();
    if (!words)
        return;
    for (int i = 0; i < words->Count() && i < grdWords->rowCount(); ++i)
        if (QTableWidgetItem* item = grdWords->item(i, 1))
            words->Items(i).SetWord(item->text());
}

void TfrmSetupWordLists::AppendWord() { addWord(-1, S("New Item")); }

void TfrmSetupWordLists::InsertWord(int aRow) { addWord(aRow, S("New Record")); }

void TfrmSetupWordLists::addWord(int aRow, const QString& aText)
{
    db::stored::TBaseWords* words = workingCopy();
    if (!words)
        return;
    grdWords->CommitCurrentEditor();
    gridToCopy();
    const int row = aRow >= 0 && aRow < words->Count() ? aRow : words->Count();
    words->Insert(row, words->NextAvailableID(), aText);
    showList();
    grdWords->setCurrentCell(row, 1);
    grdWords->editItem(grdWords->item(row, 1));
}

// Down on the last row appends a word, as the grid's own append does.
bool TfrmSetupWordLists::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    if (aWatched == grdWords && aEvent->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(aEvent)->key() == Qt::Key_Down &&
        static_cast<QKeyEvent*>(aEvent)->modifiers() == Qt::NoModifier && grdWords->currentRow() == grdWords->rowCount() - 1) {
        AppendWord();
        return true;
    }
    return TfrmSetupBase::eventFilter(aWatched, aEvent);
}

void TfrmSetupWordLists::DeleteWord(int aRow)
{
    db::stored::TBaseWords* words = workingCopy();
    if (!words || aRow < 0 || aRow >= words->Count())
        return;
    grdWords->CommitCurrentEditor();
    gridToCopy();
    words->Delete(aRow);
    showList();
}

void TfrmSetupWordLists::SaveSettings()
{
    grdWords->CommitCurrentEditor();
    gridToCopy();
    bool saved = false;
    for (auto& [name, copy] : FCopies) {
        copy->SaveWords();
        if (db::stored::TBaseWords* shared = db::stored::WordTypesMgr().GetWordList(copy->Description()))
            shared->LoadWords();
        saved = true;
    }
    if (saved)
        SetupDataChanged(core::TSetupChangedData::scdWordList);
}

TfrmSetupCustomFields::TfrmSetupCustomFields(QWidget* owner) : TfrmSetupBase(owner)
{
    setObjectName(S("frmSetupCustomFields"));
    SetHelpContext(25800);
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(
        S("Note: Custom fields are visible in the Database grid. Right click over grid and select the custom field from "
          "the 'Columns' menu. Enable editing in the grid (by right clicking in grid) to edit custom field values."),
        this);
    note->setWordWrap(true);
    layout->addWidget(note);
    grid_ = new QTableWidget(0, 3, this);
    grid_->setObjectName(S("grdCustomFields"));
    grid_->setHorizontalHeaderLabels({S("Field #"), S("Visible"), S("Caption")});
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->horizontalHeader()->setSectionsMovable(false);
    grid_->verticalHeader()->hide();
    grid_->setSortingEnabled(false);
    layout->addWidget(grid_, 1);
}

void TfrmSetupCustomFields::LoadSettings()
{
    TCustomFieldSetup* setup = CustomFieldSetup();
    grid_->setRowCount(setup ? setup->Count() : 0);
    for (int i = 0; setup && i < setup->Count(); ++i) {
        const TCustomField& f = setup->CustomFields(i);
        auto* no = new QTableWidgetItem(QString::number(f.Number()));
        no->setFlags(Qt::ItemIsEnabled);
        no->setTextAlignment(Qt::AlignCenter);
        grid_->setItem(i, 0, no);
        auto* visible = new QTableWidgetItem;
        visible->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        visible->setCheckState(f.Visible() ? Qt::Checked : Qt::Unchecked);
        grid_->setItem(i, 1, visible);
        grid_->setItem(i, 2, new QTableWidgetItem(f.Caption()));
    }
    grid_->setCurrentCell(0, 1);
}

void TfrmSetupCustomFields::SaveSettings()
{
    TCustomFieldSetup* setup = CustomFieldSetup();
    for (int i = 0; setup && i < setup->Count() && i < grid_->rowCount(); ++i) {
        TCustomField& f = setup->CustomFields(i);
        f.SetCaption(grid_->item(i, 2)->text());
        f.SetVisible(grid_->item(i, 1)->checkState() == Qt::Checked);
    }
}

void RegisterClientDatabaseSetupPages()
{
    RegisterCustomFieldSettings();
    settings::RegisterSetupForm(TfrmSetupWordLists::ClassInfo());
    settings::RegisterSetupForm(TfrmSetupCustomFields::ClassInfo());
}

} // namespace qarn::clients
