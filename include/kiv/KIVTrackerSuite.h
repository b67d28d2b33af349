/* Tells a track procedure what the user is doing. On this platform no track procedure is
 * called, so a client never has a tracker, and no key reaches a client: a key stroke only aborts
 * the timers whose mask has kKIVActionMask_KeyStroke. A procedure fails when a reference is null,
 * destroyed or of another kind, or when a pointer is null that it does not say may be. It then
 * changes nothing and gives 0, false or null unless it says otherwise. */
#ifndef KIV_TRACKER_SUITE_H
#define KIV_TRACKER_SUITE_H

#include "kiv/KIVDialogTypes.h"

#define kKIVTrackerSuite "KIV Tracker Suite"
#define kKIVTrackerSuiteVersion 1

typedef struct KIVTrackerSuite1 {
  /* Gives the pointer's position. A null tracker asks for it on the screen, which writes
   * nothing on this platform. */
  void (*GetPoint)(KIVTrackerRef tracker, KIVPoint* point);
  /* The action being tracked. */
  KIVAction (*GetAction)(KIVTrackerRef tracker);
  /* The action's modifiers. A null tracker asks for the present ones, none on this platform. */
  KIVModifiers (*GetModifiers)(KIVTrackerRef tracker);
  /* Whether this is the action being tracked. */
  KIVBoolean (*TestAction)(KIVTrackerRef tracker, KIVAction action);
  /* Whether GetModifiers has all of these bits. The tracker may be null. */
  KIVBoolean (*TestModifier)(KIVTrackerRef tracker, KIVModifiers modifiers);
  /* The time of the action in milliseconds. */
  uint32_t (*GetTime)(KIVTrackerRef tracker);
  /* Stops tracking. */
  void (*Abort)(KIVTrackerRef tracker);
  /* Whether the button is up or down. */
  KIVMouseState (*GetMouseState)(KIVTrackerRef tracker);
  /* Lets go of the pointer. No effect on this platform. */
  void (*ReleaseMouseCapture)(KIVTrackerRef tracker);
  /* The kKIVKey_ code of a key stroke. */
  uint16_t (*GetVirtualKey)(KIVTrackerRef tracker);
  /* The character of a key stroke. */
  uint16_t (*GetCharacter)(KIVTrackerRef tracker);
} KIVTrackerSuite1;

#endif
