#pragma once

#include <map>
#include <string>
#include <vector>

#include "kiv/legacy/KIVEntrySuite.h"
#include "kiv/legacy/KIVHierarchyListSuite.h"
#include "kiv/legacy/KIVListEntrySuite.h"
#include "kiv/legacy/KIVListSuite.h"
#include "tests/support/DialogTest.h"

inline const uint16_t* Wide(const char16_t* text) {
  return reinterpret_cast<const uint16_t*>(text);
}

// A dialog, the four list suites, and ways to see and click what a list shows.
class ListFixture : public DialogTest {
 protected:
  using Texts = std::vector<std::string>;

  static constexpr int32_t kID = 7;
  static constexpr KIVRect kBoxBounds = {10, 10, 250, 250};

  // Appends an entry for each text, and keeps it under that text in `entry_`.
  KIVListRef Fill(KIVItemRef item, const Texts& texts) {
    const KIVListRef list = items_->GetList(item);
    for (const std::string& text : texts) {
      entry_[text] = lists_->InsertEntry(list, kKIVEntryIndex_End);
      entries_->SetTextW(entry_[text], Wide(std::u16string(text.begin(), text.end()).c_str()));
    }
    return list;
  }

  // "-" for a reference that names no entry.
  std::string Name(KIVEntryRef entry) const { return Read(entries_->GetText, entry); }
  std::string Name(KIVListEntryRef node) const { return Read(nodes_->GetText, node); }

  GtkTreeView* ViewOf(KIVItemRef box) const {
    return GTK_TREE_VIEW(FindWidget(WidgetOf(box), GTK_TYPE_TREE_VIEW));
  }

  // The text of every row in GTK's store, with a dot before it for each level of nesting.
  Texts RowsOf(KIVItemRef box) const {
    Texts rows;
    const auto add = [](GtkTreeModel* model, GtkTreePath* path, GtkTreeIter* row, void* into) {
      char* text = nullptr;
      gtk_tree_model_get(model, row, 0, &text, -1);
      static_cast<Texts*>(into)->push_back(std::string(gtk_tree_path_get_depth(path) - 1, '.') +
                                           text);
      g_free(text);
      return FALSE;
    };
    gtk_tree_model_foreach(gtk_tree_view_get_model(ViewOf(box)), add, &rows);
    return rows;
  }

  // `path` is GTK's: "2" is the third row, "0:1" the second child of the first.
  void ClickRow(KIVItemRef box, const char* path, unsigned modifiers = 0) {
    Settle();
    GtkTreeView* view = ViewOf(box);
    GtkTreePath* parsed = gtk_tree_path_new_from_string(path);
    GdkRectangle cell;
    gtk_tree_view_get_cell_area(view, parsed, gtk_tree_view_get_column(view, 0), &cell);
    gtk_tree_path_free(parsed);
    Click(PointIn(GTK_WIDGET(view), cell.x + cell.width / 2, cell.y + cell.height / 2), modifiers);
  }

  const KIVListSuite4* const lists_ = Suite<KIVListSuite4>(kKIVListSuite, 4);
  const KIVEntrySuite6* const entries_ = Suite<KIVEntrySuite6>(kKIVEntrySuite, 6);
  const KIVHierarchyListSuite5* const levels_ =
      Suite<KIVHierarchyListSuite5>(kKIVHierarchyListSuite, 5);
  const KIVListEntrySuite4* const nodes_ = Suite<KIVListEntrySuite4>(kKIVListEntrySuite, 4);

  const KIVDialogRef dialog_ = NewDialog();
  std::map<std::string, KIVEntryRef> entry_;

 private:
  template <class Ref>
  static std::string Read(void (*get_text)(Ref, char*, int32_t), Ref ref) {
    char text[64] = "-";
    get_text(ref, text, sizeof text - 1);
    return text;
  }
};
