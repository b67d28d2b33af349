#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/HostBlock.h"
#include "kiv/KIVTypes.h"

// One word that a user may type after a number. An empty word must never match.
struct UnitStruct {
  const char* name;  // lower case; null in the record that ends the table
  int32_t length;
  KIVUnits units;
};

// The degree mark and the host's unit words, in descending byte order, so that a word comes before
// the shorter ones that it begins with.
class UnitsTable {
 public:
  // Null when memory is short.
  static std::unique_ptr<UnitsTable> ReadUnitsTable(WRPlugin* plugin);

  const UnitStruct* Records() const { return records_.get(); }

 private:
  struct Word {
    std::string name;
    KIVUnits units;
  };

  void ReadWords(WRPlugin* plugin);
  static std::optional<Word> ParseWord(const std::string& entry);
  bool AllocateRecords();
  void FillRecords();
  // Cuts the block down to the records and the one that ends the table.
  bool FitRecords();

  std::vector<Word> words_;
  Trellis::HostBlock<UnitStruct> records_;
};
