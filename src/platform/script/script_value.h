// The tagged value the interpreter computes with: numbers, dates and booleans live inline, only
// strings and arrays are shared boxes, objects are checked handles into the engine's table.
#pragma once

#include "core/date_time.h"
#include "core/money.h"
#include "core/variant.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace qarn::script {

// Shared (reference-counted) kinds come last so copies and destruction test one comparison.
// Routine (a script's function handed on as a value, @Name) keeps the routine's name in a string box.
enum class ValueType : std::uint8_t { Empty, Null, Boolean, Integer, Double, Currency, Date, Object, String, Routine, Array };

class Value;

// The memory a script holds: every string and array made while an engine compiles or runs is
// counted on that engine's meter until it is freed, wherever and whenever that happens. The meter
// lives as long as the engine or the last value counted on it. Values belong to one thread.
struct MemoryMeter {
    std::int64_t held = 0;
    std::int64_t limit = 0;
    int refs = 1; // the engine and every box counted on it
};

// The meter of the engine compiling or running on this thread (none outside a script).
MemoryMeter* CurrentMemoryMeter();
class MemoryMeterScope {
public:
    explicit MemoryMeterScope(MemoryMeter* m);
    ~MemoryMeterScope();
    MemoryMeterScope(const MemoryMeterScope&) = delete;
    MemoryMeterScope& operator=(const MemoryMeterScope&) = delete;

private:
    MemoryMeter* saved_;
};
// Library functions call this before they build a large result (a repeated or replaced text):
// the running script's limit error when `bytes` more would exceed it, nothing outside a run.
void RequireScriptMemory(std::int64_t bytes);
void ReleaseMemoryMeter(MemoryMeter* m);

struct StringBox {
    int refs = 1;
    std::uint32_t charge = 0; // bytes counted on meter
    QString text;
    MemoryMeter* meter = nullptr;
};

struct ArrayBox {
    int refs = 1;
    std::int64_t low = 0;
    std::vector<Value> items;
    std::int64_t charge = 0;
    MemoryMeter* meter = nullptr;
};

class Value {
public:
    Value() : t_(ValueType::Empty), i_(0) {}
    static Value null()
    {
        Value v;
        v.t_ = ValueType::Null;
        return v;
    }
    Value(bool b) : t_(ValueType::Boolean), i_(b ? 1 : 0) {}
    Value(int i) : t_(ValueType::Integer), i_(i) {}
    Value(std::int64_t i) : t_(ValueType::Integer), i_(i) {}
    Value(double d) : t_(ValueType::Double), d_(d) {}
    Value(core::Money m) : t_(ValueType::Currency), i_(m.raw()) {}
    Value(core::DateTime d) : t_(ValueType::Date), d_(d.serial()) {}
    Value(const QString& s) : t_(ValueType::String), s_(newStringBox(s)) {}
    Value(const char* s) : Value(QString::fromUtf8(s)) {}
    static Value object(std::int64_t handle)
    {
        Value v;
        v.t_ = ValueType::Object;
        v.i_ = handle;
        return v;
    }
    static Value nil() { return object(0); }
    static Value array(std::int64_t low, std::size_t count);
    // A reference to a routine of the script being compiled, by name (what @Name gives).
    static Value routine(const QString& name)
    {
        Value v(name);
        v.t_ = ValueType::Routine;
        return v;
    }

    Value(const Value& o) : t_(o.t_), i_(o.i_) { retain(); }
    Value(Value&& o) noexcept : t_(o.t_), i_(o.i_) { o.t_ = ValueType::Empty; }
    Value& operator=(const Value& o)
    {
        if (this != &o) {
            o.retain();
            release();
            t_ = o.t_;
            i_ = o.i_;
        }
        return *this;
    }
    Value& operator=(Value&& o) noexcept
    {
        if (this != &o) {
            release();
            t_ = o.t_;
            i_ = o.i_;
            o.t_ = ValueType::Empty;
        }
        return *this;
    }
    ~Value() { release(); }

    ValueType type() const { return t_; }
    bool isEmpty() const { return t_ == ValueType::Empty; }
    bool isNull() const { return t_ == ValueType::Null; }
    bool isInt() const { return t_ == ValueType::Integer; }
    bool isString() const { return t_ == ValueType::String; }
    bool isObject() const { return t_ == ValueType::Object; }
    bool isArray() const { return t_ == ValueType::Array; }
    bool isRoutine() const { return t_ == ValueType::Routine; }
    bool isNumber() const
    {
        return t_ == ValueType::Integer || t_ == ValueType::Double || t_ == ValueType::Currency || t_ == ValueType::Date;
    }

    // Raw access; only valid for the matching type.
    std::int64_t rawInt() const { return i_; }
    double rawDouble() const { return d_; }
    std::int64_t handle() const { return i_; }
    void setRawInt(std::int64_t v) { i_ = v; } // only on an Integer value
    const QString& rawString() const { return s_->text; }
    ArrayBox& rawArray() const { return *a_; }
    // Makes this value's array box unshared before a write (copy on write).
    ArrayBox& mutableArray();
    // Makes this value's string unshared before a write.
    QString& mutableString();
    // Counts the string's or array's present size on the running script's meter after the
    // engine resized it in place (SetLength).
    void recount();

    // The standard conversions (also used by bindings, which add the stated rules on top).
    bool toBool() const;
    double toDouble() const { return t_ == ValueType::Double ? d_ : toDoubleSlow(); }
    // Rounding conversion: ties to even, "1,5" reads as 1.5.
    std::int64_t toInt() const { return t_ == ValueType::Integer ? i_ : toIntSlow(); }
    core::Money toCurrency() const; // ties to even at four decimals, overflow raises
    core::DateTime toDate() const { return core::DateTime(toDouble()); }
    QString toString() const;
    QString typeName() const;

    core::Variant toVariant() const;
    static Value fromVariant(const core::Variant& v);

private:
    static StringBox* newStringBox(const QString& s);
    double toDoubleSlow() const;
    std::int64_t toIntSlow() const;
    void retain() const
    {
        if (t_ >= ValueType::String) {
            if (t_ == ValueType::Array)
                ++a_->refs;
            else
                ++s_->refs;
        }
    }
    void release()
    {
        if (t_ >= ValueType::String)
            releaseShared();
    }
    void releaseShared();

    ValueType t_;
    union {
        std::int64_t i_;
        double d_;
        StringBox* s_;
        ArrayBox* a_;
    };
};

QString typeNameOf(ValueType t);

} // namespace qarn::script
