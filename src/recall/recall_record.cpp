/*
 * Turns a finished play into one line of text and back, so a kept play can be shown again exactly
 * as it was decided. recallPlayFrom joins what the table knew before the draw with what the draw
 * decided. encodeRecallPlay writes the fields in a fixed order, with card codes in the play's own
 * game, and seals them with a CRC. decodeRecallPlay hands the text to a fresh Decoder. The Decoder
 * checks the version, then the check, splits the fields into a name map and validates each field
 * against the game the text names. The result holds either a complete RecallPlay or one reason.
 */
#include "recall/recall_record.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>
#include <vector>

#include "cards/game_state.h"
#include "cards/games.h"
#include "cards/hand_text.h"
#include "cashier/pay_variants.h"
#include "table/table_play.h"

namespace {
// Compared with the whole text before the first field separator; any other text is refused, and a
// number of 2 or more is reported as written by a newer game.
constexpr std::string_view kVersion = "1";
// Far above the longest play (about 2 KB); a runaway value is refused before
// it is split.
constexpr size_t kMaxText = 16384;

// Separators the additions file keeps as they are (it escapes ";", "=",
// "/" and a few more), so a kept play stays one readable line there.
constexpr char kFieldSeparator = '|';
// A field's name ends at its first ':', so the ':' inside a hand's value (kHandPartSeparator, the
// same character) stay part of that value.
constexpr char kNameSeparator = ':';
constexpr char kHandPartSeparator = ':';
constexpr char kHandSeparator = '+';
// Found with rfind, so its last occurrence ends the checked body, and what follows it must be
// exactly the eight hex digits.
constexpr std::string_view kCheckField = "|check:";

// The twelve fields every play must carry; the optional "pays" is left out, and any other name is
// read into the map but never used.
const std::array<std::string_view, 12> kFields{"seq",  "game", "time", "test", "bet",   "before",
                                               "dealt", "hold", "win",  "after", "large", "hands"};

// Always returns at least one part: an empty text gives one empty part, and neighbouring
// separators give an empty part between them, so "a||b" split on '|' yields "a", "" and "b";
// callers refuse empty parts through their own checks.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// Plain decimal digits with an optional leading '-', nothing else, in range.
template <typename T>
std::optional<T> wholeNumber(std::string_view text, T low, T high)
{
    // No value of the types used here needs more than 20 characters, and '+' is refused so each
    // number has only the spelling the encoder writes.
    if (text.empty() || text.size() > 20 || text.front() == '+')
        return std::nullopt;
    // So "0" passes while "007" and "-0" are refused.
    if (text.size() > 1 && (text[0] == '0' || (text[0] == '-' && text[1] == '0')))
        return std::nullopt; // one way to write each number
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports a value too large for T as an error and stops at a stray character, so
    // "12x" and an overflowing value both give no value before the range is checked.
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

// Quotes at most 24 characters of a rejected text for an error message, turning every byte outside
// printable ASCII into '?' and adding "..." when cut, so a damaged value still gives a short,
// one-line reason.
std::string shown(std::string_view text)
{
    constexpr size_t kMax = 24;
    std::string out = "\"";
    for (size_t i = 0; i < text.size() && i < kMax; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        out += (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
    }
    return out + (text.size() > kMax ? "...\"" : "\"");
}

// Fills the digits from the last one backwards, four bits per step, padded with '0': 0x1a gives
// "0000001a", the lower-case form the check field is compared against as text.
std::string hex8(uint32_t value)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out(8, '0');
    for (int i = 7; i >= 0; --i, value >>= 4)
        out[size_t(i)] = kDigits[value & 0xf];
    return out;
}

// "?" for an entry that holds no card, which no decoder accepts.
std::string cardsText(const GameState& state, const std::array<int16_t, 5>& cards)
{
    return handText(state, cards.data(), 5);
}

// Builds "cards:category:pay", which Decoder::hand splits back into exactly three parts at ':'.
std::string handField(const GameState& state, const RecallHand& hand)
{
    return cardsText(state, hand.cards) + kHandPartSeparator + std::string(categoryText(hand.category)) +
           kHandPartSeparator + std::to_string(hand.pay);
}

bool validTime(std::string_view t)
{
    // YYYY-MM-DDTHH:MM:SSZ, each part in its range.
    if (t.size() != 20 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' || t[16] != ':' ||
        t[19] != 'Z')
        return false;
    // Reads n digits starting at `at`; any non-digit fails the whole time, and for "12:15:00" the
    // clock parts give 12, 15 and 0, each inside its range.
    const auto part = [&](size_t at, size_t n, int low, int high) {
        int v = 0;
        for (size_t i = at; i < at + n; ++i) {
            if (t[i] < '0' || t[i] > '9')
                return false;
            v = v * 10 + (t[i] - '0');
        }
        return v >= low && v <= high;
    };
    return part(0, 4, 1970, 9999) && part(5, 2, 1, 12) && part(8, 2, 1, 31) && part(11, 2, 0, 23) &&
           part(14, 2, 0, 59) && part(17, 2, 0, 60);
}

// Decodes one text and carries state between steps: run() must select the game and fill m_codes
// before cards() or hand() look up any code, and m_error holds the reason of the first failure,
// because every failure returns at once.
class Decoder {
public:
    DecodedPlay run(std::string_view text);

private:
    // Stores the reason and returns false, so a check can end with `return fail(...)`.
    bool fail(std::string reason)
    {
        m_error = std::move(reason);
        return false;
    }
    bool cards(std::string_view name, std::string_view text, std::array<int16_t, 5>& out);
    bool hand(std::string_view name, std::string_view text, RecallHand& out);

    GameState m_state;
    // Slot i holds the text of deck index i, so finding a code gives its deck index directly.
    std::array<std::string, kFirstJoker + 2> m_codes; // each deck slot's code in the play's game
    std::string m_error;
};

// Codes of the play's game, written the one way the game writes them, five
// different cards. Any card of the deck counts, not only those the game deals:
// the test hand holds the first joker in every game.
bool Decoder::cards(std::string_view name, std::string_view text, std::array<int16_t, 5>& out)
{
    // Exactly one blank between codes; a doubled blank leaves an empty code, which is refused
    // below before it could match any slot.
    const std::vector<std::string_view> codes = split(text, ' ');
    if (codes.size() != 5)
        return fail(std::string(name) + " holds " + std::to_string(codes.size()) + " cards, not 5");
    for (size_t p = 0; p < 5; ++p) {
        const std::string_view code = codes[p];
        const auto found = std::find(m_codes.begin(), m_codes.end(), code);
        if (code.empty() || found == m_codes.end())
            return fail(std::string(name) + ": " + shown(code) + " is no card code of game " +
                        std::to_string(m_state.currentGame));
        // The position found in m_codes is the deck index stored in the play.
        const auto index = static_cast<int16_t>(found - m_codes.begin());
        // Each card is compared with the ones before it, so "13s 1h 13s ..." is refused at the
        // third code.
        for (size_t q = 0; q < p; ++q)
            if (out[q] == index)
                return fail(std::string(name) + ": the card " + std::string(code) + " is there twice");
        out[p] = index;
    }
    return true;
}

bool Decoder::hand(std::string_view name, std::string_view text, RecallHand& out)
{
    // Exactly three parts: a missing pay or an extra ':' both change the count.
    const std::vector<std::string_view> parts = split(text, kHandPartSeparator);
    if (parts.size() != 3)
        return fail(std::string(name) + " is not \"cards:category:pay\"");
    if (!cards(name, parts[0], out.cards))
        return false;
    const std::optional<Category> category = categoryFromText(parts[1]);
    if (!category)
        return fail(std::string(name) + ": " + shown(parts[1]) + " is no hand category");
    out.category = *category;
    // A pay is in credits at the play's bet and may not be negative.
    const auto pay = wholeNumber<int32_t>(parts[2], 0, std::numeric_limits<int32_t>::max());
    if (!pay)
        return fail(std::string(name) + ": the pay " + shown(parts[2]) + " is no number of credits");
    // A hand with an empty category must pay 0, so "cards::5" is refused here.
    if (out.category == Category::None && *pay != 0)
        return fail(std::string(name) + " pays without a win");
    out.pay = *pay;
    return true;
}

DecodedPlay Decoder::run(std::string_view text)
{
    DecodedPlay result;
    if (text.empty()) {
        result.error = "the value is empty";
        return result;
    }
    // The size is checked before any split, so a runaway value costs nothing more.
    if (text.size() > kMaxText) {
        result.error = "the value is longer than any play";
        return result;
    }
    // When the text holds no '|', find gives npos and the whole text is taken as the version.
    const std::string_view version = text.substr(0, text.find(kFieldSeparator));
    if (version != kVersion) {
        // The lower bound of 2 sends "0", "01" and non-numbers to the second message.
        const bool number = wholeNumber<int>(version, 2, std::numeric_limits<int>::max()).has_value();
        result.error = number ? "version " + std::string(version) + " was written by a newer game"
                              : "the value does not start with a version number";
        return result;
    }
    // The check goes first: a value cut short or changed anywhere is told as
    // such, instead of by whichever field the change happened to break.
    const size_t checkAt = text.rfind(kCheckField);
    if (checkAt == std::string_view::npos) {
        result.error = "the value has no check: it was cut short";
        return result;
    }
    const std::string_view body = text.substr(0, checkAt);
    // The CRC is compared as text, so upper-case digits or anything after the eight digits also
    // fail.
    if (text.substr(checkAt + kCheckField.size()) != hex8(recallChecksum(body))) {
        result.error = "the check does not match: the value was changed or cut short";
        return result;
    }
    const std::vector<std::string_view> fields = split(body, kFieldSeparator);
    std::map<std::string_view, std::string_view> named;
    // Starts at 1 to skip the version; a value may be empty, a name may not.
    for (size_t i = 1; i < fields.size(); ++i) {
        const size_t eq = fields[i].find(kNameSeparator);
        if (eq == std::string_view::npos || eq == 0) {
            result.error = "the field " + shown(fields[i]) + " is not name:value";
            return result;
        }
        // emplace returns false for a name already in the map, so a field given twice is refused
        // instead of one copy winning.
        if (!named.emplace(fields[i].substr(0, eq), fields[i].substr(eq + 1)).second) {
            result.error = "the field " + shown(fields[i].substr(0, eq)) + " is there twice";
            return result;
        }
    }
    // Runs once every field is split, so a missing field is reported even when some other field
    // would fail later.
    for (std::string_view name : kFields)
        if (!named.contains(name)) {
            result.error = "the field \"" + std::string(name) + "\" is missing";
            return result;
        }

    RecallPlay play;
    // Invoked at once; each check returns at its first failure through fail(), and the play is
    // moved into the result only when every check passed, so a partly filled play never leaves the
    // decoder.
    const auto ok = [&]() -> bool {
        const auto seq = wholeNumber<uint32_t>(named["seq"], 0, std::numeric_limits<uint32_t>::max());
        if (!seq)
            return fail("the play number " + shown(named["seq"]) + " is no number");
        play.sequence = *seq;
        const auto game = wholeNumber<int32_t>(named["game"], 0, std::numeric_limits<int32_t>::max());
        // selectGame decides which game ids exist; a refused id ends decoding before any card is
        // read.
        if (!game || !m_state.selectGame(*game))
            return fail(shown(named["game"]) + " is no game");
        play.gameId = *game;
        // Filled right after the game is chosen, because every card code below is read in that
        // game's notation.
        for (size_t i = 0; i < m_codes.size(); ++i)
            m_codes[i] = m_state.deck[i].toString();
        if (!validTime(named["time"]))
            return fail("the time " + shown(named["time"]) + " is not YYYY-MM-DDTHH:MM:SSZ");
        play.time = std::string(named["time"]);
        // Exactly "0" or "1"; "true" and "01" are refused.
        if (named["test"] != "0" && named["test"] != "1")
            return fail("the test deal mark " + shown(named["test"]) + " is not 0 or 1");
        play.testDeal = named["test"] == "1";
        const auto bet = wholeNumber<int16_t>(named["bet"], 1, kBetPerHand);
        if (!bet)
            return fail("the bet " + shown(named["bet"]) + " is not 1 to 5");
        play.bet = *bet;
        // Balances take any int32 value, negative ones included.
        const auto before = wholeNumber<int32_t>(named["before"], std::numeric_limits<int32_t>::min(),
                                                 std::numeric_limits<int32_t>::max());
        const auto after = wholeNumber<int32_t>(named["after"], std::numeric_limits<int32_t>::min(),
                                                std::numeric_limits<int32_t>::max());
        if (!before || !after)
            return fail("a balance is no number of credits");
        play.balanceBefore = *before;
        play.balanceAfter = *after;
        if (!cards("dealt", named["dealt"], play.dealt))
            return false;
        const std::string_view hold = named["hold"];
        // find_first_not_of finds any character other than 'H' and '-', so "HH-h-" is refused.
        if (hold.size() != 5 || hold.find_first_not_of("H-") != std::string_view::npos)
            return fail("the hold " + shown(hold) + " is not five of H and -");
        for (int p = 0; p < 5; ++p)
            play.held[p] = hold[p] == 'H';
        if (!hand("large", named["large"], play.large))
            return false;
        const std::vector<std::string_view> hands = split(named["hands"], kHandSeparator);
        // A trailing '+' adds an empty part and fails this count.
        if (hands.size() != kSmallHands)
            return fail("the play holds " + std::to_string(hands.size()) + " small hands, not 49");
        // Summed in int64, starting from the large hand's pay, so even 50 pays of INT32_MAX each
        // cannot overflow.
        int64_t total = play.large.pay;
        for (int h = 0; h < kSmallHands; ++h) {
            if (!hand("small hand " + std::to_string(h), hands[h], play.small[h]))
                return false;
            total += play.small[h].pay;
        }
        const auto win = wholeNumber<int64_t>(named["win"], 0, std::numeric_limits<int64_t>::max());
        if (!win)
            return fail("the win " + shown(named["win"]) + " is no number of credits");
        // The stored win must equal the sum: a win of 40 over pays of 25 and 10 is refused, naming
        // 35.
        if (*win != total)
            return fail("the win " + std::to_string(*win) + " is not the sum of the hands' pays, " +
                        std::to_string(total));
        play.win = *win;
        // Absent: the written table, as every play before tables could be chosen.
        if (const auto pays = named.find("pays"); pays != named.end()) {
            ParsedPays parsed = parsePays(play.gameId, pays->second);
            if (!parsed.problem.empty())
                return fail("the pays " + shown(pays->second) + " are no table of the game: " + parsed.problem);
            // A play paid by the written table stores no pays field, so naming that table is
            // refused and each play has a single text.
            if (parsed.pays == writtenPays(play.gameId))
                return fail("the pays are the written table's, which a play never names");
            play.pays = std::move(parsed.pays);
        }
        return true;
    }();
    // On failure only m_error is copied; the partly filled play is dropped.
    if (ok)
        result.play = std::move(play);
    else
        result.error = m_error;
    return result;
}
} // namespace

uint32_t recallChecksum(std::string_view text)
{
    // CRC-32 (IEEE 802.3, reflected), bit by bit: a play is about 2 KB.
    uint32_t crc = 0xffffffffu;
    for (const char c : text) {
        crc ^= static_cast<unsigned char>(c);
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is XORed in only for a set bit, without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    // The all-ones start and this final inversion are part of the CRC-32 definition.
    return ~crc;
}

// One character per position, so five entries always give five characters.
std::string holdText(const std::array<bool, 5>& held)
{
    std::string out;
    for (bool h : held)
        out += h ? 'H' : '-';
    return out;
}

// Copies without checking; the large hand's cards come from largeShown, and pays is the deal's,
// empty when the written table paid.
RecallPlay recallPlayFrom(const RecallDeal& deal, const DrawOutcome& outcome, int32_t balanceAfter,
                          uint32_t sequence, std::string time)
{
    RecallPlay play;
    play.sequence = sequence;
    play.gameId = deal.gameId;
    play.time = std::move(time);
    play.testDeal = outcome.testDeal;
    play.bet = deal.bet;
    play.balanceBefore = deal.balanceBefore;
    play.dealt = deal.dealt;
    play.held = outcome.held;
    play.large = {outcome.largeShown, outcome.largeCategory, outcome.largePay};
    for (int h = 0; h < kSmallHands; ++h)
        play.small[h] = {outcome.small[h].cards, outcome.small[h].category, outcome.small[h].pay};
    play.win = outcome.win;
    play.balanceAfter = balanceAfter;
    play.pays = deal.pays;
    return play;
}

std::string encodeRecallPlay(const RecallPlay& play)
{
    // Selected to the play's game so that card codes are written in the notation the decoder reads
    // them back in.
    GameState state;
    state.selectGame(play.gameId);
    std::string out(kVersion);
    // Reserved above the usual size of about 2 KB, so appending does not regrow the string.
    out.reserve(2400);
    // Appends "|name:value" with no escaping, so a value must not hold '|'.
    const auto field = [&out](std::string_view name, const std::string& value) {
        out += kFieldSeparator;
        out += name;
        out += kNameSeparator;
        out += value;
    };
    field("seq", std::to_string(play.sequence));
    field("game", std::to_string(play.gameId));
    field("time", play.time);
    field("test", play.testDeal ? "1" : "0");
    field("bet", std::to_string(play.bet));
    field("before", std::to_string(play.balanceBefore));
    field("dealt", cardsText(state, play.dealt));
    field("hold", holdText(play.held));
    field("win", std::to_string(play.win));
    field("after", std::to_string(play.balanceAfter));
    field("large", handField(state, play.large));
    std::string hands;
    for (int h = 0; h < kSmallHands; ++h) {
        if (h > 0)
            hands += kHandSeparator;
        hands += handField(state, play.small[h]);
    }
    field("hands", hands);
    // Written only for a table other than the written one, matching the decoder's refusal of the
    // written table's pays.
    if (!play.pays.empty())
        field("pays", payText(play.pays));
    // The CRC covers out as built so far, the same bytes the decoder takes as the body before the
    // last "|check:".
    return out + std::string(kCheckField) + hex8(recallChecksum(out));
}

DecodedPlay decodeRecallPlay(std::string_view text)
{
    // A fresh Decoder per call, so no game, codes or error carry over from an earlier text.
    return Decoder().run(text);
}
