#!/usr/bin/env bash
# Starts tovzru95 on a copy of the sample application in tmux at 80 x 25, types two answers
# (the second one not committed with Enter), sends SIGHUP and checks that APP95.SAV on the
# data diskette holds both and that no APP95.ZRU was written. Then a second run saves with
# F10 and quits, which must not write APP95.SAV.
# Usage: run_hang_up.sh PATH_TO_TOVZRU95 SAMPLE_DATA_SET_DIR
set -u
program=$(realpath "$1")
sample=$(realpath "$2")
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 77; }
[[ -f $sample/INFO ]] || { echo "the sample application is not built: $sample"; exit 77; }

work=$(mktemp -d "${TMPDIR:-/tmp}/tov-e2e-storage-XXXXXX")
socket="tov-storage-$$-$RANDOM"
pane=e2e
e2e_name=hang-up
source "$(dirname "$0")/../e2e_lib.sh"
trap 'end_and_remove "$work"' EXIT

wait_for_file() { eventually "no file $1" test -f "$1"; }

cp -r "$sample" "$work/program"
mkdir -p "$work/drive-a"

start_program() {
    tmux_ new-session -d -s e2e -x 80 -y 25 \
        "cd '$work/program' && env -i PATH=/usr/bin:/bin HOME=/tmp TERM=tmux-256color LANG=C.UTF-8 '$program' --drive-a '$work/drive-a'; echo status=\$?; sleep 30"
    tmux_ set-option -s escape-time 0
    # Escape ends the intro pages at once; then page 1.
    wait_for "ZRU"
    tmux_ send-keys -t e2e Escape
    wait_for "PERSONAL DATA"
}

line_of() { sed -n "${2}p" "$1" | tr -d '\r'; }

# First run: one answer committed, one being typed, then the terminal goes away.
start_program
tmux_ send-keys -t e2e -l "123456789"
tmux_ send-keys -t e2e Enter
tmux_ send-keys -t e2e -l "PEREZ"
wait_for "PEREZ"
shell_pid=$(tmux_ display-message -p -t e2e '#{pane_pid}')
tovzru_pid=$(pgrep -P "$shell_pid" -f "$program" | head -1)
[[ -n $tovzru_pid ]] || fail "tovzru95 is not running"
kill -HUP "$tovzru_pid"
wait_for "status="

rescue="$work/drive-a/APP95.SAV"
wait_for_file "$rescue"
[[ $(wc -l < "$rescue") -eq 396 ]] || fail "APP95.SAV has $(wc -l < "$rescue") lines"
[[ $(line_of "$rescue" 1) == "123456789" ]] || fail "line 1 of APP95.SAV: '$(line_of "$rescue" 1)'"
[[ $(line_of "$rescue" 2) == "PEREZ" ]] || fail "line 2 of APP95.SAV: '$(line_of "$rescue" 2)'"
[[ ! -e $work/drive-a/APP95.ZRU ]] || fail "the hang-up wrote APP95.ZRU"
tmux_ kill-server 2>/dev/null

# Second run: the rescue file is no saved application; F10 saves, F7 quits without a rescue.
# It gets a server of its own: the one just killed may still be going away.
rm -f "$rescue"
socket="tov-storage-$$-$RANDOM-second"
start_program
tmux_ send-keys -t e2e -l "987654321"
tmux_ send-keys -t e2e Enter F10
sleep 0.3
tmux_ send-keys -t e2e y
wait_for_file "$work/drive-a/UNIV95.ZRU"
tmux_ send-keys -t e2e F7
sleep 0.3
tmux_ send-keys -t e2e n
wait_for "status=0"
[[ $(line_of "$work/drive-a/APP95.ZRU" 1) == "987654321" ]] || fail "F10 did not save the answer"
[[ ! -e $rescue ]] || fail "a normal quit wrote APP95.SAV"

echo "PASS: SIGHUP keeps typed answers in APP95.SAV; a saved and quit run writes none"
