#!/usr/bin/env bash
# Runs zruessay in a private tmux server of 80 x 25 and checks the screen and the files.
#   essay_e2e.sh session|marking|undo|words|spelling|paste PATH-TO-ZRUESSAY
set -euo pipefail

scenario=$1
program=$2
work=$(mktemp -d)
socket="essay-e2e-$$-$RANDOM"
pane=essay
e2e_name=$scenario
source "$(dirname "$0")/../e2e_lib.sh"
trap 'end_and_remove "$work"' EXIT

file_is() { [[ -f "$1" ]] && [[ "$(od -An -c "$1")" == "$(printf '%b' "$2" | od -An -c)" ]]; }
gone() { ! tmux_ has-session -t essay 2>/dev/null; }

mkdir -p "$work/a"
tmux_ start-server \; set -g escape-time 0 \; \
    new-session -d -s essay -x 80 -y 25 "exec '$program' --drive-a '$work/a' --printer '$work/printer'"

# The instructions show at start; two keys close them.
eventually "the instructions at start" shows "The essay is a required part of your application."
keys Enter
eventually "page 2 of the instructions" shows "3.  Transfer students:  Please explain why you are"
keys Enter
eventually "the instructions close" hides "Helpful Hints"
eventually "the buttons" shows "F10 Save"

if [[ $scenario == marking ]]; then
    # Shift+arrows mark, Ctrl+X cuts, Ctrl+V pastes.
    text "Hello world"
    eventually "typing" shows "Hello world"
    keys S-Left S-Left S-Left S-Left S-Left C-x
    eventually "the cut" hides "Hello world"
    keys Home C-v
    eventually "the paste" shows "worldHello"
    exit 0
fi

if [[ $scenario == undo ]]; then
    # Ctrl+Z takes back a word, Ctrl+Y makes it again; a cut paragraph comes back in its place.
    text "First paragraph."
    keys Enter
    text "Second one."
    keys Enter
    text "Third"
    eventually "typing" shows "Third"
    keys C-z
    eventually "undo of the last word" hides "Third"
    keys C-y
    eventually "redo" shows "Third"
    keys Up Home S-Down C-x
    eventually "the cut paragraph" hides "Second one."
    keys C-z
    eventually "the paragraph back" shows "Second one."
    keys Up
    eventually "back in its place" shows "First paragraph."
    [[ "$(tmux_ capture-pane -p -t essay | grep -n -e 'First paragraph.' -e 'Second one.' -e 'Third' | cut -d: -f1 | tr '\n' ' ')" =~ ^([0-9]+)\ ([0-9]+)\ ([0-9]+)\ $ ]] &&
        (( BASH_REMATCH[2] == BASH_REMATCH[1] + 1 && BASH_REMATCH[3] == BASH_REMATCH[2] + 1 )) ||
        fail "the three paragraphs in their order"
    echo "ok: $scenario"
    exit 0
fi

if [[ $scenario == spelling ]]; then
    # "Teh" shows in a colour of its own; F8 and Enter take the first suggestion; Ctrl+Z and
    # Ctrl+Y go back and forth; A keeps a word in essay.dic beside essay.zru.
    text "Teh quick fox"
    eventually "typing" shows "Teh quick fox"
    colour_before() { tmux_ capture-pane -p -e -t essay | grep -a "quick fox" | grep -ao $'\e\[[0-9;]*m'"$1" | tail -1; }
    [[ -n "$(colour_before Teh)" && "$(colour_before Teh)" != "$(colour_before ' quick')" ]] ||
        fail "Teh looks different from quick"
    keys C-Home F8
    eventually "the suggestions" shows "Not in the dictionary: Teh"
    keys Enter
    eventually "the first suggestion" shows "The quick fox"
    keys C-z
    eventually "undo" shows "Teh quick fox"
    keys C-y
    eventually "redo" shows "The quick fox"
    keys C-End
    text " Zrufield"
    keys F10
    eventually "saved" file_is "$work/a/essay.zru" 'The quick fox Zrufield\r\n'
    keys C-Home F8
    eventually "the next unknown word" shows "Not in the dictionary: Zrufield"
    keys a
    eventually "essay.dic" file_is "$work/a/essay.dic" 'Zrufield\r\n'
    echo "ok: $scenario"
    exit 0
fi

if [[ $scenario == words ]]; then
    # Ctrl+Left and Ctrl+Right by word, Ctrl+Del deletes one, Shift+Ctrl marks, Ctrl+Home and Ctrl+End.
    text "alpha beta gamma"
    eventually "typing" shows "alpha beta gamma"
    keys C-Left C-Left C-DC
    eventually "Ctrl+Del took a word" shows "alpha gamma"
    keys C-Home
    text ">"
    eventually "Ctrl+Home" shows ">alpha gamma"
    keys C-End
    text "<"
    eventually "Ctrl+End" shows ">alpha gamma<"
    keys C-Home S-C-Right C-x
    eventually "Shift+Ctrl+Right marked a word, Ctrl+X cut it" hides "alpha"
    shows "gamma<" || fail "the word after the cut one"
    echo "ok: $scenario"
    exit 0
fi

if [[ $scenario == paste ]]; then
    # A long paste comes in faster than the editor shows it: the screen still ends exact, with
    # the last line pasted, the cursor after it and every word counted.
    for ((i = 1; i <= 2000; i++)); do echo "pasted line $i of many"; done | head -c -1 > "$work/pasted"
    tmux_ load-buffer -b pasted "$work/pasted"
    tmux_ paste-buffer -b pasted -t essay
    eventually "the word count of the paste" shows "10000 words"
    shows "pasted line 2000 of many" || fail "the last line pasted"
    cursor=$(tmux_ display-message -p -t essay "#{cursor_y} #{cursor_x}")
    [[ $cursor == "22 28" ]] || fail "the cursor after the paste, not at $cursor"
    echo "ok: $scenario"
    exit 0
fi

# Typing, then F10 saves essay.zru on drive A.
text "Dear committee,"
keys Enter
text "my essay."
eventually "typing" shows "my essay."
eventually "the word count" shows "4 words"
keys F10
eventually "essay.zru saved" file_is "$work/a/essay.zru" 'Dear committee,\r\nmy essay.\r\n'

# A change, then F9: the question, No, and the saved essay comes back unchanged.
text " More"
eventually "the change" shows "my essay. More"
keys F9
eventually "the open question" shows "You have made changes, Return to Edit?"
keys n
eventually "the essay reopened" hides "my essay. More"
shows "my essay." || fail "the reopened essay"
keys F10
eventually "the same file again" file_is "$work/a/essay.zru" 'Dear committee,\r\nmy essay.\r\n'

# F4 prints it.
keys F4
eventually "the print" file_is "$work/printer" 'Dear committee,\r\nmy essay.\r\n\f'

# F7 with unsaved changes asks to save once; No ends the editor at once, saving nothing.
text "!"
keys F7
eventually "the save question" shows "Save changes to essay.zru?"
keys n
eventually "the program ends" gone
file_is "$work/a/essay.zru" 'Dear committee,\r\nmy essay.\r\n' || fail "essay.zru kept as saved"
echo "ok: $scenario"
