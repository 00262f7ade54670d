// One QApplication for the whole test program, made after main() has started.
#include <gtest/gtest.h>

#include "../support/table_application.h"

#include <QApplication>

namespace {
class QtEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        ensureTableApplication("monkey_test");
    }
};
const auto* const kQt = testing::AddGlobalTestEnvironment(new QtEnvironment);
} // namespace
