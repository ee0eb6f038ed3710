#include "scripting/mem_ini_binding.h"

#include "core/string_list.h"
#include "scripting/model_binding.h"

namespace qarn::scripting {

using namespace qarn::script;
using namespace qarn::script::bind;

script::TatClass& DefineMemIniClass(TatPascalScripter& s)
{
    using I = core::MemIni;
    TatClass& c = s.DefineClass<I>(QStringLiteral("TMemINIFile"));
    if (c.FindMethod(QStringLiteral("readstring")))
        return c;
    // No file name: a script's document lives in memory only.
    Constructor<I>(c);
    mb::Destroy(c);
    Method<&I::Clear>(c, "Clear");
    Method<&I::SectionExists>(c, "SectionExists", "Section: string");
    Method<&I::ValueExists>(c, "ValueExists", "Section: string; Ident: string");
    Method<&I::ReadString>(c, "ReadString", "Section: string; Ident: string; Default: string");
    Method<&I::WriteString>(c, "WriteString", "Section: string; Ident: string; Value: string");
    Method<&I::ReadInteger>(c, "ReadInteger", "Section: string; Ident: string; Default: integer");
    Method<&I::WriteInteger>(c, "WriteInteger", "Section: string; Ident: string; Value: integer");
    Method<&I::ReadBool>(c, "ReadBool", "Section: string; Ident: string; Default: boolean");
    Method<&I::WriteBool>(c, "WriteBool", "Section: string; Ident: string; Value: boolean");
    Method<&I::ReadFloat>(c, "ReadFloat", "Section: string; Ident: string; Default: double");
    Method<&I::WriteFloat>(c, "WriteFloat", "Section: string; Ident: string; Value: double");
    Method<&I::EraseSection>(c, "EraseSection", "Section: string");
    Method<&I::DeleteKey>(c, "DeleteKey", "Section: string; Ident: string");
    mb::Meth<I>(c, "GetStrings", "List: TStrings", [](I* ini, core::StringList* aList) { ini->GetStrings(mb::need(aList)); });
    mb::Meth<I>(c, "SetStrings", "List: TStrings", [](I* ini, core::StringList* aList) { ini->SetStrings(mb::need(aList)); });
    return c;
}

core::MemIni& MemIniArg(TatVirtualMachine& vm, int i)
{
    auto* ini = vm.Scripter().ObjectArg<core::MemIni>(vm.GetInputArg(i));
    if (!ini)
        throw EScriptRuntime(QStringLiteral("Access violation: the INI file object is nil"));
    return *ini;
}

} // namespace qarn::scripting
