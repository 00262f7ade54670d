// Writes the table generator's raw 64-bit output to standard output as binary,
// for statistical batteries that read a stream (dieharder -g 200, PractRand).
//
//   random_dump [--seed N] [--bytes N] | dieharder -a -g 200
//
// Without --seed it is the strong generator the table deals with (ChaCha20,
// keyed from the operating system's entropy); with --seed, the repeatable one
// of the tests and tools. Without --bytes it writes until the reader closes
// the pipe.
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <unistd.h>

#include "cards/random.h"
#include "entropy/strong_random.h"

namespace {

std::optional<uint64_t> number(const char* text)
{
    char* end = nullptr;
    errno = 0;
    const unsigned long long v = std::strtoull(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || text[0] == '-')
        return std::nullopt;
    return v;
}

int usage()
{
    std::fprintf(stderr, "usage: random_dump [--seed N] [--bytes N]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::optional<uint64_t> seed;
    std::optional<uint64_t> bytes;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if ((arg == "--seed" || arg == "--bytes") && i + 1 < argc) {
            const auto v = number(argv[++i]);
            if (!v) {
                std::fprintf(stderr, "random_dump: %s is not a whole number\n", argv[i]);
                return usage();
            }
            (arg == "--seed" ? seed : bytes) = *v;
        } else {
            return usage();
        }
    }
    std::signal(SIGPIPE, SIG_IGN); // a closed pipe is the normal end: write() then fails

    auto random = seed ? std::make_unique<Random>(*seed) : std::make_unique<Random>(strongRandom());
    constexpr size_t kWords = 8192;
    uint64_t buf[kWords];
    uint64_t left = bytes.value_or(UINT64_MAX);
    while (left > 0) {
        for (auto& w : buf)
            w = random->next();
        size_t chunk = sizeof buf < left ? sizeof buf : static_cast<size_t>(left);
        const char* p = reinterpret_cast<const char*>(buf);
        while (chunk > 0) {
            const ssize_t n = ::write(STDOUT_FILENO, p, chunk);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return 0; // the reader has had enough
            p += n;
            chunk -= static_cast<size_t>(n);
            left -= static_cast<uint64_t>(n);
        }
    }
    return 0;
}
