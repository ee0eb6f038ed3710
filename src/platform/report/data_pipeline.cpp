// Pipelines: master-detail matching and the just-in-time pipeline.
#include "platform/report/data_pipeline.h"

#include <memory>

namespace qarn::report {

void DataPipeline::setMasterLink(DataPipeline* master, const QString& masterField, const QString& detailField)
{
    master_ = master == this ? nullptr : master;
    masterField_ = masterField;
    detailField_ = detailField;
}

void DataPipeline::moveTo(int recordNo)
{
    first();
    while (!eof() && this->recordNo() < recordNo)
        next();
}

bool DataPipeline::matchesMaster() const
{
    if (!master_ || master_->eof())
        return master_ == nullptr;
    return fieldValue(detailField_).toString().compare(master_->fieldValue(masterField_).toString(), Qt::CaseInsensitive) == 0;
}

JitPipeline::JitPipeline(const QString& name, int recordCount) : DataPipeline(name), count_(recordCount < 0 ? 0 : recordCount) {}

void JitPipeline::setRecordCount(int count)
{
    count_ = count < 0 ? 0 : count;
    atEnd_ = nullptr;
}

void JitPipeline::setOpenCount(std::function<bool(int)> atEnd)
{
    atEnd_ = std::move(atEnd);
    openEnd_ = -1;
}

void JitPipeline::next()
{
    if (!eof())
        ++recordNo_;
}

bool JitPipeline::eof() const
{
    if (atEnd_) {
        if (openEnd_ >= 0)
            return recordNo_ >= openEnd_;
        const bool end = atEnd_(recordNo_);
        if (end)
            const_cast<JitPipeline*>(this)->openEnd_ = recordNo_;
        return end;
    }
    return recordNo_ >= count_;
}

int JitPipeline::recordCount() const { return atEnd_ ? openEnd_ : count_; }

const JitPipeline::Field* JitPipeline::findField(const QString& field) const
{
    auto it = fields_.find(field.toLower());
    return it == fields_.end() ? nullptr : &it->second;
}

void JitPipeline::addField(const QString& field, FieldKind kind, ValueFunction value)
{
    fields_[field.toLower()] = Field{kind, std::move(value), {}};
}

void JitPipeline::addPictureField(const QString& field, PictureFunction picture)
{
    fields_[field.toLower()] = Field{FieldKind::Picture, {}, std::move(picture)};
}

core::Variant JitPipeline::fieldValue(const QString& field) const
{
    if (eof())
        return core::Variant::Null;
    if (const Field* f = findField(field); f && f->value)
        return f->value(recordNo_);
    if (onGetFieldValue)
        return onGetFieldValue(field, recordNo_);
    return core::Variant::Null;
}

FieldKind JitPipeline::fieldKind(const QString& field) const
{
    const Field* f = findField(field);
    return f ? f->kind : FieldKind::Text;
}

bool JitPipeline::hasField(const QString& field) const { return findField(field) || onGetFieldValue; }

QByteArray JitPipeline::pictureData(const QString& field) const
{
    const Field* f = findField(field);
    return f && f->picture && !eof() ? f->picture(recordNo_) : QByteArray();
}

std::unique_ptr<JitPipeline> MakeFieldPipeline(const QString& name, std::function<core::Variant(const QString& field)> answer)
{
    auto pipeline = std::make_unique<JitPipeline>(name, 1);
    pipeline->onGetFieldValue = [answer = std::move(answer)](const QString& field, int) { return answer(field); };
    return pipeline;
}

} // namespace qarn::report
