#!/usr/bin/env bash
# Idle cost of a program on the terminal backend: starts it in tmux at 80 x 25, lets it wait
# for a key for SECONDS (default 10) and reports the CPU time it used (utime + stime).
# Usage: measure_idle_cpu.sh PROGRAM [SECONDS]
set -eu
program=$1
seconds=${2:-10}
socket="tov-idle-$$-$RANDOM"
source "$(dirname "$0")/../tmux.sh"
trap 'tmux_ kill-server 2>/dev/null || true' EXIT

tmux_ new-session -d -s idle -x 80 -y 25 "env TERM=tmux-256color LANG=C.UTF-8 $program"
sleep 1   # start-up is not idling
pid=$(tmux_ display-message -p -t idle '#{pane_pid}')
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
before=$(ticks)
sleep "$seconds"
after=$(ticks)
hertz=$(getconf CLK_TCK)
awk -v t=$((after - before)) -v hz="$hertz" -v s="$seconds" \
    'BEGIN { printf "idle CPU: %.2f s in %d s = %.2f%% of one core\n", t / hz, s, 100 * t / hz / s }'
