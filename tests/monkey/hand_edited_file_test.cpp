// A settings file edited by hand or by another program, through a whole
// start and Cash Out of the real table: the balance is found behind a
// byte-order mark and a commented header, and every line the game does not
// own is still there, byte for byte, when Cash Out has written the file.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "app/table_composition.h"
#include "cards/random.h"
#include "monkey.h"
#include "settings/ini_settings_store.h"
#include "settings/stored_values.h"
#include "ui/main_window.h"
#include "../support/file_text.h"
#include "../support/scratch_folder.h"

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
    Random random(7);
    MonkeySound sound;
    QStringList prompts;
    TableServices services;
    services.settings = &store;
    services.random = &random;
    services.sound = &sound;
    services.prompt = [&prompts](QWidget*, const QString& said) { prompts << said; };
    services.dataDir = QStringLiteral(VANTORO_DATA_DIR);
    const TableComposition root(std::move(services));
    MainWindow window(root.services());
    ASSERT_TRUE(window.load());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.model().credits(), 50000);
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join(QLatin1Char('|')).toStdString();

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
