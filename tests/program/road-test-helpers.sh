# Shell helpers of the road tests, sourced by them.

# Tries a condition for at most twenty seconds.
within() {
  local tries
  for tries in $(seq 200); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# The title of an X window, as the window manager shows it.
windowName() {
  xprop -id "$1" _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'
}
