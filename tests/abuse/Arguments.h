#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <sstream>
#include <tuple>
#include <type_traits>

#include "kiv/KIVDrawingTypes.h"
#include "tests/abuse/RandomClient.h"
#include "tests/abuse/ToolkitRecords.h"

// The arguments of one call, each chosen by its C type. They are odd but keep the client's side of
// the bargain: a pointer is null or points at as much as the call is told. Each has a heap block of
// exactly that size, so the sanitizer sees an overrun, and a pointer that is kept after the call.
class Arguments {
 public:
  Arguments(RandomClient& client, const std::string& slot, bool toolkit = false)
      : client_(client), dice_(client.dice()), slot_(slot), toolkit_(toolkit) {}

  template <class Result, class... Parameters>
  void Call(Result (*procedure)(Parameters...)) {
    CallWith(procedure, std::index_sequence_for<Parameters...>());
  }

 private:
  template <class Result, class... Parameters, size_t... Index>
  void CallWith(Result (*procedure)(Parameters...), std::index_sequence<Index...>) {
    // Braces, so that the arguments are made from left to right.
    const std::tuple<Parameters...> values{MakeAt<Index, std::tuple<Parameters...>>()...};
    std::ostringstream line;
    std::apply([&](auto... value) { (Print(line << ' ', value), ...); }, values);
    client_.Trace(slot_ + line.str());
    if constexpr (Reference<Result>) {
      client_.Remember(std::apply(procedure, values));
    } else if constexpr (std::is_same_v<Result, KIVTimerID>) {
      client_.RememberTimer(std::apply(procedure, values));
    } else if constexpr (std::is_same_v<Result, ZELWindowRef>) {
      if constexpr (std::is_same_v<std::tuple_element_t<0, std::tuple<Parameters...>>,
                                   KIVDialogRef>) {
        client_.LearnDialogWindow(std::apply(procedure, values), std::get<0>(values));
      }
    } else if constexpr (std::is_same_v<Result, ZELItemRef>) {
      if constexpr (std::is_same_v<std::tuple_element_t<0, std::tuple<Parameters...>>,
                                   KIVItemRef>) {
        client_.LearnItemOf(std::apply(procedure, values));
      }
    } else if constexpr (std::is_same_v<Result, ZELErr>) {
      if (std::apply(procedure, values) == kZELErr_None && toolkit_) Learn(values);
      return;
    } else {
      std::apply(procedure, values);
    }
    std::apply([&](auto... value) { (RememberOutput(value), ...); }, values);
  }

  // What a toolkit call that succeeded has made, found or destroyed.
  template <class... Parameters>
  void Learn(const std::tuple<Parameters...>& values) {
    if (slot_.ends_with(".Destroy")) {
      if constexpr (sizeof...(Parameters) == 1) {
        using Destroyed = std::tuple_element_t<0, std::tuple<Parameters...>>;
        if constexpr (ToolkitReference<Destroyed>) client_.ForgetToolkit(std::get<0>(values));
      }
      return;
    }
    std::apply([&](auto... value) { (LearnOutput(value), ...); }, values);
    if (SlotHas("ChangeParent")) client_.RefreshSilentParents();
  }
  template <class T>
  void LearnOutput(T value) {
    if constexpr (std::is_pointer_v<T> && ToolkitReference<std::remove_pointer_t<T>>) {
      if (value) client_.LearnToolkit(*value, KindOf<std::remove_pointer_t<T>>::value, slot_);
    } else if constexpr (std::is_same_v<T, uint32_t*>) {
      if (value && SlotHas("EventHandler")) client_.RememberHandlerID(*value);
    }
  }

