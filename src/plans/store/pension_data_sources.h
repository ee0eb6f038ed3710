// The text sources of the built-in plan data in the repository: one plan text per file under
// plans/, one data template per file under templates/ and the set file (renumbering map,
// default plan per state, script constants). The build writes them into the container.
#pragma once

#include <QString>

namespace qarn::plans {

class TPensionDataWriter;

// Adds every source of the folder to the writer; a source that is not usable (no plan id, an id
// given twice, a plan id outside the built-in range) raises EQARNError naming the file.
void LoadPensionDataSources(const QString& aFolder, TPensionDataWriter& aWriter);

} // namespace qarn::plans
