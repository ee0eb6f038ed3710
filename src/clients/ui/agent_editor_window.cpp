#include "clients/ui/agent_editor_window.h"

#include "clients/client_data_store.h"
#include "clients/text_column_widths.h"
#include "core/errors.h"
#include "core/reporter.h"
#include "core/ui/column_text_limit.h"
#include "core/ui/dialog_buttons.h"
#include "core/ui/layout_looks.h"
#include "core/ui/modal_background.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace qarn::clients {
namespace {

const QString kCaption = QStringLiteral("Agent Editor");

bool isPasswordColumn(int column) { return column == TAgentGridModel::colPassword1 || column == TAgentGridModel::colPassword2; }

// Line editors cut to the column's length; the password columns are masked; Enter posts and
// moves on to the next cell.
class TAgentCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        auto* edit = new QLineEdit(parent);
        edit->setFrame(false);
        if (isPasswordColumn(index.column())) {
            edit->setEchoMode(QLineEdit::Password);
            edit->setMaxLength(TAgentEditorModel::kMaxPasswordLength);
        } else {
            edit->setMaxLength(TAgentEditorModel::kMaxLoginNameLength);
            core::ui::LimitToColumn(edit, kLoginNameBytes, QStringLiteral("Login Name"));
        }
        return edit;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (auto* editor = qobject_cast<QWidget*>(object); editor && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::EditNextItem);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }
};

} // namespace

// --- TAgentGridModel ------------------------------------------------------------------------

TAgentGridModel::TAgentGridModel(TAgentEditorModel& rows, QObject* parent) : QAbstractTableModel(parent), rows_(rows) {}

int TAgentGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_.RowCount(); }

int TAgentGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : colCount; }

QVariant TAgentGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.RowCount())
        return {};
    const TAgentEditorRow& row = rows_.Row(index.row());
    const int column = index.column();
    const bool marked = (column == colPassword1 && rows_.PasswordsDiffer(index.row())) ||
                        (column == colLoginName && rows_.LoginNameDuplicated(index.row()));
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (column) {
        case colID: return row.ID;
        case colChanged: return row.Changed;
        case colLoginName: return row.LoginName;
        case colPassword1:
        case colPassword2: {
            const QString& text = column == colPassword1 ? row.Password1 : row.Password2;
            return role == Qt::EditRole ? text : QString(text.size(), QChar(0x25CF));
        }
        default: return {};
        }
    case Qt::CheckStateRole: return column == colAdminRights ? QVariant(row.AdminRights ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::FontRole:
        if (marked) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    case Qt::ForegroundRole: return marked ? QVariant(QColor(Qt::red)) : QVariant();
    default: return {};
    }
}

bool TAgentGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= rows_.RowCount())
        return false;
    const int r = index.row();
    if (role == Qt::EditRole) {
        switch (index.column()) {
        case colLoginName: rows_.SetLoginName(r, value.toString()); break;
        case colPassword1: rows_.SetPassword1(r, value.toString()); break;
        case colPassword2: rows_.SetPassword2(r, value.toString()); break;
        default: return false;
        }
    } else if (role == Qt::CheckStateRole && index.column() == colAdminRights) {
        rows_.SetAdminRights(r, value.toInt() == Qt::Checked);
    } else {
        return false;
    }
    edited();
    return true;
}

Qt::ItemFlags TAgentGridModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    switch (index.column()) {
    case colLoginName:
    case colPassword1:
    case colPassword2: return f | Qt::ItemIsEditable;
    case colAdminRights: return f | Qt::ItemIsUserCheckable;
    default: return f;
    }
}

QVariant TAgentGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case colChanged: return QStringLiteral("Changed");
    case colLoginName: return QStringLiteral("Login Name");
    case colPassword1: return QStringLiteral("Password");
    case colPassword2: return QStringLiteral("Password (again)");
    case colAdminRights: return QStringLiteral("Admin Rights");
    default: return QString();
    }
}

