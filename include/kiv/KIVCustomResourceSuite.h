/* Resources that KIV does not read itself. A handler plug-in registers a format for a resource type
 * and is then sent a message whenever such a resource is wanted. Any plug-in can find resources,
 * open them as streams, and register resource data in memory. Before "Startup" every procedure
 * gives kWRErr_BadParameter. */
#ifndef KIV_CUSTOM_RESOURCE_SUITE_H
#define KIV_CUSTOM_RESOURCE_SUITE_H

#include "kiv/KIVDialogTypes.h"
#include "kiv/WRFileSuites.h"

#define kKIVCustomResourceSuite "KIV Custom Resource Suite"
#define kKIVCustomResourceSuiteVersion 3

/* The types that KIV asks handlers for. */
#define kKIVResourceType_Dialog "KIV Dialog Resource"
#define kKIVResourceType_List "KIV List Resource"
#define kKIVResourceType_Icon "KIV Icon Resource"

enum {
  kKIVResourceErr_NotUnique = kWRErr_NotUnique,
  kKIVResourceErr_NotRegistered = kWRErr_NotFound,
  kKIVResourceErr_NotFound = KIV_FOURCC('r', '!', 'f', 'd'),
  kKIVResourceErr_NoStreams = KIV_FOURCC('n', 'o', 'S', 'e'), /* the host has no data filters */
  kKIVResourceErr_HandlerFailed = KIV_FOURCC('r', 'E', 'r', 'r')
};

enum {
  kKIVResourceOption_Composite = 0x1, /* the handler is asked about resources of every type */
  kKIVResourceOption_Localised = 0x2  /* file names get the language code; see FindAResource */
};

/* A registered format. It stays KIV's, and is valid until it is removed. */
typedef struct KIVCustomResource KIVCustomResource;

typedef struct KIVCustomResourceInfo {
  const char* name; /* cut to 67 characters; null counts as empty */
  int32_t version;
  int32_t kind;          /* four characters: the kind among a plug-in's own resources */
  const char* extension; /* files are looked for only when it has 3 or 4 characters */
  uint32_t options;
} KIVCustomResourceInfo;

/* Where a resource lies: among the resources of `plugin` when that is set, else in `data` when that
 * is set, else in `file`. */
typedef struct KIVResourceLocationInfo {
  WRPlugin* plugin;
  char file[300];
  int32_t resourceIndex; /* always -1 */
  const void* data;      /* stays KIV's */
  int32_t dataSize;
} KIVResourceLocationInfo;

#define kKIVCaller_Resource "KIV Resource Caller"
/* Fill `target` from the resource; return non-zero on failure. */
#define kKIVSelector_ReadResource "KIV Read Resource"
#define kKIVSelector_ReloadResource "KIV Reload Resource"
/* For composite handlers: set `answer` when you have the resource. */
#define kKIVSelector_FindResource "KIV Find Resource"
#define kKIVSelector_ReadSubresource "KIV Read Subresource"

typedef struct KIVCustomResourceMessage {
  WRMessageHeader header;
  KIVCustomResource* resource; /* the handler's own registration */
  const char* type;
  WRPlugin* plugin; /* whose resource is wanted */
  int32_t id;
  const char* name;          /* may be null */
  WRErr error;               /* out: becomes the Basic suite's last error */
  int32_t errorData;         /* out: likewise */
  void* target;              /* the dialog, list or icon reference to fill */
  const void* procs;         /* the type's record of procedures for it, or null */
  KIVCustomResource* answer; /* out: any non-null value means "found" */
  void* reserved;
  void* answerData; /* out: a block of the basic suite, which passes to KIV; or null */
  int32_t answerDataSize;
} KIVCustomResourceMessage;

/* The `procs` of a message about a dialog resource. For a reload, makeWindow and setOptions are
 * null. None of them has an effect on a window of this platform. */
typedef struct KIVDialogResourceProcs {
  void (*makeWindow)(KIVDialogRef dialog, KIVDialogStyle style, const char* name);
  void (*centerWindow)(KIVDialogRef dialog);
  void (*setOptions)(KIVDialogRef dialog, int32_t options);
  int32_t (*getOptions)(KIVDialogRef dialog);
} KIVDialogResourceProcs;

typedef struct KIVCustomResourceSuite3 {
  /* Makes `plugin` the handler of a format of that type; `resource` may be null. Gives
   * kKIVResourceErr_NotUnique for a second one of that type, name and version, and
   * kWRErr_BadArgument without a plug-in or type. */
  WRErr (*AddCustomResource)(WRPlugin* plugin, const char* type, const KIVCustomResourceInfo* info,
                             KIVCustomResource** resource);
  /* kKIVResourceErr_NotRegistered when there is no such format, but 0 when none was ever added. */
  WRErr (*RemoveCustomResource)(const char* type, const char* name, int32_t version);
  /* Finds a resource of that format's type and opens it for the host's data-filter suite. The
   * caller closes the stream. On failure `*stream` is null. */
  WRErr (*OpenResourceStream)(KIVCustomResource* resource, WRPlugin* plugin, int32_t id,
                              const char* name, VTDataStream** stream);
  /* Closes a stream of OpenResourceStream. */
  WRErr (*CloseResourceStream)(VTDataStream* stream);
  /* Tries the type's formats in the order of adding, each as registered data, then as a file, then
   * as a resource of the plug-in (which on this platform always counts as present); then composite
   * handlers. `location` may be null. Gives kKIVResourceErr_NotFound for a miss.
   * A file is one of the host's plug-in files, matched whatever its case. Its names are, in turn,
   * with no separator: the plug-in file's stem (its name without the extension) and then the ID
   * where it is not 0; the name; the name and then the ID. Each is followed by the language code
   * for a localised format, and then by the extension unless it already holds a '.'. Only when
   * nothing is found so are the names tried without the language code. With a plug-in given, its
   * own resource counts as found, so for a localised format the names without the language code
   * are then never tried. */
  WRErr (*FindAResource)(WRPlugin* plugin, const char* type, int32_t id, const char* name,
                         KIVResourceLocationInfo* location);
  /* These five have no effect and give kWRErr_Unimplemented. */
  WRErr (*CountCustomResources)(int32_t* count);
  WRErr (*GetNthCustomResource)(int32_t index, KIVCustomResource** resource);
  WRErr (*GetResourcePlugin)(KIVCustomResource* resource, WRPlugin** plugin);
  WRErr (*GetResourceInfo)(KIVCustomResource* resource, KIVCustomResourceInfo* info);
  WRErr (*GetResourceType)(KIVCustomResource* resource, const char** type);
  /* The format with that type and the name and version of `info`; else null and
   * kKIVResourceErr_NotRegistered. */
  WRErr (*FindCustomResource)(const char* type, const KIVCustomResourceInfo* info,
                              KIVCustomResource** resource);
  /* Stores a copy of the data as a resource of that format. Data already stored there stays. A
   * negative size gives kWRErr_OutOfMemory. */
  WRErr (*RegisterResourceData)(const char* formatName, int32_t version, WRPlugin* plugin,
                                int32_t id, const char* data, int32_t size);
  /* Frees that copy; it is no error when there is none. */
  WRErr (*UnregisterResourceData)(const char* formatName, int32_t version, WRPlugin* plugin,
                                  int32_t id);
} KIVCustomResourceSuite3;

typedef KIVCustomResourceSuite3 KIVCustomResourceSuite;

#endif
