// Binding expressions: a recursive-descent parser into a small tree, and its evaluation.
#include "platform/report/report_expression.h"

#include "platform/report/data_pipeline.h"
#include "platform/report/report.h"
#include "platform/report/report_generator.h"
#include "platform/report/report_language.h"

#include <vector>

namespace qarn::report {

namespace {

// Deeper nesting than any template needs; it keeps hostile text from exhausting the stack.
constexpr int kMaxDepth = 64;

enum class Op { Or, And, Not, Eq, Ne, Lt, Le, Gt, Ge, Add, Sub, Mul, Div, Neg };

} // namespace

struct ReportExpression::Node {
    enum class Kind { Literal, Name, Member, Call, Unary, Binary } kind = Kind::Literal;
    core::Variant literal;
    QString name, member;
    Op op = Op::Add;
    std::vector<std::unique_ptr<Node>> args; // call arguments, or the operands
};

namespace {

using Node = ReportExpression::Node;

class Parser {
public:
    explicit Parser(const QString& text) : s_(text) {}

    std::unique_ptr<Node> parse()
    {
        skipBlanks();
        if (pos_ >= s_.size())
            fail(QStringLiteral("an empty expression"));
        auto node = orExpr();
        skipBlanks();
        if (pos_ < s_.size())
            fail(QStringLiteral("unexpected \"%1\"").arg(s_.mid(pos_, 12)));
        return node;
    }

private:
    [[noreturn]] void fail(const QString& what) const
    {
        throw EReportExpressionError(QStringLiteral("Error in the expression \"%1\" at character %2: %3.").arg(s_).arg(pos_ + 1).arg(what));
    }

    void skipBlanks()
    {
        while (pos_ < s_.size() && s_[pos_].isSpace())
            ++pos_;
    }

    bool word(const char* keyword)
    {
        skipBlanks();
        const QLatin1String k(keyword);
        if (s_.mid(pos_, k.size()).compare(k, Qt::CaseInsensitive) != 0)
            return false;
        const qsizetype end = pos_ + k.size();
        if (end < s_.size() && (s_[end].isLetterOrNumber() || s_[end] == QLatin1Char('_')))
            return false;
        pos_ = end;
        return true;
    }

    bool symbol(const char* text)
    {
        skipBlanks();
        const QLatin1String t(text);
        if (s_.mid(pos_, t.size()) != t)
            return false;
        pos_ += t.size();
        return true;
    }

    struct DepthGuard {
        explicit DepthGuard(Parser& p) : p_(p)
        {
            if (++p_.depth_ > kMaxDepth)
                p_.fail(QStringLiteral("the expression is nested too deeply"));
        }
        ~DepthGuard() { --p_.depth_; }
        Parser& p_;
    };

    static std::unique_ptr<Node> binary(Op op, std::unique_ptr<Node> l, std::unique_ptr<Node> r)
    {
        auto n = std::make_unique<Node>();
        n->kind = Node::Kind::Binary;
        n->op = op;
        n->args.push_back(std::move(l));
        n->args.push_back(std::move(r));
        return n;
    }

    static std::unique_ptr<Node> unary(Op op, std::unique_ptr<Node> operand)
    {
        auto n = std::make_unique<Node>();
        n->kind = Node::Kind::Unary;
        n->op = op;
        n->args.push_back(std::move(operand));
        return n;
    }

    std::unique_ptr<Node> orExpr()
    {
        DepthGuard guard(*this);
        auto left = andExpr();
        while (word("or"))
            left = binary(Op::Or, std::move(left), andExpr());
        return left;
    }

    std::unique_ptr<Node> andExpr()
    {
        auto left = notExpr();
        while (word("and"))
            left = binary(Op::And, std::move(left), notExpr());
        return left;
    }

    std::unique_ptr<Node> notExpr()
    {
        DepthGuard guard(*this);
        if (word("not"))
            return unary(Op::Not, notExpr());
        return comparison();
    }

