// kiv-host: runs client plug-ins on KIV, in the stand-in host.

#include <gtk/gtk.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <ranges>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "host/library/Host.h"
#include "host/library/OpenWindows.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kHelp = R"(Usage: kiv-host [--library FILE] [PLUG-IN...]

Loads KIV and the client plug-ins, sends each "Startup" and then "KIV Started",
and runs while a window that a user can close is shown. Then each gets
"KIV Ending" and "Shutdown", in reverse order. A plug-in is a shared object that
exports its entry as un_main, or names it in a property list.

  --library FILE  the KIV library (default: the libkiv.so that came with kiv-host)
  --help          this text
)";

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// A wrong command line, as opposed to a failed run: main answers it with a hint at --help and exit
// code 2 instead of 1.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Arguments {
  bool help = false;
  std::string library;
  std::vector<std::string> plugins;
};

// Beside the program in a build folder, else where it is installed.
std::string DefaultLibrary() {
  // The link leads to the running program itself, so neither the current folder nor argv[0]
  // matters.
  const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path built = folder / "libkiv.so";
  return fs::exists(built) ? built
                           : (folder / KIV_LIBDIR_FROM_BINDIR / "libkiv.so").lexically_normal();
}

Arguments Parse(int argc, char** argv) {
  Arguments arguments;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      arguments.help = true;
    } else if (argument == "--library") {
      // Takes the next argument whatever it looks like, so a file name that begins with a dash can
      // be given here, though not as a plug-in.
      if (++i == argc) throw UsageError("--library needs a file");
      arguments.library = argv[i];
    } else if (argument.starts_with('-')) {
      throw UsageError("unknown option " + argument);
    } else {
      arguments.plugins.push_back(argument);
    }
  }
  if (arguments.library.empty()) arguments.library = DefaultLibrary();
  return arguments;
}

// 'Parm' for a four-character code, else the number.
std::string Describe(WRErr code) {
  // Reads from the high byte down: 0x5061726D gives 50, 61, 72, 6D and so 'Parm'. A code of 12
  // begins with a zero byte, which is not printable, and comes out as 12.
  std::string characters;
  for (int shift : {24, 16, 8, 0}) {
    const auto c = static_cast<unsigned char>(code >> shift);
    if (c > 0x7F || !std::isprint(c)) return std::to_string(code);
    characters += static_cast<char>(c);
  }
  return "'" + characters + "'";
}

// The plug-ins that have had "Startup". They are shut down last first, whatever happens.
class StartedPlugins {
 public:
  explicit StartedPlugins(KIVHost::Host& host) : host_(host) {}

  ~StartedPlugins() {
    // Results do not go through Check, which throws: a destructor may be running because of
    // another exception, and the remaining plug-ins must still get their turn.
    for (WRPlugin* plugin : plugins_ | std::views::reverse) host_.Shutdown(*plugin);
  }

  void Start(WRPlugin& plugin) {
    // Listed before the call, so that a plug-in whose "Startup" fails is shut down too.
    plugins_.push_back(&plugin);
    Check(plugin, kWRSelector_Startup, host_.Startup(plugin));
  }

  void RunWhileAWindowIsOpen() {
    // A separate pass, made when all the plug-ins have had "Startup", so a client can count on the
    // others being up. If one fails here, the exception skips the loop and the "KIV Ending" pass,
    // but the destructor still shuts all of them down.
    for (WRPlugin* plugin : plugins_) Tell(*plugin, kKIVSelector_Started);
    while (KIVHost::IsAnyWindowOpen()) gtk_main_iteration();
    for (WRPlugin* plugin : plugins_ | std::views::reverse) Tell(*plugin, kKIVSelector_Ending);
  }

 private:
  void Tell(WRPlugin& plugin, const char* selector) {
    Check(plugin, selector, host_.Send(plugin, kKIVCaller_Host, selector));
  }

  static void Check(const WRPlugin& plugin, const std::string& selector, WRErr result) {
    if (result == kWRErr_None) return;
    throw std::runtime_error(plugin.path + ": \"" + selector + "\" failed with " +
                             Describe(result));
  }

  KIVHost::Host& host_;
  std::vector<WRPlugin*> plugins_;
};

void Run(const Arguments& arguments) {
  // Declared before StartedPlugins and so destroyed after it, since that destructor still calls
  // the host.
  KIVHost::Host host;
  // The library comes first in the list, so it starts before its clients and is shut down after
  // them.
  std::vector<WRPlugin*> plugins = {&host.Load(arguments.library)};
  // Everything is loaded before anything starts: when a load throws, no plug-in has had "Startup"
  // yet.
  for (const std::string& path : arguments.plugins) plugins.push_back(&host.Load(path));

  // Unlike gtk_init, this returns on failure instead of ending the process, so main can print the
  // reason and choose the exit code.
  if (!gtk_init_check(nullptr, nullptr)) throw std::runtime_error("cannot open the X display");

  StartedPlugins started(host);
  for (WRPlugin* plugin : plugins) started.Start(*plugin);
  started.RunWhileAWindowIsOpen();
}

}  // namespace

// The handlers cover the whole body. UsageError must be caught first, as it is a std::exception
// too and the general handler would take it.
int main(int argc, char** argv) try {
  const Arguments arguments = Parse(argc, argv);
  if (arguments.help) {
    std::fputs(kHelp, stdout);
  } else {
    Run(arguments);
  }
  return 0;
} catch (const UsageError& error) {
  std::fprintf(stderr, "kiv-host: %s; see kiv-host --help\n", error.what());
  return kExitUsage;
} catch (const std::exception& error) {
  std::fprintf(stderr, "kiv-host: %s\n", error.what());
  return kExitFailure;
}
