// Live datasets: in-memory rows of a query, written back row by row through generated
// statements on the update table.
#include "db/db_dataset.h"

#include "db/db_connection.h"
#include "db/db_errors.h"
#include "db/db_metadata.h"
#include "db/db_statement.h"
#include "db/db_transaction.h"
#include "db/generator_links.h"
#include "db/sql_text.h"

#include <QRegularExpression>

namespace qarn::db {

// ---- TDBField ------------------------------------------------------------------------

QString TDBField::FieldName() const { return ds_->FieldName(index_); }
const TDBValue& TDBField::value() const { return ds_->valueAt(index_); }
void TDBField::assign(const TDBValue& v) { ds_->setValue(index_, v); }

void TDBField::Clear()
{
    TDBValue v;
    v.SetNull();
    assign(v);
}
void TDBField::SetAsString(const QString& x)
{
    TDBValue v;
    v.SetAsString(x);
    assign(v);
}
void TDBField::SetAsInteger(std::int64_t x)
{
    TDBValue v;
    v.SetAsInteger(x);
    assign(v);
}
void TDBField::SetAsFloat(double x)
{
    TDBValue v;
    v.SetAsDouble(x);
    assign(v);
}
void TDBField::SetAsCurrency(core::Money x)
{
    TDBValue v;
    v.SetAsMoney(x);
    assign(v);
}
void TDBField::SetAsDateTime(core::DateTime x)
{
    TDBValue v;
    v.SetAsDateTime(x);
    assign(v);
}
void TDBField::SetAsBoolean(bool x)
{
    TDBValue v;
    v.SetAsBoolean(x);
    assign(v);
}
void TDBField::SetAsBytes(const QByteArray& x)
{
    TDBValue v;
    v.SetAsBytes(x);
    assign(v);
}
void TDBField::SetAsVariant(const core::Variant& x)
{
    TDBValue v;
    if (x.isEmpty())
        v.SetNull();
    else
        v.SetVariant(x);
    assign(v);
}

// ---- TDBDataset ----------------------------------------------------------------------

TDBDataset::TDBDataset(TDBConnection& connection, TDBTransaction* tx, const QString& sql) : connection_(connection), tx_(tx), sql_(sql) {}

TDBDataset::~TDBDataset()
{
    detachMaster();
    if (saved_)
        connection_.ForgetDataset(this);
}

void TDBDataset::journal()
{
    // A dataset on a transaction of its own that was running before the save began is not part
    // of it; every other one is (its transaction joins the save).
    if (saved_ || !connection_.Saving() || (tx_ && !tx_->InSave()))
        return;
    saved_ = std::make_unique<TSavedState>(TSavedState{rows_, editRow_, modified_, current_, editIndex_, eof_, bof_, state_});
    connection_.JournalDataset(this);
}

void TDBDataset::RestoreSaved()
{
    if (!saved_)
        return;
    std::unique_ptr<TSavedState> s = std::move(saved_);
    rows_ = std::move(s->rows);
    editRow_ = std::move(s->editRow);
    modified_ = std::move(s->modified);
    current_ = s->current;
    editIndex_ = s->editIndex;
    eof_ = s->eof;
    bof_ = s->bof;
    state_ = s->state;
    if (master_ && master_->Active())
        bindMasterParams();
    // Editors bound to the dataset show the restored row; a same-key scroll leaves details alone.
    notify(state_ == TDataSetState::dsEdit     ? TDBDataChange::dcEdit
           : state_ == TDataSetState::dsInsert ? TDBDataChange::dcInsert
                                               : TDBDataChange::dcScroll);
}

void TDBDataset::DropSaved() { saved_.reset(); }

void TDBDataset::SetSQL(const QString& sql)
{
    Close();
    stmt_.reset();
    sql_ = sql;
}

void TDBDataset::SetTransaction(TDBTransaction* tx)
{
    Close();
    stmt_.reset();
    tx_ = tx;
}

void TDBDataset::Prepare()
{
    if (!stmt_)
        stmt_ = std::make_unique<TDBStatement>(connection_, tx_, sql_);
    stmt_->Prepare();
    if (!Active())
        describeFields(); // field names are known once prepared, before the dataset opens
    if (updateTable_.isEmpty()) {
        static const QRegularExpression from(QStringLiteral("\\bfrom\\s+([A-Za-z][A-Za-z0-9_$]*)"),
                                             QRegularExpression::CaseInsensitiveOption);
        const auto m = from.match(sql_);
        if (m.hasMatch())
            updateTable_ = m.captured(1);
    }
}

void TDBDataset::describeFields()
{
    info_.clear();
    names_.clear();
    for (int i = 0; i < stmt_->FieldCount(); ++i) {
        const TDBFieldInfo& f = stmt_->FieldInfo(i);
        info_.push_back({f.column, f.relation});
        names_ << f.name;
    }
    for (const auto& c : calcFields_)
        names_ << c.FieldName;
}

bool TDBDataset::Prepared() const { return stmt_ && stmt_->Prepared(); }

TDBValue& TDBDataset::ParamByName(const QString& name)
{
    Prepare();
    return stmt_->ParamByName(name);
}

void TDBDataset::Open()
{
    if (Active())
        return;
    Prepare();
    describeFields();
    rows_.clear();
    for (stmt_->First(); !stmt_->Eof(); stmt_->Next()) {
        std::vector<TDBValue> row = stmt_->Row();
        row.resize(names_.size());
        for (size_t i = info_.size(); i < row.size(); ++i)
            row[i].SetNull();
        rows_.push_back(std::move(row));
    }
    stmt_->Close();
    state_ = TDataSetState::dsBrowse;
    for (int r = 0; r < RecordCount(); ++r)
        calcRow(r);
    current_ = rows_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = rows_.empty();
    notify(TDBDataChange::dcOpen);
}

void TDBDataset::Close()
{
    if (!Active())
        return;
    rows_.clear();
    editRow_.clear();
    current_ = -1;
    editIndex_ = -1;
    eof_ = bof_ = true;
    state_ = TDataSetState::dsInactive;
    notify(TDBDataChange::dcClose);
}

void TDBDataset::Refresh()
{
    journal();
    const int keep = current_;
    if (Active()) {
        rows_.clear();
        state_ = TDataSetState::dsInactive;
    }
    Open();
    if (keep >= 0 && keep < RecordCount())
        MoveTo(keep);
}

void TDBDataset::First()
{
    MoveTo(0);
    bof_ = true;
}
void TDBDataset::Last()
{
    MoveTo(RecordCount() - 1);
    eof_ = true;
}

void TDBDataset::Next()
{
    if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert)
        Post();
    if (current_ + 1 >= RecordCount()) {
        eof_ = true;
        return;
    }
    MoveTo(current_ + 1);
}