    std::unique_ptr<Node> comparison()
    {
        auto left = additive();
        static const std::pair<const char*, Op> ops[] = {{"<>", Op::Ne}, {"<=", Op::Le}, {">=", Op::Ge},
                                                         {"=", Op::Eq},  {"<", Op::Lt},  {">", Op::Gt}};
        for (const auto& [text, op] : ops)
            if (symbol(text))
                return binary(op, std::move(left), additive());
        return left;
    }

    std::unique_ptr<Node> additive()
    {
        auto left = multiplicative();
        for (;;) {
            if (symbol("+"))
                left = binary(Op::Add, std::move(left), multiplicative());
            else if (symbol("-"))
                left = binary(Op::Sub, std::move(left), multiplicative());
            else
                return left;
        }
    }

    std::unique_ptr<Node> multiplicative()
    {
        auto left = negation();
        for (;;) {
            if (symbol("*"))
                left = binary(Op::Mul, std::move(left), negation());
            else if (symbol("/"))
                left = binary(Op::Div, std::move(left), negation());
            else
                return left;
        }
    }

    std::unique_ptr<Node> negation()
    {
        DepthGuard guard(*this);
        if (symbol("-"))
            return unary(Op::Neg, negation());
        return primary();
    }

    QString identifier()
    {
        skipBlanks();
        const qsizetype start = pos_;
        while (pos_ < s_.size() && (s_[pos_].isLetterOrNumber() || s_[pos_] == QLatin1Char('_')))
            ++pos_;
        if (pos_ == start || s_[start].isDigit())
            fail(QStringLiteral("a name was expected"));
        return s_.mid(start, pos_ - start);
    }

    std::unique_ptr<Node> primary()
    {
        skipBlanks();
        if (pos_ >= s_.size())
            fail(QStringLiteral("the expression ends too early"));
        auto node = std::make_unique<Node>();
        const QChar c = s_[pos_];
        if (symbol("(")) {
            node = orExpr();
            if (!symbol(")"))
                fail(QStringLiteral("\")\" was expected"));
            return node;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            node->literal = quoted(c);
            return node;
        }
        if (c == QLatin1Char('#')) {
            node->literal = characters();
            return node;
        }
        if (c.isDigit() || (c == QLatin1Char('.') && pos_ + 1 < s_.size() && s_[pos_ + 1].isDigit())) {
            node->literal = number();
            return node;
        }
        if (word("true")) {
            node->literal = true;
            return node;
        }
        if (word("false")) {
            node->literal = false;
            return node;
        }
        if (word("nil")) {
            node->literal = core::Variant::Null;
            return node;
        }
        node->name = identifier();
        if (symbol("(")) {
            node->kind = Node::Kind::Call;
            if (!symbol(")")) {
                do
                    node->args.push_back(orExpr());
                while (symbol(","));
                if (!symbol(")"))
                    fail(QStringLiteral("\")\" or \",\" was expected"));
            }
            return node;
        }
        if (symbol(".")) {
            node->kind = Node::Kind::Member;
            node->member = identifier();
            return node;
        }
        node->kind = Node::Kind::Name;
        return node;
    }

    // Pascal's character codes, one or more in a row: #13#10 is a line break.
    core::Variant characters()
    {
        QString text;
        while (pos_ < s_.size() && s_[pos_] == QLatin1Char('#')) {
            const qsizetype start = ++pos_;
            while (pos_ < s_.size() && s_[pos_].isDigit())
                ++pos_;
            bool ok = false;
            const int code = s_.mid(start, pos_ - start).toInt(&ok);
            if (!ok || code < 1 || code > 0xFFFF || QChar::isSurrogate(static_cast<char32_t>(code)))
                fail(QStringLiteral("a character code from 1 to 65535 was expected after \"#\""));
            text += QChar(static_cast<char16_t>(code));
        }
        return core::Variant(text);
    }

    core::Variant quoted(QChar quote)
    {
        ++pos_;
        QString text;
        for (;;) {
            if (pos_ >= s_.size())
                fail(QStringLiteral("the text is not closed"));
            const QChar c = s_[pos_++];
            if (c == quote) {
                if (pos_ < s_.size() && s_[pos_] == quote) {
                    text += quote; // a doubled quote stands for itself
                    ++pos_;
                    continue;
                }
                return text;
            }
            text += c;
        }
    }

