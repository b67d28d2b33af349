#pragma once

#include <memory>
#include <vector>

#include "source/common/dialogs/KIVBase.h"
#include "source/common/interfaces/DialogRefTarget.h"
#include "source/common/items/KIVItemList.h"
#include "source/common/runtime/KIVPooledString.h"

class KIVCustomItemList;
struct KIVItemRequest;

// What a client asks for when it creates a dialog.
struct KIVDialogRequest {
  WRPlugin* plugin;
  const char* name;
  int32_t id;
  KIVDialogStyle style;
  KIVDialogInitProc init_proc;
  void* user_data;
  uint32_t options;
};

// The items of a dialog created with this option start hidden.
constexpr uint32_t kDialogOption_ItemsStartHidden = 0x10;

// A classic dialog: a window's items in focus order, with the rules for modal runs, activation,
// collapsing and placement. A platform derives the dialog that has the window; this one has none.
class KIVDialog : public KIVBase {
 public:
  // Why the runtime has hidden the dialog, or is to show it.
  struct Hiding {
    bool marked_at_host_end = false;
    bool hidden_by_host = false;  // by toggling or hiding all floating dialogs
    bool context_hidden = false;  // by hiding all of them
    bool excluded = false;        // from both
  };

  // The reaction during which the dialog is collapsing or expanding.
  enum class CollapseCause { kNone, kZoom, kCycle };

  // Null when the platform makes no dialog, or the init procedure destroys it. Throws the error of
  // an init procedure that fails.
  static KIVDialog* Create(WRPlugin* plugin, const char* name, int32_t id, KIVDialogStyle style,
                           KIVDialogInitProc init_proc, void* user_data, uint32_t options);
  // Takes the dialog out of its tab group and destroys it, unless that has begun already.
  virtual void SafeDestroy();

  // Identity
  KIVBaseType GetBaseType() const override { return kBaseType_Dialog; }
  KIVDialog* GetDialog() override { return this; }
  KIVSpace::DialogRefTarget* GetAdapter() override { return adapter_; }
  KIVDialogRef GetAPIRef() { return reinterpret_cast<KIVDialogRef>(adapter_); }
  WRPlugin* GetPluginRef() override { return plugin_; }
  _GtkWidget* GetWindowRef() override { return window_; }
  void SetWindowRef(_GtkWidget* window) override;
  const KIVPooledString& GetDialogName() const { return name_; }
  void SetDialogName(const KIVPooledString& name) { name_ = name; }
  KIVDialogStyle GetDialogStyle() const { return style_; }
  virtual void SetDialogStyle(KIVDialogStyle style) { style_ = style; }
  bool IsModal() const { return modal_; }
  void SetIsModal(bool modal) { modal_ = modal; }
  bool IsFloating() const { return floating_; }
  void SetIsFloating(bool floating) { floating_ = floating; }

  // Initialisation. DoInit also shows the dialog, unless its init procedure has hidden it.
  WRErr DoInit() override;
  WRErr Init() override;
  bool IsInitialized() const { return initialized_; }
  // True when a handler plug-in has read the dialog's resource.
  bool FindDialogResource(WRPlugin* plugin, int32_t id, const char* name, bool reload);
  // Rereads the resource of every dialog that has asked for it.
  static void UpdateDialogLayouts();
  void* GetResourceInfo() const { return resource_info_; }
  void SetResourceInfo(void* info) { resource_info_ = info; }

  // Look
  void SetText(const KIVUIString& text) override;
  KIVFont GetFont() override;
  bool ForceRomanFont() override;
  void Erase() override;
  // Tells the platform's drawing that the background needs painting.
  bool IsErased() const { return erased_; }
  void SetErased(bool erased) { erased_ = erased; }
  bool IsUpdateEnabled() const { return update_enabled_; }
  void SetUpdateEnabled(bool enabled) { update_enabled_ = enabled; }
  Hiding& GetHiding() { return hiding_; }

  // Items. CreateItem gives null for an unknown type, and for an item that fails to initialise.
  virtual KIVItem* CreateItem(int32_t id, const char* type, const NRect& bounds,
                              KIVItemInitProc init_proc, void* user_data, uint32_t options);
  void DestroyItem(KIVItem& item);
  KIVItemList& GetItemList() { return items_; }
  using KIVBase::GetItem;
  // Also takes the IDs that stand for the first, last, default and cancel item.
  KIVItem* GetItem(int32_t id);
  virtual bool IsItemInDialog(const KIVItem* item);
  // The visible item at a point, which is changed into that item's coordinates.
  KIVItem* FindChildItem(NPoint& point);
  WRErr DEPRECATED_AdjustItemTabOrder(KIVItem* item, int32_t position);
  // Gives each item the string of the list whose index is its ID.
  void LoadToolTips(int32_t list_id);
  // Whether text edits refuse illegal numbers.
  bool GetEntryValidation() const { return entry_validation_; }
  void SetEntryValidation(bool validate) { entry_validation_ = validate; }

