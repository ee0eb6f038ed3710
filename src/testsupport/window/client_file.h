// A working window's surroundings for a test: a fresh client database named after the running
// test, the client data store logged in with one new client loaded, and the messages collected.
#pragma once

#include "clients/client_data_store.h"
#include "core/reporter.h"
#include "db/db_access.h"

#include <memory>

namespace qarn::testsupport {

class TestClientFile {
public:
    TestClientFile();
    ~TestClientFile();
    TestClientFile(const TestClientFile&) = delete;
    TestClientFile& operator=(const TestClientFile&) = delete;

    db::TDBAccess& Access() const { return *access_; }
    clients::TdmMaster& Master() const { return *master_; }
    int ClientID() const { return master_->ClientID(); }
    core::CollectingReporter& Messages() { return reporter_; }

private:
    core::CollectingReporter reporter_;
    std::unique_ptr<db::TDBAccess> access_;
    std::unique_ptr<clients::TdmMaster> master_;
};

} // namespace qarn::testsupport
