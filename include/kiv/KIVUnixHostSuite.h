/* Through this suite the host hands over its application window. */
#ifndef KIV_UNIX_HOST_SUITE_H
#define KIV_UNIX_HOST_SUITE_H

#include "kiv/KIVTypes.h"

#define kKIVUnixHostSuite "KIV Unix Host Suite"
#define kKIVUnixHostSuiteVersion 1

typedef struct KIVUnixHostSuite1 {
  /* The window last set, at first null. */
  struct _GtkWidget* (*GetPlatformAppWindow)(void);
  /* Sets the GtkWindow that KIV's windows belong to; null, or a widget that is no window, for none.
     It stays the host's, and GetPlatformAppWindow gives it back as it was given. */
  void (*SetPlatformAppWindow)(struct _GtkWidget* window);
} KIVUnixHostSuite1;

typedef KIVUnixHostSuite1 KIVUnixHostSuite;

#endif