  // Item types of plug-ins. Failures are thrown.
  static void RegisterItemType(WRPlugin* plugin, const char* type);
  static void UnregisterItemType(WRPlugin* plugin, const char* type);
  static void UnregisterAllItemTypes();

  // Radio groups, which the dialog owns.
  KIVRadioGroup* CreateRadioGroup();
  void DestroyRadioGroup(KIVRadioGroup* group);
  // Neighbouring radio buttons of one type that are in no group form a group of their own.
  void DeselectOtherRadioButtons(KIVItem& item);
  // The item itself when no button of that group is selected.
  KIVItem* GetSelectedRadioButton(KIVItem& item);

  // Modal runs
  virtual int32_t DisplayAsPopupModal() { return DoModalLoop(false, false); }
  // Without force, false when the active item refuses to be deactivated.
  bool EndModal(int32_t item_id, bool force);
  virtual void EndModalLoop() { modal_end_ = true; }
  bool WasEndedByForce() const { return ended_by_force_; }
  int32_t GetModalResult() const { return modal_result_; }
  int32_t GetDefaultItemID() const { return default_item_id_; }
  virtual void SetDefaultItemID(int32_t id);
  int32_t GetCancelItemID() const { return cancel_item_id_; }
  virtual void SetCancelItemID(int32_t id) { cancel_item_id_ = id; }
  virtual void SetOKItemID(int32_t id) { ok_item_id_ = id; }

  // Notifications
  void SendNotify(const char* type) override;
  void Notify(KIVNotifier* notifier) override;
  // Sends a notifier with the collapse cause set for as long as that takes.
  void SendNotifyWithCause(const char* type, CollapseCause cause);
  // Has the resize item, if there is one, report a user change.
  void TellResizeItem();

  // Activation. One dialog and one item are active in the whole process.
  int32_t Activate(bool activate) override;
  bool IsActive() override { return GetCurrentActiveDialog() == this; }
  void Idle() override;
  static KIVDialog* GetCurrentActiveDialog() { return sCurrentActiveDialog.get(); }
  static void SetCurrentActiveDialog(KIVDialog* dialog) { sCurrentActiveDialog = dialog; }
  static KIVDialog* GetLastActiveDialog() { return sLastActiveDialog.get(); }
  // Ignores popups and hosted dialogs.
  static void SetLastActiveDialog(KIVDialog* dialog);
  // Gives the focus back to the dialog (null: the last active one) or to one behind it.
  static bool ActivateLastDialog(KIVDialog* dialog);
  static KIVItem* GetCurrentActiveItem() { return sCurrentActiveItem.get(); }
  static void SetCurrentActiveItem(KIVItem* item);
  KIVItem* GetLastActiveItem() const { return last_active_item_.get(); }
  void SetLastActiveItem(KIVItem* item);

  // Size limits and resize steps. The last limits are those from before docking, or kNoLimitSaved.
  static constexpr int32_t kNoLimitSaved = -1;
  int32_t GetMinWidth() const { return min_size_.h; }
  virtual void SetMinWidth(int32_t width) { min_size_.h = width; }
  int32_t GetMinHeight() const { return min_size_.v; }
  virtual void SetMinHeight(int32_t height) { min_size_.v = height; }
  int32_t GetMaxWidth() const { return max_size_.h; }
  virtual void SetMaxWidth(int32_t width) { max_size_.h = width; }
  int32_t GetMaxHeight() const { return max_size_.v; }
  virtual void SetMaxHeight(int32_t height) { max_size_.v = height; }
  int32_t GetLastMinWidth() const { return last_min_width_; }
  void SetLastMinWidth(int32_t width) { last_min_width_ = width; }
  int32_t GetLastMaxWidth() const { return last_max_width_; }
  void SetLastMaxWidth(int32_t width) { last_max_width_ = width; }
  int32_t GetHorizontalIncrement() const { return resize_step_.h; }
  void SetHorizontalIncrement(int32_t step) { resize_step_.h = step; }
  int32_t GetVerticalIncrement() const { return resize_step_.v; }
  void SetVerticalIncrement(int32_t step) { resize_step_.v = step; }

  // Collapsing and placement
  bool IsCollapsed();
  // For a dialog in a dock, whether the whole dock is collapsed.
  bool IsAllCollapsed();
  // The width to which the dialog expands.
  void SetLastWidth(int32_t width) { last_size_.h = width; }
  // The bounds of the dialog's whole dock.
  void GetDockedBoundsRect(NRect& rect);
  // `screen` is written only when enough of the dialog is on it to be grabbed.
  virtual bool IsOffScreen(NRect& screen);
  // True when it moved the dialog. Force keeps all of it on the screen, not just an edge.
  bool ForceOnScreen(bool force);
  bool IsForcedOnScreen() const { return forced_on_screen_; }
  void SetForcedOnScreen(bool forced) { forced_on_screen_ = forced; }

  // The dialog's place among the palette groups.
  const KIVPooledString& GetRestoreGroupName() const { return restore_group_name_; }
  void SetRestoreGroupName(const KIVPooledString& name) { restore_group_name_ = name; }
  const KIVPooledString& GetSaveGroupName() const { return save_group_name_; }
  void SetSaveGroupName(const KIVPooledString& name) { save_group_name_ = name; }
  int32_t GetPositionCode() const { return position_code_; }
  void SetPositionCode(int32_t code) { position_code_ = code; }

