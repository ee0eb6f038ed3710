// A library's script surface checked by name: every class, method, property and constant of a
// table becomes a one-line script run against a real object, so a missing or misnamed binding
// fails under its own name. Table lines: library|class|kind|name|argument text|result, where
// kind is class, const, gprop, gfunc, cmethod, method, prop, rwprop or iprop (index text in the
// argument column) and result is the expected value of a constant, or the result's class.
#pragma once

#include "platform/script/script_engine.h"

#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace qarn::testsupport {

struct SurfaceRow {
    QString library, cls, kind, name, args, result;
    QString label() const { return (cls.isEmpty() ? library : cls) + QLatin1Char('.') + name; }
};

inline std::vector<SurfaceRow> ParseSurface(const char* table)
{
    std::vector<SurfaceRow> rows;
    for (const QString& raw : QString::fromUtf8(table).split(QLatin1Char('\n'))) {
        // The expected value keeps its spaces; texts may begin or end with one.
        const QString line = QString(raw).remove(QLatin1Char('\r'));
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#')))
            continue;
        QStringList f = line.split(QLatin1Char('|'));
        while (f.size() < 6)
            f << QString();
        const QString result = f.mid(5).join(QLatin1Char('|'));
        rows.push_back({f[0].trimmed(), f[1].trimmed(), f[2].trimmed(), f[3].trimmed(), f[4].trimmed(), result});
    }
    return rows;
}

// Objects kept alive for the duration of one check.
using SurfaceKeep = std::vector<std::shared_ptr<void>>;
// A fresh real object of a class, handed to the engine.
using SurfaceFixture = std::function<script::Value(script::TatPascalScripter&, SurfaceKeep&)>;

template <class T, class... A> script::Value KeepNew(script::TatPascalScripter& e, SurfaceKeep& keep, A&&... args)
{
    auto p = std::make_shared<T>(std::forward<A>(args)...);
    keep.push_back(p);
    return e.ObjectValue(p.get());
}

class SurfaceCheck {
public:
    explicit SurfaceCheck(script::TatPascalScripter& engine) : engine_(engine)
    {
        engine_.OptionExplicit = true;
        engine_.OnCompileError = [this](script::TatPascalScripter&, QString& m, int, int, bool&) { error_ = m; };
        engine_.OnRuntimeError = [this](script::TatPascalScripter&, QString& m, int, int, bool&) { error_ = m; };
    }

    std::map<QString, SurfaceFixture> fixtures;

    // The failures, one per row that does not work as its table line says.
    QStringList Run(const std::vector<SurfaceRow>& rows)
    {
        QStringList failures;
        for (const SurfaceRow& r : rows) {
            const QString why = check(r);
            if (!why.isEmpty())
                failures << r.label() + QStringLiteral(": ") + why;
        }
        return failures;
    }

private:
    QString literalFor(const QString& type)
    {
        const QString t = type.toLower();
        if (t == QLatin1String("integer") || t == QLatin1String("word") || t == QLatin1String("byte") || t == QLatin1String("cardinal") ||
            t == QLatin1String("int64"))
            return QStringLiteral("1");
        if (t == QLatin1String("double") || t == QLatin1String("single") || t == QLatin1String("currency") ||
            t == QLatin1String("extended"))
            return QStringLiteral("1.5");
        if (t == QLatin1String("string"))
            return QStringLiteral("'A'");
        if (t == QLatin1String("boolean"))
            return QStringLiteral("False");
        if (t == QLatin1String("tdate") || t == QLatin1String("tdatetime"))
            return QStringLiteral("45000");
        if (t == QLatin1String("variant"))
            return QStringLiteral("1");
        auto f = fixtures.find(type);
        if (f != fixtures.end()) {
            const QString name = QStringLiteral("Arg%1").arg(++argCount_);
            engine_.AddObjectValue(name, f->second(engine_, keep_));
            return name;
        }
        if (engine_.FindClass(type))
            return QStringLiteral("nil");
        return QStringLiteral("0"); // an enumeration or a set
    }

