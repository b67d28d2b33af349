#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "source/common/drawing/KIVDrawer.h"
#include "source/common/runtime/KIVUIString.h"

// Shortens a text, or breaks it into lines, to fit a width in a drawer's font. It cuts only between
// whole characters. `Char` is char for multibyte text and char16_t for UTF-16.
template <class Char>
class TextFitter {
 public:
  TextFitter(KIVDrawer& drawer, const KIVUIString& text, int32_t max_width);

  // The text with "..." in place of what does not fit.
  KIVUIString TruncateTextAtEnd() const;
  KIVUIString TruncateTextInMiddle() const;

  // Takes the next line, and the break after it. False when no more text can be placed.
  bool FillBufferWithLine(KIVUIString& line);

 private:
  using Text = std::basic_string<Char>;

  // Positions count characters.
  size_t size() const { return starts_.size() - 1; }
  Text Slice(size_t from, size_t to) const;
  KIVUIString Elided(size_t head_end, size_t tail_start, size_t tail_end) const;
  KIVUIString ToUIString(const Text& text) const;
  int32_t WidthOf(size_t from, size_t to) const;
  size_t CharacterLength(size_t offset) const;
  size_t TruncatableSize() const;

  bool Is(size_t position, Char character) const;
  bool EndsLine(size_t position) const;
  bool CharacterNotBreakable(size_t position) const;
  size_t FindLineBreakCandidate(size_t position) const;
  size_t FindLineEnd(size_t start) const;
  size_t SkipBreak(size_t position) const;

  KIVDrawer& drawer_;
  const int32_t max_width_;
  const KIVScript script_;
  Text text_;
  std::vector<size_t> starts_;  // The offset of each character, and then the text's length.
  size_t next_line_ = 0;
};
