// The detail frames of the client-database window that live above the client library: the
// archived-report viewer of the print centre, hosted as the window's "Report Viewer" tab.
#pragma once

namespace qarn::shell {

void RegisterDatabaseWindowFrames();

} // namespace qarn::shell