void TDBDataset::Prior()
{
    if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert)
        Post();
    if (current_ <= 0) {
        bof_ = true;
        return;
    }
    MoveTo(current_ - 1);
}

void TDBDataset::MoveTo(int recNo)
{
    if (!Active())
        throw EDBError(QStringLiteral("Dataset not open"));
    if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert)
        Post();
    if (rows_.empty()) {
        current_ = -1;
        eof_ = bof_ = true;
        return;
    }
    current_ = std::clamp(recNo, 0, RecordCount() - 1);
    bof_ = false;
    eof_ = false;
    notify(TDBDataChange::dcScroll);
}

bool TDBDataset::Locate(const QString& fields, const std::vector<core::Variant>& values)
{
    const QStringList names = fields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    std::vector<int> idx;
    for (const QString& n : names) {
        const int i = FieldIndex(n.trimmed());
        if (i < 0)
            throw EDBError(QStringLiteral("Field \"%1\" not found").arg(n));
        idx.push_back(i);
    }
    for (int r = 0; r < RecordCount(); ++r) {
        bool match = true;
        for (size_t k = 0; k < idx.size() && match; ++k) {
            const TDBValue& v = rows_[r][idx[k]];
            const core::Variant& want = k < values.size() ? values[k] : core::Variant();
            if (v.IsNull() || want.isNull() || want.isEmpty())
                match = v.IsNull() && (want.isNull() || want.isEmpty());
            else if (want.isNumeric() && v.value.isNumeric())
                match = v.value.toDouble() == want.toDouble();
            else
                match = v.AsString() == want.toString();
        }
        if (match) {
            MoveTo(r);
            return true;
        }
    }
    return false;
}

