#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/library/Host.h"

class RandomClient;

// A published procedure, with the means to call it with random arguments.
struct Slot {
  std::string name;  // "Item.SetText", or "ZELItem.SetFocus" for a toolkit slot
  std::function<void(RandomClient& client, const std::string& name)> call;
  bool toolkit = false;
};

// Every slot of the newest dialog-manager tables, and those that only older versions have.
std::vector<Slot> DialogManagerSlots(KIVHost::Host& host);
// The same of the toolkit suites.
std::vector<Slot> ToolkitSlots(KIVHost::Host& host);
