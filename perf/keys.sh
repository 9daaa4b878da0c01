#!/usr/bin/env bash
# CPU per key in a real terminal (tmux at 80 x 25), each program beside dialog and whiptail on the
# same terminal at the same time:
#   typed key   a character and the Backspace that takes it back, KEYS of them (default 1000);
#   list key    Down and Up in a list (tovzru95's page directory, F3; a dialog/whiptail menu);
#   essay key   the same typing at the top of an essay of 1 KB, 100 KB and 1 MB (zruessay; dialog's
#               editbox over a file of the same size);
#   paste       1 KB, 100 KB and 1 MB pasted into an empty essay (tmux paste-buffer), PASTES times
#               each (default 3): the time until the program is done and the bytes it sent to the
#               terminal, fewest to most, beside the bytes of the final screen drawn whole (its
#               characters and colours as tmux capture-pane -e gives them).
# "burst" sends all the keys at once (as a paste or a fast typist does); "paced" sends one key every
# 10 ms, so that every key is handled and drawn on its own. CPU is the process's time on a CPU
# (/proc/PID/schedstat, in ns) over the keys, divided by their number.
# Usage: perf/keys.sh [KEYS [PASTES]]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
keys=${1:-1000}
pastes=${2:-3}
paced_keys=200

for tool in dialog whiptail; do
    command -v $tool >/dev/null || { echo "perf: $tool is not installed (apt-get install $tool)" >&2; exit 2; }
done

cpu_ns() { awk '{print $1}' "/proc/$1/schedstat"; }

# settle PID: waits until the process has used no CPU for 300 ms; prints the time (ns) of its
# last CPU use.
settle_cpu() {
    local pid=$1 last now stamp deadline=$((SECONDS + 120))
    last=$(cpu_ns "$pid")
    stamp=$(now_ns)
    while ((SECONDS < deadline)); do
        sleep 0.01
        now=$(cpu_ns "$pid")
        if [[ $now != "$last" ]]; then
            last=$now
            stamp=$(now_ns)
        elif (($(now_ns) - stamp > 300000000)); then
            break
        fi
    done
    echo "$stamp"
}

# The keys of one typing burst: KEY and BSpace, COUNT keys in all.
pairs() {
    local key=$1 count=$2 i
    for ((i = 0; i < count / 2; i++)); do printf '%s\nBSpace\n' "$key"; done
}

# per_key MODE KEY-LIST-FILE WINDOW...: CPU µs per key of each window's program, one figure
# per window. A burst goes to one window after the other; paced keys go to every window in turn,
# so that all of them meet the same load of the machine.
per_key() {
    local mode=$1 list=$2 window key
    shift 2
    local -a pids=() before=()
    for window in "$@"; do pids+=("$(program_pid "$window")"); done
    for i in "${!pids[@]}"; do settle_cpu "${pids[$i]}" >/dev/null; before+=("$(cpu_ns "${pids[$i]}")"); done
    if [[ $mode == burst ]]; then
        for window in "$@"; do
            xargs -d '\n' -a "$list" tmux -u -L "$socket" -f /dev/null send-keys -t "$window"
        done
    else
        while read -r key; do
            for window in "$@"; do tmux_ send-keys -t "$window" "$key"; done
            sleep 0.01
        done < "$list"
    fi
    local count
    count=$(wc -l < "$list")
    for i in "${!pids[@]}"; do
        settle_cpu "${pids[$i]}" >/dev/null
        awk -v b="${before[$i]}" -v a="$(cpu_ns "${pids[$i]}")" -v n="$count" 'BEGIN { printf "%.1f ", (a - b) / n / 1000 }'
    done
}

row() { printf '| %-46s | %12s | %12s | %12s | %14s |\n' "$@"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }

# Essays of a given size: lines of words, CR LF, as the editor writes them.
make_essay() {
    awk -v size="$2" 'BEGIN { line = "the applicant writes about the reasons for the choice of a study"; n = 0
        while (n < size) { printf "%s\r\n", line; n += length(line) + 2 } }' > "$1"
}

start_dialog_inputbox() { start_window "$1" "exec $2 --inputbox typing 10 60"; }

pairs 1 "$keys" > "$scratch/typed.burst"
pairs 1 "$paced_keys" > "$scratch/typed.paced"
for ((i = 0; i < keys / 2; i++)); do printf 'Down\nUp\n'; done > "$scratch/list.burst"
for ((i = 0; i < paced_keys / 2; i++)); do printf 'Down\nUp\n'; done > "$scratch/list.paced"

# --- typed keys and list keys -----------------------------------------------------------------
start_window tov "cd $program_diskette && exec $tovzru95 --drive-a $(fresh_drive) --printer $scratch/printer"
start_window tovlist "cd $program_diskette && exec $tovzru95 --drive-a $(fresh_drive) --printer $scratch/printer"
start_dialog_inputbox dialog dialog
start_dialog_inputbox whiptail whiptail
menu_items=()
for ((i = 1; i <= 60; i++)); do menu_items+=("$i" "entry-$i"); done
start_window dialogmenu "exec dialog --menu list 20 60 12 ${menu_items[*]}"
start_window whiptailmenu "exec whiptail --menu list 20 60 12 ${menu_items[*]}"
for window in tov tovlist; do
    wait_for "$window" "hit any key"
    tmux_ send-keys -t "$window" Escape
    wait_for "$window" "PERSONAL DATA"
done
tmux_ send-keys -t tovlist F3
wait_for tovlist "Home address and telephone"
wait_for dialogmenu "entry-1"
wait_for whiptailmenu "entry-1"
sleep 0.5

