// Pipelines over sample records read from JSON.
#include "platform/report/sample_data.h"

#include "core/date_time.h"
#include "platform/report/report_pictures.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace qarn::report {

struct SampleData::Sample {
    explicit Sample(const QString& name) : pipeline(name) {}
    JitPipeline pipeline;
    std::vector<QJsonObject> records;
    QString master, masterField, detailField;
};

SampleData::SampleData() = default;
SampleData::~SampleData() = default;

namespace {

constexpr QLatin1String kResource("resource:");
constexpr QLatin1String kDate("date:");

core::Variant toVariant(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::Bool: return core::Variant(v.toBool());
    case QJsonValue::Double: {
        const double d = v.toDouble();
        if (d == static_cast<double>(static_cast<std::int64_t>(d)) && std::abs(d) < 1e15)
            return core::Variant(static_cast<std::int64_t>(d));
        return core::Variant(d);
    }
    case QJsonValue::String: {
        const QString s = v.toString();
        if (s.startsWith(kDate)) {
            const QDate date = QDate::fromString(s.mid(kDate.size()), Qt::ISODate);
            if (date.isValid())
                return core::Variant(core::DateTime::fromQDate(date));
        }
        return core::Variant(s);
    }
    default: return core::Variant();
    }
}

FieldKind kindOf(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::Bool: return FieldKind::Boolean;
    case QJsonValue::Double: return FieldKind::Number;
    case QJsonValue::String:
        if (v.toString().startsWith(kDate))
            return FieldKind::Date;
        if (v.toString().startsWith(kResource))
            return FieldKind::Picture;
        return v.toString().contains(QLatin1Char('\n')) ? FieldKind::Memo : FieldKind::Text;
    default: return FieldKind::Text;
    }
}

} // namespace

void SampleData::addPipeline(const QString& name, const QJsonValue& value)
{
    auto sample = std::make_unique<Sample>(name);
    QJsonArray records;
    int repeat = 1;
    if (value.isArray()) {
        records = value.toArray();
    } else if (value.isObject() && value.toObject().contains("records")) {
        const QJsonObject o = value.toObject();
        records = o.value("records").toArray();
        repeat = o.value("repeat").toInt(1);
        sample->master = o.value("master").toString();
        sample->masterField = o.value("masterfield").toString();
        sample->detailField = o.value("detailfield").toString(sample->masterField);
    } else if (value.isObject()) {
        records.append(value);
    } else {
        throw EReportError(QStringLiteral("Sample pipeline \"%1\": records must be an array or an object.").arg(name));
    }
    if (repeat < 1 || repeat > 100000)
        throw EReportError(QStringLiteral("Sample pipeline \"%1\": repeat must be between 1 and 100000.").arg(name));
    for (int r = 0; r < repeat; ++r)
        for (const QJsonValue& rec : records) {
            if (!rec.isObject())
                throw EReportError(QStringLiteral("Sample pipeline \"%1\": every record must be an object.").arg(name));
            sample->records.push_back(rec.toObject());
        }

    Sample* s = sample.get();
    s->pipeline.setRecordCount(static_cast<int>(s->records.size()));
    // Every field any record names, with the kind of its first value that is not null.
    std::map<QString, QJsonValue> fields;
    for (const QJsonObject& rec : s->records)
        for (auto it = rec.begin(); it != rec.end(); ++it)
            if (!fields.count(it.key()) || fields[it.key()].isNull())
                fields[it.key()] = it.value();
    for (const auto& [field, first] : fields) {
        const QString key = field;
        if (kindOf(first) == FieldKind::Picture) {
            s->pipeline.addPictureField(key, [s, key](int rec) {
                const QString text = s->records[static_cast<size_t>(rec)].value(key).toString();
                return text.startsWith(kResource) ? ReportPictures::global().find(text.mid(kResource.size())) : QByteArray();
            });
        } else {
            s->pipeline.addField(key, kindOf(first), [s, key](int rec) {
                return rec >= 0 && rec < static_cast<int>(s->records.size()) ? toVariant(s->records[static_cast<size_t>(rec)].value(key))
                                                                             : core::Variant();
            });
        }
    }
    registry_.add(&s->pipeline);
    pipelines_.push_back(std::move(sample));
}

void SampleData::load(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        throw EReportError(QStringLiteral("The text is not sample data: %1.").arg(error.errorString()));
    const QJsonObject pipelines = doc.object().value("pipelines").toObject();
    for (auto it = pipelines.begin(); it != pipelines.end(); ++it)
        addPipeline(it.key(), it.value());
    for (const auto& s : pipelines_)
        if (!s->master.isEmpty()) {
            DataPipeline* master = registry_.find(s->master);
            if (!master)
                throw EReportError(QStringLiteral("Sample pipeline \"%1\": no master pipeline \"%2\".").arg(s->pipeline.name(), s->master));
            s->pipeline.setMasterLink(master, s->masterField, s->detailField);
        }
}

void SampleData::loadFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EReportError(QStringLiteral("Unable to open the sample data \"%1\".").arg(fileName));
    load(file.readAll());
}

} // namespace qarn::report
