#!/usr/bin/env bash
# The whole application as an applicant does it, in a private tmux server of 80 x 25 (80 x 26 where
# the diskette status line matters): the real tovzru95 on the compiled sample application.
#   app_e2e.sh SCENARIO TOVZRU95 PROGRAM-DISKETTE OTHER-DISKETTE GOOD-ANSWERS
# SCENARIO: answers   type, pick, check and correct, save, quit, start again and find them
#           print     the print menu, two copies of one choice, the printer bytes
#           transfer  F8 from the other institution's diskette, swapped in with F12
# GOOD-ANSWERS holds "field = answer" lines that pass every check of the sample.
set -euo pipefail

scenario=$1
program=$(realpath "$2")
sample=$(realpath "$3")
other=$(realpath "$4")
good_answers=$(realpath "$5")
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 77; }
[[ -f $sample/INFO ]] || { echo "the sample application is not built: $sample"; exit 77; }

work=$(mktemp -d "${TMPDIR:-/tmp}/tov-e2e-app-XXXXXX")
socket="tov-app-$$-$RANDOM"
tmux_() { tmux -u -L "$socket" -f /dev/null "$@"; }
cleanup() {
    tmux_ kill-server 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL ($scenario): $*" >&2
    echo "--- screen:" >&2
    tmux_ capture-pane -p -t app >&2 2>/dev/null || true
    exit 1
}

screen() { tmux_ capture-pane -p -t app; }
coloured_screen() { tmux_ capture-pane -p -e -t app; }
row() { screen | sed -n "${1}p"; }
keys() { tmux_ send-keys -t app "$@"; }
text() { tmux_ send-keys -t app -l "$1"; }

# Polls until the condition holds, for at most 15 seconds (a guard against a hang).
eventually() {
    local what=$1
    shift
    local deadline=$((SECONDS + 15))
    until "$@"; do
        ((SECONDS < deadline)) || fail "$what"
        sleep 0.05
    done
}
shows() { screen | grep -qF -- "$1"; }
hides() { ! screen | grep -qF -- "$1"; }
row_has() { row "$1" | grep -qF -- "$2"; }
gone() { ! tmux_ has-session -t app 2>/dev/null || shows "status="; }
exists() { [[ -s $1 ]]; }

# answer PROMPT TEXT: waits for the field's prompt on the message line, types the answer, Enter.
answer() {
    eventually "the prompt '$1'" row_has 2 "$1"
    [[ -n $2 ]] && text "$2"
    keys Enter
}

# line N FILE: line N of a CR LF file, without its line end.
line() { sed -n "${1}p" "$2" | tr -d '\r'; }
expect_line() {
    local got
    got=$(line "$1" "$2")
    [[ $got == "$3" ]] || fail "line $1 of $(basename "$2") is '$got', not '$3'"
}

# start [DRIVE-OPTIONS...] [--rows N]: the program on a copy of the sample, through the intro
# (Esc ends it) to page 1.
rows=25
start() {
    local options=""
    for option in "$@"; do options+=" '$option'"; done
    tmux_ start-server \; set -g escape-time 0 \; set -g default-terminal tmux-256color \; \
        new-session -d -s app -x 80 -y "$rows" \
        "cd '$work/program' && env -i PATH=/usr/bin:/bin HOME=/tmp TERM=tmux-256color LANG=C.UTF-8 '$program' $options --printer '$work/printer'; echo status=\$?; sleep 60"
    eventually "the intro" shows "ZRU UNIVERSITY"
    keys Escape
    eventually "page 1" shows "PERSONAL DATA"
}
stop_server() { tmux_ kill-server 2>/dev/null || true; }

# A saved application (APP95 layout, 396 lines) on a diskette: the good answers of the fields
# above FROM; the fields below it are left for the applicant to type.
saved_application() {
    local from=$1 file=$2
    awk -F' = ' -v from="$from" '
        /^#/ || NF < 2 { next }
        $1 + 0 >= from { answer[$1 + 0] = $2 }
        END { for (i = 1; i <= 396; i++) printf "%s\r\n", answer[i] }' "$good_answers" > "$file"
}

cp -r "$sample" "$work/program"
mkdir -p "$work/own"

