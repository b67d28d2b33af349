# Sourced by scripts that run KIV without a screen. Starts Xvfb and a window manager, points DISPLAY
# at them, and ends all the script's background jobs when it exits.

display_folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$display_folder"' EXIT

# Usage: retry_until <what is awaited> <command>...
retry_until() {
  local deadline=$((SECONDS + 60))
  until "${@:2}"; do
    [ $SECONDS -lt $deadline ] || { echo "Gave up waiting for $1." >&2 && return 1; }
    sleep 0.1
  done
}

has_exited() { ! kill -0 "$1" 2>/dev/null; }
owns_active_window() { [ "$(xdotool getactivewindow getwindowpid 2>/dev/null)" = "$1" ]; }
is_painted() { [ "$(import -window "$1" -format %k info:)" -gt 2 ]; }

# Prints the ID of that process's window, once it is active and painted.
wait_for_window() {
  local window
  retry_until "a window" owns_active_window "$1" && window=$(xdotool getactivewindow) &&
    retry_until "the window's contents" is_painted "$window" && echo "$window"
}

# Gives that process's exit status.
wait_for_exit() { retry_until "the host to exit" has_exited "$1" && wait "$1"; }

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
  3>"$display_folder/number" 2>/dev/null &
retry_until Xvfb test -s "$display_folder/number"
DISPLAY=:$(<"$display_folder/number")
# The desktop's own GTK modules have no place on this display.
export DISPLAY GTK_MODULES=

openbox --sm-disable --startup "touch $display_folder/managed" &>/dev/null &
retry_until "the window manager" test -e "$display_folder/managed"
