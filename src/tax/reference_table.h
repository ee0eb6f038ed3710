// The public reference figures the tax subsystem ships as small text tables (data/*.txt): rows of
// blank-separated columns, with "#" comment lines naming their sources.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace qarn::tax {

// The rows of the shipped table aFileName, each of exactly aColumns columns. Raises, naming aWhat,
// when the table is missing, has a row of another width or has no rows.
std::vector<QStringList> ReadReferenceRows(const QString& aFileName, int aColumns, const QString& aWhat);

} // namespace qarn::tax
