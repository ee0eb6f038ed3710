// The progress dialog behind the model's long operations (deleting clients and groups): it takes
// all input while the operation runs, so that nothing else works on the data meanwhile.
#pragma once

#include "clients/progress_sink.h"

#include <memory>

namespace qarn::clients {

std::unique_ptr<TProgressSink> MakeProgressDialogSink();

} // namespace qarn::clients
