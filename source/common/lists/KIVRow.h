#pragma once

#include "source/common/dialogs/KIVVirtualBase.h"
#include "source/common/drawing/KIVCachedPicture.h"
#include "source/common/interfaces/RowRefTarget.h"

class KIVEntryPopupDisplay;
class KIVRowList;

// What the entries of flat lists and of trees share: the row's own state, and how it is drawn,
// tracked, driven by keys and destroyed. The client's procedures and the mask belong to the list,
// so setting one through an entry sets it for all of them.
//
// An entry keeps its list's storage for as long as its own. A tree entry that has been unlinked has
// no list: it keeps its state, and whatever needs a list throws 'Parm'.
class KIVRow : public KIVVirtualBase {
 public:
  enum PictureKind { kPicture_Normal, kPicture_Selected, kPicture_Disabled, kPicture_Count };

  // Destroys the entry, unless its own, its item's or its dialog's destruction has begun.
  void SafeDestroy();

  // Identity
  KIVBaseType GetBaseType() const override { return kBaseType_Entry; }
  // The inner item of the list box.
  KIVItem* GetItem() override;
  WRPlugin* GetPluginRef() override;
  _GtkWidget* GetWindowRef() override;
  void SetWindowRef(_GtkWidget* window) override;
  // -1 when no list holds the entry.
  int32_t GetIndex() const;
  // False once a client has destroyed or unlinked the entry.
  bool IsListed() const { return adapter_ && list_; }
  int32_t GetID() const { return id_; }
  void SetID(int32_t id) { id_ = id; }

  // What only the entries of trees have.
  virtual KIVRowList* GetRowsBelow(bool /*only_expanded*/) const { return nullptr; }
  virtual bool IsEntryNameHidden() const { return false; }

  void SetDrawProc(KIVSpace::DrawProc proc) override;
  KIVSpace::DrawProc GetDrawProc() override;
  void SetTrackProc(KIVSpace::TrackProc proc) override;
  KIVSpace::TrackProc GetTrackProc() override;
  void SetNotifyProc(KIVSpace::NotifyProc proc) override;
  KIVSpace::NotifyProc GetNotifyProc() override;
  void SetDestroyProc(KIVSpace::DestroyProc proc) override;
  KIVSpace::DestroyProc GetDestroyProc() override;
  void SetMask(uint32_t mask) override;
  uint32_t GetMask() override;
  void SetUserData(void* data) override { user_data_ = data; }
  void* GetUserData() override { return user_data_; }
  void SetNotifierData(void* data) override { notifier_data_ = data; }
  void* GetNotifierData() override { return notifier_data_; }

  // Throws the error of an init procedure that fails. Inserting an entry does not call this.
  WRErr DoInit() override;
  // Goes through the list's image when the box has the offscreen style.
  void DoDraw(KIVDrawer& drawer) override;
  // The tracker's point arrives in the inner item's coordinates; Track gets it in the entry's.
  bool DoTrack(KIVTracker& tracker) override;
  // While the button is down, the entry that took the press gets the actions wherever they are.
  static bool KeepsItsTarget(const KIVTracker& tracker);
  // Moves the selection, searches for a typed text or ends the list's turn. True when handled.
  bool HandleKeyAction(KIVTracker& tracker);
  KIVVirtualBase* TransferTrackerToChild(KIVTracker&) override { return this; }
  // A null notifier stands for a user change. Without a procedure, the list box gets it.
  void DoNotify(KIVNotifier* notifier) override;
  void Notify(KIVNotifier* notifier) override;
  void SendNotify(const char* type) override;
  void DoDestroy() override;
  KIVTimerID CreateTimer(uint32_t delay, uint32_t abort_mask, KIVSpace::TimerProc timer_proc,
                         KIVSpace::TimerAbortProc abort_proc) override;

  // State. Being current and being selected are the same flag.
  void Select(bool select);
  bool IsSelected() const { return selected_; }
  void MakeCurrent(bool current);
  bool IsCurrent() const { return selected_; }
  void Enable(bool enable) override { Change(enabled_, enable); }
  bool IsEnabled() override { return enabled_; }
  virtual void Activate(bool activate) = 0;
  bool IsActive() const;
  void Check(bool check) { Change(checked_, check); }
  bool IsChecked() const { return checked_; }
  virtual void MakeSeparator(bool separator) = 0;
  bool IsSeparator() const { return separator_; }

  // Geometry
  void GetLocalRect(NRect& rect) override;
  void LocalToScreenPoint(NPoint& point) override;
  void ScreenToLocalPoint(NPoint& point) override;
  // Scrolls the entry into view.
  void MakeVisible();
  bool IsVisible();
  void Invalidate() override;
  void InvalidateRect(const NRect& rect) override;
  void Update() override;
  void SwitchCursor() override;
  void RestoreCursor() override;

