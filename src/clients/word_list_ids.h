// The text of a several-words column: the chosen word ids, each as "<" + id + ">", one after
// another, Null (an empty text) when none is chosen.
#pragma once

#include <QString>

#include <vector>

namespace qarn::clients {

QString WordIDsToText(const std::vector<int>& aIDs);
// Ids in the order written; pieces that are no integer are skipped.
std::vector<int> WordIDsFromText(const QString& aText);

} // namespace qarn::clients
