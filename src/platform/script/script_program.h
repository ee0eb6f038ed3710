// The compiled form of a script: expression and statement nodes with names resolved to slots,
// routines with their frames, and the context a run carries (frame, budget, position).
#pragma once

#include "platform/script/script_engine.h"
#include "platform/script/script_ops.h"

#include <QStringList>

#include <chrono>
#include <deque>
#include <exception>
#include <memory>
#include <vector>

namespace qarn::script::detail {

// Integer is 64-bit; the narrower integer types keep their Pascal width when a value is stored
// into a variable of theirs (it wraps as Pascal stores without range checks).
enum class TypeCode : std::uint8_t {
    Variant,
    Integer,
    Double,
    Currency,
    Boolean,
    String,
    Date,
    Object,
    Array,
    Record,
    ShortInt,
    Byte,
    SmallInt,
    Word,
    Cardinal,
};
inline bool isIntegerCode(TypeCode t) { return t == TypeCode::Integer || t >= TypeCode::ShortInt; }

struct VarType;

struct ArraySpec {
    std::vector<std::pair<std::int64_t, std::int64_t>> bounds; // static bounds per dimension (empty: dynamic)
    TypeCode element = TypeCode::Variant;
    std::shared_ptr<const VarType> elementType; // the full element type (records, nested arrays)
};

// A record type: its fields in declaration order; a record value is an array of the fields'
// values, so assignment copies it as Pascal does.
struct RecordSpec {
    QString name;
    QStringList fields;      // as written
    QStringList lowerFields; // for look-up
    std::vector<VarType> types;
    int indexOf(const QString& lower) const { return static_cast<int>(lowerFields.indexOf(lower)); }
};

struct VarType {
    VarType() = default;
    VarType(TypeCode c, std::shared_ptr<ArraySpec> a = {}) : code(c), array(std::move(a)) {}
    TypeCode code = TypeCode::Variant;
    std::shared_ptr<ArraySpec> array;
    std::shared_ptr<RecordSpec> record;
    // Ordinal range of enumerations and subranges (Low and High of the type).
    bool hasRange = false;
    std::int64_t low = 0, high = -1;
    // A set: an integer bit pattern that the set operators (+ - * = <> <= >=) treat as a set.
    bool isSet = false;
};

Value defaultValue(const VarType& t);
// How many values a variable of the type holds from the start (static arrays and records
// counted through), saturating far above any limit.
std::int64_t StaticElementCount(const VarType& t);
Value coerceSlow(TypeCode t, Value v);
// What a variable of the type keeps of a value stored into it: the value converted to the type,
// but Null stays Null in a variable of a simple type (script variables are variants at heart;
// the plan's gv_ globals start as Null whatever their declared type).
Value coerceStore(TypeCode t, Value v);
inline void storeTyped(Value& slot, TypeCode t, Value v)
{
    if (t == TypeCode::Variant || (t == TypeCode::Integer && v.isInt()) || (t == TypeCode::Double && v.type() == ValueType::Double))
        slot = std::move(v);
    else
        slot = coerceStore(t, std::move(v));
}

struct Routine;

// A script-level exception carrying the Exception object raised.
class ScriptThrow : public EScriptRuntime {
public:
    ScriptThrow(const QString& msg, std::int64_t handle) : EScriptRuntime(msg), handle(handle) {}
    std::int64_t handle;
};

struct ExecContext {
    explicit ExecContext(TatPascalScripter& e) : eng(e) {}
    TatPascalScripter& eng;
    Value* globals = nullptr;
    std::vector<Value> stack;
    int sp = 0;
    Value* frame = nullptr;
    int depth = 0;
    std::int64_t steps = 0;
    std::int64_t budget = 0;
    // The step count at which the budget, the deadline and the cancel question are next looked
    // at: one comparison per step, the clock only every few thousand steps.
    std::int64_t nextCheck = 0;
    bool hasDeadline = false;
    std::chrono::steady_clock::time_point started, deadline, lastCancelQuery;
    std::uintptr_t stackFloor = 0;
    int line = 0;
    int col = 0;
    std::vector<std::exception_ptr> handling; // exceptions being handled (for a bare raise)
    // The frame of the active routine at each nesting level whose routines enclose others, so
    // nested routines reach the locals and arguments of the routines around them.
    static constexpr int kMaxLevels = 16;
    Value* display[kMaxLevels] = {};
    QString lastExceptionMessage;

