/* A plug-in that only has resources: one picture, under the id 7 and under the name "logo". */

#include <string.h>

#include "kiv/KIVExports.h"
#include "kiv/VntResources.h"

/* Two blue pixels in a row. */
KIV_EXPORT const unsigned char kPicture[];
/* The array must be defined before the records, because they take its size with sizeof. */
const unsigned char kPicture[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00,
    0x00, 0x7B, 0x40, 0xE8, 0xDD, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x44, 0x41, 0x54, 0x78,
    0x9C, 0x63, 0x60, 0x60, 0xF8, 0x0F, 0x44, 0x00, 0x05, 0x02, 0x01, 0xFF, 0xC1, 0x2B,
    0x96, 0x9F, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

/* The last field holds the symbol's name as text, not the address of the bytes, so renaming the
   array means changing both records too. */
static const WRResourceRecord kResources[] = {
    {7, kVntPNGResourceType, "", sizeof kPicture, "kPicture"},
    {3327403, kVntPNGResourceType, "", sizeof kPicture, "kPicture"}};

/* Compares the ID and the type and ignores the name, so the second record is reached by its ID
   alone. The type must not be null, because strcmp reads it. */
const WRResourceRecord* _localFindResource(void* context, int32_t id, const char* type,
                                           const char* name) {
  (void)context, (void)name;
  for (size_t i = 0; i < sizeof kResources / sizeof *kResources; ++i) {
    if (kResources[i].id == id && strcmp(kResources[i].type, type) == 0) return &kResources[i];
  }
  return NULL;
}

int32_t _localSizeOfResource(void* context, const WRResourceRecord* record) {
  (void)context;
  return record->size;
}

/* Returns the text "kPicture", which the caller has to resolve to the exported array. */
const void* _localLoadResource(void* context, const WRResourceRecord* record) {
  (void)context;
  return record->data;
}

WRErr un_main(const char* caller, const char* selector, void* message) {
  (void)caller, (void)selector, (void)message;
  return kWRErr_None;
}
