// Plan text from outside (custom plans, plan data): reading its prompts, questions, groups, lookup
// tables and includes never crashes, and no count in the text makes it size anything large.
#include "core/errors.h"
#include "core/mem_ini.h"
#include "fuzz_support.h"
#include "scripting/custom_calc_lookup_table.h"
#include "scripting/prompt_custom_define.h"
#include "scripting/script_includes.h"

#include <QString>

using namespace qarn;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    core::MemIni ini;
    ini.SetText(QString::fromUtf8(fuzz::Bytes(data, size)));
    try {
        scripting::TCustomPromptDefMgr prompts;
        prompts.StorageSection = QStringLiteral("CustomPrompts2");
        prompts.LoadFromINIFile(ini);
    } catch (const core::EQARNError&) {}
    try {
        scripting::TCustomCalcLookupTables tables;
        tables.LoadFromINI(ini, QStringLiteral("CustomCalcLookupTables"));
    } catch (const core::EQARNError&) {}
    try {
        scripting::TCustomCalctIncludces includes(QStringLiteral("CustomCalcIncludes"));
        includes.LoadFromINIFile(ini);
        QString script = QStringLiteral("begin\r\n{#Rates}\r\nend.");
        includes.ParseScript(script, nullptr);
    } catch (const core::EQARNError&) {}
    return 0;
}