# The applicant's answers to pages 1 and 2, in the order the prompts ask for them. The month is
# wrong (13) at first: the check pass stops there.
type_pages_1_and_2() {
    answer "TYPE YOUR SOCIAL SECURITY NUMBER" "123-45-6789"
    answer "TYPE YOUR LAST (FAMILY) NAME" "GARCIA"
    answer "TYPE YOUR FIRST (GIVEN) NAME" "ELENA"
    answer "TYPE YOUR MIDDLE NAME" "MARIE"
    answer "TYPE ANY OTHER NAME" ""
    answer "MONTH OF BIRTH, 1 TO 12" "13"
    answer "DAY OF BIRTH" "17"
    answer "YEAR OF BIRTH" "77"
    answer "MARK ONE BOX" ""
    answer "MARK ONE BOX" "X"
    answer "CITY OR TOWN OF BIRTH" "FRESNO"
    answer "STATE OR COUNTRY OF BIRTH" "CALIFORNIA"
    answer "THE NAME YOU WISH TO BE CALLED" "LENA"
    eventually "page 2" shows "HOME (PERMANENT) ADDRESS"
    answer "NUMBER AND STREET OF YOUR HOME" "1420 OLIVE AVENUE"

    # The country field opens its pick list by itself; U jumps to the first country with U,
    # Down moves on to US, which shows highlighted, and Enter takes it.
    eventually "the country list opens" row_has 1 "COUNTRY"
    eventually "the list's instruction" row_has 2 "CHOOSE WITH THE ARROW KEYS AND PRESS ENTER"
    keys U
    eventually "the jump to U" shows "UA  UKRAINE"
    keys Down
    eventually "US highlighted" highlighted "US  UNITED STATES OF AMERICA"
    highlighted "UA  UKRAINE" && fail "UKRAINE still highlighted after Down"
    keys Enter
    eventually "the list closes" hides "UA  UKRAINE"
    eventually "the code in its field" shows "COUNTRY CODE [US]"

    answer "TWO-LETTER STATE CODE" "CA"
    answer "COUNTY (UNITED STATES ONLY)" "FRESNO"
    answer "CITY OR TOWN" "FRESNO"
    answer "ZIP CODE, 12345" "93721"
    answer "AREA CODE, THREE DIGITS" "209"
    answer "TELEPHONE NUMBER AS 555-1234" "555-0142"
    answer "MONTH AND YEAR YOU MOVED HERE" "06/89"
    answer "TYPE X IF THIS IS YOUR PERMANENT ADDRESS" "X"
    answer "TYPE X IF WE SHOULD MAIL TO YOUR HOME ADDRESS" "X"
    answer "DATE YOU ENTERED THE UNITED STATES" ""
    answer "NUMBER OF YEARS YOU HAVE LIVED IN CALIFORNIA" "18"
    answer "TYPE X IF YOU ARE A CALIFORNIA RESIDENT" "X"
}

# What pages 1 and 2 hold after the typing and the correction, field by field. The country name
# (25) is filled in from the code table: its description, with the table's blank padding.
declare -A typed_answers
typed_answers=(
    [1]="123-45-6789" [2]="GARCIA" [3]="ELENA" [4]="MARIE" [5]="" [6]="4" [7]="17" [8]="77" [9]="" [10]="X"
    [11]="FRESNO" [12]="CALIFORNIA" [13]="LENA" [14]="1420 OLIVE AVENUE" [15]="US" [16]="CA" [17]="FRESNO"
    [18]="FRESNO" [19]="93721" [20]="" [21]="209" [22]="555-0142" [23]="" [24]="06/89"
    [25]="UNITED STATES OF AMERICA      " [26]="" [27]="X" [28]="X" [29]="" [30]="18" [31]="X")

# APP95.ZRU: 396 lines, the typed answers, then the saved ones as they were; UNIV95.ZRU: 971
# lines in the common order (the sample's map keeps fields 1-396 in place and 606-610 empty).
check_saved_files() {
    local app=$work/own/APP95.ZRU univ=$work/own/UNIV95.ZRU
    [[ $(wc -l < "$app") -eq 396 ]] || fail "APP95.ZRU has $(wc -l < "$app") lines"
    [[ $(wc -l < "$univ") -eq 971 ]] || fail "UNIV95.ZRU has $(wc -l < "$univ") lines"
    [[ $(grep -c $'\r$' "$app") -eq 396 ]] || fail "APP95.ZRU lines do not end in CR LF"
    for field in "${!typed_answers[@]}"; do expect_line "$field" "$app" "${typed_answers[$field]}"; done
    saved_application 32 "$work/expected"
    cmp -s <(sed -n '32,396p' "$app" | grep -v '^\r$' | sort) <(sed -n '32,396p' "$work/expected" | grep -v '^\r$' | sort) ||
        fail "APP95.ZRU does not keep the saved answers of pages 3 to 17"
    cmp -s <(sed -n '32,396p' "$app") <(sed -n '32,396p' "$work/expected") || fail "APP95.ZRU lines 32-396 differ from the saved ones"
    cmp -s <(head -396 "$univ") "$app" || fail "UNIV95.ZRU lines 1-396 are not the answers in place"
    [[ -z $(sed -n '397,971p' "$univ" | tr -d '\r\n') ]] || fail "UNIV95.ZRU lines 397-971 are not empty"
}

