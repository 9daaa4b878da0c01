#!/usr/bin/env bash
# Bytes each program writes to the terminal for one action, against the cells the action changes
# on the screen. tmux's pipe-pane copies everything the program writes to a file; the cells
# changed come from comparing capture-pane before and after (character cells only: a cell whose
# colour alone changed is not counted).
# Usage: perf/terminal_bytes.sh
set -euo pipefail
source "$(dirname "$0")/lib.sh"

row() { printf '| %-42s | %8s | %13s | %10s |\n' "$1" "$2" "$3" "$(awk -v b="$2" -v c="$3" 'BEGIN { if (c > 0) printf "%.1f", b / c; else print "-" }')"; }

# measure WINDOW LABEL WAIT-TEXT KEYS...: sends the keys, waits for the text and for the output
# to stop, and prints one row.
measure() {
    local window=$1 label=$2 text=$3
    shift 3
    local log=$scratch/$window.bytes
    cells_of "$window" "$scratch/before"
    : > "$log"
    tmux_ pipe-pane -o -t "$window" "cat >> $log"
    sleep 0.3
    tmux_ send-keys -t "$window" "$@"
    wait_for "$window" "$text"
    settle "$log"
    tmux_ pipe-pane -t "$window"
    cells_of "$window" "$scratch/after"
    row "$label" "$(bytes_of "$log")" "$(cells_changed "$scratch/before" "$scratch/after")"
}

echo "Bytes sent to the terminal (tmux 80 x 25, TERM=tmux-256color):"
printf '| %-42s | %8s | %13s | %10s |\n' "action" bytes "cells changed" "bytes/cell"
printf '|%s|%s|%s|%s|\n' "--------------------------------------------" "----------" "---------------" "------------"

start_window tov "cd $program_diskette && exec $tovzru95 --drive-a $(fresh_drive) --printer $scratch/printer"
wait_for tov "hit any key"
tmux_ send-keys -t tov Escape
wait_for tov "PERSONAL DATA"
sleep 0.5
measure tov "tovzru95: one typed key (1 on page 1)" "1" -l 1
tmux_ send-keys -t tov Escape
sleep 0.3
measure tov "tovzru95: one typed key (2 after it)" "12" -l 2
measure tov "tovzru95: page change (PgDn, page 1 to 2)" "HOME (PERMANENT) ADDRESS" PgDn
measure tov "tovzru95: page change (PgUp, page 2 to 1)" "PERSONAL DATA" PgUp
measure tov "tovzru95: page directory opens (F3)" "Home address and telephone" F3

start_window essay "exec $zruessay --drive-a $(fresh_drive) --printer $scratch/printer"
wait_for essay "The essay is a required part"
tmux_ send-keys -t essay Enter
wait_for essay "Transfer students"
tmux_ send-keys -t essay Enter
wait_for essay "F10 Save"
sleep 0.5
measure essay "zruessay: one typed key (first letter)" "1 word " -l A
measure essay "zruessay: one typed key (second letter)" "Ab" -l b

start_window bare "exec $bare"
wait_for bare "BARE NCURSES READY"
sleep 0.3
log=$scratch/bare.bytes
: > "$log"
tmux_ pipe-pane -o -t bare "cat >> $log"
sleep 0.3
tmux_ send-keys -t bare q
settle "$log"
row "bare_ncurses: endwin after a key" "$(bytes_of "$log")" "-"
