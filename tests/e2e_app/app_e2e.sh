#!/usr/bin/env bash
# The whole application as an applicant does it, in a private tmux server of 80 x 25 (80 x 26 where
# the diskette status line matters): the real tovzru95 on the compiled sample application.
#   app_e2e.sh SCENARIO TOVZRU95 PROGRAM-DISKETTE OTHER-DISKETTE GOOD-ANSWERS
# SCENARIO: answers   type, pick, check and correct, save, quit, start again and find them
#           print     the print menu, two copies of one choice, the printer bytes
#           transfer  F8 from the other institution's diskette, swapped in with F12
#           print_pdf a typed name, "All of the above" to --printer out.pdf: read back with the
#                     poppler tools; its first page as a PNG in $E2E_OUTPUT (when set)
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
pane=app
e2e_name=$scenario
source "$(dirname "$0")/../e2e_lib.sh"
trap 'end_and_remove "$work"' EXIT

coloured_screen() { tmux_ capture-pane -p -e -t app; }
row() { screen | sed -n "${1}p"; }
row_has() { row "$1" | grep -qF -- "$2"; }
gone() { ! tmux_ has-session -t app 2>/dev/null || shows "status="; }
exists() { [[ -s $1 ]]; }
not_same() { ! cmp -s "$1" "$2"; }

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
starts=0
printer="$work/printer"
start() {
    # Every start gets a server of its own: a server just killed may still be going away, and a
    # client that reached it would see it exit under its feet.
    starts=$((starts + 1))
    socket="tov-app-$$-$RANDOM-$starts"
    local options=""
    for option in "$@"; do options+=" '$option'"; done
    tmux_ start-server \; set -g escape-time 0 \; set -g default-terminal tmux-256color \; \
        new-session -d -s app -x 80 -y "$rows" \
        "cd '$work/program' && env -i PATH=/usr/bin:/bin HOME=/tmp TERM=tmux-256color LANG=C.UTF-8 '$program' $options --printer '$printer'; echo status=\$?; sleep 60"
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

# expected_print ANSWERS-FILE COPIES TEMPLATE...: what the printer receives for the templates, each
# COPIES times, with the answers of an APP95-layout file (plus the derived ones given as
# NUMBER=TEXT in the environment list DERIVED) at their markers: "@&", digits, a blank; the answer
# right-aligned in the marker's width, a longer one running over what follows.
expected_print() {
    local answers=$1 copies=$2
    shift 2
    for template in "$@"; do
        for ((copy = 1; copy <= copies; copy++)); do
            awk -v derived="$DERIVED" '
                function merge(L,    last, p, q, m, number, value, rest) {
                    last = length(L) - 2
                    for (p = 1; p <= last; p++) {
                        if (substr(L, p, 2) != "@&") continue
                        m = 0
                        for (q = p + 2; q <= length(L); q++) if (substr(L, q, 1) == " ") { m = q; break }
                        if (!m) continue
                        number = substr(L, p + 2, m - p - 2)
                        match(number, /^[0-9]*/)
                        number = substr(number, 1, RLENGTH) + 0
                        value = answer[number]
                        while (length(value) < m - p) value = " " value
                        rest = length(L) - p + 1 - length(value)
                        if (rest >= 0) { L = substr(L, 1, p - 1) value substr(L, length(L) - rest + 1); p += length(value) }
                        else L = substr(L, 1, p - 1) value
                    }
                    return L
                }
                NR == FNR { sub(/\r$/, ""); answer[FNR] = $0; next }
                FNR == 1 { n = split(derived, pairs, ";"); for (i = 1; i <= n; i++) { eq = index(pairs[i], "="); answer[substr(pairs[i], 1, eq - 1) + 0] = substr(pairs[i], eq + 1) } }
                { sub(/\r$/, "") }
                substr($0, 1, 8) == "END FILE" { printf "\f"; exit }
                substr($0, 1, 8) == "END PAGE" { printf "\f\r\n"; next }
                { printf "%s\r\n", merge($0) }' "$answers" "$template"
        done
    done
}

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
print)
    saved_application 1 "$work/own/APP95.ZRU"
    start --drive-a "$work/own"
    eventually "the saved answers" shows "LAST NAME [GARCIA"

    # F4: the menu lists the four choices of the sample, "All of the above" and Cancel, double
    # spaced, under its title in brown (foreground 6).
    keys F4
    eventually "the print menu" row_has 1 "PRINT MENU"
    [[ $(row 1) == "$(printf '%34s' '')PRINT MENU" ]] || fail "the title is not at column 35: '$(row 1)'"
    coloured_screen | head -1 | grep -qF $'\e[33mPRINT MENU' || fail "the title is not brown: $(coloured_screen | head -1 | cat -v)"
    menu=(" 1  Personal data, addresses and admission category" " 2  Programs, graduation, tests and schools"
          " 3  Grades and courses" " 4  Activities, financial aid, statement and signature" " 5  All of the above"
          " 6  Cancel print and return to application")
    for i in "${!menu[@]}"; do
        [[ $(row $((4 + 2 * i))) == "${menu[$i]}" ]] || fail "menu row $((4 + 2 * i)): '$(row $((4 + 2 * i)))'"
    done
    eventually "the number prompt" row_has 24 "TYPE DESIRED NUMBER"

    # 7 is no choice: refused, asked again. 5 (all), 2 copies, a key: the job.
    keys 7
    sleep 0.2
    row_has 24 "TYPE DESIRED NUMBER" || fail "the prompt after a refused choice"
    [[ ! -e $work/printer ]] || fail "a refused choice printed"
    keys 5
    eventually "the copies prompt" row_has 24 "QUANTITY (1 TO 9) .... default = 1"
    keys 2
    eventually "the printer prompt" row_has 24 "MAKE SURE YOUR PRINTER IS READY .... (hit any key to continue)"
    keys Enter
    eventually "the menu after the job" row_has 24 "TYPE DESIRED NUMBER"

    # Templates 1 to 4, two copies each, the answers at their markers and the derived answers
    # (391 from 92 = 1, 392 from the US citizen box 42 = X) in the summary; each copy ends with
    # a form feed.
    DERIVED="391=Federal, state and university financial aid;392=United States of America"
    expected_print "$work/own/APP95.ZRU" 2 "$work/program/PRINT1.ZRU" "$work/program/PRINT2.ZRU" \
        "$work/program/PRINT3.ZRU" "$work/program/PRINT4.ZRU" > "$work/expected"
    eventually "the printed bytes" cmp -s "$work/printer" "$work/expected"
    [[ $(tail -c 1 "$work/printer" | od -An -tx1 | tr -d ' ') == 0c ]] || fail "the print does not end with a form feed"
    grep -qF " LAST NAME $(printf '%11s' GARCIA)  FIRST $(printf '%12s' ELENA) "$'\r' "$work/printer" ||
        fail "the name is not right-aligned at its markers"
    grep -qF "United States of America" "$work/printer" || fail "the derived citizenship"
    [[ $(tr -cd '\f' < "$work/printer" | wc -c) -eq $(( 2 * $(cat "$work/program"/PRINT[1-4].ZRU | grep -c '^END ') )) ]] ||
        fail "not one form feed per page and copy"

    # Esc leaves the menu for the page it was called from.
    keys Escape
    eventually "page 1 again" shows "PERSONAL DATA"
    shows "LAST NAME [GARCIA" || fail "the answers after the print menu"
    echo "ok: $scenario"
    ;;
