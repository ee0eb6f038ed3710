// One widget application for the whole test program (run offscreen).
#include <QApplication>
#include <gtest/gtest.h>

namespace {

class WidgetApplication : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "qarn_settings_ui_tests";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        if (!QCoreApplication::instance())
            new QApplication(argc, argv);
    }
};

const auto* registered = ::testing::AddGlobalTestEnvironment(new WidgetApplication);

} // namespace