  // The platform defines these. The three modal runs give the ID of the item that ended them.
  static int32_t Modal(WRPlugin* plugin, const char* name, int32_t id, KIVDialogStyle style,
                       KIVDialogInitProc init_proc, void* user_data, uint32_t options);
  static int32_t PopupModal(WRPlugin* plugin, const char* name, int32_t id,
                            KIVDialogInitProc init_proc, void* user_data);
  int32_t DisplayAsModal();
  // The front-most and the back-most dialog.
  static KIVDialog* GetFirstDialog();
  static KIVDialog* GetLastDialog();
  static KIVItem* CreateGroupInDialog(KIVDialog& dialog, WRPlugin* plugin, const char* name,
                                      int32_t id, KIVItemInitProc init_proc, void* user_data,
                                      uint32_t options);
  // Moves the focus; true when an item took it.
  bool Tab(bool forward);
  // Goes round the dock; the dialog itself when it is alone.
  KIVDialog* GetNextDockedDialog(bool forward);

  // The platform's dialog supplies these.
  // Runs until EndModalLoop, and gives the modal result.
  virtual int32_t DoModalLoop(bool, bool) = 0;
  virtual WRErr InitWithoutResource() = 0;
  // Builds the items of the dialog's resource.
  virtual WRErr MakeItems(bool, bool) = 0;
  // Shows or hides a floating dialog for the runtime.
  virtual void RestoreFromHiding(bool show) = 0;
  // The neighbour in window order; null at the end.
  virtual KIVDialog* GetNextWindowDialog(bool toward_back, bool) = 0;

  // The window in which items show their tips; made by the first of them.
  static inline ZEL::Weak<KIVDialog> sToolTipDialog;

 protected:
  explicit KIVDialog(const KIVDialogRequest& request);
  ~KIVDialog() override;
  void Teardown() override;

  // An item of one of the built-in types, not yet listed or initialised; null for any other name.
  // The platform's dialog adds the types that are its to make.
  virtual KIVItem* NewItem(const char* type, const KIVItemRequest& request);

  // Set by EndModalLoop; the platform's loop reads and clears it.
  bool modal_end_ = false;

 private:
  static constexpr int32_t kLargestSize = 32767;

  // The platform defines this; null when it has no classic dialogs.
  static KIVDialog* CreateForPlatform(const KIVDialogRequest& request);

  int32_t BecomeActive();
  int32_t BecomeInactive();
  void ReactToUserChange(KIVItem& item);
  void MoveResizeItemToCorner();
  void Cycle();
  void Zoom();
  void Expand();
  void Collapse();
  // Remembers the present size, and gives the one to collapse to.
  NPoint BeginCollapse();
  NPoint BeginResizableCollapse();
  NRect DockedBounds();
  void AlignDockBottom(int32_t bottom);
  NPoint PositionWithEdgeOn(const NRect& screen);
  NPoint PositionWhollyOn(const NRect& screen);

  static inline ZEL::Weak<KIVDialog> sCurrentActiveDialog;
  static inline ZEL::Weak<KIVDialog> sLastActiveDialog;
  static inline ZEL::Weak<KIVItem> sCurrentActiveItem;
  static std::unique_ptr<KIVCustomItemList> sCustomItemList;

  KIVSpace::DialogRefTarget* adapter_ = nullptr;
  WRPlugin* const plugin_;
  bool keeps_plugin_loaded_ = false;
  _GtkWidget* window_ = nullptr;
  KIVPooledString name_;
  KIVDialogStyle style_;
  void* resource_info_ = nullptr;
  bool initialized_ = false;
  bool modal_ = false;
  bool floating_ = false;
  bool changing_activation_ = false;
  bool erased_ = false;
  bool update_enabled_ = true;
  Hiding hiding_;

  KIVItemList items_;
  std::vector<ZEL::Weak<KIVRadioGroup>> radio_groups_;
  ZEL::Weak<KIVItem> last_active_item_;
  bool entry_validation_ = true;

  int32_t default_item_id_ = kKIVItemID_OK;
  int32_t cancel_item_id_ = kKIVItemID_Cancel;
  int32_t ok_item_id_ = kKIVItemID_OK;
  bool ended_by_force_ = false;
  int32_t modal_result_ = 0;

  NPoint min_size_ = {};
  NPoint max_size_ = {kLargestSize, kLargestSize};
  int32_t last_min_width_ = kNoLimitSaved;
  int32_t last_max_width_ = kNoLimitSaved;
  NPoint resize_step_ = {1, 1};
  NPoint last_size_ = {};  // before the last collapse
  NPoint full_size_ = {};  // when expanded all the way
  CollapseCause collapse_cause_ = CollapseCause::kNone;
  NPoint remembered_position_ = {};
  bool forced_on_screen_ = true;

  KIVPooledString restore_group_name_;
  KIVPooledString save_group_name_;
  int32_t position_code_ = 0;
};
