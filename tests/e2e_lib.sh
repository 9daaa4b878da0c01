# Helpers shared by the end-to-end scripts: the program runs in a private tmux server, and the
# scripts poll its pane with a deadline (a guard against a hang, never a measure of speed).
# Before sourcing, set `socket` (the server's name), `pane` (the session name) and `e2e_name`
# (what a failure names); the scripts may change `socket` later for a fresh server.

source "$(dirname "${BASH_SOURCE[0]}")/tmux.sh"

fail() {
    echo "FAIL ($e2e_name): $*" >&2
    echo "--- screen:" >&2
    tmux_ capture-pane -p -t "$pane" >&2 2>/dev/null || true
    exit 1
}

# end_tmux: ends the private server and waits (up to 10 s) until the programs it ran are gone.
# A hung-up program still writes its rescue; removing its folder before that would race it.
end_tmux() {
    local sessions pid deadline=$((SECONDS + 10))
    sessions=$(tmux_ list-panes -a -F '#{pane_pid}' 2>/dev/null) || true
    tmux_ kill-server 2>/dev/null || true
    for pid in $sessions; do   # each pane runs in a session of its own, led by its first process
        while pgrep -s "$pid" >/dev/null && ((SECONDS < deadline)); do sleep 0.02; done
    done
}

# end_and_remove FOLDER...: the script's last step (its EXIT trap); never changes its status.
end_and_remove() {
    end_tmux
    rm -rf "$@" || true
}

# scratch_work PREFIX: a fresh folder in `work`, removed with the tmux server when the script ends.
scratch_work() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/$1-XXXXXX")
    trap 'end_and_remove "$work"' EXIT
}

screen() { tmux_ capture-pane -p -t "$pane"; }
keys() { tmux_ send-keys -t "$pane" "$@"; }
text() { tmux_ send-keys -t "$pane" -l "$1"; }

# eventually WHAT CONDITION...: polls until the condition holds, for at most 15 seconds.
eventually() {
    local what=$1
    shift
    local deadline=$((SECONDS + 15))
    until "$@"; do
        ((SECONDS < deadline)) || fail "$what"
        sleep 0.05
    done
}
# The screen is read whole before grep -q looks at it: under pipefail, a grep -q that stops at
# the first match could break the pipe and turn a match into a failure (and `hides` into a pass).
shows() { grep -qF -- "$1" <<<"$(screen)"; }
hides() { local shown; shown=$(screen) && ! grep -qF -- "$1" <<<"$shown"; }
# The same for a text that may run on from one row to the next.
shows_across_rows() { local shown; shown=$(screen) && grep -qF -- "$1" <<<"${shown//$'\n'/}"; }
wait_for() { eventually "the pane never showed '$1'" shows_across_rows "$1"; }
