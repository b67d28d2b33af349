#include "source/common/lists/TypeinPrefix.h"

#include <algorithm>
#include <cctype>
#include <span>

#include "kiv/KIVExports.h"
#include "source/common/dialogs/ClassicText.h"
#include "source/common/lists/KIVRowList.h"

namespace {

enum class Case { kExact, kLowered };

bool HasDoubleByteKeyboard() {
  const KIVScript script = GetCurrentKeyScript();
  return script == kKIVScript_Japanese || script == kKIVScript_TraditionalChinese ||
         script == kKIVScript_Korean || script == kKIVScript_SimplifiedChinese;
}

// The runs of one pass. Lower-casing spoils double-byte characters, so there it comes second.
std::span<const Case> Runs() {
  static constexpr Case kBoth[] = {Case::kExact, Case::kLowered};
  return std::span(kBoth).subspan(HasDoubleByteKeyboard() ? 0 : 1);
}

std::string InCase(std::string_view text, Case letter_case) {
  std::string result(text);
  if (letter_case == Case::kLowered) std::ranges::transform(result, result.begin(), LowerCase);
  return result;
}

// The first entry with a row, in display order, whose text passes the test.
template <class Test>
KIVRow* FindFirst(const KIVRowList& list, const Test& test) {
  for (const Case run : Runs()) {
    for (KIVRow* entry : list.Rows()) {
      if (!entry->IsEntryNameHidden() && test(InCase(SearchText(*entry), run), run)) return entry;
      const KIVRowList* const below = entry->GetRowsBelow(true);
      if (KIVRow* found = below ? FindFirst(*below, test) : nullptr) return found;
    }
  }
  return nullptr;
}

}  // namespace

char LowerCase(char byte) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(byte)));
}

std::string SearchText(KIVRow& entry) {
  constexpr int32_t kMaxTextLength = 255;
  return AsMultibyte(entry.GetText(), kMaxTextLength);
}

void TypeinPrefix::Assign(std::string_view text) {
  text_ = InCase(text.substr(0, kMaxLength), Runs().front());
}

void TypeinPrefix::Append(char character) {
  if (character != '\0') Assign(text_ + character);
}

KIVRow* TypeinPrefix::FindIn(const KIVRowList& list, std::string_view suffix) const {
  if (!suffix.empty()) return FindWithSuffix(list, suffix);
  const auto begins = [this](const std::string& text, Case run) {
    return text.starts_with(InCase(text_, run));
  };
  const auto contains = [this](const std::string& text, Case) {
    return text.find(text_) != std::string::npos;
  };
  if (KIVRow* found = FindFirst(list, begins)) return found;
  if (KIVRow* found = FindFirst(list, contains)) return found;
  return FindNeighbour(list);
}

KIVRow* TypeinPrefix::FindWithSuffix(const KIVRowList& list, std::string_view suffix) const {
  KIVRow* best = nullptr;
  size_t best_length = 0;
  for (const Case run : Runs()) {
    const std::string prefix = InCase(text_, run);
    const std::string ending = InCase(suffix, run);
    for (KIVRow* entry : list.Rows()) {
      const std::string text = InCase(SearchText(*entry), run);
      if (entry->IsEntryNameHidden() || !text.starts_with(prefix)) continue;
      const bool ends_well = CheckSuffixMatch(text, ending) == std::ssize(ending);
      if (!best || (ends_well && text.size() < best_length)) {
        best = entry;
        best_length = text.size();
      }
    }
  }
  return best;
}

// The smallest text after the prefix, else the greatest of all.
KIVRow* TypeinPrefix::FindNeighbour(const KIVRowList& list) const {
  struct Candidate {
    KIVRow* entry = nullptr;
    std::string text;
  } next, greatest;
  for (KIVRow* entry : list.Rows()) {
    if (entry->IsEntryNameHidden()) continue;
    const std::string text = InCase(SearchText(*entry), Case::kLowered);
    const bool follows = text.compare(0, text_.size(), text_) > 0;
    if (follows && (!next.entry || text < next.text)) next = {entry, text};
    if (!greatest.entry || text > greatest.text) greatest = {entry, text};
  }
  return next.entry ? next.entry : greatest.entry;
}

int32_t TypeinPrefix::CheckSuffixMatch(std::string_view text, std::string_view suffix) {
  const auto differs = std::mismatch(text.rbegin(), text.rend(), suffix.rbegin(), suffix.rend());
  return static_cast<int32_t>(differs.first - text.rbegin());
}
