// Statements through the Firebird OO API: parameters are sent in a message built from the
// values' own types (the engine converts them to the described types), rows are decoded
// into variants and blob bytes.
#include "db/db_statement.h"

#include "core/main_ended.h"
#include "db/db_connection.h"
#include "db/db_transaction.h"
#include "db/fb_engine_exit.h"
#include "db/sql_text.h"

#include <cmath>
#include <cstring>

namespace qarn::db {

using namespace Firebird;
using core::VariantType;

namespace {

constexpr int kDaysFromMjdTo1899 = 15018; // 30 Dec 1899 as a modified Julian day
constexpr double kTimeUnitsPerDay = 86400.0 * 10000.0;

ISC_TIMESTAMP toTimestamp(core::DateTime value)
{
    const double serial = value.serial();
    const double day = std::trunc(serial);
    double frac = std::fabs(serial - day);
    ISC_TIMESTAMP ts;
    auto units = static_cast<std::int64_t>(std::llround(frac * kTimeUnitsPerDay));
    std::int64_t d = static_cast<std::int64_t>(day);
    if (units >= static_cast<std::int64_t>(kTimeUnitsPerDay)) {
        units = 0;
        d += serial < 0 ? -1 : 1;
    }
    ts.timestamp_date = static_cast<ISC_DATE>(d + kDaysFromMjdTo1899);
    ts.timestamp_time = static_cast<ISC_TIME>(units);
    return ts;
}

core::DateTime fromDateTime(ISC_DATE date, ISC_TIME time)
{
    const double day = static_cast<double>(date) - kDaysFromMjdTo1899;
    const double frac = static_cast<double>(time) / kTimeUnitsPerDay;
    return core::DateTime(day < 0 ? day - frac : day + frac);
}

double scaled(std::int64_t raw, int scale) { return static_cast<double>(raw) * std::pow(10.0, scale); }

bool isQueryType(unsigned type) { return type == isc_info_sql_stmt_select || type == isc_info_sql_stmt_select_for_upd; }

QByteArray readBlob(IAttachment* att, ITransaction* tx, ISC_QUAD id)
{
    fb::Status st;
    IBlob* blob = att->openBlob(st.get(), tx, &id, 0, nullptr);
    st.check();
    QByteArray data;
    char chunk[32768];
    for (;;) {
        unsigned len = 0;
        const int rc = blob->getSegment(st.get(), sizeof chunk, chunk, &len);
        if (rc == IStatus::RESULT_OK || rc == IStatus::RESULT_SEGMENT)
            data.append(chunk, static_cast<int>(len));
        else if (rc == IStatus::RESULT_NO_DATA)
            break;
        else {
            blob->release();
            st.check();
            break;
        }
    }
    blob->close(st.get());
    st.check();
    return data;
}

ISC_QUAD writeBlob(IAttachment* att, ITransaction* tx, const QByteArray& data)
{
    fb::Status st;
    ISC_QUAD id{};
    IBlob* blob = att->createBlob(st.get(), tx, &id, 0, nullptr);
    st.check();
    const int chunk = 32000;
    for (int pos = 0; pos < data.size(); pos += chunk) {
        const int len = std::min(chunk, static_cast<int>(data.size()) - pos);
        blob->putSegment(st.get(), static_cast<unsigned>(len), data.constData() + pos);
        if (st->getState() & IStatus::STATE_ERRORS) {
            blob->release();
            st.check();
        }
    }
    blob->close(st.get());
    st.check();
    return id;
}

} // namespace

TDBStatement::TDBStatement(TDBConnection& connection, TDBTransaction* tx, const QString& sql) : connection_(connection), tx_(tx), sql_(sql)
{}

TDBStatement::~TDBStatement()
{
    if (fb::EngineShutDown() || core::MainHasEnded())
        return;
    try {
        Unprepare();
    } catch (...) {}
}

TDBTransaction& TDBStatement::Transaction() const { return tx_ ? *tx_ : connection_.DefaultTransaction(); }

void TDBStatement::SetTransaction(TDBTransaction* tx)
{
    Close();
    tx_ = tx;
}

void TDBStatement::SetSQL(const QString& sql)
{
    if (sql == sql_)
        return;
    Unprepare();
    sql_ = sql;
}

void TDBStatement::Unprepare()
{
    if (stale())
        forgetHandles(); // its attachment was lost: nothing is asked of its server
    Close();
    if (cachedInMeta_) {
        cachedInMeta_->release();
        cachedInMeta_ = nullptr;
        cachedShapes_.clear();
    }
    if (inMeta_) {
        inMeta_->release();
        inMeta_ = nullptr;
    }
    if (outMeta_) {
        outMeta_->release();
        outMeta_ = nullptr;
    }
    if (stmt_) {
        fb::Status st;
        stmt_->free(st.get());
        if (st->getState() & IStatus::STATE_ERRORS)
            stmt_->release();
        stmt_ = nullptr;
    }
    params_.clear();
    paramIndex_.clear();
    fields_.clear();
    fieldIndex_.clear();
    row_.clear();
}

bool TDBStatement::stale() const { return stmt_ && preparedOn_ != connection_.AttachSerial(); }

void TDBStatement::forgetHandles()
{
    // Objects of a lost attachment: released here without asking its server anything.
    for (auto* meta : {cachedInMeta_, inMeta_, outMeta_})
        if (meta)
            meta->release();
    cachedInMeta_ = inMeta_ = outMeta_ = nullptr;
    cachedShapes_.clear();
    if (cursor_)
        cursor_->release();
    cursor_ = nullptr;
    eof_ = true;
    if (stmt_)
        stmt_->release();
    stmt_ = nullptr;
    paramIndex_.clear();
}

void TDBStatement::Prepare()
{
    // The first use since the server let the connection go may meet the loss.
    connection_.RetryOnceAfterLoss([this] { prepareOnce(); });
}

void TDBStatement::prepareOnce()
{
    std::vector<TDBValue> keptParams;
    if (stmt_) {
        if (!stale())
            return;
        // The values already set stay for the statement prepared again on the new attachment.
        keptParams = params_;
        forgetHandles();
    }
    const ParsedSQL parsed = ParseNamedParams(sql_);
    fb::Status st;
    const QByteArray text = fb::toDb(parsed.sql);
    // The transaction first: starting it may open the connection again, under a new attachment.
    ITransaction* tx = Transaction().Handle();
    IStatement* stmt = connection_.Attachment()->prepare(st.get(), tx, 0, text.constData(), static_cast<unsigned>(connection_.SqlDialect()),
                                                         IStatement::PREPARE_PREFETCH_METADATA);
    st.check();
    stmt_ = stmt;
    inMeta_ = stmt_->getInputMetadata(st.get());
    st.check();
    const unsigned count = inMeta_->getCount(st.get());
    st.check();
    params_.assign(count, TDBValue{});
    described_.assign(count, TParamShape{});
    for (unsigned i = 0; i < count; ++i) {
        described_[i] = {inMeta_->getType(st.get(), i) & ~1u, inMeta_->getScale(st.get(), i), inMeta_->getLength(st.get(), i),
                         inMeta_->getCharSet(st.get(), i)};
        st.check();
    }
    for (unsigned i = 0; i < count; ++i) {
        const QString name = i < static_cast<unsigned>(parsed.paramNames.size()) ? parsed.paramNames[i] : QString();
        paramIndex_[name.toUpper()].push_back(static_cast<int>(i));
    }
    paramNames_ = parsed.paramNames;
    preparedOn_ = connection_.AttachSerial();
    if (keptParams.size() == params_.size())
        params_ = std::move(keptParams);
    describeOutput();
}

void TDBStatement::describeOutput()
{
    fb::Status st;
    outMeta_ = stmt_->getOutputMetadata(st.get());
    st.check();
    const unsigned count = outMeta_->getCount(st.get());
    fields_.clear();
    fieldIndex_.clear();
    for (unsigned i = 0; i < count; ++i) {
        TDBFieldInfo f;
        f.name = QString::fromUtf8(outMeta_->getAlias(st.get(), i)).trimmed();
        if (f.name.isEmpty())
            f.name = QString::fromUtf8(outMeta_->getField(st.get(), i)).trimmed();
        f.column = QString::fromUtf8(outMeta_->getField(st.get(), i)).trimmed();
        f.relation = QString::fromUtf8(outMeta_->getRelation(st.get(), i)).trimmed();
        f.type = outMeta_->getType(st.get(), i) & ~1u;
        f.subType = outMeta_->getSubType(st.get(), i);
        f.scale = outMeta_->getScale(st.get(), i);
        f.length = outMeta_->getLength(st.get(), i);
        f.charSet = outMeta_->getCharSet(st.get(), i);
        f.nullable = outMeta_->isNullable(st.get(), i);
        st.check();
        const QString key = f.name.toUpper();
        if (!fieldIndex_.contains(key))
            fieldIndex_.insert(key, static_cast<int>(fields_.size()));
        fields_.push_back(f);
    }
    outBuffer_ = QByteArray(static_cast<int>(outMeta_->getMessageLength(st.get())), '\0');
    st.check();
    row_.assign(fields_.size(), TDBValue{});
    for (auto& v : row_)
        v.SetNull();
}

void TDBStatement::ensurePrepared()
{
    if (!stmt_ || stale())
        Prepare();
}

bool TDBStatement::HasParam(const QString& name) const { return paramIndex_.contains(name.toUpper()); }

TDBValue& TDBStatement::ParamByName(const QString& name)
{
    ensurePrepared();
    auto it = paramIndex_.find(name.toUpper());
    if (it == paramIndex_.end() || name.isEmpty())
        throw EDBError(QStringLiteral("Parameter \"%1\" not found").arg(name));
    // The first occurrence is the one the caller sets; the others are copied at execution.
    return params_[it->front()];
}

TDBValue& TDBStatement::Param(int index)
{
    ensurePrepared();
    return params_.at(index);
}

bool TDBStatement::IsQuery() const
{
    if (!stmt_)
        return false;
    fb::Status st;
    const unsigned type = stmt_->getType(st.get());
    return isQueryType(type);
}

QByteArray TDBStatement::buildInput(IMessageMetadata*& meta)
{
    fb::Status st;
    // Every occurrence of a name takes the value set on its first occurrence.
    for (auto it = paramIndex_.cbegin(); it != paramIndex_.cend(); ++it) {
        if (it.key().isEmpty())
            continue;
        for (size_t k = 1; k < it->size(); ++k)
            params_[(*it)[k]] = params_[it->front()];
    }
    // Each parameter's message type: kept as described, or the type of the value set. Texts are
    // sent as VARCHARs at least as long as described (rounded up), so that a statement run
    // over and over with values of similar types reuses one message layout instead of
    // building a new one each time.
    std::vector<QByteArray>& texts = sentTexts_;
    texts.resize(params_.size());
    std::vector<TParamShape> shapes(params_.size());
    sentTextBytes_.assign(params_.size(), -1);
    for (unsigned i = 0; i < params_.size(); ++i) {
        const TDBValue& p = params_[i];
        const TParamShape& described = described_[i];
        const unsigned origType = described.type;
        TParamShape& shape = shapes[i];
        if (origType == SQL_BLOB)
            continue; // keep the described type; blobs are written below
        if (p.IsNull()) {
            // Only the null flag is sent, so any layout does: keep the last one's.
            if (i < cachedShapes_.size())
                shape = cachedShapes_[i];
            continue;
        }
        if (p.isBytes) {
            texts[i] = p.bytes;
        } else {
            switch (p.value.type()) {
            case VariantType::Integer: shape = {SQL_INT64, 0, sizeof(ISC_INT64), 0}; continue;
            case VariantType::Double: shape = {SQL_DOUBLE, 0, sizeof(double), 0}; continue;
            case VariantType::Currency: shape = {SQL_INT64, -4, sizeof(ISC_INT64), 0}; continue;
            case VariantType::Date: shape = {SQL_TIMESTAMP, 0, sizeof(ISC_TIMESTAMP), 0}; continue;
            case VariantType::Boolean:
                if (origType == SQL_BOOLEAN) {
                    shape = {SQL_BOOLEAN, 0, 1, 0};
                    continue;
                }
                texts[i] = fb::toDb(DBBooleanText(p.value.toBool()));
                break;
            default: texts[i] = fb::toDb(p.value.toString()); break;
            }
        }
        const bool textual = origType == SQL_TEXT || origType == SQL_VARYING;
        if (textual)
            sentTextBytes_[i] = static_cast<int>(texts[i].size());
        const unsigned describedLength = textual ? described.length : 0;
        const unsigned needed = std::max<unsigned>({1, static_cast<unsigned>(texts[i].size()), describedLength});
        // A text longer than described is sent at its own length, so that the engine's refusal
        // quotes the text's length rather than the slot's.
        const unsigned slot = needed > describedLength ? needed : (needed + 63) / 64 * 64;
        shape = {SQL_VARYING, 0, std::min<unsigned>(32765, slot), textual ? described.charSet : 0};
        if (needed > shape.length)
            shape.length = needed;
    }
    if (cachedInMeta_ && shapes == cachedShapes_) {
        meta = cachedInMeta_;
        meta->addRef();
    } else {
        IMetadataBuilder* builder = inMeta_->getBuilder(st.get());
        st.check();
        for (unsigned i = 0; i < params_.size(); ++i) {
            const TParamShape& shape = shapes[i];
            if (shape.type == 0)
                continue;
            builder->setType(st.get(), i, shape.type);
            builder->setScale(st.get(), i, shape.scale);
            builder->setLength(st.get(), i, shape.length);
            if (shape.type == SQL_VARYING)
                builder->setCharSet(st.get(), i, shape.charSet);
            st.check();
        }
        meta = builder->getMetadata(st.get());
        builder->release();
        st.check();
        if (cachedInMeta_)
            cachedInMeta_->release();
        cachedInMeta_ = meta;
        cachedInMeta_->addRef();
        cachedShapes_ = std::move(shapes);
        // Where each parameter sits in a message of this layout.
        cachedSlots_.resize(params_.size());
        for (unsigned i = 0; i < params_.size(); ++i) {
            cachedSlots_[i] = {meta->getNullOffset(st.get(), i), meta->getOffset(st.get(), i), meta->getType(st.get(), i) & ~1u};
            st.check();
        }
        cachedMessageLength_ = meta->getMessageLength(st.get());
        st.check();
    }
    QByteArray buffer(static_cast<int>(cachedMessageLength_), '\0');
    auto* base = reinterpret_cast<unsigned char*>(buffer.data());
    for (unsigned i = 0; i < params_.size(); ++i) {
        const TDBValue& p = params_[i];
        const TParamSlot& slot = cachedSlots_[i];
        auto* nullFlag = reinterpret_cast<short*>(base + slot.nullOffset);
        unsigned char* data = base + slot.offset;
        const unsigned type = slot.type;
        if (p.IsNull()) {
            *nullFlag = -1;
            continue;
        }
        *nullFlag = 0;
        switch (type) {
        case SQL_BLOB: {
            const QByteArray bytes = p.isBytes ? p.bytes : fb::toDb(p.value.toString());
            const ISC_QUAD id = writeBlob(connection_.Attachment(), Transaction().Handle(), bytes);
            std::memcpy(data, &id, sizeof id);
            break;
        }
        case SQL_INT64: {
            const ISC_INT64 v = p.value.type() == VariantType::Currency ? p.value.toMoney().raw() : p.value.toInt64();
            std::memcpy(data, &v, sizeof v);
            break;
        }
        case SQL_DOUBLE: {
            const double v = p.value.toDouble();
            std::memcpy(data, &v, sizeof v);
            break;
        }
        case SQL_TIMESTAMP: {
            const ISC_TIMESTAMP ts = toTimestamp(p.value.toDateTime());
            std::memcpy(data, &ts, sizeof ts);
            break;
        }
        case SQL_BOOLEAN: *data = p.value.toBool() ? 1 : 0; break;
        case SQL_VARYING: {
            const QByteArray& t = texts[i];
            const auto len = static_cast<unsigned short>(t.size());
            std::memcpy(data, &len, sizeof len);
            std::memcpy(data + sizeof len, t.constData(), t.size());
            break;
        }
        default: throw EDBError(QStringLiteral("Unsupported parameter type %1").arg(type));
        }
    }
    return buffer;
}

void TDBStatement::Execute()
{
    // As Prepare; a transaction that had written before the loss says so on the new try.
    connection_.RetryOnceAfterLoss([this] { executeOnce(); });
}

void TDBStatement::executeOnce()
{
    // The transaction first: starting it may open the connection again, which the statement
    // must then be prepared on.
    ITransaction* tx = Transaction().Handle();
    ensurePrepared();
    Close();
    fb::Status st;
    IMessageMetadata* inMeta = nullptr;
    QByteArray input = buildInput(inMeta);
    const unsigned type = stmt_->getType(st.get());
    st.check();
    try {
        if (isQueryType(type)) {
            cursor_ = stmt_->openCursor(st.get(), tx, inMeta, input.data(), outMeta_, 0);
            st.check();
            eof_ = false;
            fetchRow();
        } else {
            const bool hasOutput = !fields_.empty();
            stmt_->execute(st.get(), tx, inMeta, input.data(), hasOutput ? outMeta_ : nullptr, hasOutput ? outBuffer_.data() : nullptr);
            st.check();
            rowsAffected_ = static_cast<int>(stmt_->getAffectedRecords(st.get()));
            st->init();
            Transaction().NoteWrite();
            if (hasOutput) {
                decodeRow(reinterpret_cast<const unsigned char*>(outBuffer_.constData()));
                eof_ = false;
            } else {
                eof_ = true;
            }
        }
    } catch (const EDBServerError& e) {
        inMeta->release();
        if (e.hasCode(fbcode::StringTruncation))
            throwTextTooLong(e);
        throw;
    } catch (...) {
        inMeta->release();
        throw;
    }
    inMeta->release();
}

void TDBStatement::throwTextTooLong(const EDBServerError& aError) const
{
    for (unsigned i = 0; i < sentTextBytes_.size(); ++i) {
        if (sentTextBytes_[i] < 0)
            continue;
        const auto described = static_cast<int>(described_[i].length);
        if (sentTextBytes_[i] > described) {
            const QString name = i < static_cast<unsigned>(paramNames_.size()) && !paramNames_[i].isEmpty()
                                     ? paramNames_[i]
                                     : QStringLiteral("parameter %1").arg(i + 1);
            throw EDBTextTooLong(name, described, sentTextBytes_[i], static_cast<int>(i), aError.gdsCodes());
        }
    }
}

void TDBStatement::First()
{
    ensurePrepared();
    if (!cursor_ || !IsQuery())
        Execute();
}

void TDBStatement::Next()
{
    if (!cursor_) {
        eof_ = true;
        return;
    }
    fetchRow();
}

void TDBStatement::fetchRow()
{
    fb::Status st;
    const int rc = cursor_->fetchNext(st.get(), outBuffer_.data());
    st.check();
    if (rc == IStatus::RESULT_OK) {
        decodeRow(reinterpret_cast<const unsigned char*>(outBuffer_.constData()));
        eof_ = false;
    } else {
        eof_ = true;
        for (auto& v : row_)
            v.SetNull();
    }
}

void TDBStatement::Close()
{
    if (cursor_ && stale()) {
        // A cursor of a lost attachment: let go without asking its server.
        cursor_->release();
        cursor_ = nullptr;
        eof_ = true;
        return;
    }
    if (cursor_) {
        fb::Status st;
        cursor_->close(st.get());
        if (st->getState() & IStatus::STATE_ERRORS)
            cursor_->release();
        cursor_ = nullptr;
    }
    eof_ = true;
}

void TDBStatement::decodeRow(const unsigned char* base)
{
    fb::Status st;
    for (unsigned i = 0; i < fields_.size(); ++i) {
        const TDBFieldInfo& f = fields_[i];
        TDBValue& v = row_[i];
        const auto nullFlag = *reinterpret_cast<const short*>(base + outMeta_->getNullOffset(st.get(), i));
        const unsigned char* data = base + outMeta_->getOffset(st.get(), i);
        if (nullFlag) {
            v.SetNull();
            continue;
        }
        switch (f.type) {
        case SQL_TEXT: {
            if (f.charSet == 1) { // OCTETS
                v.SetAsBytes(QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(f.length)));
                break;
            }
            unsigned len = f.length;
            while (len > 0 && data[len - 1] == ' ')
                --len;
            v.SetAsString(fb::fromDb(reinterpret_cast<const char*>(data), len));
            break;
        }
        case SQL_VARYING: {
            unsigned short len = 0;
            std::memcpy(&len, data, sizeof len);
            const char* text = reinterpret_cast<const char*>(data + sizeof len);
            if (f.charSet == 1)
                v.SetAsBytes(QByteArray(text, len));
            else
                v.SetAsString(fb::fromDb(text, len));
            break;
        }
        case SQL_SHORT: {
            short x;
            std::memcpy(&x, data, sizeof x);
            f.scale ? v.SetAsDouble(scaled(x, f.scale)) : v.SetAsInteger(x);
            break;
        }
        case SQL_LONG: {
            ISC_LONG x;
            std::memcpy(&x, data, sizeof x);
            f.scale ? v.SetAsDouble(scaled(x, f.scale)) : v.SetAsInteger(x);
            break;
        }
        case SQL_INT64: {
            ISC_INT64 x;
            std::memcpy(&x, data, sizeof x);
            if (f.scale == -4)
                v.SetAsMoney(core::Money::fromRaw(x));
            else
                f.scale ? v.SetAsDouble(scaled(x, f.scale)) : v.SetAsInteger(x);
            break;
        }
        case SQL_FLOAT: {
            float x;
            std::memcpy(&x, data, sizeof x);
            v.SetAsDouble(x);
            break;
        }
        case SQL_DOUBLE:
        case SQL_D_FLOAT: {
            double x;
            std::memcpy(&x, data, sizeof x);
            v.SetAsDouble(x);
            break;
        }
        case SQL_TIMESTAMP: {
            ISC_TIMESTAMP ts;
            std::memcpy(&ts, data, sizeof ts);
            v.SetAsDateTime(fromDateTime(ts.timestamp_date, ts.timestamp_time));
            break;
        }
        case SQL_TYPE_DATE: {
            ISC_DATE d;
            std::memcpy(&d, data, sizeof d);
            v.SetAsDateTime(fromDateTime(d, 0));
            break;
        }
        case SQL_TYPE_TIME: {
            ISC_TIME t;
            std::memcpy(&t, data, sizeof t);
            v.SetAsDateTime(core::DateTime(static_cast<double>(t) / kTimeUnitsPerDay));
            break;
        }
        case SQL_BOOLEAN: v.SetVariant(core::Variant(*data != 0)); break;
        case SQL_BLOB: {
            ISC_QUAD id;
            std::memcpy(&id, data, sizeof id);
            const QByteArray bytes = readBlob(connection_.Attachment(), Transaction().Handle(), id);
            if (f.subType == 1) {
                v.SetAsString(fb::fromDb(bytes.constData(), static_cast<unsigned>(bytes.size())));
                v.bytes = bytes;
            } else {
                v.SetAsBytes(bytes);
            }
            break;
        }
        default: v.SetNull(); break;
        }
    }
}

int TDBStatement::FieldIndex(const QString& name) const
{
    auto it = fieldIndex_.find(name.toUpper());
    return it == fieldIndex_.end() ? -1 : *it;
}

const TDBValue& TDBStatement::FieldByName(const QString& name) const
{
    const int index = FieldIndex(name);
    if (index < 0)
        throw EDBError(QStringLiteral("Field \"%1\" not found").arg(name));
    return row_[index];
}

} // namespace qarn::db
