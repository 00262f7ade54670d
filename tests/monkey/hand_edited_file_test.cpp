// A settings file edited by hand or by another program, through a whole
// start and Cash Out of the real table: the balance is found behind a
// byte-order mark and a commented header, and every line the game does not
// own is still there, byte for byte, when Cash Out has written the file.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "settings/ini_settings_store.h"
#include "settings/stored_values.h"
#include "support/file_text.h"
#include "support/scratch_folder.h"
#include "support/table_fixture.h"

namespace {

TEST(HandEditedFile, KeepsItsBalanceAndEveryForeignLineThroughAStartAndACashOut)
{
    ScratchFolder scratch("vantoro-hand-edited");
    const std::filesystem::path file = scratch.path() / "settings.ini";
    const std::string foreign[] = {
        "; kept by hand: the week's notes\r",
        "[Other Program/Window]\r",
        "geometry=@ByteArray(\\x1\\xd9\\xd0\\xcb)\r",
        "this line is no key at all\r",
    };
    std::string text = "\xEF\xBB\xBF[MOX50/Fsec] ; the balance\r\nFset=50000\r\n";
    for (const std::string& line : foreign)
        text += line + "\n";
    spit(file, text);

    IniSettingsStore store(file);
    TestTable table;
    table.settings = &store;
    ASSERT_TRUE(table.open(7));
    MainWindow& window = table.window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.model().credits(), 50000);
    EXPECT_TRUE(table.prompts.isEmpty()) << table.prompts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(table.startQuestions.isEmpty()) << table.startQuestions.join(QLatin1Char('|')).toStdString();

    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmdCashOut")), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());

    const std::string after = slurp(file);
    EXPECT_EQ(after.rfind("\xEF\xBB\xBF[MOX50/Fsec] ; the balance\r\n", 0), 0u) << after;
    for (const std::string& line : foreign)
        EXPECT_NE(after.find(line + "\n"), std::string::npos) << "lost: " << line;
    IniSettingsStore reread(file);
    EXPECT_EQ(readBalance(reread).value, 50000);
    EXPECT_FALSE(readBalance(reread).fellBack);
}

} // namespace
