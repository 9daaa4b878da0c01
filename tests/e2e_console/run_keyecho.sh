#!/usr/bin/env bash
# Runs keyecho in tmux at 80 x 25 and checks that keys arrive as DOS keys, that CP437 and
# colours show, and that the terminal is restored when the program ends.
# Usage: run_keyecho.sh PATH_TO_KEYECHO
set -u
keyecho=$1
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 77; }

socket="tov-keyecho-$$-$RANDOM"
pane=e2e
e2e_name=keyecho
source "$(dirname "$0")/../e2e_lib.sh"
trap 'tmux_ kill-server 2>/dev/null || true' EXIT

tmux_ new-session -d -s e2e -x 80 -y 25 "env -i PATH=/usr/bin:/bin HOME=/tmp TERM=tmux-256color LANG=C.UTF-8 PS1='$ ' bash --norc --noprofile"
tmux_ set-option -s escape-time 0
tmux_ set-option -g default-terminal tmux-256color
wait_for '$'

tmux_ send-keys -t e2e "$keyecho" Enter
wait_for READY

# Each key, and the DOS code keyecho must show for it.
keys=(F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 C-s C-q C-z C-c BSpace Escape M-x BTab Up C-Right)
codes=('0+59' '0+60' '0+61' '0+62' '0+63' '0+64' '0+65' '0+66' '0+67' '0+68' 19 17 26 3 8 27
       '0+45' '0+15' '0+72' '0+116')
for i in "${!keys[@]}"; do
    tmux_ send-keys -t e2e "${keys[$i]}"
    wait_for "[${codes[$i]}]"
done
tmux_ send-keys -t e2e -l 'é'
wait_for '[130]'

# The frame's CP437 bytes show as box drawing, in yellow on blue.
first_line=$(tmux_ capture-pane -p -t e2e | head -1)
[[ $first_line == "╔══╗ KEYECHO"* ]] || fail "box drawing: '$first_line'"
coloured=$(tmux_ capture-pane -p -e -t e2e | head -1)
[[ $coloured == *$'\e['*44* ]] || fail "no blue background in: $(printf %q "$coloured")"

# Too small a window shows a notice; the screen is back once it fits again.
tmux_ set-option -t e2e window-size manual
tmux_ resize-window -t e2e -x 60 -y 20
wait_for 'Please enlarge the terminal'
tmux_ resize-window -t e2e -x 80 -y 25
wait_for 'KEYECHO'

tmux_ send-keys -t e2e q
wait_for 'keyecho ended'

# Back on the shell's screen in the shell's modes.
if tmux_ capture-pane -p -t e2e | grep -qF KEYECHO; then fail "the program's screen is still shown"; fi
check_modes_restored() {
    tmux_ send-keys -t e2e 'clear; stty -a; echo :mo""des' Enter
    wait_for ':modes'
    local modes
    modes=$(tmux_ capture-pane -p -t e2e | tr -s ' \n;' '\n\n\n' | grep -xE -- '-?(icanon|echo|isig|ixon)' | tr '\n' ' ')
    for mode in icanon echo isig ixon; do
        [[ " $modes" == *" $mode "* ]] || fail "terminal mode $mode not restored: $modes"
    done
}
check_modes_restored

# Ended by SIGTERM, it restores the terminal all the same.
tmux_ send-keys -t e2e "clear; $keyecho; echo status=\$?" Enter
wait_for READY
shell=$(tmux_ display-message -p -t e2e '#{pane_pid}')
program=$(pgrep -P "$shell" -n)
[[ -n $program ]] || fail "keyecho is not running"
kill -TERM "$program"
wait_for 'status=143'
check_modes_restored

echo "PASS: keys, CP437, colour and restoration after q and after SIGTERM"
