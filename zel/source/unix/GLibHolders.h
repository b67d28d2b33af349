#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <memory>
#include <utility>

namespace ZEL {

// A unique_ptr that ends its object with a C function: CPointer<GtkTreePath, gtk_tree_path_free>.
template <auto Free>
struct CallsFree {
  template <class T>
  void operator()(T* pointer) const {
    Free(pointer);
  }
};
template <class T, auto Free>
using CPointer = std::unique_ptr<T, CallsFree<Free>>;

// Memory from GLib's allocator.
template <class T>
using GMemory = CPointer<T, g_free>;

// One reference to a GObject. Construct it from a reference that is already ours, or use Retain.
template <class T>
using ObjectRef = CPointer<T, g_object_unref>;

// Takes a reference of our own (the floating one, if there is one). Null stays null.
template <class T>
ObjectRef<T> Retain(T* object) {
  if (object) g_object_ref_sink(object);
  return ObjectRef<T>(object);
}

// A widget that is destroyed with its holder, and stays valid until then whoever destroys it first.
class OwnedWidget {
 public:
  OwnedWidget() = default;
  // Takes a reference of its own (the floating one, if there is one).
  explicit OwnedWidget(GtkWidget* widget) : widget_(Retain(widget)) {}
  OwnedWidget(OwnedWidget&& other) noexcept = default;
  OwnedWidget& operator=(OwnedWidget&& other) noexcept;
  ~OwnedWidget() { Destroy(); }

  GtkWidget* get() const { return widget_.get(); }
  explicit operator bool() const { return bool(widget_); }

  // Destroys the widget now, and only once: destroying it again would make GTK go through all its
  // disposal a second time. The holder keeps it valid until the holder goes.
  void Destroy();

 private:
  ObjectRef<GtkWidget> widget_;
  bool destroyed_ = false;
};
OwnedWidget OwnWidget(GtkWidget* widget);

// A pointer to a GObject that reads null once the object is destroyed.
template <class T>
class WeakObject {
 public:
  constexpr WeakObject() = default;
  WeakObject(const WeakObject&) = delete;
  WeakObject& operator=(const WeakObject&) = delete;
  ~WeakObject() { reset(); }

  T* get() const { return static_cast<T*>(object_); }

  void reset(T* object = nullptr) {
    if (object_) g_object_remove_weak_pointer(G_OBJECT(object_), &object_);
    object_ = object;
    if (object_) g_object_add_weak_pointer(G_OBJECT(object_), &object_);
  }

 private:
  gpointer object_ = nullptr;
};

// A source on the default main context, removed with its holder. The callback returns true to run
// again, may drop the holder, and is not run again after it throws.
class MainLoopSource {
 public:
  using Callback = std::function<bool()>;

  MainLoopSource() = default;
  // Takes over the reference to `source`, which must not be attached yet.
  MainLoopSource(GSource* source, Callback callback);

  static MainLoopSource Timeout(guint milliseconds, Callback callback);
  static MainLoopSource Idle(Callback callback, int priority = G_PRIORITY_DEFAULT_IDLE);

  bool IsActive() const { return source_ && !g_source_is_destroyed(source_.get()); }
  void Remove() { source_.reset(); }

 private:
  static void DestroyAndUnrefSource(GSource* source);

  CPointer<GSource, DestroyAndUnrefSource> source_;
};

}  // namespace ZEL
