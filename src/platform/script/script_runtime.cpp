// Execution of the compiled tree: routine frames, host calls through wrappers, member access
// with per-site caches, loops with the step budget, exceptions and handlers.
#include "core/format.h"
#include "platform/script/script_format.h"
#include "platform/script/script_nodes.h"
#include "platform/script/script_stack.h"

#include <stdexcept>

namespace qarn::script::detail {

// Access to the engine's private tables for the node implementations.
class Runtime {
public:
    static Value& hostSlot(TatPascalScripter& e, int i) { return e.hostSlots_[static_cast<std::size_t>(i)]; }
    static TatClass* exceptionClass(TatPascalScripter& e) { return e.FindClass(QStringLiteral("Exception")); }
};

struct ScriptExceptionObject {
    QString message;
};

} // namespace qarn::script::detail

// Exception objects are the script's own; the engine ends their handles when it frees them.
template <> struct qarn::script::HostLifetimeReported<qarn::script::detail::ScriptExceptionObject> : std::true_type {};

namespace qarn::script::detail {

Value makeExceptionObject(TatPascalScripter& e, const QString& message, const char* className)
{
    TatClass* cls = className ? e.FindClass(QLatin1String(className)) : nullptr;
    if (!cls)
        cls = Runtime::exceptionClass(e);
    return e.ObjectValueOf(new ScriptExceptionObject{message}, cls, true);
}

namespace {

// The standard exception classes, each a class of its own for `on E: ... do`, all with the
// Exception object behind them. Errors of the engine and its libraries name theirs.
struct ExceptionClassInfo {
    const char* name;
    const char* parent;
};
constexpr ExceptionClassInfo kExceptionClasses[] = {
    {"EAbort", "Exception"},
    {"EConvertError", "Exception"},
    {"EVariantError", "Exception"},
    {"EInvalidCast", "Exception"},
    {"EInvalidOperation", "Exception"},
    {"EListError", "Exception"},
    {"EStringListError", "EListError"},
    {"EArgumentException", "Exception"},
    {"EArgumentOutOfRangeException", "EArgumentException"},
    {"EIntError", "Exception"},
    {"EDivByZero", "EIntError"},
    {"ERangeError", "EIntError"},
    {"EIntOverflow", "EIntError"},
    {"EMathError", "Exception"},
    {"EInvalidOp", "EMathError"},
    {"EZeroDivide", "EMathError"},
    {"EOverflow", "EMathError"},
    {"EUnderflow", "EMathError"},
};

} // namespace

void registerExceptionClass(TatPascalScripter& e)
{
    TatClass& obj = e.DefineClass(QStringLiteral("TObject"));
    (void)obj;
    TatClass& ex = e.DefineClass<ScriptExceptionObject>(QStringLiteral("Exception"), QStringLiteral("TObject"));
    ex.factories.insert(1, [](TatVirtualMachine& vm) -> void* { return new ScriptExceptionObject{vm.GetInputArg(0).toString()}; });
    // The object is of the class the script named (EConvertError.Create makes an EConvertError).
    ex.DefineMethod(
        QStringLiteral("Create"), 1, TatTypeKind::tkClass, &ex,
        [](TatVirtualMachine& vm) {
            void* p = new ScriptExceptionObject{vm.GetInputArg(0).toString()};
            vm.ReturnOutputArg(vm.Scripter().ObjectValueOf(p, vm.CurrentClass(), true));
        },
        true, 0, QStringLiteral("Msg: string"));
    ex.DefineMethod(
        QStringLiteral("CreateFmt"), 2, TatTypeKind::tkClass, &ex,
        [](TatVirtualMachine& vm) {
            void* p = new ScriptExceptionObject{FormatScriptValues(vm.GetInputArg(0).toString(), vm.GetInputArg(1))};
            vm.ReturnOutputArg(vm.Scripter().ObjectValueOf(p, vm.CurrentClass(), true));
        },
        true, 0, QStringLiteral("Msg: string; Args: array of const"));
    ex.DefineProp(
        QStringLiteral("Message"), TatTypeKind::tkVariant,
        [](TatVirtualMachine& vm) { vm.ReturnOutputArg(static_cast<ScriptExceptionObject*>(vm.CurrentObject())->message); },
        [](TatVirtualMachine& vm) { static_cast<ScriptExceptionObject*>(vm.CurrentObject())->message = vm.GetInputArg(0).toString(); });
    for (const auto& info : kExceptionClasses) {
        TatClass& c = e.DefineClass(QLatin1String(info.name), QLatin1String(info.parent));
        c.destroy = ex.destroy;
        c.hostSize = ex.hostSize;
    }
}

[[noreturn]] void ExecContext::limitReached()
{
    throw EScriptLimit(QStringLiteral("The script exceeded its limit of %1 steps and was stopped (endless loop?)").arg(budget));
}

namespace {
constexpr std::int64_t kStepsPerCheck = 4096;
constexpr auto kCancelQueryInterval = std::chrono::milliseconds(50);
} // namespace

void ExecContext::startRun(std::int64_t stepBudget, int timeoutMs)
{
    steps = 0;
    budget = stepBudget;
    nextCheck = std::min(budget, kStepsPerCheck);
    started = lastCancelQuery = std::chrono::steady_clock::now();
    hasDeadline = timeoutMs > 0;
    if (hasDeadline)
        deadline = started + std::chrono::milliseconds(timeoutMs);
}

void ExecContext::checkpoint()
{
    if (steps > budget)
        limitReached();
    nextCheck = std::min(budget, steps + kStepsPerCheck);
    const auto now = std::chrono::steady_clock::now();
    if (hasDeadline && now >= deadline)
        throw EScriptLimit(QStringLiteral("The script ran longer than its time limit of %1 seconds and was stopped")
                               .arg(QString::number(std::chrono::duration<double>(deadline - started).count(), 'g', 4)));
    if (now - lastCancelQuery >= kCancelQueryInterval) {
        lastCancelQuery = now;
        if (eng.CancelRequested())
            throw EScriptLimit(QStringLiteral("The script was cancelled"));
    }
}

bool Expr::test(ExecContext& c) const
{
    const Value v = eval(c);
    return v.type() == ValueType::Boolean ? v.rawInt() != 0 : v.toBool();
}

void Expr::assign(ExecContext&, Value) const { throw EScriptRuntime(QStringLiteral("Left side cannot be assigned to")); }

Value elementDefault(const ArraySpec& a) { return a.elementType ? defaultValue(*a.elementType) : defaultValue(VarType{a.element, {}}); }

std::int64_t StaticElementCount(const VarType& t)
{
    constexpr std::int64_t kHuge = std::int64_t(1) << 62;
    auto mul = [](std::int64_t a, std::int64_t b) { return b != 0 && a > kHuge / b ? kHuge : a * b; };
    switch (t.code) {
    case TypeCode::Array: {
        if (!t.array || t.array->bounds.empty())
            return 1;
        std::int64_t n = 1;
        for (auto [lo, hi] : t.array->bounds) {
            // Bounds are 64-bit: the width of a huge range is computed without overflow.
            const std::uint64_t w = hi >= lo ? static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo) + 1 : 0;
            n = mul(n, w > static_cast<std::uint64_t>(kHuge) ? kHuge : static_cast<std::int64_t>(w));
        }
        const std::int64_t each = t.array->elementType ? StaticElementCount(*t.array->elementType) : 1;
        return std::min(kHuge, mul(n, std::max<std::int64_t>(each, 1)));
    }
    case TypeCode::Record: {
        std::int64_t n = 1;
        if (t.record)
            for (const auto& f : t.record->types)
                n = std::min(kHuge, n + StaticElementCount(f));
        return n;
    }
    default: return 1;
    }
}

