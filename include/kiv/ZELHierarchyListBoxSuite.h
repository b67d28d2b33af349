/* Tree lists. This suite makes no entries: those come from the dialog manager's list suites. */
#ifndef KIV_ZEL_HIERARCHY_LIST_BOX_SUITE_H
#define KIV_ZEL_HIERARCHY_LIST_BOX_SUITE_H

#include "kiv/ZELTypes.h"

#define kZELHierarchyListBoxSuite "ZEL HierarchyListBox Suite"
#define kZELHierarchyListBoxSuiteVersion 3

typedef struct ZELHierarchyListBoxIDConstants1 {
  ZELIDRef kStyle_ShowSelection;
  ZELIDRef kStyle_EditLabels;
  ZELIDRef kStyle_SingleSelection;
  ZELIDRef kStyle_SingleLevelList;
} ZELHierarchyListBoxIDConstants1;

typedef struct ZELHierarchyListBoxSuite3 {
  /* The same object as an item. */
  ZELErr (*UpCast)(ZELHierarchyListBoxRef list, ZELItemRef* item);
  /* The same object as a hierarchy list box, if it is one. */
  ZELErr (*DownCast)(ZELItemRef item, ZELHierarchyListBoxRef* list);
  /* Fills the record; see kZELIDConstantsVersion. */
  ZELErr (*GetIDConstants)(ZELHierarchyListBoxIDConstants1* constants, uint32_t version,
                           uint32_t size);
  /* Makes an empty list with multiple selection. `show_selection` has no effect on this
   * platform. */
  ZELErr (*Create)(ZELPaneRef parent, const WRZELRect* bounds, KIVBoolean show_selection,
                   KIVBoolean edit_labels, ZELHierarchyListBoxRef* list);
  /* Sends kZELEvent_Destroy and removes it. */
  ZELErr (*Destroy)(ZELHierarchyListBoxRef list);
  /* Replaces the image list; the formats are the Image suite's. Gives kZELErr_Failed unless the
   * list allows images, which one made by Create does not. */
  ZELErr (*CreateImageList)(ZELHierarchyListBoxRef list, uint32_t format, uint32_t width,
                            uint32_t height, uint32_t depth);
  /* Adds to the image list; kZELErr_Failed when there is none. */
  ZELErr (*AddImageState)(ZELHierarchyListBoxRef list, uint32_t state, void* handle);
  /* Shows a state's pixbuf beside an entry; a state without one changes nothing. Gives
   * kZELErr_Failed without an image list, or for what is not an entry of this list. */
  ZELErr (*SetImage)(ZELHierarchyListBoxRef list, uintptr_t entry, uint32_t state);
  /* The state that the entry shows, or 0. Fails as SetImage does. */
  ZELErr (*GetImage)(ZELHierarchyListBoxRef list, uintptr_t entry, uint32_t* state);
} ZELHierarchyListBoxSuite3;

typedef ZELHierarchyListBoxSuite3 ZELHierarchyListBoxSuite;

#endif
