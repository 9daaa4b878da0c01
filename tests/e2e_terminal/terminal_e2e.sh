#!/usr/bin/env bash
# Both programs on the terminals users start them in: a shell in a private tmux server, with
# scroll-back, started the way a user starts them.
#   terminal_e2e.sh SCENARIO TOVZRU95 ZRUESSAY PROGRAM-DISKETTE
# SCENARIO: resize      the window grows while a program runs; after it the shell's screen and
#                       scroll-back hold nothing of the program's (TERM tmux-256color and screen)
#           monochrome  MONO and NO_COLOR: the highlighted line of a list and the lit button of
#                       a question look different from the others
#           too-small   keys typed under the "enlarge" notice do nothing
#           no-term     no TERM, an unknown one, no terminal on input or output, no INFO: one
#                       line that names the problem, exit status 1
set -euo pipefail

scenario=$1
tovzru95=$(realpath "$2")
zruessay=$(realpath "$3")
sample=$(realpath "$4")
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 77; }
[[ -f $sample/INFO ]] || { echo "the sample application is not built: $sample"; exit 77; }

socket="tov-terminal-$$-$RANDOM"
pane=shell
e2e_name=$scenario
source "$(dirname "$0")/../e2e_lib.sh"
scratch_work tov-e2e-terminal

cp -r "$sample" "$work/program"
mkdir -p "$work/a" "$work/empty"
# Short commands, so that no command line wraps into a second line of the scroll-back.
printf '#!/bin/sh\ncd "%s/program" && exec "%s" --drive-a "%s/a" "$@"\n' "$work" "$tovzru95" "$work" > "$work/app"
printf '#!/bin/sh\nexec "%s" --drive-a "%s/a" "$@"\n' "$zruessay" "$work" > "$work/essay"
chmod +x "$work/app" "$work/essay"

coloured_screen() { tmux_ capture-pane -p -e -t "$pane"; }
# Everything the pane holds: the scroll-back and the screen.
everything() { tmux_ capture-pane -p -S - -t "$pane"; }
row_has() { screen | sed -n "${1}p" | grep -qF -- "$2"; }
# starts_a_run TEXT: TEXT begins with a change of attributes, so it looks different from what
# stands just before it on its line.
# (The screen is read whole first: a grep -q that stops early would break the pipe.)
starts_a_run() { grep -qE $'\e\\[[0-9;]*m'"$1" <<<"$(coloured_screen)"; }

# shell [TERM] [ENVIRONMENT...]: a fresh server with a bare shell at 80 x 25 in the work folder.
starts=0
shell() {
    local type=${1:-tmux-256color}
    shift || true
    end_tmux
    starts=$((starts + 1))
    socket="tov-terminal-$$-$RANDOM-$starts"
    tmux_ start-server \; set -g escape-time 0 \; set -g default-terminal "$type" \; \
        set -g history-limit 2000 \; new-session -d -s "$pane" -x 80 -y 25 \
        "cd '$work' && env -i PATH=/usr/bin:/bin HOME=/tmp TERM=$type LANG=C.UTF-8 $* PS1='$ ' bash --norc --noprofile"
    tmux_ set-option -t "$pane" window-size manual
    eventually "the shell's prompt" shows '$'
}
run() { text "$1"; keys Enter; }
resize() { tmux_ resize-window -t "$pane" -x "$1" -y "$2"; }

# The application on page 1, and the essay editor past its instructions.
start_application() {
    run "clear; echo before the program; ./app $*; echo status=\$?"
    eventually "the intro" shows "ZRU UNIVERSITY"
    keys Escape
    eventually "page 1" shows "PERSONAL DATA"
}
start_essay() {
    run "clear; echo before the program; ./essay; echo status=\$?"
    eventually "the instructions" shows "The essay is a required part of your application."
    keys Enter
    eventually "page 2 of the instructions" shows "Transfer students"
    keys Enter
    eventually "the editor" shows "F10 Save"
}

# After the program: the screen and the scroll-back hold the shell's lines and nothing else.
only_the_shell_is_left() {
    eventually "the program ends" shows "status=0"
    local left
    left=$(everything | grep -v '^ *$' | grep -vxF -e "before the program" -e "status=0" -e '$' | grep -v '^\$ ' || true)
    [[ -z $left ]] || fail "left over from the program:"$'\n'"$left"
}