Value defaultValue(const VarType& t)
{
    switch (t.code) {
    case TypeCode::Variant: return {};
    case TypeCode::Integer:
    case TypeCode::ShortInt:
    case TypeCode::Byte:
    case TypeCode::SmallInt:
    case TypeCode::Word:
    case TypeCode::Cardinal: return Value(std::int64_t(0));
    case TypeCode::Double: return Value(0.0);
    case TypeCode::Currency: return Value(core::Money());
    case TypeCode::Boolean: return Value(false);
    case TypeCode::String: return Value(QString());
    case TypeCode::Date: return Value(core::DateTime(0.0));
    case TypeCode::Object: return Value::nil();
    case TypeCode::Array: {
        if (!t.array || t.array->bounds.empty())
            return Value::array(0, 0);
        std::function<Value(std::size_t)> build = [&](std::size_t dim) -> Value {
            auto [lo, hi] = t.array->bounds[dim];
            Value a = Value::array(lo, static_cast<std::size_t>(hi >= lo ? hi - lo + 1 : 0));
            for (auto& item : a.mutableArray().items)
                item = dim + 1 < t.array->bounds.size() ? build(dim + 1) : elementDefault(*t.array);
            return a;
        };
        return build(0);
    }
    case TypeCode::Record: {
        const std::size_t n = t.record ? static_cast<std::size_t>(t.record->types.size()) : 0;
        Value r = Value::array(0, n);
        for (std::size_t i = 0; i < n; ++i)
            r.mutableArray().items[i] = defaultValue(t.record->types[i]);
        return r;
    }
    }
    return {};
}

Value coerceStore(TypeCode t, Value v)
{
    if (v.isNull() && t != TypeCode::Object && t != TypeCode::Array && t != TypeCode::Record)
        return v;
    return coerceSlow(t, std::move(v));
}

Value coerceSlow(TypeCode t, Value v)
{
    switch (t) {
    case TypeCode::Variant: return v;
    case TypeCode::Integer: return Value(v.toInt());
    case TypeCode::ShortInt: return Value(std::int64_t(static_cast<std::int8_t>(v.toInt())));
    case TypeCode::Byte: return Value(std::int64_t(static_cast<std::uint8_t>(v.toInt())));
    case TypeCode::SmallInt: return Value(std::int64_t(static_cast<std::int16_t>(v.toInt())));
    case TypeCode::Word: return Value(std::int64_t(static_cast<std::uint16_t>(v.toInt())));
    case TypeCode::Cardinal: return Value(std::int64_t(static_cast<std::uint32_t>(v.toInt())));
    case TypeCode::Double: return Value(v.toDouble());
    case TypeCode::Currency: return Value(v.toCurrency());
    case TypeCode::Boolean: return Value(v.toBool());
    case TypeCode::String: return Value(v.toString());
    case TypeCode::Date: return Value(core::DateTime(v.toDouble()));
    case TypeCode::Object:
        if (v.isObject())
            return v;
        if (v.isInt())
            return Value::object(v.rawInt());
        if (v.isEmpty() || v.isNull())
            return Value::nil();
        throw EScriptRuntime(QStringLiteral("Incompatible types: an object was expected, not %1").arg(v.typeName()));
    case TypeCode::Array:
        if (v.isArray())
            return v;
        if (v.isEmpty())
            return Value::array(0, 0);
        throw EScriptRuntime(QStringLiteral("Incompatible types: an array was expected, not %1").arg(v.typeName()));
    case TypeCode::Record:
        if (v.isArray())
            return v;
        throw EScriptRuntime(QStringLiteral("Incompatible types: a record was expected, not %1").arg(v.typeName()));
    }
    return v;
}

// ---- routine frames ----

namespace {

struct FrameGuard {
    ExecContext& c;
    Value* savedFrame;
    int savedSp;
    int base;
    int size;
    int level = 0; // the display level this frame occupies, 0 when none
    Value* savedDisplay = nullptr;
    ~FrameGuard()
    {
        if (level)
            c.display[level] = savedDisplay;
        for (int k = 0; k < size; ++k)
            c.stack[static_cast<std::size_t>(base + k)] = Value();
        c.frame = savedFrame;
        c.sp = savedSp;
        --c.depth;
    }
};

void enterCheck(ExecContext& c, const Routine& r)
{
    if (c.depth >= c.eng.MaxCallDepth)
        throw EScriptLimit(
            QStringLiteral("Call depth limit of %1 exceeded in '%2' (endless recursion?)").arg(c.eng.MaxCallDepth).arg(r.name));
    // Room for the deepest expression of the routine's body, whatever called it.
    if (!StackHasRoom(c.stackFloor, static_cast<std::size_t>(r.treeDepth + 8) * kStackPerLevel))
        throw EScriptLimit(QStringLiteral("The script ran out of stack space in '%1' (recursion too deep?)").arg(r.name));
    if (c.sp + r.frameSize > static_cast<int>(c.stack.size()))
        throw EScriptLimit(QStringLiteral("Script stack overflow in '%1'").arg(r.name));
    c.step();
}

// Runs r with its arguments already stored at stack[base..base+passed); the values of
// by-reference parameters are copied into outs (when given) before the frame is cleared.
Value runFrame(ExecContext& c, const Routine& r, int base, int passed, int savedSp, Value* outs)
{
    Value* f = &c.stack[static_cast<std::size_t>(base)];
    ++c.depth;
    FrameGuard guard{c, c.frame, savedSp, base, r.frameSize};
    const int np = static_cast<int>(r.params.size());
    for (int i = passed; i < np; ++i)
        f[i] = r.params[static_cast<std::size_t>(i)].defaultVal;
    if (r.hasLocalDefaults) {
        for (int k = np; k < r.frameSize; ++k)
            f[k] = r.localDefaults[static_cast<std::size_t>(k - np)];
        for (int k : r.builtLocals)
            f[np + k] = defaultValue(r.localTypes[static_cast<std::size_t>(k)]);
    } else {
        for (int k = np; k < r.frameSize; ++k)
            f[k] = defaultValue(r.localTypes[static_cast<std::size_t>(k - np)]);
    }
    c.frame = f;
    c.sp = base + r.frameSize;
    if (r.hasNested) {
        guard.level = r.level;
        guard.savedDisplay = c.display[r.level];
        c.display[r.level] = f;
    }
    if (r.body)
        r.body->exec(c);
    Value result = r.isFunction ? f[r.resultSlot] : Value();
    if (outs)
        for (int i = 0; i < passed; ++i)
            if (r.params[static_cast<std::size_t>(i)].byRef)
                outs[i] = f[i];
    return result;
}

// Reserves the frame first so nothing evaluated for the arguments overwrites it; on a failure
// while the arguments are stored the frame is released again.
template <class StoreArgs> int reserveFrame(ExecContext& c, const Routine& r, StoreArgs store)
{
    enterCheck(c, r);
    const int base = c.sp;
    c.sp += r.frameSize;
    Value* f = &c.stack[static_cast<std::size_t>(base)];
    try {
        store(f);
    } catch (...) {
        for (int k = 0; k < r.frameSize; ++k)
            f[k] = Value();
        c.sp = base;
        throw;
    }
    return base;
}

} // namespace

