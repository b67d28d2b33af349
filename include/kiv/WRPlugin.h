/* How a host and a plug-in call each other: the entry, its messages, and the basic suite. */
#ifndef KIV_WR_PLUGIN_H
#define KIV_WR_PLUGIN_H

#include "kiv/KIVTypes.h"

/* What every message carries. Suites are tables of procedures, known by name and version. */
typedef struct WRBasicSuite {
  /* Gives the suite's table until the matching release; kWRErr_SuiteNotFound when absent. */
  WRErr (*AcquireSuite)(const char* name, int32_t version, const void** table);
  /* Undoes one AcquireSuite. */
  WRErr (*ReleaseSuite)(const char* name, int32_t version);
  /* True when the two texts are equal. */
  KIVBoolean (*IsEqual)(const char* first, const char* second);
  /* Allocates a block that any plug-in may free with FreeBlock. */
  WRErr (*AllocateBlock)(uint32_t size, void** block);
  /* Frees a block of AllocateBlock or ReallocateBlock. */
  WRErr (*FreeBlock)(void* block);
  /* Resizes a block, which may move. On failure the old block stays. */
  WRErr (*ReallocateBlock)(void* block, uint32_t size, void** resized);
  /* Its address fills every slot of a table that has been withdrawn. */
  WRErr (*Undefined)(void);
} WRBasicSuite;

/* The start of every message. */
typedef struct WRMessageHeader {
  int32_t check;  /* the host's own; KIV does not read it */
  WRPlugin* self; /* the plug-in that receives the message */
  void* globals;  /* one pointer that the host keeps for that plug-in between calls */
  const WRBasicSuite* basic;
} WRMessageHeader;

/* A plug-in's entry. A pair of caller and selector that it does not know is no error. */
typedef WRErr (*WRPluginEntry)(const char* caller, const char* selector, void* message);

#define kWRCaller_Interface "WR Interface"
#define kWRSelector_Startup "Startup"
#define kWRSelector_Shutdown "Shutdown"
#define kWRSelector_About "About"
typedef struct WRInterfaceMessage {
  WRMessageHeader header;
} WRInterfaceMessage;

#define kWRCaller_Access "WR Access"
#define kWRSelector_Unload "Unload"
#define kWRSelector_Reload "Reload"
typedef struct WRAccessMessage {
  WRMessageHeader header;
} WRAccessMessage;

#define kKIVCaller_Host "KIV Host"
#define kKIVSelector_Started "KIV Started"
#define kKIVSelector_Ending "KIV Ending"
typedef struct KIVHostInterfaceMessage {
  WRMessageHeader header;
} KIVHostInterfaceMessage;

/* KIV's globals between "Unload" and "Reload": a marker, not an address. */
enum { kKIVGlobals_Unloaded = KIV_FOURCC('~', 'K', 'I', 'V') };

#endif
