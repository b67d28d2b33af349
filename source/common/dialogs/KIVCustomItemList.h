#pragma once

#include <map>
#include <string>

#include "kiv/KIVTypes.h"

class KIVItem;
struct KIVItemRequest;

// The item types that plug-ins have registered, and make themselves when they are sent a message.
class KIVCustomItemList {
 public:
  // 'PARM' for a null argument; '!Unq' for a name that is taken or begins with "KIV".
  WRErr RegisterItemType(WRPlugin* plugin, const char* type);
  // Also destroys every item of the type. '!Fnd' unless this plug-in has registered it.
  WRErr UnregisterItemType(WRPlugin* plugin, const char* type);

  // The plug-in that registered the type, or null. A plug-in that is given must be that one.
  WRPlugin* Find(const char* type, WRPlugin* plugin) const;

  // Null when nobody makes an item. Throws 'Parm' when the plug-in hands back a bad reference.
  KIVItem* CreateCustomItem(const char* type, const KIVItemRequest& request) const;

 private:
  std::map<std::string, WRPlugin*, std::less<>> plugins_;
};
