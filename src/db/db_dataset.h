// A live dataset over a query: the rows are read into memory, one row is current, and it can
// be edited, inserted, posted, cancelled and deleted; writes go back to the one table the
// query reads, keyed by that table's primary key. Calculated and lookup fields, a
// master-detail link and change notifications complete it.
#pragma once

#include "db/db_value.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace qarn::db {

class TDBConnection;
class TDBTransaction;
class TDBStatement;
class TDBDataset;

enum class TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };
enum class TDBFieldType { ftString, ftInteger, ftFloat, ftCurrency, ftDateTime, ftBoolean, ftMemo, ftBlob, ftVariant };
enum class TDBDataChange { dcScroll, dcOpen, dcClose, dcEdit, dcInsert, dcPost, dcCancel, dcDelete, dcField };

struct TDBCalcField {
    QString FieldName;
    QString DisplayLabel;
    QString ComponentName;
    TDBFieldType DataType = TDBFieldType::ftString;
    int Size = 0;
    bool Lookup = false;
    TDBDataset* LookupDataSet = nullptr;
    QString KeyFields;       // fields of this dataset, ";"-separated
    QString LookupKeyFields; // fields of the lookup dataset, ";"-separated
    QString LookupResultField;
};

// Access to one field of the current row (or of the row being edited).
class TDBField {
public:
    TDBField(TDBDataset& ds, int index) : ds_(&ds), index_(index) {}
    QString FieldName() const;
    bool IsNull() const { return value().IsNull(); }
    QString AsString() const { return value().AsString(); }
    int AsInteger() const { return value().AsInteger(); }
    std::int64_t AsInt64() const { return value().AsInt64(); }
    double AsFloat() const { return value().AsDouble(); }
    core::Money AsCurrency() const { return value().AsMoney(); }
    core::DateTime AsDateTime() const { return value().AsDateTime(); }
    bool AsBoolean() const { return value().AsBoolean(); }
    QByteArray AsBytes() const { return value().AsBytes(); }
    core::Variant AsVariant() const { return value().AsVariant(); }
    const TDBValue& Value() const { return value(); }

    void Clear();
    void SetAsString(const QString& v);
    void SetAsInteger(std::int64_t v);
    void SetAsFloat(double v);
    void SetAsCurrency(core::Money v);
    void SetAsDateTime(core::DateTime v);
    // Writes the flag text "T" or "F".
    void SetAsBoolean(bool v);
    void SetAsBytes(const QByteArray& v);
    void SetAsVariant(const core::Variant& v);

private:
    const TDBValue& value() const;
    void assign(const TDBValue& v);
    TDBDataset* ds_;
    int index_;
};

class TDBDataset {
public:
    TDBDataset(TDBConnection& connection, TDBTransaction* tx, const QString& sql);
    ~TDBDataset();
    TDBDataset(const TDBDataset&) = delete;
    TDBDataset& operator=(const TDBDataset&) = delete;

    QString Name;
    // Commit the default transaction after each post and delete (datasets without a
    // transaction of their own).
    bool AutoCommit = true;

    const QString& SQL() const { return sql_; }
    void SetSQL(const QString& sql);
    TDBTransaction* Transaction() const { return tx_; }
    void SetTransaction(TDBTransaction* tx);
    // The table rows are written to; found from the query's first "from" when not set.
    QString UpdateTable() const { return updateTable_; }
    void SetUpdateTable(const QString& table) { updateTable_ = table; }
    // Key columns of the update table; its primary key when not set.
    QStringList KeyFields() const { return keyFields_; }
    void SetKeyFields(const QStringList& fields) { keyFields_ = fields; }

    void Prepare();
    bool Prepared() const;
    TDBValue& ParamByName(const QString& name);

    void Open();
    void Close();
    void Refresh();
    bool Active() const { return state_ != TDataSetState::dsInactive; }
    TDataSetState State() const { return state_; }

    int RecordCount() const { return static_cast<int>(rows_.size()); }
    int RecNo() const { return current_; } // 0-based, -1 when empty
    bool IsEmpty() const { return rows_.empty(); }
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    void First();
    void Last();
    void Next();
    void Prior();
    void MoveTo(int recNo);
    // Moves to the first row whose fields equal the values (";"-separated names).
    bool Locate(const QString& fields, const std::vector<core::Variant>& values);

