#!/usr/bin/env bash
# Start-up and exit times in tmux at 80 x 25, each the median of RUNS runs (default 7):
#   first paint  from the launch (a time stamp the pane's shell writes just before it starts the
#                program) to the first non-blank cell in capture-pane, polled back to back;
#   page shown   from the key that leaves the opening screen (Esc on the intro, Enter twice on the
#                essay instructions) to the first page or the editor's buttons;
#   exit         from the quit key (F7; any key for the bare program) to the time stamp the
#                pane's shell writes when the program has returned.
# The anchor is perf/bare_ncurses (initscr, one line, refresh, wait for a key, endwin).
# Usage: perf/startup.sh [RUNS]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
runs=${1:-7}

# wait_painted WINDOW: until any non-blank cell shows.
wait_painted() {
    local deadline=$((SECONDS + 20))
    until screen_of "$1" | grep -q '[^[:space:]]'; do
        ((SECONDS < deadline)) || { echo "perf: window $1 never painted" >&2; exit 1; }
    done
}
ms() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", (b - a) / 1e6 }'; }

declare -a tov_paint tov_page tov_exit essay_paint essay_page essay_exit bare_paint bare_exit
for ((run = 1; run <= runs; run++)); do
    # tovzru95 on the sample application, an empty diskette in A:
    drive=$(fresh_drive)
    stamps=$scratch/tov$run
    start_window "tov$run" "date +%s%N > $stamps.start; cd $program_diskette && $tovzru95 --drive-a $drive --printer $scratch/printer; date +%s%N > $stamps.end; sleep 600"
    wait_painted "tov$run"
    painted=$(now_ns)
    tov_paint+=("$(ms "$(cat "$stamps.start")" "$painted")")
    pressed=$(now_ns)
    tmux_ send-keys -t "tov$run" Escape
    wait_for "tov$run" "PERSONAL DATA"
    tov_page+=("$(ms "$pressed" "$(now_ns)")")
    pressed=$(now_ns)
    tmux_ send-keys -t "tov$run" F7
    wait_file "$stamps.end"
    tov_exit+=("$(ms "$pressed" "$(cat "$stamps.end")")")
    tmux_ kill-session -t "tov$run"

    # zruessay, an empty diskette in A:
    drive=$(fresh_drive)
    stamps=$scratch/essay$run
    start_window "essay$run" "date +%s%N > $stamps.start; $zruessay --drive-a $drive --printer $scratch/printer; date +%s%N > $stamps.end; sleep 600"
    wait_painted "essay$run"
    painted=$(now_ns)
    essay_paint+=("$(ms "$(cat "$stamps.start")" "$painted")")
    wait_for "essay$run" "The essay is a required part"
    pressed=$(now_ns)
    tmux_ send-keys -t "essay$run" Enter
    wait_for "essay$run" "Transfer students"
    tmux_ send-keys -t "essay$run" Enter
    wait_for "essay$run" "F10 Save"
    essay_page+=("$(ms "$pressed" "$(now_ns)")")
    pressed=$(now_ns)
    tmux_ send-keys -t "essay$run" F7
    wait_file "$stamps.end"
    essay_exit+=("$(ms "$pressed" "$(cat "$stamps.end")")")
    tmux_ kill-session -t "essay$run"

    # the anchor
    stamps=$scratch/bare$run
    start_window "bare$run" "date +%s%N > $stamps.start; $bare; date +%s%N > $stamps.end; sleep 600"
    wait_painted "bare$run"
    painted=$(now_ns)
    bare_paint+=("$(ms "$(cat "$stamps.start")" "$painted")")
    pressed=$(now_ns)
    tmux_ send-keys -t "bare$run" q
    wait_file "$stamps.end"
    bare_exit+=("$(ms "$pressed" "$(cat "$stamps.end")")")
    tmux_ kill-session -t "bare$run"
done

echo "Start-up and exit in tmux 80 x 25, median of $runs runs (ms):"
printf '| %-22s | %12s | %12s | %12s |\n' "" tovzru95 zruessay bare_ncurses
printf '|%s|%s|%s|%s|\n' "------------------------" "--------------" "--------------" "--------------"
printf '| %-22s | %12s | %12s | %12s |\n' "launch to first paint" "$(median "${tov_paint[@]}")" "$(median "${essay_paint[@]}")" "$(median "${bare_paint[@]}")"
printf '| %-22s | %12s | %12s | %12s |\n' "opening key to page" "$(median "${tov_page[@]}")" "$(median "${essay_page[@]}")" "-"
printf '| %-22s | %12s | %12s | %12s |\n' "F7 to exit" "$(median "${tov_exit[@]}")" "$(median "${essay_exit[@]}")" "$(median "${bare_exit[@]}")"
