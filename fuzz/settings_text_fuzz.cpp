// Stored agent settings from the database: inflating and decoding never crash, and re-saving is
// stable: once stored, the text reads back unchanged, also as INI text. (The first save may mend
// what the input could not hold, such as a lone UTF-16 surrogate.)
#include "core/mem_ini.h"
#include "fuzz_support.h"
#include "settings/settings_text_codec.h"

using namespace qarn::settings;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input = qarn::fuzz::Bytes(data, size);
    QByteArray inflated;
    // Either form may come in: a compressed stream, or the text bytes themselves.
    const QByteArray& bytes = DecompressSettingsText(input, inflated) ? inflated : input;
    const QString text = DecodeSettingsText(EncodeSettingsText(DecodeSettingsText(bytes)));
    const QByteArray stored = CompressSettingsText(EncodeSettingsText(text));
    QByteArray back;
    qarn::fuzz::Require(DecompressSettingsText(stored, back), "stored settings do not inflate");
    qarn::fuzz::Require(DecodeSettingsText(back) == text, "stored settings read back differently");

    qarn::core::MemIni ini;
    ini.SetText(text);
    const QString saved = ini.GetText();
    qarn::core::MemIni again;
    again.SetText(DecodeSettingsText(EncodeSettingsText(saved)));
    qarn::fuzz::Require(again.GetText() == saved, "settings INI text changes on a second save");
    return 0;
}