case $scenario in
resize)
    for type in tmux-256color screen; do
        e2e_name="resize ($type)"
        shell "$type"
        start_application
        resize 120 40
        eventually "the drive status line on row 26" row_has 26 "A: $work/a"
        keys F7
        only_the_shell_is_left

        shell "$type"
        start_essay
        resize 120 40
        eventually "the drive status line on row 26" row_has 26 "A: $work/a"
        keys F7
        only_the_shell_is_left
    done
    echo "ok: $scenario"
    ;;
monochrome)
    # The page directory (F3): its first line is lit, then Down lights the second.
    for how in "MONO word" "NO_COLOR"; do
        e2e_name="monochrome ($how)"
        if [[ $how == NO_COLOR ]]; then shell tmux-256color NO_COLOR=1; start_application; else shell; start_application MONO; fi
        keys F3
        eventually "the page directory" shows "1 ...... Name, birth date"
        eventually "page 1 highlighted" starts_a_run "  1 \.\.\.\.\.\. Name"
        starts_a_run "  2 \.\.\.\.\.\. Home" && fail "page 2 lit with page 1"
        keys Down
        eventually "page 2 highlighted" starts_a_run "  2 \.\.\.\.\.\. Home"
        starts_a_run "  1 \.\.\.\.\.\. Name" && fail "page 1 still lit after Down"
        keys Escape
        keys F7
        eventually "the program ends" shows "status=0"
    done

    # The essay's question: the lit button moves with Tab.
    e2e_name="monochrome (essay)"
    shell tmux-256color NO_COLOR=1
    start_essay
    text "abc"
    eventually "typing" shows "abc"
    keys F7
    eventually "the question" shows "Save changes to essay.zru?"
    eventually "Yes lit" starts_a_run "< Yes >"
    starts_a_run "< No >" && fail "No lit with Yes"
    keys Tab
    eventually "No lit" starts_a_run "< No >"
    starts_a_run "< Yes >" && fail "Yes still lit after Tab"
    echo "ok: $scenario"
    ;;
too-small)
    shell
    start_application
    resize 60 20
    eventually "the notice" shows "Please enlarge the terminal"
    text "abc"
    keys F7 F10 Enter
    sleep 0.5   # what the program would do with the keys, it would have done by now
    resize 80 25
    eventually "page 1 again" shows "PERSONAL DATA"
    shows "SOCIAL SECURITY NUMBER [           ]" || fail "the keys under the notice reached the field"
    hides "status=" || fail "the keys under the notice ended the program"
    [[ ! -e $work/a/APP95.ZRU ]] || fail "the keys under the notice saved the application"
    text "1"
    eventually "typing works again" shows "SOCIAL SECURITY NUMBER [1"
    echo "ok: $scenario"
    ;;
no-term)
    # expect COMMAND-LINE MESSAGE: the command's one line of output, then status 1.
    expect() {
        run "clear; $1; echo status=\${PIPESTATUS[0]}"
        eventually "'$2' for: $1" shows "$2"
        eventually "status 1 for: $1" shows "status=1"
        [[ $(screen | grep -v "^ *$" | wc -l) -eq 3 ]] || fail "more than one line for: $1"
    }
    shell
    for program in app essay; do
        name=$([[ $program == app ]] && echo tovzru95 || echo zruessay)
        expect "env -u TERM ./$program" "$name: TERM is not set"
        expect "TERM=xyz ./$program" "$name: unknown terminal type 'xyz'"
        expect "./$program < /dev/null" "$name: standard input is not a terminal"
        expect "./$program | cat" "$name: standard output is not a terminal"
    done
    run "clear; cd empty && '$tovzru95'; echo status=\$?"
    eventually "the folder named" shows "tovzru95: no INFO file in $work/empty"
    eventually "how to start it on the sample" shows "make run"
    eventually "status 1" shows "status=1"
    echo "ok: $scenario"
    ;;
*)
    fail "no scenario $scenario"
    ;;
esac
