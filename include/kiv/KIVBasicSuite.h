/* The services that belong to no one dialog. On this platform alerts, about boxes, standard
 * dialogs and tool tips show nothing and return at once. A buffer size above 65535 counts as
 * 65535. A procedure fails when a reference is null, destroyed or of another kind, or when a
 * pointer is null that it does not say may be. It then changes nothing and gives 0, false or
 * null unless it says otherwise; one with an error code gives 'Parm'. */
#ifndef KIV_BASIC_SUITE_H
#define KIV_BASIC_SUITE_H

#include "kiv/KIVDialogTypes.h"

#define kKIVBasicSuite "KIV Basic Suite"
#define kKIVBasicSuiteVersion 8

/* What QuestionAlert and YesNoAlert give when nobody was asked. */
enum { kKIVAnswer_None = 0, kKIVAnswer_Failed = 2 };

typedef struct KIVBasicSuite8 {
  /* Copies a string of a plug-in's string list; a missing one is empty. The ID and the index
   * have 16 bits. */
  WRErr (*GetIndexString)(WRPlugin* plugin, int32_t listID, int32_t index, char* buffer,
                          int32_t size);
  /* The same in UTF-16 units; 'S!Fd' when that takes a conversion that the host does not offer. */
  WRErr (*GetIndexStringW)(WRPlugin* plugin, int32_t listID, int32_t index, uint16_t* buffer,
                           int32_t size);
  /* Sounds the system beep. No effect on this platform. */
  void (*Beep)(void);
  /* Reports an error. No effect on this platform. */
  void (*ErrorAlert)(const char* text);
  /* The same with UTF-16 text. */
  void (*ErrorAlertW)(const uint16_t* text);
  /* Shows a message. No effect on this platform. */
  void (*MessageAlert)(const char* text);
  /* The same with UTF-16 text. */
  void (*MessageAlertW)(const uint16_t* text);
  /* Asks a question. Nobody is asked on this platform: it answers kKIVAnswer_None at once, or
   * kKIVAnswer_Failed for a null text, and no codes are defined for its buttons. To ask the user,
   * make a dialog of your own. */
  int32_t (*QuestionAlert)(const char* text);
  /* The same with UTF-16 text. */
  int32_t (*QuestionAlertW)(const uint16_t* text);
  /* QuestionAlert with only the answers yes and no. */
  int32_t (*YesNoAlert)(const char* text);
  /* The same with UTF-16 text. */
  int32_t (*YesNoAlertW)(const uint16_t* text);
  /* Gives the bounds of the screen around a point. Always false and zeros on this platform. */
  KIVBoolean (*GetScreenDimensions)(const KIVPoint* point, KIVRect* rect);
  /* Switches tool tips on or off. */
  void (*EnableToolTips)(KIVBoolean enable);
  /* Whether tool tips are on, as they are at first. */
  KIVBoolean (*AreToolTipsEnabled)(void);
  /* Formats a value, a length being in points, as a terminated text. Units of length get their
   * suffix, others only when asked, and only where the host gives one: a length's suffix is the
   * host's list -4200 (KIVHostTypes.h), so without KIV Host Init it has none. Without the host's
   * Unicode suite the suffix is the one that the host gives in the buffer's own form, or none. */
  void (*ValueToString)(float value, char* buffer, int32_t size, KIVUnits units, int32_t precision,
                        KIVBoolean alwaysAppendUnits);
  /* The same with UTF-16 text. */
  void (*ValueToStringW)(float value, uint16_t* buffer, int32_t size, KIVUnits units,
                         int32_t precision, KIVBoolean alwaysAppendUnits);
  /* Parses a number, perhaps with units and one operator. `units` applies where none are typed;
   * a length is given in points. A null text is empty, which reads as 0. A number too large for a
   * float gives an infinity and true, as a quotient by zero does. The unit words are the host's
   * list -4300 and the degree mark; without the host's Unicode suite, those that the host gives
   * as 8-bit text. */
  KIVBoolean (*StringToValue)(const char* text, float* value, KIVUnits units);
  /* The same with UTF-16 text. */
  KIVBoolean (*StringToValueW)(const uint16_t* text, float* value, KIVUnits units);
  /* Lets the user choose a file. `types`, `start` and `name` may be null. Always false on this
   * platform. */
  KIVBoolean (*StandardGetFileDialog)(const char* message,
                                      const KIVPlatformFileTypesSpecification* types,
                                      const WRPlatformFileSpecification* start, const char* name,
                                      WRPlatformFileSpecification* result);
  /* The same with UTF-16 text. */
  KIVBoolean (*StandardGetFileDialogW)(const uint16_t* message,
                                       const KIVPlatformFileTypesSpecification* types,
                                       const WRPlatformFileSpecification* start, const char* name,
                                       WRPlatformFileSpecification* result);
  /* Lets the user choose a directory. `start` may be null. Always false on this platform. */
  KIVBoolean (*StandardGetDirectoryDialog)(const char* message,
                                           const WRPlatformFileSpecification* start,
                                           WRPlatformFileSpecification* result);
  /* The same with UTF-16 text. */
  KIVBoolean (*StandardGetDirectoryDialogW)(const uint16_t* message,
                                            const WRPlatformFileSpecification* start,
                                            WRPlatformFileSpecification* result);
  /* Lets the user name a file to write. `types`, `start` and `name` may be null. Always false
   * on this platform. */
  KIVBoolean (*StandardPutFileDialog)(const char* message,
                                      const KIVPlatformFileTypesSpecification* types,
                                      const WRPlatformFileSpecification* start, const char* name,
                                      WRPlatformFileSpecification* result);
  /* The same with UTF-16 text. */
  KIVBoolean (*StandardPutFileDialogW)(const uint16_t* message,
                                       const KIVPlatformFileTypesSpecification* types,
                                       const WRPlatformFileSpecification* start, const char* name,
                                       WRPlatformFileSpecification* result);
  /* Lets the user choose a colour. When it answers false, as always on this platform, `chosen`
   * is `initial`. */
  KIVBoolean (*ChooseColor)(KIVPoint where, const KIVRGBColor* initial, KIVRGBColor* chosen);
  /* Maps an application units code to one from kKIVUnits_Point to kKIVUnits_Time. Other pairs
   * are ignored. */
  void (*SetAppUnits)(KIVUnits appUnits, KIVUnits realUnits);
  /* What the code is mapped to; kKIVUnits_None when it is not. */
  KIVUnits (*GetAppUnits)(KIVUnits appUnits);
  /* Chooses whether a number typed without units into a pica field means points. */
  void (*SetNumbersArePoints)(KIVBoolean arePoints);
  /* That choice, at first false. */
  KIVBoolean (*GetNumbersArePoints)(void);
  /* Sets the steps of fields in these built-in units. Other codes are ignored. */
  void (*SetDefaultIncrements)(KIVUnits units, float smallStep, float largeStep);
  /* Gives the steps, or 0 for other codes. Either output may be null. */
  void (*GetDefaultIncrements)(KIVUnits units, float* smallStep, float* largeStep);
  /* Shows a plug-in's about box. Any argument may be null. No effect on this platform. */
  void (*AboutBox)(WRPlugin* plugin, const char* text1, const char* text2);
  /* The same with UTF-16 text. */
  void (*AboutBoxW)(WRPlugin* plugin, const uint16_t* text1, const uint16_t* text2);
  /* Whether a tool tip is up for the dialog, or for any when it is null. Always false on this
   * platform. */
  KIVBoolean (*AreToolTipsSticky)(KIVDialogRef dialog);
  /* Gives the milliseconds until a tip appears and until it goes. Either output may be null. */
  void (*GetToolTipDelays)(int32_t* popupDelay, int32_t* popdownDelay);
  /* Gives the area for the application's windows. Always false and zeros on this platform. */
  KIVBoolean (*GetWorkspaceBounds)(KIVRect* rect);
  /* Gives the area for palettes. Always false and zeros on this platform. */
  KIVBoolean (*GetPaletteLayoutBounds)(KIVRect* rect);
  /* Shows a plug-in's cursor. No effect on this platform. */
  void (*SetPlatformCursor)(WRPlugin* plugin, int32_t cursorID);
  /* Shows a plain about box. Either text may be null. No effect on this platform. */
  void (*PluginAboutBox)(const char* text1, const char* text2);
  /* The same with UTF-16 text. */
  void (*PluginAboutBoxW)(const uint16_t* text1, const uint16_t* text2);
  /* Stores the button labels of later alerts. Any may be null. */
  void (*SetAlertButtonText)(const char* left, const char* middle, const char* right);
  /* The same with UTF-16 text. */
  void (*SetAlertButtonTextW)(const uint16_t* left, const uint16_t* middle, const uint16_t* right);
  /* Shows a tool tip at a point of the screen. No effect on this platform. */
  void (*ShowToolTip)(const KIVPoint* where, const char* text);
  /* The same with UTF-16 text. */
  void (*ShowToolTipW)(const KIVPoint* where, const uint16_t* text);
  /* Hides the tool tip. No effect on this platform. */
  void (*HideToolTip)(void);
  /* Makes a popup menu, which the client ends with DestroyMenu. Always 'Parm' on this platform. */
  WRErr (*CreateMenu)(KIVListRef* menu);
  /* Pops a list up as a menu at a point of the dialog. No effect on this platform. */
  WRErr (*DisplayMenu)(KIVListRef menu, KIVDialogRef dialog, KIVPoint where);
  /* Destroys a menu made by CreateMenu; 'Parm' for any other list. */
  WRErr (*DestroyMenu)(KIVListRef menu);
  /* Gives what the last resource handler answered. Either output may be null. */
  WRErr (*GetLastKIVError)(WRErr* error, int32_t* errorData);
  /* Converts a colour; false, with nothing written, for one that drawers do not know. */
  KIVBoolean (*KIVColorToRGBColor)(KIVColor color, KIVRGBColor* rgb);
  /* Sets the frame rate of the time codes of ValueToString and StringToValue, within 1 to 99.
   * Fractions are dropped, except from 29.97. Text fields count 30 frames a second whatever it
   * is. */
  void (*SetAppFPS)(float framesPerSecond);
  /* The whole part of the frame rate, at first 30. */
  float (*GetAppFPS)(void);
  /* Reports an error with a beep. No effect on this platform. */
  void (*LightweightErrorAlert)(const char* text);
  /* The same with UTF-16 text. */
  void (*LightweightErrorAlertW)(const uint16_t* text);
  /* Copies the localised text of a key that begins with "$$$"; false for any other, and false when
   * the host has no keyed strings. The text is in the host's 8-bit encoding, which need not be
   * Latin-1: to show the text, pass the key itself to a SetText instead. `size` is the
   * buffer's going in and the text's coming out, so a null buffer asks for the size. */
  KIVBoolean (*LookUpGlossa)(WRPlugin* plugin, const char* key, char* buffer, uint32_t* size);
} KIVBasicSuite8;

#endif
