// The compiled form of a script: expression and statement nodes with names resolved to slots,
// routines with their frames, and the context a run carries (frame, budget, position).
#pragma once

#include "platform/script/script_engine.h"
#include "platform/script/script_ops.h"

#include <QStringList>
#include <deque>
#include <exception>
#include <memory>
#include <vector>

namespace qarn::script::detail {

enum class TypeCode : std::uint8_t { Variant, Integer, Double, Currency, Boolean, String, Date, Object, Array, Record };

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
};

Value defaultValue(const VarType& t);
Value coerceSlow(TypeCode t, Value v);
inline void storeTyped(Value& slot, TypeCode t, Value v)
{
    if (t == TypeCode::Variant || (t == TypeCode::Integer && v.isInt()) || (t == TypeCode::Double && v.type() == ValueType::Double))
        slot = std::move(v);
    else
        slot = coerceSlow(t, std::move(v));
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
    int line = 0;
    int col = 0;
    std::vector<std::exception_ptr> handling; // exceptions being handled (for a bare raise)
    // The frame of the active routine at each nesting level whose routines enclose others, so
    // nested routines reach the locals and arguments of the routines around them.
    static constexpr int kMaxLevels = 16;
    Value* display[kMaxLevels] = {};
    QString lastExceptionMessage;

    [[noreturn]] void limitReached();
    void step() { if (++steps > budget) limitReached(); }
};

enum class Flow { Normal, Break, Continue, Exit };

struct Node {
    int line = 0;
    int col = 0;
    virtual ~Node() = default;
};

struct Expr : Node {
    virtual Value eval(ExecContext& c) const = 0;
    virtual bool assignable() const { return false; }
    virtual void assign(ExecContext& c, Value v) const;
    // Storage of an addressable variable (locals, globals, array elements); nullptr otherwise.
    virtual Value* ref(ExecContext&) const { return nullptr; }
    virtual bool isConstant() const { return false; }
    // The declared type where the compiler needs it (records and arrays); owned by the program.
    const VarType* stype = nullptr;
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
    std::vector<Param> params;
    int resultSlot = -1;
    std::vector<VarType> localTypes; // every slot beyond the parameters
    int frameSize = 0;
    StmtP body;
    int line = 0;
    int col = 0;
    int level = 1;          // 1 for routines of the script, 2 and more for nested ones
    bool hasNested = false; // its frame is reached by routines declared inside it
    VarType resultType;
    int requiredArgs() const {
        int n = 0;
        for (const auto& p : params) if (!p.hasDefault) ++n;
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

Value invokeMember(ExecContext& c, const Value& target, const QString& lowerName, const QString& name,
                   std::vector<ExprP> const* args, bool hasArgs, const std::vector<ExprP>* indexes, MemberCache& cache,
                   bool* found = nullptr);
void assignMember(ExecContext& c, const Value& target, const QString& lowerName, const QString& name,
                  const std::vector<ExprP>* indexes, Value v, MemberCache& cache);
Value callHost(ExecContext& c, const TatMethod& m, const std::vector<ExprP>& args, void* object, const TatClass* cls,
               int line, int col);

} // namespace qarn::script::detail
