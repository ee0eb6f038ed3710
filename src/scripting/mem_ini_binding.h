// The in-memory INI document as scripts know it, TMemINIFile: the plan model's load and save
// members take one. Scripts make their own; none is read from or written to a file.
#pragma once

#include "core/mem_ini.h"
#include "platform/script/script_engine.h"

namespace qarn::script {
// Scripts hold only the documents they made (the engine frees them); the model hands none out.
template <> struct HostLifetimeReported<core::MemIni> : std::true_type {};
} // namespace qarn::script

namespace qarn::scripting {

// Defines the class with its members once per engine; every library that names the class calls it.
script::TatClass& DefineMemIniClass(script::TatPascalScripter& s);

// The document a member was given; nil is refused as the model cannot take it.
core::MemIni& MemIniArg(script::TatVirtualMachine& vm, int i);

} // namespace qarn::scripting