void TAgentGridModel::edited()
{
    // A name or password edit can change the marks of other rows too.
    if (rows_.RowCount() > 0)
        emit dataChanged(index(0, 0), index(rows_.RowCount() - 1, colCount - 1));
    emit RowsEdited();
}

void TAgentGridModel::Reload()
{
    beginResetModel();
    endResetModel();
    emit RowsEdited();
}

int TAgentGridModel::Append()
{
    beginInsertRows({}, rows_.RowCount(), rows_.RowCount());
    const int row = rows_.AppendRow();
    endInsertRows();
    edited();
    return row;
}

int TAgentGridModel::Insert(int row)
{
    const int at = row < 0 || row > rows_.RowCount() ? rows_.RowCount() : row;
    beginInsertRows({}, at, at);
    rows_.InsertRow(at);
    endInsertRows();
    edited();
    return at;
}

bool TAgentGridModel::Delete(int row)
{
    if (!rows_.CanDelete(row))
        return false;
    beginRemoveRows({}, row, row);
    rows_.DeleteRow(row);
    endRemoveRows();
    edited();
    return true;
}

// --- TfrmAgentEditor ------------------------------------------------------------------------

TfrmAgentEditor::TfrmAgentEditor(db::TDBAccess& access, int aLoggedInAgentID, QWidget* owner)
    : TQARNBaseForm(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), data_(access), agents_(aLoggedInAgentID)
{
    setObjectName(QStringLiteral("frmAgentEditor"));
    setWindowTitle(kCaption);
    resize(560, 320);
    auto* layout = new QVBoxLayout(this);

    grid_ = new TAgentGridModel(agents_, this);
    view_ = new QTableView(this);
    view_->setObjectName(QStringLiteral("grdAgents"));
    view_->setModel(grid_);
    view_->setItemDelegate(new TAgentCellDelegate(view_));
    view_->setSelectionBehavior(QAbstractItemView::SelectItems);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    view_->setSortingEnabled(false);
    view_->verticalHeader()->hide();
    view_->setColumnHidden(TAgentGridModel::colID, true);
    view_->setColumnHidden(TAgentGridModel::colChanged, true);
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    view_->installEventFilter(this);
    layout->addWidget(view_);

    // The navigator: insert, append and delete only.
    auto* navigator = new QHBoxLayout;
    auto navButton = [this, navigator](const char* name, const QString& text, const QString& hint) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setToolTip(hint);
        navigator->addWidget(b);
        return b;
    };
    btnInsert_ = navButton("navInsert", QStringLiteral("Insert"), QStringLiteral("Insert an agent above the current one"));
    btnAppend_ = navButton("navAppend", QStringLiteral("Append"), QStringLiteral("Add an agent at the end"));
    btnDelete_ = navButton("navDelete", QStringLiteral("Delete"), QStringLiteral("Delete the current agent"));
    navigator->addStretch();
    layout->addLayout(navigator);

    lblInvalid_ = new QLabel(this);
    lblInvalid_->setObjectName(QStringLiteral("lblInvalid"));
    lblInvalid_->setWordWrap(true);
    lblInvalid_->hide();
    layout->addWidget(lblInvalid_);

    const core::TDialogButtonRow buttons = core::AddDialogButtonRow(this, layout);
    btnOK_ = buttons.accept;
    btnCancel_ = buttons.cancel;

    auto focusRow = [this](int row) {
        const QModelIndex at = grid_->index(row, TAgentGridModel::colLoginName);
        view_->setCurrentIndex(at);
        view_->setFocus();
        view_->edit(at);
    };
    connect(btnInsert_, &QToolButton::clicked, this,
            [this, focusRow] { focusRow(grid_->Insert(view_->currentIndex().isValid() ? view_->currentIndex().row() : 0)); });
    connect(btnAppend_, &QToolButton::clicked, this, [this, focusRow] { focusRow(grid_->Append()); });
    connect(btnDelete_, &QToolButton::clicked, this, [this] { grid_->Delete(view_->currentIndex().row()); });
    connect(grid_, &TAgentGridModel::RowsEdited, this, &TfrmAgentEditor::validate);
    connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this, &TfrmAgentEditor::validate);
    connect(btnOK_, &QPushButton::clicked, this, &TfrmAgentEditor::okClicked);
    connect(btnCancel_, &QPushButton::clicked, this, [this] { SetModalResult(core::mrCancel); });
    validate();
}

