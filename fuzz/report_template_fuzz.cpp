// Report templates from the reports database or files: loading never crashes, and a loaded
// template saves, loads and saves again to the same text.
#include "fuzz_support.h"
#include "platform/report/report.h"
#include "platform/report/template_codec.h"

using namespace qarn::report;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    qarn::fuzz::EnsureGuiApplication();
    std::unique_ptr<Report> report;
    try {
        report = LoadTemplate(qarn::fuzz::Bytes(data, size));
    } catch (const qarn::core::EQARNError&) {
        return 0;
    }
    const QByteArray saved = SaveTemplate(*report);
    std::unique_ptr<Report> again;
    try {
        again = LoadTemplate(saved);
    } catch (const qarn::core::EQARNError& e) {
        qarn::fuzz::Require(false, "a saved template does not load");
    }
    qarn::fuzz::Require(SaveTemplate(*again) == saved, "a template changes on a second save");
    return 0;
}
