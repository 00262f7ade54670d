#include "cards/random.h"

#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

namespace {

// Fills buf from the kernel's generator; false if neither way works.
bool readKernelEntropy(unsigned char* buf, size_t len)
{
    size_t got = 0;
    while (got < len) {
        const ssize_t n = ::getrandom(buf + got, len - got, 0);
        if (n > 0) {
            got += static_cast<size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            break; // ENOSYS on an old kernel: try the device file
        }
    }
    if (got == len)
        return true;
    const int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    while (got < len) {
        const ssize_t n = ::read(fd, buf + got, len - got);
        if (n > 0)
            got += static_cast<size_t>(n);
        else if (!(n < 0 && errno == EINTR))
            break;
    }
    ::close(fd);
    return got == len;
}

} // namespace

cRandom::Seed osEntropySeed()
{
    cRandom::Seed seed{};
    unsigned char bytes[sizeof seed];
    if (readKernelEntropy(bytes, sizeof bytes)) {
        for (size_t i = 0; i < seed.size(); ++i)
            seed[i] = uint32_t(bytes[4 * i]) | uint32_t(bytes[4 * i + 1]) << 8 |
                      uint32_t(bytes[4 * i + 2]) << 16 | uint32_t(bytes[4 * i + 3]) << 24;
    } else {
        std::random_device device; // last resort; throws rather than hand out a weak seed
        for (auto& w : seed)
            w = device();
    }
    return seed;
}

cRandom::cRandom() : cRandom(osEntropySeed()) {}

cRandom::cRandom(uint64_t seed) : m_engine(seed) {}

cRandom::cRandom(const Seed& seed)
{
    std::seed_seq seq(seed.begin(), seed.end());
    m_engine.seed(seq);
}

int16_t cRandom::randomUpTo(int16_t n)
{
    if (n <= 0)
        return 0;
    const uint64_t span = static_cast<uint64_t>(n) + 1;
    for (;;) {
        // Fewer than span of the 2^64 outputs are drawn again: one pass, practically always.
        if (const auto r = scaleToRange(m_engine(), span))
            return static_cast<int16_t>(*r);
    }
}
