#pragma once
#include <cstdio>
#include <cstdlib>

// A failed property aborts, which libFuzzer reports with the input that did it.
#define CHECK(cond)                                                                                          \
    do {                                                                                                     \
        if (!(cond)) {                                                                                       \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond);                     \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (0)