    [[noreturn]] void limitReached();
    void checkpoint();
    void step()
    {
        if (++steps > nextCheck)
            checkpoint();
    }
    // Starts the limits of an outermost run.
    void startRun(std::int64_t stepBudget, int timeoutMs);
};

enum class Flow { Normal, Break, Continue, Exit };

struct Node {
    int line = 0;
    int col = 0;
    virtual ~Node() = default;
};

// Index values evaluated into place; most uses have one or two.
class IndexBuf {
public:
    void push(Value v)
    {
        if (n_ < kSmall)
            small_[n_] = std::move(v);
        else {
            if (big_.empty())
                for (auto& x : small_)
                    big_.push_back(std::move(x));
            big_.push_back(std::move(v));
        }
        ++n_;
    }
    const Value* data() const { return n_ <= kSmall ? small_ : big_.data(); }
    int size() const { return n_; }

private:
    static constexpr int kSmall = 4;
    Value small_[kSmall];
    std::vector<Value> big_;
    int n_ = 0;
};

struct Expr : Node {
    virtual Value eval(ExecContext& c) const = 0;
    virtual bool assignable() const { return false; }
    virtual void assign(ExecContext& c, Value v) const;
    // Storage of an addressable variable (locals, globals, array elements); nullptr otherwise.
    // Any index inside it is evaluated before the storage is addressed (see slot).
    virtual Value* ref(ExecContext&) const { return nullptr; }
    // Addressing in two steps, so no script code runs between finding a slot and using it (an
    // index expression may call a routine that resizes the very array): evalIndexes evaluates
    // every index of the chain from the variable outwards, refAt then walks to the slot with
    // those values. Nodes without indexes address through ref.
    virtual void evalIndexes(ExecContext&, IndexBuf&) const {}
    virtual Value* refAt(ExecContext& c, const Value*&) const { return ref(c); }
    Value* slot(ExecContext& c) const;
    // Reading in place: a chain of elements and fields of a variable is read where it lies, with
    // no copy of the arrays and records on the way. placeAt gives the storage (nullptr when a step
    // is not an array or a record), valueAt the value, both from the indexes evalIndexes gave.
    virtual bool hasPlace() const { return false; }
    virtual const Value* placeAt(ExecContext&, const Value*&) const { return nullptr; }
    virtual Value valueAt(ExecContext& c, const Value*&) const { return eval(c); }
    Value readInPlace(ExecContext& c) const;
    // The value as a condition (if, while, until). Comparisons and and/or/not of them answer
    // without making a Value.
    virtual bool test(ExecContext& c) const;
    // The value is always a Boolean (comparisons; and, or, not of such), so test may be used.
    bool boolResult = false;
    // Whether the value is known when compiling: literals, constants and operators and intrinsics
    // on them; never a variable, a call or a host name (the constant evaluator has no frame).
    virtual bool isConstant() const { return false; }
    // The declared type where the compiler needs it (records and arrays); owned by the program.
    const VarType* stype = nullptr;
    // The value is a set (a set-typed variable, a set literal or a set operation's result).
    bool isSet = false;
};
using ExprP = std::unique_ptr<Expr>;

struct Stmt : Node {
    virtual Flow exec(ExecContext& c) const = 0;
};
using StmtP = std::unique_ptr<Stmt>;

struct Param {
    QString name;
    int slot = 0;
    bool byRef = false;
    bool hasDefault = false;
    Value defaultVal;
    VarType type;
};

struct Routine {
    QString name;
    bool isFunction = false;
    bool defined = false;
    bool forwarded = false; // declared forward, body still to come
    std::vector<Param> params;
    int resultSlot = -1;
    std::vector<VarType> localTypes; // every slot beyond the parameters
    int frameSize = 0;
    // The starting values of the locals of simple types, made once (arrays and records, which
    // may be large, are built per call: their slots are listed in builtLocals).
    bool hasLocalDefaults = false;
    std::vector<Value> localDefaults;
    std::vector<int> builtLocals;
    void prepareLocalDefaults();
    StmtP body;
    int line = 0;
    int col = 0;
    int treeDepth = 0;      // deepest nesting of statements and expressions in its body
    int level = 1;          // 1 for routines of the script, 2 and more for nested ones
    bool hasNested = false; // its frame is reached by routines declared inside it
    VarType resultType;
    int requiredArgs() const
    {
        int n = 0;
        for (const auto& p : params)
            if (!p.hasDefault)
                ++n;
        return n;
    }
};

struct GlobalVar {
    QString name;
    bool isConst = false;
    VarType type;
    Value initial;
};

struct Program {
    std::vector<GlobalVar> globals;
    QHash<QString, int> globalIndex;
    std::vector<Value> globalValues;
    std::vector<std::unique_ptr<Routine>> routines;
    QHash<QString, int> routineIndex;
    std::unique_ptr<Routine> main;
    bool hasMain = false;
    std::deque<VarType> typePool; // static types the nodes point at
};

// Calls a script routine with arguments already evaluated; copies by-reference values back
// into args.
Value callRoutine(ExecContext& c, const Routine& r, Value* args, int passed);

// Member access on host objects with a per-site cache.
struct MemberCache {
    const TatClass* cls = nullptr;
    const TatMethod* method = nullptr;
    const TatProperty* prop = nullptr;
    int depth = 0;
};

Value invokeMember(ExecContext& c, const Value& target, const QString& lowerName, const QString& name, std::vector<ExprP> const* args,
                   bool hasArgs, const std::vector<ExprP>* indexes, MemberCache& cache, bool* found = nullptr);
void assignMember(ExecContext& c, const Value& target, const QString& lowerName, const QString& name, const std::vector<ExprP>* indexes,
                  Value v, MemberCache& cache);
// The object a member is used on: its handle, the class the member was looked up on and how many
// parent links up the member's class is. The object is resolved from the handle only after the
// arguments and indexes of the use are evaluated, because evaluating them may free it.
struct MemberTarget {
    const Value* handle = nullptr; // nullptr: a class method or a global function
    const TatClass* cls = nullptr; // the class the call names (class methods) or the object's class
    int depth = 0;
    void* object(ExecContext& c, const QString& name) const;
};

Value callHost(ExecContext& c, const TatMethod& m, const std::vector<ExprP>& args, const MemberTarget& target, int line, int col);

} // namespace qarn::script::detail