    core::Variant number()
    {
        const qsizetype start = pos_;
        while (pos_ < s_.size() && s_[pos_].isDigit())
            ++pos_;
        bool fraction = false;
        if (pos_ < s_.size() && s_[pos_] == QLatin1Char('.')) {
            fraction = true;
            ++pos_;
            while (pos_ < s_.size() && s_[pos_].isDigit())
                ++pos_;
        }
        const QString digits = s_.mid(start, pos_ - start);
        if (!fraction) {
            bool ok = false;
            const qint64 value = digits.toLongLong(&ok);
            if (ok)
                return core::Variant(static_cast<std::int64_t>(value));
        }
        return core::Variant(digits.toDouble());
    }

    const QString& s_;
    qsizetype pos_ = 0;
    int depth_ = 0;
};

[[noreturn]] void evalError(const QString& text, const QString& what)
{
    throw EReportError(QStringLiteral("Error in the expression \"%1\": %2.").arg(text, what));
}

bool truthy(const core::Variant& v)
{
    if (v.isNull() || v.isEmpty())
        return false;
    try {
        return v.toBool();
    } catch (const core::EQARNError&) {
        return !v.toString().isEmpty();
    }
}

double numberOf(const core::Variant& v, const QString& text)
{
    if (v.isNull() || v.isEmpty())
        return 0.0;
    try {
        return v.toDouble();
    } catch (const core::EQARNError&) {
        evalError(text, QStringLiteral("\"%1\" is not a number").arg(v.toString()));
    }
}

int compareValues(const core::Variant& a, const core::Variant& b, const QString& text)
{
    const bool aNone = a.isNull() || a.isEmpty(), bNone = b.isNull() || b.isEmpty();
    if (aNone || bNone)
        return aNone == bNone ? 0 : (aNone ? -1 : 1);
    if (a.isNumeric() && b.isNumeric()) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return QString::compare(a.toString(), b.toString());
}

class Evaluator {
public:
    Evaluator(const QString& text, const ExpressionScope& scope) : text_(text), scope_(scope) {}

    ReportValue eval(const Node& n) const
    {
        switch (n.kind) {
        case Node::Kind::Literal: return n.literal;
        case Node::Kind::Name: return name(n.name);
        case Node::Kind::Member: return member(n.name, n.member);
        case Node::Kind::Call: {
            ReportParams params;
            for (const auto& a : n.args)
                params.push_back(eval(*a));
            if (n.name.compare(QLatin1String(PhraseCallName), Qt::CaseInsensitive) == 0 && !scope_.functions().Find(n.name))
                return phrase(params);
            return scope_.functions().Call(n.name, std::move(params));
        }
        case Node::Kind::Unary: {
            const ReportValue v = eval(*n.args[0]);
            if (n.op == Op::Not)
                return core::Variant(!IsTruthy(v));
            return core::Variant(-numberOf(value(v), text_));
        }
        case Node::Kind::Binary: return binary(n);
        }
        return {};
    }

private:
    ReportValue phrase(const ReportParams& params) const
    {
        if (params.size() != 3)
            evalError(text_, QStringLiteral("Phrase takes a book, a key and the designed text"));
        return core::Variant(ReportPhrase(value(params[0]).toString(), value(params[1]).toString(), value(params[2]).toString()));
    }

    const core::Variant& value(const ReportValue& v) const
    {
        if (v.isObject())
            evalError(text_, QStringLiteral("a report object cannot be used as a value"));
        return v.value();
    }

