/* The plug-in's entry and its window. */
#include <setjmp.h>
#include <stdio.h>
#include <string.h>

#include "Example.h"
#include "kiv/WRPlugin.h"
#include "kiv/ZELPaneSuite.h"
#include "kiv/ZELPushButtonSuite.h"
#include "kiv/ZELWindowSuite.h"

/* Builds a modal window from a list of columns, runs it and cleans up, whether or not building
   succeeded. un_main marks a return point and calls RunWindow, which acquires the shared suites
   before the columns use them. A failed Check jumps back to that point, so un_main destroys the
   window and releases the suites on both paths. Static variables carry the window, the error and
   the list of acquired suites across the jump. */
static const struct {
  void (*fill)(ZELPaneRef pane, int32_t width);
  int32_t width;
} kColumns[] = {
    {AddButtons, 170},
    {AddLists, 220},
    {AddFields, 230},
    {AddPanels, 170},
};

enum {
  kColumnCount = sizeof kColumns / sizeof kColumns[0],
  kMargin = 16,
  kCloseWidth = 90,
  kMaxSuites = 64
};

const ZELEventSuite* gEvent;
const ZELItemSuite* gItem;
const ZELVisualObjectSuite* gVisual;

static const WRBasicSuite* sBasic;
static const ZELWindowSuite* sWindows;
static ZELWindowRef sWindow;

/* Only the pointer to each name is kept, so a name must last until ReleaseSuites has run. */
static struct {
  const char* name;
  int32_t version;
} sAcquired[kMaxSuites];
static int sAcquiredCount;

static jmp_buf sAbandon;
static ZELErr sFailure;

void Check(ZELErr result, const char* call) {
  if (result == kZELErr_None) return;
  fprintf(stderr, "toolkit example: %s failed\n", call);
  sFailure = result;
  /* Returns to the setjmp in un_main and skips the rest of the functions in between, so this may
     be called only while un_main is still running. */
  longjmp(sAbandon, 1);
}

const void* Acquire(const char* name, int32_t version) {
  const void* table = NULL;
  /* A full list fails before the suite is acquired, so no suite is held without a record. Check
     does not return after a failure, and the lines below record successes only. A suite acquired
     twice is listed, and later released, twice. */
  Check(sAcquiredCount < kMaxSuites ? sBasic->AcquireSuite(name, version, &table) : kWRErr_NoMemory,
        name);
  sAcquired[sAcquiredCount].name = name;
  sAcquired[sAcquiredCount++].version = version;
  return table;
}

static void ReleaseSuites(void) {
  while (sAcquiredCount > 0) {
    --sAcquiredCount;
    sBasic->ReleaseSuite(sAcquired[sAcquiredCount].name, sAcquired[sAcquiredCount].version);
  }
}

/* Hiding a modal window ends its run. */
static void Close(ZELEventInfoRef event) { gVisual->SetVisibility(UserDataOf(event), 0); }

/* Returns the width that they take, margins included. */
static int32_t AddColumns(ZELPaneRef mainPane) {
  const ZELPaneSuite* panes = ACQUIRE(ZELPaneSuite);
  int32_t left = kMargin;
  for (int i = 0; i < kColumnCount; ++i) {
    const WRZELRect bounds = {left, kMargin, left + kColumns[i].width, kMargin + kColumnHeight};
    ZELPaneRef pane;
    CHECK(panes->CreateInPane(mainPane, &bounds, &pane));
    kColumns[i].fill(pane, kColumns[i].width);
    /* With the widths listed, the left edge goes from 16 to 202, 438, 684 and finally 870, the
       width of the content. */
    left = bounds.right + kMargin;
  }
  return left;
}

static void AddCloseButton(ZELPaneRef mainPane, const WRZELRect* content) {
  const int32_t right = content->right - kMargin;
  const int32_t bottom = content->bottom - kMargin;
  /* In content of 870 by 496, the button spans 764 to 854 across and 452 to 480 down. */
  const WRZELRect bounds = {right - kCloseWidth, bottom - kRowHeight, right, bottom};
  ZELPushButtonRef button;
  CHECK(ACQUIRE(ZELPushButtonSuite)->Create(mainPane, &bounds, Wide(""), &button));
  SetTitle(button, "&Close");
  OnEvent(button, kZELEvent_Commit, Close, sWindow);
}

static void RunWindow(void) {
  gEvent = ACQUIRE(ZELEventSuite);
  gItem = ACQUIRE(ZELItemSuite);
  gVisual = ACQUIRE(ZELVisualObjectSuite);
  sWindows = ACQUIRE(ZELWindowSuite);

  ZELWindowIDConstants1 ids;
  ZELPaneRef mainPane;
  CHECK(sWindows->GetIDConstants(&ids, kZELIDConstantsVersion, sizeof ids));
  CHECK(sWindows->Create(&sWindow, ids.kStyle_ModalWindow, 0, NULL));
  CHECK(sWindows->SetTitle(sWindow, Wide("KIV toolkit")));
  CHECK(sWindows->MainPane(sWindow, &mainPane));

  const WRZELRect content = {0, 0, AddColumns(mainPane), kColumnHeight + kRowHeight + 3 * kMargin};
  AddCloseButton(mainPane, &content);
  CHECK(gVisual->SetRect((ZELVisualObjectRef)sWindow, ids.kRect_ContentBounds, &content));
  /* Comes last, when the window is complete and has its size: showing a modal window runs it until
     Close hides it. */
  CHECK(gVisual->SetVisibility((ZELVisualObjectRef)sWindow, 1));
}

KIV_EXPORT WRErr un_main(const char* caller, const char* selector, void* message);

WRErr un_main(const char* caller, const char* selector, void* message) {
  if (strcmp(caller, kKIVCaller_Host) != 0 || strcmp(selector, kKIVSelector_Started) != 0) {
    return kWRErr_None;
  }
  sBasic = ((WRMessageHeader*)message)->basic;
  /* Clears what an earlier start may have left, or a failure before the window exists would
     destroy an old reference. */
  sWindow = NULL;
  sFailure = kZELErr_None;
  if (setjmp(sAbandon) == 0) RunWindow();
  /* The window goes before the suites, because its destroy events call procedures that still use
     them. */
  if (sWindow) sWindows->Destroy(sWindow);
  ReleaseSuites();
  return sFailure;
}
