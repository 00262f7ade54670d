// vantoro-tool's reading of its arguments and standard input, and what it
// does when standard output fails, driven in-process.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

#include "commands.h"
#include "input_lines.h"

namespace {

// The exit code and everything the tool wrote to each stream.
struct ToolRun {
    int code;
    std::string out, err;
};

// runTool reads and writes only through CommandIo, so string streams capture a whole run with no
// process or files.
ToolRun runWith(std::vector<std::string_view> args, std::istream& in)
{
    std::ostringstream out, err;
    CommandIo io{in, out, err};
    const int code = runTool(args, io);
    return {code, out.str(), err.str()};
}

// Without an input argument, standard input is empty.
ToolRun runWith(std::vector<std::string_view> args, const std::string& input = {})
{
    std::istringstream in(input);
    return runWith(std::move(args), in);
}

// Joins the arguments, each followed by a blank; used only in failure messages.
std::string shown(const std::vector<std::string_view>& args)
{
    std::string text;
    for (std::string_view a : args)
        text.append(a).append(" ");
    return text;
}

// Counts newline characters, so a last line without one is not counted.
int lineCount(const std::string& text) { return int(std::count(text.begin(), text.end(), '\n')); }

// A line of `length` characters naming a pair of aces: the hand, then blanks.
std::string paddedHand(size_t length)
{
    // resize pads the hand with blanks, so the line still reads as that hand and is exactly length
    // bytes long, not counting the newline.
    std::string line = "1s 1h 4d 7c 9s";
    line.resize(length, ' ');
    return line;
}

TEST(ToolInput, OverlongLinesAreBadLinesAndTheRestIsStillAnswered)
{
    const std::string hand = "1s 1h 4d 7c 9s\n";
    // The limit counts bytes before the newline: kMaxLineBytes passes and one more fails. An
    // overlong line, a comment included, is reported with its number and skipped. Later lines are
    // still answered and the run exits 2. A pair of aces pays 1 × 5 = 5 at the default bet.
    struct Case {
        const char* what;
        std::string input;
        std::string out;
        std::string errLine; // empty: no complaint
    } const cases[] = {
        {"exactly the limit", paddedHand(kMaxLineBytes) + "\n" + hand, "Jacks or Better\t5\nJacks or Better\t5\n", ""},
        {"the limit, last line without newline", hand + paddedHand(kMaxLineBytes),
         "Jacks or Better\t5\nJacks or Better\t5\n", ""},
        {"one over the limit", hand + paddedHand(kMaxLineBytes + 1) + "\n" + hand,
         "Jacks or Better\t5\nJacks or Better\t5\n", "vantoro-tool eval: line 2: longer than 4096 characters\n"},
        {"a megabyte of one line", std::string(1 << 20, 'x') + "\n" + hand, "Jacks or Better\t5\n",
         "vantoro-tool eval: line 1: longer than 4096 characters\n"},
        {"overlong last line without newline", hand + std::string(10000, '7'), "Jacks or Better\t5\n",
         "vantoro-tool eval: line 2: longer than 4096 characters\n"},
        {"overlong comment", "#" + std::string(5000, '#') + "\n" + hand, "Jacks or Better\t5\n",
         "vantoro-tool eval: line 1: longer than 4096 characters\n"},
    };
    for (const Case& c : cases) {
        const ToolRun r = runWith({"eval", "--game", "333", "-"}, c.input);
        EXPECT_EQ(r.code, c.errLine.empty() ? 0 : 2) << c.what;
        EXPECT_EQ(r.out, c.out) << c.what;
        EXPECT_EQ(r.err, c.errLine) << c.what;
    }
    // holds reads its lines the same way.
    const ToolRun holds = runWith({"holds", "--game", "333", "-"}, std::string(9000, '1') + "\n" + hand);
    EXPECT_EQ(holds.code, 2);
    EXPECT_EQ(holds.err, "vantoro-tool holds: line 1: longer than 4096 characters\n");
    EXPECT_EQ(lineCount(holds.out), 34) << holds.out;
    EXPECT_EQ(holds.out.rfind("# 1s 1h 4d 7c 9s\n", 0), 0u) << holds.out;
}

// Standard input that fails part way, as reading a directory does.
class FailingInput : public std::streambuf {
public:
    // Hands out head and then throws on the next read. istream catches an exception from its
    // buffer and sets badbit, which the tool must tell apart from end of input.
    explicit FailingInput(std::string head) : m_head(std::move(head))
    {
        setg(m_head.data(), m_head.data(), m_head.data() + m_head.size());
    }

protected:
    int_type underflow() override { throw std::runtime_error("read failed"); }

private:
    std::string m_head;
};

TEST(ToolInput, UnreadableInputIsAFailureNotAnEnd)
{
    for (const char* command : {"eval", "holds"}) {
        // The read fails at once, after one complete line, or inside an unterminated line already
        // past the limit.
        for (const std::string& head : std::vector<std::string>{"", "1s 1h 4d 7c 9s\n", "1s 1h 4d 7c 9s\n" + std::string(6000, 'x')}) {
            FailingInput buffer(head);
            std::istream in(&buffer);
            const ToolRun r = runWith({command, "--game", "333", "-"}, in);
            // Exit 1, unlike the 2 used for a bad line, with exactly one message.
            EXPECT_EQ(r.code, 1) << command << " after " << head.size() << " bytes";
            EXPECT_EQ(lineCount(r.err), 1) << r.err;
            EXPECT_EQ(r.err.rfind(std::string("vantoro-tool ") + command + ": cannot read standard input", 0), 0u)
                << r.err;
        }
    }
}

// Standard output that takes `room` bytes and then fails, as a full disk does.
class FullOutput : public std::streambuf {
public:
    // With no put area every character goes through overflow. It accepts room characters and then
    // returns eof, which makes the ostream set badbit.
    explicit FullOutput(size_t room) : m_room(room) {}
    size_t taken = 0;

protected:
    int_type overflow(int_type c) override
    {
        // overflow(eof) asks only for a flush and writes nothing, so it succeeds.
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        if (taken == m_room)
            return traits_type::eof();
        ++taken;
        return c;
    }

private:
    size_t m_room;
};

TEST(ToolOutput, OutputThatCannotBeWrittenFailsWithOneLine)
{
    std::string manyHands;
    for (int i = 0; i < 1000; ++i)
        manyHands += "1s 1h 4d 7c 9s\n";
    struct Case {
        std::vector<std::string_view> args;
        std::string input;
    } const cases[] = {
        {{"eval", "--game", "333", "1s", "13s", "12s", "11s", "10s"}, ""},
        {{"eval", "--game", "333", "-"}, manyHands},
        {{"holds", "--game", "333", "1s", "13s", "12s", "11s", "10s"}, ""},
        {{"holds", "--game", "333", "-"}, manyHands},
        {{"count", "--game", "333"}, ""},
        {{"--help"}, ""},
    };
    // Room 0 fails on the first byte; room 10 lets some output through before failing.
    for (size_t room : {size_t(0), size_t(10)}) {
        for (const Case& c : cases) {
            std::istringstream in(c.input);
            FullOutput full(room);
            std::ostream out(&full);
            std::ostringstream err;
            CommandIo io{in, out, err};
            EXPECT_EQ(runTool(c.args, io), 1) << shown(c.args) << "with room for " << room;
            EXPECT_EQ(err.str().rfind("vantoro-tool: cannot write standard output", 0), 0u) << err.str();
            EXPECT_EQ(lineCount(err.str()), 1) << err.str();
            // A batch stops reading once its answers have nowhere to go.
            if (!c.input.empty()) {
                // eof still false shows the 1000-line batch was abandoned before all its input was
                // read.
                EXPECT_FALSE(in.eof()) << shown(c.args);
            }
        }
    }
}

TEST(ToolOptions, AnOptionGivenTwiceIsRefused)
{
    // A repeat is refused whether or not the value differs, whether it is written as --game X or
    // --game=X, and even when it comes after the cards. Flags such as --all and --detail are
    // repeats too.
    const std::vector<std::vector<std::string_view>> cases = {
        {"eval", "--game", "333", "--game", "334", "1s", "13s", "12s", "11s", "10s"},
        {"eval", "--game", "333", "--game=333", "1s", "13s", "12s", "11s", "10s"},
        {"eval", "--game", "333", "--bet", "1", "1s", "13s", "12s", "11s", "10s", "--bet", "5"},
        {"eval", "--bet=2", "--game", "333", "--bet=2", "-"},
        {"holds", "--game", "338", "--game", "Deuces Wild", "1s", "13s", "12s", "11s", "10s"},
        {"count", "--game", "333", "--game", "334"},
        {"return", "--game", "333", "--game", "333"},
        {"return", "--all", "--all"},
        {"return", "--game", "333", "--detail", "--detail"},
    };
    for (const auto& args : cases) {
        // Input is supplied so that a - argument has something to read; nothing may reach standard
        // output.
        const ToolRun r = runWith(args, "1s 1h 4d 7c 9s\n");
        EXPECT_EQ(r.code, 2) << shown(args);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(lineCount(r.err), 1) << r.err;
        EXPECT_NE(r.err.find("is given more than once"), std::string::npos) << r.err;
    }
}

TEST(ToolOptions, DoubleDashEndsTheOptions)
{
    // After --, every argument is positional. - still means standard input, but --game or --help
    // become card texts and fail with 2. A trailing -- with nothing after it is accepted.
    struct Case {
        std::vector<std::string_view> args;
        int code;
        std::string out;
    } const cases[] = {
        {{"eval", "--game", "333", "--", "1s", "13s", "12s", "11s", "10s"}, 0, "Royal Flush\t4000\n"},
        {{"eval", "--game", "333", "--bet", "1", "--", "-"}, 0, "Jacks or Better\t1\n"},
        {{"eval", "--", "1s", "13s", "12s", "11s", "10s", "--game", "333"}, 2, ""}, // --game is a card here
        {{"eval", "--game", "333", "--", "--help"}, 2, ""},
        {{"holds", "--game=333", "--", "1s", "13s", "12s", "11s", "10s"}, 0, ""},
        {{"count", "--game", "333", "--"}, 0, ""},
        {{"return", "--", "--all"}, 2, ""},
    };
    for (const Case& c : cases) {
        const ToolRun r = runWith(c.args, "1s 1h 4d 7c 9s\n");
        EXPECT_EQ(r.code, c.code) << shown(c.args) << ": " << r.err;
        if (!c.out.empty()) {
            EXPECT_EQ(r.out, c.out);
        }
        if (c.code == 2)
            EXPECT_EQ(lineCount(r.err), 1) << r.err;
        else
            EXPECT_EQ(r.err, "");
    }
    const ToolRun holds = runWith({"holds", "--game=333", "--", "1s", "13s", "12s", "11s", "10s"});
    // Holding all five cards of the royal flush comes first with 800, the Royal Flush row's
    // per-credit pay.
    EXPECT_EQ(holds.out.rfind("HHHHH\t800.000000\n", 0), 0u) << holds.out;
    const ToolRun count = runWith({"count", "--game", "333", "--"});
    // 2,598,960 is the number of five-card hands from 52 cards, C(52, 5).
    EXPECT_NE(count.out.find("Total\t2598960\n"), std::string::npos) << count.out;
}

} // namespace
