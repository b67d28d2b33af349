#include "source/common/runtime/Sorting.h"

#include <cstddef>
#include <cstdlib>

void QuickSort(void* base, uint32_t count, uint32_t size,
               int (*compare)(const void*, const void*)) {
  std::qsort(base, count, size, compare);
}

int32_t QuickSearch(const void* base, int32_t count, int32_t size,
                    int (*compare)(const void*, const void*), const void* key, int32_t* result) {
  const auto compareAt = [&](int32_t index) {
    return *result = compare(static_cast<const char*>(base) + ptrdiff_t{index} * size, key);
  };

  *result = 1;
  if (count <= 0 || compareAt(0) > 0) return -1;
  if (*result == 0) return 0;
  if (compareAt(count - 1) <= 0) return count - 1;

  int32_t low = 0;
  for (int32_t high = count - 1; low < high - 1;) {
    const int32_t middle = low + (high - low) / 2;
    if (compareAt(middle) == 0) return middle;
    (*result < 0 ? low : high) = middle;
  }
  return low;
}
