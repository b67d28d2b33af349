/* Everything that libkiv.so exports. A host needs the entry and the resource functions; clients
 * reach the library through its suites instead. */
#ifndef KIV_EXPORTS_H
#define KIV_EXPORTS_H

#include "kiv/WRPlugin.h"

/* The entry. Returns 0, also for a selector that it does not know, or an error code. */
KIV_EXPORT WRErr un_main(const char* caller, const char* selector, void* message);
/* The same entry under its other name. */
KIV_EXPORT WRErr PluginMainHandler(const char* caller, const char* selector, void* message);

/* ---- Compiled-in resources: only the property list. The contexts are not used. */

#define kWRPropertyListType "KVRT"
enum { kWRPropertyListID = 1 };

typedef struct WRResourceRecord {
  int32_t id;
  char type[255];
  char name[255];
  int32_t size;
  const void* data;
} WRResourceRecord;

typedef int32_t (*WRResourceVisitor)(void* context, const char* type, int32_t id, void* userData);

/* The record, or null. Case is ignored, and a null type or name matches any. */
KIV_EXPORT const WRResourceRecord* _localFindResource(void* context, int32_t id, const char* type,
                                                      const char* name);
/* The resource's size in bytes. */
KIV_EXPORT int32_t _localSizeOfResource(void* context, const WRResourceRecord* record);
/* Not the resource itself, but the name of the exported object that holds it. */
KIV_EXPORT const void* _localLoadResource(void* context, const WRResourceRecord* record);
/* Visits the resource of exactly that type. Gives the visitor's result, but 1 for 0; and 0 when
 * there is no such resource. */
KIV_EXPORT int32_t _enumResourcesInType(void* context, const char* type, WRResourceVisitor visitor,
                                        void* userData);

/* The property list, packed, with integers little-endian and characters in reading order: an
 * int16 version (1), an int32 0 and an int32 count (9); then for each property four characters of
 * vendor ("VNTR"), four of key, an int32 ID (0), an int32 length, and the data, padded with zeros
 * to a multiple of 4 bytes, which each length here counts. Key "lx86" holds the name of the entry
 * as a plain C string, as "pinm" holds the plug-in's; the texts of "catg" and "name" begin with a
 * length byte instead, and "kind" and "StsP" hold four characters. The list is 206 bytes, the size
 * that the record reports; the object holds one byte more, a 0 after the list. */
typedef struct WRPropertyListBytes {
  unsigned char bytes[207];
} WRPropertyListBytes;
KIV_EXPORT const WRPropertyListBytes _RefValue00000005;

/* ---- Scripts and language */

/* All three are kKIVScript_Roman on this platform. */
KIV_EXPORT KIVScript GetSystemScript(void);
KIV_EXPORT KIVScript GetResourceScript(void);
KIV_EXPORT KIVScript GetCurrentKeyScript(void);
/* False on this platform. */
KIV_EXPORT KIVBoolean IsScriptAvailable(KIVScript script);
/* The script's place among 0, 1, 2, 3, 25, 7 and 29; 0 for any other. */
KIV_EXPORT int16_t ScriptToScriptIndex(KIVScript script);
/* The script at that place; 0 outside the table. */
KIV_EXPORT KIVScript ScriptIndexToScript(int16_t index);
/* Sets KIV's language code to the platform's default, which is empty here. */
KIV_EXPORT void GetDefaultLanguageCode(WRPlugin* plugin);

/* ---- Linked lists of the caller's own records. A node's first word is the next node; in the
 * GenDList functions its second word is the previous one. */

/* As `before`, puts the node first. Null puts it last. */
#define kGenListFront ((void*)-1)

typedef KIVBoolean (*GenListPredicate)(void* node, void* data);

/* A zeroed node of `size` bytes, or null. */
KIV_EXPORT void* GenListNew(uint32_t size);
/* Frees a node of GenListNew. */
KIV_EXPORT void GenListDispose(void* node);
KIV_EXPORT void* GenListNext(void* node);
KIV_EXPORT void* GenListSetNext(void* node, void* next);
KIV_EXPORT void* GenDListPrev(void* node);
KIV_EXPORT void* GenDListSetPrev(void* node, void* prev);
/* These four return the new head. A `before` or `node` that is not listed changes nothing. */
KIV_EXPORT void* GenListInsert(void* head, void* node, void* before);
KIV_EXPORT void* GenDListInsert(void* head, void* node, void* before);
KIV_EXPORT void* GenListDelete(void* head, void* node);
KIV_EXPORT void* GenDListDelete(void* head, void* node);
/* The first node that the predicate accepts, going forward or backward; else null. */
KIV_EXPORT void* GenListFindFirst(void* head, GenListPredicate predicate, void* data);
KIV_EXPORT void* GenDListFindFirstRev(void* node, GenListPredicate predicate, void* data);
KIV_EXPORT void* GenListTail(void* head);
KIV_EXPORT int32_t GenListCount(void* head);
/* Counts from 0; null beyond the end. */
KIV_EXPORT void* GenListNth(void* head, int32_t n);
/* -1 when the node is not listed. */
KIV_EXPORT int32_t GenListIndex(void* head, void* node);

#endif