# highlighted TEXT: the list line with TEXT has the highlight's background (magenta, palette 9).
highlighted() { coloured_screen | grep -F -- "$1" | grep -qF $'\e[45m'"$1"; }

case $scenario in
answers)
    saved_application 32 "$work/own/APP95.ZRU"
    start --drive-a "$work/own"
    type_pages_1_and_2
    eventually "page 3" shows "MAJOR, MAILING ADDRESS AND CITIZENSHIP"
    shows "INTENDED MAJOR CODE [02021]" || fail "the saved answers of page 3 are not shown"

    # F6: the pass stops at the wrong month on page 1, with the rule's message on row 1 and
    # the instruction on row 3; the corrected month and Enter let it go on to the end.
    keys F6
    eventually "the check stops at the month" row_has 1 "THE MONTH MUST BE 1 TO 12"
    eventually "page 1 under check" shows "PERSONAL DATA"
    row_has 3 "CORRECT THE ANSWER AND PRESS ENTER  CTRL-T ACCEPT" || fail "no instruction on row 3"
    row_has 2 "MONTH OF BIRTH, 1 TO 12" || fail "the month's prompt"
    text "4"
    eventually "the correction echoed" row_has 1 "4"
    keys Enter
    eventually "the question after a pass with a failure" row_has 2 "SOME ANSWERS NEED ATTENTION. CHECK THE APPLICATION AGAIN?"
    keys n
    eventually "back where F6 was pressed" row_has 2 "PICK YOUR MAJOR FROM THE LIST"
    shows "MAJOR, MAILING ADDRESS AND CITIZENSHIP" || fail "page 3 after the check"
    hides "CHECKING" || fail "the checking indicator stays"

    # F10 and Y save both files.
    keys F10
    eventually "the save question" row_has 2 "SAVE YOUR APPLICATION ON THE DISKETTE?"
    keys y
    eventually "UNIV95.ZRU written" exists "$work/own/UNIV95.ZRU"
    eventually "the field's prompt again" row_has 2 "PICK YOUR MAJOR FROM THE LIST"
    check_saved_files

    # F7, Y, Y: saved again and ended.
    rm "$work/own/UNIV95.ZRU"
    keys F7
    eventually "the quit question" row_has 2 "SAVE YOUR APPLICATION BEFORE YOU QUIT?"
    keys y
    eventually "the save question" row_has 2 "SAVE YOUR APPLICATION ON THE DISKETTE?"
    keys y
    eventually "the program ends" shows "status=0"
    check_saved_files
    stop_server

    # Started again, every answer is back.
    start --drive-a "$work/own"
    for shown in "SOCIAL SECURITY NUMBER [123-45-6789]" "LAST NAME [GARCIA              ] FIRST [ELENA          ]" \
                 "MIDDLE NAME [MARIE          ]" "MONTH [4 ] DAY [17] YEAR [77]" "MALE [ ] FEMALE [X]" \
                 "CITY [FRESNO              ] STATE/COUNTRY [CALIFORNIA     ]" "NAME YOU PREFER TO BE CALLED [LENA           ]"; do
        eventually "page 1 shows $shown" shows "$shown"
    done
    keys PgDn
    eventually "page 2" shows "HOME (PERMANENT) ADDRESS"
    for shown in "NUMBER AND STREET [1420 OLIVE AVENUE                  ]" "COUNTRY CODE [US] STATE [CA] COUNTY [FRESNO         ]" \
                 "CITY [FRESNO              ] ZIP/POSTAL CODE [93721     ]" "AREA CODE [209] NUMBER [555-0142]" \
                 "AT THIS ADDRESS SINCE (MM/YY) [06/89]" "COUNTRY NAME [UNITED STATES OF AMERICA      ]" \
                 "THIS IS MY PERMANENT ADDRESS [X]  MAIL TO THIS ADDRESS [X]" "YEARS LIVED IN CALIFORNIA [18  ]  CALIFORNIA RESIDENT [X]"; do
        eventually "page 2 shows $shown" shows "$shown"
    done
    # Nothing typed: F7 ends at once, without a question.
    keys F7
    eventually "the program ends without a question" shows "status=0"
    echo "ok: $scenario"
    ;;
*)
    fail "no scenario $scenario"
    ;;
esac
