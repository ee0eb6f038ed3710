// Tax-table containers from outside (/TaxTableFile): reading the directory, every table and the
// shared data never crashes; damage and out-of-range figures are reported as errors.
#include "core/errors.h"
#include "fuzz_support.h"
#include "tax/store/tax_table_reader.h"

using namespace qarn;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tax::TTaxTableStreamReader reader(fuzz::Bytes(data, size));
    try {
        for (std::int32_t id : reader.Directory())
            reader.ReadTaxTable(id);
        reader.TaxData();
    } catch (const core::EQARNError&) {}
    return 0;
}