void Routine::prepareLocalDefaults()
{
    localDefaults.clear();
    builtLocals.clear();
    for (std::size_t k = 0; k < localTypes.size(); ++k) {
        const VarType& t = localTypes[k];
        const bool built = t.code == TypeCode::Array || t.code == TypeCode::Record;
        localDefaults.push_back(built ? Value() : defaultValue(t));
        if (built)
            builtLocals.push_back(static_cast<int>(k));
    }
    hasLocalDefaults = true;
}

Value callRoutine(ExecContext& c, const Routine& r, Value* args, int passed)
{
    const int savedSp = c.sp;
    const int base = reserveFrame(c, r, [&](Value* f) {
        for (int i = 0; i < passed; ++i)
            storeTyped(f[i], r.params[static_cast<std::size_t>(i)].type.code, args[i]);
    });
    return runFrame(c, r, base, passed, savedSp, args);
}

Value CallScriptE::eval(ExecContext& c) const
{
    const Routine& r = *routine;
    const int n = static_cast<int>(args.size());
    const int savedSp = c.sp;
    bool anyRef = false;
    const int base = reserveFrame(c, r, [&](Value* f) {
        for (int i = 0; i < n; ++i) {
            const Param& p = r.params[static_cast<std::size_t>(i)];
            storeTyped(f[i], p.type.code, args[static_cast<std::size_t>(i)]->eval(c));
            anyRef |= p.byRef;
        }
    });
    Value result;
    if (!anyRef) {
        result = runFrame(c, r, base, n, savedSp, nullptr);
    } else {
        // Copy-in/copy-out of by-reference arguments.
        std::vector<Value> outs(static_cast<std::size_t>(n));
        result = runFrame(c, r, base, n, savedSp, outs.data());
        for (int i = 0; i < n; ++i)
            if (r.params[static_cast<std::size_t>(i)].byRef)
                args[static_cast<std::size_t>(i)]->assign(c, std::move(outs[static_cast<std::size_t>(i)]));
    }
    c.line = line;
    c.col = col;
    return result;
}

// ---- host calls ----

void* MemberTarget::object(ExecContext& c, const QString& name) const
{
    if (!handle)
        return nullptr;
    auto r = c.eng.Resolve(*handle);
    if (!r.ptr)
        throw EScriptRuntime(QStringLiteral("Cannot access member '%1' of a nil object").arg(name));
    // The handle may have been given out again under a more derived class meanwhile.
    int extra = 0;
    for (const TatClass* k = r.cls; k && k != cls; k = k->Parent())
        ++extra;
    return r.cls->upcast(r.ptr, extra + depth);
}

Value callHost(ExecContext& c, const TatMethod& m, const std::vector<ExprP>& args, const MemberTarget& target, int line, int col)
{
    const int n = static_cast<int>(args.size());
    if (n > m.ArgCount)
        throw EScriptRuntime(QStringLiteral("Too many actual parameters for '%1'").arg(m.Name));
    if (n < m.ArgCount - m.DefaultCount)
        throw EScriptRuntime(QStringLiteral("Not enough actual parameters for '%1'").arg(m.Name));
    Value small[4];
    std::vector<Value> big;
    Value* argv = small;
    if (m.ArgCount > 4) {
        big.resize(static_cast<std::size_t>(m.ArgCount));
        argv = big.data();
    }
    for (int i = 0; i < n; ++i)
        argv[i] = args[static_cast<std::size_t>(i)]->eval(c);
    for (int i = n; i < m.ArgCount; ++i)
        argv[i] = m.Defaults[static_cast<std::size_t>(i)];
    const bool hasVar = !m.VarArgs.empty();
    if (hasVar)
        for (int i = 0; i < n; ++i)
            if (m.VarArgs[static_cast<std::size_t>(i)] && !args[static_cast<std::size_t>(i)]->assignable())
                throw EScriptRuntime(QStringLiteral("Method expects argument %1 as variable reference").arg(i));
    c.step();
    void* object = target.object(c, m.Name);
    TatVirtualMachine vm(c.eng, argv, m.ArgCount, n, nullptr, 0, object, target.cls, hasVar ? &m.VarArgs : nullptr);
    m.Wrapper(vm);
    c.line = line;
    c.col = col;
    if (hasVar)
        for (int i = 0; i < n; ++i)
            if (m.VarArgs[static_cast<std::size_t>(i)])
                args[static_cast<std::size_t>(i)]->assign(c, argv[i]);
    if (!m.AdoptedArgs.empty())
        for (int pos : m.AdoptedArgs)
            if (pos < m.ArgCount)
                c.eng.Disown(argv[pos]);
    if (m.IsConstructor && vm.result().isObject() && vm.result().handle() != 0 && !c.eng.IsScriptOwned(vm.result())) {
        // Constructed objects belong to the script until the model adopts them.
        auto res = c.eng.Resolve(vm.result());
        c.eng.ObjectDestroyed(res.ptr);
        return c.eng.ObjectValueOf(res.ptr, res.cls, true);
    }
    return std::move(vm.result());
}

Value HostSlotE::eval(ExecContext& c) const { return Runtime::hostSlot(c.eng, slot); }

Value GlobalPropE::eval(ExecContext& c) const
{
    TatVirtualMachine vm(c.eng, nullptr, 0, 0, nullptr, 0, nullptr, nullptr, nullptr);
    prop->Getter(vm);
    return std::move(vm.result());
}

Value ClassMemberE::eval(ExecContext& c) const
{
    if (method)
        return callHost(c, *method, args, MemberTarget{nullptr, cls, 0}, line, col);
    if (!prop->Getter)
        throw EScriptRuntime(QStringLiteral("Property '%1' cannot be read").arg(prop->Name));
    TatVirtualMachine vm(c.eng, nullptr, 0, 0, nullptr, 0, nullptr, cls, nullptr);
    prop->Getter(vm);
    return std::move(vm.result());
}

