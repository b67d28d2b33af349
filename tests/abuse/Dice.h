#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <string>

#include "kiv/KIVTypes.h"

// Seeded choices. The values are mostly plausible, so that calls get past their checks, and now and
// then as odd as their type allows.
class Dice {
 public:
  explicit Dice(uint32_t seed) : engine_(seed) {}

  int32_t Below(size_t limit) { return engine_() % limit; }
  bool OneIn(size_t chances) { return Below(chances) == 0; }
  template <class Range>
  auto AnyOf(const Range& range) {
    return std::data(range)[Below(std::size(range))];
  }

  int32_t Integer();
  float Float();
  KIVPoint Point();
  KIVRect Rect();
  std::string Text();
  std::u16string WideText();

 private:
  int32_t Coordinate();

  std::mt19937 engine_;
};
