#include "clients/ui/employer_file_dialogs.h"

#include "clients/employer_store.h"
#include "clients/text_column_widths.h"
#include "clients/ui/search_field_keys.h"
#include "core/ui/column_text_limit.h"
#include "core/ui/dialog_buttons.h"
#include "core/ui/layout_looks.h"
#include "db/db_access.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace qarn::clients {

namespace {

QWidget* note(QWidget* parent, const QString& text)
{
    auto* w = new QWidget(parent);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(QStringLiteral("Note"), w);
    caption->setStyleSheet(core::dmLayoutLAF().ItemStyleSheet(core::TdmLayoutLAF::Look::SkinBold));
    auto* body = new QLabel(text, w);
    body->setWordWrap(true);
    l->addWidget(caption);
    l->addWidget(body);
    return w;
}

// Blanks and control characters at either end do not count.
QString trimmedName(const QString& s)
{
    int b = 0, e = s.size();
    while (b < e && (s[b].isSpace() || s[b].category() == QChar::Other_Control))
        ++b;
    while (e > b && (s[e - 1].isSpace() || s[e - 1].category() == QChar::Other_Control))
        --e;
    return s.mid(b, e - b);
}

} // namespace

// --- TfrmEmployerSelect ---------------------------------------------------------------------

TfrmEmployerSelect::TfrmEmployerSelect(db::TDBAccess& aDB, QWidget* aOwner) : core::TQARNBaseForm(aOwner, Qt::Tool), FDB(aDB)
{
    setObjectName(QStringLiteral("frmEmployerSelect"));
    setWindowTitle(QStringLiteral("Load an Employer File"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    edtEmployerName = new QLineEdit(this);
    edtEmployerName->setObjectName(QStringLiteral("edtEmployerName"));
    form->addRow(QStringLiteral("Filter"), edtEmployerName);
    layout->addLayout(form);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("grdEmployers"));
    layout->addWidget(list_, 1);
    lgDeleteNote = note(
        this, QStringLiteral("Employer Files currently used in any Paycheck calculations, and the default Employer File, are not listed."));
    lgDeleteNote->setObjectName(QStringLiteral("lgDeleteNote"));
    lgDeleteNote->hide();
    layout->addWidget(lgDeleteNote);
    auto* footer = new QHBoxLayout();
    layout->addLayout(footer);
    const core::TDialogButtonRow buttons = core::AddDialogButtonRow(this, footer);
    btnOK = buttons.accept;
    connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(core::mrOk); });
    connect(buttons.cancel, &QPushButton::clicked, this, [this] { SetModalResult(core::mrCancel); });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { SetModalResult(core::mrOk); });
    connect(list_, &QListWidget::currentRowChanged, this, [this] { btnOK->setEnabled(list_->currentRow() >= 0); });
    connect(edtEmployerName, &QLineEdit::textChanged, this, [this] { RefreshList(); });
    edtEmployerName->installEventFilter(this);
    resize(340, 420);
}

void TfrmEmployerSelect::SetDeleting(bool v)
{
    FDeleting = v;
    lgDeleteNote->setVisible(v);
}

int TfrmEmployerSelect::EmployerID() const
{
    const QListWidgetItem* item = list_->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

void TfrmEmployerSelect::RefreshList()
{
    const int keep = FOpened && list_->currentItem() ? EmployerID() : FEmployerID;
    if (!FOpened) {
        FOpened = true;
        auto tx = FDB.CreateTransaction(true);
        auto c = FDB.CreateCursor(tx.get(), QStringLiteral("select Employer_ID, Employer_Name from EmployerInfo order by Employer_Name"));
        for (c->First(); !c->Eof(); c->Next())
            FRows.emplace_back(c->Field(0).AsInteger(), c->Field(1).AsString());
        c->Close();
        tx->Commit();
    }
    list_->clear();
    const QString filter = edtEmployerName->text();
    for (const auto& [id, name] : FRows) {
        if ((!filter.isEmpty() && !name.startsWith(filter, Qt::CaseInsensitive)) || FHideIDs.ValueExists(id))
            continue;
        auto* item = new QListWidgetItem(name.left(30), list_);
        item->setData(Qt::UserRole, id);
    }
    int row = list_->count() > 0 ? 0 : -1;
    for (int i = 0; keep != 0 && i < list_->count(); ++i)
        if (list_->item(i)->data(Qt::UserRole).toInt() == keep)
            row = i;
    list_->setCurrentRow(row);
    btnOK->setEnabled(list_->currentRow() >= 0);
}

void TfrmEmployerSelect::DoShow()
{
    core::TQARNBaseForm::DoShow();
    RefreshList();
    setWindowTitle(FDeleting ? QStringLiteral("Delete an Employer File") : QStringLiteral("Load Employer File"));
}

bool TfrmEmployerSelect::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edtEmployerName && event->type() == QEvent::KeyPress &&
        MoveViewBySearchKey(list_, static_cast<QKeyEvent*>(event)->key()))
        return true;
    return core::TQARNBaseForm::eventFilter(watched, event);
}

