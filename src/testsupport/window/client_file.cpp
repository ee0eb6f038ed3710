#include "testsupport/window/client_file.h"

#include "settings/register_settings_classes.h"
#include "testsupport/db/test_databases.h"

#include <gtest/gtest.h>

namespace qarn::testsupport {

TestClientFile::TestClientFile()
{
    core::setReporter(&reporter_);
    // As the program does at start: new client and person rows take their defaults from them.
    settings::registerSettingsClasses();
    access_ = OpenClientDatabase(QStringLiteral("%1.fdb").arg(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    master_ = std::make_unique<clients::TdmMaster>(*access_);
    EXPECT_TRUE(master_->LoginAgent(false, false, {}, {}));
    master_->LoadFile(0);
}

TestClientFile::~TestClientFile()
{
    master_.reset();
    access_.reset();
    core::setReporter(nullptr);
}

} // namespace qarn::testsupport
