/* An "Export Document" dialog that uses every type of item. Each of its sections has a file of its
 * own, a line here, and a line in Main.c's list. */
#ifndef GALLERY_H
#define GALLERY_H

#include "kiv/KIVCustomResourceSuite.h"
#include "kiv/KIVDialogSuite.h"
#include "kiv/KIVEntrySuite.h"
#include "kiv/KIVHierarchyListSuite.h"
#include "kiv/KIVItemSuite.h"
#include "kiv/KIVListEntrySuite.h"
#include "kiv/KIVListSuite.h"
#include "kiv/KIVRadioGroupSuite.h"
#include "kiv/KIVZELConversionSuite.h"
#include "kiv/ZELItemSuite.h"
#include "kiv/ZELMultiColumnListViewSuite.h"
#include "kiv/ZELTabSuite.h"

enum { kRowHeight = 28, kGap = 8, kRowPitch = kRowHeight + kGap, kLabelWidth = 96 };

/* Where items go: into `parent` (null for the dialog itself), and within `free`, which is in the
 * window's coordinates and shrinks as rows are taken from its top. */
typedef struct Area {
  KIVItemRef parent;
  KIVRect free;
} Area;

typedef struct Section {
  const char* title; /* of its frame; null for a section without one */
  int32_t height;    /* that its items need */
  void (*fill)(Area* area);
  void (*print)(void); /* the values, once the user has chosen OK */
} Section;

extern const Section kPageSection;
extern const Section kQualitySection;
extern const Section kDocumentSection;
extern const Section kDetailsSection;
extern const Section kPrintingSection;
extern const Section kContentsSection;

/* ---- Main.c */

extern const KIVZELConversionSuite2* gConversion;
extern const KIVDialogSuite9* gDialogs;
extern const KIVItemSuite10* gItems;
extern const KIVListSuite4* gLists;
extern const KIVEntrySuite6* gEntries;
extern const KIVHierarchyListSuite5* gLevels;
extern const KIVListEntrySuite4* gNodes;
extern const KIVRadioGroupSuite1* gRadioGroups;
extern const KIVCustomResourceSuite3* gResources;
extern const ZELItemSuite* gToolkitItems;
extern const ZELTabSuite* gTabs;
extern const ZELMultiColumnListViewSuite* gTables;

extern KIVDialogRef gDialog;

/* ---- Layout.c */

/* `text` may be null. The item gets no ID: the sections keep the references instead. */
KIVItemRef AddItem(const Area* area, const char* type, KIVRect bounds, const char* text);
KIVRect NextRow(Area* area, int32_t height);
/* Adds the label of a new row, and gives the rest of the row. The label's mnemonic ("&Width:")
 * leads to the item added next. */
KIVRect NextLabelledRow(Area* area, const char* label);
/* Cuts a piece off the left of `row`, with a gap after it. */
KIVRect TakeLeft(KIVRect* row, int32_t width);
/* Groups the buttons and turns the first on. The group lasts until DestroyRadioGroups. */
void GroupRadioButtons(const KIVItemRef* buttons, int count);
void DestroyRadioGroups(void);

/* Each prints a line "name: value". */
void PrintText(const char* name, KIVItemRef item);
void PrintYesOrNo(const char* name, KIVItemRef item);

/* ---- Lists.c. Each `texts` ends with a null. */

/* Gives the item's list an entry for each text, and selects the first. */
KIVListRef FillList(KIVItemRef item, const char* const* texts);
/* A labelled row with a popup of that type. With null `texts` it stays empty. */
KIVItemRef AddPopup(Area* area, const char* type, const char* label, const char* const* texts);
/* Prints "name: first, second" for the selected entries of the item's list. */
void PrintSelection(const char* name, KIVItemRef item);

/* ---- Pictures.c */

enum {
  kPicture_Export = 100,
  kPicture_Portrait,
  kPicture_PortraitOn,
  kPicture_Landscape,
  kPicture_LandscapeOn,
  kPicture_Swap
};
void RegisterPictures(WRPlugin* plugin);
void UnregisterPictures(WRPlugin* plugin);

#endif
