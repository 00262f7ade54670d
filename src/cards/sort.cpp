#include "cards/sort.h"

#include <algorithm>
#include <vector>

void mergeRuns(int16_t* a, int first, int middle, int last)
{
    // Small runs (every hand) merge through a stack buffer; only long ranges
    // need the heap.
    constexpr int kStack = 64;
    int16_t stackBuf[kStack];
    std::vector<int16_t> heapBuf;
    const int n = last - first + 1;
    int16_t* tmp = stackBuf;
    if (n > kStack) {
        heapBuf.resize(n);
        tmp = heapBuf.data();
    }
    std::copy(a + first, a + last + 1, tmp);
    auto at = [&](int idx) { return tmp[idx - first]; };
    int i = first, j = middle + 1, k = first;
    while (i <= middle) {
        if (j > last) {
            while (i <= middle)
                a[k++] = at(i++);
            break;
        }
        if (at(j) < at(i))
            a[k] = at(j++);
        else
            a[k] = at(i++);
        ++k;
    }
    while (j <= last)
        a[k++] = at(j++);
}

void mergeSort(int16_t* a, int first, int last)
{
    if (first >= last)
        return;
    const int middle = (first + last) / 2;
    mergeSort(a, first, middle);
    mergeSort(a, middle + 1, last);
    mergeRuns(a, first, middle, last);
}

void sortFive(int16_t* a)
{
    // Insertion sort: for plain integers the same result as the merge sort,
    // without its recursion; this runs for every evaluated hand.
    for (int i = 1; i < 5; ++i) {
        const int16_t v = a[i];
        int j = i - 1;
        while (j >= 0 && a[j] > v) {
            a[j + 1] = a[j];
            --j;
        }
        a[j + 1] = v;
    }
}
