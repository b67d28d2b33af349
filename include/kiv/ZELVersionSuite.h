/* Version records, such as "1.10x30". A record lasts until the process ends. The text getters copy
 * at most `length` units; on kZELErr_BufferTooSmall, try again with more. */
#ifndef KIV_ZEL_VERSION_SUITE_H
#define KIV_ZEL_VERSION_SUITE_H

#include "kiv/ZELTypes.h"

#define kZELVersionSuite "ZEL Version Suite"
#define kZELVersionSuiteVersion 2

typedef struct ZELVersionSuite2 {
  /* Every number is 0 and every text empty. */
  ZELErr (*Create)(ZELVersionRef* version);
  /* The other parts are 0 or empty. */
  ZELErr (*CreateFromNumbers)(uint32_t major, uint32_t minorHigh, uint32_t minorLow,
                              const uint16_t* separator, uint32_t revision, ZELVersionRef* version);
  /* The numbers are decimal; minor "16" is the byte 0x10, the digits 1 and 0. `stamp` is optional.
   */
  ZELErr (*CreateFromStrings)(const uint16_t* major, const uint16_t* minor,
                              const uint16_t* separator, const uint16_t* revision,
                              const uint16_t* classifier, const uint16_t* copyright,
                              const uint16_t* changelist, const uint16_t* branch,
                              const uint16_t* stamp, ZELVersionRef* version);
  /* The 1 of "1.10x30". */
  ZELErr (*SetMajor)(ZELVersionRef version, uint32_t major);
  /* The first digit after the point. */
  ZELErr (*SetMinorHigh)(ZELVersionRef version, uint32_t digit);
  /* The second digit after the point. */
  ZELErr (*SetMinorLow)(ZELVersionRef version, uint32_t digit);
  /* The "x" of "1.10x30". */
  ZELErr (*SetSeparator)(ZELVersionRef version, const uint16_t* separator);
  /* The 30 of "1.10x30". */
  ZELErr (*SetRevision)(ZELVersionRef version, uint32_t revision);
  /* A word for the kind of build. */
  ZELErr (*SetClassifier)(ZELVersionRef version, const uint16_t* classifier);
  /* The copyright notice. */
  ZELErr (*SetCopyright)(ZELVersionRef version, const uint16_t* copyright);
  /* The change it was built from. */
  ZELErr (*SetChangelist)(ZELVersionRef version, uint32_t changelist);
  /* The branch it was built from. */
  ZELErr (*SetBranchNumber)(ZELVersionRef version, uint32_t branch);
  /* When it was built, as any text. */
  ZELErr (*SetDateTimeStampString)(ZELVersionRef version, const uint16_t* stamp);
  /* The 1 of "1.10x30". */
  ZELErr (*GetMajor)(ZELVersionRef version, uint32_t* major);
  /* The first digit after the point. */
  ZELErr (*GetMinorHigh)(ZELVersionRef version, uint32_t* digit);
  /* The second digit after the point. */
  ZELErr (*GetMinorLow)(ZELVersionRef version, uint32_t* digit);
  /* The "x" of "1.10x30". */
  ZELErr (*GetSeparator)(ZELVersionRef version, uint32_t length, uint16_t* buffer);
  /* The 30 of "1.10x30". */
  ZELErr (*GetRevision)(ZELVersionRef version, uint32_t* revision);
  /* A word for the kind of build. */
  ZELErr (*GetClassifier)(ZELVersionRef version, uint32_t length, uint16_t* buffer);
  /* The copyright notice. */
  ZELErr (*GetCopyright)(ZELVersionRef version, uint32_t length, uint16_t* buffer);
  /* The change it was built from. */
  ZELErr (*GetChangelist)(ZELVersionRef version, uint32_t* changelist);
  /* The branch it was built from. */
  ZELErr (*GetBranchNumber)(ZELVersionRef version, uint32_t* branch);
  /* When it was built, as any text. */
  ZELErr (*GetDateTimeStampString)(ZELVersionRef version, uint32_t length, uint16_t* buffer);
  /* The numbers in one: 1.10x30 is 0x0001011E. */
  ZELErr (*GetFullReleaseVersion)(ZELVersionRef version, uint32_t* packed);
  /* The record as one line of text. */
  ZELErr (*GetCompactVersionString)(ZELVersionRef version, uint32_t length, uint16_t* buffer);
  /* The same, with the branch. */
  ZELErr (*GetLongVersionString)(ZELVersionRef version, uint32_t length, uint16_t* buffer);
} ZELVersionSuite2;

typedef ZELVersionSuite2 ZELVersionSuite;

#endif
