// Templates print their phrases and written-out dates from the phrase books, in the language the
// print centre makes active for a run.
#pragma once

#include <functional>

namespace qarn::db {
class TMultilingual;
}

namespace qarn::reports {

// The phrase books templates read (GetValueInBook, Phrase, long print dates). The source may
// throw when the phrase-book database cannot be opened: templates then print their English
// wording. An empty source removes them.
void InstallReportLanguageBooks(std::function<db::TMultilingual*()> source);

} // namespace qarn::reports
