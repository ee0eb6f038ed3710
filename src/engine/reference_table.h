// Reads the program's public reference tables: whitespace-separated text rows under '#' comment
// lines, shipped as resources.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace qarn::engine {

struct ReferenceRow {
    QStringList fields;
    double number(int index) const;
};

// The rows of a table resource (":/engine/data/single_life_table.txt"); throws EQARNError when
// the resource is missing.
std::vector<ReferenceRow> ReadReferenceTable(const QString& resourcePath);

// Ensures the engine's table resources are registered (a static library's resources are not
// registered by themselves).
void RegisterEngineData();

} // namespace qarn::engine
