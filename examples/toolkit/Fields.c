/* Text fields and spin edits, with a line that tells of refused numbers. */
#include <stdio.h>

#include "Example.h"
#include "kiv/ZELTextControlSuite.h"

/* Builds a column of labelled text fields and four spin edits, above a status line and a field of
   several lines. Committing a spin edit writes its value to the status line through ShowValue, and
   a refused number writes the reason there through ShowNumberError. AddFields creates the status
   line before it installs the error procedure, which needs it. */
enum { kLabelWidth = 76, kLabelDrop = 5, kNotesHeight = 80, kMessageSize = 80 };

/* Lengths are in points whatever the unit shown: a width of 72 is 25.4 mm, and a leading of 150 is
   12.5 picas. */
static const struct {
  const char* label;
  KIVUnits units;
  float minimum, maximum, value;
} kNumbers[] = {
    {"&Width", kKIVUnits_Millimeter, 0, 1000, 72},
    {"&Leading", kKIVUnits_Pica, 0, 1000, 150},
    {"&Angle", kKIVUnits_Degree, -180, 180, 45},
    {"&Time", kKIVUnits_Time, 0, 30000, 95},
};

static const ZELTextControlSuite* sTexts;
static ZELTextControlRef sStatus;

static void ShowNumberError(ZELItemRef field, int32_t error) {
  (void)field;
  /* An error other than an invalid number is reported as out of range. */
  SetTitle(sStatus,
           error == kZELNumberError_Invalid ? "That is no number." : "That is out of range.");
}

static void ShowValue(ZELEventInfoRef event) {
  float value = 0;
  char message[kMessageSize];
  /* The user data is the spin edit itself, so one procedure serves all four. */
  sTexts->GetFloatValue(UserDataOf(event), &value);
  snprintf(message, sizeof message, "The value is %g.", value);
  SetTitle(sStatus, message);
}

/* The procedure is the whole process's, so it must not outlast this window. */
static void StopShowingErrors(ZELEventInfoRef event) {
  (void)event;
  sTexts->SetGlobalNumberErrorHandler(NULL);
}

static ZELTextControlRef AddStaticText(ZELPaneRef pane, WRZELRect bounds, const char* text) {
  ZELTextControlRef label;
  /* Moves the text down to line up with the field beside it. The bounds are a copy, so the
     caller's row is unchanged. */
  bounds.top += kLabelDrop;
  CHECK(sTexts->Create(pane, &bounds, Wide(text), 1, 0, 0, 0, 0, 0, -1, &label));
  return label;
}

/* Starts a row with a label, whose mnemonic leads to the next control. Returns the room left. */
static WRZELRect AddLabel(ZELPaneRef pane, WRZELRect row, const char* text) {
  const WRZELRect bounds = {row.left, row.top, row.left + kLabelWidth, row.bottom};
  AddStaticText(pane, bounds, text);
  /* In a row 230 wide, the label takes 0 to 76 and the field gets the remaining 154. */
  row.left = bounds.right;
  return row;
}

void AddFields(ZELPaneRef pane, int32_t width) {
  sTexts = ACQUIRE(ZELTextControlSuite);
  ZELTextControlRef field;
  int32_t top = 0;

  WRZELRect room = AddLabel(pane, NextRow(&top, width), "&Name");
  CHECK(sTexts->Create(pane, &room, Wide("Untitled"), 0, 0, 0, 0, 0, 0, kZELJustify_Left, &field));
  room = AddLabel(pane, NextRow(&top, width), "&Password");
  CHECK(sTexts->Create(pane, &room, Wide("secret"), 0, 0, 1, 0, 0, 0, kZELJustify_Left, &field));

  for (size_t i = 0; i < sizeof kNumbers / sizeof kNumbers[0]; ++i) {
    room = AddLabel(pane, NextRow(&top, width), kNumbers[i].label);
    CHECK(sTexts->CreateSpinEdit(pane, &room, 0, 0, kZELJustify_Left, kNumbers[i].minimum,
                                 kNumbers[i].maximum, kNumbers[i].value, kNumbers[i].units,
                                 &field));
    OnEvent(field, kZELEvent_Commit, ShowValue, field);
  }

  sStatus = AddStaticText(pane, NextRow(&top, width), "Try \"1in\" or \"50%\" as the width.");
  /* The removal is arranged before the procedure is installed. If building is abandoned after
     that, destroying the window still takes the procedure away. */
  OnEvent(sStatus, kZELEvent_Destroy, StopShowingErrors, NULL);
  CHECK(sTexts->SetGlobalNumberErrorHandler(ShowNumberError));

  /* Seven rows of 28 with gaps of 8 put the top at 252, so the field ends at 332, within the
     column's 420. */
  room = (WRZELRect){0, top, width, top + kNotesHeight};
  CHECK(sTexts->Create(pane, &room, Wide("A multi-line field wraps its text and scrolls."), 0, 0, 0,
                       1, 0, 1, kZELJustify_Left, &field));
}
