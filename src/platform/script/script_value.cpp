// Conversions of script values: the rounding integer and currency conversions the bindings
// rely on, and the standard conversions for the rest.
#include "platform/script/script_value.h"

#include "core/format.h"
#include "core/invariant_text.h"
#include "platform/script/script_errors.h"

#include <cmath>
#include <limits>

namespace qarn::script {

QString typeNameOf(ValueType t)
{
    switch (t) {
    case ValueType::Empty: return QStringLiteral("Empty");
    case ValueType::Null: return QStringLiteral("Null");
    case ValueType::Boolean: return QStringLiteral("Boolean");
    case ValueType::Integer: return QStringLiteral("Integer");
    case ValueType::Double: return QStringLiteral("Double");
    case ValueType::Currency: return QStringLiteral("Currency");
    case ValueType::Date: return QStringLiteral("Date");
    case ValueType::String: return QStringLiteral("String");
    case ValueType::Routine: return QStringLiteral("Routine");
    case ValueType::Object: return QStringLiteral("Object");
    case ValueType::Array: return QStringLiteral("Array");
    }
    return {};
}

QString Value::typeName() const { return typeNameOf(t_); }

static EScriptRuntime convertError(const Value& v, const char* target)
{
    return EScriptRuntime(QStringLiteral("Could not convert variant of type (%1) into type (%2)").arg(v.typeName(), QLatin1String(target)),
                          "EVariantError");
}

// ---- memory ----

namespace {

thread_local MemoryMeter* currentMeter = nullptr;

[[noreturn]] void memoryLimitReached(const MemoryMeter& m)
{
    throw EScriptLimit(QStringLiteral("The script exceeded its memory limit of %1 MB and was stopped").arg(m.limit >> 20));
}

// Counts bytes on the running script's meter; the caller keeps the meter in the box.
MemoryMeter* charge(std::int64_t bytes)
{
    MemoryMeter* m = currentMeter;
    if (!m)
        return nullptr;
    if (bytes > m->limit - m->held)
        memoryLimitReached(*m);
    m->held += bytes;
    ++m->refs;
    return m;
}

void refund(MemoryMeter* m, std::int64_t bytes)
{
    m->held -= bytes;
    ReleaseMemoryMeter(m);
}

std::int64_t stringBytes(const QString& s) { return static_cast<std::int64_t>(s.size()) * 2 + std::int64_t(sizeof(StringBox)); }
std::int64_t arrayBytes(std::size_t n) { return static_cast<std::int64_t>(n * sizeof(Value) + sizeof(ArrayBox)); }

// Freeing nested arrays one level at a time: a value a script nested a million levels deep
// ([[[...]]]) would otherwise recurse that deep in its destructors.
void destroyArray(ArrayBox* a)
{
    thread_local std::vector<ArrayBox*> pending;
    thread_local bool active = false;
    pending.push_back(a);
    if (active)
        return;
    active = true;
    while (!pending.empty()) {
        ArrayBox* b = pending.back();
        pending.pop_back();
        if (b->meter)
            refund(b->meter, b->charge);
        delete b; // its items' boxes come back through pending
    }
    active = false;
}

} // namespace

MemoryMeter* CurrentMemoryMeter() { return currentMeter; }

MemoryMeterScope::MemoryMeterScope(MemoryMeter* m) : saved_(currentMeter) { currentMeter = m; }
MemoryMeterScope::~MemoryMeterScope() { currentMeter = saved_; }

void RequireScriptMemory(std::int64_t bytes)
{
    const MemoryMeter* m = currentMeter;
    if (m && bytes > m->limit - m->held)
        memoryLimitReached(*m);
}

void ReleaseMemoryMeter(MemoryMeter* m)
{
    if (--m->refs == 0)
        delete m;
}

StringBox* Value::newStringBox(const QString& s)
{
    const std::int64_t bytes = stringBytes(s);
    if (bytes > std::int64_t(UINT32_MAX)) {
        if (currentMeter)
            memoryLimitReached(*currentMeter);
        return new StringBox{1, 0, s, nullptr};
    }
    MemoryMeter* m = charge(bytes);
    return new StringBox{1, m ? static_cast<std::uint32_t>(bytes) : 0u, s, m};
}

void Value::releaseShared()
{
    if (t_ != ValueType::Array) {
        if (--s_->refs == 0) {
            if (s_->meter)
                refund(s_->meter, s_->charge);
            delete s_;
        }
    } else if (--a_->refs == 0) {
        destroyArray(a_);
    }
}

Value Value::array(std::int64_t low, std::size_t count)
{
    const std::int64_t bytes = arrayBytes(count);
    MemoryMeter* m = charge(bytes);
    Value v;
    v.t_ = ValueType::Array;
    v.a_ = new ArrayBox;
    v.a_->low = low;
    if (m) {
        v.a_->meter = m;
        v.a_->charge = bytes;
    }
    v.a_->items.resize(count);
    return v;
}

ArrayBox& Value::mutableArray()
{
    if (a_->refs > 1) {
        const std::int64_t bytes = arrayBytes(a_->items.size());
        MemoryMeter* m = charge(bytes);
        auto* copy = new ArrayBox{1, a_->low, a_->items, m ? bytes : 0, m};
        --a_->refs;
        a_ = copy;
    }
    return *a_;
}

QString& Value::mutableString()
{
    if (s_->refs > 1) {
        StringBox* copy = newStringBox(s_->text);
        --s_->refs;
        s_ = copy;
    }
    return s_->text;
}

void Value::recount()
{
    if (t_ == ValueType::String) {
        const std::int64_t bytes = stringBytes(s_->text);
        if (s_->meter)
            refund(s_->meter, s_->charge);
        s_->meter = nullptr;
        s_->charge = 0;
        if (bytes <= std::int64_t(UINT32_MAX)) {
            s_->meter = charge(bytes);
            if (s_->meter)
                s_->charge = static_cast<std::uint32_t>(bytes);
        } else if (currentMeter) {
            memoryLimitReached(*currentMeter);
        }
    } else if (t_ == ValueType::Array) {
        const std::int64_t bytes = arrayBytes(a_->items.size());
        if (a_->meter)
            refund(a_->meter, a_->charge);
        a_->meter = nullptr;
        a_->charge = 0;
        a_->meter = charge(bytes);
        if (a_->meter)
            a_->charge = bytes;
    }
}

static bool parseNumber(QString text, double& out)
{
    text = text.trimmed();
    if (text.isEmpty())
        return false;
    return core::TryStrToFloatInvariant(text, out);
}

bool Value::toBool() const
{
    switch (t_) {
    case ValueType::Empty: return false;
    case ValueType::Boolean:
    case ValueType::Integer:
    case ValueType::Object: return i_ != 0;
    case ValueType::Currency: return i_ != 0;
    case ValueType::Double:
    case ValueType::Date: return d_ != 0.0;
    case ValueType::String: {
        const QString& s = s_->text;
        if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
        double d = 0;
        if (parseNumber(s, d))
            return d != 0.0;
        throw convertError(*this, "Boolean");
    }
    default: throw convertError(*this, "Boolean");
    }
}

double Value::toDoubleSlow() const
{
    switch (t_) {
    case ValueType::Empty: return 0.0;
    case ValueType::Boolean:
    case ValueType::Integer:
    case ValueType::Object: return static_cast<double>(i_);
    case ValueType::Currency: return static_cast<double>(i_) / core::Money::Scale;
    case ValueType::Double:
    case ValueType::Date: return d_;
    case ValueType::String: {
        double d = 0;
        if (parseNumber(s_->text, d))
            return d;
        throw convertError(*this, "Double");
    }
    default: throw convertError(*this, "Double");
    }
}

static std::int64_t roundEven(double d)
{
    if (!std::isfinite(d) || std::fabs(d) > 9.2e18)
        throw EScriptRuntime(QStringLiteral("Integer overflow"), "EIntOverflow");
    return static_cast<std::int64_t>(std::nearbyint(d));
}

std::int64_t Value::toIntSlow() const
{
    switch (t_) {
    case ValueType::Empty:
    case ValueType::Null: return 0;
    case ValueType::Boolean:
    case ValueType::Integer:
    case ValueType::Object: return i_;
    case ValueType::Currency: {
        // Ties to even on the exact ten-thousandths.
        std::int64_t q = i_ / core::Money::Scale, r = i_ % core::Money::Scale;
        if (r < 0) {
            r += core::Money::Scale;
            --q;
        }
        if (r > core::Money::Scale / 2 || (r == core::Money::Scale / 2 && (q & 1)))
            ++q;
        return q;
    }
    case ValueType::Double:
    case ValueType::Date: return roundEven(d_);
    case ValueType::String: {
        QString s = s_->text;
        int comma = s.indexOf(QLatin1Char(','));
        if (comma >= 0)
            s[comma] = QLatin1Char('.');
        double d = 0;
        if (parseNumber(s, d))
            return roundEven(d);
        throw convertError(*this, "Integer");
    }
    case ValueType::Array: {
        // A set literal: its bit pattern.
        std::uint64_t bits = 0;
        for (const auto& item : a_->items) {
            if (item.isArray())
                throw convertError(item, "Integer");
            std::int64_t b = item.toInt();
            if (b < 0 || b > 63)
                throw EScriptRuntime(QStringLiteral("Set element out of range (%1)").arg(b), "ERangeError");
            bits |= std::uint64_t(1) << b;
        }
        return static_cast<std::int64_t>(bits);
    }
    default: throw convertError(*this, "Integer");
    }
}

core::Money Value::toCurrency() const
{
    switch (t_) {
    case ValueType::Currency: return core::Money::fromRaw(i_);
    case ValueType::Empty: return {};
    case ValueType::Boolean:
    case ValueType::Integer: {
        constexpr std::int64_t lim = std::numeric_limits<std::int64_t>::max() / core::Money::Scale;
        if (i_ > lim || i_ < -lim)
            throw EScriptRuntime(QStringLiteral("Currency overflow"), "EOverflow");
        return core::Money::fromUnits(i_);
    }
    default: {
        double d = toDouble() * core::Money::Scale;
        if (!std::isfinite(d) || std::fabs(d) >= 9.2e18)
            throw EScriptRuntime(QStringLiteral("Currency overflow"), "EOverflow");
        return core::Money::fromRaw(static_cast<std::int64_t>(std::nearbyint(d)));
    }
    }
}

QString Value::toString() const
{
    switch (t_) {
    case ValueType::Empty:
    case ValueType::Null: return {};
    case ValueType::Boolean: return i_ ? QStringLiteral("True") : QStringLiteral("False");
    case ValueType::Integer:
    case ValueType::Object: return QString::number(i_);
    case ValueType::Currency: return core::FloatToStr(static_cast<long double>(i_) / core::Money::Scale);
    case ValueType::Double: return core::FloatToStr(d_);
    case ValueType::Date: return core::DateToStr(core::DateTime(d_));
    case ValueType::String:
    case ValueType::Routine: return s_->text;
    case ValueType::Array: throw convertError(*this, "String");
    }
    return {};
}

core::Variant Value::toVariant() const
{
    switch (t_) {
    case ValueType::Empty: return {};
    case ValueType::Null: return core::Variant(core::Variant::Null);
    case ValueType::Boolean: return core::Variant(i_ != 0);
    case ValueType::Integer:
    case ValueType::Object: return core::Variant(i_);
    case ValueType::Double: return core::Variant(d_);
    case ValueType::Currency: return core::Variant(core::Money::fromRaw(i_));
    case ValueType::Date: return core::Variant(core::DateTime(d_));
    case ValueType::String:
    case ValueType::Routine: return core::Variant(s_->text);
    case ValueType::Array: throw convertError(*this, "Variant");
    }
    return {};
}

Value Value::fromVariant(const core::Variant& v)
{
    using core::VariantType;
    switch (v.type()) {
    case VariantType::Empty: return {};
    case VariantType::Null: return null();
    case VariantType::Boolean: return Value(v.toBool());
    case VariantType::Integer: return Value(v.toInt64());
    case VariantType::Double: return Value(v.toDouble());
    case VariantType::Currency: return Value(v.toMoney());
    case VariantType::Date: return Value(v.toDateTime());
    case VariantType::String: return Value(v.toString());
    }
    return {};
}

} // namespace qarn::script
