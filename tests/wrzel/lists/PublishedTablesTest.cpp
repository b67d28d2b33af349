/*
 * Acquires each listed suite by name and version from the host's basic suite, looks through its
 * table for empty slots and releases it again. The table is read as a plain array of pointers, so
 * the test needs no suite header.
 */
#include <algorithm>

#include "tests/support/HostedTest.h"

namespace {

using ToolkitTablesTest = HostedTest;

TEST_F(ToolkitTablesTest, AClientAcquiresEveryOne) {
  // One row for each version, since versions of a suite can differ in length: Item has 14 slots in
  // version 2 and 17 in version 3.
  const struct {
    const char* name;
    int32_t version;
    size_t slots;
  } tables[] = {
      {"ZEL CheckBox Suite", 2, 6},
      {"ZEL CheckBox Suite", 3, 7},
      {"ZEL Environ Suite", 1, 1},
      {"ZEL Event Suite", 1, 13},
      {"ZEL Event Suite", 2, 14},
      {"ZEL GroupBox Suite", 2, 5},
      {"ZEL HierarchyListBox Suite", 2, 5},
      {"ZEL HierarchyListBox Suite", 3, 9},
      {"ZEL ID Suite", 1, 2},
      {"ZEL Image Suite", 2, 7},
      {"ZEL Item Suite", 2, 14},
      {"ZEL Item Suite", 3, 17},
      {"ZEL Multi Column List View Suite", 2, 39},
      {"ZEL Multi Column List View Suite", 3, 43},
      {"ZEL Pane Suite", 2, 5},
      {"ZEL PicturePushButton Suite", 2, 11},
      {"ZEL PicturePushButton Suite", 3, 12},
      {"ZEL PictureStatic Suite", 1, 10},
      {"ZEL PictureStatic Suite", 2, 11},
      {"ZEL PopupList Suite", 2, 14},
      {"ZEL PushButton Suite", 2, 4},
      {"ZEL RadioButtonGroup Suite", 1, 12},
      {"ZEL RadioButton Suite", 2, 6},
      {"ZEL ScrollingView Suite", 2, 8},
      {"ZEL Slider Suite", 2, 10},
      {"ZEL TabGroup Suite", 2, 6},
      {"ZEL Tab Suite", 2, 4},
      {"ZEL TextControl Suite", 2, 23},
      {"ZEL TextControl Suite", 3, 24},
      {"ZEL TextEditPopup Suite", 2, 29},
      {"ZEL Version Suite", 2, 26},
      {"ZEL VisualObject Suite", 1, 11},
      {"ZEL Window Suite", 2, 14},
      {"ZEL Window Suite", 3, 14},
  };
  for (const auto& [name, version, slots] : tables) {
    SCOPED_TRACE(testing::Message() << name << ' ' << version);
    const void* table = nullptr;
    // Has to be an ASSERT: after a failed acquire, the table may be null and must not be read.
    ASSERT_EQ(host_.basic_suite.AcquireSuite(name, version, &table), kWRErr_None);
    const auto* procedures = static_cast<void* const*>(table);
    // Reads exactly as many pointers as the row states, so a number larger than the table would
    // run past its end.
    EXPECT_EQ(std::count(procedures, procedures + slots, nullptr), 0);
    EXPECT_EQ(host_.basic_suite.ReleaseSuite(name, version), kWRErr_None);
  }
}

}  // namespace
