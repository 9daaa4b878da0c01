#!/usr/bin/env bash
# Peak memory (VmHWM of /proc/PID/status) of each program waiting in a state, beside dialog,
# whiptail and a bare curses program waiting on the same terminal, and where the resident pages
# of tovzru95 and zruessay lie: the Rss of /proc/PID/smaps summed per mapped file (a library's
# code and data together; the heap, the stack and anonymous maps by their names).
# OTHER-BUILD, if given, is another build tree (or a folder holding tovzru95, zruessay and
# bare_ncurses beside the apps/ folder), e.g. a copy from before a change: its programs are
# measured in the same run, in a column of their own.
# Usage: perf/memory.sh [OTHER-BUILD]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
other=${1:+$(cd "$1" && pwd)}

for tool in dialog whiptail; do
    command -v $tool >/dev/null || { echo "perf: $tool is not installed (apt-get install $tool)" >&2; exit 2; }
done

# A short essay with a word the dictionary does not know, so that spelling is checked on screen.
printf 'Teh applicant writes about the reasons for the choice of a study.\r\n%.0s' {1..16} > "$scratch/essay.zru"

# start_states SUFFIX BUILD: the programs of BUILD in every state, in windows named STATE-SUFFIX.
start_states() {
    local tov=$2/tovzru95 essay=$2/zruessay drive
    for state in page pdf; do
        start_window "$state-$1" "cd $program_diskette && exec $tov --drive-a $(fresh_drive) --printer $scratch/$state-$1.pdf"
    done
    start_window "essay-$1" "exec $essay --drive-a $(fresh_drive) --printer $scratch/essay-$1.prn"
    drive=$(fresh_drive)
    cp "$scratch/essay.zru" "$drive/essay.zru"
    start_window "text-$1" "exec $essay --drive-a $drive --printer $scratch/text-$1.prn"
}

# reach_states SUFFIX: page 1; page 1 after printing the whole application to a PDF (F4, 5 for
# "All of the above", one copy); the essay editor past its instructions, empty and with the essay.
reach_states() {
    local window
    for window in "page-$1" "pdf-$1"; do
        wait_for "$window" "hit any key"
        tmux_ send-keys -t "$window" Escape
        wait_for "$window" "PERSONAL DATA"
    done
    tmux_ send-keys -t "pdf-$1" F4
    wait_for "pdf-$1" "TYPE DESIRED NUMBER"
    tmux_ send-keys -t "pdf-$1" 5
    wait_for "pdf-$1" "QUANTITY"
    tmux_ send-keys -t "pdf-$1" 1
    wait_for "pdf-$1" "MAKE SURE YOUR PRINTER IS READY"
    tmux_ send-keys -t "pdf-$1" Enter
    wait_file "$scratch/pdf-$1.pdf" 60
    wait_for "pdf-$1" "TYPE DESIRED NUMBER"
    tmux_ send-keys -t "pdf-$1" Escape
    wait_for "pdf-$1" "PERSONAL DATA"
    for window in "essay-$1" "text-$1"; do
        wait_for "$window" "The essay is a required part"
        tmux_ send-keys -t "$window" Enter
        wait_for "$window" "Transfer students"
        tmux_ send-keys -t "$window" Enter
        wait_for "$window" "F10 Save" 60
    done
    wait_for "text-$1" "Teh applicant"
}

start_states now "$build"
[[ -z $other ]] || start_states other "$other"
start_window bare "exec $bare"
start_window dialog "exec dialog --inputbox waiting 10 60"
start_window whiptail "exec whiptail --inputbox waiting 10 60"
reach_states now
[[ -z $other ]] || reach_states other
wait_for bare "BARE NCURSES READY"
wait_for dialog "waiting"
wait_for whiptail "waiting"
sleep 1

mib() { awk -v kib="$(peak_kib "$(program_pid "$1")")" 'BEGIN { printf "%.1f MiB", kib / 1024 }'; }
row() { printf '| %-44s | %12s | %12s |\n' "$@"; }

echo "Peak memory (VmHWM), tmux 80 x 25:"
row "program, waiting in" "$build" "${other:--}"
row "--------------------------------------------" "------------" "------------"
states=(page pdf essay text)
labels=("tovzru95 on page 1" "tovzru95 on page 1, after a PDF print job"
        "zruessay past its instructions, no essay" "zruessay showing a 1 KB essay (spelling)")
for i in "${!states[@]}"; do
    row "${labels[$i]}" "$(mib "${states[$i]}-now")" "$([[ -z $other ]] && echo - || mib "${states[$i]}-other")"
done
row "dialog --inputbox" "$(mib dialog)" ""
row "whiptail --inputbox" "$(mib whiptail)" ""
row "bare_ncurses (getch)" "$(mib bare)" ""

# resident WINDOW: KiB of resident pages per mapped file, largest first, and the sum.
resident() {
    awk '/^[0-9a-f]+-[0-9a-f]+ / { name = NF >= 6 ? $6 : "[anonymous]"; sub(/.*\//, "", name); next }
         /^Rss:/ { rss[name] += $2; total += $2 }
         END { for (name in rss) if (rss[name] > 0) printf "%6d KiB  %s\n", rss[name], name
               printf "%6d KiB  (all)\n", total }' "/proc/$(program_pid "$1")/smaps" | sort -rn
}
for window in page-now dialog essay-now text-now; do
    echo
    echo "Resident pages of $window (Rss from smaps, per mapping):"
    resident "$window"
done
