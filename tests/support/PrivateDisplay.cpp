#include "tests/support/PrivateDisplay.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <gtk/gtk.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string_view>

namespace {

constexpr auto kPatience = std::chrono::seconds(60);
constexpr int kResendMilliseconds = 50;

// No bindings: the window manager then grabs no key or button, so input reaches the application
// directly and without the crossing events that a grab adds.
constexpr std::string_view kWindowManagerSettings = R"(<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <theme><animateIconify>no</animateIconify></theme>
  <desktops><number>1</number></desktops>
  <keyboard/>
  <mouse/>
</openbox_config>
)";

void Require(bool condition, const char* failure) {
  if (!condition) throw std::runtime_error(failure);
}

// What precedes the first newline, or all there was if the writer went away.
std::string ReadLine(int descriptor) {
  std::string line;
  char character = 0;
  while (TEMP_FAILURE_RETRY(read(descriptor, &character, 1)) == 1 && character != '\n') {
    line += character;
  }
  return line;
}

void UseBuiltInGtkSettings() {
  setenv("GTK2_RC_FILES", "/dev/null", 1);
  setenv("GTK_IM_MODULE", "gtk-im-context-simple", 1);
  setenv("GIO_USE_VFS", "local", 1);
  unsetenv("GTK_MODULES");
  gtk_disable_setlocale();
}

}  // namespace

PrivateDisplay::Child::Child(std::vector<std::string> command, int inherited) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  const pid_t parent = getpid();
  pid_ = fork();
  Require(pid_ >= 0, "cannot fork");
  if (pid_ > 0) return;

  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != parent) _exit(EXIT_FAILURE);
  const int nowhere = open("/dev/null", O_RDWR | O_CLOEXEC);
  for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(nowhere, stream);
  fcntl(inherited, F_SETFD, 0);
  execvp(arguments[0], arguments.data());
  _exit(EXIT_FAILURE);
}

PrivateDisplay::Child::~Child() {
  kill(pid_, SIGKILL);
  TEMP_FAILURE_RETRY(waitpid(pid_, nullptr, 0));
}

void PrivateDisplay::CloseConnection::operator()(Display* connection) const {
  XCloseDisplay(connection);
}

PrivateDisplay& PrivateDisplay::ForGtk() {
  static PrivateDisplay display;
  if (!gdk_display_get_default()) {
    setenv("DISPLAY", display.Name().c_str(), 1);
    UseBuiltInGtkSettings();
    Require(gtk_init_check(nullptr, nullptr), "GTK cannot open the private display");
  }
  return display;
}

PrivateDisplay::PrivateDisplay() {
  StartServer();
  connection_.reset(XOpenDisplay(name_.c_str()));
  Require(connection_ != nullptr, "cannot connect to Xvfb");
  StartWindowManager();
}

PrivateDisplay::~PrivateDisplay() = default;

void PrivateDisplay::StartServer() {
  int ends[2];
  Require(pipe2(ends, O_CLOEXEC) == 0, "cannot make a pipe");
  const std::string screen = std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24";
  // With only the abstract socket, a killed server leaves no file behind.
  server_ = std::make_unique<Child>(
      std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0",
                               screen, "-nolisten", "tcp", "-nolisten", "unix", "-noreset",
                               "-extension", "GLX"},
      ends[1]);
  close(ends[1]);
  const std::string number = ReadLine(ends[0]);
  close(ends[0]);
  Require(!number.empty(), "Xvfb did not start");
  name_ = ":" + number;
}

void PrivateDisplay::StartWindowManager() {
  const int settings = memfd_create("openbox.xml", MFD_CLOEXEC);
  Require(write(settings, kWindowManagerSettings.data(), kWindowManagerSettings.size()) > 0,
          "cannot write the window manager's settings");
  window_manager_ = std::make_unique<Child>(
      std::vector<std::string>{"env", "DISPLAY=" + name_, "openbox", "--sm-disable",
                               "--config-file", "/proc/self/fd/" + std::to_string(settings)},
      settings);
  close(settings);
  SyncWithWindowManager();
}

// Asks what frame a window would get: the answer comes after all earlier work. The question is
// repeated because a window manager that is still starting misses it, and each call has a window of
// its own so that a late answer cannot satisfy the next call.
void PrivateDisplay::SyncWithWindowManager() {
  Display* connection = Connection();
  const Window root = DefaultRootWindow(connection);
  const Window probe = XCreateSimpleWindow(connection, root, 0, 0, 1, 1, 0, 0, 0);
  XSelectInput(connection, probe, PropertyChangeMask);

  XEvent question{};
  question.xclient.type = ClientMessage;
  question.xclient.window = probe;
  question.xclient.message_type = XInternAtom(connection, "_NET_REQUEST_FRAME_EXTENTS", False);
  question.xclient.format = 32;

  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  bool ask = true;
  for (XEvent answer; !XCheckWindowEvent(connection, probe, PropertyChangeMask, &answer);) {
    Require(std::chrono::steady_clock::now() < deadline, "openbox does not answer");
    if (ask) {
      XSendEvent(connection, root, False, SubstructureRedirectMask, &question);
      XFlush(connection);
    }
    pollfd input{ConnectionNumber(connection), POLLIN, 0};
    ask = poll(&input, 1, kResendMilliseconds) == 0;
  }
  // The answer comes in parts, and a question asked again is answered again. Left in the queue,
  // they would lengthen every later search of it.
  XDestroyWindow(connection, probe);
  XSync(connection, False);
  for (XEvent late; XCheckWindowEvent(connection, probe, PropertyChangeMask, &late);) {
  }
}
