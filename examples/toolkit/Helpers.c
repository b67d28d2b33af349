/* Small conveniences for the columns. */
#include "Example.h"

/* Converts text, hands out rows and wraps the toolkit calls that the columns share. Wide keeps its
   results in static buffers, so callers free nothing. */
enum { kWideTexts = 8, kWideLength = 256 };

const uint16_t* Wide(const char* ascii) {
  static uint16_t texts[kWideTexts][kWideLength];
  static unsigned next;
  /* The ninth call overwrites the first result. */
  uint16_t* text = texts[next++ % kWideTexts];
  int length = 0;
  /* Text is cut to 255 characters, leaving room for the final zero. */
  for (; ascii[length] && length < kWideLength - 1; ++length) text[length] = ascii[length];
  text[length] = 0;
  return text;
}

WRZELRect NextRow(int32_t* top, int32_t width) {
  /* From 0, the row spans 0 to 28 and the next starts at 36. */
  const WRZELRect row = {0, *top, width, *top + kRowHeight};
  *top = row.bottom + kGap;
  return row;
}

void SetTitle(void* item, const char* ascii) {
  ZELVisualObjectIDConstants1 ids;
  /* Gives up quietly, because event procedures call this too and must not reach CHECK. */
  if (gVisual->GetIDConstants(&ids, kZELIDConstantsVersion, sizeof ids) != kZELErr_None) return;
  gVisual->SetText(item, ids.kText_Title, Wide(ascii));
}

void OnEvent(void* item, uint32_t event, ZELEventProc proc, void* userData) {
  CHECK(gItem->SetEventHandler(item, event, proc, userData, NULL));
}

void* UserDataOf(ZELEventInfoRef event) {
  void* userData = NULL;
  gEvent->GetUserData(event, &userData);
  return userData;
}
