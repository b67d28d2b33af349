#!/usr/bin/env bash
# Usage: tests/examples/installed-copy.sh <build folder>
# Installs KIV, builds the hello plug-in against that copy as the README says, and uses it.
set -euo pipefail

prefix=$1/tests/installed
rm -rf "$prefix"
cmake --install "$1" --prefix "$prefix" >/dev/null
PKG_CONFIG_PATH=$(dirname "$(find "$prefix" -name kiv.pc)")
export PKG_CONFIG_PATH
cc -std=c99 -Wall -Werror -shared -fPIC $(pkg-config --cflags kiv) examples/hello/Hello.c \
  -o "$prefix/hello.so"

source scripts/private-display.sh
G_DEBUG=fatal-warnings "$(pkg-config --variable=host kiv)" "$prefix/hello.so" >"$prefix/printed" &
host=$!
wait_for_window $host >/dev/null
xdotool type '2 in'
xdotool key Return
wait_for_exit $host
diff <(echo '144 points') "$prefix/printed"

# The library exports only what KIVExports.h declares.
for symbol in $(nm -D --defined-only --format=just-symbols "$(pkg-config --variable=library kiv)"); do
  grep -qw -- "$symbol" include/kiv/KIVExports.h || { echo "Undocumented export: $symbol" && exit 1; }
done
