// What the fuzz targets share: the input as bytes, a failed round trip as a crash, and the
// offscreen GUI application that text layout needs.
#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace qarn::fuzz {

inline QByteArray Bytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// A round trip that does not give back what went in is as much a fault as a crash.
inline void Require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz: %s\n", what);
        std::abort();
    }
}

// Makes the offscreen GUI application once (fonts and text layout need one).
void EnsureGuiApplication();

} // namespace qarn::fuzz
