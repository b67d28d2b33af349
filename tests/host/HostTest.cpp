/*
 * Tests the host from outside, by running the launcher as a shell command, and from inside,
 * through the test host's window and resource functions. The launcher cases compare the combined
 * output and exit status with a pattern. The other tests need a display, because they perform a
 * real drag or load the echo plug-in into this process.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdio>

#include "host/library/OpenWindows.h"
#include "tests/support/GuiTest.h"

namespace {

using testing::MatchesRegex;

// What a command prints on both streams, and then its exit status.
std::string OutcomeOf(const std::string& command) {
  // popen reads standard output only, so the command itself has to join the error stream to it.
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  std::string output;
  // c is an int because EOF must differ from every byte value.
  for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
  return output + "exit " + std::to_string(WEXITSTATUS(pclose(pipe)));
}

// Of GTK's top-level windows, whoever made them.
size_t ShownWindowCount() {
  size_t count = 0;
  GList* windows = gtk_window_list_toplevels();
  // The list is the caller's to free, but the windows in it are not.
  for (GList* each = windows; each; each = each->next) {
    count += gtk_widget_get_visible(GTK_WIDGET(each->data));
  }
  g_list_free(windows);
  return count;
}

using HostTest = GuiTest;

TEST_F(HostTest, TheLauncherRunsAPluginOrSaysInOneLineWhyNot) {
  // The inner quotes keep a path with spaces in one piece in the shell.
  const std::string launcher = "'" KIV_LAUNCHER "' ", echo = "'" ECHO_PLUGIN "'";
  // Status 1 means that the plug-in could not be run and 2 that the command line was wrong. A
  // failed Startup is still followed by Shutdown. A pattern has to match the whole output, and
  // [^\n]* keeps the variable part of a message to one line.
  const std::pair<std::string, const char*> cases[] = {
      {launcher + echo, "Startup;KIV Started;KIV Ending;Shutdown;exit 0"},
      {"FAIL=Startup " + launcher + echo,
       "Startup;Shutdown;kiv-host: [^\n]*: \"Startup\" failed with 'Parm'\nexit 1"},
      {"DISPLAY= " + launcher + echo, "kiv-host: cannot open the X display\nexit 1"},
      {launcher + "missing.so", "kiv-host: missing.so: no such file\nexit 1"},
      {launcher + "/etc/passwd", "kiv-host: /etc/passwd is not a plug-in[^\n]*\nexit 1"},
      {launcher + "'" NOT_A_PLUGIN "'", "kiv-host: [^\n]* exports no un_main\\)\nexit 1"},
      {launcher + "--library", "kiv-host: --library needs a file[^\n]*\nexit 2"},
      {launcher + "--help", "Usage: kiv-host .*exit 0"},
  };
  for (const auto& [command, outcome] : cases) {
    EXPECT_THAT(OutcomeOf(command), MatchesRegex(outcome)) << command;
  }
}

// What the launcher waits for. A text drag leaves the window that carried it shown for good.
TEST_F(HostTest, AWindowIsOpenOnlyWhileAUserCanCloseIt) {
  GtkWidget* window = NewHostWindow();
  GtkWidget* entry = gtk_entry_new();
  gtk_entry_set_text(GTK_ENTRY(entry), "dragged");
  gtk_container_add(GTK_CONTAINER(window), entry);
  gtk_widget_show(entry);
  Settle();
  gtk_widget_grab_focus(entry);
  // GTK starts a text drag only from selected text; -1 selects to the end.
  gtk_editable_select_region(GTK_EDITABLE(entry), 0, -1);
  EXPECT_TRUE(KIVHost::IsAnyWindowOpen());

  // Pixels from the left edge: 15 lies on the word, 200 lies to the right of it.
  constexpr int kOnTheText = 15;
  constexpr int kPastTheText = 200;
  const int middle = entry->allocation.height / 2;
  Drag(PointIn(entry, kOnTheText, middle), PointIn(entry, kPastTheText, middle));
  // The icon that followed the pointer goes when the drag has ended; GTK's other window stays.
  ASSERT_TRUE(WaitUntil([] { return ShownWindowCount() == 2; }));
  EXPECT_TRUE(KIVHost::IsAnyWindowOpen());
  gtk_widget_hide(window);
  EXPECT_FALSE(KIVHost::IsAnyWindowOpen());
}

TEST_F(HostTest, StreamsAPluginsOwnResourcesAndListsTheFilesBesideIt) {
  WRPlugin& plugin = host_.Load(ECHO_PLUGIN);
  EXPECT_THAT(host_.files, testing::Contains(ECHO_PLUGIN));

  const VTDataFilterSuite& filters = host_.data_filter_suite;
  const int32_t kind = KIV_FOURCC('T', 'E', 'X', 'T');
  VTDataStream* stream = nullptr;
  // The plug-in has a record for 5 only, so 6 must fail.
  EXPECT_NE(filters.NewResourceFilter(&plugin, kind, 6, nullptr, &stream), kWRErr_None);
  ASSERT_EQ(filters.NewResourceFilter(&plugin, kind, 5, nullptr, &stream), kWRErr_None);
  char bytes[10];
  // Goes in as the room in the buffer, 10, and comes back as the number of bytes read, 5.
  int32_t count = sizeof bytes;
  filters.Read(stream, bytes, &count);
  EXPECT_EQ(std::string(bytes, count), "hello");
  filters.Close(stream, nullptr);
}

}  // namespace
