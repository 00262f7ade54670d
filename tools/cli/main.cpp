#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string_view>
#include <vector>

#include "commands.h"

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    std::vector<std::string_view> args(argv + 1, argv + argc);
    CommandIo io{std::cin, std::cout, std::cerr};
    int code = runTool(args, io); // flushes, and reports a failed write itself
    // Closing is where a write error the kernel deferred (a full disk over
    // NFS) shows. A standard output closed before we started, with nothing
    // written to it, is no failure.
    if (std::cout && std::fclose(stdout) != 0 && errno != EBADF) {
        std::cerr << "vantoro-tool: cannot write standard output: " << std::strerror(errno) << '\n';
        code = kExitFailure;
    }
    return code;
}