    QString argList(const QString& text)
    {
        if (text.isEmpty())
            return {};
        QStringList out;
        for (const QString& part : text.split(QLatin1Char(';'))) {
            QString decl = part.section(QLatin1Char('='), 0, 0).trimmed();
            const QString type = decl.section(QLatin1Char(':'), 1).trimmed();
            out << literalFor(type);
        }
        return out.join(QStringLiteral(", "));
    }

    QString check(const SurfaceRow& r)
    {
        keep_.clear();
        argCount_ = 0;
        error_.clear();
        QString line;
        QString decl;
        if (r.kind == QLatin1String("class")) {
            decl = QStringLiteral("var x: %1;\n").arg(r.name);
            line = QStringLiteral("x := nil; Result := 0;");
        }
        const QString args = argList(r.args);
        const QString call = args.isEmpty() ? QString() : QStringLiteral("(%1)").arg(args);
        if (!decl.isEmpty()) {
        } else if (r.kind == QLatin1String("const") || r.kind == QLatin1String("gprop"))
            line = QStringLiteral("Result := %1;").arg(r.name);
        else if (r.kind == QLatin1String("gfunc"))
            line = QStringLiteral("Result := %1%2;").arg(r.name, call);
        else {
            if (r.kind != QLatin1String("cmethod")) {
                auto f = fixtures.find(r.cls);
                if (f == fixtures.end())
                    return QStringLiteral("no object of the class to run against");
                engine_.AddObjectValue(QStringLiteral("Obj"), f->second(engine_, keep_));
            }
            const QString target = r.kind == QLatin1String("cmethod") ? r.cls : QStringLiteral("Obj");
            if (r.kind == QLatin1String("cmethod") || r.kind == QLatin1String("method"))
                line = r.result.isEmpty() ? QStringLiteral("%1.%2%3;").arg(target, r.name, call)
                                          : QStringLiteral("Result := %1.%2%3;").arg(target, r.name, call);
            else if (r.kind == QLatin1String("iprop"))
                line = QStringLiteral("Result := Obj.%1[%2];").arg(r.name, args);
            else if (r.kind == QLatin1String("rwprop"))
                line = QStringLiteral("Obj.%1 := Obj.%1; Result := Obj.%1;").arg(r.name);
            else
                line = QStringLiteral("Result := Obj.%1;").arg(r.name);
        }
        engine_.SetSourceCode(QStringLiteral("function Run: variant;\n%1begin\n  %2\nend;").arg(decl, line));
        script::Value v;
        try {
            v = engine_.ExecuteSubroutine(QStringLiteral("Run"));
        } catch (const script::EScriptError& e) {
            const QString m = error_.isEmpty() ? e.message() : error_;
            // A model refusing the made-up arguments is the member working; the engine not
            // knowing the member is the failure looked for.
            if (e.isCompileError() || m.contains(QLatin1String("Unknown"), Qt::CaseInsensitive) ||
                m.contains(QLatin1String("not found"), Qt::CaseInsensitive) ||
                m.contains(QLatin1String("Undeclared"), Qt::CaseInsensitive) ||
                m.contains(QLatin1String("parameters"), Qt::CaseInsensitive) || m.contains(QLatin1String("read-only"), Qt::CaseInsensitive))
                return QStringLiteral("%1 [%2]").arg(m, line);
            return {};
        }
        if (r.kind == QLatin1String("const") && !r.result.isEmpty() && v.toString() != r.result)
            return QStringLiteral("reads %1, expected %2").arg(v.toString(), r.result);
        if (r.result.startsWith(QLatin1Char('T')) && r.kind != QLatin1String("const") && engine_.FindClass(r.result) && !v.isObject() &&
            !v.isEmpty())
            return QStringLiteral("answers %1, not an object").arg(v.toString());
        return {};
    }

    script::TatPascalScripter& engine_;
    SurfaceKeep keep_;
    int argCount_ = 0;
    QString error_;
};

} // namespace qarn::testsupport
