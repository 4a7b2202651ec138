#!/usr/bin/env bash
# The Windows control: builds Dolmira.ocx, its test host and the Win32 platform's test program for
# 32-bit (preset windows) and 64-bit (preset windows64) hosts, and runs them under Wine in a new
# prefix of each architecture, headless and then windowed under an Xvfb started and stopped here. A kernel that
# cannot run 32-bit programs runs the 64-bit suite only and checks the 32-bit control statically:
# machine type, exports, imports of system DLLs only, and its type library read back by the
# 64-bit host. The last line sums every suite that ran: "N passed, M failed".
set -euo pipefail
cd "$(dirname "$0")/.."

passed=0
failed=0
count() {  # count PASSED_OK DESCRIPTION
  if [ "$1" = 1 ]; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $2"; fi
}

for preset in windows windows64; do
  cmake --preset "$preset" >/dev/null
  targets=(com_host test_win32)
  [ "$preset" = windows ] && targets+=(dolmira_cab)
  cmake --build --preset "$preset" --target "${targets[@]}"
done

# What a control and a program of ours may import: system DLLs only.
system_dlls='^(kernel32|user32|gdi32|advapi32|ole32|oleaut32|msvcrt|comctl32|comdlg32|winmm|shell32|shlwapi|version)\.dll$'
check_binary() {  # check_binary FILE MACHINE
  local file=$1 machine=$2 objdump=i686-w64-mingw32-objdump
  [ "$machine" = pei-x86-64 ] && objdump=x86_64-w64-mingw32-objdump
  local name
  name=$(basename "$file")
  local header
  header=$("$objdump" -f "$file")
  if [[ "$header" == *"file format $machine"* ]]; then ok=1; else ok=0; fi
  count $ok "$name is $machine"
  local foreign
  foreign=$("$objdump" -p "$file" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' |
    grep -Ev "$system_dlls" || true)
  if [ -z "$foreign" ]; then ok=1; else ok=0; fi
  count $ok "$name imports system DLLs only (not: $foreign)"
  if [ "${file##*.}" = ocx ]; then
    local exports
    exports=$("$objdump" -p "$file" | sed -n 's/^\s*\[\s*[0-9]*\] \([A-Za-z_][A-Za-z0-9_]*\)$/\1/p' |
      sort | tr '\n' ' ')
    if [ "$exports" = "DllCanUnloadNow DllGetClassObject DllRegisterServer DllUnregisterServer " ]
    then ok=1; else ok=0; fi
    count $ok "$name exports the four functions (has: $exports)"
  fi
}
check_binary build/windows/backends/com/Dolmira.ocx pei-i386
check_binary build/windows/tests/com_host/com_host.exe pei-i386
check_binary build/windows64/backends/com/Dolmira.ocx pei-x86-64
check_binary build/windows64/tests/com_host/com_host.exe pei-x86-64
check_binary build/windows/tests/win32/test_win32.exe pei-i386
check_binary build/windows64/tests/win32/test_win32.exe pei-x86-64
cab_files=$(gcab --list build/windows/cab/Dolmira.cab 2>/dev/null | sort | tr '\n' ' ' || true)
if [ "$cab_files" = "Dolmira.inf Dolmira.ocx " ]; then ok=1; else ok=0; fi
count $ok "Dolmira.cab holds the control and its .inf"

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# An Xvfb on the first free display, stopped by its process id.
display=
for n in $(seq 90 130); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
done
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
echo "Xvfb on :$display (process $xvfb_pid)"

# Runs a host under Wine and adds up its closing line.
run_host() {  # run_host LOADER ARGS...
  local output
  output=$("$@" 2>&1 | tr -d '\r') || true
  grep -Ev '^([a-z]+: )?[0-9]+ passed, [0-9]+ failed$' <<<"$output" || true
  local summary
  summary=$(grep -E '^([a-z]+: )?[0-9]+ passed, [0-9]+ failed$' <<<"$output" | tail -n 1 |
    sed 's/^[a-z]*: //' || true)
  if [ -z "$summary" ]; then
    count 0 "the host ran to its end ($*)"
    return
  fi
  echo "  $summary"
  passed=$((passed + $(echo "$summary" | cut -d' ' -f1)))
  failed=$((failed + $(echo "$summary" | cut -d' ' -f3)))
}

# Runs the suite of one architecture in a new prefix: headless, then windowed.
run_suite() {  # run_suite win32|win64 LOADER BUILD_DIR [OTHER_CONTROL]
  local arch=$1 loader=$2 build=$3 other=${4:-}
  export WINEPREFIX="$work/$arch" WINEARCH=$arch WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  # Booted with the display: a prefix booted without one fails its first windowed runs.
  env DISPLAY=":$display" "$loader" wineboot -i >/dev/null 2>&1
  local dir="$WINEPREFIX/drive_c/dolmira"
  mkdir -p "$dir"
  cp "$build/backends/com/Dolmira.ocx" "$build/tests/com_host/com_host.exe" \
    "$build/tests/win32/test_win32.exe" "$dir/"
  mkdir -p "$dir/platform"
  cp samples/sample.sgf "$dir/sample.sgf"
  cp samples/sample.sgf "$dir/기보.sgf"
  echo "$arch: headless"
  run_host env -u DISPLAY "$loader" 'C:\dolmira\com_host.exe' 'C:\dolmira\Dolmira.ocx'
  if [ -n "$other" ]; then
    cp "$other" "$dir/Dolmira32.ocx"
    echo "$arch: the 32-bit control's type library"
    run_host env -u DISPLAY "$loader" 'C:\dolmira\com_host.exe' 'C:\dolmira\Dolmira.ocx' --typelib \
      'C:\dolmira\Dolmira32.ocx'
  fi
  echo "$arch: the Win32 platform, headless"
  run_host env -u DISPLAY "$loader" 'C:\dolmira\test_win32.exe'
  echo "$arch: the Win32 platform, windowed"
  run_host env DISPLAY=":$display" "$loader" 'C:\dolmira\test_win32.exe' --windowed --pictures 'C:\dolmira\platform'
  echo "$arch: windowed"
  run_host env DISPLAY=":$display" DOLMIRA_BUILTIN_GLYPHS=1 "$loader" 'C:\dolmira\com_host.exe' \
    'C:\dolmira\Dolmira.ocx' --windowed 'C:\dolmira'
  # Screenshots of the control in its container and of a user board window (the platform's own
  # under platform/), to look at.
  mkdir -p "$build/screenshots/platform"
  cp "$dir"/*.bmp "$build/screenshots/" 2>/dev/null || true
  cp "$dir"/platform/*.bmp "$build/screenshots/platform/" 2>/dev/null || true
  /usr/lib/wine/wineserver -k 2>/dev/null || true
  unset WINEPREFIX WINEARCH
}

probe=$(/usr/lib/wine/wine --version 2>&1 || true)
if [[ "$probe" == *"Exec format error"* ]]; then
  echo "This kernel cannot run 32-bit programs (Exec format error): the 32-bit control is" \
    "checked statically, the suites run in 64-bit."
  run_suite win64 /usr/lib/wine/wine64 build/windows64 build/windows/backends/com/Dolmira.ocx
else
  run_suite win32 /usr/lib/wine/wine build/windows
  run_suite win64 /usr/lib/wine/wine64 build/windows64
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
