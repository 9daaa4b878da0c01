#!/usr/bin/env bash
# CPU time, wake-ups and terminal bytes while each program waits for a key, all measured side by
# side over the same SECONDS (default 25), and the peak memory (VmHWM) of each process afterwards,
# beside dialog, whiptail and a bare curses program waiting on the same terminal.
# CPU is utime + stime from /proc/PID/stat (in clock ticks); wake-ups are the context switches
# of /proc/PID/status (voluntary and not) in that time; bytes are what pipe-pane saw.
# The idle screen needs a minute without a key first (Ctrl+O sets the shortest delay, 1 minute).
# Usage: perf/idle_cpu.sh [SECONDS]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
seconds=${1:-25}

start_tov() { start_window "$1" "cd $program_diskette && exec $tovzru95 --drive-a $(fresh_drive) --printer $scratch/printer"; }

start_tov screensaver
start_tov page
start_tov directory
start_tov intro
start_window essay "exec $zruessay --drive-a $(fresh_drive) --printer $scratch/printer"
start_window bare "exec $bare"
start_window dialog "exec dialog --inputbox waiting 10 60"
start_window whiptail "exec whiptail --inputbox waiting 10 60"

for window in screensaver page directory; do
    wait_for "$window" "hit any key"
    tmux_ send-keys -t "$window" Escape
    wait_for "$window" "PERSONAL DATA"
done
tmux_ send-keys -t screensaver C-o
wait_for screensaver "MINUTES BEFORE THE SCREEN SAVER"
tmux_ send-keys -t screensaver -l 1
tmux_ send-keys -t screensaver Enter
tmux_ send-keys -t directory F3
wait_for directory "Home address and telephone"
wait_for intro "hit any key"
wait_for essay "The essay is a required part"
tmux_ send-keys -t essay Enter
wait_for essay "Transfer students"
tmux_ send-keys -t essay Enter
wait_for essay "F10 Save"
wait_for bare "BARE NCURSES READY"
wait_for dialog "waiting"
wait_for whiptail "waiting"
echo "waiting a minute for the idle screen..." >&2
wait_for screensaver "TOV" 90
sleep 1

windows=(page screensaver directory intro essay dialog whiptail bare)
labels=("tovzru95 on page 1" "tovzru95 idle screen" "tovzru95 page directory (F3)"
        "tovzru95 intro prompt" "zruessay editor" "dialog --inputbox" "whiptail --inputbox"
        "bare_ncurses (getch)")
switches() { awk '/ctxt_switches/ { n += $2 } END { print n }' "/proc/$1/status"; }
declare -A pid before woken
for window in "${windows[@]}"; do
    pid[$window]=$(program_pid "$window")
    : > "$scratch/$window.idle"
    tmux_ pipe-pane -o -t "$window" "cat >> $scratch/$window.idle"
done
sleep 0.2
for window in "${windows[@]}"; do
    before[$window]=$(cpu_ticks "${pid[$window]}")
    woken[$window]=$(switches "${pid[$window]}")
done
sleep "$seconds"
hertz=$(getconf CLK_TCK)
echo "Idle, $seconds s side by side (tmux 80 x 25; CPU = utime + stime, $hertz ticks a second):"
printf '| %-30s | %9s | %9s | %11s | %13s | %13s |\n' "waiting in" "CPU ticks" "wake-ups/s" "% of a core" "bytes to tty" "peak memory"
printf '|%s|%s|%s|%s|%s|%s|\n' "--------------------------------" "-----------" "-----------" "-------------" "---------------" "---------------"
for i in "${!windows[@]}"; do
    window=${windows[$i]}
    ticks=$(($(cpu_ticks "${pid[$window]}") - before[$window]))
    wakes=$(($(switches "${pid[$window]}") - woken[$window]))
    tmux_ pipe-pane -t "$window"
    awk -v t="$ticks" -v w="$wakes" -v hz="$hertz" -v s="$seconds" -v label="${labels[$i]}" \
        -v bytes="$(bytes_of "$scratch/$window.idle")" -v kib="$(peak_kib "${pid[$window]}")" \
        'BEGIN { printf "| %-30s | %9d | %9.2f | %10.2f%% | %13d | %9.1f MiB |\n", label, t, w / s, 100 * t / hz / s, bytes, kib / 1024 }'
done
