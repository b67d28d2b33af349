/* Older versions of the Basic suite. A slot that the newest has too does the same. */
#ifndef KIV_LEGACY_BASIC_SUITE_H
#define KIV_LEGACY_BASIC_SUITE_H

#include "kiv/KIVBasicSuite.h"

/* The slots that only older versions have. This is not a published table. */
typedef struct KIVBasicSuiteRetired {
  /* StandardGetFileDialog with the file types in their older form of 256 bytes. */
  KIVBoolean (*StandardGetFileDialog_V2)(const char* message, const void* types,
                                         const WRPlatformFileSpecification* start, const char* name,
                                         WRPlatformFileSpecification* result);
  /* StandardPutFileDialog without file types. */
  KIVBoolean (*StandardPutFileDialog_V4)(const char* message,
                                         const WRPlatformFileSpecification* start, const char* name,
                                         WRPlatformFileSpecification* result);
} KIVBasicSuiteRetired;

/* clang-format off */
#define SAME(name) KIV_SLOT_OF(KIVBasicSuite8, name);
#define OLD(name) KIV_SLOT_OF(KIVBasicSuiteRetired, name);

typedef struct KIVBasicSuite2 {
  SAME(GetIndexString) SAME(Beep) SAME(ErrorAlert) SAME(MessageAlert) SAME(QuestionAlert)
  SAME(GetScreenDimensions) SAME(EnableToolTips) SAME(AreToolTipsEnabled) SAME(ValueToString)
  SAME(StringToValue) OLD(StandardGetFileDialog_V2) SAME(StandardGetDirectoryDialog)
  OLD(StandardPutFileDialog_V4) SAME(ChooseColor) SAME(SetAppUnits) SAME(GetAppUnits)
  SAME(SetNumbersArePoints) SAME(GetNumbersArePoints) SAME(SetDefaultIncrements)
  SAME(GetDefaultIncrements) SAME(AboutBox) SAME(AreToolTipsSticky) SAME(GetToolTipDelays)
  SAME(GetWorkspaceBounds) SAME(GetPaletteLayoutBounds)
} KIVBasicSuite2;

typedef struct KIVBasicSuite3 {
  SAME(GetIndexString) SAME(Beep) SAME(ErrorAlert) SAME(MessageAlert) SAME(QuestionAlert)
  SAME(GetScreenDimensions) SAME(EnableToolTips) SAME(AreToolTipsEnabled) SAME(ValueToString)
  SAME(StringToValue) SAME(StandardGetFileDialog) SAME(StandardGetDirectoryDialog)
  OLD(StandardPutFileDialog_V4) SAME(ChooseColor) SAME(SetAppUnits) SAME(GetAppUnits)
  SAME(SetNumbersArePoints) SAME(GetNumbersArePoints) SAME(SetDefaultIncrements)
  SAME(GetDefaultIncrements) SAME(AboutBox) SAME(AreToolTipsSticky) SAME(GetToolTipDelays)
  SAME(GetWorkspaceBounds) SAME(GetPaletteLayoutBounds) SAME(SetPlatformCursor) SAME(PluginAboutBox)
  SAME(SetAlertButtonText) SAME(ShowToolTip) SAME(HideToolTip)
} KIVBasicSuite3;

typedef struct KIVBasicSuite4 {
  SAME(GetIndexString) SAME(Beep) SAME(ErrorAlert) SAME(MessageAlert) SAME(QuestionAlert)
  SAME(GetScreenDimensions) SAME(EnableToolTips) SAME(AreToolTipsEnabled) SAME(ValueToString)
  SAME(StringToValue) SAME(StandardGetFileDialog) SAME(StandardGetDirectoryDialog)
  OLD(StandardPutFileDialog_V4) SAME(ChooseColor) SAME(SetAppUnits) SAME(GetAppUnits)
  SAME(SetNumbersArePoints) SAME(GetNumbersArePoints) SAME(SetDefaultIncrements)
  SAME(GetDefaultIncrements) SAME(AboutBox) SAME(AreToolTipsSticky) SAME(GetToolTipDelays)
  SAME(GetWorkspaceBounds) SAME(GetPaletteLayoutBounds) SAME(SetPlatformCursor) SAME(PluginAboutBox)
  SAME(SetAlertButtonText) SAME(ShowToolTip) SAME(HideToolTip) SAME(CreateMenu) SAME(DisplayMenu)
  SAME(DestroyMenu) SAME(GetLastKIVError) SAME(KIVColorToRGBColor) SAME(YesNoAlert)
} KIVBasicSuite4;

