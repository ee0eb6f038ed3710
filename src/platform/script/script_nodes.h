// The node classes the compiler builds; small hot nodes evaluate inline.
#pragma once

#include "platform/script/script_program.h"

namespace qarn::script::detail {

struct ConstE : Expr {
    Value v;
    explicit ConstE(Value x) : v(std::move(x)) {}
    Value eval(ExecContext&) const override { return v; }
    bool isConstant() const override { return true; }
};

struct LocalE : Expr {
    int slot;
    TypeCode type;
    LocalE(int s, TypeCode t) : slot(s), type(t) {}
    Value eval(ExecContext& c) const override { return c.frame[slot]; }
    bool assignable() const override { return true; }
    void assign(ExecContext& c, Value v) const override { storeTyped(c.frame[slot], type, std::move(v)); }
    Value* ref(ExecContext& c) const override { return &c.frame[slot]; }
    bool hasPlace() const override { return true; }
    const Value* placeAt(ExecContext& c, const Value*&) const override { return &c.frame[slot]; }
};

struct GlobalE : Expr {
    int slot;
    TypeCode type;
    bool isConst;
    GlobalE(int s, TypeCode t, bool k) : slot(s), type(t), isConst(k) {}
    Value eval(ExecContext& c) const override { return c.globals[slot]; }
    bool isConstant() const override { return isConst; }
    bool assignable() const override { return !isConst; }
    void assign(ExecContext& c, Value v) const override { storeTyped(c.globals[slot], type, std::move(v)); }
    Value* ref(ExecContext& c) const override { return isConst ? nullptr : &c.globals[slot]; }
    bool hasPlace() const override { return true; }
    const Value* placeAt(ExecContext& c, const Value*&) const override { return &c.globals[slot]; }
};

// A local or argument of an enclosing routine, reached through the display.
struct OuterLocalE : Expr {
    int level;
    int slot;
    TypeCode type;
    OuterLocalE(int l, int s, TypeCode t) : level(l), slot(s), type(t) {}
    Value eval(ExecContext& c) const override { return c.display[level][slot]; }
    bool assignable() const override { return true; }
    void assign(ExecContext& c, Value v) const override { storeTyped(c.display[level][slot], type, std::move(v)); }
    Value* ref(ExecContext& c) const override { return &c.display[level][slot]; }
    bool hasPlace() const override { return true; }
    const Value* placeAt(ExecContext& c, const Value*&) const override { return &c.display[level][slot]; }
};

// A field of a record value, resolved to its position when compiled.
struct FieldE : Expr {
    ExprP base;
    int index;
    TypeCode type;
    QString name;
    FieldE(ExprP b, int i, TypeCode t, QString n) : base(std::move(b)), index(i), type(t), name(std::move(n)) {}
    Value eval(ExecContext& c) const override;
    bool assignable() const override { return base->assignable(); }
    void assign(ExecContext& c, Value v) const override;
    Value* ref(ExecContext& c) const override { return slot(c); }
    void evalIndexes(ExecContext& c, IndexBuf& out) const override { base->evalIndexes(c, out); }
    Value* refAt(ExecContext& c, const Value*& next) const override;
    bool hasPlace() const override { return base->hasPlace(); }
    const Value* placeAt(ExecContext& c, const Value*& next) const override;
    Value valueAt(ExecContext& c, const Value*& next) const override;
    const Value& field(const Value& record) const
    {
        if (!record.isArray() || index >= static_cast<int>(record.rawArray().items.size())) [[unlikely]]
            notARecord();
        return record.rawArray().items[static_cast<std::size_t>(index)];
    }
    [[noreturn]] void notARecord() const;
};

struct HostSlotE : Expr {
    int slot;
    explicit HostSlotE(int s) : slot(s) {}
    Value eval(ExecContext& c) const override;
};

// An operand read in place when it is a local or a constant (no virtual call, no copy).
struct OperandView {
    enum Kind : std::uint8_t { Local, Constant, Other } kind = Other;
    int slot = 0;
    const Expr* e = nullptr;
    void bind(const Expr* x)
    {
        e = x;
        if (auto* loc = dynamic_cast<const LocalE*>(x)) {
            kind = Local;
            slot = loc->slot;
        } else if (dynamic_cast<const ConstE*>(x))
            kind = Constant;
    }
    [[gnu::always_inline]] const Value& get(ExecContext& c, Value& tmp) const
    {
        if (kind == Local)
            return c.frame[slot];
        if (kind == Constant)
            return static_cast<const ConstE*>(e)->v;
        tmp = e->eval(c);
        return tmp;
    }
};

struct Operand : OperandView {
    ExprP owned;
    explicit Operand(ExprP x) : owned(std::move(x)) { bind(owned.get()); }
};

constexpr bool isComparison(BinOp op) { return op >= BinOp::Eq; }

template <BinOp OP> struct BinE : Expr {
    Operand l, r;
    BinE(ExprP a, ExprP b) : l(std::move(a)), r(std::move(b)) { boolResult = isComparison(OP); }
    Value eval(ExecContext& c) const override
    {
        Value ta, tb;
        const Value& a = l.get(c, ta);
        const Value& b = r.get(c, tb);
        return binaryOp(OP, a, b);
    }
    bool test(ExecContext& c) const override
    {
        if constexpr (isComparison(OP)) {
            Value ta, tb;
            const Value& a = l.get(c, ta);
            const Value& b = r.get(c, tb);
            const ValueType x = a.type(), y = b.type();
            if (x == ValueType::Integer && y == ValueType::Integer)
                return compareAs<OP>(a.rawInt(), b.rawInt());
            if ((x == ValueType::Double || x == ValueType::Integer) && (y == ValueType::Double || y == ValueType::Integer))
                return compareAs<OP>(x == ValueType::Double ? a.rawDouble() : static_cast<double>(a.rawInt()),
                                     y == ValueType::Double ? b.rawDouble() : static_cast<double>(b.rawInt()));
            return binaryOpSlow(OP, a, b).rawInt() != 0;
        } else {
            return Expr::test(c);
        }
    }
    template <BinOp O, class T> static bool compareAs(T x, T y)
    {
        if constexpr (O == BinOp::Eq)
            return x == y;
        else if constexpr (O == BinOp::Ne)
            return x != y;
        else if constexpr (O == BinOp::Lt)
            return x < y;
        else if constexpr (O == BinOp::Gt)
            return x > y;
        else if constexpr (O == BinOp::Le)
            return x <= y;
        else
            return x >= y;
    }
    bool isConstant() const override { return l.e->isConstant() && r.e->isConstant(); }
};

// and / or: short-circuit on booleans, bitwise on integers.
struct LogicE : Expr {
    bool isAnd;
    ExprP l, r;
    LogicE(bool a, ExprP x, ExprP y) : isAnd(a), l(std::move(x)), r(std::move(y)) { boolResult = l->boolResult && r->boolResult; }
    bool test(ExecContext& c) const override
    {
        if (!boolResult)
            return Expr::test(c);
        return isAnd ? l->test(c) && r->test(c) : l->test(c) || r->test(c);
    }
    Value eval(ExecContext& c) const override
    {
        if (boolResult)
            return Value(test(c));
        Value a = l->eval(c);
        if (a.type() == ValueType::Boolean) {
            if (isAnd && !a.rawInt())
                return a;
            if (!isAnd && a.rawInt())
                return a;
            Value b = r->eval(c);
            if (b.type() == ValueType::Boolean)
                return b;
            return binaryOpSlow(isAnd ? BinOp::And : BinOp::Or, a, b);
        }
        Value b = r->eval(c);
        return binaryOpSlow(isAnd ? BinOp::And : BinOp::Or, a, b);
    }
    bool isConstant() const override { return l->isConstant() && r->isConstant(); }
};

struct NegE : Expr {
    ExprP e;
    explicit NegE(ExprP x) : e(std::move(x)) {}
    Value eval(ExecContext& c) const override { return negate(e->eval(c)); }
    bool isConstant() const override { return e->isConstant(); }
};

struct NotE : Expr {
    ExprP e;
    explicit NotE(ExprP x) : e(std::move(x)) { boolResult = e->boolResult; }
    Value eval(ExecContext& c) const override { return logicalNot(e->eval(c)); }
    bool test(ExecContext& c) const override { return boolResult ? !e->test(c) : Expr::test(c); }
    bool isConstant() const override { return e->isConstant(); }
};

struct SetElem {
    ExprP lo, hi; // hi null for a single element
};

struct SetE : Expr {
    std::vector<SetElem> elems;
    Value eval(ExecContext& c) const override;
    bool isConstant() const override
    {
        for (const auto& el : elems)
            if (!el.lo->isConstant() || (el.hi && !el.hi->isConstant()))
                return false;
        return true;
    }
};

// The set operators on bit patterns: + union, - difference, * intersection, = and <>, <= subset,
// >= superset. Either side may be a literal ([a, b..c]) or a set-typed value.
struct SetOpE : Expr {
    enum Op { Union, Difference, Intersection, Equal, NotEqual, Subset, Superset } op;
    ExprP l, r;
    SetOpE(Op o, ExprP a, ExprP b) : op(o), l(std::move(a)), r(std::move(b)) { isSet = o <= Intersection; }
    Value eval(ExecContext& c) const override;
    bool isConstant() const override { return l->isConstant() && r->isConstant(); }
};

struct InE : Expr {
    ExprP e;
    std::unique_ptr<SetE> literal; // x in [a, b..c]
    ExprP setValue;                // x in SomeBitPattern
    Value eval(ExecContext& c) const override;
    bool isConstant() const override { return e->isConstant() && (literal ? literal->isConstant() : setValue->isConstant()); }
};

struct IsE : Expr {
    ExprP e;
    const TatClass* cls;
    bool isAs;
    IsE(ExprP x, const TatClass* k, bool as) : e(std::move(x)), cls(k), isAs(as) {}
    Value eval(ExecContext& c) const override;
};

// Integer(x), Double(x), String(x) ...: the conversion to that type.
struct CastE : Expr {
    ExprP e;
    TypeCode type;
    CastE(ExprP x, TypeCode t) : e(std::move(x)), type(t) {}
    Value eval(ExecContext& c) const override
    {
        Value v = e->eval(c);
        if (type == TypeCode::Integer && v.isObject())
            return Value(v.rawInt());
        return coerceSlow(type, std::move(v));
    }
    bool isConstant() const override { return e->isConstant(); }
};

struct CallScriptE : Expr {
    Routine* routine;
    std::vector<ExprP> args;
    Value eval(ExecContext& c) const override;
};

struct CallHostE : Expr {
    const TatMethod* method;
    std::vector<ExprP> args;
    Value eval(ExecContext& c) const override { return callHost(c, *method, args, MemberTarget{}, line, col); }
};

struct GlobalPropE : Expr {
    const TatProperty* prop;
    explicit GlobalPropE(const TatProperty* p) : prop(p) {}
    Value eval(ExecContext& c) const override;
};

struct MemberE : Expr {
    ExprP obj;
    QString name, lower;
    std::vector<ExprP> args;
    bool hasArgs = false;
    std::vector<ExprP> indexes;
    bool hasIndexes = false;
    mutable MemberCache cache;
    Value eval(ExecContext& c) const override
    {
        Value o = obj->eval(c);
        return invokeMember(c, o, lower, name, &args, hasArgs, hasIndexes ? &indexes : nullptr, cache);
    }
    bool assignable() const override { return !hasArgs; }
    void assign(ExecContext& c, Value v) const override
    {
        Value o = obj->eval(c);
        assignMember(c, o, lower, name, hasIndexes ? &indexes : nullptr, std::move(v), cache);
    }
};

struct ClassMemberE : Expr {
    const TatClass* cls;
    const TatMethod* method = nullptr;
    const TatProperty* prop = nullptr;
    std::vector<ExprP> args;
    Value eval(ExecContext& c) const override;
};

struct IndexE : Expr {
    ExprP base;
    std::vector<ExprP> indexes;
    Value eval(ExecContext& c) const override;
    bool assignable() const override { return true; }
    void assign(ExecContext& c, Value v) const override;
    Value* ref(ExecContext& c) const override;
    void evalIndexes(ExecContext& c, IndexBuf& out) const override;
    Value* refAt(ExecContext& c, const Value*& next) const override;
    bool hasPlace() const override { return base->hasPlace(); }
    const Value* placeAt(ExecContext& c, const Value*& next) const override;
    Value valueAt(ExecContext& c, const Value*& next) const override;
};

// One index into a local or global variable, a[i] and a[i].Field: the commonest reads of arrays
// of records in formulas, made without the general chain's index buffer and virtual walk. The
// index is evaluated before the variable is looked at (it may call a routine resizing it).
struct ElementRead {
    bool global = false;
    int slot = 0;
    OperandView index;
    // Whether the node has that shape; bind then takes it.
    static bool fits(const IndexE& ix);
    void bind(const IndexE& ix);
    const Value& variable(ExecContext& c) const { return global ? c.globals[slot] : c.frame[slot]; }
    // The element of an array value, or the bounds error.
    static const Value& element(const Value& array, const Value& index)
    {
        const std::int64_t i = index.isInt() ? index.rawInt() : index.toInt();
        const ArrayBox& a = array.rawArray();
        const std::int64_t off = i - a.low;
        if (off < 0 || off >= static_cast<std::int64_t>(a.items.size())) [[unlikely]]
            outOfBounds(i);
        return a.items[static_cast<std::size_t>(off)];
    }
    [[noreturn]] static void outOfBounds(std::int64_t i);
};

struct ElementE : IndexE {
    ElementRead read;
    Value eval(ExecContext& c) const override;
};

struct ElementFieldE : FieldE {
    ElementRead read;
    using FieldE::FieldE;
    Value eval(ExecContext& c) const override;
};

// A name inside `with`: a member of the with-object when it has one, else the outer meaning.
struct WithE : Expr {
    int slot;
    QString name, lower;
    std::vector<ExprP> args;
    bool hasArgs = false;
    std::vector<ExprP> indexes;
    bool hasIndexes = false;
    ExprP fallback;
    mutable MemberCache cache;
    Value eval(ExecContext& c) const override;
    bool assignable() const override { return true; }
    void assign(ExecContext& c, Value v) const override;
    // Addressable only when the name is not the object's member but a variable outside.
    Value* ref(ExecContext& c) const override;
    void evalIndexes(ExecContext& c, IndexBuf& out) const override;
    Value* refAt(ExecContext& c, const Value*& next) const override;
    // Whether the with-object has a member of this name (or a built-in one such as Free).
    bool isMember(ExecContext& c) const;
};

enum class Intrinsic { Length, High, Low, Assigned, Ord, Chr, ExceptionMessage, VarIsNull, Null, Unassigned, Succ, Pred };

struct IntrinsicE : Expr {
    Intrinsic kind;
    ExprP arg;
    IntrinsicE(Intrinsic k, ExprP a) : kind(k), arg(std::move(a)) {}
    Value eval(ExecContext& c) const override;
    bool isConstant() const override
    {
        switch (kind) {
        case Intrinsic::Null:
        case Intrinsic::Unassigned: return true;
        case Intrinsic::Length:
        case Intrinsic::High:
        case Intrinsic::Low:
        case Intrinsic::Ord:
        case Intrinsic::Chr:
        case Intrinsic::Succ:
        case Intrinsic::Pred: return arg->isConstant();
        default: return false;
        }
    }
};

// ---- statements ----

struct ExprS : Stmt {
    ExprP e;
    explicit ExprS(ExprP x) : e(std::move(x)) {}
    Flow exec(ExecContext& c) const override
    {
        c.line = line;
        c.col = col;
        e->eval(c);
        return Flow::Normal;
    }
};

struct AssignLocalS : Stmt {
    int slot;
    TypeCode type;
    ExprP value;
    Flow exec(ExecContext& c) const override
    {
        c.line = line;
        c.col = col;
        storeTyped(c.frame[slot], type, value->eval(c));
        return Flow::Normal;
    }
};

struct AssignS : Stmt {
    ExprP target, value;
    Flow exec(ExecContext& c) const override
    {
        c.line = line;
        c.col = col;
        target->assign(c, value->eval(c));
        return Flow::Normal;
    }
};

struct BlockS : Stmt {
    std::vector<StmtP> body;
    Flow exec(ExecContext& c) const override
    {
        for (const auto& s : body) {
            Flow f = s->exec(c);
            if (f != Flow::Normal)
                return f;
        }
        return Flow::Normal;
    }
};

struct IfS : Stmt {
    ExprP cond;
    StmtP then, otherwise;
    Flow exec(ExecContext& c) const override
    {
        c.line = line;
        c.col = col;
        if (cond->test(c))
            return then ? then->exec(c) : Flow::Normal;
        return otherwise ? otherwise->exec(c) : Flow::Normal;
    }
};

struct WhileS : Stmt {
    ExprP cond;
    StmtP body;
    Flow exec(ExecContext& c) const override;
};

struct RepeatS : Stmt {
    std::vector<StmtP> body;
    ExprP cond;
    Flow exec(ExecContext& c) const override;
};

struct ForS : Stmt {
    ExprP var; // LocalE or GlobalE
    ExprP from, to;
    bool down = false;
    StmtP body;
    Flow exec(ExecContext& c) const override;
};

struct CaseBranch {
    std::vector<std::pair<Value, Value>> ranges;
    StmtP body;
};

struct CaseS : Stmt {
    ExprP e;
    std::vector<CaseBranch> branches;
    StmtP otherwise;
    Flow exec(ExecContext& c) const override;
};

struct OnClause {
    const TatClass* cls = nullptr; // nullptr: any
    int slot = -1;                 // local slot of the exception variable, or -1
    bool global = false;
    StmtP body;
};

struct TryExceptS : Stmt {
    StmtP body;
    std::vector<OnClause> handlers;
    StmtP otherwise; // plain except block or the else of on-clauses
    Flow exec(ExecContext& c) const override;
};

struct TryFinallyS : Stmt {
    StmtP body, fin;
    Flow exec(ExecContext& c) const override;
};

struct RaiseS : Stmt {
    ExprP e; // null: re-raise
    Flow exec(ExecContext& c) const override;
};

struct FlowS : Stmt {
    Flow f;
    ExprP value; // Exit(value)
    int resultSlot = -1;
    explicit FlowS(Flow x) : f(x) {}
    Flow exec(ExecContext& c) const override
    {
        if (value) {
            c.line = line;
            c.col = col;
            c.frame[resultSlot] = value->eval(c);
        }
        return f;
    }
};

struct WithS : Stmt {
    std::vector<std::pair<int, ExprP>> objects; // slot, expression
    StmtP body;
    Flow exec(ExecContext& c) const override;
};

struct IncS : Stmt {
    ExprP target, delta;
    bool dec = false;
    bool wide = true; // the target stores 64-bit integers (or variants): add in place
    Flow exec(ExecContext& c) const override;
};

// Include(s, e) and Exclude(s, e) on a set variable's bit pattern.
struct IncludeS : Stmt {
    ExprP target, element;
    bool exclude = false;
    Flow exec(ExecContext& c) const override;
};

// A routine assigned to something that is not an event property of an object.
struct RefusedEventS : Stmt {
    Flow exec(ExecContext& c) const override;
};

// obj.OnSomething := @Routine: allowed only when the property is a published event.
struct EventAssignS : Stmt {
    std::unique_ptr<MemberE> target;
    ExprP value;
    Flow exec(ExecContext& c) const override;
};

// with Obj do OnSomething := @Routine: the same rule for a name the with-target may supply.
struct WithEventAssignS : Stmt {
    std::unique_ptr<WithE> target;
    ExprP value;
    Flow exec(ExecContext& c) const override;
};

struct SetLengthS : Stmt {
    ExprP target;
    std::vector<ExprP> lengths;
    const VarType* element = nullptr; // new elements of an array of records start as records
    Flow exec(ExecContext& c) const override;
};

} // namespace qarn::script::detail
