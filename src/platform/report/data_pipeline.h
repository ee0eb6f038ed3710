// Data pipelines that report detail bands and data-aware objects read: the abstract pipeline
// with master-detail links, and the just-in-time pipeline whose fields the program answers.
#pragma once

#include "core/variant.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>

namespace qarn::report {

enum class FieldKind { Text, Number, Boolean, Memo, Picture, Date, Currency };

class DataPipeline {
public:
    explicit DataPipeline(const QString& name) : name_(name) {}
    virtual ~DataPipeline() = default;
    DataPipeline(const DataPipeline&) = delete;
    DataPipeline& operator=(const DataPipeline&) = delete;

    const QString& name() const { return name_; }

    virtual void first() = 0;
    virtual void next() = 0;
    virtual bool eof() const = 0;
    // Records in the pipeline; -1 while an open pipeline has not reached its end.
    virtual int recordCount() const = 0;
    // Position of the current record, from 0.
    virtual int recordNo() const = 0;
    virtual core::Variant fieldValue(const QString& field) const = 0;
    virtual FieldKind fieldKind(const QString& field) const { return FieldKind::Text; }
    // False only when the pipeline knows it has no such field (bindings report the typo).
    virtual bool hasField(const QString& field) const { return true; }
    // Goes to a record position again (from 0), as group footers and keep-together measuring
    // need; the default walks from the first record.
    virtual void moveTo(int recordNo);
    // Encoded picture of a picture field; empty when there is none.
    virtual QByteArray pictureData(const QString& field) const { return {}; }

    // A detail pipeline shows only the records whose detail field equals the master's current
    // value of the master field (compared as text, case ignored).
    void setMasterLink(DataPipeline* master, const QString& masterField, const QString& detailField);
    DataPipeline* master() const { return master_; }
    bool matchesMaster() const;

private:
    QString name_;
    DataPipeline* master_ = nullptr;
    QString masterField_, detailField_;
};

// Records are answered by the program on request: a fixed record count, or an open count that
// ends when the end test says so.
class JitPipeline : public DataPipeline {
public:
    using ValueFunction = std::function<core::Variant(int recordNo)>;
    using PictureFunction = std::function<QByteArray(int recordNo)>;

    explicit JitPipeline(const QString& name, int recordCount = 0);

    void setRecordCount(int count);
    // Open count: a record exists at recordNo while atEnd(recordNo) is false.
    void setOpenCount(std::function<bool(int recordNo)> atEnd);

    void addField(const QString& field, FieldKind kind, ValueFunction value);
    void addPictureField(const QString& field, PictureFunction picture);
    // Asked for fields that were not added one by one.
    std::function<core::Variant(const QString& field, int recordNo)> onGetFieldValue;

    void first() override
    {
        recordNo_ = 0;
        openEnd_ = -1;
    }
    void next() override;
    bool eof() const override;
    int recordCount() const override;
    int recordNo() const override { return recordNo_; }
    core::Variant fieldValue(const QString& field) const override;
    FieldKind fieldKind(const QString& field) const override;
    bool hasField(const QString& field) const override;
    void moveTo(int recordNo) override { recordNo_ = recordNo < 0 ? 0 : recordNo; }
    QByteArray pictureData(const QString& field) const override;

private:
    struct Field {
        FieldKind kind;
        ValueFunction value;
        PictureFunction picture;
    };
    const Field* findField(const QString& field) const;
    int count_ = 0;
    std::function<bool(int)> atEnd_;
    int openEnd_ = -1; // the count once an open pipeline reached its end
    int recordNo_ = 0;
    std::map<QString, Field> fields_; // lower-case names
};

// A one-record pipeline whose fields the program answers by name.
std::unique_ptr<JitPipeline> MakeFieldPipeline(const QString& name, std::function<core::Variant(const QString& field)> answer);

} // namespace qarn::report
