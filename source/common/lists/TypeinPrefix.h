#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class KIVRow;
class KIVRowList;

// What the user has typed into a list so far, and the search for the entry that suits it. Case does
// not count, though under a double-byte keyboard a match of the same case comes first.
class TypeinPrefix {
 public:
  // Both drop what does not fit.
  void Assign(std::string_view text);
  void Append(char character);
  void Clear() { text_.clear(); }

  // The first entry that begins with the prefix, else the first that contains it, else its
  // neighbour in alphabetical order. The first two also look into expanded levels. With a suffix,
  // only entries that begin with the prefix count.
  KIVRow* FindIn(const KIVRowList& list, std::string_view suffix) const;

  // Over how many characters the ends of the two agree.
  static int32_t CheckSuffixMatch(std::string_view text, std::string_view suffix);

 private:
  static constexpr size_t kMaxLength = 62;

  KIVRow* FindWithSuffix(const KIVRowList& list, std::string_view suffix) const;
  KIVRow* FindNeighbour(const KIVRowList& list) const;

  std::string text_;
};

// Lower-cases one byte of a text.
char LowerCase(char byte);
// An entry's text as the searches see it.
std::string SearchText(KIVRow& entry);
