#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal
# build, and a Debug build with AddressSanitizer and UndefinedBehaviorSanitizer.
# Each build is also installed and played from the installed copy.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

library=assets/library
away=assets/library.out-of-reach
restore_library() {
  if [[ -d $away && ! -e $library ]]; then mv "$away" "$library"; fi
}
restore_library  # after a check that was killed

# Installs the build into a temporary prefix and checks a copy of that prefix
# with the source tree's art library out of reach: the desktop entry, the
# icon, --version, the start-up script, and one line on stderr and a failure
# once the copy's own library is gone too.
install_check() {
  local tmp copy game script ok=1
  tmp=$(mktemp -d)
  copy=$tmp/copy
  game=$copy/bin/morninghouse
  script=$PWD/tests/scripts/startup.script
  cmake --install "build/$1" --prefix "$tmp/prefix" >/dev/null || return 1
  cp -a "$tmp/prefix" "$copy" && rm -rf "$tmp/prefix" || return 1
  desktop-file-validate "$copy/share/applications/morninghouse.desktop" || ok=0
  [[ -s $copy/share/icons/hicolor/256x256/apps/morninghouse.png ]] || { echo "no icon"; ok=0; }
  [[ $("$game" --version) == "morninghouse "* ]] || { echo "no --version"; ok=0; }

  mv "$library" "$away" || return 1
  trap restore_library EXIT
  (cd "$tmp" && "$game" --headless --script "$script") || ok=0
  rm -rf "$copy/share/morninghouse"
  if (cd "$tmp" && "$game" --headless >/dev/null 2>"$tmp/err"); then ok=0; fi
  cat "$tmp/err"
  [[ $(wc -l <"$tmp/err") -eq 1 ]] || { echo "not one line on stderr"; ok=0; }
  restore_library
  trap - EXIT
  rm -rf "$tmp"
  ((ok)) || { echo "install check: failed"; return 1; }
  echo "install check: passed"
}

status=0
for preset in release asan; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  echo "== $preset install"
  install_check "$preset" || status=1
  echo "== $preset tests"
  ctest --preset "$preset" || status=1
done
exit $status