// ---- members ----

namespace {

bool lookup(const TatClass* cls, const QString& lower, MemberCache& cache)
{
    if (cache.cls == cls)
        return cache.prop || cache.method;
    cache.cls = cls;
    cache.prop = cls->FindProp(lower, &cache.depth);
    cache.method = cache.prop ? nullptr : cls->FindMethod(lower, &cache.depth);
    return cache.prop || cache.method;
}

TatPascalScripter::Resolved resolveTarget(ExecContext& c, const Value& target, const QString& name)
{
    if (!target.isObject() && !target.isInt())
        throw EScriptRuntime(QStringLiteral("Object expected for member '%1', found %2").arg(name, target.typeName()));
    auto r = c.eng.Resolve(target);
    if (!r.ptr)
        throw EScriptRuntime(QStringLiteral("Cannot access member '%1' of a nil object").arg(name));
    return r;
}

bool builtinMember(ExecContext& c, const Value& target, const TatPascalScripter::Resolved& r, const QString& lower, Value& out)
{
    if (lower == QLatin1String("free") || lower == QLatin1String("destroy")) {
        c.eng.FreeObject(target);
        out = Value();
        return true;
    }
    if (lower == QLatin1String("classname")) {
        out = Value(r.cls->Name());
        return true;
    }
    return false;
}

void evalIndexList(ExecContext& c, const std::vector<ExprP>* list, IndexBuf& out)
{
    if (list)
        for (const auto& e : *list)
            out.push(e->eval(c));
}

Value readPropValues(ExecContext& c, const TatProperty& p, const MemberTarget& t, const Value* idx, int ni)
{
    if (!p.Getter)
        throw EScriptRuntime(QStringLiteral("Property '%1' cannot be read").arg(p.Name));
    if (ni != p.IndexCount)
        throw EScriptRuntime(QStringLiteral("Property '%1' takes %2 index(es), %3 given").arg(p.Name).arg(p.IndexCount).arg(ni));
    void* obj = t.object(c, p.Name);
    TatVirtualMachine vm(c.eng, nullptr, 0, 0, idx, ni, obj, t.cls, nullptr);
    p.Getter(vm);
    return std::move(vm.result());
}

Value readProp(ExecContext& c, const TatProperty& p, const MemberTarget& t, const std::vector<ExprP>* indexes)
{
    IndexBuf idx;
    evalIndexList(c, indexes, idx);
    return readPropValues(c, p, t, idx.data(), idx.size());
}

void writePropValues(ExecContext& c, const TatProperty& p, const MemberTarget& t, const Value* idx, int ni, Value v)
{
    if (!p.Setter)
        throw EScriptRuntime(QStringLiteral("Property '%1' cannot be written").arg(p.Name));
    if (ni != p.IndexCount)
        throw EScriptRuntime(QStringLiteral("Property '%1' takes %2 index(es), %3 given").arg(p.Name).arg(p.IndexCount).arg(ni));
    void* obj = t.object(c, p.Name);
    TatVirtualMachine vm(c.eng, &v, 1, 1, idx, ni, obj, t.cls, nullptr);
    p.Setter(vm);
}

void writeProp(ExecContext& c, const TatProperty& p, const MemberTarget& t, const std::vector<ExprP>* indexes, Value v)
{
    IndexBuf idx;
    evalIndexList(c, indexes, idx);
    writePropValues(c, p, t, idx.data(), idx.size(), std::move(v));
}

std::int64_t indexOf(ExecContext& c, const Value& v)
{
    if (v.isInt())
        return v.rawInt();
    return v.toInt();
}

// The default property of the object behind a handle.
const TatProperty* defaultProperty(ExecContext& c, const Value& handle, MemberTarget& t)
{
    auto r = resolveTarget(c, handle, QStringLiteral("[]"));
    const TatProperty* p = r.cls->DefaultProperty(&t.depth);
    if (!p)
        throw EScriptRuntime(QStringLiteral("Class %1 has no default property").arg(r.cls->Name()));
    t.handle = &handle;
    t.cls = r.cls;
    return p;
}

// Indexes a plain value with index values already evaluated: string characters from 1, array
// elements from their low bound, or the default property of an object.
Value indexValue(ExecContext& c, Value base, const Value* idx, int count)
{
    for (int k = 0; k < count; ++k) {
        if (base.isArray()) {
            std::int64_t i = indexOf(c, idx[k]);
            const ArrayBox& a = base.rawArray();
            std::int64_t off = i - a.low;
            if (off < 0 || off >= static_cast<std::int64_t>(a.items.size()))
                throw EScriptRuntime(QStringLiteral("Array index out of bounds (%1)").arg(i), "ERangeError");
            Value next = a.items[static_cast<std::size_t>(off)];
            base = std::move(next);
        } else if (base.isString()) {
            std::int64_t i = indexOf(c, idx[k]);
            const QString& s = base.rawString();
            if (i < 1 || i > s.size())
                throw EScriptRuntime(QStringLiteral("String index out of range (%1)").arg(i), "ERangeError");
            base = Value(QString(s[static_cast<int>(i - 1)]));
        } else if (base.isObject() || base.isInt()) {
            MemberTarget t;
            const TatProperty* p = defaultProperty(c, base, t);
            if (k != 0 || p->IndexCount != count)
                throw EScriptRuntime(QStringLiteral("Default property of %1 takes %2 index(es)").arg(t.cls->Name()).arg(p->IndexCount));
            return readPropValues(c, *p, t, idx, count);
        } else {
            throw EScriptRuntime(QStringLiteral("Value of type %1 cannot be indexed").arg(base.typeName()));
        }
    }
    return base;
}

Value indexValue(ExecContext& c, Value base, const std::vector<ExprP>& indexes)
{
    IndexBuf idx;
    evalIndexList(c, &indexes, idx);
    return indexValue(c, std::move(base), idx.data(), idx.size());
}

// The element slot of an array variable, the index values already evaluated.
Value* elementSlot(Value* p, const Value* idx, int count, ExecContext& c)
{
    for (int k = 0; k < count; ++k) {
        if (!p->isArray())
            return nullptr;
        std::int64_t i = indexOf(c, idx[k]);
        ArrayBox& a = p->mutableArray();
        std::int64_t off = i - a.low;
        if (off < 0 || off >= static_cast<std::int64_t>(a.items.size()))
            throw EScriptRuntime(QStringLiteral("Array index out of bounds (%1)").arg(i), "ERangeError");
        p = &a.items[static_cast<std::size_t>(off)];
    }
    return p;
}

} // namespace

Value Expr::readInPlace(ExecContext& c) const
{
    // Every index first, as for a store: an index may call a routine that resizes the array.
    IndexBuf idx;
    evalIndexes(c, idx);
    const Value* next = idx.data();
    if (const Value* p = placeAt(c, next))
        return *p;
    next = idx.data();
    return valueAt(c, next);
}