    int FieldCount() const { return static_cast<int>(names_.size()); }
    QString FieldName(int index) const { return names_.at(index); }
    int FieldIndex(const QString& name) const;
    bool HasField(const QString& name) const { return FieldIndex(name) >= 0; }
    TDBField FieldByName(const QString& name);
    TDBField Fields(int index) { return TDBField(*this, index); }

    void Edit();
    void Insert();
    void Append() { Insert(); }
    void Post();
    void Cancel();
    void Delete();
    bool Modified() const;
    // A stored row's value without moving to it (grids read every row this way).
    const TDBValue& RowValue(int recNo, int fieldIndex) const { return rows_.at(recNo).at(fieldIndex); }
    // Runs the calculated fields of the current row again (their inputs changed elsewhere).
    void RecalcCurrent();

    // Calculated fields: declared before Open, filled by OnCalcFields for each row.
    TDBCalcField* AddCalcField(const TDBCalcField& field);
    const TDBCalcField* CalcField(const QString& name) const;
    std::function<void(TDBDataset&)> OnCalcFields;
    // Called before a new row is shown for editing, to fill default values.
    std::function<void(TDBDataset&)> OnNewRecord;

    // Master-detail: the detail's parameters (";"-separated) take the master's fields and the
    // detail reopens whenever the master's current row changes.
    void SetMasterSource(TDBDataset* master, const QString& masterFields, const QString& detailParams);

    // For the connection's save: put the dataset back as it was when the save first touched it,
    // or forget that state once the save is committed.
    void RestoreSaved();
    void DropSaved();

    // Change notification; listeners are called after the change, in the order added.
    int AddChangeListener(std::function<void(TDBDataset&, TDBDataChange)> listener);
    void RemoveChangeListener(int id);

private:
    friend class TDBField;
    const TDBValue& valueAt(int index) const;
    void setValue(int index, const TDBValue& v);
    void describeFields();
    void notify(TDBDataChange change);
    void calcRow(int row);
    void ensureKeyInfo();
    void refreshRowFromTable(std::vector<TDBValue>& row);
    // Runs an insert or update whose parameters are the fields given, a too-long text named by
    // its field.
    void executeNamingFields(TDBStatement& aWrite, const std::vector<int>& aParamFields);
    void commitIfAuto();
    void applyMaster();
    // The master's values for the detail parameters; true when they differ from those bound.
    bool bindMasterParams();
    void detachMaster();
    // Keeps the state to restore when a save on the connection fails (once per save).
    void journal();
    int baseFieldCount() const { return static_cast<int>(info_.size()); }
    bool isUpdatable(int index) const;

    TDBConnection& connection_;
    TDBTransaction* tx_;
    QString sql_;
    QString updateTable_;
    QStringList keyFields_;
    std::unique_ptr<TDBStatement> stmt_;
    struct ColumnInfo {
        QString column;
        QString relation;
    };
    std::vector<ColumnInfo> info_;
    QStringList names_;
    std::deque<TDBCalcField> calcFields_; // stable addresses for the pointers handed out
    std::vector<std::vector<TDBValue>> rows_;
    std::vector<TDBValue> editRow_;
    std::vector<bool> modified_;
    int current_ = -1;
    int editIndex_ = -1; // row index being edited/inserted
    bool eof_ = true;
    bool bof_ = true;
    bool inCalc_ = false;
    TDataSetState state_ = TDataSetState::dsInactive;
    std::vector<std::pair<int, std::function<void(TDBDataset&, TDBDataChange)>>> listeners_;
    int nextListenerId_ = 1;
    TDBDataset* master_ = nullptr;
    int masterListener_ = 0;
    QStringList masterFields_;
    QStringList detailParams_;
    struct TSavedState {
        std::vector<std::vector<TDBValue>> rows;
        std::vector<TDBValue> editRow;
        std::vector<bool> modified;
        int current, editIndex;
        bool eof, bof;
        TDataSetState state;
    };
    std::unique_ptr<TSavedState> saved_;
};

} // namespace qarn::db
