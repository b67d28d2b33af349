#include "source/common/drawing/TextFitter.h"

#include <glib.h>

#include <algorithm>
#include <type_traits>

#include "source/common/runtime/KIVPlatformUtils.h"

namespace {

template <class Char>
constexpr bool kIsWide = std::is_same_v<Char, char16_t>;

constexpr size_t kEllipsisLength = 3;
// What is kept of a multibyte text at most, so that with its ellipsis it fits 255 bytes.
constexpr size_t kMaxTruncatedBytes = 252;
// The room that multibyte text leaves free when it is shortened in the middle.
constexpr int32_t kMiddleTruncationMargin = 3;

// Either character ends a line, and the first followed by the second counts as one break.
template <class Char>
constexpr Char kFirstLineEnd = kIsWide<Char> ? '\n' : '\r';
template <class Char>
constexpr Char kSecondLineEnd = kIsWide<Char> ? '\f' : '\n';

// From here up lie the scripts that break between any two characters.
constexpr char16_t kFirstBreakableUnit = 0x1100;

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The greatest number up to `most` that fits, or else `least`. By bisection, since each try
// measures a text that may be thousands of characters long.
template <class Fits>
size_t LastThatFits(size_t least, size_t most, Fits fits) {
  while (least < most) {
    const size_t middle = most - (most - least) / 2;
    if (fits(middle)) {
      least = middle;
    } else {
      most = middle - 1;
    }
  }
  return least;
}

}  // namespace

template <class Char>
TextFitter<Char>::TextFitter(KIVDrawer& drawer, const KIVUIString& text, int32_t max_width)
    : drawer_(drawer), max_width_(max_width), script_(text.GetMultibyteScript()) {
  if constexpr (kIsWide<Char>) {
    text_ = text.Utf16();
  } else {
    text_ = text.Multibyte();
  }
  for (size_t offset = 0; offset < text_.size(); offset += CharacterLength(offset)) {
    starts_.push_back(offset);
  }
  starts_.push_back(text_.size());
}

template <class Char>
size_t TextFitter<Char>::CharacterLength(size_t offset) const {
  const Char* const first = &text_[offset];
  if constexpr (kIsWide<Char>) {
    return IsHighSurrogate(first[0]) && IsLowSurrogate(first[1]) ? 2 : 1;
  } else {
    if (GetCharByteType(text_.c_str(), offset, script_) == kLeadByte) return 2;
    const bool is_utf8 = g_unichar_validate(g_utf8_get_char_validated(first, -1));
    return is_utf8 ? g_utf8_next_char(first) - first : 1;
  }
}

template <class Char>
auto TextFitter<Char>::Slice(size_t from, size_t to) const -> Text {
  return text_.substr(starts_[from], starts_[to] - starts_[from]);
}

template <class Char>
KIVUIString TextFitter<Char>::Elided(size_t head_end, size_t tail_start, size_t tail_end) const {
  return ToUIString(Slice(0, head_end) + Text(kEllipsisLength, '.') + Slice(tail_start, tail_end));
}

template <class Char>
KIVUIString TextFitter<Char>::ToUIString(const Text& text) const {
  if constexpr (kIsWide<Char>) {
    return KIVUIString(text);
  } else {
    return KIVUIString(text.c_str(), script_);
  }
}

template <class Char>
int32_t TextFitter<Char>::WidthOf(size_t from, size_t to) const {
  return drawer_.GetTextWidth(ToUIString(Slice(from, to)));
}

template <class Char>
size_t TextFitter<Char>::TruncatableSize() const {
  if (kIsWide<Char>) return size();
  return std::ranges::upper_bound(starts_, kMaxTruncatedBytes) - starts_.begin() - 1;
}

