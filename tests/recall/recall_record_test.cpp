// The recall's one-line text: what is written reads back as the same play,
// and a damaged value is refused with its reason, never read as another play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recall/recall_record.h"
#include "recall_play.h"

namespace {

// Replaces the first occurrence only; a missing "from" fails the test and leaves the text as it
// was, so the case built from it still runs and reports its own result.
std::string replaced(std::string text, std::string_view from, std::string_view to)
{
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// The text before the check, and a text sealed with its right check: a value
// changed on purpose, to reach the field checks behind it.
std::string bodyOf(const std::string& text)
{
    // Cuts at the last "|check:"; with no check field rfind gives npos and the whole text is
    // returned.
    return text.substr(0, text.rfind("|check:"));
}

std::string sealed(const std::string& body)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    // Writes the checksum as eight lowercase hex digits, most significant first: the loop fills
    // positions 7 down to 0, each time taking the low four bits and shifting right by four, so
    // 0xcbf43926 becomes "cbf43926".
    uint32_t crc = recallChecksum(body);
    std::string hex(8, '0');
    for (int i = 7; i >= 0; --i, crc >>= 4)
        hex[size_t(i)] = kDigits[crc & 0xf];
    return body + "|check:" + hex;
}

std::string fieldOf(const std::string& text, const std::string& name)
{
    // The value starts past the bar, the name and the colon, hence name.size() + 2 past the found
    // bar, and ends at the next bar: for "|seq:12|" and "seq" the value is "12".
    const size_t at = text.find("|" + name + ":") + name.size() + 2;
    return text.substr(at, text.find('|', at) - at);
}

TEST(RecallRecord, EveryGameRoundTripsWithItsOwnCardCodes)
{
    for (const GameInfo& game : allGames()) {
        SCOPED_TRACE(std::string(game.name));
        // The seed is the game's id, so each game deals differently.
        PlayedTable table(game.id, uint64_t(game.id));
        // Holds none, positions 0, 2 and 4, and all five; the sequence number is hold + 3, so 3,
        // 24 and 34.
        for (unsigned hold : {0u, 0b10101u, 0b11111u}) {
            const RecallPlay play = table.playOnce(hold + 3, hold);
            const std::string text = encodeRecallPlay(play);
            // The encoded play must fit on one line, as it is kept as one stored value.
            EXPECT_EQ(text.find('\n'), std::string::npos);
            const DecodedPlay back = decodeRecallPlay(text);
            ASSERT_TRUE(back.play) << back.error << "\n" << text;
            EXPECT_EQ(*back.play, play);
        }
    }
}

// The test hand holds the first joker in every game, one that deals none
// included; its deuces are written as the game names them.
TEST(RecallRecord, TheTestDealIsMarkedAndKeptWithItsDeal)
{
    struct Case {
        int32_t game;
        std::string dealt;
    };
    // The same test hand is written with different codes in the two games, so the codes come from
    // the game being played.
    for (const Case& c : {Case{JACKS_OR_BETTER, "2c 2h 2d 2s 15j"}, Case{DEUCES_AND_JOKER, "16c 16h 16d 16s 15j"}}) {
        SCOPED_TRACE(c.game);
        PlayedTable table(c.game);
        // Holds the first four positions, with the test deal.
        const RecallPlay play = table.playOnce(0, 0b01111, true);
        ASSERT_TRUE(play.testDeal);
        const std::string text = encodeRecallPlay(play);
        EXPECT_NE(text.find("|dealt:" + c.dealt + "|"), std::string::npos) << text;
        EXPECT_NE(text.find("|test:1|"), std::string::npos);
        const DecodedPlay back = decodeRecallPlay(text);
        ASSERT_TRUE(back.play) << back.error;
        EXPECT_TRUE(back.play->testDeal);
        EXPECT_EQ(*back.play, play);
    }
}

TEST(RecallRecord, FieldsOfALaterVersionAreSkipped)
{
    PlayedTable table(JACKS_OR_BETTER);
    const RecallPlay play = table.playOnce(4, 0b00011);
    // A field with an unknown name is added after the body and the text resealed, so the check
    // passes; the decoded play must equal the original, which means unknown names are skipped.
    const DecodedPlay back = decodeRecallPlay(sealed(bodyOf(encodeRecallPlay(play)) + "|paytable:9-6 full pay"));
    ASSERT_TRUE(back.play) << back.error;
    EXPECT_EQ(*back.play, play);
}

// A play paid by another table than the written one names it; a play at the
// written table (every play older versions kept) names none and reads so.
TEST(RecallRecord, ThePaysOfAChosenTableRoundTripAndTheWrittenTableNamesNone)
{
    struct Case {
        std::vector<int32_t> pays;
        std::string field; // empty: no field
    };
    // The empty list stands for the written table; the other two lists must appear as the last
    // field, right before the check.
    const Case cases[] = {{{}, ""},
                          {{800, 50, 25, 8, 5, 4, 3, 2, 1}, "|pays:800,50,25,8,5,4,3,2,1|check:"},
                          {{100000, 0, 25, 9, 6, 4, 3, 2, 0}, "|pays:100000,0,25,9,6,4,3,2,0|check:"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        PlayedTable table(JACKS_OR_BETTER);
        RecallPlay play = table.playOnce(5, 0b00110);
        // The pays are set after playing, so the same deal and outcome are encoded under each
        // table.
        play.pays = c.pays;
        const std::string text = encodeRecallPlay(play);
        if (c.field.empty())
            EXPECT_EQ(text.find("|pays:"), std::string::npos) << text;
        else
            EXPECT_NE(text.find(c.field), std::string::npos) << text;
        const DecodedPlay back = decodeRecallPlay(text);
        ASSERT_TRUE(back.play) << back.error;
        EXPECT_EQ(back.play->pays, c.pays);
        EXPECT_EQ(*back.play, play);
    }
}

TEST(RecallRecord, PaysNoTableOfTheGameCanHaveAreRefused)
{
    PlayedTable table(JACKS_OR_BETTER);
    const std::string body = bodyOf(encodeRecallPlay(table.playOnce(6, 0)));
    struct Case {
        const char* field;
        const char* reason;
    };
    // Five pays, a pay above the 100000 accepted in the round trip, a non-number and an empty list
    // are no table at all; the full last list is refused with a reason naming the written table,
    // as a play at the written table carries no pays field.
    const Case cases[] = {{"|pays:800,50,25,8,5", "are no table of the game"},
                          {"|pays:800,50,25,8,5,4,3,2,100001", "are no table of the game"},
                          {"|pays:800,50,25,8,5,4,3,2,x", "are no table of the game"},
                          {"|pays:", "are no table of the game"},
                          {"|pays:800,50,25,9,6,4,3,2,1", "the written table's"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const DecodedPlay back = decodeRecallPlay(sealed(body + c.field));
        EXPECT_FALSE(back.play);
        EXPECT_NE(back.error.find(c.reason), std::string::npos) << back.error;
    }
}

TEST(RecallRecord, TheCheckIsTheCrc32OfTheTextBeforeIt)
{
    // The standard check value of CRC-32.
    EXPECT_EQ(recallChecksum("123456789"), 0xcbf43926u);
    PlayedTable table(JACKS_OR_BETTER);
    const std::string text = encodeRecallPlay(table.playOnce(1, 0));
    // Resealing the body of a real encoding must give back the exact text, so the check is CRC-32
    // over everything before "|check:", in lowercase hex.
    EXPECT_EQ(sealed(bodyOf(text)), text);
}

// Each damaged value names what is wrong with it.
TEST(RecallRecord, DamagedValuesAreRefusedWithTheirReason)
{
    PlayedTable table(JACKS_OR_BETTER, 11);
    // Holding position 2 alone makes the hold field "--H--", which the hold cases replace.
    const RecallPlay play = table.playOnce(12, 0b00100);
    const std::string good = encodeRecallPlay(play);
    const std::string body = bodyOf(good);
    // Parts of the good text that the cases rebuild: card0 is the first dealt card, rest cards 1
    // to 4, rest3 cards 2 to 4, and largeCards the cards of the large hand before its first colon.
    const std::string dealt = fieldOf(good, "dealt");
    const std::string large = fieldOf(good, "large");
    const std::string card0 = dealt.substr(0, dealt.find(' '));
    const std::string rest = dealt.substr(dealt.find(' ') + 1); // cards 1..4
    const std::string rest3 = rest.substr(rest.find(' ') + 1);  // cards 2..4
    const std::string largeCards = large.substr(0, large.find(':'));

    struct Case {
        std::string name, text, reason;
    };
    // Most cases change one field and reseal the body, so the check passes and the field's own
    // check must refuse it; the version, check, cut and length cases are left unsealed on purpose,
    // and the version is the first character, which "2" replaces and substr(2) drops with what
    // follows.
    const std::vector<Case> cases{
        {"empty", "", "empty"},
        {"no version", good.substr(2), "version"},
        {"newer version", "2" + good.substr(1), "newer"},
        {"no check", body, "no check"},
        {"cut short", good.substr(0, good.size() - 40), "no check"},
        {"changed after sealing", replaced(good, "|seq:12", "|seq:13"), "check does not match"},
        {"check not hex", body + "|check:zzzzzzzz", "check does not match"},
        {"field without a name separator", sealed(body + "|junk"), "name:value"},
        {"field twice", sealed(body + "|seq:3"), "twice"},
        {"missing field", sealed(replaced(body, "|bet:5", "")), "\"bet\" is missing"},
        {"seq no number", sealed(replaced(body, "|seq:12", "|seq:twelve")), "play number"},
        {"seq negative", sealed(replaced(body, "|seq:12", "|seq:-12")), "play number"},
        {"seq leading zero", sealed(replaced(body, "|seq:12", "|seq:012")), "play number"},
        {"unknown game", sealed(replaced(body, "|game:333", "|game:999")), "no game"},
        {"bad month", sealed(replaced(body, "2026-12-13T", "2026-13-13T")), "time"},
        {"local time", sealed(replaced(body, "12:15:00Z", "12:15:00+")), "time"},
        {"test mark", sealed(replaced(body, "|test:0", "|test:yes")), "test deal"},
        {"bet too high", sealed(replaced(body, "|bet:5", "|bet:6")), "bet"},
        {"balance no number", sealed(replaced(body, "|after:", "|after:x")), "balance"},
        {"balance too large", sealed(replaced(body, "|before:100000", "|before:99999999999")), "balance"},
        {"four dealt cards", sealed(replaced(body, "|dealt:" + dealt, "|dealt:" + rest)), "4 cards"},
        {"dealt card twice", sealed(replaced(body, "|dealt:" + dealt, "|dealt:" + card0 + " " + card0 + " " + rest3)),
         "twice"},
        {"hold letter", sealed(replaced(body, "|hold:--H--", "|hold:--X--")), "hold"},
        {"hold short", sealed(replaced(body, "|hold:--H--", "|hold:--H-")), "hold"},
        {"category in another case", sealed(replaced(body, ":Jacks or Better:", ":Jacks Or Better:")),
         "category"},
        {"pay no number", sealed(replaced(body, ":Jacks or Better:5", ":Jacks or Better:5x")), "pay"},
        {"pay without a win", sealed(replaced(body, "::0", "::5")), "without a win"},
        {"win not the sum", sealed(replaced(body, "|win:", "|win:1")), "sum"},
        {"48 small hands", sealed(body.substr(0, body.rfind('+'))), "48 small hands"},
        {"no such card", sealed(replaced(body, "|large:" + largeCards.substr(0, largeCards.find(' ')), "|large:14s")), "no card code"},
        {"no joker of that value", sealed(replaced(body, "|large:" + largeCards.substr(0, largeCards.find(' ')), "|large:17j")), "no card code"},
        {"deck index for a code", sealed(replaced(body, "|large:" + largeCards, "|large:0 1 2 3 4")),
         "no card code"},
        {"natural deuce written wild", sealed(replaced(body, "|large:" + largeCards, "|large:16s 1s 3s 4s 5s")),
         "no card code"},
        {"hand not three parts", sealed(replaced(body, "|large:" + large, "|large:" + large + ":1")),
         "cards:category:pay"},
        {"runaway", good + std::string(20000, 'a'), "longer"},
    };
    // Every case must be refused and its error must contain the case's reason text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DecodedPlay back = decodeRecallPlay(c.text);
        EXPECT_FALSE(back.play);
        EXPECT_NE(back.error.find(c.reason), std::string::npos) << back.error;
    }
}

// Whatever a cut, a dropped, an added or a changed byte leaves of a good
// value is refused: never read as another play, never a crash.
TEST(RecallRecord, CutOrGarbledValuesAreRefused)
{
    PlayedTable table(DOUBLE_JOKER_POKER, 5);
    // Double joker poker, seed 5, holding positions 0 and 4.
    const std::string good = encodeRecallPlay(table.playOnce(7, 0b10001));
    const auto refused = [](const std::string& text) {
        const DecodedPlay back = decodeRecallPlay(text);
        EXPECT_FALSE(back.play) << text;
        EXPECT_FALSE(back.error.empty());
    };
    // Every prefix shorter than the whole text, the empty one included, must be refused.
    for (size_t n = 0; n < good.size(); ++n)
        refused(good.substr(0, n));
    Random noise(99);
    // Digits, the format's separators, letters from card codes and the hold field, and control,
    // high and NUL bytes; the NUL is appended because the literal would end at it.
    const std::string bytes = std::string("0123456789;=/|:+ -Hsjhdcx\x01\xff") + '\0';
    const auto anyByte = [&] { return bytes[size_t(noise.randomUpTo(int16_t(bytes.size() - 1)))]; };
    for (int i = 0; i < 3000; ++i) {
        std::string text = good;
        const size_t at = size_t(noise.randomUpTo(int16_t(good.size() - 1)));
        // The cases cycle through replacing, deleting and inserting one byte, a thousand each.
        switch (i % 3) {
        case 0: text[at] = anyByte(); break;
        case 1: text.erase(at, 1); break;
        default: text.insert(at, 1, anyByte()); break;
        }
        // Replacing a byte with itself leaves the good text, which must decode, so that case is
        // skipped.
        if (text != good)
            refused(text);
    }
}

} // namespace
