/* The least plug-in: it asks for a length and prints it. */
#include <stdio.h>
#include <string.h>

#include "kiv/KIVDialogSuite.h"
#include "kiv/KIVItemSuite.h"
#include "kiv/KIVZELConversionSuite.h"
#include "kiv/WRPlugin.h"

/* Opens a modal dialog when the host reports that the plug-in has started, and prints the length
   in points if OK ended it. un_main acquires the suites and passes Init to ModalZELWindow; Init
   builds the items, and ReadLength saves the field's value while the dialog is being destroyed.
   The value passes through sPoints, because the items are gone once ModalZELWindow returns. */
enum { kLabelID = 3, kLengthID };

static const KIVZELConversionSuite2* sConversion;
static const KIVDialogSuite9* sDialogs;
static const KIVItemSuite10* sItems;
/* Always in points: 72 appears as 1 inch in the field. ReadLength updates it whichever button ends
   the dialog, and it is the starting value if the dialog opens again. */
static float sPoints = 72;

static KIVItemRef Add(KIVDialogRef dialog, int32_t id, const char* type, KIVRect bounds,
                      const char* text) {
  const KIVItemRef item = sItems->Create(dialog, id, type, &bounds, NULL, NULL, 0);
  sItems->SetText(item, text);
  return item;
}

/* The dialog's destroy procedure runs before its items go. */
static void ReadLength(KIVDialogRef dialog) {
  sPoints = sItems->GetFloatValue(sDialogs->GetItem(dialog, kLengthID));
}

static WRErr Init(KIVDialogRef dialog) {
  sDialogs->SetText(dialog, "Hello");
  sDialogs->Size(dialog, 260, 100);
  sDialogs->SetDestroyProc(dialog, ReadLength);

  /* The label starts 5 lower than the field, 21 against 16, to line up the two texts. */
  Add(dialog, kLabelID, kKIVItemType_TextStatic, (KIVRect){16, 21, 76, 41}, "&Length:");
  const KIVItemRef length =
      Add(dialog, kLengthID, kKIVItemType_TextEdit, (KIVRect){80, 16, 244, 44}, "");
  sItems->SetUnits(length, kKIVUnits_Inch);
  sItems->SetFloatValue(length, sPoints);

  /* These two IDs end the dialog, and answer to Escape and Return. */
  Add(dialog, kKIVItemID_Cancel, kKIVItemType_TextPushButton, (KIVRect){80, 56, 158, 84}, "Cancel");
  Add(dialog, kKIVItemID_OK, kKIVItemType_TextPushButton, (KIVRect){166, 56, 244, 84}, "OK");
  return kWRErr_None;
}

KIV_EXPORT WRErr un_main(const char* caller, const char* selector, void* message);

WRErr un_main(const char* caller, const char* selector, void* message) {
  /* strcmp gives 0 for a match, so a message that is not the host's start message leaves here
     without an error. */
  if (strcmp(caller, kKIVCaller_Host) != 0 || strcmp(selector, kKIVSelector_Started) != 0) {
    return kWRErr_None;
  }
  const WRMessageHeader* header = message;
  const WRBasicSuite* basic = header->basic;
  const void *conversion = NULL, *dialogs = NULL, *items = NULL;
  /* Each call waits for the success of the one before. If the dialog suite fails, the item suite
     is not tried, its pointer stays NULL, and the releases at the end skip it. */
  WRErr error = basic->AcquireSuite(kKIVZELConversionSuite, 2, &conversion);
  if (!error) error = basic->AcquireSuite(kKIVDialogSuite, 9, &dialogs);
  if (!error) error = basic->AcquireSuite(kKIVItemSuite, 10, &items);

  if (!error) {
    sConversion = conversion;
    sDialogs = dialogs;
    sItems = items;
    const int32_t result = sConversion->ModalZELWindow(header->self, "Hello", 0,
                                                       kKIVDialogStyle_Modal, Init, NULL, 0, NULL);
    /* By now ReadLength has run, so sPoints holds what the field held. */
    if (result == kKIVItemID_OK) printf("%g points\n", sPoints);
  }

  if (items) basic->ReleaseSuite(kKIVItemSuite, 10);
  if (dialogs) basic->ReleaseSuite(kKIVDialogSuite, 9);
  if (conversion) basic->ReleaseSuite(kKIVZELConversionSuite, 2);
  return error;
}
