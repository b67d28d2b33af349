/* Prints each selector, and fails the one that the environment's FAIL names. */

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "kiv/KIVExports.h"

/* With FAIL unset, getenv gives null and every selector succeeds. */
WRErr un_main(const char* caller, const char* selector, void* message) {
  const char* failing = getenv("FAIL");
  (void)caller;
  (void)message;
  printf("%s;", selector);
  /* Output to a pipe is buffered, so without the flush the selectors could appear after the
     launcher's own messages. */
  fflush(stdout);
  return failing && strcmp(selector, failing) == 0 ? kWRErr_BadParameter : kWRErr_None;
}

KIV_EXPORT const char kGreeting[];
const char kGreeting[] = "hello";
/* The size is 5, without the terminating null. The record gives the symbol's name and not its
   address, so kGreeting has to stay exported. */
static const WRResourceRecord kRecord = {5, "TEXT", "", sizeof kGreeting - 1, "kGreeting"};

/* Only the id and the type decide; the name is ignored. */
const WRResourceRecord* _localFindResource(void* context, int32_t id, const char* type,
                                           const char* name) {
  (void)context;
  (void)name;
  return id == kRecord.id && strcmp(type, kRecord.type) == 0 ? &kRecord : NULL;
}

int32_t _localSizeOfResource(void* context, const WRResourceRecord* record) {
  (void)context;
  return record->size;
}

const void* _localLoadResource(void* context, const WRResourceRecord* record) {
  (void)context;
  return record->data;
}
