#pragma once

#include "kiv/ZELMultiColumnListViewSuite.h"
#include "zel/source/common/EventDispatcher.h"
#include "zel/source/common/MultiColumnListView.h"

namespace WRZEL {

// The handler through which a table asks a client's procedure for the order of two rows.
class CallbackSortHandler : public ZEL::SortHandler {
 public:
  explicit CallbackSortHandler(ZELSortProc proc) : proc_(proc) {}

  int32_t Execute(void* list, uint32_t column, uint32_t row_a, uint32_t row_b) override {
    int32_t order = 0;
    ZEL::CallClient(
        [&] { order = proc_(static_cast<ZELMultiColumnListViewRef>(list), column, row_a, row_b); });
    return order;
  }

 private:
  ZELSortProc proc_;
};

// The handler through which a table has a client's procedure draw one of its cells.
class CallbackCustomDrawHandler : public ZEL::TableCustomDrawHandler {
 public:
  CallbackCustomDrawHandler(ZELMultiColumnListViewRef list, ZELCustomDrawProc proc)
      : list_(list), proc_(proc) {}

  void Execute(void* user_data, void* draw_context, uint32_t column, uint32_t row,
               const NRect& cell) override {
    ZEL::CallClient([&] { proc_(list_, column, row, draw_context, &cell, user_data); });
  }

 private:
  ZELMultiColumnListViewRef list_;
  ZELCustomDrawProc proc_;
};

}  // namespace WRZEL