    ReportValue name(const QString& id) const
    {
        if (id.compare(QLatin1String("Report"), Qt::CaseInsensitive) == 0)
            return scope_.report();
        if (id.compare(QLatin1String("Band"), Qt::CaseInsensitive) == 0)
            return scope_.band();
        if (id.compare(QLatin1String("Self"), Qt::CaseInsensitive) == 0)
            return scope_.self();
        if (DataPipeline* p = scope_.findPipeline(id))
            return p;
        if (Report* r = scope_.report())
            if (ReportComponent* c = r->rootReport()->findUserObject(id))
                return c;
        if (DataPipeline* p = scope_.defaultPipeline(); p && p->hasField(id))
            return p->fieldValue(id);
        evalError(text_, QStringLiteral("unknown name \"%1\"").arg(id));
    }

    ReportValue member(const QString& owner, const QString& field) const
    {
        if (owner.compare(QLatin1String("Page"), Qt::CaseInsensitive) == 0) {
            core::Variant v;
            if (!scope_.pageValue(field, v))
                evalError(text_, QStringLiteral("unknown page value \"%1\"").arg(field));
            return v;
        }
        DataPipeline* p = scope_.findPipeline(owner);
        if (!p)
            evalError(text_, QStringLiteral("unknown pipeline \"%1\"").arg(owner));
        if (!p->hasField(field))
            evalError(text_, QStringLiteral("the pipeline \"%1\" has no field \"%2\"").arg(owner, field));
        return p->eof() ? core::Variant(core::Variant::Null) : p->fieldValue(field);
    }

    ReportValue binary(const Node& n) const
    {
        if (n.op == Op::And)
            return core::Variant(IsTruthy(eval(*n.args[0])) && IsTruthy(eval(*n.args[1])));
        if (n.op == Op::Or)
            return core::Variant(IsTruthy(eval(*n.args[0])) || IsTruthy(eval(*n.args[1])));
        const ReportValue lv = eval(*n.args[0]), rv = eval(*n.args[1]);
        if ((n.op == Op::Eq || n.op == Op::Ne) && lv.isObject() && rv.isObject())
            return core::Variant((lv.as<ReportComponent>() == rv.as<ReportComponent>()) == (n.op == Op::Eq));
        const core::Variant& l = value(lv);
        const core::Variant& r = value(rv);
        switch (n.op) {
        case Op::Eq: return core::Variant(compareValues(l, r, text_) == 0);
        case Op::Ne: return core::Variant(compareValues(l, r, text_) != 0);
        case Op::Lt: return core::Variant(compareValues(l, r, text_) < 0);
        case Op::Le: return core::Variant(compareValues(l, r, text_) <= 0);
        case Op::Gt: return core::Variant(compareValues(l, r, text_) > 0);
        case Op::Ge: return core::Variant(compareValues(l, r, text_) >= 0);
        case Op::Add:
            if (l.type() == core::VariantType::String || r.type() == core::VariantType::String)
                return core::Variant(l.toString() + r.toString());
            return core::Variant(numberOf(l, text_) + numberOf(r, text_));
        case Op::Sub: return core::Variant(numberOf(l, text_) - numberOf(r, text_));
        case Op::Mul: return core::Variant(numberOf(l, text_) * numberOf(r, text_));
        case Op::Div: {
            const double d = numberOf(r, text_);
            if (d == 0.0)
                evalError(text_, QStringLiteral("division by zero"));
            return core::Variant(numberOf(l, text_) / d);
        }
        default: return {};
        }
    }

    const QString& text_;
    const ExpressionScope& scope_;
};

} // namespace

ReportExpression::ReportExpression(QString text, std::unique_ptr<Node> root) : text_(std::move(text)), root_(std::move(root)) {}
ReportExpression::~ReportExpression() = default;

std::shared_ptr<const ReportExpression> ReportExpression::Parse(const QString& text)
{
    auto root = Parser(text).parse();
    return std::shared_ptr<const ReportExpression>(new ReportExpression(text, std::move(root)));
}

ReportValue ReportExpression::evaluate(const ExpressionScope& scope) const { return Evaluator(text_, scope).eval(*root_); }

bool IsTruthy(const ReportValue& value)
{
    if (value.isObject())
        return value.as<Report>() || value.as<ReportBand>() || value.as<ReportComponent>() || value.as<DataPipeline>() ||
               value.as<ReportFont>();
    return truthy(value.value());
}

} // namespace qarn::report
