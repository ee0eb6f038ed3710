// Exceptions of the script engine: a run-time problem raised inside a run, the error that leaves
// Compile or a run, the silent abort, and the limits a script cannot catch.
#pragma once

#include "core/errors.h"

namespace qarn::script {

// A problem found while running (conversion, unknown member, a host refusal). The engine adds the
// position and routes it through its run-time error event. A script that handles it sees an
// exception object of the named script class (EConvertError, EDivByZero, ...; Exception when
// none is named), so `on E: EConvertError do` picks out what it expects.
class EScriptRuntime : public core::EQARNError {
public:
    explicit EScriptRuntime(const QString& message, const char* scriptClass = "Exception")
        : core::EQARNError(message), scriptClass_(scriptClass)
    {}
    const char* ScriptClass() const { return scriptClass_; }

private:
    const char* scriptClass_;
};

// A limit was reached (steps, time, memory, stack, call depth) or the run was cancelled. Scripts
// cannot catch it with try/except.
class EScriptLimit : public EScriptRuntime {
public:
    explicit EScriptLimit(const QString& message) : EScriptRuntime(message) {}
};

// What leaves Compile or a run after the error event left the show flag set.
class EScriptError : public core::EQARNError {
public:
    EScriptError(const QString& message, int line, int column, bool compileError)
        : core::EQARNError(message), line_(line), column_(column), compile_(compileError)
    {}
    int line() const { return line_; }
    int column() const { return column_; }
    bool isCompileError() const { return compile_; }

private:
    int line_;
    int column_;
    bool compile_;
};

// The silent abort: the error event cleared the show flag.
QARN_DECLARE_ERROR(EScriptAbort, core::EQARNError);

} // namespace qarn::script
