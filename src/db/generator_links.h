// The table.key=generator pairs through which new dataset rows get their keys and
// TableGenerator answers.
#pragma once

#include <QString>

#include <vector>

namespace qarn::db {

struct GeneratorLink {
    const char* table;
    const char* key;
    const char* generator;
};

const std::vector<GeneratorLink>& GeneratorLinks();
// The link of a table (case-insensitive), nullptr when the table has none.
const GeneratorLink* FindGeneratorLink(const QString& table);

} // namespace qarn::db
