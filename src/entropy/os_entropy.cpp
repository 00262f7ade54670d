/*
 * Fills a buffer with kernel random bytes, first through getrandom and, if that stops short,
 * through /dev/urandom for the rest.
 */
#include "entropy/os_entropy.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

bool readOsEntropy(std::span<uint8_t> out)
{
    uint8_t* const buf = out.data();
    const size_t len = out.size();
    size_t got = 0;
    while (got < len) {
        const ssize_t n = ::getrandom(buf + got, len - got, 0);
        if (n > 0) {
            // getrandom may return fewer bytes than asked, so the loop goes on from the first
            // unfilled byte.
            got += static_cast<size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            break; // ENOSYS on an old kernel: try the device file
        }
    }
    if (got == len)
        return true;
    // The device read starts at got, which keeps any bytes getrandom already gave.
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
