#include "input_lines.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <istream>
#include <limits>
#include <ostream>

#include "commands.h"

namespace {

std::string_view trimmed(std::string_view line)
{
    const size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

// One line at a time into a fixed buffer; the rest of a line that does not
// fit is skipped unread into memory.
class LineReader {
public:
    enum class Status { Line, TooLong, End, ReadError };

    explicit LineReader(std::istream& in) : m_in(in) {}

    Status next()
    {
        errno = 0;
        m_in.getline(m_buffer.data(), std::streamsize(m_buffer.size()));
        if (m_in.bad())
            return readError();
        if (m_in.fail()) {
            if (m_in.eof())
                return Status::End; // nothing was left
            // The buffer filled before the line ended.
            m_in.clear();
            m_in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
            return m_in.bad() ? readError() : Status::TooLong;
        }
        // getline counts the newline it took; a last line without one ends at eof.
        const auto count = size_t(m_in.gcount());
        m_length = m_in.eof() ? count : count - 1;
        return Status::Line;
    }

    std::string_view line() const { return {m_buffer.data(), m_length}; }
    int error() const { return m_error; }

private:
    Status readError()
    {
        m_error = errno;
        return Status::ReadError;
    }

    std::istream& m_in;
    std::array<char, kMaxLineBytes + 1> m_buffer{}; // the line and getline's terminating NUL
    size_t m_length = 0;
    int m_error = 0;
};

} // namespace

int answerInputLines(std::string_view command, CommandIo& io,
                     const std::function<std::string(std::string_view line)>& answer)
{
    LineReader reader(io.in);
    bool anyBad = false;
    for (long number = 1; io.out; ++number) {
        std::string problem;
        switch (reader.next()) {
        case LineReader::Status::End:
            return anyBad ? kExitUsage : kExitOk;
        case LineReader::Status::ReadError:
            io.err << "vantoro-tool " << command << ": cannot read standard input";
            if (reader.error() != 0)
                io.err << ": " << std::strerror(reader.error());
            io.err << '\n';
            return kExitFailure;
        case LineReader::Status::TooLong:
            problem = "longer than " + std::to_string(kMaxLineBytes) + " characters";
            break;
        case LineReader::Status::Line: {
            const std::string_view text = trimmed(reader.line());
            if (text.empty() || text.front() == '#')
                continue;
            problem = answer(text);
            break;
        }
        }
        if (!problem.empty()) {
            io.err << "vantoro-tool " << command << ": line " << number << ": " << problem << '\n';
            anyBad = true;
        }
    }
    return kExitFailure; // standard output failed; the tool reports it once
}
