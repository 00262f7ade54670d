// The picture tests decode with Qt's image plugins, which want an application
// object; one lives for the whole test run.
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

class QtEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "assets_pictures_test";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QGuiApplication> m_app;
};

const auto* const registered = testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace
