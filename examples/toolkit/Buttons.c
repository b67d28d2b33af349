/* A check box that enables a radio group, and a push button that prints their state. */
#include <stdio.h>

#include "Example.h"
#include "kiv/ZELCheckBoxSuite.h"
#include "kiv/ZELPushButtonSuite.h"
#include "kiv/ZELRadioButtonGroupSuite.h"
#include "kiv/ZELRadioButtonSuite.h"

/* Builds a check box, three radio buttons and a push button that prints the chosen size.
   AddButtons makes the check box first, since AddSizes ties the group's destruction to it. The
   event procedures find the controls through static variables, and ResizeIsOn gives both of them
   the state of the check box. */
static const char* const kSizes[] = {"Small", "Medium", "Large"};

static const ZELCheckBoxSuite* sCheckBoxes;
static const ZELRadioButtonGroupSuite* sGroups;
static ZELCheckBoxRef sResize;
static ZELRadioButtonGroupRef sSizes;

static int ResizeIsOn(void) {
  /* Starting from off gives a defined answer if the call does not fill in the state. A state other
     than on counts as off. */
  uint32_t state = kZELCheckBox_Off;
  sCheckBoxes->GetSelected(sResize, &state);
  return state == kZELCheckBox_On;
}

static void EnableSizes(ZELEventInfoRef event) {
  (void)event;
  sGroups->Enable(sSizes, ResizeIsOn());
}

static void PrintChoice(ZELEventInfoRef event) {
  uint32_t number = 0;
  (void)event;
  sGroups->GetSelected(sSizes, &number);
  /* The group counts its buttons from 1, and 0 means that none is selected: number 2 is kSizes[1],
     "Medium". */
  printf("Size: %s\n", ResizeIsOn() && number > 0 ? kSizes[number - 1] : "unchanged");
  /* Without this the line could stay in the output buffer while the window is open. */
  fflush(stdout);
}

/* A group is not an item, so it does not go with the window by itself. */
static void DestroySizes(ZELEventInfoRef event) {
  (void)event;
  sGroups->Destroy(sSizes);
}

static void AddSizes(ZELPaneRef pane, int32_t* top, int32_t width) {
  const ZELRadioButtonSuite* radios = ACQUIRE(ZELRadioButtonSuite);
  CHECK(sGroups->Create(&sSizes));
  /* Set as soon as the group exists, so that the group is still destroyed with the window if a
     later CHECK abandons the building. */
  OnEvent(sResize, kZELEvent_Destroy, DestroySizes, NULL);
  for (size_t i = 0; i < sizeof kSizes / sizeof kSizes[0]; ++i) {
    WRZELRect row = NextRow(top, width);
    ZELRadioButtonRef radio;
    row.left += 2 * kGap;
    CHECK(radios->Create(pane, &row, Wide(kSizes[i]), &radio));
    /* Buttons join in the order of kSizes, on which PrintChoice relies to turn a number into a
       name. */
    CHECK(sGroups->AddToGroup(sSizes, radio));
  }
  CHECK(sGroups->SetSelected(sSizes, 2));
}

void AddButtons(ZELPaneRef pane, int32_t width) {
  sCheckBoxes = ACQUIRE(ZELCheckBoxSuite);
  sGroups = ACQUIRE(ZELRadioButtonGroupSuite);

  int32_t top = 0;
  WRZELRect row = NextRow(&top, width);
  CHECK(sCheckBoxes->Create(pane, &row, Wide("Resize"), &sResize));
  CHECK(sCheckBoxes->SetSelected(sResize, kZELCheckBox_On));
  OnEvent(sResize, kZELEvent_Commit, EnableSizes, NULL);

  AddSizes(pane, &top, width);

  ZELPushButtonRef print;
  row = NextRow(&top, width);
  CHECK(ACQUIRE(ZELPushButtonSuite)->Create(pane, &row, Wide("Print the choice"), &print));
  OnEvent(print, kZELEvent_Commit, PrintChoice, NULL);
}
