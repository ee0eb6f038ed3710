// qarn-script: compiles and runs one script file with the engine's limits and the program's
// libraries, and prints its result or its script error, so any script can be tried from a shell.
//
//   qarn-script FILE [--kind N] [--timeout SECONDS] [--run ROUTINE]
//
// Without --kind the platform libraries are attached (System, SysUtils, DateUtils, Math,
// StrUtils); with it, the default libraries of that script kind (0 plan, 1 tax table, 2 prompt
// form), with undeclared variables refused for kinds 0 and 1. The main block runs, or ROUTINE when
// given (a function's result is printed). Exit 0 when the script ran, 1 on its compile or run-time
// error, 2 on a usage or file error; never a signal.
#include "core/reporter.h"
#include "engine/bindings/engine_script_libraries.h"
#include "plans/plan_script_libraries.h"
#include "platform/script/platform_libraries.h"
#include "platform/script/script_engine.h"
#include "scripting/scripted_functions.h"
#include "scripting/tms_scripted_units.h"
#include "tax/tax_script_holder.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

using namespace qarn;
using namespace qarn::script;

namespace {

void out(const QString& text) { std::fputs((text + QLatin1Char('\n')).toUtf8().constData(), stdout); }
void err(const QString& text) { std::fputs((text + QLatin1Char('\n')).toUtf8().constData(), stderr); }

// Messages a script shows (ShowMessage, MessageDlg) go to the terminal.
class PrintingReporter : public core::Reporter {
public:
    void report(const core::ReportedMessage& m) override { out(m.title.isEmpty() ? m.text : m.title + QStringLiteral(": ") + m.text); }
};

int usage()
{
    err(QStringLiteral("usage: qarn-script FILE [--kind N] [--timeout SECONDS] [--run ROUTINE]"));
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString file, routine;
    int kind = -1;
    double timeout = -1;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        bool ok = true;
        if (a == QLatin1String("--kind") && i + 1 < args.size())
            kind = args[++i].toInt(&ok);
        else if (a == QLatin1String("--timeout") && i + 1 < args.size())
            timeout = args[++i].toDouble(&ok);
        else if (a == QLatin1String("--run") && i + 1 < args.size())
            routine = args[++i];
        else if (a.startsWith(QLatin1String("--")) || !file.isEmpty())
            return usage();
        else
            file = a;
        if (!ok)
            return usage();
    }
    if (file.isEmpty())
        return usage();
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        err(QStringLiteral("cannot read %1: %2").arg(file, f.errorString()));
        return 2;
    }
    const QString source = QString::fromUtf8(f.readAll());

    PrintingReporter reporter;
    core::setReporter(&reporter);
    scripting::SetPensionLogCallback([](const QString& m) { err(QStringLiteral("debug: ") + m); });
    scripting::SetTaxLogCallback([](const QString& m) { err(QStringLiteral("tax debug: ") + m); });
    // The same libraries the program registers at start-up, so a plan script that names the plan
    // model's or the engine's classes compiles here as it does in the program.
    scripting::RegisterScriptLibraries();
    tax::RegisterTaxCalcClassLibrary();
    plans::RegisterPlanScriptLibraries();
    engine::bindings::RegisterEngineScriptLibraries();

    TatPascalScripter engine;
    if (timeout >= 0)
        engine.TimeoutMs = static_cast<int>(timeout * 1000);
    if (kind >= 0) {
        engine.OptionExplicit = kind == scripting::skPensionPlan || kind == scripting::skTaxTable;
        scripting::AddScriptLibraries(engine, kind);
    } else {
        for (const char* lib : {"SysUtils", "DateUtils", "Math", "StrUtils"})
            engine.AddLibrary(TatLibraryList::Instance().Find(QString::fromLatin1(lib)));
    }
    engine.SetSourceCode(source);
    auto report = [&](TatPascalScripter&, QString& msg, int line, int col, bool& show) {
        err(QStringLiteral("%1:%2:%3: %4").arg(file).arg(line).arg(col).arg(msg));
        show = false;
    };
    engine.OnCompileError = report;
    engine.OnRuntimeError = report;
    try {
        engine.Compile();
        if (!routine.isEmpty()) {
            const Value result = engine.ExecuteSubroutine(routine);
            if (!result.isEmpty())
                out(result.isArray() ? QStringLiteral("(array)") : result.toString());
        } else {
            engine.Execute();
        }
    } catch (const EScriptAbort&) {
        return 1;
    } catch (const core::EQARNError& e) {
        err(e.message());
        return 1;
    } catch (const std::exception& e) {
        err(QString::fromUtf8(e.what()));
        return 1;
    }
    return 0;
}
