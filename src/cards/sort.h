#pragma once
#include <cstdint>

// Stable ascending merge sort of a[first..last] (both included), top-down.
// An empty or one-element range is left as it is.
void mergeSort(int16_t* a, int first, int last);
// Merges the ascending runs a[first..middle] and a[middle+1..last]; on a tie
// the left element goes first.
void mergeRuns(int16_t* a, int first, int middle, int last);
// Sorts entries 0..4 ascending in place; other entries are not touched.
void sortFive(int16_t* a);
