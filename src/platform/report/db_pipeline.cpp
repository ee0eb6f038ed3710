// Dataset pipelines over row sources; a pipeline without a source is empty.
#include "platform/report/db_pipeline.h"

namespace qarn::report {

void DBPipeline::first()
{
    if (source_)
        source_->first();
}
void DBPipeline::next()
{
    if (source_)
        source_->next();
}
bool DBPipeline::eof() const { return !source_ || source_->eof(); }
int DBPipeline::recordCount() const { return source_ ? source_->recordCount() : 0; }
int DBPipeline::recordNo() const { return source_ && source_->recNo() > 0 ? source_->recNo() - 1 : 0; }

core::Variant DBPipeline::fieldValue(const QString& field) const
{
    return source_ ? source_->fieldValue(field) : core::Variant(core::Variant::Null);
}

QByteArray DBPipeline::pictureData(const QString& field) const
{
    return source_ && !source_->eof() ? source_->blobValue(field) : QByteArray();
}

} // namespace qarn::report
