// Parser and name resolution of the script language; see script_compiler.h.
#include "platform/script/script_compiler.h"

#include "platform/script/script_stack.h"

#include <functional>
#include <limits>

namespace qarn::script::detail {

namespace {
// Statements, expressions and types nest by recursion: bounded so hostile input cannot exhaust
// the stack while compiling.
struct NestingGuard {
    int& n;
    NestingGuard(int& x) : n(x) { ++n; }
    ~NestingGuard() { --n; }
};
// Operators of a chain deepen the tree one level each (it is built left-deep).
struct ChainGuard {
    int& n;
    int added = 0;
    explicit ChainGuard(int& x) : n(x) {}
    void add()
    {
        ++n;
        ++added;
    }
    ~ChainGuard() { n -= added; }
};
constexpr int kMaxNesting = 256;
// Native stack a compile of the deepest nesting allowed may still need below this point.
constexpr std::size_t kCompileStackNeed = std::size_t(256) << 10;
constexpr std::size_t kMaxDimensions = 32;
} // namespace

Compiler::Compiler(TatPascalScripter& engine, const QString& source) : eng_(engine), toks_(Tokenize(source)) {}

const Token& Compiler::peek(int ahead) const
{
    std::size_t i = std::min(pos_ + static_cast<std::size_t>(ahead), toks_.size() - 1);
    return toks_[i];
}

const Token& Compiler::next()
{
    const Token& t = toks_[pos_];
    if (pos_ + 1 < toks_.size())
        ++pos_;
    return t;
}

bool Compiler::accept(Tok t)
{
    if (peek().kind == t) {
        next();
        return true;
    }
    return false;
}

QString Compiler::identName(const Token& t) const
{
    if (t.kind == Tok::Ident)
        return t.text;
    if (t.kind == Tok::End)
        return TokenText(Tok::End);
    if (t.kind == Tok::String)
        return t.text;
    if (t.kind == Tok::Int)
        return QString::number(t.i);
    if (t.kind == Tok::Float)
        return QString::number(t.d);
    return TokenText(t.kind);
}

void Compiler::fail(const QString& msg, const Token& at) const { throw CompileProblem{msg, at.line, at.col}; }

void Compiler::failExpected(const QString& what, const Token& at) const
{
    fail(QStringLiteral("'%1' expected but '%2' found").arg(what, identName(at)), at);
}

const Token& Compiler::expect(Tok t)
{
    if (peek().kind != t)
        failExpected(TokenText(t), peek());
    return next();
}

// ---- program structure ----

std::unique_ptr<Program> Compiler::compile()
{
    prog_ = std::make_unique<Program>();
    prog_->main = std::make_unique<Routine>();
    prog_->main->name = QStringLiteral("main");
    prescanRoutines();
    if (accept(Tok::KProgram)) {
        expect(Tok::Ident);
        expect(Tok::Semi);
    }
    if (peek().kind == Tok::KUses)
        parseUses();
    while (true) {
        switch (peek().kind) {
        case Tok::KVar:
            next();
            parseVarSection(true);
            continue;
        case Tok::KConst:
            next();
            parseConstSection(true);
            continue;
        case Tok::KProcedure:
            next();
            parseRoutine(false);
            continue;
        case Tok::KFunction:
            next();
            parseRoutine(true);
            continue;
        case Tok::KType:
            next();
            parseTypeSection(true);
            continue;
        case Tok::KUses: parseUses(); continue;
        default: break;
        }
        break;
    }
    if (peek().kind == Tok::KBegin) {
        Scope mainScope;
        scope_ = &mainScope;
        cur_ = prog_->main.get();
        prog_->main->body = parseCompound();
        prog_->hasMain = true;
        scope_ = nullptr;
        cur_ = nullptr;
        accept(Tok::Dot);
        accept(Tok::Semi);
    }
    if (peek().kind != Tok::End) {
        if (peek().kind == Tok::Dot)
            next();
        if (peek().kind != Tok::End)
            failExpected(QStringLiteral("end of script"), peek());
    }
    prog_->main->frameSize = static_cast<int>(prog_->main->localTypes.size());
    for (const auto& r : prog_->routines)
        if (r->forwarded && !r->defined) {
            Token at;
            at.line = r->line;
            at.col = r->col;
            fail(QStringLiteral("Unsatisfied forward or external declaration: '%1'").arg(r->name), at);
        }
    for (const auto& f : fixups_) {
        Routine& r = *f.call->routine;
        Token at;
        at.line = f.line;
        at.col = f.col;
        if (!r.defined)
            fail(QStringLiteral("Routine '%1' is declared but has no body").arg(r.name), at);
        int n = static_cast<int>(f.call->args.size());
        if (n > static_cast<int>(r.params.size()))
            fail(QStringLiteral("Too many actual parameters for '%1'").arg(r.name), at);
        if (n < r.requiredArgs())
            fail(QStringLiteral("Not enough actual parameters for '%1'").arg(r.name), at);
        for (int i = 0; i < n; ++i)
            if (r.params[static_cast<std::size_t>(i)].byRef && !f.call->args[static_cast<std::size_t>(i)]->assignable())
                fail(QStringLiteral("Variable required for argument %1 of '%2'").arg(i + 1).arg(r.name), at);
    }
    return std::move(prog_);
}

// Collects the routines of the script itself, so they may be called before they are written;
// routines declared inside another are found while their enclosing routine is compiled.
void Compiler::prescanRoutines()
{
    // Blocks that one "end" closes. "record" is no keyword: only a record type opens a block,
    // not a variable, field or routine of that name.
    enum class Block { Begin, Code, Record };
    std::vector<Block> blocks;
    int codeBlocks = 0;    // open begin, try and case blocks: no type can start inside them
    int pendingBodies = 0; // routine bodies still to come; 0 at the script's own level
    auto recordTypeAt = [&](std::size_t i) {
        if (codeBlocks > 0 || i == 0)
            return false;
        std::size_t before = i - 1;
        if (toks_[before].kind == Tok::Ident && toks_[before].lower == QLatin1String("packed") && before > 0)
            --before;
        const Tok prev = toks_[before].kind;
        const Tok after = toks_[i + 1].kind;
        return (prev == Tok::Eq || prev == Tok::Colon || prev == Tok::KOf) &&
               (after == Tok::Ident || after == Tok::KEnd || after == Tok::KCase);
    };
    for (std::size_t i = 0; i + 1 < toks_.size(); ++i) {
        const Token& tk = toks_[i];
        // The case of a variant record shares the record's end.
        const bool variantPart = tk.kind == Tok::KCase && !blocks.empty() && blocks.back() == Block::Record;
        if (tk.kind == Tok::KBegin || tk.kind == Tok::KTry || (tk.kind == Tok::KCase && !variantPart)) {
            blocks.push_back(tk.kind == Tok::KBegin ? Block::Begin : Block::Code);
            ++codeBlocks;
            continue;
        }
        if (tk.kind == Tok::Ident && tk.lower == QLatin1String("record") && recordTypeAt(i)) {
            blocks.push_back(Block::Record);
            continue;
        }
        // A routine declared forward has no body here: its header is all.
        if (tk.kind == Tok::Ident && tk.lower == QLatin1String("forward") && codeBlocks == 0 && pendingBodies > 0 && i > 0 &&
            toks_[i - 1].kind == Tok::Semi && toks_[i + 1].kind == Tok::Semi) {
            --pendingBodies;
            continue;
        }
        if (tk.kind == Tok::KEnd) {
            if (blocks.empty())
                continue;
            const Block was = blocks.back();
            blocks.pop_back();
            if (was != Block::Record)
                --codeBlocks;
            if (blocks.empty() && was == Block::Begin && pendingBodies > 0)
                --pendingBodies;
            continue;
        }
        if ((toks_[i].kind == Tok::KProcedure || toks_[i].kind == Tok::KFunction) && toks_[i + 1].kind == Tok::Ident) {
            const bool topLevel = pendingBodies == 0;
            ++pendingBodies;
            if (!topLevel)
                continue;
            const QString& lower = toks_[i + 1].lower;
            if (prog_->routineIndex.contains(lower))
                continue;
            auto r = std::make_unique<Routine>();
            r->name = toks_[i + 1].text;
            r->isFunction = toks_[i].kind == Tok::KFunction;
            prog_->routineIndex.insert(lower, static_cast<int>(prog_->routines.size()));
            prog_->routines.push_back(std::move(r));
        }
    }
}

QStringList Compiler::UsedLibraries(const QString& source)
{
    QStringList out;
    try {
        const std::vector<Token> toks = Tokenize(source);
        for (std::size_t i = 0; i < toks.size(); ++i) {
            if (toks[i].kind != Tok::KUses)
                continue;
            for (++i; i < toks.size() && toks[i].kind == Tok::Ident; i += 2) {
                out << toks[i].text;
                if (i + 1 >= toks.size() || toks[i + 1].kind != Tok::Comma)
                    break;
            }
        }
    } catch (...) {
        // The compile itself reports what the text does wrong.
    }
    return out;
}

void Compiler::parseUses()
{
    expect(Tok::KUses);
    do {
        const Token& t = expect(Tok::Ident);
        if (!eng_.HasLibrary(t.text)) {
            const TatLibraryClass* lib = TatLibraryList::Instance().Find(t.text);
            if (!lib)
                fail(QStringLiteral("Library '%1' not found").arg(t.text), t);
            eng_.AddLibrary(lib, false);
        }
    } while (accept(Tok::Comma));
    expect(Tok::Semi);
}

int Compiler::declareGlobal(const QString& name, const VarType& t, bool isConst, const Value& init, const Token& at)
{
    QString lower = name.toLower();
    if (globalDeclared(lower))
        fail(QStringLiteral("Identifier redeclared: '%1'").arg(name), at);
    int slot = static_cast<int>(prog_->globals.size());
    prog_->globals.push_back(GlobalVar{name, isConst, t, init});
    prog_->globalValues.push_back(init);
    prog_->globalIndex.insert(lower, slot);
    return slot;
}

int Compiler::allocTemp(const VarType& t)
{
    Routine* r = cur_;
    r->localTypes.push_back(t);
    return static_cast<int>(r->params.size()) + static_cast<int>(r->localTypes.size()) - 1;
}

const VarType* Compiler::findTypeName(const QString& lower) const
{
    for (const Scope* sc = scope_; sc; sc = sc->parent) {
        auto it = sc->typeNames.constFind(lower);
        if (it != sc->typeNames.constEnd())
            return &it.value();
    }
    auto g = globalTypes_.constFind(lower);
    return g != globalTypes_.constEnd() ? &g.value() : nullptr;
}

bool Compiler::scriptDeclared(const QString& l) const
{
    for (const Scope* sc = scope_; sc; sc = sc->parent)
        if (sc->names.contains(l) || sc->consts.contains(l) || sc->routines.contains(l))
            return true;
    return prog_->globalIndex.contains(l) || prog_->routineIndex.contains(l);
}

// A name at the script's own level: a global variable or constant, a routine or a type.
bool Compiler::globalDeclared(const QString& l) const
{
    return prog_->globalIndex.contains(l) || prog_->routineIndex.contains(l) || globalTypes_.contains(l);
}

const VarType* Compiler::keep(const VarType& t)
{
    if (t.code != TypeCode::Array && t.code != TypeCode::Record)
        return nullptr;
    prog_->typePool.push_back(t);
    return &prog_->typePool.back();
}

void Compiler::declareConstant(const Token& name, const Value& v, bool global)
{
    if (global) {
        declareGlobal(name.text, VarType{TypeCode::Integer, {}}, true, v, name);
        return;
    }
    if (scope_->declares(name.lower))
        fail(QStringLiteral("Identifier redeclared: '%1'").arg(name.text), name);
    scope_->consts.insert(name.lower, v);
}

// lo..hi of constant expressions (numbers, characters' codes, enumeration values).
VarType Compiler::parseOrdinalRange(const Token& at)
{
    Value lo = constantValue(parseSimple(), at);
    expect(Tok::DotDot);
    Value hi = constantValue(parseSimple(), at);
    VarType vt{TypeCode::Integer, {}};
    vt.hasRange = true;
    vt.low = lo.toInt();
    vt.high = hi.toInt();
    if (vt.low > vt.high)
        fail(QStringLiteral("Low bound exceeds high bound"), at);
    return vt;
}

void Compiler::parseTypeSection(bool global)
{
    while (peek().kind == Tok::Ident) {
        const Token n = next();
        if (global ? globalDeclared(n.lower) : scope_->declares(n.lower))
            fail(QStringLiteral("Identifier redeclared: '%1'").arg(n.text), n);
        expect(Tok::Eq);
        VarType t = parseTypeDefinition(n);
        expect(Tok::Semi);
        if (global)
            globalTypes_.insert(n.lower, t);
        else
            scope_->typeNames.insert(n.lower, t);
    }
}

VarType Compiler::parseTypeDefinition(const Token& name)
{
    VarType t = parseType();
    if (t.record && t.record->name.isEmpty())
        t.record->name = name.text;
    return t;
}

VarType Compiler::parseType()
{
    NestingGuard guard(nesting_);
    enterNesting(QStringLiteral("Types"));
    VarType vt;
    const bool global = cur_ == nullptr;
    if (peek().kind == Tok::Ident && peek().lower == QLatin1String("packed"))
        next();
    const Token start = peek();
    if (start.kind == Tok::Caret)
        fail(QStringLiteral("Pointer types are not supported in scripts"), start);
    if (start.kind == Tok::KProcedure || start.kind == Tok::KFunction)
        fail(QStringLiteral("Procedural types are not supported in scripts"), start);
    if (start.kind == Tok::Ident &&
        (start.lower == QLatin1String("class") || start.lower == QLatin1String("object") || start.lower == QLatin1String("interface")))
        fail(QStringLiteral("Class declarations are not supported in scripts"), start);
    if (start.kind == Tok::Ident && start.lower == QLatin1String("file"))
        fail(QStringLiteral("File types are not supported in scripts"), start);
    if (start.kind == Tok::LParen) {
        // An enumeration: its values become constants of their ordinals.
        next();
        vt.code = TypeCode::Integer;
        vt.hasRange = true;
        vt.low = 0;
        std::int64_t ord = -1;
        bool first = true;
        do {
            const Token v = expect(Tok::Ident);
            ord = ord + 1;
            if (accept(Tok::Eq)) {
                Token at = peek();
                ord = constantValue(parseSimple(), at).toInt();
            }
            if (first || ord < vt.low)
                vt.low = ord;
            if (first || ord > vt.high)
                vt.high = ord;
            first = false;
            declareConstant(v, Value(ord), global);
        } while (accept(Tok::Comma));
        expect(Tok::RParen);
        return vt;
    }
    if (start.kind == Tok::Ident && start.lower == QLatin1String("record")) {
        next();
        vt.code = TypeCode::Record;
        vt.record = std::make_shared<RecordSpec>();
        while (peek().kind == Tok::Ident) {
            std::vector<Token> names;
            do
                names.push_back(expect(Tok::Ident));
            while (accept(Tok::Comma));
            expect(Tok::Colon);
            VarType ft = parseType();
            for (const Token& f : names) {
                if (vt.record->lowerFields.contains(f.lower))
                    fail(QStringLiteral("Identifier redeclared: '%1'").arg(f.text), f);
                vt.record->fields << f.text;
                vt.record->lowerFields << f.lower;
                vt.record->types.push_back(ft);
            }
            if (!accept(Tok::Semi))
                break;
        }
        if (peek().kind == Tok::KCase)
            fail(QStringLiteral("Variant records are not supported in scripts"), peek());
        expect(Tok::KEnd);
        checkStaticSize(vt, start);
        return vt;
    }
    if (start.kind == Tok::Ident && start.lower == QLatin1String("set")) {
        // Sets are integer bit patterns, as the program hands them to scripts.
        next();
        expect(Tok::KOf);
        Token el = peek();
        VarType base = parseType();
        if (!isIntegerCode(base.code) || !base.hasRange || base.low < 0 || base.high > 63)
            fail(QStringLiteral("Set base type must be an ordinal type of at most 64 values"), el);
        VarType set{TypeCode::Integer, {}};
        set.isSet = true;
        return set;
    }
    if (accept(Tok::KArray)) {
        vt.code = TypeCode::Array;
        vt.array = std::make_shared<ArraySpec>();
        if (accept(Tok::LBracket)) {
            do {
                Token at = peek();
                // An index type by name (an enumeration or subrange) or lo..hi.
                if (at.kind == Tok::Ident && peek(1).kind != Tok::DotDot) {
                    const VarType* named = findTypeName(at.lower);
                    if (!named)
                        named = builtinOrdinalType(at.lower);
                    if (named && named->hasRange) {
                        next();
                        vt.array->bounds.emplace_back(named->low, named->high);
                        continue;
                    }
                }
                VarType r = parseOrdinalRange(at);
                vt.array->bounds.emplace_back(r.low, r.high);
            } while (accept(Tok::Comma) && vt.array->bounds.size() < kMaxDimensions);
            expect(Tok::RBracket);
        }
        expect(Tok::KOf);
        if (peek().kind == Tok::KConst) {
            // array of const: the values of an argument list.
            next();
            return vt;
        }
        VarType el = parseType();
        vt.array->element = el.code;
        if (el.code == TypeCode::Array || el.code == TypeCode::Record)
            vt.array->elementType = std::make_shared<VarType>(el);
        checkStaticSize(vt, start);
        return vt;
    }
    if (start.kind != Tok::Ident || peek(1).kind == Tok::DotDot)
        return parseOrdinalRange(start);
    if (const VarType* named = findTypeName(start.lower)) {
        next();
        return *named;
    }
    const Token& t = expect(Tok::Ident);
    if (const VarType* ordinal = builtinOrdinalType(t.lower))
        return *ordinal;
    static const QHash<QString, TypeCode> names{
        {"double", TypeCode::Double},      {"single", TypeCode::Double},      {"extended", TypeCode::Double},
        {"real", TypeCode::Double},        {"tdate", TypeCode::Double},       {"currency", TypeCode::Currency},
        {"boolean", TypeCode::Boolean},    {"bool", TypeCode::Boolean},       {"string", TypeCode::String},
        {"ansistring", TypeCode::String},  {"widestring", TypeCode::String},  {"unicodestring", TypeCode::String},
        {"char", TypeCode::String},        {"widechar", TypeCode::String},    {"ansichar", TypeCode::String},
        {"shortstring", TypeCode::String}, {"tdatetime", TypeCode::Date},     {"ttime", TypeCode::Date},
        {"variant", TypeCode::Variant},    {"olevariant", TypeCode::Variant}, {"tobject", TypeCode::Object},
    };
    auto it = names.constFind(t.lower);
    if (it != names.constEnd()) {
        vt.code = it.value();
        // string[n]: the length is of no consequence for script strings.
        if (vt.code == TypeCode::String && accept(Tok::LBracket)) {
            Token at = peek();
            constantValue(parseSimple(), at);
            expect(Tok::RBracket);
        }
        return vt;
    }
    if (eng_.FindClass(t.text)) {
        vt.code = TypeCode::Object;
        return vt;
    }
    fail(QStringLiteral("Undeclared identifier: '%1'").arg(t.text), t);
}

// The integer types and Boolean with their Pascal ranges (Low and High, array index types, set
// base types). Integer and LongInt compute and store in 64 bits as the scripts' variant engine
// did; the narrower types keep their width when stored into.
const VarType* Compiler::builtinOrdinalType(const QString& lower)
{
    static const QHash<QString, VarType> types = [] {
        auto ordinal = [](TypeCode c, std::int64_t lo, std::int64_t hi) {
            VarType t{c, {}};
            t.hasRange = true;
            t.low = lo;
            t.high = hi;
            return t;
        };
        QHash<QString, VarType> m;
        m.insert(QStringLiteral("integer"), ordinal(TypeCode::Integer, -2147483648LL, 2147483647LL));
        m.insert(QStringLiteral("longint"), ordinal(TypeCode::Integer, -2147483648LL, 2147483647LL));
        m.insert(QStringLiteral("int64"),
                 ordinal(TypeCode::Integer, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()));
        m.insert(QStringLiteral("uint64"), ordinal(TypeCode::Integer, 0, std::numeric_limits<std::int64_t>::max()));
        m.insert(QStringLiteral("shortint"), ordinal(TypeCode::ShortInt, -128, 127));
        m.insert(QStringLiteral("byte"), ordinal(TypeCode::Byte, 0, 255));
        m.insert(QStringLiteral("smallint"), ordinal(TypeCode::SmallInt, -32768, 32767));
        m.insert(QStringLiteral("word"), ordinal(TypeCode::Word, 0, 65535));
        m.insert(QStringLiteral("cardinal"), ordinal(TypeCode::Cardinal, 0, 4294967295LL));
        m.insert(QStringLiteral("longword"), ordinal(TypeCode::Cardinal, 0, 4294967295LL));
        m.insert(QStringLiteral("boolean"), ordinal(TypeCode::Boolean, 0, 1));
        m.insert(QStringLiteral("bool"), ordinal(TypeCode::Boolean, 0, 1));
        return m;
    }();
    auto it = types.constFind(lower);
    return it == types.constEnd() ? nullptr : &it.value();
}

// A variable of a static type holds all its elements from the start: refuse types whose
// elements exceed the engine's limit before anything is allocated for them.
void Compiler::checkStaticSize(const VarType& t, const Token& at) const
{
    const std::int64_t n = StaticElementCount(t);
    if (n > eng_.MaxArrayElements)
        fail(QStringLiteral("Data type too large: more than %1 elements").arg(eng_.MaxArrayElements), at);
}

Value Compiler::constantValue(ExprP e, const Token& at)
{
    if (auto* k = dynamic_cast<ConstE*>(e.get()))
        return k->v;
    // Only a tree of constants may be evaluated here: the scratch context has no frame.
    if (!e->isConstant())
        fail(QStringLiteral("Constant expression expected"), at);
    ExecContext scratch(eng_);
    scratch.globals = prog_->globalValues.data();
    scratch.budget = 1000;
    try {
        return e->eval(scratch);
    } catch (const core::EQARNError& err) {
        fail(QStringLiteral("Constant expression expected (%1)").arg(err.message()), at);
    } catch (const std::exception& err) {
        fail(QStringLiteral("Constant expression expected (%1)").arg(QString::fromUtf8(err.what())), at);
    }
}

// A constant converted to the declared type; a value that does not convert is an error at its
// position.
Value Compiler::coerceConstant(const VarType& t, const Value& v, const Token& at)
{
    if (t.code == TypeCode::Variant)
        return v;
    try {
        return coerceSlow(t.code, v);
    } catch (const core::EQARNError& err) {
        fail(err.message(), at);
    }
}

// A constant value of the declared type; arrays are written as (a, b, ...) with one nested
// list per further dimension.
Value Compiler::parseInitialValue(const VarType& t)
{
    if (t.code == TypeCode::Record)
        fail(QStringLiteral("Record constants are not supported in scripts"), peek());
    if (t.code == TypeCode::Array && peek().kind == Tok::LParen) {
        std::function<Value(std::size_t)> list = [&](std::size_t dim) -> Value {
            const Token open = expect(Tok::LParen);
            std::vector<Value> items;
            if (peek().kind != Tok::RParen) {
                do {
                    if (t.array && dim + 1 < t.array->bounds.size())
                        items.push_back(list(dim + 1));
                    else
                        items.push_back(coerceConstant(t.array && t.array->elementType
                                                           ? *t.array->elementType
                                                           : VarType{t.array ? t.array->element : TypeCode::Variant},
                                                       parseInitialValue(VarType{}), peek()));
                } while (accept(Tok::Comma));
            }
            expect(Tok::RParen);
            std::int64_t low = 0;
            if (t.array && dim < t.array->bounds.size()) {
                auto [lo, hi] = t.array->bounds[dim];
                low = lo;
                if (hi - lo + 1 != static_cast<std::int64_t>(items.size()))
                    fail(QStringLiteral("Number of elements (%1) differs from declaration (%2)").arg(items.size()).arg(hi - lo + 1), open);
            }
            Value a = Value::array(low, 0);
            a.mutableArray().items = std::move(items);
            return a;
        };
        return list(0);
    }
    Token at = peek();
    ExprP e = parseExpr();
    return coerceConstant(t, constantValue(std::move(e), at), at);
}

void Compiler::parseVarSection(bool global)
{
    while (peek().kind == Tok::Ident) {
        std::vector<Token> names;
        do
            names.push_back(expect(Tok::Ident));
        while (accept(Tok::Comma));
        VarType t;
        if (accept(Tok::Colon))
            t = parseType();
        Value init;
        bool hasInit = false;
        if (accept(Tok::Eq)) {
            init = parseInitialValue(t);
            hasInit = true;
        }
        expect(Tok::Semi);
        for (const Token& n : names) {
            if (global) {
                // Locals get their defaults when their routine is entered, not here.
                declareGlobal(n.text, t, false, hasInit ? init : defaultValue(t), n);
            } else {
                if (scope_->declares(n.lower))
                    fail(QStringLiteral("Identifier redeclared: '%1'").arg(n.text), n);
                int slot = allocTemp(t);
                scope_->names.insert(n.lower, slot);
                scope_->types.insert(n.lower, t);
                if (hasInit)
                    fail(QStringLiteral("Local variables cannot be initialised"), n);
            }
        }
    }
}

void Compiler::parseConstSection(bool global)
{
    while (peek().kind == Tok::Ident) {
        const Token n = next();
        VarType t;
        if (accept(Tok::Colon))
            t = parseType();
        expect(Tok::Eq);
        Value v = parseInitialValue(t);
        expect(Tok::Semi);
        if (global) {
            declareGlobal(n.text, t, true, v, n);
        } else {
            if (scope_->declares(n.lower))
                fail(QStringLiteral("Identifier redeclared: '%1'").arg(n.text), n);
            scope_->consts.insert(n.lower, v);
        }
    }
}

void Compiler::parseRoutine(bool isFunction)
{
    const Token name = expect(Tok::Ident);
    Routine* const outer = cur_;
    Scope* const outerScope = scope_;
    Routine* r = nullptr;
    if (outer && outerScope->routines.value(name.lower) && outerScope->routines.value(name.lower)->forwarded) {
        // The body of a routine declared forward in the enclosing routine.
        r = outerScope->routines.value(name.lower);
    } else if (outer) {
        // A routine inside another: known from here on in the enclosing routine only.
        if (outerScope->declares(name.lower))
            fail(QStringLiteral("Identifier redeclared: '%1'").arg(name.text), name);
        if (outer->level + 1 >= ExecContext::kMaxLevels)
            fail(QStringLiteral("Routines nested too deeply"), name);
        auto owned = std::make_unique<Routine>();
        r = owned.get();
        r->name = name.text;
        r->level = outer->level + 1;
        outer->hasNested = true;
        prog_->routines.push_back(std::move(owned));
        outerScope->routines.insert(name.lower, r);
    } else {
        const int index = prog_->routineIndex.value(name.lower, -1);
        // Every routine at the script's level was collected before compiling.
        if (index < 0)
            fail(QStringLiteral("Internal error: routine '%1' was not collected").arg(name.text), name);
        r = prog_->routines[static_cast<std::size_t>(index)].get();
        // The scan collected this routine's own name; anything else of that name clashes.
        if (r->defined || prog_->globalIndex.contains(name.lower) || globalTypes_.contains(name.lower))
            fail(QStringLiteral("Identifier redeclared: '%1'").arg(name.text), name);
    }
    // A routine declared forward gets its body now; the header may be repeated or left out.
    const bool completing = r->forwarded;
    const bool shortHeader = completing && peek().kind == Tok::Semi;
    std::vector<Param> declared;
    if (completing) {
        if (isFunction != r->isFunction)
            fail(QStringLiteral("Declaration of '%1' differs from previous declaration").arg(name.text), name);
        declared = std::move(r->params);
        r->params.clear();
        r->localTypes.clear();
        r->resultSlot = -1;
    }
    r->isFunction = isFunction;
    r->line = name.line;
    r->col = name.col;
    Scope scope;
    scope.parent = outerScope;
    scope.routine = r;
    scope.level = r->level;
    cur_ = r;
    scope_ = &scope;
    if (accept(Tok::LParen)) {
        if (!accept(Tok::RParen)) {
            do {
                bool byRef = false;
                if (accept(Tok::KVar) || accept(Tok::KOut))
                    byRef = true;
                else
                    accept(Tok::KConst);
                std::vector<Token> names;
                do
                    names.push_back(expect(Tok::Ident));
                while (accept(Tok::Comma));
                VarType t;
                if (accept(Tok::Colon))
                    t = parseType();
                bool hasDef = false;
                Value def;
                if (accept(Tok::Eq)) {
                    Token at = peek();
                    def = coerceConstant(t, constantValue(parseExpr(), at), at);
                    hasDef = true;
                }
                for (const Token& n : names) {
                    if (scope.names.contains(n.lower))
                        fail(QStringLiteral("Identifier redeclared: '%1'").arg(n.text), n);
                    Param p;
                    p.name = n.text;
                    p.slot = static_cast<int>(r->params.size());
                    p.byRef = byRef;
                    p.hasDefault = hasDef;
                    p.defaultVal = hasDef ? def : defaultValue(t);
                    p.type = t;
                    scope.names.insert(n.lower, p.slot);
                    scope.types.insert(n.lower, t);
                    r->params.push_back(p);
                }
            } while (accept(Tok::Semi));
            expect(Tok::RParen);
        }
    }
    if (shortHeader) {
        r->params = std::move(declared);
        for (const auto& p : r->params) {
            scope.names.insert(p.name.toLower(), p.slot);
            scope.types.insert(p.name.toLower(), p.type);
        }
    } else if (completing && declared.size() != r->params.size()) {
        fail(QStringLiteral("Declaration of '%1' differs from previous declaration").arg(name.text), name);
    }
    bool seenDefault = false;
    for (const auto& p : r->params) {
        if (p.hasDefault)
            seenDefault = true;
        else if (seenDefault)
            fail(QStringLiteral("Default parameter values must come last"), name);
    }
    if (isFunction) {
        VarType rt = shortHeader ? r->resultType : VarType{};
        if (!shortHeader && accept(Tok::Colon))
            rt = parseType();
        r->resultType = rt;
        r->resultSlot = allocTemp(rt);
        scope.names.insert(QStringLiteral("result"), r->resultSlot);
        scope.types.insert(QStringLiteral("result"), rt);
    }
    expect(Tok::Semi);
    if (peek().kind == Tok::Ident && peek().lower == QLatin1String("forward") && peek(1).kind == Tok::Semi) {
        // The header alone; calls may come before the body, which follows later at this level.
        if (completing)
            fail(QStringLiteral("Identifier redeclared: '%1'").arg(name.text), name);
        next();
        next();
        r->forwarded = true;
        cur_ = outer;
        scope_ = outerScope;
        return;
    }
    r->forwarded = false;
    r->defined = true;
    while (true) {
        if (accept(Tok::KVar)) {
            parseVarSection(false);
            continue;
        }
        if (accept(Tok::KConst)) {
            parseConstSection(false);
            continue;
        }
        if (accept(Tok::KType)) {
            parseTypeSection(false);
            continue;
        }
        if (accept(Tok::KProcedure)) {
            parseRoutine(false);
            continue;
        }
        if (accept(Tok::KFunction)) {
            parseRoutine(true);
            continue;
        }
        break;
    }
    r->body = parseCompound();
    expect(Tok::Semi);
    r->frameSize = static_cast<int>(r->params.size() + r->localTypes.size());
    r->prepareLocalDefaults();
    cur_ = outer;
    scope_ = outerScope;
}

// ---- statements ----

// Whether a variable keeps 64-bit integers, so Inc may add in place (a Byte variable must wrap).
bool Compiler::storesWide(const Expr& e)
{
    TypeCode t = TypeCode::Variant;
    if (auto* x = dynamic_cast<const LocalE*>(&e))
        t = x->type;
    else if (auto* g = dynamic_cast<const GlobalE*>(&e))
        t = g->type;
    else if (auto* o = dynamic_cast<const OuterLocalE*>(&e))
        t = o->type;
    else if (auto* f = dynamic_cast<const FieldE*>(&e))
        t = f->type;
    return t == TypeCode::Variant || t == TypeCode::Integer; // array elements are stored as given
}

StmtP Compiler::parseCompound()
{
    const Token& b = expect(Tok::KBegin);
    auto blk = std::make_unique<BlockS>();
    at(blk.get(), b);
    blk->body = parseStatementList({Tok::KEnd});
    expect(Tok::KEnd);
    return blk;
}

std::vector<StmtP> Compiler::parseStatementList(std::initializer_list<Tok> terminators)
{
    std::vector<StmtP> out;
    auto isTerm = [&](Tok k) {
        for (Tok t : terminators)
            if (t == k)
                return true;
        return false;
    };
    while (!isTerm(peek().kind)) {
        if (peek().kind == Tok::End)
            failExpected(TokenText(*terminators.begin()), peek());
        if (accept(Tok::Semi))
            continue;
        StmtP s = parseStatement();
        if (s)
            out.push_back(std::move(s));
        if (!isTerm(peek().kind)) {
            if (peek().kind != Tok::Semi)
                failExpected(QStringLiteral(";"), peek());
        }
    }
    return out;
}

void Compiler::enterNesting(const QString& what)
{
    if (nesting_ > kMaxNesting || !StackHasRoom(StackFloor(), kCompileStackNeed))
        fail(QStringLiteral("%1 nested too deeply").arg(what), peek());
    if (cur_)
        cur_->treeDepth = std::max(cur_->treeDepth, nesting_ + chain_);
}

StmtP Compiler::parseStatement()
{
    NestingGuard guard(nesting_);
    enterNesting(QStringLiteral("Statements or expressions"));
    switch (peek().kind) {
    case Tok::KBegin: return parseCompound();
    case Tok::KIf: return parseIf();
    case Tok::KWhile: return parseWhile();
    case Tok::KRepeat: return parseRepeat();
    case Tok::KFor: return parseFor();
    case Tok::KCase: return parseCase();
    case Tok::KTry: return parseTry();
    case Tok::KWith: return parseWith();
    case Tok::KRaise: {
        const Token& t = next();
        auto s = std::make_unique<RaiseS>();
        at(s.get(), t);
        if (peek().kind != Tok::Semi && peek().kind != Tok::KEnd && peek().kind != Tok::KElse && peek().kind != Tok::KExcept &&
            peek().kind != Tok::KFinally && peek().kind != Tok::KUntil)
            s->e = parseExpr();
        return s;
    }
    case Tok::Semi:
    case Tok::KEnd: return nullptr;
    case Tok::Ident: return parseIdentStatement();
    case Tok::LParen: {
        const Token& t = peek();
        ExprP e = parseFactor();
        if (accept(Tok::Assign)) {
            auto s = std::make_unique<AssignS>();
            at(s.get(), t);
            if (!e->assignable())
                fail(QStringLiteral("Left side cannot be assigned to"), t);
            s->target = std::move(e);
            s->value = parseExpr();
            return s;
        }
        auto s = std::make_unique<ExprS>(std::move(e));
        at(s.get(), t);
        return s;
    }
    default: fail(QStringLiteral("Statement expected but '%1' found").arg(identName(peek())), peek());
    }
}

StmtP Compiler::parseIdentStatement()
{
    const Token t = peek();
    const QString& l = t.lower;
    bool shadowed = scriptDeclared(l);
    if (!shadowed) {
        if (l == QLatin1String("exit") || l == QLatin1String("break") || l == QLatin1String("continue")) {
            next();
            if (l != QLatin1String("exit") && loopDepth_ == 0)
                fail(QStringLiteral("BREAK or CONTINUE outside of loop"), t);
            auto s = std::make_unique<FlowS>(l == QLatin1String("exit")    ? Flow::Exit
                                             : l == QLatin1String("break") ? Flow::Break
                                                                           : Flow::Continue);
            at(s.get(), t);
            if (l == QLatin1String("exit") && accept(Tok::LParen)) {
                if (!accept(Tok::RParen)) {
                    if (!cur_ || !cur_->isFunction)
                        fail(QStringLiteral("Exit with a value is only allowed in a function"), t);
                    s->value = parseExpr();
                    s->resultSlot = cur_->resultSlot;
                    expect(Tok::RParen);
                }
            }
            return s;
        }
        if (l == QLatin1String("inc") || l == QLatin1String("dec")) {
            next();
            expect(Tok::LParen);
            auto s = std::make_unique<IncS>();
            at(s.get(), t);
            s->dec = l == QLatin1String("dec");
            Token tt = peek();
            s->target = parseExpr();
            if (!s->target->assignable())
                fail(QStringLiteral("Variable required"), tt);
            s->wide = storesWide(*s->target);
            if (accept(Tok::Comma))
                s->delta = parseExpr();
            expect(Tok::RParen);
            return s;
        }
        if (l == QLatin1String("include") || l == QLatin1String("exclude")) {
            next();
            expect(Tok::LParen);
            auto s = std::make_unique<IncludeS>();
            at(s.get(), t);
            s->exclude = l == QLatin1String("exclude");
            Token tt = peek();
            s->target = parseExpr();
            if (!s->target->assignable())
                fail(QStringLiteral("Variable required"), tt);
            expect(Tok::Comma);
            s->element = parseExpr();
            expect(Tok::RParen);
            return s;
        }
        if (l == QLatin1String("setlength")) {
            next();
            expect(Tok::LParen);
            auto s = std::make_unique<SetLengthS>();
            at(s.get(), t);
            Token tt = peek();
            s->target = parseExpr();
            if (!s->target->assignable())
                fail(QStringLiteral("Variable required"), tt);
            while (accept(Tok::Comma))
                s->lengths.push_back(parseExpr());
            if (s->lengths.empty())
                failExpected(QStringLiteral(","), peek());
            // Elements of the last dimension that are records start as records.
            const VarType* vt = s->target->stype;
            for (std::size_t k = 0; vt && k < s->lengths.size(); ++k)
                vt = vt->code == TypeCode::Array && vt->array ? vt->array->elementType.get() : nullptr;
            if (vt && vt->code == TypeCode::Record)
                s->element = vt;
            expect(Tok::RParen);
            return s;
        }
    }
    // Assigning to the function's own name sets its result; inside a nested routine the name
    // of an enclosing function sets that function's result.
    if (peek(1).kind == Tok::Assign) {
        for (Scope* sc = scope_; sc && sc->routine; sc = sc->parent) {
            Routine* fr = sc->routine;
            if (!fr->isFunction || l != fr->name.toLower()) {
                if (sc->names.contains(l) || sc->consts.contains(l) || sc->routines.contains(l))
                    break;
                continue;
            }
            next();
            next();
            if (sc == scope_) {
                auto s = std::make_unique<AssignLocalS>();
                at(s.get(), t);
                s->slot = fr->resultSlot;
                s->type = fr->resultType.code;
                s->value = parseExpr();
                return s;
            }
            auto s = std::make_unique<AssignS>();
            at(s.get(), t);
            s->target = ExprP(at(new OuterLocalE(fr->level, fr->resultSlot, fr->resultType.code), t));
            s->value = parseExpr();
            return s;
        }
    }
    ExprP e = parseDesignator();
    if (peek().kind == Tok::Assign && peek(1).kind == Tok::At) {
        // Events are set through a published event property of an object, nothing else.
        next();
        ExprP v = parseExpr();
        if (auto* me = dynamic_cast<MemberE*>(e.get()); me && !me->hasArgs) {
            auto s = std::make_unique<EventAssignS>();
            at(s.get(), t);
            e.release();
            s->target.reset(me);
            s->value = std::move(v);
            return s;
        }
        // Inside with, whether the name is the target's event property is known only when it runs.
        if (auto* we = dynamic_cast<WithE*>(e.get()); we && !we->hasArgs && !we->hasIndexes) {
            auto s = std::make_unique<WithEventAssignS>();
            at(s.get(), t);
            e.release();
            s->target.reset(we);
            s->value = std::move(v);
            return s;
        }
        auto s = std::make_unique<RefusedEventS>();
        at(s.get(), t);
        return s;
    }
    if (accept(Tok::Assign)) {
        if (!e->assignable())
            fail(QStringLiteral("Left side cannot be assigned to"), t);
        ExprP v = parseExpr();
        if (auto* loc = dynamic_cast<LocalE*>(e.get())) {
            auto s = std::make_unique<AssignLocalS>();
            at(s.get(), t);
            s->slot = loc->slot;
            s->type = loc->type;
            s->value = std::move(v);
            return s;
        }
        auto s = std::make_unique<AssignS>();
        at(s.get(), t);
        s->target = std::move(e);
        s->value = std::move(v);
        return s;
    }
    auto s = std::make_unique<ExprS>(std::move(e));
    at(s.get(), t);
    return s;
}

StmtP Compiler::parseIf()
{
    const Token& t = next();
    auto s = std::make_unique<IfS>();
    at(s.get(), t);
    s->cond = parseExpr();
    expect(Tok::KThen);
    if (peek().kind != Tok::KElse)
        s->then = parseStatement();
    if (accept(Tok::KElse))
        s->otherwise = parseStatement();
    return s;
}

StmtP Compiler::parseWhile()
{
    const Token& t = next();
    auto s = std::make_unique<WhileS>();
    at(s.get(), t);
    s->cond = parseExpr();
    expect(Tok::KDo);
    ++loopDepth_;
    s->body = parseStatement();
    --loopDepth_;
    return s;
}

StmtP Compiler::parseRepeat()
{
    const Token& t = next();
    auto s = std::make_unique<RepeatS>();
    at(s.get(), t);
    ++loopDepth_;
    s->body = parseStatementList({Tok::KUntil});
    --loopDepth_;
    expect(Tok::KUntil);
    s->cond = parseExpr();
    return s;
}

StmtP Compiler::parseFor()
{
    const Token& t = next();
    auto s = std::make_unique<ForS>();
    at(s.get(), t);
    const Token v = peek();
    if (v.kind != Tok::Ident)
        failExpected(QStringLiteral("identifier"), v);
    bool dummy = false;
    next();
    s->var = resolveStatic(v, true, &dummy);
    if (!dynamic_cast<LocalE*>(s->var.get()) && !dynamic_cast<GlobalE*>(s->var.get()))
        fail(QStringLiteral("For-loop control variable must be a simple variable"), v);
    if (!s->var->assignable())
        fail(QStringLiteral("For-loop control variable must be a simple variable"), v);
    expect(Tok::Assign);
    s->from = parseExpr();
    if (accept(Tok::KDownto))
        s->down = true;
    else
        expect(Tok::KTo);
    s->to = parseExpr();
    expect(Tok::KDo);
    ++loopDepth_;
    s->body = parseStatement();
    --loopDepth_;
    return s;
}

StmtP Compiler::parseCase()
{
    const Token& t = next();
    auto s = std::make_unique<CaseS>();
    at(s.get(), t);
    s->e = parseExpr();
    expect(Tok::KOf);
    while (peek().kind != Tok::KEnd && peek().kind != Tok::KElse) {
        CaseBranch br;
        do {
            Token lt = peek();
            ExprP lo = parseSimple();
            ExprP hi;
            if (accept(Tok::DotDot))
                hi = parseSimple();
            Value lv = constantValue(std::move(lo), lt);
            Value hv = hi ? constantValue(std::move(hi), lt) : Value();
            br.ranges.emplace_back(lv, hv);
        } while (accept(Tok::Comma));
        expect(Tok::Colon);
        br.body = parseStatement();
        s->branches.push_back(std::move(br));
        if (!accept(Tok::Semi))
            break;
    }
    if (accept(Tok::KElse)) {
        auto blk = std::make_unique<BlockS>();
        at(blk.get(), peek());
        blk->body = parseStatementList({Tok::KEnd});
        s->otherwise = std::move(blk);
    }
    expect(Tok::KEnd);
    return s;
}

StmtP Compiler::parseTry()
{
    const Token& t = next();
    auto body = std::make_unique<BlockS>();
    at(body.get(), t);
    body->body = parseStatementList({Tok::KExcept, Tok::KFinally});
    if (accept(Tok::KFinally)) {
        auto s = std::make_unique<TryFinallyS>();
        at(s.get(), t);
        s->body = std::move(body);
        auto fin = std::make_unique<BlockS>();
        fin->body = parseStatementList({Tok::KEnd});
        s->fin = std::move(fin);
        expect(Tok::KEnd);
        return s;
    }
    expect(Tok::KExcept);
    auto s = std::make_unique<TryExceptS>();
    at(s.get(), t);
    s->body = std::move(body);
    if (peek().kind == Tok::KOn) {
        while (accept(Tok::KOn)) {
            OnClause h;
            Token first = expect(Tok::Ident);
            Token clsTok = first;
            QString varLower;
            if (accept(Tok::Colon)) {
                varLower = first.lower;
                clsTok = expect(Tok::Ident);
            }
            h.cls = eng_.FindClass(clsTok.text);
            if (!h.cls)
                fail(QStringLiteral("Undeclared identifier: '%1'").arg(clsTok.text), clsTok);
            expect(Tok::KDo);
            bool hadOld = false;
            int oldSlot = 0;
            if (!varLower.isEmpty()) {
                Routine* r = cur_ ? cur_ : prog_->main.get();
                if (!cur_)
                    cur_ = r;
                h.slot = allocTemp(VarType{TypeCode::Object, {}});
                if (r == prog_->main.get() && !scope_)
                    fail(QStringLiteral("Exception variable outside a block"), first);
                hadOld = scope_->names.contains(varLower);
                oldSlot = scope_->names.value(varLower);
                scope_->names.insert(varLower, h.slot);
                scope_->types.insert(varLower, VarType{TypeCode::Object, {}});
            }
            h.body = parseStatement();
            if (!varLower.isEmpty()) {
                if (hadOld)
                    scope_->names.insert(varLower, oldSlot);
                else {
                    scope_->names.remove(varLower);
                    scope_->types.remove(varLower);
                }
            }
            s->handlers.push_back(std::move(h));
            accept(Tok::Semi);
        }
        if (accept(Tok::KElse)) {
            auto blk = std::make_unique<BlockS>();
            blk->body = parseStatementList({Tok::KEnd});
            s->otherwise = std::move(blk);
        }
    } else {
        auto blk = std::make_unique<BlockS>();
        blk->body = parseStatementList({Tok::KEnd});
        s->otherwise = std::move(blk);
    }
    expect(Tok::KEnd);
    return s;
}

StmtP Compiler::parseWith()
{
    const Token& t = next();
    auto s = std::make_unique<WithS>();
    at(s.get(), t);
    std::size_t pushed = 0;
    do {
        Token wt = peek();
        ExprP e = parseExpr();
        if (e->stype && e->stype->code == TypeCode::Record)
            fail(QStringLiteral("'with' on a record is not supported; name its fields through the variable"), wt);
        int slot = allocTemp();
        s->objects.emplace_back(slot, std::move(e));
        withSlots_.push_back(slot);
        ++pushed;
    } while (accept(Tok::Comma));
    expect(Tok::KDo);
    s->body = parseStatement();
    withSlots_.resize(withSlots_.size() - pushed);
    return s;
}

// ---- expressions ----

// An operator that means a set operation when either side is a set.
template <BinOp OP> ExprP Compiler::binary(ExprP l, ExprP r, const Token& t, int setOp)
{
    if (l->isSet || r->isSet) {
        auto e = std::make_unique<SetOpE>(static_cast<SetOpE::Op>(setOp), std::move(l), std::move(r));
        at(e.get(), t);
        return e;
    }
    return ExprP(at(new BinE<OP>(std::move(l), std::move(r)), t));
}

ExprP Compiler::parseExpr()
{
    ExprP l = parseSimple();
    int operators = 0;
    ChainGuard chain(chain_);
    while (true) {
        const Token t = peek();
        // Operator chains build left-deep trees evaluated recursively: keep them bounded.
        if (++operators > 4096)
            fail(QStringLiteral("Expression too long"), t);
        chain.add();
        ExprP r;
        switch (t.kind) {
        case Tok::Eq:
            next();
            l = binary<BinOp::Eq>(std::move(l), parseSimple(), t, SetOpE::Equal);
            continue;
        case Tok::Ne:
            next();
            l = binary<BinOp::Ne>(std::move(l), parseSimple(), t, SetOpE::NotEqual);
            continue;
        case Tok::Lt:
            next();
            l.reset(at(new BinE<BinOp::Lt>(std::move(l), parseSimple()), t));
            continue;
        case Tok::Gt:
            next();
            l.reset(at(new BinE<BinOp::Gt>(std::move(l), parseSimple()), t));
            continue;
        case Tok::Le:
            next();
            l = binary<BinOp::Le>(std::move(l), parseSimple(), t, SetOpE::Subset);
            continue;
        case Tok::Ge:
            next();
            l = binary<BinOp::Ge>(std::move(l), parseSimple(), t, SetOpE::Superset);
            continue;
        case Tok::KIn: {
            next();
            auto in = std::make_unique<InE>();
            at(in.get(), t);
            in->e = std::move(l);
            if (accept(Tok::LBracket))
                in->literal = parseSetLiteral();
            else
                in->setValue = parseSimple();
            l = std::move(in);
            continue;
        }
        case Tok::KIs:
        case Tok::KAs: {
            next();
            const Token c = expect(Tok::Ident);
            TatClass* cls = eng_.FindClass(c.text);
            if (!cls)
                fail(QStringLiteral("Undeclared identifier: '%1'").arg(c.text), c);
            l.reset(at(new IsE(std::move(l), cls, t.kind == Tok::KAs), t));
            continue;
        }
        default: break;
        }
        break;
    }
    return l;
}

ExprP Compiler::parseSimple()
{
    ExprP l = parseTerm();
    int operators = 0;
    ChainGuard chain(chain_);
    while (true) {
        const Token t = peek();
        // Operator chains build left-deep trees evaluated recursively: keep them bounded.
        if (++operators > 4096)
            fail(QStringLiteral("Expression too long"), t);
        chain.add();
        switch (t.kind) {
        case Tok::Plus:
            next();
            l = binary<BinOp::Add>(std::move(l), parseTerm(), t, SetOpE::Union);
            continue;
        case Tok::Minus:
            next();
            l = binary<BinOp::Sub>(std::move(l), parseTerm(), t, SetOpE::Difference);
            continue;
        case Tok::KOr:
            next();
            l.reset(at(new LogicE(false, std::move(l), parseTerm()), t));
            continue;
        case Tok::KXor:
            next();
            l.reset(at(new BinE<BinOp::Xor>(std::move(l), parseTerm()), t));
            continue;
        default: break;
        }
        break;
    }
    return l;
}

ExprP Compiler::parseTerm()
{
    ExprP l = parseFactor();
    int operators = 0;
    ChainGuard chain(chain_);
    while (true) {
        const Token t = peek();
        // Operator chains build left-deep trees evaluated recursively: keep them bounded.
        if (++operators > 4096)
            fail(QStringLiteral("Expression too long"), t);
        chain.add();
        switch (t.kind) {
        case Tok::Star:
            next();
            l = binary<BinOp::Mul>(std::move(l), parseFactor(), t, SetOpE::Intersection);
            continue;
        case Tok::Slash:
            next();
            l.reset(at(new BinE<BinOp::Div>(std::move(l), parseFactor()), t));
            continue;
        case Tok::KDiv:
            next();
            l.reset(at(new BinE<BinOp::IntDiv>(std::move(l), parseFactor()), t));
            continue;
        case Tok::KMod:
            next();
            l.reset(at(new BinE<BinOp::Mod>(std::move(l), parseFactor()), t));
            continue;
        case Tok::KAnd:
            next();
            l.reset(at(new LogicE(true, std::move(l), parseFactor()), t));
            continue;
        case Tok::KShl:
            next();
            l.reset(at(new BinE<BinOp::Shl>(std::move(l), parseFactor()), t));
            continue;
        case Tok::KShr:
            next();
            l.reset(at(new BinE<BinOp::Shr>(std::move(l), parseFactor()), t));
            continue;
        default: break;
        }
        break;
    }
    return l;
}

std::unique_ptr<SetE> Compiler::parseSetLiteral()
{
    auto s = std::make_unique<SetE>();
    s->isSet = true;
    if (!accept(Tok::RBracket)) {
        do {
            SetElem el;
            el.lo = parseExpr();
            if (accept(Tok::DotDot))
                el.hi = parseExpr();
            s->elems.push_back(std::move(el));
        } while (accept(Tok::Comma));
        expect(Tok::RBracket);
    }
    return s;
}

ExprP Compiler::parseFactor()
{
    NestingGuard guard(nesting_);
    enterNesting(QStringLiteral("Statements or expressions"));
    const Token t = peek();
    switch (t.kind) {
    case Tok::Int: next(); return ExprP(at(new ConstE(Value(t.i)), t));
    case Tok::Float: next(); return ExprP(at(new ConstE(Value(t.d)), t));
    case Tok::String: next(); return parsePostfix(ExprP(at(new ConstE(Value(t.text)), t)));
    case Tok::KNil: next(); return ExprP(at(new ConstE(Value::nil()), t));
    case Tok::LParen: {
        next();
        ExprP e = parseExpr();
        expect(Tok::RParen);
        return parsePostfix(std::move(e));
    }
    case Tok::LBracket: {
        next();
        auto s = parseSetLiteral();
        at(s.get(), t);
        return s;
    }
    case Tok::KNot: next(); return ExprP(at(new NotE(parseFactor()), t));
    case Tok::Minus: {
        next();
        ExprP e = parseFactor();
        if (auto* k = dynamic_cast<ConstE*>(e.get()))
            return ExprP(at(new ConstE(negate(k->v)), t));
        return ExprP(at(new NegE(std::move(e)), t));
    }
    case Tok::Plus: next(); return parseFactor();
    case Tok::At: {
        next();
        const Token n = expect(Tok::Ident);
        if (!prog_->routineIndex.contains(n.lower))
            fail(QStringLiteral("Undeclared identifier: '%1'").arg(n.text), n);
        return ExprP(at(new ConstE(Value::routine(n.text)), t));
    }
    case Tok::Ident: return parseDesignator();
    default: fail(QStringLiteral("Expression expected but '%1' found").arg(identName(t)), t);
    }
}

std::vector<ExprP> Compiler::parseArgs()
{
    std::vector<ExprP> args;
    if (accept(Tok::RParen))
        return args;
    do
        args.push_back(parseExpr());
    while (accept(Tok::Comma));
    expect(Tok::RParen);
    return args;
}

std::vector<ExprP> Compiler::parseIndexes()
{
    std::vector<ExprP> ix;
    do
        ix.push_back(parseExpr());
    while (accept(Tok::Comma));
    expect(Tok::RBracket);
    return ix;
}

ExprP Compiler::hostCall(const TatMethod& m, const Token& t)
{
    auto call = std::make_unique<CallHostE>();
    at(call.get(), t);
    call->method = &m;
    if (accept(Tok::LParen))
        call->args = parseArgs();
    int n = static_cast<int>(call->args.size());
    if (n > m.ArgCount)
        fail(QStringLiteral("Too many actual parameters for '%1'").arg(m.Name), t);
    if (n < m.ArgCount - m.DefaultCount)
        fail(QStringLiteral("Not enough actual parameters for '%1'").arg(m.Name), t);
    for (int i = 0; i < n; ++i)
        if (i < static_cast<int>(m.VarArgs.size()) && m.VarArgs[static_cast<std::size_t>(i)] &&
            !call->args[static_cast<std::size_t>(i)]->assignable())
            fail(QStringLiteral("Variable required for argument %1 of '%2'").arg(i + 1).arg(m.Name), t);
    return call;
}

// Resolves a name to a script-declared entity or a host name; nullptr when unknown (and no
// implicit declaration is allowed).
ExprP Compiler::resolveStatic(const Token& t, bool allowImplicit, bool* declaredInScript)
{
    const QString& l = t.lower;
    *declaredInScript = true;
    Routine* routine = nullptr;
    // Innermost routine first, then the routines around it, then the script's own names.
    for (Scope* sc = scope_; sc && !routine; sc = sc->parent) {
        auto it = sc->names.constFind(l);
        if (it != sc->names.constEnd()) {
            const VarType vt = sc->types.value(l);
            ExprP e;
            if (sc == scope_)
                e.reset(at(new LocalE(it.value(), vt.code), t));
            else
                e.reset(at(new OuterLocalE(sc->level, it.value(), vt.code), t));
            e->stype = keep(vt);
            e->isSet = vt.isSet;
            return e;
        }
        auto k = sc->consts.constFind(l);
        if (k != sc->consts.constEnd())
            return ExprP(at(new ConstE(k.value()), t));
        auto nr = sc->routines.constFind(l);
        if (nr != sc->routines.constEnd())
            routine = nr.value();
    }
    if (!routine) {
        auto g = prog_->globalIndex.constFind(l);
        if (g != prog_->globalIndex.constEnd()) {
            const GlobalVar& gv = prog_->globals[static_cast<std::size_t>(g.value())];
            ExprP e(at(new GlobalE(g.value(), gv.type.code, gv.isConst), t));
            e->stype = keep(gv.type);
            e->isSet = gv.type.isSet;
            return e;
        }
        auto r = prog_->routineIndex.constFind(l);
        if (r != prog_->routineIndex.constEnd())
            routine = prog_->routines[static_cast<std::size_t>(r.value())].get();
    }
    if (routine) {
        auto call = std::make_unique<CallScriptE>();
        at(call.get(), t);
        call->routine = routine;
        call->stype = keep(routine->resultType);
        call->isSet = routine->resultType.isSet;
        if (accept(Tok::LParen))
            call->args = parseArgs();
        fixups_.push_back(Fixup{call.get(), t.line, t.col});
        return call;
    }
    *declaredInScript = false;
    if (const VarType* ut = findTypeName(l)) {
        // A declared type used as a conversion: TColor(2), TAge(x).
        if (ut->code == TypeCode::Record || ut->code == TypeCode::Array || !accept(Tok::LParen))
            fail(QStringLiteral("Type '%1' cannot be used as a value").arg(t.text), t);
        ExprP inner = parseExpr();
        expect(Tok::RParen);
        ExprP cast(at(new CastE(std::move(inner), ut->code), t));
        cast->isSet = ut->isSet;
        return cast;
    }
    if (l == QLatin1String("true"))
        return ExprP(at(new ConstE(Value(true)), t));
    if (l == QLatin1String("false"))
        return ExprP(at(new ConstE(Value(false)), t));
    if (peek().kind == Tok::LParen) {
        static const QHash<QString, TypeCode> casts{
            {"integer", TypeCode::Integer},   {"int64", TypeCode::Integer},     {"longint", TypeCode::Integer},
            {"byte", TypeCode::Byte},         {"shortint", TypeCode::ShortInt}, {"word", TypeCode::Word},
            {"smallint", TypeCode::SmallInt}, {"cardinal", TypeCode::Cardinal}, {"longword", TypeCode::Cardinal},
            {"double", TypeCode::Double},     {"extended", TypeCode::Double},   {"currency", TypeCode::Currency},
            {"boolean", TypeCode::Boolean},   {"string", TypeCode::String},     {"tdatetime", TypeCode::Date},
            {"variant", TypeCode::Variant},
        };
        auto ct = casts.constFind(l);
        if (ct != casts.constEnd()) {
            next();
            ExprP inner = parseExpr();
            expect(Tok::RParen);
            return ExprP(at(new CastE(std::move(inner), ct.value()), t));
        }
    }
    static const QHash<QString, Intrinsic> intrinsics{
        {"length", Intrinsic::Length},
        {"high", Intrinsic::High},
        {"low", Intrinsic::Low},
        {"assigned", Intrinsic::Assigned},
        {"ord", Intrinsic::Ord},
        {"chr", Intrinsic::Chr},
        {"exceptionmessage", Intrinsic::ExceptionMessage},
        {"varisnull", Intrinsic::VarIsNull},
        {"null", Intrinsic::Null},
        {"unassigned", Intrinsic::Unassigned},
        {"succ", Intrinsic::Succ},
        {"pred", Intrinsic::Pred},
    };
    auto in = intrinsics.constFind(l);
    if (in != intrinsics.constEnd()) {
        Intrinsic kind = in.value();
        // Low and High of a declared type are its bounds.
        if ((kind == Intrinsic::Low || kind == Intrinsic::High) && peek().kind == Tok::LParen && peek(1).kind == Tok::Ident &&
            peek(2).kind == Tok::RParen) {
            const VarType* ut = findTypeName(peek(1).lower);
            if (!ut)
                ut = builtinOrdinalType(peek(1).lower);
            if (ut && !scriptDeclared(peek(1).lower)) {
                std::int64_t lo = 0, hi = -1;
                if (ut->hasRange) {
                    lo = ut->low;
                    hi = ut->high;
                } else if (ut->code == TypeCode::Array && ut->array && !ut->array->bounds.empty())
                    std::tie(lo, hi) = ut->array->bounds.front();
                else
                    fail(QStringLiteral("Low and High need an ordinal or a static array type"), peek(1));
                next();
                next();
                next();
                return ExprP(at(new ConstE(Value(kind == Intrinsic::Low ? lo : hi)), t));
            }
        }
        ExprP arg;
        if (kind == Intrinsic::ExceptionMessage || kind == Intrinsic::Null || kind == Intrinsic::Unassigned) {
            if (accept(Tok::LParen))
                expect(Tok::RParen);
        } else {
            expect(Tok::LParen);
            arg = parseExpr();
            expect(Tok::RParen);
        }
        return ExprP(at(new IntrinsicE(kind, std::move(arg)), t));
    }
    auto hs = eng_.hostSlotIndex_.constFind(l);
    if (hs != eng_.hostSlotIndex_.constEnd()) {
        return ExprP(at(new HostSlotE(hs.value()), t));
    }
    if (const TatGlobalEntry* ge = eng_.FindGlobal(l)) {
        switch (ge->kind) {
        case TatGlobalEntry::Function: return hostCall(*ge->method, t);
        case TatGlobalEntry::Property: return ExprP(at(new GlobalPropE(ge->prop.get()), t));
        case TatGlobalEntry::Constant: return ExprP(at(new ConstE(ge->constant), t));
        case TatGlobalEntry::LibraryName: {
            expect(Tok::Dot);
            const Token m = expect(Tok::Ident);
            TatClass& lc = eng_.LibraryClass(ge->library->name);
            if (const TatProperty* p = lc.FindProp(m.lower))
                return ExprP(at(new GlobalPropE(p), m));
            if (const TatMethod* fm = lc.FindMethod(m.lower))
                return hostCall(*fm, m);
            fail(QStringLiteral("Unknown property or method: '%1'").arg(m.text), m);
        }
        }
    }
    if (TatClass* cls = eng_.FindClass(t.text)) {
        if (accept(Tok::LParen)) {
            // A checked typecast: nil passes, an object of another class is a run-time error.
            ExprP inner = parseExpr();
            expect(Tok::RParen);
            return ExprP(at(new IsE(std::move(inner), cls, true), t));
        }
        expect(Tok::Dot);
        const Token m = expect(Tok::Ident);
        auto cm = std::make_unique<ClassMemberE>();
        at(cm.get(), m);
        cm->cls = cls;
        cm->method = cls->FindMethod(m.lower);
        if (!cm->method) {
            cm->prop = cls->FindProp(m.lower);
            if (!cm->prop)
                fail(QStringLiteral("Unknown property or method: '%1'").arg(m.text), m);
            // No property is class-level: its accessor needs an object to read.
            fail(QStringLiteral("Property '%1' needs an object, not the class %2").arg(m.text, cls->Name()), m);
        } else if (!cm->method->IsClassMethod) {
            fail(QStringLiteral("Method '%1' needs an object, not the class %2").arg(m.text, cls->Name()), m);
        } else if (accept(Tok::LParen)) {
            cm->args = parseArgs();
        }
        if (cm->method) {
            int n = static_cast<int>(cm->args.size());
            if (n > cm->method->ArgCount)
                fail(QStringLiteral("Too many actual parameters for '%1'").arg(cm->method->Name), m);
            if (n < cm->method->ArgCount - cm->method->DefaultCount)
                fail(QStringLiteral("Not enough actual parameters for '%1'").arg(cm->method->Name), m);
        }
        return cm;
    }
    if (!withSlots_.empty())
        return nullptr;
    if (allowImplicit && !eng_.OptionExplicit) {
        int slot = declareGlobal(t.text, VarType{}, false, Value(), t);
        return ExprP(at(new GlobalE(slot, TypeCode::Variant, false), t));
    }
    fail(QStringLiteral("Undeclared identifier: '%1'").arg(t.text), t);
}

ExprP Compiler::parseDesignator()
{
    const Token t = next();
    const QString& l = t.lower;
    // Inside with, a member of the with-objects wins over every other meaning of the name, the
    // script's own variables included (only when it runs is the object's class known); library
    // and class names, and True and False, keep their meaning.
    bool libOrClass = false;
    if (const TatGlobalEntry* ge = eng_.FindGlobal(l))
        libOrClass = ge->kind == TatGlobalEntry::LibraryName;
    if (!libOrClass && !scriptDeclared(l) && eng_.FindClass(t.text))
        libOrClass = true;
    if (!libOrClass && !withSlots_.empty() && l != QLatin1String("true") && l != QLatin1String("false")) {
        std::size_t start = pos_;
        ExprP e;
        // Innermost with first: build the chain from the outermost so the innermost wraps all.
        for (std::size_t w = 0; w < withSlots_.size(); ++w) {
            pos_ = start;
            auto we = std::make_unique<WithE>();
            at(we.get(), t);
            we->slot = withSlots_[w];
            we->name = t.text;
            we->lower = l;
            if (accept(Tok::LParen)) {
                we->args = parseArgs();
                we->hasArgs = true;
            }
            if (accept(Tok::LBracket)) {
                we->indexes = parseIndexes();
                we->hasIndexes = true;
            }
            if (!e) {
                std::size_t end = pos_;
                pos_ = start;
                bool dummy;
                try {
                    e = resolveStatic(t, false, &dummy);
                    if (e) {
                        if (auto* ce = dynamic_cast<CallScriptE*>(e.get()))
                            (void)ce;
                        if (!dynamic_cast<CallHostE*>(e.get()) && pos_ == start) {
                            if (accept(Tok::LBracket)) {
                                auto ix = std::make_unique<IndexE>();
                                at(ix.get(), t);
                                ix->base = std::move(e);
                                ix->indexes = parseIndexes();
                                e = std::move(ix);
                            }
                        }
                    }
                } catch (const CompileProblem&) {
                    e.reset();
                }
                if (pos_ != end)
                    e.reset();
                pos_ = end;
            }
            we->fallback = std::move(e);
            // A record or array variable the name may stand for keeps its type for what follows.
            if (we->fallback)
                we->stype = we->fallback->stype;
            e = std::move(we);
        }
        return parsePostfix(std::move(e));
    }
    bool dummy;
    ExprP e = resolveStatic(t, true, &dummy);
    return parsePostfix(std::move(e));
}

ExprP Compiler::parsePostfix(ExprP e)
{
    while (true) {
        const Token t = peek();
        if (t.kind == Tok::Dot) {
            next();
            const Token m = expect(Tok::Ident);
            if (e->stype && e->stype->code == TypeCode::Record && e->stype->record) {
                // A record's field, by its position.
                const RecordSpec& rs = *e->stype->record;
                int idx = rs.indexOf(m.lower);
                if (idx < 0)
                    fail(QStringLiteral("Record %1 has no field '%2'").arg(rs.name.isEmpty() ? QStringLiteral("type") : rs.name, m.text),
                         m);
                const VarType& ft = rs.types[static_cast<std::size_t>(idx)];
                ExprP fe;
                auto* ix = dynamic_cast<const IndexE*>(e.get());
                if (ix && ElementRead::fits(*ix)) {
                    auto* ef = new ElementFieldE(std::move(e), idx, ft.code, m.text);
                    ef->read.bind(static_cast<const IndexE&>(*ef->base));
                    fe.reset(at(ef, m));
                } else {
                    fe.reset(at(new FieldE(std::move(e), idx, ft.code, m.text), m));
                }
                fe->stype = keep(ft);
                fe->isSet = ft.isSet;
                e = std::move(fe);
                continue;
            }
            auto me = std::make_unique<MemberE>();
            at(me.get(), m);
            me->obj = std::move(e);
            me->name = m.text;
            me->lower = m.lower;
            if (accept(Tok::LParen)) {
                me->args = parseArgs();
                me->hasArgs = true;
            }
            if (!me->hasArgs && accept(Tok::LBracket)) {
                me->indexes = parseIndexes();
                me->hasIndexes = true;
            }
            e = std::move(me);
        } else if (t.kind == Tok::LBracket) {
            next();
            auto el = std::make_unique<ElementE>();
            el->base = std::move(e);
            el->indexes = parseIndexes();
            std::unique_ptr<IndexE> ix;
            if (ElementRead::fits(*el)) {
                el->read.bind(*el);
                ix = std::move(el);
            } else {
                ix = std::make_unique<IndexE>();
                ix->base = std::move(el->base);
                ix->indexes = std::move(el->indexes);
            }
            at(ix.get(), t);
            const VarType* bt = ix->base->stype;
            // The element type after these indexes, so a record element's fields resolve.
            for (std::size_t k = 0; bt && k < ix->indexes.size();) {
                if (bt->code != TypeCode::Array || !bt->array) {
                    bt = nullptr;
                    break;
                }
                const std::size_t dims = std::max<std::size_t>(1, bt->array->bounds.size());
                const std::size_t take = std::min(dims, ix->indexes.size() - k);
                k += take;
                if (take < dims) {
                    bt = nullptr;
                    break;
                } // a partly indexed static array
                bt = bt->array->elementType.get();
            }
            ix->stype = bt;
            e = std::move(ix);
        } else if (t.kind == Tok::Caret) {
            next();
        } else {
            break;
        }
    }
    return e;
}

} // namespace qarn::script::detail
