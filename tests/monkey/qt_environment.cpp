// One QApplication for the whole test program, made after main() has started.
#include <gtest/gtest.h>

#include <QApplication>

namespace {
class QtEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "monkey_test";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }
};
const auto* const kQt = testing::AddGlobalTestEnvironment(new QtEnvironment);
} // namespace