int TDBDataset::FieldIndex(const QString& name) const
{
    for (int i = 0; i < names_.size(); ++i)
        if (names_[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

TDBField TDBDataset::FieldByName(const QString& name)
{
    const int i = FieldIndex(name);
    if (i < 0)
        throw EDBError(QStringLiteral("Field \"%1\" not found").arg(name));
    return TDBField(*this, i);
}

const TDBValue& TDBDataset::valueAt(int index) const
{
    static const TDBValue null = [] {
        TDBValue v;
        v.SetNull();
        return v;
    }();
    if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert)
        return editRow_.at(index);
    if (current_ < 0 || current_ >= RecordCount())
        return null;
    return rows_[current_].at(index);
}

void TDBDataset::setValue(int index, const TDBValue& v)
{
    if (index >= baseFieldCount()) {
        // Calculated fields are written by OnCalcFields (or while editing, for display).
        if (inCalc_)
            rows_[current_][index] = v;
        else if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert)
            editRow_[index] = v;
        else
            throw EDBError(QStringLiteral("Field \"%1\" is calculated").arg(names_[index]));
        return;
    }
    if (state_ == TDataSetState::dsBrowse)
        Edit();
    if (state_ != TDataSetState::dsEdit && state_ != TDataSetState::dsInsert)
        throw EDBError(QStringLiteral("Dataset not in edit or insert mode"));
    editRow_[index] = v;
    modified_[index] = true;
    notify(TDBDataChange::dcField);
}

bool TDBDataset::Modified() const
{
    for (bool m : modified_)
        if (m)
            return true;
    return false;
}

void TDBDataset::Edit()
{
    if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert)
        return;
    if (!Active())
        throw EDBError(QStringLiteral("Dataset not open"));
    if (current_ < 0)
        throw EDBError(QStringLiteral("Cannot edit an empty dataset"));
    editRow_ = rows_[current_];
    modified_.assign(names_.size(), false);
    editIndex_ = current_;
    state_ = TDataSetState::dsEdit;
    notify(TDBDataChange::dcEdit);
}

void TDBDataset::Insert()
{
    if (!Active())
        throw EDBError(QStringLiteral("Dataset not open"));
    if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert)
        Post();
    editRow_.assign(names_.size(), TDBValue{});
    for (auto& v : editRow_)
        v.SetNull();
    modified_.assign(names_.size(), false);
    editIndex_ = -1;
    state_ = TDataSetState::dsInsert;
    if (OnNewRecord)
        OnNewRecord(*this);
    notify(TDBDataChange::dcInsert);
}

void TDBDataset::Cancel()
{
    if (state_ != TDataSetState::dsEdit && state_ != TDataSetState::dsInsert)
        return;
    editRow_.clear();
    modified_.clear();
    state_ = TDataSetState::dsBrowse;
    notify(TDBDataChange::dcCancel);
}

void TDBDataset::ensureKeyInfo()
{
    CheckSQLIdentifier(updateTable_);
    if (keyFields_.isEmpty())
        keyFields_ = PrimaryKeyFields(connection_, tx_, updateTable_);
    if (keyFields_.isEmpty()) {
        if (const GeneratorLink* link = FindGeneratorLink(updateTable_))
            keyFields_ << QString::fromLatin1(link->key).toUpper();
    }
    if (keyFields_.isEmpty())
        throw EDBError(QStringLiteral("Table %1 has no key; its rows cannot be written").arg(updateTable_));
    for (const QString& k : keyFields_)
        CheckSQLIdentifier(k);
}

bool TDBDataset::isUpdatable(int index) const
{
    if (index >= baseFieldCount())
        return false;
    const ColumnInfo& c = info_[index];
    return !c.column.isEmpty() && c.relation.compare(updateTable_, Qt::CaseInsensitive) == 0 && IsSQLIdentifier(c.column);
}

