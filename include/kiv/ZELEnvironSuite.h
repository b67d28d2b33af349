/* Facts about the toolkit itself. */
#ifndef KIV_ZEL_ENVIRON_SUITE_H
#define KIV_ZEL_ENVIRON_SUITE_H

#include "kiv/ZELTypes.h"

#define kZELEnvironSuite "ZEL Environ Suite"
#define kZELEnvironSuiteVersion 1

typedef struct ZELEnvironSuite1 {
  /* The toolkit's version, for the Version suite. Every caller gets the same record. */
  ZELErr (*GetVersion)(ZELVersionRef* version);
} ZELEnvironSuite1;

typedef ZELEnvironSuite1 ZELEnvironSuite;

#endif
