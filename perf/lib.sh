# Shared by the measurement scripts of perf/: a private tmux server at 80 x 25, the programs'
# paths, a scratch folder, and helpers that poll the pane with a deadline.
# Source it after setting `build` (the build tree) if it is not build/ beside this folder.

perf_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=${build:-$perf_dir/../build}
build=$(cd "$build" && pwd)
tovzru95=$build/tovzru95
zruessay=$build/zruessay
bare=$build/bare_ncurses
program_diskette=$build/apps/zru
other_diskette=$build/apps/other-diskette

for binary in "$tovzru95" "$zruessay" "$bare"; do
    [[ -x $binary ]] || { echo "missing $binary: build first (cmake --build --preset default)" >&2; exit 2; }
done
command -v tmux >/dev/null || { echo "tmux is not installed" >&2; exit 2; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tov-perf-XXXXXX")
socket="tov-perf-$$-$RANDOM"
source "$perf_dir/../tests/tmux.sh"
perf_cleanup() {
    tmux_ kill-server 2>/dev/null || true
    rm -rf "$scratch"
}
trap perf_cleanup EXIT

tmux_ start-server \; set -g escape-time 0 \; set -g default-terminal tmux-256color \; \
    new-session -d -s keeper -x 80 -y 25 "sleep 100000"

environment="env -i PATH=/usr/bin:/bin HOME=/tmp TERM=tmux-256color LANG=C.UTF-8"

# start_window NAME COMMAND [ROWS]: a session of its own, 80 x 25, running COMMAND under sh in a
# clean environment.
start_window() {
    tmux_ new-session -d -s "$1" -x 80 -y "${3:-25}" "$environment sh -c '$2'"
}
screen_of() { tmux_ capture-pane -p -t "$1" 2>/dev/null; }
now_ns() { date +%s%N; }

# wait_for WINDOW TEXT [SECONDS]: polls the pane (as fast as tmux answers) until TEXT shows.
wait_for() {
    local deadline=$((SECONDS + ${3:-20}))
    until screen_of "$1" | grep -qF -- "$2"; do
        ((SECONDS < deadline)) || { echo "perf: window $1 never showed '$2'" >&2; screen_of "$1" >&2; exit 1; }
    done
}
# wait_file FILE [SECONDS]
wait_file() {
    local deadline=$((SECONDS + ${2:-20}))
    until [[ -s $1 ]]; do
        ((SECONDS < deadline)) || { echo "perf: no file $1" >&2; exit 1; }
        sleep 0.002
    done
}
# The program a window runs: the pane's process, or its one child when sh stays in between.
program_pid() {
    local pane
    pane=$(tmux_ display-message -p -t "$1" '#{pane_pid}')
    pgrep -P "$pane" | head -1 | grep . || echo "$pane"
}
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
peak_kib() { awk '/^VmHWM:/ {print $2}' "/proc/$1/status"; }

# median of the numbers given
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

# A fresh applicant diskette (empty folder) for one run.
fresh_drive() { local d; d=$(mktemp -d "$scratch/drive-XXXXXX"); echo "$d"; }

# cells_of WINDOW FILE: the pane's characters, one per line as "row column code" for every
# non-blank cell (code-point aware, so box drawing counts as one cell).
cells_of() {
    tmux_ capture-pane -p -t "$1" | iconv -f UTF-8 -t UTF-32LE | od -An -v -tx4 -w4 |
        awk '{ if ($1 == "0000000a") { row++; column = 0; next } column++; if ($1 != "00000020") print row + 1, column, $1 }' > "$2"
}
# cells_changed BEFORE AFTER: how many cells differ between two cells_of files.
cells_changed() {
    awk 'NR == FNR { before[$1 " " $2] = $3; next }
         { key = $1 " " $2; if (before[key] != $3) changed++; seen[key] = 1 }
         END { for (key in before) if (!(key in seen)) changed++; print changed + 0 }' "$1" "$2"
}
bytes_of() { stat -c %s "$1" 2>/dev/null || echo 0; }
# settle FILE: waits until FILE has not grown for 300 ms (the program has sent all it will).
settle() {
    local size=-1 deadline=$((SECONDS + 20))
    while [[ $size != "$(bytes_of "$1")" ]]; do
        size=$(bytes_of "$1")
        sleep 0.3
        ((SECONDS < deadline)) || break
    done
}
