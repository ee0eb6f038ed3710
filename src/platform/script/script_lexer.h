// Tokens of the Pascal-syntax script language; names are compared in lower case, positions are
// lines and columns of the source as given (includes already expanded).
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace qarn::script::detail {

enum class Tok {
    End,
    Ident,
    Int,
    Float,
    String,
    Plus,
    Minus,
    Star,
    Slash,
    Eq,
    Ne,
    Lt,
    Gt,
    Le,
    Ge,
    Assign,
    Dot,
    DotDot,
    Comma,
    Semi,
    Colon,
    LParen,
    RParen,
    LBracket,
    RBracket,
    Caret,
    At,
    // keywords
    KAnd,
    KArray,
    KBegin,
    KCase,
    KConst,
    KDiv,
    KDo,
    KDownto,
    KElse,
    KEnd,
    KExcept,
    KFinally,
    KFor,
    KFunction,
    KIf,
    KIn,
    KIs,
    KMod,
    KNil,
    KNot,
    KOf,
    KOr,
    KOut,
    KProcedure,
    KProgram,
    KRaise,
    KRepeat,
    KShl,
    KShr,
    KThen,
    KTo,
    KTry,
    KType,
    KUntil,
    KUses,
    KVar,
    KWhile,
    KWith,
    KXor,
    KAs,
    KOn,
};

struct Token {
    Tok kind = Tok::End;
    QString text;  // as written (identifiers) or the decoded string literal
    QString lower; // identifiers and keywords in lower case
    std::int64_t i = 0;
    double d = 0;
    int line = 1;
    int col = 1;
};

// Tokenises the whole source; throws CompileProblem on a bad character or unterminated text.
struct CompileProblem {
    QString message;
    int line;
    int col;
};

std::vector<Token> Tokenize(const QString& source);
QString TokenText(Tok t);

} // namespace qarn::script::detail