Value* Expr::slot(ExecContext& c) const
{
    IndexBuf idx;
    evalIndexes(c, idx);
    const Value* next = idx.data();
    return refAt(c, next);
}

Value invokeMember(ExecContext& c, const Value& target, const QString& lower, const QString& name, std::vector<ExprP> const* args,
                   bool hasArgs, const std::vector<ExprP>* indexes, MemberCache& cache, bool* found)
{
    auto r = resolveTarget(c, target, name);
    if (!lookup(r.cls, lower, cache)) {
        Value out;
        if (builtinMember(c, target, r, lower, out))
            return out;
        if (found) {
            *found = false;
            return {};
        }
        throw EScriptRuntime(QStringLiteral("Unknown property or method: '%1'").arg(name));
    }
    if (found)
        *found = true;
    const MemberTarget t{&target, r.cls, cache.depth};
    if (cache.prop) {
        if (hasArgs)
            throw EScriptRuntime(QStringLiteral("'%1' is a property, not a method").arg(name));
        if (cache.prop->IndexCount == 0 && indexes) {
            const TatProperty* p = cache.prop;
            IndexBuf idx;
            evalIndexList(c, indexes, idx);
            Value v = readPropValues(c, *p, t, nullptr, 0);
            return indexValue(c, std::move(v), idx.data(), idx.size());
        }
        return readProp(c, *cache.prop, t, indexes);
    }
    static const std::vector<ExprP> none;
    Value v = callHost(c, *cache.method, args ? *args : none, t, c.line, c.col);
    if (indexes)
        return indexValue(c, std::move(v), *indexes);
    return v;
}

void assignMember(ExecContext& c, const Value& target, const QString& lower, const QString& name, const std::vector<ExprP>* indexes,
                  Value v, MemberCache& cache)
{
    auto r = resolveTarget(c, target, name);
    if (!lookup(r.cls, lower, cache))
        throw EScriptRuntime(QStringLiteral("Unknown property or method: '%1'").arg(name));
    if (!cache.prop)
        throw EScriptRuntime(QStringLiteral("Cannot assign to method '%1'").arg(name));
    const MemberTarget t{&target, r.cls, cache.depth};
    if (cache.prop->IndexCount == 0 && indexes) {
        // obj.Prop[i] := v where Prop holds an object with a default property.
        IndexBuf idx;
        evalIndexList(c, indexes, idx);
        Value inner = readPropValues(c, *cache.prop, t, nullptr, 0);
        MemberTarget it;
        const TatProperty* dp = defaultProperty(c, inner, it);
        writePropValues(c, *dp, it, idx.data(), idx.size(), std::move(v));
        return;
    }
    writeProp(c, *cache.prop, t, indexes, std::move(v));
}

Value IndexE::eval(ExecContext& c) const
{
    if (base->hasPlace())
        return readInPlace(c);
    Value b = base->eval(c);
    return indexValue(c, std::move(b), indexes);
}

const Value* IndexE::placeAt(ExecContext& c, const Value*& next) const
{
    const Value* p = base->placeAt(c, next);
    const Value* mine = next;
    next += indexes.size();
    if (!p)
        return nullptr;
    for (std::size_t k = 0; k < indexes.size(); ++k) {
        if (!p->isArray())
            return nullptr;
        const std::int64_t i = indexOf(c, mine[k]);
        const ArrayBox& a = p->rawArray();
        const std::int64_t off = i - a.low;
        if (off < 0 || off >= static_cast<std::int64_t>(a.items.size()))
            throw EScriptRuntime(QStringLiteral("Array index out of bounds (%1)").arg(i), "ERangeError");
        p = &a.items[static_cast<std::size_t>(off)];
    }
    return p;
}

Value IndexE::valueAt(ExecContext& c, const Value*& next) const
{
    Value b = base->valueAt(c, next);
    const Value* mine = next;
    next += indexes.size();
    return indexValue(c, std::move(b), mine, static_cast<int>(indexes.size()));
}

void IndexE::evalIndexes(ExecContext& c, IndexBuf& out) const
{
    base->evalIndexes(c, out);
    evalIndexList(c, &indexes, out);
}

Value* IndexE::refAt(ExecContext& c, const Value*& next) const
{
    Value* p = base->refAt(c, next);
    const Value* mine = next;
    next += indexes.size();
    if (!p)
        return nullptr;
    return elementSlot(p, mine, static_cast<int>(indexes.size()), c);
}

Value* IndexE::ref(ExecContext& c) const { return slot(c); }

void IndexE::assign(ExecContext& c, Value v) const
{
    // Every index is evaluated before any slot is addressed: an index may resize the array.
    IndexBuf idx;
    evalIndexes(c, idx);
    const Value* next = idx.data();
    Value* p = base->refAt(c, next);
    const Value* mine = next;
    const int n = static_cast<int>(indexes.size());
    if (p && (p->isArray() || p->isString())) {
        for (int k = 0; k < n; ++k) {
            std::int64_t i = indexOf(c, mine[k]);
            if (p->isString() && k + 1 == n) {
                QString& s = p->mutableString();
                if (i < 1 || i > s.size())
                    throw EScriptRuntime(QStringLiteral("String index out of range (%1)").arg(i), "ERangeError");
                QString ch = v.toString();
                if (ch.size() != 1)
                    throw EScriptRuntime(QStringLiteral("A single character is expected"));
                s[static_cast<int>(i - 1)] = ch[0];
                return;
            }
            if (!p->isArray())
                throw EScriptRuntime(QStringLiteral("Value of type %1 cannot be indexed").arg(p->typeName()));
            ArrayBox& a = p->mutableArray();
            std::int64_t off = i - a.low;
            if (off < 0 || off >= static_cast<std::int64_t>(a.items.size()))
                throw EScriptRuntime(QStringLiteral("Array index out of bounds (%1)").arg(i), "ERangeError");
            p = &a.items[static_cast<std::size_t>(off)];
        }
        *p = std::move(v);
        return;
    }
    Value b = base->eval(c);
    MemberTarget t;
    const TatProperty* dp = defaultProperty(c, b, t);
    writePropValues(c, *dp, t, mine, n, std::move(v));
}

bool ElementRead::fits(const IndexE& ix)
{
    if (ix.indexes.size() != 1)
        return false;
    if (dynamic_cast<const LocalE*>(ix.base.get()))
        return true;
    return dynamic_cast<const GlobalE*>(ix.base.get()) != nullptr;
}

void ElementRead::bind(const IndexE& ix)
{
    if (auto* g = dynamic_cast<const GlobalE*>(ix.base.get())) {
        global = true;
        slot = g->slot;
    } else
        slot = static_cast<const LocalE*>(ix.base.get())->slot;
    index.bind(ix.indexes[0].get());
}

void ElementRead::outOfBounds(std::int64_t i)
{
    throw EScriptRuntime(QStringLiteral("Array index out of bounds (%1)").arg(i), "ERangeError");
}

