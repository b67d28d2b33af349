#pragma once

#include <algorithm>
#include <cstdint>
#include <ranges>
#include <type_traits>
#include <vector>

#include "zel/source/common/Lifetime.h"

// What a list of pointers points at. A list may be any sequence with random access.
template <class Objects>
using ObjectOf = std::remove_pointer_t<std::ranges::range_value_t<Objects>>;

// Visits objects in order while the visits call clients, who may destroy any of them or change the
// list they came from. One that is destroyed before its turn is skipped.
template <class Objects, class Visit>
void ForEachSurvivor(const Objects& objects, Visit&& visit) {
  using T = ObjectOf<Objects>;
  const std::vector<ZEL::Held<T>> held(objects.begin(), objects.end());
  for (const ZEL::Held<T>& object : held) {
    if (!object->IsDestroyed()) visit(*object);
  }
}

// The objects that still live, after dropping the others from the list.
template <class T>
std::vector<T*> Survivors(std::vector<ZEL::Weak<T>>& list) {
  std::erase_if(list, [](const ZEL::Weak<T>& object) { return !object; });
  std::vector<T*> objects;
  for (const ZEL::Weak<T>& object : list) objects.push_back(object.get());
  return objects;
}

// -1 when the object is not listed. It may be given as one of a derived kind.
template <class Objects>
int32_t IndexIn(const Objects& objects, const ObjectOf<Objects>* object) {
  const auto found = std::ranges::find(objects, object);
  return found == objects.end() ? -1 : static_cast<int32_t>(found - objects.begin());
}

// Null for an index outside the list.
template <class Objects>
ObjectOf<Objects>* ObjectAt(const Objects& objects, int32_t index) {
  return index >= 0 && index < std::ssize(objects) ? objects[index] : nullptr;
}

// The object that lies `step` places from a listed one; null when there is none.
template <class T>
T* NeighbourIn(const std::vector<T*>& objects, const T* object, int32_t step) {
  const int32_t index = IndexIn(objects, object);
  return index < 0 ? nullptr : ObjectAt(objects, index + step);
}

// False when the old object is not listed.
template <class T>
bool ReplaceIn(std::vector<T*>& objects, const T* old_object, T* new_object) {
  const int32_t index = IndexIn(objects, old_object);
  if (index >= 0) objects[index] = new_object;
  return index >= 0;
}

// Empties a list that owns its objects. Each is off the list before its destroy procedure runs.
template <class T>
void DestroyFromFront(std::vector<T*>& objects) {
  while (!objects.empty()) {
    T* const first = objects.front();
    objects.erase(objects.begin());
    first->Destroy();
  }
}
