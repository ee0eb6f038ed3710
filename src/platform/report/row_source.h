// The rows a dataset pipeline reads: an abstract forward cursor that the database layer's
// datasets are adapted onto, and an in-memory table for the program's own rows and tests.
#pragma once

#include "core/variant.h"

#include <QByteArray>
#include <QStringList>

#include <vector>

namespace qarn::report {

class RowSource {
public:
    virtual ~RowSource() = default;
    virtual void first() = 0;
    virtual void next() = 0;
    virtual bool eof() const = 0;
    // At the first row after first(), as a dataset's BOF.
    virtual bool bof() const = 0;
    virtual int recordCount() const = 0;
    // Current row from 1; 0 when there is none.
    virtual int recNo() const = 0;
    virtual core::Variant fieldValue(const QString& field) const = 0;
    // Binary content of a blob field (pictures); empty when there is none.
    virtual QByteArray blobValue(const QString& field) const { return {}; }
};

class MemoryRowSource : public RowSource {
public:
    explicit MemoryRowSource(const QStringList& fields) : fields_(fields) {}
    void addRow(std::vector<core::Variant> row);

    void first() override { row_ = 0; }
    void next() override;
    bool eof() const override { return row_ >= static_cast<int>(rows_.size()); }
    bool bof() const override { return row_ == 0; }
    int recordCount() const override { return static_cast<int>(rows_.size()); }
    int recNo() const override { return eof() ? 0 : row_ + 1; }
    core::Variant fieldValue(const QString& field) const override;

private:
    QStringList fields_;
    std::vector<std::vector<core::Variant>> rows_;
    int row_ = 0;
};

} // namespace qarn::report
