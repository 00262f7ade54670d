// Runs "vantoro-tool eval --game 333 -" on one line of MIB mebibytes (200
// unless told) followed by one good hand, and prints the tool's peak
// resident memory as the kernel counted it, beside a run on the good hand
// alone. The line is streamed through a pipe, so this program stays small.
//
//   cli_peak_memory [MIB]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

bool writeAll(int fd, const char* p, size_t n)
{
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return false;
        p += w;
        n -= size_t(w);
    }
    return true;
}

struct Result {
    long maxRssKiB = -1;
    int exitCode = -1;
    std::string out;
};

Result run(unsigned long mib)
{
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) {
        std::perror("cli_peak_memory: pipe");
        std::exit(1);
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        std::perror("cli_peak_memory: fork");
        std::exit(1);
    }
    if (pid == 0) {
        ::dup2(in[0], STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        ::close(in[0]);
        ::close(in[1]);
        ::close(out[0]);
        ::close(out[1]);
        ::execl(VANTORO_TOOL, VANTORO_TOOL, "eval", "--game", "333", "-", static_cast<char*>(nullptr));
        _exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    const std::vector<char> chunk(1 << 20, 'x');
    for (unsigned long i = 0; i < mib; ++i)
        if (!writeAll(in[1], chunk.data(), chunk.size()))
            break;
    const std::string tail = std::string(mib > 0 ? "\n" : "") + "1s 1h 4d 7c 9s\n";
    writeAll(in[1], tail.data(), tail.size());
    ::close(in[1]);

    Result result;
    char buffer[4096];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        result.out.append(buffer, size_t(n));
    }
    ::close(out[0]);
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) == pid) {
        result.maxRssKiB = usage.ru_maxrss;
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    char* end = nullptr;
    const unsigned long mib = argc > 1 ? std::strtoul(argv[1], &end, 10) : 200;
    if (argc > 2 || (argc == 2 && (*end != '\0' || argv[1][0] == '-'))) {
        std::fprintf(stderr, "usage: cli_peak_memory [MIB]\n");
        return 2;
    }
    std::signal(SIGPIPE, SIG_IGN); // a tool that quits early must not kill us

    const Result small = run(0);
    const Result big = run(mib);
    std::printf("vantoro-tool eval, one good line:            peak RSS %ld KiB (exit %d)\n", small.maxRssKiB,
                small.exitCode);
    std::printf("vantoro-tool eval, a %lu MiB line, then one:  peak RSS %ld KiB (exit %d)\n", mib, big.maxRssKiB,
                big.exitCode);
    // The long line is a bad line (exit 2); the good one after it is still answered.
    const bool answered = big.out == "Jacks or Better\t5\n";
    if (!answered)
        std::printf("the good line after the long one was not answered: \"%s\"\n", big.out.c_str());
    return answered && big.exitCode == 2 ? 0 : 1;
}
