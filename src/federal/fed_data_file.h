// The shipped data files of the federal benefits: comma-separated rows under a header line, with
// comment lines starting with '#' (the sources and checks of the figures).
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace qarn::federal {

struct TFedDataRow {
    int Line = 0; // 1-based line number, for messages
    QStringList Fields;
};

// The data rows of the text: comments, blank lines and the header line left out.
std::vector<TFedDataRow> FedDataRows(const QString& aText);
// The text of a program resource; throws EQARNError naming aWhat when it is missing.
QString FedResourceText(const QString& aPath, const QString& aWhat);

} // namespace qarn::federal
