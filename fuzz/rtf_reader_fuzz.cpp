// Rich text from templates and notes: reading it into a document never crashes.
#include "fuzz_support.h"
#include "platform/report/rtf_reader.h"

#include <QString>
#include <QTextDocument>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    qarn::fuzz::EnsureGuiApplication();
    const QString rtf = QString::fromLatin1(qarn::fuzz::Bytes(data, size));
    QTextDocument document;
    qarn::report::RtfToDocument(rtf, document);
    qarn::report::RtfPlainText(rtf);
    return 0;
}
