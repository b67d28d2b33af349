/*
 * Interns the names of IDs in one pool that lives until the program ends.
 */
#include "zel/source/common/ID.h"

namespace ZEL {

// Set nodes never move, so the address stays valid as the pool grows.
ID::ID(const char* name) : name_(&*GetStringPool().emplace(name).first) {}

std::set<std::string>& ID::GetStringPool() {
  static std::set<std::string> pool;
  return pool;
}

const char* InvalidID::what() const noexcept {
  static std::string text;
  try {
    text = "Invalid ID: " + id_.GetName();
    return text.c_str();
  } catch (const std::bad_alloc&) {
    return std::invalid_argument::what();
  }
}

}  // namespace ZEL
