#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/library/Host.h"

class RandomClient;

// A published procedure, with the means to call it with random arguments.
struct Slot {
  std::string name;  // "Item.SetText"
  std::function<void(RandomClient& client, const std::string& name)> call;
};

// Every slot of the newest dialog-manager tables, and those that only older versions have.
std::vector<Slot> DialogManagerSlots(KIVHost::Host& host);
