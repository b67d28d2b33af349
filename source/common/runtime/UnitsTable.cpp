#include "source/common/runtime/UnitsTable.h"

#include <algorithm>
#include <functional>
#include <sstream>

#include "source/common/runtime/ByteStrings.h"
#include "source/common/runtime/HostSuites.h"
#include "source/common/runtime/KIV.h"
#include "source/common/runtime/Scripts.h"
#include "source/common/runtime/Unicode.h"

namespace {

constexpr int16_t kMaxHostWords = 99;
// The degree mark and the host's words.
constexpr size_t kMaxRecords = kMaxHostWords + 1;
constexpr KIVUnits kEndOfList = -1;
constexpr int32_t kTextSize = 256;

uint32_t RecordsSize(size_t count) { return static_cast<uint32_t>(count * sizeof(UnitStruct)); }

// Empty when the string is missing, or is UTF-16 that the host cannot convert.
std::string ReadEntry(WRPlugin* plugin, int16_t listID, int16_t index) {
  KIVUIString entry;
  KIV::GetIndexString(plugin, listID, index, entry, TextForm::kMultibyte);
  char text[kTextSize] = {};
  if (entry.HaveMultibyteString() || Unicode::HasUnicode()) {
    entry.GetMultibyteTextEquivalent(text, kTextSize);
  }
  return text;
}

}  // namespace

std::unique_ptr<UnitsTable> UnitsTable::ReadUnitsTable(WRPlugin* plugin) try {
  auto table = std::make_unique<UnitsTable>();
  if (!table->AllocateRecords()) return nullptr;
  table->ReadWords(plugin);
  table->FillRecords();
  return table->FitRecords() ? std::move(table) : nullptr;
} catch (const std::bad_alloc&) {
  return nullptr;
}

void UnitsTable::ReadWords(WRPlugin* plugin) {
  words_.push_back(
      {ReadEntry(plugin, kKIVStringList_DegreeMark, GetDegreeMarkStringIndex()), kKIVUnits_Degree});
  for (int16_t index = 1; index <= kMaxHostWords; ++index) {
    const std::optional<Word> word = ParseWord(ReadEntry(plugin, kKIVStringList_UnitWords, index));
    if (!word) break;
    words_.push_back(*word);
  }
  std::ranges::stable_sort(words_, std::greater(), &Word::name);
}

std::optional<UnitsTable::Word> UnitsTable::ParseWord(const std::string& entry) {
  std::istringstream fields(entry);
  fields.imbue(std::locale::classic());
  Word word;
  if (!(fields >> word.units >> word.name) || word.units == kEndOfList) return std::nullopt;
  MakeLower(word.name.data());
  return word;
}

// The block is made for as many records as a table can hold before any word is read, and cut down
// to size once they all are.
bool UnitsTable::AllocateRecords() {
  void* block = nullptr;
  if (!sWRBasic || sWRBasic->AllocateBlock(RecordsSize(kMaxRecords), &block) != kWRErr_None ||
      !block) {
    return false;
  }
  records_.reset(static_cast<UnitStruct*>(block));
  return true;
}

void UnitsTable::FillRecords() {
  UnitStruct* record = records_.get();
  for (const Word& word : words_) {
    *record++ = {word.name.c_str(), static_cast<int32_t>(word.name.size()), word.units};
  }
}

// On failure the block stays as it was, and is freed with the table.
bool UnitsTable::FitRecords() {
  void* resized = nullptr;
  const WRErr error =
      sWRBasic->ReallocateBlock(records_.get(), RecordsSize(words_.size() + 1), &resized);
  if (error != kWRErr_None || !resized) return false;
  records_.release();
  records_.reset(static_cast<UnitStruct*>(resized));
  records_.get()[words_.size()] = {};
  return true;
}