// Multibyte text can shrink to the ellipsis alone. In UTF-16 the ellipsis starts in place of the
// last three characters and one character always stays, so a shorter text is left whole.
template <class Char>
KIVUIString TextFitter<Char>::TruncateTextAtEnd() const {
  size_t kept = TruncatableSize();
  size_t fewest = 0;
  if (kIsWide<Char>) {
    if (kept <= kEllipsisLength) return ToUIString(text_);
    kept -= kEllipsisLength;
    fewest = 1;
  }
  kept = LastThatFits(fewest, kept, [this](size_t count) {
    return drawer_.GetTextWidth(Elided(count, 0, 0)) <= max_width_;
  });
  return Elided(kept, 0, 0);
}

template <class Char>
KIVUIString TextFitter<Char>::TruncateTextInMiddle() const {
  const size_t end = TruncatableSize();
  if (kIsWide<Char>) {
    // Five characters around the middle go first, and then one on each side at a time.
    for (size_t reach = kEllipsisLength; reach <= end / 2; ++reach) {
      KIVUIString text = Elided(end / 2 - reach, end / 2 + reach - 1, end);
      if (drawer_.GetTextWidth(text) <= max_width_) return text;
    }
  } else {
    for (size_t kept = end; kept > 0; --kept) {
      // Until something goes from the middle, all that is missing is an over-long text's end.
      const size_t tail = kept == end ? 0 : kept / 2;
      KIVUIString text = Elided(kept - tail, end - tail, end);
      if (drawer_.GetTextWidth(text) <= max_width_ - kMiddleTruncationMargin) return text;
    }
  }
  return Elided(0, 0, 0);
}

template <class Char>
bool TextFitter<Char>::FillBufferWithLine(KIVUIString& line) {
  const size_t start = next_line_;
  const size_t end = FindLineEnd(start);
  line = ToUIString(Slice(start, end));
  next_line_ = SkipBreak(end);
  return next_line_ != start;
}

template <class Char>
bool TextFitter<Char>::Is(size_t position, Char character) const {
  return text_[starts_[position]] == character;
}

template <class Char>
bool TextFitter<Char>::EndsLine(size_t position) const {
  return position == size() || Is(position, kFirstLineEnd<Char>) ||
         Is(position, kSecondLineEnd<Char>);
}

template <class Char>
bool TextFitter<Char>::CharacterNotBreakable(size_t position) const {
  if (EndsLine(position) || Is(position, ' ')) return false;
  if constexpr (kIsWide<Char>) {
    return text_[starts_[position]] < kFirstBreakableUnit;
  } else {
    return GetCharByteType(text_.c_str(), starts_[position], script_) == kSingleByte;
  }
}

// The end of the chunk that starts here: a word, or one breakable character.
template <class Char>
size_t TextFitter<Char>::FindLineBreakCandidate(size_t position) const {
  if (!CharacterNotBreakable(position)) return position + 1;
  while (CharacterNotBreakable(position)) ++position;
  return position;
}

// A first word that is too wide stays whole in multibyte text, and is cut to fit in UTF-16.
template <class Char>
size_t TextFitter<Char>::FindLineEnd(size_t start) const {
  if (WidthOf(start, start) > max_width_) return start;
  size_t end = start;
  while (!EndsLine(end)) {
    const size_t candidate = FindLineBreakCandidate(end);
    if (WidthOf(start, candidate) > max_width_) {
      if (end != start) return end;
      if (!kIsWide<Char>) return candidate;
      return LastThatFits(start, candidate,
                          [&](size_t cut) { return WidthOf(start, cut) <= max_width_; });
    }
    end = candidate;
  }
  return end;
}

template <class Char>
size_t TextFitter<Char>::SkipBreak(size_t position) const {
  if (!EndsLine(position)) {
    while (Is(position, ' ')) ++position;
    return position;
  }
  if (Is(position, kFirstLineEnd<Char>)) ++position;
  if (Is(position, kSecondLineEnd<Char>)) ++position;
  return position;
}

template class TextFitter<char>;
template class TextFitter<char16_t>;
