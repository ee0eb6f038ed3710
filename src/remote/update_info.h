// The update information the server publishes beside its services, "<program>.INF": an INI text
//   [Update]
//   Version=7.3.0.2            the build offered
//   File=QARN-7.3.0.2.run      the installer, relative to the information file or a full address
//   SHA256=<64 hex digits>     checksum of the installer; an update without one is never offered
//   Size=<bytes>               optional
//   Notes=<text>               optional, what changed (\n for a line break)
#pragma once

#include "core/errors.h"

#include <QString>

#include <array>

namespace qarn::remote {

// The update information or the downloaded installer failed its checks.
QARN_DECLARE_ERROR(EUpdateCheckError, core::EQARNError);

struct TUpdateInfo {
    QString Version;
    QString File;
    QByteArray SHA256; // lower-case hexadecimal
    qint64 Size = 0;   // 0: not given
    QString Notes;

    // Parses the information text; throws EUpdateCheckError naming what is missing or wrong.
    static TUpdateInfo Parse(const QByteArray& aText);
    // True when Version is a later build than aCurrentVersion (both "a.b.c.d", any suffix ignored).
    bool IsNewerThan(const QString& aCurrentVersion) const;
};

// The four numbers of a version text; parts that are missing or not numbers count as 0.
std::array<int, 4> VersionNumbers(const QString& aVersion);
// The information file's name for this program ("QARN.INF").
QString UpdateInfoFileName();

} // namespace qarn::remote