// --- TfrmEmployerNew / Rename ---------------------------------------------------------------

TfrmEmployerNew::TfrmEmployerNew(bool aRename, QWidget* aOwner) : core::TQARNBaseForm(aOwner, Qt::Tool), FRename(aRename)
{
    setObjectName(aRename ? QStringLiteral("frmEmployerRename") : QStringLiteral("frmEmployerNew"));
    setWindowTitle(aRename ? QStringLiteral("Rename Employer") : QStringLiteral("New Employer File"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    edtERName = new QLineEdit(this);
    edtERName->setObjectName(QStringLiteral("edtERName"));
    edtERName->setMaxLength(30);
    core::ui::LimitToColumn(edtERName, kEmployerNameBytes);
    form->addRow(QStringLiteral("Employer File Name"), edtERName);
    if (!aRename) {
        comSourceEmployer = new QComboBox(this);
        comSourceEmployer->setObjectName(QStringLiteral("comSourceEmployer"));
        form->addRow(QStringLiteral("Based On"), comSourceEmployer);
    }
    layout->addLayout(form);
    layout->addWidget(note(this, QStringLiteral("The Employer Name must be at least 5 characters long")));
    auto* footer = new QHBoxLayout();
    layout->addLayout(footer);
    const core::TDialogButtonRow buttons = core::AddDialogButtonRow(this, footer);
    btnOK = buttons.accept;
    connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(core::mrOk); });
    connect(buttons.cancel, &QPushButton::clicked, this, [this] { SetModalResult(core::mrCancel); });
    connect(edtERName, &QLineEdit::textChanged, this, [this] { UpdateOKEnabled(); });
    UpdateOKEnabled();
    resize(380, 160);
}

void TfrmEmployerNew::SetSourceEmployers(const core::StringList& aEmployers)
{
    comSourceEmployer->clear();
    for (int i = 0; i < aEmployers.Count(); ++i)
        comSourceEmployer->addItem(aEmployers[i], static_cast<int>(reinterpret_cast<std::intptr_t>(aEmployers.Objects(i))));
}

int TfrmEmployerNew::SourceERID() const { return comSourceEmployer ? comSourceEmployer->currentData().toInt() : 0; }

void TfrmEmployerNew::SetSourceERID(int aID)
{
    const int i = comSourceEmployer->findData(aID);
    comSourceEmployer->setCurrentIndex(i >= 0 ? i : (comSourceEmployer->count() > 0 ? 0 : -1));
}

QString TfrmEmployerNew::NewEmployerName() const { return trimmedName(edtERName->text()); }

void TfrmEmployerNew::SetNewEmployerName(const QString& aName)
{
    edtERName->setText(aName);
    UpdateOKEnabled();
}

void TfrmEmployerNew::UpdateOKEnabled() { btnOK->setEnabled(trimmedName(edtERName->text()).size() >= 5); }

void TfrmEmployerNew::DoShow()
{
    core::TQARNBaseForm::DoShow();
    if (FRename)
        edtERName->selectAll();
    edtERName->setFocus();
}

// --- TfrmEmployerPay ------------------------------------------------------------------------