typedef struct KIVBasicSuite5 {
  SAME(GetIndexString) SAME(Beep) SAME(ErrorAlert) SAME(MessageAlert) SAME(QuestionAlert)
  SAME(GetScreenDimensions) SAME(EnableToolTips) SAME(AreToolTipsEnabled) SAME(ValueToString)
  SAME(StringToValue) SAME(StandardGetFileDialog) SAME(StandardGetDirectoryDialog)
  SAME(StandardPutFileDialog) SAME(ChooseColor) SAME(SetAppUnits) SAME(GetAppUnits)
  SAME(SetNumbersArePoints) SAME(GetNumbersArePoints) SAME(SetDefaultIncrements)
  SAME(GetDefaultIncrements) SAME(AboutBox) SAME(AreToolTipsSticky) SAME(GetToolTipDelays)
  SAME(GetWorkspaceBounds) SAME(GetPaletteLayoutBounds) SAME(SetPlatformCursor) SAME(PluginAboutBox)
  SAME(SetAlertButtonText) SAME(ShowToolTip) SAME(HideToolTip) SAME(CreateMenu) SAME(DisplayMenu)
  SAME(DestroyMenu) SAME(GetLastKIVError) SAME(KIVColorToRGBColor) SAME(YesNoAlert)
} KIVBasicSuite5;

typedef struct KIVBasicSuite6 {
  SAME(GetIndexString) SAME(Beep) SAME(ErrorAlert) SAME(MessageAlert) SAME(QuestionAlert)
  SAME(GetScreenDimensions) SAME(EnableToolTips) SAME(AreToolTipsEnabled) SAME(ValueToString)
  SAME(StringToValue) SAME(StandardGetFileDialog) SAME(StandardGetDirectoryDialog)
  SAME(StandardPutFileDialog) SAME(ChooseColor) SAME(SetAppUnits) SAME(GetAppUnits)
  SAME(SetNumbersArePoints) SAME(GetNumbersArePoints) SAME(SetDefaultIncrements)
  SAME(GetDefaultIncrements) SAME(AboutBox) SAME(AreToolTipsSticky) SAME(GetToolTipDelays)
  SAME(GetWorkspaceBounds) SAME(GetPaletteLayoutBounds) SAME(SetPlatformCursor) SAME(PluginAboutBox)
  SAME(SetAlertButtonText) SAME(ShowToolTip) SAME(HideToolTip) SAME(CreateMenu) SAME(DisplayMenu)
  SAME(DestroyMenu) SAME(GetLastKIVError) SAME(KIVColorToRGBColor) SAME(YesNoAlert) SAME(SetAppFPS)
  SAME(GetAppFPS) SAME(LightweightErrorAlert)
} KIVBasicSuite6;

typedef struct KIVBasicSuite7 {
  SAME(GetIndexString) SAME(GetIndexStringW) SAME(Beep) SAME(ErrorAlert) SAME(ErrorAlertW)
  SAME(MessageAlert) SAME(MessageAlertW) SAME(QuestionAlert) SAME(QuestionAlertW) SAME(YesNoAlert)
  SAME(YesNoAlertW) SAME(GetScreenDimensions) SAME(EnableToolTips) SAME(AreToolTipsEnabled)
  SAME(ValueToString) SAME(ValueToStringW) SAME(StringToValue) SAME(StringToValueW)
  SAME(StandardGetFileDialog) SAME(StandardGetFileDialogW) SAME(StandardGetDirectoryDialog)
  SAME(StandardGetDirectoryDialogW) SAME(StandardPutFileDialog) SAME(StandardPutFileDialogW)
  SAME(ChooseColor) SAME(SetAppUnits) SAME(GetAppUnits) SAME(SetNumbersArePoints)
  SAME(GetNumbersArePoints) SAME(SetDefaultIncrements) SAME(GetDefaultIncrements) SAME(AboutBox)
  SAME(AboutBoxW) SAME(AreToolTipsSticky) SAME(GetToolTipDelays) SAME(GetWorkspaceBounds)
  SAME(GetPaletteLayoutBounds) SAME(SetPlatformCursor) SAME(PluginAboutBox) SAME(PluginAboutBoxW)
  SAME(SetAlertButtonText) SAME(SetAlertButtonTextW) SAME(ShowToolTip) SAME(ShowToolTipW)
  SAME(HideToolTip) SAME(CreateMenu) SAME(DisplayMenu) SAME(DestroyMenu) SAME(GetLastKIVError)
  SAME(KIVColorToRGBColor) SAME(SetAppFPS) SAME(GetAppFPS) SAME(LightweightErrorAlert)
  SAME(LightweightErrorAlertW)
} KIVBasicSuite7;

#undef SAME
#undef OLD
/* clang-format on */

#endif
