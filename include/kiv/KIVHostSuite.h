/* Through this suite the host tells KIV about itself after start-up. A null pointer argument makes
 * a procedure do nothing, and so does a call before "Startup". */
#ifndef KIV_HOST_SUITE_H
#define KIV_HOST_SUITE_H

#include "kiv/KIVHostTypes.h"

#define kKIVHostSuite "KIV Host Suite"
#define kKIVHostSuiteVersion 6

enum {
  kKIVVersion = 0x00031020,       /* 3.10.32 */
  kKIVLanguageCodeBufferSize = 34 /* bytes, with the terminator */
};

typedef struct KIVHostSuite6 {
  /* Stores the procedure; null removes it. */
  void (*SetVEKCalibrationProc)(KIVVEKCalibrationProc proc);
  /* The stored procedure, at first null. */
  KIVVEKCalibrationProc (*GetVEKCalibrationProc)(void);
  /* Whether a classic item is tracking the pointer; never on this platform. */
  KIVBoolean (*PointerInUse)(void);
  /* Stores the procedure; null removes it. */
  void (*SetModifyPaletteLayoutBoundsProc)(KIVModifyPaletteLayoutBoundsProc proc);
  /* The stored procedure, at first the one of the Host Init suite. */
  KIVModifyPaletteLayoutBoundsProc (*GetModifyPaletteLayoutBoundsProc)(void);
  /* Copies both procedures in. */
  void (*SetKIVHostAppContextProcs)(const KIVHostAppContextProcs* procs);
  /* Copies both procedures out. */
  void (*GetKIVHostAppContextProcs)(KIVHostAppContextProcs* procs);
  /* Stores the application's name as 8-bit text. */
  void (*SetKIVHostAppName)(const char* name);
  /* Copies at most `size` bytes with the terminator. Empty when the name was set as UTF-16. */
  void (*GetKIVHostAppName)(char* buffer, int16_t size);
  /* Stores the application's name as UTF-16. */
  void (*SetKIVHostAppNameW)(const uint16_t* name);
  /* Copies at most `size` units; a name that fills the buffer gets no terminator. Empty when the
   * name was set as 8-bit text. */
  void (*GetKIVHostAppNameW)(uint16_t* buffer, int16_t size);
  /* Copies the three procedures in. */
  void (*SetKIVResourceAccessProcs)(const KIVResourceAccessProcs* procs);
  /* Copies the three procedures out. */
  void (*GetKIVResourceAccessProcs)(KIVResourceAccessProcs* procs);
  /* kKIVVersion. */
  int32_t (*GetKIVVersion)(void);
  /* Replaces the defaults of classic text items. */
  void (*SetKIVDefaultTextInfo)(const KIVDefaultTextInfo* info);
  /* Copies those defaults out. */
  void (*GetKIVDefaultTextInfo)(KIVDefaultTextInfo* info);
  /* Sets the code, such as "en_US", by which localised resource files are found. */
  void (*SetKIVLanguageCode)(const char* code);
  /* Copies the code, at first empty, into kKIVLanguageCodeBufferSize bytes. */
  void (*GetKIVLanguageCode)(char* buffer);
  /* No effect on this platform. */
  void (*SetKIVModalMode)(int32_t mode);
  /* Always 0 on this platform. */
  int32_t (*GetKIVModalMode)(void);
  /* Whether the key is KIV's focus, help or language key; all three are 0 on this platform. */
  KIVBoolean (*IsKIVHandledKey)(char key);
  /* Commits the active classic text item; false when its text is refused. */
  KIVBoolean (*CommitActiveTextItem)(void);
} KIVHostSuite6;

typedef KIVHostSuite6 KIVHostSuite;

#endif