transfer)
    # The applicant's own diskette holds a saved application; the other institution's diskette
    # (QSU) holds the common-order copy of the application made there. Both sit in drive A:, one
    # after the other: F12 changes them, and the status line on row 26 tells which is in.
    saved_application 1 "$work/own/APP95.ZRU"
    cp "$work/own/APP95.ZRU" "$work/saved"
    cp -r "$other" "$work/other"
    rows=26
    start --drive-a "$work/own" --drive-a "$work/other"
    eventually "the saved answers" shows "LAST NAME [GARCIA"
    eventually "the own diskette in A:" row_has 26 "A: $work/own (1 of 2)"

    # Esc at the first prompt does nothing.
    keys F8
    eventually "the transfer's prompt" row_has 2 "PUT THE DISKETTE OF THE OTHER APPLICATION IN THE DRIVE AND PRESS A KEY"
    keys Escape
    eventually "back on the field" row_has 2 "TYPE YOUR SOCIAL SECURITY NUMBER"
    shows "LAST NAME [GARCIA" || fail "Esc changed the answers"

    # F8, the other diskette in, a key; this program's diskette back in, a key.
    keys F8
    eventually "the transfer's prompt" row_has 2 "PUT THE DISKETTE OF THE OTHER APPLICATION IN THE DRIVE AND PRESS A KEY"
    keys F12
    eventually "the other diskette in A:" row_has 26 "A: $work/other (2 of 2)"
    keys Enter
    eventually "the request for the own diskette" row_has 2 "REINSERT YOUR ZRU95 PROGRAM FLOPPY DISK"
    keys F12
    eventually "the drive empty" row_has 26 "A: no diskette"
    keys F12
    eventually "the own diskette again" row_has 26 "A: $work/own (1 of 2)"
    keys Enter

    # The answers arrive through the maps: QSU's fields went to the common order, ZRU's map
    # takes them to ZRU's fields; what QSU does not ask (middle name, sex, country, county) is
    # empty, and what was saved here before is not shown.
    for shown in "SOCIAL SECURITY NUMBER [987-65-4321]" "LAST NAME [TANAKA              ] FIRST [MICHAEL        ]" \
                 "MIDDLE NAME [               ]" "MONTH [2 ] DAY [9 ] YEAR [77]" "MALE [ ] FEMALE [ ]"; do
        eventually "page 1 shows $shown" shows "$shown"
    done
    eventually "the field's prompt" row_has 2 "TYPE YOUR SOCIAL SECURITY NUMBER"
    keys PgDn
    eventually "page 2" shows "HOME (PERMANENT) ADDRESS"
    for shown in "NUMBER AND STREET [88 CANYON ROAD                     ]" "COUNTRY CODE [  ] STATE [CA] COUNTY [               ]" \
                 "CITY [FRESNO              ] ZIP/POSTAL CODE [93720     ]" "AREA CODE [   ] NUMBER [        ]"; do
        eventually "page 2 shows $shown" shows "$shown"
    done

    # The copy in the common order is this institution's UNIV95 now; the saved application and
    # the other diskette are untouched.
    cmp -s "$work/own/UNIV95.ZRU" "$other/UNIV95.QSU" || fail "UNIV95.ZRU is not a copy of UNIV95.QSU"
    cmp -s "$work/own/APP95.ZRU" "$work/saved" || fail "the transfer changed APP95.ZRU"
    diff -r "$other" "$work/other" >/dev/null || fail "the transfer changed the other diskette"

    # Saved, the transferred answers are the application.
    keys F10
    eventually "the save question" row_has 2 "SAVE YOUR APPLICATION ON THE DISKETTE?"
    keys Enter
    eventually "APP95.ZRU rewritten" not_same "$work/own/APP95.ZRU" "$work/saved"
    eventually "the field's prompt" row_has 2 "NUMBER AND STREET OF YOUR HOME"
    # ZRU's map keeps fields 1-396 in their common-order places: the saved application is the
    # first 396 lines of QSU's copy.
    cmp -s "$work/own/APP95.ZRU" <(head -396 "$other/UNIV95.QSU") || fail "APP95.ZRU is not QSU's answers in ZRU's fields"
    expect_line 2 "$work/own/APP95.ZRU" "TANAKA"
    expect_line 14 "$work/own/APP95.ZRU" "88 CANYON ROAD"
    expect_line 127 "$work/own/APP95.ZRU" "3.70"
    echo "ok: $scenario"
    ;;