Value ElementE::eval(ExecContext& c) const
{
    Value tmp;
    const Value& i = read.index.get(c, tmp);
    const Value& v = read.variable(c);
    if (v.isArray())
        return ElementRead::element(v, i);
    return indexValue(c, v, &i, 1); // a string's character, an object's default property
}

Value ElementFieldE::eval(ExecContext& c) const
{
    Value tmp;
    const Value& i = read.index.get(c, tmp);
    const Value& v = read.variable(c);
    if (v.isArray())
        return field(ElementRead::element(v, i));
    return field(indexValue(c, v, &i, 1));
}

bool WithE::isMember(ExecContext& c) const
{
    auto r = resolveTarget(c, c.frame[slot], name);
    if (lookup(r.cls, lower, cache))
        return !cache.prop || !cache.prop->Exists || cache.prop->Exists(c.eng, r.cls->upcast(r.ptr, cache.depth));
    return lower == QLatin1String("free") || lower == QLatin1String("destroy") || lower == QLatin1String("classname");
}

Value WithE::eval(ExecContext& c) const
{
    const Value& o = c.frame[slot];
    if (fallback && !isMember(c))
        return fallback->eval(c);
    bool found = false;
    Value v = invokeMember(c, o, lower, name, &args, hasArgs, hasIndexes ? &indexes : nullptr, cache, &found);
    if (found)
        return v;
    throw EScriptRuntime(QStringLiteral("Undeclared identifier: '%1'").arg(name));
}

void WithE::assign(ExecContext& c, Value v) const
{
    const Value& o = c.frame[slot];
    if (isMember(c)) {
        assignMember(c, o, lower, name, hasIndexes ? &indexes : nullptr, std::move(v), cache);
        return;
    }
    if (!fallback || !fallback->assignable())
        throw EScriptRuntime(QStringLiteral("Undeclared identifier: '%1'").arg(name));
    fallback->assign(c, std::move(v));
}

Value* WithE::ref(ExecContext& c) const { return fallback && !isMember(c) ? fallback->ref(c) : nullptr; }

void WithE::evalIndexes(ExecContext& c, IndexBuf& out) const
{
    if (fallback && !isMember(c))
        fallback->evalIndexes(c, out);
}

Value* WithE::refAt(ExecContext& c, const Value*& next) const { return fallback && !isMember(c) ? fallback->refAt(c, next) : nullptr; }

// ---- sets, is/as, intrinsics ----

// A bracketed list is an open array (Format arguments); its integer conversion is the set's
// bit pattern, which is how sets reach the host.
Value SetE::eval(ExecContext& c) const
{
    Value out = Value::array(0, 0);
    auto& items = out.mutableArray().items;
    for (const auto& e : elems) {
        Value lo = e.lo->eval(c);
        if (!e.hi) {
            items.push_back(std::move(lo));
            continue;
        }
        std::int64_t a = lo.toInt(), b = e.hi->eval(c).toInt();
        if (b - a > 4096)
            throw EScriptRuntime(QStringLiteral("Set range too large"));
        for (std::int64_t i = a; i <= b; ++i)
            items.push_back(Value(i));
    }
    return out;
}

Value SetOpE::eval(ExecContext& c) const
{
    const auto a = static_cast<std::uint64_t>(l->eval(c).toInt());
    const auto b = static_cast<std::uint64_t>(r->eval(c).toInt());
    switch (op) {
    case Union: return Value(static_cast<std::int64_t>(a | b));
    case Difference: return Value(static_cast<std::int64_t>(a & ~b));
    case Intersection: return Value(static_cast<std::int64_t>(a & b));
    case Equal: return Value(a == b);
    case NotEqual: return Value(a != b);
    case Subset: return Value((a & ~b) == 0);
    case Superset: return Value((b & ~a) == 0);
    }
    return {};
}

Value InE::eval(ExecContext& c) const
{
    Value x = e->eval(c);
    if (literal) {
        for (const auto& el : literal->elems) {
            Value lo = el.lo->eval(c);
            if (!el.hi) {
                if (valuesEqual(x, lo))
                    return Value(true);
            } else {
                Value hi = el.hi->eval(c);
                if (compareValues(x, lo) >= 0 && compareValues(x, hi) <= 0)
                    return Value(true);
            }
        }
        return Value(false);
    }
    Value sv = setValue->eval(c);
    if (sv.isArray()) {
        for (const auto& item : sv.rawArray().items)
            if (valuesEqual(x, item))
                return Value(true);
        return Value(false);
    }
    std::int64_t bits = sv.toInt();
    std::int64_t i = x.toInt();
    if (i < 0 || i > 63)
        return Value(false);
    return Value(((static_cast<std::uint64_t>(bits) >> i) & 1) != 0);
}

Value IsE::eval(ExecContext& c) const
{
    Value v = e->eval(c);
    auto r = c.eng.Resolve(v);
    if (!r.ptr)
        return isAs ? Value::nil() : Value(false);
    bool ok = r.cls->InheritsFrom(cls);
    if (!isAs)
        return Value(ok);
    if (!ok)
        throw EScriptRuntime(QStringLiteral("Invalid class typecast: %1 is not %2").arg(r.cls->Name(), cls->Name()), "EInvalidCast");
    return v;
}

Value IntrinsicE::eval(ExecContext& c) const
{
    switch (kind) {
    case Intrinsic::ExceptionMessage: return Value(c.lastExceptionMessage);
    case Intrinsic::Null: return Value::null();
    case Intrinsic::Unassigned: return Value();
    default: break;
    }
    Value v = arg->eval(c);
    switch (kind) {
    case Intrinsic::Length:
        if (v.isString())
            return Value(static_cast<std::int64_t>(v.rawString().size()));
        if (v.isArray())
            return Value(static_cast<std::int64_t>(v.rawArray().items.size()));
        if (v.isEmpty() || v.isNull())
            return Value(std::int64_t(0));
        return Value(static_cast<std::int64_t>(v.toString().size()));
    case Intrinsic::High:
        if (v.isArray())
            return Value(v.rawArray().low + static_cast<std::int64_t>(v.rawArray().items.size()) - 1);
        if (v.isString())
            return Value(static_cast<std::int64_t>(v.rawString().size()));
        throw EScriptRuntime(QStringLiteral("High needs an array or a string"));
    case Intrinsic::Low:
        if (v.isArray())
            return Value(v.rawArray().low);
        if (v.isString())
            return Value(std::int64_t(1));
        throw EScriptRuntime(QStringLiteral("Low needs an array or a string"));
    case Intrinsic::Assigned:
        if (v.isObject() || v.isInt())
            return Value(v.rawInt() != 0 && c.eng.Resolve(v).ptr != nullptr);
        return Value(!v.isEmpty() && !v.isNull());
    case Intrinsic::Ord:
        if (v.isString()) {
            if (v.rawString().isEmpty())
                throw EScriptRuntime(QStringLiteral("Ord of an empty string"));
            return Value(static_cast<std::int64_t>(v.rawString()[0].unicode()));
        }
        if (v.type() == ValueType::Boolean)
            return Value(v.rawInt());
        return Value(v.toInt());
    case Intrinsic::Chr: return Value(QString(QChar(static_cast<char16_t>(v.toInt()))));
    case Intrinsic::VarIsNull: return Value(v.isNull());
    case Intrinsic::Succ:
    case Intrinsic::Pred: {
        const std::int64_t d = kind == Intrinsic::Succ ? 1 : -1;
        if (v.type() == ValueType::Boolean) {
            const std::int64_t o = v.rawInt() + d;
            if (o < 0 || o > 1)
                throw EScriptRuntime(QStringLiteral("Range check error"), "ERangeError");
            return Value(o == 1);
        }
        if (v.isString() && v.rawString().size() == 1)
            return Value(QString(QChar(static_cast<char16_t>(v.rawString()[0].unicode() + d))));
        return Value(static_cast<std::int64_t>(static_cast<std::uint64_t>(v.toInt()) + static_cast<std::uint64_t>(d)));
    }
    default: break;
    }
    return {};
}

