// Writing one named value into the target of a new row: a prepared statement with ":name"
// parameters or the current record of a dataset. Names the target lacks are skipped.
#pragma once

#include "core/date_time.h"
#include "db/db_dataset.h"
#include "db/db_statement.h"

#include <QString>

#include <memory>
#include <variant>

namespace qarn::db::stored {

// What a new row is written into; monostate (or a null pointer) is "no usable target".
using TParamTarget = std::variant<std::monostate, TDBStatement*, TDBDataset*>;

// The setter is bound to its target when it is made.
class IParamSet {
public:
    virtual ~IParamSet() = default;
    virtual void Prepare() = 0;
    virtual void SetParam(const QString& aName, const QString& aValue) = 0;
    virtual void SetParam(const QString& aName, int aValue) = 0;
    virtual void SetParam(const QString& aName, double aValue) = 0;
    virtual void SetParamDate(const QString& aName, core::DateTime aValue) = 0;
    virtual void SetParamDateTime(const QString& aName, core::DateTime aValue) = 0;
};

// A statement built by TDBAccess (insert or update with named parameters).
class TIBOParamSet : public IParamSet {
public:
    explicit TIBOParamSet(TDBStatement& aStatement) : FStatement(aStatement) {}
    void Prepare() override;
    void SetParam(const QString& aName, const QString& aValue) override;
    void SetParam(const QString& aName, int aValue) override;
    void SetParam(const QString& aName, double aValue) override;
    void SetParamDate(const QString& aName, core::DateTime aValue) override;
    void SetParamDateTime(const QString& aName, core::DateTime aValue) override;

private:
    TDBValue* param(const QString& aName);
    TDBStatement& FStatement;
};

// The current record of a dataset in insert or edit state.
class TDataSetParamSet : public IParamSet {
public:
    explicit TDataSetParamSet(TDBDataset& aDataSet) : FDataSet(aDataSet) {}
    void Prepare() override {}
    void SetParam(const QString& aName, const QString& aValue) override;
    void SetParam(const QString& aName, int aValue) override;
    void SetParam(const QString& aName, double aValue) override;
    void SetParamDate(const QString& aName, core::DateTime aValue) override { SetParamDateTime(aName, aValue); }
    void SetParamDateTime(const QString& aName, core::DateTime aValue) override;

private:
    TDBDataset& FDataSet;
};

} // namespace qarn::db::stored
