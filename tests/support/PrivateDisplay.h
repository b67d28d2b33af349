#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

struct _XDisplay;

// An X server (24-bit, 1280x1024) with a window manager, for this process alone. Both end with the
// object, or with the process should that crash. Throws std::runtime_error when they cannot start.
class PrivateDisplay {
 public:
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 1024;

  // Starts the process's display on the first call and initialises GTK on it, with the built-in
  // theme and the "C" locale whatever the user's settings are.
  static PrivateDisplay& ForGtk();

  PrivateDisplay();
  ~PrivateDisplay();

  const std::string& Name() const { return name_; }

  // A connection apart from GTK's.
  _XDisplay* Connection() const { return connection_.get(); }

  // Returns once the window manager has dealt with all that the server has sent it so far.
  void SyncWithWindowManager();

 private:
  // A child process that does not outlive its owner.
  class Child {
   public:
    // `inherited` is the one descriptor that the child keeps.
    Child(std::vector<std::string> command, int inherited);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

   private:
    pid_t pid_;
  };

  struct CloseConnection {
    void operator()(_XDisplay* connection) const;
  };

  void StartServer();
  void StartWindowManager();

  std::string name_;
  std::unique_ptr<Child> server_;
  std::unique_ptr<_XDisplay, CloseConnection> connection_;
  std::unique_ptr<Child> window_manager_;
};