// ---- statements ----

Flow WhileS::exec(ExecContext& c) const
{
    while (true) {
        c.line = line;
        c.col = col;
        if (!cond->test(c))
            break;
        c.step();
        Flow f = body ? body->exec(c) : Flow::Normal;
        if (f == Flow::Break)
            break;
        if (f == Flow::Exit)
            return f;
    }
    return Flow::Normal;
}

Flow RepeatS::exec(ExecContext& c) const
{
    while (true) {
        c.step();
        bool brk = false;
        for (const auto& s : body) {
            Flow f = s->exec(c);
            if (f == Flow::Exit)
                return f;
            if (f == Flow::Break) {
                brk = true;
                break;
            }
            if (f == Flow::Continue)
                break;
        }
        if (brk)
            break;
        c.line = line;
        c.col = col;
        if (cond->test(c))
            break;
    }
    return Flow::Normal;
}

Flow ForS::exec(ExecContext& c) const
{
    c.line = line;
    c.col = col;
    std::int64_t a = from->eval(c).toInt();
    std::int64_t b = to->eval(c).toInt();
    Value* slot = var->ref(c);
    if (!slot)
        throw EScriptRuntime(QStringLiteral("For-loop control variable must be a simple variable"));
    if (!down) {
        for (std::int64_t i = a; i <= b; ++i) {
            if (slot->isInt())
                slot->setRawInt(i);
            else
                *slot = Value(i);
            c.step();
            Flow f = body ? body->exec(c) : Flow::Normal;
            if (f == Flow::Break)
                break;
            if (f == Flow::Exit)
                return f;
        }
    } else {
        for (std::int64_t i = a; i >= b; --i) {
            *slot = Value(i);
            c.step();
            Flow f = body ? body->exec(c) : Flow::Normal;
            if (f == Flow::Break)
                break;
            if (f == Flow::Exit)
                return f;
        }
    }
    return Flow::Normal;
}

Flow CaseS::exec(ExecContext& c) const
{
    c.line = line;
    c.col = col;
    Value v = e->eval(c);
    for (const auto& br : branches) {
        for (const auto& [lo, hi] : br.ranges) {
            bool hit = hi.isEmpty() ? valuesEqual(v, lo) : (compareValues(v, lo) >= 0 && compareValues(v, hi) <= 0);
            if (hit)
                return br.body ? br.body->exec(c) : Flow::Normal;
        }
    }
    return otherwise ? otherwise->exec(c) : Flow::Normal;
}

Flow TryExceptS::exec(ExecContext& c) const
{
    int savedDepth = c.depth;
    Value* savedFrame = c.frame;
    int savedSp = c.sp;
    try {
        return body->exec(c);
    } catch (const EScriptLimit&) {
        throw;
    } catch (const EScriptAbort&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw; // out of memory is a limit too, not the script's to handle
    } catch (...) {
        std::exception_ptr ep = std::current_exception();
        c.depth = savedDepth;
        c.frame = savedFrame;
        c.sp = savedSp;
        Value exc;
        QString msg;
        const char* cls = "Exception";
        try {
            throw;
        } catch (const ScriptThrow& t) {
            msg = t.message();
            exc = Value::object(t.handle);
        } catch (const EScriptRuntime& e) {
            msg = e.message();
            cls = e.ScriptClass();
        } catch (const core::EConvertError& e) {
            msg = e.message();
            cls = "EConvertError";
        } catch (const core::EQARNError& e) {
            msg = e.message();
        } catch (const std::out_of_range& e) {
            msg = QString::fromUtf8(e.what());
            cls = "ERangeError";
        } catch (const std::exception& e) {
            msg = QString::fromUtf8(e.what());
        } catch (...) {
            msg = QStringLiteral("Unknown error");
        }
        if (!exc.isObject())
            exc = makeExceptionObject(c.eng, msg, cls);
        c.lastExceptionMessage = msg;
        c.handling.push_back(ep);
        struct Pop {
            ExecContext& c;
            ~Pop() { c.handling.pop_back(); }
        } pop{c};
        // A handled exception ends with its handler, as in the language: a script that handles
        // errors in a loop must not pile up their objects.
        auto handled = [&](Flow f) {
            if (c.eng.IsScriptOwned(exc))
                c.eng.FreeObject(exc);
            return f;
        };
        if (!handlers.empty()) {
            auto r = c.eng.Resolve(exc);
            for (const auto& h : handlers) {
                if (h.cls && !(r.cls && r.cls->InheritsFrom(h.cls)))
                    continue;
                if (h.slot >= 0)
                    (h.global ? c.globals[h.slot] : c.frame[h.slot]) = exc;
                return handled(h.body ? h.body->exec(c) : Flow::Normal);
            }
            if (!otherwise)
                std::rethrow_exception(ep);
        }
        return handled(otherwise ? otherwise->exec(c) : Flow::Normal);
    }
}

Flow TryFinallyS::exec(ExecContext& c) const
{
    Flow f;
    try {
        f = body->exec(c);
    } catch (...) {
        if (fin)
            fin->exec(c);
        throw;
    }
    Flow g = fin ? fin->exec(c) : Flow::Normal;
    return g != Flow::Normal ? g : f;
}

Flow RaiseS::exec(ExecContext& c) const
{
    c.line = line;
    c.col = col;
    if (!e) {
        if (c.handling.empty())
            throw EScriptRuntime(QStringLiteral("Re-raising an exception is only allowed in an exception handler"));
        std::rethrow_exception(c.handling.back());
    }
    Value v = e->eval(c);
    c.line = line;
    c.col = col;
    auto r = c.eng.Resolve(v);
    TatClass* exClass = Runtime::exceptionClass(c.eng);
    if (!r.ptr || !r.cls->InheritsFrom(exClass))
        throw EScriptRuntime(QStringLiteral("An exception object is expected after raise"));
    auto* obj = static_cast<ScriptExceptionObject*>(r.cls->upcast(r.ptr, [&] {
        int d = 0;
        for (const TatClass* k = r.cls; k && k != exClass; k = k->Parent())
            ++d;
        return d;
    }()));
    throw ScriptThrow(obj->message, v.handle());
}