  // Pictures. The entry takes over an icon that it is given.
  void SetPictureID(int32_t id, const char* name) { NamePicture(kPicture_Normal, id, name); }
  void SetSelectedPictureID(int32_t id, const char* name) {
    NamePicture(kPicture_Selected, id, name);
  }
  void SetDisabledPictureID(int32_t id, const char* name) {
    NamePicture(kPicture_Disabled, id, name);
  }
  const KIVCachedPicture& GetCachedPicture(PictureKind kind) const { return pictures_[kind]; }
  void SetPicture(KIVIcon* icon) { ReplacePicture(kPicture_Normal, icon); }
  void SetSelectedPicture(KIVIcon* icon) { ReplacePicture(kPicture_Selected, icon); }
  void SetDisabledPicture(KIVIcon* icon) { ReplacePicture(kPicture_Disabled, icon); }
  KIVIcon* GetPicture() { return LoadPicture(kPicture_Normal); }
  KIVIcon* GetSelectedPicture() { return LoadPicture(kPicture_Selected); }
  KIVIcon* GetDisabledPicture() { return LoadPicture(kPicture_Disabled); }

  // Text
  KIVUIString GetText() override { return text_; }
  // Leading white space does not count.
  virtual bool IsTextEqual(const char* text) = 0;
  // Where the text was last drawn, in the entry's coordinates.
  void GetTextRect(NRect& rect) const { rect = text_rect_; }
  void SetEntryTextRect(const NRect& rect) { text_rect_ = rect; }

 protected:
  enum Direction { kBack = -1, kForward = 1 };

  explicit KIVRow(KIVRowList& list);
  ~KIVRow() override;
  void Teardown() override;

  // Throws 'Parm' for an unlinked entry.
  KIVRowList& Holder() const;
  // The list box, or the inner item when that is part of none.
  KIVItem* Box() const;
  // Stores a state, and redraws the row when it has changed.
  template <class T>
  void Change(T& state, T value) {
    if (std::exchange(state, value) != value) Invalidate();
  }
  virtual void NamePicture(PictureKind kind, int32_t id, const char* name);

  // Steps of the default drawing.
  bool IsUsable() const { return enabled_ && !separator_; }
  bool IsItemEnabled();
  // Draws the state's picture in a square right of `left`, and moves the text clear of it. False
  // when there is no picture.
  bool DrawPicture(KIVDrawer& drawer, int32_t left, const NRect& row, NRect& text_area);
  KIVColor DefaultTextColor();
  void UseBoldFont(KIVDrawer& drawer);
  void DrawText(KIVDrawer& drawer, const NRect& text_area);
  static NRect BoundsOf(const KIVDrawer& drawer);
  static void Fill(KIVDrawer& drawer, KIVColor color, const NRect& rect);
  static void Frame(KIVDrawer& drawer, KIVColor color, const NRect& rect);
  static void DrawSeparator(KIVDrawer& drawer, const NRect& row);

  // Where the two kinds differ in tracking.
  virtual bool TrackKeyStroke(KIVTracker& tracker);
  // The part of the entry that takes the pointer.
  virtual NRect HitRect() { return LocalRect(); }
  // An action that stays with this entry. `point` is in the entry's coordinates.
  virtual bool TrackOwnAction(KIVTracker& tracker, NPoint point);
  bool Wants(KIVAction action);
  bool CallTrackProc(KIVTracker& tracker);
  // Lets another object track, with the tracker's point changed for that time.
  static bool TrackAt(KIVTracker& tracker, NPoint point, KIVVirtualBase& part);
  virtual void TrackPopupDisplay(KIVTracker& tracker) = 0;

  // Steps of showing a truncated text in full.
  bool ShowsPopupDisplays();
  void HidePopupDisplay();
  bool IsOverTruncatedText(KIVTracker& tracker);
  // The list's display, set up for this entry.
  ZEL::Held<KIVEntryPopupDisplay> PreparePopupDisplay();

  // Where the two kinds differ for the keys. A null entry means that nothing moves.
  virtual KIVRow* AdjacentLine(Direction direction) = 0;
  virtual KIVRow* OutermostLine(Direction direction) = 0;
  virtual KIVRow* TypedLine(uint16_t character) = 0;
  virtual bool EndByKey();
  // Makes this the one selected entry, and the active one.
  virtual void SelectAlone() = 0;

  ZEL::Held<KIVRowList> list_;
  KIVSpace::RowRefTarget* adapter_ = nullptr;  // null once the entry is destroyed
  KIVUIString text_;
  bool separator_ = false;
  bool text_truncated_ = false;

 private:
  void ReplacePicture(PictureKind kind, KIVIcon* icon);
  KIVIcon* LoadPicture(PictureKind kind);
  void DrawThroughImage(KIVDrawer& drawer);
  void DrawInto(KIVDrawer& drawer);
  NPoint ItemToLocalPoint(NPoint point);
  void ReportCrossing(KIVTracker& tracker, bool inside);
  void HandBackToItem(KIVTracker& tracker);
  KIVRow* EntryBeside(Direction direction);
  bool MoveSelectionTo(KIVRow* target);

  int32_t id_ = 0;
  void* user_data_ = nullptr;
  void* notifier_data_ = nullptr;
  bool selected_ = false;
  bool enabled_ = true;
  bool checked_ = false;
  bool destroy_proc_called_ = false;
  bool handing_back_ = false;
  KIVCachedPicture pictures_[kPicture_Count];
  NRect text_rect_ = {-1, -1, -1, -1};
};