echo "CPU per key in tmux 80 x 25 (µs of CPU per key; $keys keys a burst, $paced_keys keys paced at 10 ms):"
row "key" "tovzru95" "dialog" "whiptail" "tovzru95/dialog"
row "----------------------------------------------" "------------" "------------" "------------" "--------------"
for mode in burst paced; do
    read -r t d w <<< "$(per_key $mode "$scratch/typed.$mode" tov dialog whiptail)"
    row "typed key (character, Backspace), $mode" "$t" "$d" "$w" "$(ratio "$t" "$d")"
done
for mode in burst paced; do
    read -r t d w <<< "$(per_key $mode "$scratch/list.$mode" tovlist dialogmenu whiptailmenu)"
    row "list key (Down, Up), $mode" "$t" "$d" "$w" "$(ratio "$t" "$d")"
done
for window in tov tovlist dialog whiptail dialogmenu whiptailmenu; do tmux_ kill-session -t "$window"; done

# --- the essay ----------------------------------------------------------------------------------
# start_essay WINDOW ESSAY-FILE: zruessay with the essay on its diskette, past the instructions,
# the essay's first line in the edit box.
start_essay() {
    local drive
    drive=$(fresh_drive)
    [[ -n $2 ]] && cp "$2" "$drive/essay.zru"
    start_window "$1" "exec $zruessay --drive-a $drive --printer $scratch/printer"
    wait_for "$1" "The essay is a required part"
    tmux_ send-keys -t "$1" Enter
    wait_for "$1" "Transfer students"
    tmux_ send-keys -t "$1" Enter
    wait_for "$1" "F10 Save" 60
    [[ -z $2 ]] || wait_for "$1" "$(head -c 40 "$2")" 60
}

echo
echo "CPU per key at the top of an essay (µs; $keys keys a burst, $paced_keys paced):"
printf '| %-46s | %12s | %12s | %14s |\n' "essay" "zruessay" "dialog" "zruessay/dialog"
printf '|%s|%s|%s|%s|\n' "------------------------------------------------" "--------------" "--------------" "----------------"
for size in 1000 100000 1000000; do
    make_essay "$scratch/essay-$size.zru" "$size"
    tr -d '\r' < "$scratch/essay-$size.zru" > "$scratch/essay-$size.txt"
    start_essay essay "$scratch/essay-$size.zru"
    start_window dialogedit "exec dialog --editbox $scratch/essay-$size.txt 22 76"
    wait_for dialogedit "the applicant writes" 120
    sleep 0.5
    for mode in burst paced; do
        read -r z d <<< "$(per_key $mode "$scratch/typed.$mode" essay dialogedit)"
        printf '| %-46s | %12s | %12s | %14s |\n' "$((size / 1000)) KB essay, $mode" "$z" "$d" "$(ratio "$z" "$d")"
    done
    tmux_ kill-session -t essay
    tmux_ kill-session -t dialogedit
done

# --- paste --------------------------------------------------------------------------------------
# paste_into WINDOW FILE: seconds from the paste to the program's last CPU use, and the bytes it
# sent to the terminal.
paste_into() {
    local window=$1 file=$2 pid start end log=$scratch/paste.bytes
    pid=$(program_pid "$window")
    settle_cpu "$pid" >/dev/null
    : > "$log"
    tmux_ pipe-pane -o -t "$window" "cat >> $log"
    sleep 0.2
    tmux_ load-buffer -b paste "$file"
    start=$(now_ns)
    tmux_ paste-buffer -b paste -t "$window"
    end=$(settle_cpu "$pid")
    tmux_ pipe-pane -t "$window"
    awk -v s="$start" -v e="$end" -v b="$(bytes_of "$log")" 'BEGIN { t = (e - s) / 1e9; if (t < 0) t = 0; printf "%.2f %d", t, b }'
}
# The bytes of the window's screen drawn whole: its characters and their colours.
screen_bytes() { tmux_ capture-pane -p -e -t "$1" | wc -c; }
spread() { printf '%s\n' "$@" | sort -n | awk 'NR == 1 { low = $1 } { high = $1 } END { print (low == high) ? low : low "-" high }'; }

echo
echo "Paste into an empty essay (tmux paste-buffer, $pastes times each; seconds until the program is done, bytes"
echo "to the terminal, fewest to most; the final screen drawn whole, in bytes):"
printf '| %-8s | %12s | %14s | %12s | %30s |\n' "pasted" "zruessay s" "zruessay bytes" "final screen" "dialog --editbox"
printf '|%s|%s|%s|%s|%s|\n' "----------" "--------------" "----------------" "--------------" "--------------------------------"
: > "$scratch/empty.txt"
for size in 1000 100000 1000000; do
    seconds=() bytes=()
    for ((run = 0; run < pastes; run++)); do
        start_essay essay ""
        sleep 0.5
        read -r t b <<< "$(paste_into essay "$scratch/essay-$size.txt")"
        seconds+=("$t") bytes+=("$b")
        final=$(screen_bytes essay)
        tmux_ kill-session -t essay
    done
    start_window dialogedit "exec dialog --editbox $scratch/empty.txt 22 76"
    sleep 1
    read -r t b <<< "$(paste_into dialogedit "$scratch/essay-$size.txt")"
    tmux_ kill-session -t dialogedit
    printf '| %-8s | %12s | %14s | %12s | %30s |\n' "$((size / 1000)) KB" "$(spread "${seconds[@]}")" \
        "$(spread "${bytes[@]}")" "$final" "$t s, $b bytes"
done
