/* Makes dialogs, and converts between dialog-manager references and those of the toolkit
 * suites. Toolkit references are only tested for null. Every failure gives null or 0. */
#ifndef KIV_ZEL_CONVERSION_SUITE_H
#define KIV_ZEL_CONVERSION_SUITE_H

#include "kiv/KIVDialogTypes.h"
#include "kiv/ZELTypes.h"

#define kKIVZELConversionSuite "KIV ZEL Conversion Suite"
#define kKIVZELConversionSuiteVersion 2

typedef struct KIVZELConversionSuite2 {
  /* The item reference of a toolkit item, or null when it has none. */
  KIVItemRef (*GetKIVItemRef)(ZELItemRef item);
  /* The toolkit item behind an item reference. */
  ZELItemRef (*GetZELItemRef)(KIVItemRef item);
  /* Makes a hidden dialog and calls `initProc`, which creates the items; its result and the
   * options are ignored. The plug-in, the name, `initProc` and the parent window may be null;
   * a dialog made for no plug-in gives null from the Dialog suite's GetPluginRef. The client
   * ends the dialog with the Dialog suite's Destroy. */
  KIVDialogRef (*CreateZELWindow)(WRPlugin* plugin, const char* name, int32_t id,
                                  KIVDialogStyle style, KIVDialogInitProc initProc, void* userData,
                                  int32_t options, struct _GtkWidget* parent);
  /* Makes a dialog in the same way, runs it, destroys it and gives the modal result: what
   * EndModal was given, or the ID of the OK or cancel item. A dialog destroyed during the run
   * gives what EndModal stored, or 0. */
  int32_t (*ModalZELWindow)(WRPlugin* plugin, const char* name, int32_t id, KIVDialogStyle style,
                            KIVDialogInitProc initProc, void* userData, int32_t options,
                            struct _GtkWidget* parent);
  /* The dialog of a toolkit window; null for one made with the ZEL Window suite. */
  KIVDialogRef (*GetKIVDialogRef)(ZELWindowRef window);
  /* The toolkit window behind a dialog. */
  ZELWindowRef (*GetZELWindowRef)(KIVDialogRef dialog);
  /* The least deeply nested descendant with that item ID, or null. */
  KIVItemRef (*GetChildItemByID)(ZELItemRef item, int32_t id);
  /* Gives a toolkit slider or pane an item reference with that ID and user data. A pane (a tab
   * is one) becomes an item group that the Dialog suite's CreateNestedItem takes as a parent.
   * Any other item keeps the reference that it has, if any. */
  KIVItemRef (*CreateAdapterForUnadaptedItem)(ZELItemRef item, int32_t id, void* userData);
} KIVZELConversionSuite2;

#endif
