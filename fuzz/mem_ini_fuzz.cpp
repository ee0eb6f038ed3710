// INI text from outside: loading never crashes, and saving what was loaded is stable (a second
// load and save gives the same text).
#include "core/mem_ini.h"
#include "fuzz_support.h"

#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    qarn::core::MemIni first;
    first.SetText(QString::fromUtf8(qarn::fuzz::Bytes(data, size)));
    const QString saved = first.GetText();
    qarn::core::MemIni second;
    second.SetText(saved);
    qarn::fuzz::Require(second.GetText() == saved, "INI text changes on a second save");
    return 0;
}
