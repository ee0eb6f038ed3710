// Host types of the platform classes scripts create and model bindings accept: TStrings and
// TStringList are core::StringList, TStream is QIODevice and TMemoryStream QBuffer (the program's
// own types), TList is the list below.
#pragma once

#include "platform/script/script_host_objects.h"
#include "platform/script/script_value.h"

#include <vector>

namespace qarn::script {

// TList: a list of object references (nil allowed) a script keeps; it owns none of them.
class TatObjectList : public TatHostObject<TatObjectList> {
public:
    std::vector<Value> Items;
};

} // namespace qarn::script