void TDBDataset::executeNamingFields(TDBStatement& aWrite, const std::vector<int>& aParamFields)
{
    try {
        aWrite.Execute();
    } catch (const EDBTextTooLong& e) {
        // The statement knows its parameters by position only; the dataset knows their fields.
        if (e.paramIndex() < 0 || e.paramIndex() >= static_cast<int>(aParamFields.size()))
            throw;
        throw EDBTextTooLong(names_[aParamFields[e.paramIndex()]], e.maxBytes(), e.bytes(), e.paramIndex(), e.gdsCodes());
    }
}

void TDBDataset::Post()
{
    if (state_ != TDataSetState::dsEdit && state_ != TDataSetState::dsInsert)
        return;
    journal();
    ensureKeyInfo();
    const bool inserting = state_ == TDataSetState::dsInsert;
    auto keyIndex = [&](const QString& key) {
        for (int i = 0; i < baseFieldCount(); ++i)
            if (isUpdatable(i) && info_[i].column.compare(key, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    };

    if (inserting) {
        // A key the row does not bring comes from the table's generator.
        if (keyFields_.size() == 1) {
            const int k = keyIndex(keyFields_.front());
            const GeneratorLink* link = FindGeneratorLink(updateTable_);
            if (k >= 0 && editRow_[k].IsNull() && link) {
                TDBStatement g(connection_, tx_,
                               QStringLiteral("select gen_id(%1, 1) from rdb$database")
                                   .arg(CheckSQLIdentifier(QString::fromLatin1(link->generator).toUpper())));
                g.First();
                editRow_[k].SetAsInteger(g.Field(0).AsInt64());
                modified_[k] = true;
            }
        }
        QStringList cols, marks;
        std::vector<int> idx;
        for (int i = 0; i < baseFieldCount(); ++i)
            if (modified_[i] && isUpdatable(i)) {
                cols << info_[i].column;
                marks << QStringLiteral("?");
                idx.push_back(i);
            }
        if (cols.isEmpty())
            throw EDBError(QStringLiteral("Nothing to insert into %1").arg(updateTable_));
        TDBStatement ins(
            connection_, tx_,
            QStringLiteral("insert into %1 (%2) values (%3)").arg(updateTable_, cols.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
        for (size_t p = 0; p < idx.size(); ++p)
            ins.Param(static_cast<int>(p)) = editRow_[idx[p]];
        executeNamingFields(ins, idx);
    } else {
        QStringList sets;
        std::vector<int> idx;
        for (int i = 0; i < baseFieldCount(); ++i)
            if (modified_[i] && isUpdatable(i)) {
                sets << info_[i].column + QStringLiteral("=?");
                idx.push_back(i);
            }
        if (!sets.isEmpty()) {
            QStringList where;
            std::vector<int> keys;
            for (const QString& k : keyFields_) {
                const int ki = keyIndex(k);
                if (ki < 0)
                    throw EDBError(QStringLiteral("Key field %1 is not in the dataset").arg(k));
                where << k + QStringLiteral("=?");
                keys.push_back(ki);
            }
            TDBStatement upd(connection_, tx_,
                             QStringLiteral("update %1 set %2 where %3")
                                 .arg(updateTable_, sets.join(QLatin1Char(',')), where.join(QStringLiteral(" and "))));
            int p = 0;
            for (int i : idx)
                upd.Param(p++) = editRow_[i];
            for (int ki : keys)
                upd.Param(p++) = rows_[editIndex_][ki]; // the row's key as it was read
            executeNamingFields(upd, idx);
        }
    }
    refreshRowFromTable(editRow_);
    if (inserting) {
        const int at = current_ < 0 ? 0 : current_ + 1;
        rows_.insert(rows_.begin() + std::min(at, RecordCount()), editRow_);
        current_ = std::min(at, RecordCount() - 1);
    } else {
        rows_[editIndex_] = editRow_;
        current_ = editIndex_;
    }
    editRow_.clear();
    modified_.clear();
    state_ = TDataSetState::dsBrowse;
    eof_ = bof_ = false;
    commitIfAuto();
    calcRow(current_);
    notify(TDBDataChange::dcPost);
}

void TDBDataset::refreshRowFromTable(std::vector<TDBValue>& row)
{
    // Re-read what triggers and defaults made of the row.
    QStringList cols, where;
    std::vector<int> idx, keys;
    for (int i = 0; i < baseFieldCount(); ++i)
        if (isUpdatable(i)) {
            cols << info_[i].column;
            idx.push_back(i);
        }
    for (const QString& k : keyFields_)
        for (int i : idx)
            if (info_[i].column.compare(k, Qt::CaseInsensitive) == 0) {
                where << k + QStringLiteral("=?");
                keys.push_back(i);
                break;
            }
    if (cols.isEmpty() || keys.size() != static_cast<size_t>(keyFields_.size()))
        return;
    TDBStatement q(
        connection_, tx_,
        QStringLiteral("select %1 from %2 where %3").arg(cols.join(QLatin1Char(',')), updateTable_, where.join(QStringLiteral(" and "))));
    for (size_t p = 0; p < keys.size(); ++p)
        q.Param(static_cast<int>(p)) = row[keys[p]];
    q.First();
    if (q.Eof())
        return;
    for (size_t c = 0; c < idx.size(); ++c)
        row[idx[c]] = q.Field(static_cast<int>(c));
}

void TDBDataset::Delete()
{
    if (state_ == TDataSetState::dsInsert) {
        Cancel();
        return;
    }
    if (current_ < 0)
        throw EDBError(QStringLiteral("Cannot delete from an empty dataset"));
    journal();
    if (state_ == TDataSetState::dsEdit)
        Cancel();
    ensureKeyInfo();
    QStringList where;
    std::vector<int> keys;
    for (const QString& k : keyFields_) {
        int ki = -1;
        for (int i = 0; i < baseFieldCount(); ++i)
            if (isUpdatable(i) && info_[i].column.compare(k, Qt::CaseInsensitive) == 0)
                ki = i;
        if (ki < 0)
            throw EDBError(QStringLiteral("Key field %1 is not in the dataset").arg(k));
        where << k + QStringLiteral("=?");
        keys.push_back(ki);
    }
    TDBStatement del(connection_, tx_, QStringLiteral("delete from %1 where %2").arg(updateTable_, where.join(QStringLiteral(" and "))));
    for (size_t p = 0; p < keys.size(); ++p)
        del.Param(static_cast<int>(p)) = rows_[current_][keys[p]];
    del.Execute();
    rows_.erase(rows_.begin() + current_);
    commitIfAuto();
    if (current_ >= RecordCount())
        current_ = RecordCount() - 1;
    eof_ = rows_.empty();
    bof_ = rows_.empty();
    notify(TDBDataChange::dcDelete);
}

void TDBDataset::commitIfAuto()
{
    if (!tx_ && AutoCommit && !connection_.Saving())
        connection_.DefaultTransaction().CommitRetaining();
}

TDBCalcField* TDBDataset::AddCalcField(const TDBCalcField& field)
{
    if (FieldIndex(field.FieldName) >= 0 || CalcField(field.FieldName))
        return nullptr;
    calcFields_.push_back(field);
    names_ << field.FieldName;
    if (Active()) {
        for (auto& row : rows_) {
            row.emplace_back();
            row.back().SetNull();
        }
        for (int r = 0; r < RecordCount(); ++r)
            calcRow(r);
    }
    return &calcFields_.back();
}

const TDBCalcField* TDBDataset::CalcField(const QString& name) const
{
    for (const auto& c : calcFields_)
        if (c.FieldName.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

void TDBDataset::RecalcCurrent()
{
    calcRow(current_);
    notify(TDBDataChange::dcField);
}

void TDBDataset::calcRow(int row)
{
    if (row < 0 || row >= RecordCount() || calcFields_.empty())
        return;
    const int keep = current_;
    current_ = row;
    inCalc_ = true;
    const TDataSetState keepState = state_;
    state_ = TDataSetState::dsBrowse;
    try {
        for (size_t c = 0; c < calcFields_.size(); ++c) {
            const TDBCalcField& f = calcFields_[c];
            if (!f.Lookup || !f.LookupDataSet || !f.LookupDataSet->Active())
                continue;
            const QStringList keys = f.KeyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
            const QStringList lkeys = f.LookupKeyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
            TDBValue result;
            result.SetNull();
            TDBDataset& lk = *f.LookupDataSet;
            const int resultIndex = lk.FieldIndex(f.LookupResultField);
            for (int r = 0; r < lk.RecordCount() && resultIndex >= 0; ++r) {
                bool match = keys.size() == lkeys.size();
                for (int k = 0; k < keys.size() && match; ++k) {
                    const int mine = FieldIndex(keys[k].trimmed());
                    const int theirs = lk.FieldIndex(lkeys[k].trimmed());
                    match = mine >= 0 && theirs >= 0 && !rows_[row][mine].IsNull() &&
                            rows_[row][mine].AsString() == lk.rows_[r][theirs].AsString();
                }
                if (match) {
                    result = lk.rows_[r][resultIndex];
                    break;
                }
            }
            rows_[row][baseFieldCount() + static_cast<int>(c)] = result;
        }
        if (OnCalcFields)
            OnCalcFields(*this);
    } catch (...) {
        inCalc_ = false;
        current_ = keep;
        state_ = keepState;
        throw;
    }
    inCalc_ = false;
    current_ = keep;
    state_ = keepState;
}

void TDBDataset::SetMasterSource(TDBDataset* master, const QString& masterFields, const QString& detailParams)
{
    detachMaster();
    master_ = master;
    masterFields_ = masterFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    detailParams_ = detailParams.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (masterFields_.size() != detailParams_.size())
        throw EDBError(QStringLiteral("Master fields and detail parameters differ in number"));
    if (!master_)
        return;
    masterListener_ = master_->AddChangeListener([this](TDBDataset&, TDBDataChange change) {
        if (change == TDBDataChange::dcOpen || change == TDBDataChange::dcClose) {
            applyMaster();
        } else if (change == TDBDataChange::dcScroll || change == TDBDataChange::dcPost || change == TDBDataChange::dcDelete) {
            // Posting the master row or moving onto the same row keeps the detail rows and their
            // pending edits; only another master row reloads them, after the edit is posted.
            if (!Active() || bindMasterParams()) {
                if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert)
                    Post();
                applyMaster();
            }
        }
    });
    if (master_->Active())
        applyMaster();
}

void TDBDataset::applyMaster()
{
    if (!master_)
        return;
    journal();
    bindMasterParams();
    if (Active()) {
        rows_.clear();
        state_ = TDataSetState::dsInactive;
    }
    if (master_->Active())
        Open();
}

bool TDBDataset::bindMasterParams()
{
    Prepare();
    bool changed = false;
    for (int i = 0; i < masterFields_.size(); ++i) {
        TDBValue v;
        if (master_->Active() && !master_->IsEmpty())
            v = master_->valueAt(master_->FieldIndex(masterFields_[i].trimmed()));
        else
            v.SetNull();
        TDBValue& bound = stmt_->ParamByName(detailParams_[i].trimmed());
        if (bound.IsNull() != v.IsNull() || (!v.IsNull() && bound.AsString() != v.AsString()))
            changed = true;
        bound = v;
    }
    return changed;
}

void TDBDataset::detachMaster()
{
    if (master_ && masterListener_)
        master_->RemoveChangeListener(masterListener_);
    master_ = nullptr;
    masterListener_ = 0;
}

int TDBDataset::AddChangeListener(std::function<void(TDBDataset&, TDBDataChange)> listener)
{
    listeners_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

void TDBDataset::RemoveChangeListener(int id)
{
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void TDBDataset::notify(TDBDataChange change)
{
    const auto copy = listeners_;
    for (const auto& l : copy)
        l.second(*this, change);
}

} // namespace qarn::db
