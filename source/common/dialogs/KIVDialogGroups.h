#pragma once

// Naming the group of a palette, and saving and restoring its place there as a position code. With
// no window-tab records, as on this platform, only the names and codes are kept.

#include "source/common/dialogs/KIVPaletteTabs.h"

class KIVPooledString;

// No dialog of a grouped style has the group's name.
constexpr WRErr kWRErr_TabGroupNotFound = KIV_FOURCC('T', '!', 'F', 'D');

// These three give the oldest dialog that fits, or null.
KIVDialog* GetDialogFromWin(_GtkWidget* window);
KIVDialog* KIVGetNamedDialog(const char* name);
// While a layout is being restored, before the host starts, a group goes by its restore name.
KIVDialog* FindDialogGroupHostDialog(const KIVPooledString& name, bool restoring);

// Works the group and the code out from the records. Either output may be null.
void GetCurrentDialogGroupInfo(KIVDialog* dialog, const char** group_name, int32_t* code);
// Puts a palette back where a saved name and code say. The name may be null.
void RestoreDialogGroupInfo(KIVDialog& dialog, const char* group_name, int32_t code);
// Makes a palette the last tab of the named one's group. Throws 'T!FD' when there is none.
void AddDialogTab(KIVDialog* dialog, const char* host_name, bool bring_to_front);
void AddPaletteToHost(KIVDialog& dialog, int32_t code, const char* group_name, KIVDialog* host);

// Gives every palette of a dock the save group (null: its own name) and, if asked, a fresh code.
void SetDockSaveGroup(t_WTList* dock, const char* name, bool store_codes);
// Gives the palettes of the window's group that have no code one that sorts last.
void SetLastTabCode(_GtkWidget* window);
// Once the host has ended these leave the code alone, so that it is saved as the user left it.
void SetWinCodeDockIsVisible(_GtkWidget* window, bool visible);
void SetWinCodeDockIsFrontTab(_GtkWidget* window, bool front);

bool WinTabIsFrontTab(_GtkWidget* window);
bool DockVisible(_GtkWidget* window);
void WinForceOnScreen(_GtkWidget* window);
