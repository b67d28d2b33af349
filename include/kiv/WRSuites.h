/* The suites of the host's plug-in architecture, as far as KIV calls them. KIV never calls the
 * slots named `unused`; a host may leave them null. */
#ifndef KIV_WR_SUITES_H
#define KIV_WR_SUITES_H

#include "kiv/WRPlugin.h"

typedef struct WRAccess WRAccess;
typedef struct WRAdapter WRAdapter;
typedef struct WRSuite WRSuite;

/* Names a plug-in's resource file: `resourceFile`, or `defaultFile` when that is null. */
typedef struct WRAccessInfo {
  void* defaultFile;
  void* resourceFile;
} WRAccessInfo;

#define kWRAccessSuite "WR Access Suite"
#define kWRAccessSuiteVersion 3
typedef struct WRAccessSuite {
  /* Keeps a plug-in loaded until its access is released. */
  WRErr (*AcquirePlugin)(WRPlugin* plugin, WRAccess** access);
  /* Undoes AcquirePlugin. */
  WRErr (*ReleasePlugin)(WRAccess* access);
  /* A plug-in's access, not counted. An error or null means that it has no resource file. */
  WRErr (*GetPluginAccess)(WRPlugin* plugin, WRAccess** access);
  void* unused3[3];
  /* Where the plug-in's resources are. */
  WRErr (*GetAccessInfo)(WRAccess* access, WRAccessInfo* info);
} WRAccessSuite;

#define kWRInterfaceSuite "WR Interface Suite"
#define kWRInterfaceSuiteVersion 2
typedef struct WRInterfaceSuite {
  /* Calls a plug-in's entry, loading it if need be; `result` gets what the entry returned. */
  WRErr (*SendMessage)(WRPlugin* plugin, const char* caller, const char* selector, void* message,
                       WRErr* result);
  /* Fills a message's header for the plug-in, and nothing after it. */
  WRErr (*SetupMessageData)(WRPlugin* plugin, WRMessageHeader* header);
  /* Takes the plug-in's globals back from the header. The rest of the message stays readable. */
  WRErr (*EmptyMessageData)(WRPlugin* plugin, WRMessageHeader* header);
} WRInterfaceSuite;

#define kWRSuitesSuite "WR Suites Suite"
#define kWRSuitesSuiteVersion 2
typedef struct WRSuitesSuite {
  void* unused0[2];
  /* Publishes a table. The host keeps its address, not a copy. `list` is always null. */
  WRErr (*AddSuite)(void* list, WRPlugin* provider, const char* name, int32_t apiVersion,
                    int32_t internalVersion, const void* table, WRSuite** suite);
  void* unused3[2];
  /* Looks a suite up without acquiring it; internal version 0 matches any. A miss gives
   * kWRErr_SuiteNotFound and a null suite. */
  WRErr (*FindSuite)(void* list, const char* name, int32_t apiVersion, int32_t internalVersion,
                     WRSuite** suite);
  void* unused6[7];
  /* The table that was given to AddSuite. */
  WRErr (*GetSuiteProcs)(WRSuite* suite, const void** table);
} WRSuitesSuite;

/* The size of the buffers into which the host writes a path. */
enum { kWRPathBufferSize = 304 };

#define kWRPluginsSuite "WR Plug-ins Suite"
#define kWRPluginsSuiteVersion 4
typedef struct WRPluginsSuite {
  /* Writes the path of the plug-in's own file into kWRPathBufferSize bytes. May be null. */
  WRErr (*GetPluginPath)(WRPlugin* plugin, char* path);
  void* unused1[17];
  /* The adapter through which the plug-in was loaded, or null. */
  WRErr (*GetPluginAdapter)(WRPlugin* plugin, WRAdapter** adapter);
} WRPluginsSuite;

#define kWRAdaptersSuite "WR Adapters Suite"
#define kWRAdaptersSuiteVersion 3
typedef struct WRAdaptersSuite {
  void* unused0[8];
  /* The adapter's name, which stays the host's. */
  WRErr (*GetAdapterName)(WRAdapter* adapter, const char** name);
} WRAdaptersSuite;

#define kWRStringsSuite "WR Strings Suite"
#define kWRStringsSuiteVersion 2
typedef struct WRStringsSuite {
  void* unused0[2];
  /* Equal texts give one address, valid as long as the process. `pool` is always null. */
  WRErr (*Intern)(void* pool, const char* text, const char** pooled);
} WRStringsSuite;

#endif
