#pragma once

#include <cstdint>

// Sorts `count` elements of `size` bytes.
void QuickSort(void* base, uint32_t count, uint32_t size, int (*compare)(const void*, const void*));

// The index of the last element of a sorted array that is not above `key`, or -1. `compare` gets
// an element and the key; `result` gets its last answer, which is 0 for an exact match.
int32_t QuickSearch(const void* base, int32_t count, int32_t size,
                    int (*compare)(const void*, const void*), const void* key, int32_t* result);
