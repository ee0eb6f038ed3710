// Plan data containers from outside (/PensionFile): reading the directory, every plan, the
// templates, groups, states and constants never crashes; damage is reported as an error.
#include "core/errors.h"
#include "fuzz_support.h"
#include "plans/store/pension_stream_reader.h"

using namespace qarn;

namespace {

class BytesReader : public plans::TPensionStreamReader {
public:
    explicit BytesReader(const QByteArray& aBytes) { FBytes = aBytes; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    BytesReader reader(fuzz::Bytes(data, size));
    try {
        for (int id : reader.Directory())
            reader.ReadPension(id);
        reader.ReadPensionTemplates();
        reader.PlanMap();
        reader.DefaultPlans();
        reader.States();
        reader.PensionGroups();
        reader.ScriptConsts();
    } catch (const core::EQARNError&) {}
    return 0;
}
