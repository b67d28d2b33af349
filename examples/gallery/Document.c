/* The single-line text fields. */
#include <stdio.h>

#include "Gallery.h"

enum { kLongestTitle = 60 };

static KIVItemRef sTitle, sFileName, sPassword;

/* A text field's notify procedure hears every key that changes the text. */
static void ShowFileName(KIVItemRef title, KIVNotifierRef notifier) {
  (void)notifier;
  static const char kExtension[] = ".pdf";
  /* The W procedures carry any character; the 8-bit ones only Latin-1. */
  uint16_t name[kLongestTitle + sizeof kExtension] = {0};
  gItems->GetTextW(title, name, kLongestTitle);
  uint16_t* end = name;
  while (*end) ++end;
  for (const char* next = kExtension; *next; ++next) *end++ = (uint16_t)*next;
  gItems->SetTextW(sFileName, name);
}

static void Fill(Area* area) {
  sTitle = AddItem(area, kKIVItemType_TextEdit, NextLabelledRow(area, "&Title:"), "Annual report");
  gItems->SetMaxTextLength(sTitle, kLongestTitle);
  gItems->SetNotifyProc(sTitle, ShowFileName);
  sFileName =
      AddItem(area, kKIVItemType_TextEditReadOnly, NextLabelledRow(area, "File name:"), NULL);
  ShowFileName(sTitle, NULL);
  sPassword =
      AddItem(area, kKIVItemType_PasswordTextEdit, NextLabelledRow(area, "&Password:"), NULL);
}

static void Print(void) {
  PrintText("file name", sFileName);
  printf("password: %d characters\n", gItems->GetTextLength(sPassword));
}

const Section kDocumentSection = {"Document", 3 * kRowPitch - kGap, Fill, Print};
