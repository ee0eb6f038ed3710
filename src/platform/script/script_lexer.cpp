// Tokeniser of the script language: comments in braces, (* *) and //, strings with '' and #nn.
#include "platform/script/script_lexer.h"

#include <QHash>

namespace qarn::script::detail {

static const QHash<QString, Tok>& keywords()
{
    static const QHash<QString, Tok> k{
        {"and", Tok::KAnd},         {"array", Tok::KArray},
        {"begin", Tok::KBegin},     {"case", Tok::KCase},
        {"const", Tok::KConst},     {"div", Tok::KDiv},
        {"do", Tok::KDo},           {"downto", Tok::KDownto},
        {"else", Tok::KElse},       {"end", Tok::KEnd},
        {"except", Tok::KExcept},   {"finally", Tok::KFinally},
        {"for", Tok::KFor},         {"function", Tok::KFunction},
        {"if", Tok::KIf},           {"in", Tok::KIn},
        {"is", Tok::KIs},           {"mod", Tok::KMod},
        {"nil", Tok::KNil},         {"not", Tok::KNot},
        {"of", Tok::KOf},           {"or", Tok::KOr},
        {"out", Tok::KOut},         {"procedure", Tok::KProcedure},
        {"program", Tok::KProgram}, {"raise", Tok::KRaise},
        {"repeat", Tok::KRepeat},   {"shl", Tok::KShl},
        {"shr", Tok::KShr},         {"then", Tok::KThen},
        {"to", Tok::KTo},           {"try", Tok::KTry},
        {"type", Tok::KType},       {"until", Tok::KUntil},
        {"uses", Tok::KUses},       {"var", Tok::KVar},
        {"while", Tok::KWhile},     {"with", Tok::KWith},
        {"xor", Tok::KXor},         {"as", Tok::KAs},
        {"on", Tok::KOn},
    };
    return k;
}

QString TokenText(Tok t)
{
    switch (t) {
    case Tok::End: return QStringLiteral("end of script");
    case Tok::Ident: return QStringLiteral("identifier");
    case Tok::Int:
    case Tok::Float: return QStringLiteral("number");
    case Tok::String: return QStringLiteral("string");
    case Tok::Plus: return "+";
    case Tok::Minus: return "-";
    case Tok::Star: return "*";
    case Tok::Slash: return "/";
    case Tok::Eq: return "=";
    case Tok::Ne: return "<>";
    case Tok::Lt: return "<";
    case Tok::Gt: return ">";
    case Tok::Le: return "<=";
    case Tok::Ge: return ">=";
    case Tok::Assign: return ":=";
    case Tok::Dot: return ".";
    case Tok::DotDot: return "..";
    case Tok::Comma: return ",";
    case Tok::Semi: return ";";
    case Tok::Colon: return ":";
    case Tok::LParen: return "(";
    case Tok::RParen: return ")";
    case Tok::LBracket: return "[";
    case Tok::RBracket: return "]";
    case Tok::Caret: return "^";
    case Tok::At: return "@";
    default: break;
    }
    for (auto it = keywords().begin(); it != keywords().end(); ++it)
        if (it.value() == t)
            return it.key();
    return {};
}

std::vector<Token> Tokenize(const QString& src)
{
    std::vector<Token> out;
    int i = 0, n = src.size(), line = 1, lineStart = 0;
    auto col = [&](int p) { return p - lineStart + 1; };
    auto newline = [&](int p) {
        ++line;
        lineStart = p + 1;
    };
    while (true) {
        // whitespace and comments
        while (i < n) {
            QChar c = src[i];
            if (c == '\n' || (c == '\r' && (i + 1 >= n || src[i + 1] != '\n'))) {
                newline(i);
                ++i;
            } else if (c.isSpace())
                ++i;
            else if (c == '{') {
                int sl = line, sc = col(i);
                while (i < n && src[i] != '}') {
                    if (src[i] == '\n')
                        newline(i);
                    ++i;
                }
                if (i >= n)
                    throw CompileProblem{QStringLiteral("Unterminated comment"), sl, sc};
                ++i;
            } else if (c == '(' && i + 1 < n && src[i + 1] == '*') {
                int sl = line, sc = col(i);
                i += 2;
                while (i + 1 < n && !(src[i] == '*' && src[i + 1] == ')')) {
                    if (src[i] == '\n')
                        newline(i);
                    ++i;
                }
                if (i + 1 >= n)
                    throw CompileProblem{QStringLiteral("Unterminated comment"), sl, sc};
                i += 2;
            } else if (c == '/' && i + 1 < n && src[i + 1] == '/') {
                while (i < n && src[i] != '\n')
                    ++i;
            } else
                break;
        }
        Token t;
        t.line = line;
        t.col = col(i);
        if (i >= n) {
            t.kind = Tok::End;
            out.push_back(t);
            return out;
        }
        QChar c = src[i];
        if (c.isLetter() || c == '_') {
            int s = i;
            while (i < n && (src[i].isLetterOrNumber() || src[i] == '_'))
                ++i;
            t.text = src.mid(s, i - s);
            t.lower = t.text.toLower();
            auto k = keywords().constFind(t.lower);
            t.kind = k == keywords().constEnd() ? Tok::Ident : k.value();
        } else if (c.isDigit() || (c == '$' && i + 1 < n && QString("0123456789abcdefABCDEF").contains(src[i + 1]))) {
            int s = i;
            if (c == '$') {
                ++i;
                while (i < n && QString("0123456789abcdefABCDEF").contains(src[i]))
                    ++i;
                t.kind = Tok::Int;
                t.i = src.mid(s + 1, i - s - 1).toLongLong(nullptr, 16);
            } else {
                while (i < n && src[i].isDigit())
                    ++i;
                bool isFloat = false;
                if (i + 1 < n && src[i] == '.' && src[i + 1].isDigit()) {
                    isFloat = true;
                    ++i;
                    while (i < n && src[i].isDigit())
                        ++i;
                }
                if (i < n && (src[i] == 'e' || src[i] == 'E')) {
                    int j = i + 1;
                    if (j < n && (src[j] == '+' || src[j] == '-'))
                        ++j;
                    if (j < n && src[j].isDigit()) {
                        isFloat = true;
                        i = j;
                        while (i < n && src[i].isDigit())
                            ++i;
                    }
                }
                QString num = src.mid(s, i - s);
                if (isFloat) {
                    t.kind = Tok::Float;
                    t.d = num.toDouble();
                } else {
                    bool ok = false;
                    t.i = num.toLongLong(&ok);
                    if (ok)
                        t.kind = Tok::Int;
                    else {
                        t.kind = Tok::Float;
                        t.d = num.toDouble();
                    }
                }
            }
        } else if (c == '\'' || c == '#') {
            t.kind = Tok::String;
            while (i < n && (src[i] == '\'' || src[i] == '#')) {
                if (src[i] == '\'') {
                    ++i;
                    while (true) {
                        if (i >= n || src[i] == '\n')
                            throw CompileProblem{QStringLiteral("Unterminated string"), t.line, t.col};
                        if (src[i] == '\'') {
                            if (i + 1 < n && src[i + 1] == '\'') {
                                t.text += '\'';
                                i += 2;
                                continue;
                            }
                            ++i;
                            break;
                        }
                        t.text += src[i++];
                    }
                } else {
                    ++i;
                    int s = i;
                    bool hex = i < n && src[i] == '$';
                    if (hex)
                        ++i, ++s;
                    while (i < n && (hex ? QString("0123456789abcdefABCDEF").contains(src[i]) : src[i].isDigit()))
                        ++i;
                    if (i == s)
                        throw CompileProblem{QStringLiteral("Invalid character code"), t.line, t.col};
                    t.text += QChar(static_cast<char16_t>(src.mid(s, i - s).toInt(nullptr, hex ? 16 : 10)));
                }
            }
        } else {
            auto two = [&](char a, char b) { return src[i] == a && i + 1 < n && src[i + 1] == b; };
            if (two(':', '=')) {
                t.kind = Tok::Assign;
                i += 2;
            } else if (two('<', '>')) {
                t.kind = Tok::Ne;
                i += 2;
            } else if (two('<', '=')) {
                t.kind = Tok::Le;
                i += 2;
            } else if (two('>', '=')) {
                t.kind = Tok::Ge;
                i += 2;
            } else if (two('.', '.')) {
                t.kind = Tok::DotDot;
                i += 2;
            } else {
                switch (c.unicode()) {
                case '+': t.kind = Tok::Plus; break;
                case '-': t.kind = Tok::Minus; break;
                case '*': t.kind = Tok::Star; break;
                case '/': t.kind = Tok::Slash; break;
                case '=': t.kind = Tok::Eq; break;
                case '<': t.kind = Tok::Lt; break;
                case '>': t.kind = Tok::Gt; break;
                case '.': t.kind = Tok::Dot; break;
                case ',': t.kind = Tok::Comma; break;
                case ';': t.kind = Tok::Semi; break;
                case ':': t.kind = Tok::Colon; break;
                case '(': t.kind = Tok::LParen; break;
                case ')': t.kind = Tok::RParen; break;
                case '[': t.kind = Tok::LBracket; break;
                case ']': t.kind = Tok::RBracket; break;
                case '^': t.kind = Tok::Caret; break;
                case '@': t.kind = Tok::At; break;
                default: throw CompileProblem{QStringLiteral("Illegal character '%1'").arg(c), t.line, t.col};
                }
                ++i;
            }
        }
        out.push_back(std::move(t));
    }
}

} // namespace qarn::script::detail
