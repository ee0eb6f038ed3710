// Template texts from report settings and plan data: expanding never crashes or runs away; an
// error in the text is reported as one.
#include "core/errors.h"
#include "core/template_parser.h"
#include "core/variant.h"
#include "fuzz_support.h"

#include <QString>

using namespace qarn::core;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TParser parser;
    parser.VariableService().AddVariable(QStringLiteral("Name"), Variant(QStringLiteral("Ann")));
    parser.VariableService().AddVariable(QStringLiteral("Age"), Variant(62));
    parser.VariableService().AddVariable(QStringLiteral("Rate"), Variant(3.25));
    parser.SetErrorHandler([](const QString&) {});
    const QString text = QString::fromUtf8(qarn::fuzz::Bytes(data, size));
    try {
        parser.Parse(text);
    } catch (const EQARNError&) {}
    try {
        const TStatement statement = parser.ComponentParse(text);
        parser.Compose(statement);
    } catch (const EQARNError&) {}
    return 0;
}
