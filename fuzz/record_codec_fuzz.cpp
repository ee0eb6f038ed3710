// Data records from outside (plan data, tax tables): reading never crashes, and what was read
// is written and read back unchanged in every mode.
#include "core/record_codec.h"
#include "fuzz_support.h"

#include <QBuffer>

using namespace qarn::core;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QByteArray key("fuzzing key");
    QByteArray input = qarn::fuzz::Bytes(data, size);
    QBuffer in(&input);
    in.open(QIODevice::ReadOnly);
    QByteArray decoded;
    try {
        decoded = ReadDataRecord(in, key);
    } catch (const EQARNError&) {
        return 0;
    }
    for (int mode : {rmPlain, rmCompressed, rmEnciphered}) {
        QByteArray written;
        QBuffer out(&written);
        out.open(QIODevice::WriteOnly);
        WriteDataRecord(out, decoded, mode, key);
        out.close();
        out.open(QIODevice::ReadOnly);
        qarn::fuzz::Require(ReadDataRecord(out, key) == decoded, "a written record reads back differently");
    }
    return 0;
}
