// One column or parameter value as the layer moves it: a Variant for scalars and text, the raw
// bytes for blobs, and the typed accessors every caller reads fields and sets parameters with.
#pragma once

#include "core/date_time.h"
#include "core/money.h"
#include "core/variant.h"

#include <QByteArray>
#include <QString>

namespace qarn::db {

// The client database's yes/no columns hold one-letter flags.
inline const QString& DBBooleanText(bool value)
{
    static const QString t = QStringLiteral("T");
    static const QString f = QStringLiteral("F");
    return value ? t : f;
}

struct TDBValue {
    core::Variant value;  // Null for a database NULL
    QByteArray bytes;     // blob content (binary blobs and parameters set from bytes)
    bool isBytes = false; // value came from / goes to bytes

    bool IsNull() const { return value.isNull() || value.isEmpty(); }
    QString AsString() const;
    int AsInteger() const;
    std::int64_t AsInt64() const;
    double AsDouble() const;
    core::Money AsMoney() const;
    core::DateTime AsDateTime() const;
    // "T" (any case) is true; numbers are true when not zero; null is false.
    bool AsBoolean() const;
    QByteArray AsBytes() const;
    const core::Variant& AsVariant() const { return value; }

    void SetNull()
    {
        value = core::Variant(core::Variant::Null);
        bytes.clear();
        isBytes = false;
    }
    void SetVariant(const core::Variant& v)
    {
        value = v;
        bytes.clear();
        isBytes = false;
    }
    void SetAsString(const QString& v) { SetVariant(core::Variant(v)); }
    void SetAsInteger(std::int64_t v) { SetVariant(core::Variant(v)); }
    void SetAsDouble(double v) { SetVariant(core::Variant(v)); }
    void SetAsMoney(core::Money v) { SetVariant(core::Variant(v)); }
    void SetAsDateTime(core::DateTime v) { SetVariant(core::Variant(v)); }
    // Writes the flag text "T" or "F".
    void SetAsBoolean(bool v) { SetAsString(DBBooleanText(v)); }
    void SetAsBytes(const QByteArray& v);
};

} // namespace qarn::db
