/* Item type names, item IDs with a meaning, and item styles. */
#ifndef KIV_ITEM_TYPES_H
#define KIV_ITEM_TYPES_H

/* Text */
#define kKIVItemType_TextStatic "KIV Text Static Type"
#define kKIVItemType_TextStaticMultiLine "KIV Text Static Multi Line Type"
#define kKIVItemType_TextEdit "KIV Text Edit Type"
#define kKIVItemType_TextEditMultiLine "KIV Text Edit Multi Line Type"
#define kKIVItemType_PasswordTextEdit "KIV Password Text Edit Type"
#define kKIVItemType_TextEditReadOnly "KIV Text Edit Read-only Type"
#define kKIVItemType_TextEditMultiLineReadOnly "KIV Text Edit Multi Line Read-only Type"
#define kKIVItemType_TextEditPopup "KIV Text Edit Popup Type"
#define kKIVItemType_TextEditScrollingPopup "KIV Text Edit Scrolling Popup Type"
#define kKIVItemType_SpinEdit "KIV Spin Edit Type"
#define kKIVItemType_SpinEditPopup "KIV Spin Edit Popup Type"
#define kKIVItemType_SpinEditScrollingPopup "KIV Spin Edit Scrolling Popup Type"

/* Buttons */
#define kKIVItemType_TextPushButton "KIV Text Push Button Type"
#define kKIVItemType_TextCheckBox "KIV Text Check Box Type"
#define kKIVItemType_TextRadioButton "KIV Text Radio Button Type"
#define kKIVItemType_PicturePushButton "KIV Picture Push Button Type"
#define kKIVItemType_PictureCheckBox "KIV Picture Check Box Button Type"
#define kKIVItemType_PictureRadioButton "KIV Picture Radio Button Type"

/* Popups and lists. A popup shows its text at the top of its box, so make it one line high. Its
 * list is as tall as its rows, at most 200 pixels, and scrolls beyond that. */
#define kKIVItemType_PopupList "KIV Popup List Type"
#define kKIVItemType_PopupMenu "KIV Popup Menu Type"
#define kKIVItemType_ScrollingPopupList "KIV Scrolling Popup List Type"
#define kKIVItemType_ListBox "KIV List Box Type"
#define kKIVItemType_HierarchyListBox "KIV Hierarchy List Box Type"
#define kKIVItemType_MultiColumnListView "KIV Multi Column List View Type"

/* Indicators and containers */
#define kKIVItemType_Slider "KIV Slider Type"
#define kKIVItemType_ProgressBar "KIV Progress Bar Type"
#define kKIVItemType_PictureStatic "KIV Picture Static Type"
#define kKIVItemType_Frame "KIV Frame Type"
#define kKIVItemType_ItemGroup "KIV Item Group Type"
#define kKIVItemType_ScrollingView "KIV Scrolling View Type"
#define kKIVItemType_TabGroup "KIV Tab Group Type"

/* Types that windows on this platform do not create. */
#define kKIVItemType_ChasingArrows "KIV Chasing Arrows Type"
#define kKIVItemType_Dial "KIV Dial Type"
#define kKIVItemType_PopupControl "KIV Popup Control Type"
#define kKIVItemType_PopupControlButton "KIV Popup Control Button Type"
#define kKIVItemType_PopupSpinEditControl "KIV Popup Spin Edit Control Type"
#define kKIVItemType_Resize "KIV Resize Type"
#define kKIVItemType_Scrollbar "KIV Scrollbar Type"
#define kKIVItemType_TabbedMenu "KIV Tabbed Menu Type"
#define kKIVItemType_User "KIV User Type"

enum {
  /* A new dialog's default and cancel items. */
  kKIVItemID_OK = 1,
  kKIVItemID_Cancel = 2,

  /* Ask for an unused positive or negative ID. On this platform the item gets none and reports 0.
   */
  kKIVItemID_Unique = 0,
  kKIVItemID_UniqueNegative = -7,

  /* Stand for another item in a look-up. Windows on this platform take them as plain IDs. */
  kKIVItemID_First = -1,
  kKIVItemID_Last = -2,
  kKIVItemID_CurrentDefault = -3,
  kKIVItemID_CurrentCancel = -4,

  kKIVItemID_Resize = -6
};

/* Item styles of list boxes and hierarchy list boxes. Only multi-select acts on this platform. */
enum {
  kKIVListStyle_MultiSelect = 0x1,
  kKIVListStyle_Divided = 0x2,
  kKIVListStyle_Tile = 0x4,
  kKIVListStyle_IgnoreEmptyClicks = 0x8,
  kKIVListStyle_NoFrame = 0x10,
  kKIVListStyle_Offscreen = 0x20,
  kKIVListStyle_EditableText = 0x40
};

/* Creation options. */
enum {
  kKIVItemOption_EntryPictures = 0x20 /* Hierarchy list box: its entries can show pictures. */
};

/* Flags of one level of a hierarchy list. No effect on this platform. */
enum {
  kKIVHierarchyFlag_SelectAcrossLevels = 0x1,
  kKIVHierarchyFlag_HighlightTextOnly = 0x4,
  kKIVHierarchyFlag_NoChildLists = 0x8
};

/* The index that puts a new entry after the last one. */
enum { kKIVEntryIndex_End = -1 };

#endif
