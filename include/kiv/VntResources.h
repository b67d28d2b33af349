/* The host's resource-access library, libKelvar.so, through which KIV reads a plug-in's pictures.
 * KIV looks these functions up in the process; without them no picture resource is found. `file`
 * is the plug-in's resource file as the host names it, and may be null. */
#ifndef KIV_VNT_RESOURCES_H
#define KIV_VNT_RESOURCES_H

#include "kiv/KIVTypes.h"

/* A PNG file. One that is asked for by name has GLib's g_string_hash of that name as its id. */
#define kVntPNGResourceType "PNGI"

/* The resource's handle, or null. KIV passes a null name. */
KIV_EXPORT void* VntFindResource(void* file, int32_t id, const char* type, const char* name);

/* Its size in bytes. */
KIV_EXPORT int32_t VntSizeofResource(void* file, void* resource);

/* Its bytes, which nobody frees. */
KIV_EXPORT const void* VntLoadResource(void* file, void* resource);

#endif
