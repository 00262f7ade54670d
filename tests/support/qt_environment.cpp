// One application object for the whole test program, made after main() has
// started and set up as the game sets up its own (table_application.h), so
// the pictures decode with Qt's plugins and what a widget test measures is
// what a player sees. Linked into every test registered with vantoro_test(QT).
#include <gtest/gtest.h>

#include <cerrno>

#include "support/table_application.h"

namespace {

class QtEnvironment : public testing::Environment {
public:
    void SetUp() override { ensureTableApplication(program_invocation_short_name); }
};

const auto* const kQt = testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace
