#!/usr/bin/env bash
# Runs a command on a desktop of its own: scripts/desktop.sh COMMAND [ARGS...]
#
# Starts a virtual X server on a free display (1280x800, 24-bit), a window manager and a
# compositor on it, waits until each is really up, runs COMMAND there with DISPLAY set
# and Qt on its X11 platform, stops all three whatever happens, and exits with COMMAND's
# status. Only clients holding the display's fresh cookie may connect to it.
set -euo pipefail

readonly screen_size=1280x800x24
readonly start_limit_s=20
readonly poll_step_s=0.05

if [[ $# -eq 0 ]]; then
    echo "usage: $0 COMMAND [ARGS...]" >&2
    exit 2
fi

missing=()
for tool in Xvfb xauth openbox xcompmgr xdotool xdpyinfo xprop xwininfo; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
if [[ ${#missing[@]} -gt 0 ]]; then
    echo "desktop: missing ${missing[*]}; scripts/deps.sh installs them" >&2
    exit 1
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/orvane-desktop.XXXXXX")
pids=()
stop_desktop()
{
    local pid i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        pid=${pids[$i]}
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap stop_desktop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

fail()
{
    echo "desktop: $*" >&2
    for log in "$work"/*.log; do
        [[ -s "$log" ]] && sed "s|^|desktop: $(basename "$log" .log): |" "$log" >&2
    done
    exit 1
}

# wait_for WHAT PID CONDITION...: polls CONDITION (a command) until it succeeds, while
# the process PID lives, within the time limit.
wait_for()
{
    local what=$1 pid=$2
    shift 2
    local deadline=$((SECONDS + start_limit_s))
    until "$@" >/dev/null 2>&1; do
        kill -0 "$pid" 2>/dev/null || fail "$what exited before it was up"
        ((SECONDS < deadline)) || fail "$what was not up after ${start_limit_s} s"
        sleep "$poll_step_s"
    done
}

# The server reads every cookie in its file; the client entry is added once the display
# number is known.
export XAUTHORITY=$work/xauthority
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
: >"$XAUTHORITY"
xauth -q -f "$XAUTHORITY" add :0 MIT-MAGIC-COOKIE-1 "$cookie"

# -noreset: an X server resets itself when its last client leaves, and a client that
# connects during the reset (the window manager, right after the probe below) is refused.
Xvfb -displayfd 3 -screen 0 "$screen_size" -nolisten tcp -noreset -auth "$XAUTHORITY" \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
# Xvfb writes the display number, then a newline, once it accepts connections.
wait_for Xvfb "${pids[0]}" grep -qx '[0-9]\+' "$work/display"
export DISPLAY=:$(<"$work/display")
xauth -q -f "$XAUTHORITY" add "$DISPLAY" MIT-MAGIC-COOKIE-1 "$cookie"
wait_for Xvfb "${pids[0]}" xdpyinfo

# The system's configuration, not whatever a user keeps in their home folder.
openbox_args=(--sm-disable)
[[ -f /etc/xdg/openbox/rc.xml ]] && openbox_args+=(--config-file /etc/xdg/openbox/rc.xml)
wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
# A window manager that leaves before it is up (seen now and then on a busy machine) is
# started again, a few times at most.
readonly wm_tries=3
for ((try = 1; ; try++)); do
    openbox "${openbox_args[@]}" >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    if ((try < wm_tries)); then
        deadline=$((SECONDS + start_limit_s))
        until wm_up >/dev/null 2>&1 || ! kill -0 "$wm_pid" 2>/dev/null || ((SECONDS >= deadline)); do
            sleep "$poll_step_s"
        done
        kill -0 "$wm_pid" 2>/dev/null || { wait "$wm_pid" 2>/dev/null || true; continue; }
    fi
    pids+=("$wm_pid")
    wait_for openbox "$wm_pid" wm_up
    break
done

xcompmgr >"$work/xcompmgr.log" 2>&1 &
pids+=($!)
# The compositor announces itself with a window named after it.
compositor_up() { xwininfo -root -children | grep -q '"xcompmgr"'; }
wait_for xcompmgr "${pids[2]}" compositor_up

export QT_QPA_PLATFORM=xcb
# The desktop has no session bus, and its programs stay off the user's.
export DBUS_SESSION_BUS_ADDRESS=disabled:
# A private runtime folder, as a desktop session has one.
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
unset WAYLAND_DISPLAY
# In the background, so that a signal to this script stops the command and then the
# desktop rather than waiting for the command to end.
"$@" <&0 &
command_pid=$!
trap 'kill -INT "$command_pid" 2>/dev/null; wait "$command_pid"; exit 130' INT
trap 'kill -TERM "$command_pid" 2>/dev/null; wait "$command_pid"; exit 143' TERM
status=0
wait "$command_pid" || status=$?
exit "$status"
