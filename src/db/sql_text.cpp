// Named-parameter rewriting, script splitting and identifier checks.
#include "db/sql_text.h"

#include "db/db_errors.h"

#include <QRegularExpression>

namespace qarn::db {

namespace {

bool isIdentStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool isIdentChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }

// Advances i past a literal or comment starting at i; returns false when none starts there.
bool skipLiteralOrComment(const QString& s, int& i)
{
    const QChar c = s[i];
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
        int j = i + 1;
        while (j < s.size()) {
            if (s[j] == c) {
                if (j + 1 < s.size() && s[j + 1] == c) {
                    j += 2;
                    continue;
                }
                break;
            }
            ++j;
        }
        i = j + 1;
        return true;
    }
    if (c == QLatin1Char('-') && i + 1 < s.size() && s[i + 1] == QLatin1Char('-')) {
        int j = s.indexOf(QLatin1Char('\n'), i);
        i = j < 0 ? s.size() : j + 1;
        return true;
    }
    if (c == QLatin1Char('/') && i + 1 < s.size() && s[i + 1] == QLatin1Char('*')) {
        int j = s.indexOf(QLatin1String("*/"), i + 2);
        i = j < 0 ? s.size() : j + 2;
        return true;
    }
    return false;
}

bool isDataStatement(const QString& sql)
{
    static const QRegularExpression first(QStringLiteral("^\\s*(\\w+)(\\s+(\\w+))?"));
    const auto m = first.match(sql);
    if (!m.hasMatch())
        return false;
    const QString word = m.captured(1).toUpper();
    if (word == QLatin1String("EXECUTE"))
        return m.captured(3).toUpper() == QLatin1String("PROCEDURE");
    return word == QLatin1String("SELECT") || word == QLatin1String("INSERT") || word == QLatin1String("UPDATE") ||
           word == QLatin1String("DELETE") || word == QLatin1String("MERGE") || word == QLatin1String("WITH");
}

} // namespace

ParsedSQL ParseNamedParams(const QString& sql)
{
    ParsedSQL out;
    if (!isDataStatement(sql)) {
        out.sql = sql;
        return out;
    }
    out.sql.reserve(sql.size());
    int i = 0;
    while (i < sql.size()) {
        const int start = i;
        if (skipLiteralOrComment(sql, i)) {
            out.sql += QStringView(sql).mid(start, i - start);
            continue;
        }
        const QChar c = sql[i];
        if (c == QLatin1Char('?')) {
            out.paramNames << QString();
            out.sql += c;
            ++i;
            continue;
        }
        if (c == QLatin1Char(':') && i + 1 < sql.size() && isIdentStart(sql[i + 1]) && (i == 0 || !isIdentChar(sql[i - 1]))) {
            int j = i + 1;
            while (j < sql.size() && isIdentChar(sql[j]))
                ++j;
            out.paramNames << sql.mid(i + 1, j - i - 1);
            out.sql += QLatin1Char('?');
            i = j;
            continue;
        }
        out.sql += c;
        ++i;
    }
    return out;
}

QStringList SplitSQLScript(const QString& script)
{
    static const QRegularExpression setTerm(QStringLiteral("^\\s*SET\\s+TERM\\s+(\\S+)\\s*$"), QRegularExpression::CaseInsensitiveOption);
    QStringList statements;
    QString term = QStringLiteral(";");
    QString current;
    int i = 0;
    auto flush = [&]() {
        const QString stmt = current.trimmed();
        current.clear();
        if (stmt.isEmpty())
            return;
        const auto m = setTerm.match(stmt);
        if (m.hasMatch())
            term = m.captured(1);
        else
            statements << stmt;
    };
    while (i < script.size()) {
        const int start = i;
        if (skipLiteralOrComment(script, i)) {
            current += QStringView(script).mid(start, i - start);
            continue;
        }
        if (QStringView(script).mid(i).startsWith(term)) {
            i += term.size();
            flush();
            continue;
        }
        current += script[i];
        ++i;
    }
    flush();
    return statements;
}

bool IsSQLIdentifier(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,62}$"));
    return pattern.match(name).hasMatch();
}

const QString& CheckSQLIdentifier(const QString& name)
{
    if (!IsSQLIdentifier(name))
        throw EDBError(QStringLiteral("Invalid SQL identifier: \"%1\"").arg(name));
    return name;
}

} // namespace qarn::db
