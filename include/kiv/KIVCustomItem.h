/* The message that asks a plug-in for an item of a type that it has registered. Never sent on this
 * platform, whose windows make only the built-in types. */
#ifndef KIV_CUSTOM_ITEM_H
#define KIV_CUSTOM_ITEM_H

#include "kiv/KIVDialogTypes.h"
#include "kiv/WRPlugin.h"

#define kKIVCaller_DialogManager "Vantor Dialog Manager"
#define kKIVSelector_CreateCustomItem "Create Custom Item"

/* The plug-in creates an item in the dialog, usually of the user type, and stores it in `item`. */
typedef struct KIVCreateCustomItemMessage {
  WRMessageHeader header;
  KIVDialogRef dialog;
  int32_t itemID;
  const char* itemType;
  KIVRect bounds;
  KIVItemInitProc initProc;
  void* userData;
  KIVItemRef item; /* out; null when the plug-in makes none */
} KIVCreateCustomItemMessage;

#endif
