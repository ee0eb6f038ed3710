// The compiler: one pass over the tokens building the slot-resolved tree; routine names are
// collected first so routines may be called before they are written.
#pragma once

#include "platform/script/script_lexer.h"
#include "platform/script/script_nodes.h"

namespace qarn::script::detail {

class Compiler {
public:
    Compiler(TatPascalScripter& engine, const QString& source);
    // Throws CompileProblem.
    std::unique_ptr<Program> compile();
    // The library names of the uses clauses in a source (none when it cannot be read).
    static QStringList UsedLibraries(const QString& source);

private:
    struct Scope {
        QHash<QString, int> names;
        QHash<QString, VarType> types;
        QHash<QString, Value> consts;
        QHash<QString, Routine*> routines; // routines declared inside this one
        QHash<QString, VarType> typeNames; // types declared here
        Scope* parent = nullptr;           // the enclosing routine's scope
        Routine* routine = nullptr;
        int level = 0;
        // Whether this routine already declares the name (as anything): one name, one meaning.
        bool declares(const QString& lower) const
        {
            return names.contains(lower) || consts.contains(lower) || routines.contains(lower) || typeNames.contains(lower);
        }
    };
    struct Fixup {
        CallScriptE* call;
        int line, col;
    };

    const Token& peek(int ahead = 0) const;
    const Token& next();
    bool accept(Tok t);
    const Token& expect(Tok t);
    [[noreturn]] void fail(const QString& msg, const Token& at) const;
    [[noreturn]] void failExpected(const QString& what, const Token& at) const;
    QString identName(const Token& t) const;

    void prescanRoutines();
    void parseUses();
    void parseVarSection(bool global);
    void parseConstSection(bool global);
    void parseRoutine(bool isFunction);
    void parseTypeSection(bool global);
    VarType parseTypeDefinition(const Token& name);
    VarType parseOrdinalRange(const Token& at);
    void declareConstant(const Token& name, const Value& v, bool global);
    const VarType* findTypeName(const QString& lower) const;
    bool scriptDeclared(const QString& lower) const;
    bool globalDeclared(const QString& lower) const;
    const VarType* keep(const VarType& t);
    VarType parseType();
    Value parseInitialValue(const VarType& t);
    void checkStaticSize(const VarType& t, const Token& at) const;
    static const VarType* builtinOrdinalType(const QString& lower);
    static bool storesWide(const Expr& e);
    Value constantValue(ExprP e, const Token& at);
    Value coerceConstant(const VarType& t, const Value& v, const Token& at);
    int declareGlobal(const QString& name, const VarType& t, bool isConst, const Value& init, const Token& at);
    int allocTemp(const VarType& t = {});

    StmtP parseStatement();
    std::vector<StmtP> parseStatementList(std::initializer_list<Tok> terminators);
    StmtP parseCompound();
    StmtP parseIf();
    StmtP parseWhile();
    StmtP parseRepeat();
    StmtP parseFor();
    StmtP parseCase();
    StmtP parseTry();
    StmtP parseWith();
    StmtP parseIdentStatement();

    template <BinOp OP> ExprP binary(ExprP l, ExprP r, const Token& t, int setOp);
    ExprP parseExpr();
    ExprP parseSimple();
    ExprP parseTerm();
    ExprP parseFactor();
    ExprP parseDesignator();
    ExprP parsePostfix(ExprP base);
    std::vector<ExprP> parseArgs();          // after '(' is seen
    std::vector<ExprP> parseIndexes();       // after '[' is seen
    std::unique_ptr<SetE> parseSetLiteral(); // after '[' is seen
    ExprP resolveStatic(const Token& t, bool allowImplicit, bool* isVariableOrRoutine);
    ExprP hostCall(const TatMethod& m, const Token& at);
    template <class N> N* at(N* n, const Token& t)
    {
        n->line = t.line;
        n->col = t.col;
        return n;
    }

    TatPascalScripter& eng_;
    std::vector<Token> toks_;
    std::size_t pos_ = 0;
    std::unique_ptr<Program> prog_;
    Routine* cur_ = nullptr;
    Scope* scope_ = nullptr;
    std::vector<int> withSlots_;
    int loopDepth_ = 0;
    int nesting_ = 0; // parser recursion, bounded so hostile input cannot exhaust the stack
    int chain_ = 0;   // operators of the chains being parsed around this point
    void enterNesting(const QString& what);
    std::vector<Fixup> fixups_;
    QHash<QString, VarType> globalTypes_;
};

} // namespace qarn::script::detail
