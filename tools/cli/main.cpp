#include <iostream>
#include <string_view>
#include <vector>

#include "commands.h"

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    std::vector<std::string_view> args(argv + 1, argv + argc);
    CommandIo io{std::cin, std::cout, std::cerr};
    const int code = runTool(args, io);
    std::cout.flush();
    return code;
}
