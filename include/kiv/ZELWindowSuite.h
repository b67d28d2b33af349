/* Top-level windows. The VisualObject suite places, shows and hides them. */
#ifndef KIV_ZEL_WINDOW_SUITE_H
#define KIV_ZEL_WINDOW_SUITE_H

#include "kiv/ZELTypes.h"

#define kZELWindowSuite "ZEL Window Suite"
#define kZELWindowSuiteVersion 3

typedef struct ZELWindowIDConstants1 {
  ZELIDRef kRect_ContentBounds; /* in screen coordinates */
  ZELIDRef kRect_FrameBounds;   /* the same on this platform */
  ZELIDRef kStyle_ModalWindow;
  ZELIDRef kStyle_FloatingWindow;
  ZELIDRef kStyle_DocumentWindow;
} ZELWindowIDConstants1;

typedef struct ZELWindowSuite3 {
  /* The same object as a visual object. */
  ZELErr (*UpCast)(ZELWindowRef window, ZELVisualObjectRef* object);
  /* The same object as a window, if it is one. */
  ZELErr (*DownCast)(ZELVisualObjectRef object, ZELWindowRef* window);
  /* Fills the record; see kZELIDConstantsVersion. */
  ZELErr (*GetIDConstants)(ZELWindowIDConstants1* constants, uint32_t version, uint32_t size);
  /* Makes a hidden window, the caller's until Destroy. An unknown style makes a document window.
   * `parent` is an optional GtkWindow that a dialog stays above; without it that is the active
   * window, or the application's. */
  ZELErr (*Create)(ZELWindowRef* window, ZELIDRef style, int32_t resizable,
                   struct _GtkWidget* parent);
  /* Destroys the window and its items, and ends its modal run. */
  ZELErr (*Destroy)(ZELWindowRef window);
  /* Sets the text of the title bar. */
  ZELErr (*SetTitle)(ZELWindowRef window, const uint16_t* title);
  /* The pane that fills the window and belongs to it. */
  ZELErr (*MainPane)(ZELWindowRef window, ZELPaneRef* pane);
  /* Only stored on this platform. */
  ZELErr (*SetMinHeight)(ZELWindowRef window, int32_t height);
  /* Only stored on this platform. */
  ZELErr (*SetMinWidth)(ZELWindowRef window, int32_t width);
  /* The value stored, at first 0. */
  ZELErr (*GetMinHeight)(ZELWindowRef window, int32_t* height);
  /* The value stored, at first 0. */
  ZELErr (*GetMinWidth)(ZELWindowRef window, int32_t* width);
  /* 1, as at first, when new items join the focus chain by themselves. */
  ZELErr (*GetUseAutomaticFocusChain)(ZELWindowRef window, int32_t* automatic);
  /* Switching off keeps the chain as it is. While it is automatic, Tab and Shift+Tab follow GTK's
   * order: by the middles of the items from the top, then from left to right. Once it is not, they
   * go round the chain, passing over items that cannot take the focus now and over the pages of a
   * tab group that are not shown; a field whose text is refused keeps the focus. */
  ZELErr (*SetUseAutomaticFocusChain)(ZELWindowRef window, int32_t automatic);
  /* The item that the window itself last gave the focus to, or null. Clicks and the Item suite's
   * SetFocus do not change it. */
  ZELErr (*GetCurrentFocusItem)(ZELWindowRef window, ZELItemRef* item);
} ZELWindowSuite3;

typedef ZELWindowSuite3 ZELWindowSuite;

#endif