  // The toolkit gives a buffer's length before the buffer.
  template <size_t kIndex, class Types>
  std::tuple_element_t<kIndex, Types> MakeAt() {
    using T = std::tuple_element_t<kIndex, Types>;
    if constexpr (kIndex + 1 < std::tuple_size_v<Types>) {
      if constexpr (std::is_same_v<T, uint32_t> &&
                    std::is_same_v<std::tuple_element_t<kIndex + 1, Types>, uint16_t*>) {
        if (toolkit_) {
          length_ahead_ = std::max(dice_.AnyOf(kBufferSizes), 0);
          return *length_ahead_;
        }
      }
    }
    return Make(As<T>());
  }

  template <class T>
  using As = std::type_identity<T>;

  static constexpr int32_t kBufferSizes[] = {INT32_MIN, -1, 0, 1, 2, 3, 8, 64, 256, 70'000};
  static constexpr int32_t kMostPoints = 5;
  static constexpr size_t kFileRecordSize = 4096;
  // More than the longest text that the client sets.
  static constexpr size_t kRoomForAnyText = 1 << 16;

  bool Omit() { return dice_.OneIn(25); }
  bool SlotHas(const char* word) const { return slot_.find(word) != std::string::npos; }

  template <class T>
  T* Allocate(size_t count = 1) {
    T* block = new T[count]();
    blocks_.emplace_back(block, std::default_delete<T[]>());
    return block;
  }
  template <class T>
  T* PointerTo(const T& value) {
    return Omit() ? nullptr : &(*Allocate<T>() = value);
  }
  template <class Unit, class String>
  const Unit* Terminated(const String& text) {
    if (Omit()) return nullptr;
    Unit* block = Allocate<Unit>(text.size() + 1);
    std::copy(text.begin(), text.end(), block);
    return block;
  }
  template <class Unit>
  Unit* Buffer() {
    if (length_ahead_) {
      const int32_t length = *std::exchange(length_ahead_, std::nullopt);
      return Omit() ? nullptr : Allocate<Unit>(length);
    }
    size_ = dice_.AnyOf(kBufferSizes);
    return Omit() ? nullptr : Allocate<Unit>(std::max(*size_, 0));
  }
  std::optional<int32_t> TakeSize() { return std::exchange(size_, std::nullopt); }

  // ---- Numbers. The one after a buffer or an array is its size.
  int32_t Make(As<int32_t>) { return TakeSize().value_or(dice_.Integer()); }
  uint32_t Make(As<uint32_t>) {
    if (size_) return std::max(*TakeSize(), 0);
    if (SlotHas("AbortTimer")) return client_.AnyTimer();
    if (SlotHas("Remove") && SlotHas("Handler")) return client_.AnyHandlerID();
    return dice_.Integer();
  }
  uint32_t* Make(As<uint32_t*>) { return PointerTo(Make(As<uint32_t>())); }
  int16_t Make(As<int16_t>) { return dice_.Integer(); }
  uint16_t Make(As<uint16_t>) { return dice_.Integer(); }
  uintptr_t Make(As<uintptr_t>) { return dice_.Integer(); }
  float Make(As<float>) { return dice_.Float(); }

  // ---- Texts
  char* Make(As<char*>) { return Buffer<char>(); }
  uint16_t* Make(As<uint16_t*>) {
    if (toolkit_ && !length_ahead_) {
      // One character, or room for the longest entry of a popup list.
      return Omit() ? nullptr : Allocate<uint16_t>(SlotHas("GetCharacter") ? 1 : kRoomForAnyText);
    }
    return Buffer<uint16_t>();
  }
  const char* Make(As<const char*>) {
    const bool isType = (SlotHas("Create") || SlotHas("ItemType")) && !dice_.OneIn(10);
    return Terminated<char>(isType ? std::string(dice_.AnyOf(kItemTypes)) : dice_.Text());
  }
  const uint16_t* Make(As<const uint16_t*>) { return Terminated<uint16_t>(dice_.WideText()); }

  // ---- Geometry
  KIVPoint Make(As<KIVPoint>) { return dice_.Point(); }
  KIVPoint* Make(As<KIVPoint*>) { return PointerTo(dice_.Point()); }
  const KIVPoint* Make(As<const KIVPoint*>) {
    if (!SlotHas("Polygon")) return PointerTo(dice_.Point());
    size_ = dice_.Below(kMostPoints) - 1;
    return Omit() ? nullptr : Allocate<KIVPoint>(std::max(*size_, 0));
  }
  KIVRect* Make(As<KIVRect*>) { return PointerTo(dice_.Rect()); }
  const KIVRect* Make(As<const KIVRect*>) { return PointerTo(dice_.Rect()); }

  // ---- References. Those that the library cannot check are live or null.
  template <class T>
  requires Reference<T*> T* Make(As<T*>) { return client_.Any<T*>(); }
  WRPlugin* Make(As<WRPlugin*>) { return Omit() ? nullptr : client_.plugin(); }
  GtkWidget* Make(As<GtkWidget*>) {
    if (!toolkit_) return client_.AnyWidget();
    // A window to stay above, or a container for a root pane.
    return SlotHas("Window.") ? client_.AnyGtkWindow() : client_.PlatformContainer();
  }
  template <ToolkitReference Ref>
  Ref Make(As<Ref>) {
    if constexpr (std::is_same_v<Ref, ZELIDRef>) {
      if (SlotHas("ID.Destroy")) return client_.AnyOwnedID();
    }
    return client_.AnyToolkit<Ref>();
  }
  ZELEventInfoRef Make(As<ZELEventInfoRef>) { return client_.AnyEvent(); }
  // User data, the data of an icon, or the handle of an image.
  void* Make(As<void*>) {
    if (toolkit_) return client_.AnyPixbuf();
    return client_.Any<KIVImageRef>();
  }

  // ---- Procedures. Only its init procedure tells the client of a modal dialog, so that one is
  // never left out.
  template <class Result, class Self, class... Others>
  auto Make(As<Result (*)(Self, Others...)>) {
    const bool isNeeded = std::is_same_v<Result (*)(Self, Others...), KIVDialogInitProc>;
    return !isNeeded && dice_.OneIn(8) ? nullptr : RandomClient::Procedure<Result, Self, Others...>;
  }

  // ---- Any other pointer is to zeros: an output, or a record that only the host understands.
  template <class T>
  requires(!Reference<T*> && !ToolkitReference<T*> && !std::is_function_v<T>) T* Make(As<T*>) {
    if (Omit()) return nullptr;
    if constexpr (requires { sizeof(T); }) {
      return Allocate<std::remove_const_t<T>>();
    } else {
      return reinterpret_cast<T*>(Allocate<char>(kFileRecordSize));
    }
  }

  template <class T>
  void RememberOutput(T value) {
    if constexpr (Reference<std::remove_pointer_t<T>>) {
      if (value) client_.Remember(*value);
    }
  }

  template <class T>
  static void Print(std::ostream& out, T value) {
    if constexpr (std::is_arithmetic_v<T>) {
      out << value;
    } else if constexpr (std::is_same_v<T, KIVPoint>) {
      out << '(' << value.h << ',' << value.v << ')';
    } else if (!value) {
      out << "null";
    } else if constexpr (std::is_same_v<T, const char*>) {
      out << testing::PrintToString(std::string(value));
    } else if constexpr (std::is_same_v<T, const uint16_t*>) {
      out << testing::PrintToString(FromW(value));
    } else if constexpr (std::is_convertible_v<T, const KIVRect*>) {
      Print(out, KIVPoint{value->left, value->top});
      Print(out, KIVPoint{value->right, value->bottom});
    } else {
      out << reinterpret_cast<const void*>(value);
    }
  }

  RandomClient& client_;
  Dice& dice_;
  const std::string& slot_;
  const bool toolkit_;
  std::optional<int32_t> size_;
  std::optional<int32_t> length_ahead_;
  std::vector<std::shared_ptr<const void>> blocks_;
};
