#pragma once

#include <compare>
#include <set>
#include <stdexcept>
#include <string>

namespace ZEL {

// Names a property, style, unit or key. IDs made from the same name are equal, and comparing them
// compares two pointers. The order is stable but not alphabetical.
//
// The named constants are static members of the classes they belong to. No static initialiser may
// read one from another file; taking its address is fine.
class ID {
 public:
  explicit ID(const char* name);

  const std::string& GetName() const { return *name_; }

  friend bool operator==(const ID&, const ID&) = default;
  friend std::strong_ordering operator<=>(const ID& a, const ID& b) {
    return std::compare_three_way()(a.name_, b.name_);
  }

 private:
  static std::set<std::string>& GetStringPool();

  const std::string* name_;
};

// Thrown when an object is asked for a property that it does not have.
class InvalidID : public std::invalid_argument {
 public:
  explicit InvalidID(const ID& id) : std::invalid_argument("Invalid ID"), id_(id) {}

  ID GetID() const { return id_; }
  // Names the ID. The text lasts until the next call on any InvalidID.
  const char* what() const noexcept override;

 private:
  ID id_;
};

}  // namespace ZEL
