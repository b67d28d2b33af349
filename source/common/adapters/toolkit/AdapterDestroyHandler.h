#pragma once

#include <functional>

namespace ZEL {
class VisualObject;
}

namespace KIVSpace {

// Calls `end_adapter` exactly once, when the object itself is destroyed: the destroy events of its
// children pass through it too. Whatever that throws reaches the toolkit as a std::runtime_error
// with the text `failure`.
void InstallDestroyHandler(ZEL::VisualObject& object, std::function<void()> end_adapter,
                           const char* failure);

}  // namespace KIVSpace
