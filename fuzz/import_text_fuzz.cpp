// Delimited and fixed-width import files: reading never crashes; bad files are the wizard's
// own errors. The first byte picks the delimiter and whether the first row holds headings.
#include "core/errors.h"
#include "fuzz_support.h"
#include "import/text_import_readers.h"

using namespace qarn;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t pick = data[0];
    QString text;
    try {
        text = import::DecodeImportText(fuzz::Bytes(data + 1, size - 1),
                                        pick & 1 ? import::TTextEncoding::teWindows1252 : import::TTextEncoding::teUTF8);
    } catch (const core::EQARNError&) {
        return 0; // not text in that encoding: the wizard names the line and reads nothing
    }
    try {
        import::TDelimitedOptions d;
        static const char delimiters[] = {',', '\t', ';', '|'};
        d.Delimiter = QLatin1Char(delimiters[(pick >> 1) & 3]);
        d.FirstRowHeaders = pick & 8;
        d.SkipLines = (pick >> 4) & 3;
        const import::TImportTable t = import::ReadDelimited(text, d);
        for (const import::TImportRow& row : t.Rows)
            for (int c = 0; c < t.ColumnCount(); ++c)
                import::TImportTable::Value(row, c);
    } catch (const core::EQARNError&) {}
    try {
        import::TFixedWidthOptions f;
        f.Fields = {{QStringLiteral("ID"), 1, 6}, {QStringLiteral("Name"), 7, 20}, {QStringLiteral("Pay"), 27, 10}};
        import::ReadFixedWidth(text, f);
    } catch (const core::EQARNError&) {}
    import::GuessDelimiter(text);
    return 0;
}