TfrmEmployerPay::TfrmEmployerPay(QWidget* aOwner) : core::TQARNBaseForm(aOwner, Qt::Tool)
{
    setObjectName(QStringLiteral("frmEmployerPay"));
    setWindowTitle(QStringLiteral("Employer Pay Schedule"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout();
    for (int i = 1; i <= 52; ++i) {
        auto* box = new QCheckBox(QString::number(i), this);
        box->setObjectName(QStringLiteral("lcb%1").arg(i));
        box->setProperty("Tag", i);
        grid->addWidget(box, (i - 1) / 13, (i - 1) % 13);
        boxes_[static_cast<std::size_t>(i - 1)] = box;
        connect(box, &QCheckBox::clicked, this, [this] {
            if (!FLoading)
                MarkChanged();
        });
    }
    layout->addLayout(grid);
    auto* footer = new QHBoxLayout();
    btnCarryValues = new QToolButton(this);
    btnCarryValues->setObjectName(QStringLiteral("btnCarryValues"));
    btnCarryValues->setPopupMode(QToolButton::MenuButtonPopup);
    auto* menu = new QMenu(btnCarryValues);
    const std::pair<const char*, TPayCarryAction> actions[] = {{"&Carry Value", TPayCarryAction::pcaCarryValue},
                                                               {"Only &Even Checks", TPayCarryAction::pcaEven},
                                                               {"Only &Odd Checks", TPayCarryAction::pcaOdd},
                                                               {"&Toggle", TPayCarryAction::pcaToggle}};
    for (const auto& [caption, action] : actions) {
        auto* a = menu->addAction(QString::fromUtf8(caption));
        connect(a, &QAction::triggered, this, [this, action] { SetCarryAction(action); });
    }
    btnCarryValues->setMenu(menu);
    btnCarryValues->setText(QStringLiteral("&Carry Value"));
    connect(btnCarryValues, &QToolButton::clicked, this, [this] { Carry(); });
    footer->addWidget(btnCarryValues);
    footer->addStretch();
    layout->addLayout(footer);
    const core::TDialogButtonRow buttons = core::AddDialogButtonRow(this, footer);
    btnOK = buttons.accept;
    connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(core::mrOk); });
    connect(buttons.cancel, &QPushButton::clicked, this, [this] {
        if (FChanged && QMessageBox::question(this, windowTitle(), QStringLiteral("Do you want to exit without saving?"),
                                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return;
        SetModalResult(core::mrCancel);
    });
    // The carry button works on the box that had the focus last.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        for (int i = 0; i < 52; ++i)
            if (now == boxes_[static_cast<std::size_t>(i)])
                FLastFocused = i + 1;
        if (now && now != btnCarryValues && !qobject_cast<QCheckBox*>(now) && isAncestorOf(now))
            FLastFocused = 0;
        UpdateButtons();
    });
    UpdateButtons();
}

// Destroying the boxes moves the focus, and the application reports it while the dialog is only a
// QWidget any more.
TfrmEmployerPay::~TfrmEmployerPay() { disconnect(focusWatch_); }

void TfrmEmployerPay::SetPaycheckCount(int aCount)
{
    FPaycheckCount = aCount;
    for (int i = 1; i <= 52; ++i)
        Box(i)->setVisible(i <= aCount);
}

void TfrmEmployerPay::SetWithdrawlSchedule(const QString& aSchedule)
{
    ++FLoading;
    for (int i = 1; i <= 52; ++i)
        Box(i)->setChecked(i > aSchedule.size() || aSchedule.at(i - 1) != QLatin1Char('F'));
    --FLoading;
    FChanged = false;
    UpdateButtons();
}

QString TfrmEmployerPay::WithdrawlSchedule() const
{
    QString s;
    for (int i = 1; i <= 52; ++i)
        s += Box(i)->isChecked() ? QLatin1Char('T') : QLatin1Char('F');
    return s;
}

void TfrmEmployerPay::SetCarryAction(TPayCarryAction aAction)
{
    static const char* captions[] = {"&Carry Value", "Only &Even Checks", "Only &Odd Checks", "&Toggle"};
    FCarry = aAction;
    btnCarryValues->setText(QString::fromUtf8(captions[static_cast<int>(aAction)]));
}

int TfrmEmployerPay::focusedBox() const { return FLastFocused; }

void TfrmEmployerPay::Carry()
{
    std::vector<bool> state;
    for (int i = 1; i <= 52; ++i)
        state.push_back(Box(i)->isChecked());
    if (!ApplyPayCarry(state, FPaycheckCount, FCarry, focusedBox()))
        return;
    ++FLoading;
    for (int i = 1; i <= 52; ++i)
        Box(i)->setChecked(state[static_cast<std::size_t>(i - 1)]);
    --FLoading;
    if (!FChanged)
        MarkChanged();
}

void TfrmEmployerPay::MarkChanged()
{
    FChanged = true;
    UpdateButtons();
}

void TfrmEmployerPay::UpdateButtons() { btnOK->setEnabled(FChanged); }

} // namespace qarn::clients