Flow WithS::exec(ExecContext& c) const
{
    c.line = line;
    c.col = col;
    for (const auto& [slot, e] : objects) {
        Value v = e->eval(c);
        if (!v.isObject() && !v.isInt())
            throw EScriptRuntime(QStringLiteral("Object expected in with statement"));
        c.frame[slot] = std::move(v);
    }
    return body ? body->exec(c) : Flow::Normal;
}

Flow IncS::exec(ExecContext& c) const
{
    c.line = line;
    c.col = col;
    Value d = delta ? delta->eval(c) : Value(std::int64_t(1));
    Value* p = wide ? target->ref(c) : nullptr;
    if (p && p->isInt() && d.isInt()) {
        const auto x = static_cast<std::uint64_t>(p->rawInt()), y = static_cast<std::uint64_t>(d.rawInt());
        p->setRawInt(static_cast<std::int64_t>(dec ? x - y : x + y));
        return Flow::Normal;
    }
    Value cur = target->eval(c);
    target->assign(c, binaryOp(dec ? BinOp::Sub : BinOp::Add, cur, d));
    return Flow::Normal;
}

Flow IncludeS::exec(ExecContext& c) const
{
    c.line = line;
    c.col = col;
    const std::int64_t i = element->eval(c).toInt();
    if (i < 0 || i > 63)
        throw EScriptRuntime(QStringLiteral("Set element out of range (%1)").arg(i), "ERangeError");
    auto bits = static_cast<std::uint64_t>(target->eval(c).toInt());
    const std::uint64_t bit = std::uint64_t(1) << i;
    bits = exclude ? bits & ~bit : bits | bit;
    target->assign(c, Value(static_cast<std::int64_t>(bits)));
    return Flow::Normal;
}

Flow SetLengthS::exec(ExecContext& c) const
{
    c.line = line;
    c.col = col;
    // The lengths first: one may call a routine that resizes the array being addressed.
    std::vector<std::int64_t> lens;
    std::int64_t total = 1;
    for (const auto& l : lengths) {
        std::int64_t n = l->eval(c).toInt();
        if (n < 0)
            throw EScriptRuntime(QStringLiteral("Invalid length %1").arg(n));
        total = n == 0 ? 0 : total > c.eng.MaxArrayElements / n ? c.eng.MaxArrayElements + 1 : total * n;
        if (total > c.eng.MaxArrayElements)
            throw EScriptLimit(QStringLiteral("SetLength: more than %1 elements").arg(c.eng.MaxArrayElements));
        lens.push_back(n);
    }
    Value* p = target->ref(c);
    if (!p)
        throw EScriptRuntime(QStringLiteral("SetLength needs a variable"));
    if (p->isString()) {
        RequireScriptMemory(lens[0] * 2);
        QString& s = p->mutableString();
        s.resize(static_cast<qsizetype>(lens[0]), QLatin1Char(' '));
        p->recount();
        return Flow::Normal;
    }
    std::function<void(Value&, std::size_t)> resize = [&](Value& v, std::size_t dim) {
        if (!v.isArray())
            v = Value::array(0, 0);
        ArrayBox& a = v.mutableArray();
        const std::size_t old = a.items.size();
        const auto want = static_cast<std::size_t>(lens[dim]);
        if (want > old)
            RequireScriptMemory(static_cast<std::int64_t>((want - old) * sizeof(Value)));
        a.items.resize(want);
        v.recount();
        if (dim + 1 < lens.size())
            for (auto& item : a.items)
                resize(item, dim + 1);
        else if (element)
            for (std::size_t k = old; k < a.items.size(); ++k)
                a.items[k] = defaultValue(*element);
    };
    resize(*p, 0);
    return Flow::Normal;
}

} // namespace qarn::script::detail

namespace qarn::script::detail {

void FieldE::notARecord() const { throw EScriptRuntime(QStringLiteral("Record expected for field '%1'").arg(name)); }

Value FieldE::eval(ExecContext& c) const
{
    if (base->hasPlace())
        return readInPlace(c);
    Value b = base->eval(c);
    return field(b);
}

const Value* FieldE::placeAt(ExecContext& c, const Value*& next) const
{
    const Value* p = base->placeAt(c, next);
    return p ? &field(*p) : nullptr;
}

Value FieldE::valueAt(ExecContext& c, const Value*& next) const
{
    Value b = base->valueAt(c, next);
    return field(b);
}

Value* FieldE::refAt(ExecContext& c, const Value*& next) const
{
    Value* p = base->refAt(c, next);
    if (!p)
        return nullptr;
    if (!p->isArray() || index >= static_cast<int>(p->rawArray().items.size()))
        throw EScriptRuntime(QStringLiteral("Record expected for field '%1'").arg(name));
    return &p->mutableArray().items[static_cast<std::size_t>(index)];
}

void FieldE::assign(ExecContext& c, Value v) const
{
    Value* p = ref(c);
    // A field of a value that is no variable (a function result) would be lost.
    if (!p)
        throw EScriptRuntime(QStringLiteral("Left side cannot be assigned to"));
    storeTyped(*p, type, std::move(v));
}

Flow RefusedEventS::exec(ExecContext& c) const
{
    c.line = line;
    c.col = col;
    throw EScriptRuntime(QStringLiteral("Cannot set event without an instance and a published property name"));
}

Flow EventAssignS::exec(ExecContext& c) const
{
    c.line = line;
    c.col = col;
    Value o = target->obj->eval(c);
    auto r = resolveTarget(c, o, target->name);
    if (!lookup(r.cls, target->lower, target->cache) || !target->cache.prop || !target->cache.prop->IsEvent || target->hasIndexes)
        throw EScriptRuntime(QStringLiteral("Cannot set event without an instance and a published property name"));
    assignMember(c, o, target->lower, target->name, nullptr, value->eval(c), target->cache);
    return Flow::Normal;
}

Flow WithEventAssignS::exec(ExecContext& c) const
{
    c.line = line;
    c.col = col;
    // A name the target does not have (a variable the with-statement lets through) is refused too.
    Value o = c.frame[static_cast<std::size_t>(target->slot)];
    auto r = resolveTarget(c, o, target->name);
    if (!lookup(r.cls, target->lower, target->cache) || !target->cache.prop || !target->cache.prop->IsEvent)
        throw EScriptRuntime(QStringLiteral("Cannot set event without an instance and a published property name"));
    assignMember(c, o, target->lower, target->name, nullptr, value->eval(c), target->cache);
    return Flow::Normal;
}

} // namespace qarn::script::detail
