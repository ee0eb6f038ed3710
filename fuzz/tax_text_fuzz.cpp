// Tax-table text sources: parsing never crashes; every fault is an error naming the line.
#include "core/errors.h"
#include "fuzz_support.h"
#include "tax/store/tax_table_source.h"

#include <QString>

using namespace qarn;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(fuzz::Bytes(data, size));
    try {
        tax::ParseTaxTableSource(text, QStringLiteral("fuzz.txt"));
    } catch (const core::EQARNError&) {}
    try {
        tax::ParseTaxDataSource(text, QStringLiteral("fuzz.txt"));
    } catch (const core::EQARNError&) {}
    return 0;
}
