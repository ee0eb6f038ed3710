// The agent editor: a modal grid of the program's agents (login name, two password entry
// fields, admin flag) that saves on OK only.
#pragma once

#include "clients/agent_editor_data.h"
#include "clients/agent_editor_model.h"
#include "core/ui/base_form.h"

#include <QAbstractTableModel>

class QLabel;
class QPushButton;
class QTableView;
class QToolButton;

namespace qarn::clients {

// The grid's view of the editor rows. Password cells show only a mask.
class TAgentGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { colID, colChanged, colLoginName, colPassword1, colPassword2, colAdminRights, colCount };

    explicit TAgentGridModel(TAgentEditorModel& rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Reload, append, insert before a row, delete; each answers the affected row (-1: none).
    void Reload();
    int Append();
    int Insert(int row);
    bool Delete(int row);

signals:
    // After every change of the rows: OK and delete are re-checked.
    void RowsEdited();

private:
    void edited();

    TAgentEditorModel& rows_;
};

class TfrmAgentEditor : public core::TQARNBaseForm {
    Q_OBJECT
public:
    // aLoggedInAgentID: the session's agent, whose row cannot be deleted.
    TfrmAgentEditor(db::TDBAccess& access, int aLoggedInAgentID, QWidget* owner = nullptr);

    // Reads the agents; database errors propagate.
    void Load();
    const TAgentEditorModel& Agents() const { return agents_; }
    TAgentGridModel& Grid() const { return *grid_; }
    QTableView* View() const { return view_; }

protected:
    void DoShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void validate();
    void okClicked();

    TdmAgentEditor data_;
    TAgentEditorModel agents_;
    TAgentGridModel* grid_;
    QTableView* view_;
    QToolButton* btnInsert_;
    QToolButton* btnAppend_;
    QToolButton* btnDelete_;
    QLabel* lblInvalid_;
    QPushButton* btnOK_;
    QPushButton* btnCancel_;
};

inline const QString kAdminRightsRequired = QStringLiteral(
    "Only an agent with administrator rights can add agents, set passwords and grant administrator rights. Please "
    "ask an administrator of this database.");

// The shell's "Agents..." command: the editor over the dimmed main window on the store's
// database; answers the modal result. An agent without administrator rights is told why it does
// not open (mrCancel).
int ShowAgentEditor(QWidget* owner);

} // namespace qarn::clients
