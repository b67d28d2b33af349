/*
 * Builds three kinds of list and a table in one pane, destroys the host's GTK window under them,
 * and then keeps calling them. The later calls must do more than avoid a crash: text stored after
 * the destruction has to read back as written.
 */
#include "tests/support/GuiTest.h"
#include "zel/source/common/HierarchyListBox.h"
#include "zel/source/common/MultiColumnListView.h"
#include "zel/source/common/PopupList.h"
#include "zel/source/common/TextEditPopup.h"

namespace {

using ListsInHostContainerTest = GuiTest;

// GTK's warnings are fatal here, and the sanitizers watch the rest.
TEST_F(ListsInHostContainerTest, StayHarmlessOnceTheHostHasDestroyedIt) {
  constexpr NRect kBounds{0, 0, 200, 100};
  GtkWidget* window = NewHostWindow();
  const auto pane = ZEL::MakeOwned<ZEL::Pane>(window, kBounds);
  const std::vector<ZEL::ListProtocol*> lists{
      new ZEL::PopupList(pane.get(), kBounds, L""),
      new ZEL::TextEditPopup(pane.get(), kBounds, L""),
      new ZEL::HierarchyListBox(pane.get(), kBounds, {}),
  };
  // Gives each list a selected entry, so that the window is destroyed under lists that already
  // hold state.
  for (ZEL::ListProtocol* list : lists)
    list->SelectListItem(list->InsertListItem(nullptr, L"a", -1), true);
  auto* table = new ZEL::MultiColumnListView(pane.get(), kBounds, 0);
  uint32_t column = 0;
  uint32_t row = 0;
  table->AddColumn(0, L"Title", 0, 50, 50, 50, 1, column);
  table->AddRow(row);
  Settle();
  gtk_widget_destroy(window);

  std::wstring text;
  for (ZEL::ListProtocol* list : lists) {
    // This entry is new and its text differs from the earlier "a", so the check below can't pass
    // on text left from before.
    void* entry = list->InsertListItem(nullptr, L"b", 0);
    list->SelectListItem(entry, true);
    list->ExpandHierarchy(entry, true);
    list->MakeListItemVisible(entry);
    list->GetListItemHeight();
    list->GetListItemText(entry, text);
    EXPECT_EQ(text, L"b");
    list->DeleteListItem(entry, 0, false);
    list->DeSelectAll();
  }
  table->AddRow(row);
  table->SetCellText(row, column, L"c");
  table->MakeRowVisible(row);
  table->SetFont(0);
  table->GetCellText(row, column, text);
  EXPECT_EQ(text, L"c");
  table->DeleteAllRows();
}

}  // namespace
