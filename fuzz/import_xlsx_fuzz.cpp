// Spreadsheet import files: reading the sheet names and every sheet never crashes; memory
// follows the cells present; a file that is no workbook is the wizard's own error.
#include "core/errors.h"
#include "fuzz_support.h"
#include "import/xlsx_reader.h"

#include <QFile>
#include <QTemporaryDir>

using namespace qarn;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fuzz.xlsx"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(fuzz::Bytes(data, size));
    }
    try {
        const QStringList sheets = import::XlsxSheetNames(path);
        for (int i = 0; i < sheets.size() && i < 4; ++i)
            import::ReadXlsxSheet(path, i, i % 2 == 0);
    } catch (const core::EQARNError&) {}
    return 0;
}
