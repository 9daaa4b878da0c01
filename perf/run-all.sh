#!/usr/bin/env bash
# Every performance figure of the README in one run, side by side with its anchor: start-up and
# exit, bytes sent to the terminal, idle CPU, wake-ups and peak memory (against dialog, whiptail
# and perf/bare_ncurses on the same tmux), CPU per key and paste time (against dialog and
# whiptail), and the engine benchmarks of bench/. Reports only; nothing here passes or fails.
# Usage: perf/run-all.sh [IDLE-SECONDS]   (build first: cmake --build --preset default)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export build=${build:-$here/../build}
idle_seconds=${1:-30}

echo "# Performance run $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "host: $(nproc) CPUs, $(awk -F': ' '/model name/ {print $2; exit}' /proc/cpuinfo); load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "terminal: $(tmux -V), 80 x 25, TERM=tmux-256color"
echo
bash "$here/startup.sh" 7
echo
bash "$here/terminal_bytes.sh"
echo
bash "$here/idle_cpu.sh" "$idle_seconds"
echo
bash "$here/memory.sh"
echo
bash "$here/keys.sh"
echo
bash "$here/benchmarks.sh"
