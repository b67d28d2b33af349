/* The host's list of plug-in files and its data streams, as far as KIV calls them. All are
 * optional, but without the Files suite a search for a resource file fails. */
#ifndef KIV_WR_FILE_SUITES_H
#define KIV_WR_FILE_SUITES_H

#include "kiv/WRSuites.h"

typedef struct WRFile WRFile;
typedef struct WRFileIterator WRFileIterator;

/* Version 3 ends after GetFilePath. Without version 4 KIV reads the list only once. */
#define kWRFilesSuite "WR Files Suite"
#define kWRFilesSuiteVersion 3
#define kWRFilesSuiteVersionWithChangeCount 4
typedef struct WRFilesSuite {
  void* unused0[3];
  /* An iterator over the files, or null when there are none. `list` is always null. */
  WRErr (*NewIterator)(void* list, WRFileIterator** iterator);
  /* The next file; null at the end. */
  WRErr (*Next)(WRFileIterator* iterator, WRFile** file);
  /* Frees the iterator. */
  WRErr (*DisposeIterator)(WRFileIterator* iterator);
  /* Writes the file's path, terminated, into kWRPathBufferSize bytes. */
  WRErr (*GetFilePath)(WRFile* file, char* path);
  void* unused7[5];
  /* A number that moves whenever the list changes. `list` is always null. */
  int32_t (*GetChangeCount)(void* list);
} WRFilesSuite;

typedef struct t_VTDataStream VTDataStream;

enum { kVTStreamPosition_Start = 0, kVTStreamPosition_End = -1 };

#define kVTDataFilterSuite "VT Data Filter Suite"
#define kVTDataFilterSuiteVersion 2
typedef struct VTDataFilterSuite {
  /* Makes a new filter ready for reading; it is then the stream. `previous` is always null. */
  WRErr (*Prepare)(VTDataStream* previous, VTDataStream* filter);
  /* Frees the stream. `previous` is always null. */
  WRErr (*Close)(VTDataStream* stream, VTDataStream** previous);
  /* `*count` is the capacity on entry and the bytes read on return. Reading short is no error. */
  WRErr (*Read)(VTDataStream* stream, char* buffer, int32_t* count);
  void* unused3;
  /* Moves to a position, or to kVTStreamPosition_End. */
  WRErr (*Seek)(VTDataStream* stream, int32_t* position);
  /* The current position. */
  WRErr (*Tell)(VTDataStream* stream, int32_t* position);
  /* A filter over a file. KIV passes the mode "read" and two zeros. */
  WRErr (*NewFileFilter)(const char* path, const char* mode, int32_t zero1, int32_t zero2,
                         VTDataStream** filter);
  void* unused7[2];
  /* A filter over a block of memory. */
  WRErr (*NewMemoryFilter)(const void* data, int32_t size, VTDataStream** filter);
  /* A filter over a plug-in's resource. It must fail when there is no such resource. */
  WRErr (*NewResourceFilter)(WRPlugin* plugin, int32_t kind, int32_t id, const char* name,
                             VTDataStream** filter);
} VTDataFilterSuite;

#endif