print_pdf)
    command -v pdftotext >/dev/null || { echo "poppler-utils is not installed"; exit 77; }
    printer="$work/out.pdf"
    start --drive-a "$work/own"
    answer "TYPE YOUR SOCIAL SECURITY NUMBER" "123-45-6789"
    answer "TYPE YOUR LAST (FAMILY) NAME" "GARCIA"
    answer "TYPE YOUR FIRST (GIVEN) NAME" "ELENA"
    eventually "the middle name's prompt" row_has 2 "TYPE YOUR MIDDLE NAME"

    # F4, 5 ("All of the above"), one copy, a key: the job goes to out.pdf.
    keys F4
    eventually "the number prompt" row_has 24 "TYPE DESIRED NUMBER"
    keys 5
    eventually "the copies prompt" row_has 24 "QUANTITY (1 TO 9) .... default = 1"
    keys 1
    eventually "the printer prompt" row_has 24 "MAKE SURE YOUR PRINTER IS READY"
    keys Enter
    eventually "the menu after the job" row_has 24 "TYPE DESIRED NUMBER"
    eventually "out.pdf written" exists "$work/out.pdf"

    # A PDF a viewer opens, with a page for every form feed the templates send, the name on it.
    pages=$(pdfinfo "$work/out.pdf" | awk '/^Pages:/ { print $2 }') || fail "pdfinfo cannot read out.pdf"
    feeds=$(cat "$work/program"/PRINT[1-4].ZRU | grep -c '^END ')
    [[ $pages -eq $feeds ]] || fail "out.pdf has $pages pages, the templates $feeds form feeds"
    # Read whole before matching: a grep -q that stops early would break the pipe under pipefail.
    first_page=$(pdftotext -layout -f 1 -l 1 "$work/out.pdf" -) || fail "pdftotext cannot read out.pdf"
    grep -qE "LAST NAME +GARCIA +FIRST +ELENA" <<<"$first_page" ||
        fail "page 1 does not hold the name: $(head -12 <<<"$first_page")"
    grep -qF "ZRU UNIVERSITY   APPLICATION FOR UNDERGRADUATE ADMISSION 1995" <<<"$first_page" ||
        fail "page 1 is not the form's first page"
    if [[ -n ${E2E_OUTPUT:-} ]]; then
        mkdir -p "$E2E_OUTPUT"
        cp "$work/out.pdf" "$E2E_OUTPUT/out.pdf"
        pdftoppm -png -singlefile -f 1 -l 1 -r 60 "$work/out.pdf" "$E2E_OUTPUT/out-page-1" ||
            fail "pdftoppm cannot draw page 1"
        echo "page 1: $E2E_OUTPUT/out-page-1.png"
    fi
    keys Escape
    eventually "page 1 again" shows "PERSONAL DATA"
    echo "ok: $scenario"
    ;;
*)
    fail "no scenario $scenario"
    ;;
esac