void TfrmAgentEditor::Load()
{
    agents_.Load(data_);
    grid_->Reload();
    if (grid_->rowCount() > 0)
        view_->setCurrentIndex(grid_->index(0, TAgentGridModel::colLoginName));
}

void TfrmAgentEditor::DoShow()
{
    if (QWidget* host = core::ModalBackdropHost(); host && host->isVisible())
        move(host->frameGeometry().center() - rect().center());
    if (!agents_.Loaded()) {
        try {
            Load();
        } catch (const core::EQARNError& e) {
            core::reportError(kCaption, e.message());
        } catch (const std::exception& e) {
            core::reportError(kCaption, QString::fromLocal8Bit(e.what()));
        }
    }
    validate();
}

void TfrmAgentEditor::validate()
{
    const bool loaded = agents_.Loaded();
    const QString reason = loaded ? agents_.InvalidReason() : QString();
    btnOK_->setEnabled(loaded && reason.isEmpty());
    // Agents as they were stored are no fault of the adviser's (the first agent has no password, and
    // needs none to work): until something is edited the rule reads as a plain hint, not an error.
    const bool edited = agents_.Edited();
    lblInvalid_->setStyleSheet(
        core::dmLayoutLAF().ItemStyleSheet(edited ? core::TdmLayoutLAF::Look::SkinError : core::TdmLayoutLAF::Look::Skin));
    lblInvalid_->setText(edited || reason.isEmpty() ? reason : QStringLiteral("Before OK can save the agents: %1").arg(reason));
    lblInvalid_->setVisible(!reason.isEmpty());
    const QModelIndex current = view_->currentIndex();
    btnDelete_->setEnabled(current.isValid() && agents_.CanDelete(current.row()));
    btnInsert_->setEnabled(loaded);
    btnAppend_->setEnabled(loaded);
}

bool TfrmAgentEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view_ && event->type() == QEvent::KeyPress) {
        // While a cell is edited its editor has the keys.
        auto* key = static_cast<QKeyEvent*>(event);
        const QModelIndex current = view_->currentIndex();
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && current.isValid()) {
            // Enter moves on to the next shown cell, then to the next row.
            int row = current.row();
            int column = current.column() + 1;
            if (column >= TAgentGridModel::colCount) {
                column = TAgentGridModel::colLoginName;
                ++row;
            }
            if (row < grid_->rowCount())
                view_->setCurrentIndex(grid_->index(row, column));
            return true;
        }
        if (key->key() == Qt::Key_Delete && (key->modifiers() & Qt::ControlModifier) && current.isValid()) {
            grid_->Delete(current.row());
            return true;
        }
    }
    return TQARNBaseForm::eventFilter(watched, event);
}

void TfrmAgentEditor::okClicked()
{
    // An open cell editor posts its text when it loses the focus.
    if (QWidget* focused = QApplication::focusWidget(); focused && focused != view_ && view_->isAncestorOf(focused))
        view_->setFocus();
    validate();
    if (!btnOK_->isEnabled())
        return;
    if (core::RunReportingErrors(kCaption, [this] { agents_.Save(data_); }))
        SetModalResult(core::mrOk);
}

int ShowAgentEditor(QWidget* owner)
{
    TdmMaster& store = dmMaster();
    // Adding agents, setting passwords and granting rights decide who gets into every client
    // file, so only an administrator may do it. Where no agent holds the right (an older database,
    // or the last administrator gave it up) the agent signed in may, or nobody ever could again.
    if (!store.AgentAdminRights() && store.HasAdminAgent()) {
        core::reportInformation(QStringLiteral("Agent Editor"), kAdminRightsRequired);
        return core::mrCancel;
    }
    TfrmAgentEditor form(store.DBAccess(), store.AgentID(), owner);
    form.Load();
    return core::ShowModalWithBackground(&form);
}

} // namespace qarn::clients
