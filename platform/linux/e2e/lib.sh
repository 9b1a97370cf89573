# Shared helpers of the end-to-end tests: a private X display, window waits and
# a run with a deadline.

# Window titles are UTF-8: xdotool matches them only in a UTF-8 locale.
export LC_ALL=C.UTF-8

# Starts Xvfb on a display it chooses itself (so parallel tests never share
# one) and exports DISPLAY; stopped when the test ends. -noreset: by default
# the server resets whenever its last client leaves, and a program connecting
# during that reset is refused.
start_display() {
  display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$display_file" >/dev/null 2>&1 &
  XVFB_PID=$!
  trap 'kill $XVFB_PID 2>/dev/null' EXIT
  for _ in $(seq 1 100); do
    if [ -s "$display_file" ]; then
      export DISPLAY=":$(cat "$display_file")"
      if xdotool getdisplaygeometry >/dev/null 2>&1; then
        rm -f "$display_file"
        return 0
      fi
    fi
    sleep 0.1
  done
  echo "Xvfb did not start" >&2
  exit 1
}

# Prints the id of the first window whose name matches $1, waiting up to 40 s.
wait_window() {
  for _ in $(seq 1 400); do
    id=$(xdotool search --name "$1" 2>/dev/null | head -n 1)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  echo "no window named $1" >&2
  return 1
}

# Starts a program in the background, its standard error added to
# $work/stderr.log, and waits for its window named $1; sets pid and win, with
# the window settled and focused.
open_window() {
  title=$1
  shift
  "$@" 2>>"$work/stderr.log" &
  pid=$!
  win=$(wait_window "$title") || fail "window $title"
  sleep 0.5
  xdotool windowfocus --sync "$win"
}

# Waits for child process $1 to end within 20 s and sets EXIT_CODE (or
# "timeout"). Not to be run in a subshell: only the parent can reap its child.
wait_exit() {
  for _ in $(seq 1 200); do
    if [ "$(ps -o stat= -p "$1" 2>/dev/null | cut -c1)" = "Z" ] || ! kill -0 "$1" 2>/dev/null; then
      wait "$1"
      EXIT_CODE=$?
      return 0
    fi
    sleep 0.1
  done
  kill "$1"
  EXIT_CODE=timeout
}

fail() {
  echo "FAIL: $*" >&2
  if [ -n "${XVFB_PID:-}" ]; then
    echo "display $DISPLAY: $(xdotool getdisplaygeometry 2>&1)" >&2
    kill -0 "$XVFB_PID" 2>/dev/null || echo "Xvfb has ended" >&2
  fi
  [ -n "${work:-}" ] && [ -f "$work/stderr.log" ] && cat "$work/stderr.log" >&2
  exit 1
}

expect_eq() {
  [ "$1" = "$2" ] || fail "$3: expected [$2], got [$1]"
}
