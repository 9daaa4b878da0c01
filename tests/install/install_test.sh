#!/usr/bin/env bash
# Installed like any other program: the install tree under a temporary prefix, its programs
# started from an unrelated folder, its man pages rendered without warnings, its completion, and
# the Debian package's contents.
#   install_test.sh CHECK BUILD-DIR
# CHECK: tree      install, --help of each program, the sample started with --program in tmux
#        man       every man page renders with groff -ww and man -l
#        complete  the bash completion offers the options and folders
#        deb       cpack builds the package; dpkg-deb lists the programs, man pages and sample
#        pdf       the installed essay editor prints a PDF through the module in lib/tov/; a
#                  missing or broken module is a printer fault that the programs name at exit
set -euo pipefail

check=$1
build=$(realpath "$2")
work=$(mktemp -d "${TMPDIR:-/tmp}/tov-install-XXXXXX")
prefix=$work/prefix
socket="tov-install-$$-$RANDOM"
pane=installed
e2e_name=install_$check
source "$(dirname "$0")/../e2e_lib.sh"
trap 'end_and_remove "$work"' EXIT

install_tree() { cmake --install "$build" --prefix "$prefix" >/dev/null; }

check_tree() {
    install_tree
    local program
    for program in tovzru95 zruessay tovdata; do
        [[ -x $prefix/bin/$program ]] || fail "$program is not installed in bin/"
        [[ -n $("$prefix/bin/$program" --help) ]] || fail "$program --help printed nothing"
    done
    [[ -f $prefix/share/tov/zru/INFO ]] || fail "the sample is not installed"
    [[ -f $prefix/share/tov/other-diskette/UNIV95.QSU ]] || fail "the other diskette is not installed"
    [[ -f $prefix/share/doc/tov/FORMAT.md ]] || fail "FORMAT.md is not installed"
    [[ -f $prefix/lib/tov/tov-pdf-printer.so ]] || fail "the PDF printer's module is not installed"
    [[ -f $prefix/lib/tov/tov-spelling.so ]] || fail "the spelling module is not installed"

    command -v tmux >/dev/null || { echo "tmux is not installed"; exit 77; }
    mkdir -p "$work/elsewhere" "$work/diskette"
    tmux_ start-server \; set -g escape-time 0 \; new-session -d -s "$pane" -x 80 -y 25 \
        "cd '$work/elsewhere' && env -i PATH=/usr/bin:/bin HOME=/tmp TERM=tmux-256color LANG=C.UTF-8 \
         '$prefix/bin/tovzru95' --program '$prefix/share/tov/zru' --drive-a '$work/diskette'; echo status=\$?; sleep 60"
    eventually "the intro" shows "ZRU UNIVERSITY"
    keys Escape
    eventually "page 1" shows "PERSONAL DATA"
    keys F7   # nothing was typed, so nothing is asked
    eventually "the end" shows "status=0"

    # Started where there is no data set, it names the installed sample.
    tmux_ new-session -d -s lost -x 250 -y 25 \
        "cd '$work/elsewhere' && env -i PATH=/usr/bin:/bin TERM=tmux-256color '$prefix/bin/tovzru95'; echo status=\$?; sleep 60"
    pane=lost
    eventually "the status" shows "status=1"
    shows "--program $prefix/share/tov/zru" || fail "the message does not name the installed sample"
}

check_man() {
    install_tree
    local page warnings
    for page in tovzru95 zruessay tovdata; do
        local file=$prefix/share/man/man1/$page.1
        warnings=$(groff -ww -man -z "$file" 2>&1)
        [[ -z $warnings ]] || fail "$page.1 warns: $warnings"
        [[ $(MANWIDTH=80 man -l "$file" 2>&1) == *"EXIT STATUS"* ]] || fail "man -l $page.1 renders no EXIT STATUS"
    done
}

check_complete() {
    install_tree
    # Completion functions run in an interactive shell, where a compgen without matches is no error.
    set +e
    source "$prefix/share/bash-completion/completions/tovzru95"
    mkdir -p "$work/folders/diskette"
    cd "$work/folders"
    COMP_WORDS=(tovzru95 --pro); COMP_CWORD=1; _tov_program
    [[ ${COMPREPLY[*]} == "--program" ]] || fail "tovzru95 --pro completes to '${COMPREPLY[*]}'"
    COMP_WORDS=(zruessay --pro); _tov_program
    [[ ${#COMPREPLY[@]} == 0 ]] || fail "zruessay offers '${COMPREPLY[*]}' for --pro"
    COMP_WORDS=(tovzru95 --drive-a dis); COMP_CWORD=2; _tov_program
    [[ ${COMPREPLY[*]} == "diskette" ]] || fail "--drive-a dis completes to '${COMPREPLY[*]}'"
    COMP_WORDS=(tovdata ch); COMP_CWORD=1; _tovdata
    [[ ${COMPREPLY[*]} == "check" ]] || fail "tovdata ch completes to '${COMPREPLY[*]}'"
}

check_deb() {
    command -v dpkg-deb >/dev/null || { echo "dpkg-deb is not installed"; exit 77; }
    cpack --config "$build/CPackConfig.cmake" -B "$work/packages" >/dev/null 2>&1
    local deb
    deb=$(ls "$work"/packages/tov_*.deb)
    local contents
    contents=$(dpkg-deb -c "$deb")
    local wanted
    for wanted in ./usr/bin/tovzru95 ./usr/bin/zruessay ./usr/bin/tovdata \
        ./usr/share/man/man1/tovzru95.1 ./usr/share/man/man1/zruessay.1 ./usr/share/man/man1/tovdata.1 \
        ./usr/share/tov/zru/INFO ./usr/share/bash-completion/completions/tovdata \
        ./usr/lib/tov/tov-pdf-printer.so ./usr/lib/tov/tov-spelling.so; do
        grep -qF " $wanted" <<<"$contents" || fail "the package lacks $wanted"
    done
    # (Whole outputs are read before matching: a grep -q that stops early would fail the pipe.)
    local control
    control=$(dpkg-deb -I "$deb")
    [[ $control =~ $'\n'" Depends:"[^$'\n']*libncursesw6 ]] || fail "the package does not depend on libncursesw6"
    [[ $control =~ $'\n'" Depends:"[^$'\n']*libcairo2 ]] || fail "the package does not depend on the PDF module's libcairo2"
    [[ $control =~ $'\n'" Depends:"[^$'\n']*libhunspell ]] || fail "the package does not depend on the spelling module's libhunspell"
    [[ $control =~ $'\n'" Recommends:"[^$'\n']*fonts-dejavu-core ]] || fail "the package does not recommend the PDF font"
}

# essay_prints NAME: the installed zruessay in a session NAME types a line and prints it (F4) to
# NAME.pdf, its standard error in NAME.err; F7 and No end it once the print is over.
essay_prints() {
    pane=$1
    mkdir -p "$work/$1"
    tmux_ new-session -d -s "$1" -x 80 -y 25 \
        "cd '$work/$1' && env -i PATH=/usr/bin:/bin HOME=/tmp TERM=tmux-256color LANG=C.UTF-8 \
         '$prefix/bin/zruessay' --drive-a . --printer '$work/$1.pdf' 2>'$work/$1.err'; echo status=\$?; sleep 60"
    eventually "the instructions" shows "The essay is a required part"
    keys Enter
    eventually "page 2 of the instructions" shows "Transfer students"
    keys Enter
    eventually "the editor" shows "F10 Save"
    text "Printed on paper of PDF."
    eventually "the typing" shows "Printed on paper of PDF."
    keys F4
}
exists() { [[ -s $1 ]]; }
essay_ends() {
    keys F7
    eventually "the save question" shows "Save changes to essay.zru?"
    keys n
    eventually "the end" shows "status=0"
}

check_pdf() {
    command -v tmux >/dev/null || { echo "tmux is not installed"; exit 77; }
    command -v pdftotext >/dev/null || { echo "poppler-utils is not installed"; exit 77; }
    install_tree
    tmux_ start-server \; set -g escape-time 0
    local home
    home=$(realpath "$prefix")   # as the program finds itself, through /proc/self/exe
    local module=$home/lib/tov/tov-pdf-printer.so
    essay_prints printed
    eventually "the PDF" exists "$work/printed.pdf"
    [[ $(pdftotext "$work/printed.pdf" -) == *"Printed on paper of PDF."* ]] || fail "the PDF lacks the printed line"
    essay_ends
    [[ ! -s $work/printed.err ]] || fail "a good print job said: $(cat "$work/printed.err")"

    # The module gone, a file that is no shared object, and a shared object of something else.
    local foreign
    foreign=$(ldd "$prefix/bin/zruessay" | awk '$1 ~ /^libtinfo/ { print $3 }')
    local broken reason
    for broken in missing text foreign; do
        case $broken in
        missing) rm -f "$module"; reason="tov-pdf-printer.so is neither in $home/bin nor in $home/lib/tov" ;;
        text) echo "not a module" > "$module"; reason="$module: " ;;   # then the loader's own words
        foreign) cp "$foreign" "$module"; reason="$module is not a module of this program (no tov_pdf_module)" ;;
        esac
        essay_prints "$broken"
        eventually "the printer fault ($broken module)" shows "Can't print current file."
        shows "Device fault" || fail "the $broken module's fault is not a device fault"
        keys Enter
        essay_ends
        [[ ! -e $work/$broken.pdf ]] || fail "a PDF was written without a working module ($broken)"
        [[ $(cat "$work/$broken.err") == *"$reason"* ]] ||
            fail "the $broken module is named '$(cat "$work/$broken.err")', not '$reason'"
    done

    # The application entry program without the module: its printer error (message 156) at
    # every try of the job, the unexpected error after the fourth, and the cause at the end.
    rm -f "$module"
    pane=entry
    mkdir -p "$work/entry"
    tmux_ new-session -d -s entry -x 80 -y 25 \
        "cd '$work/entry' && env -i PATH=/usr/bin:/bin HOME=/tmp TERM=tmux-256color LANG=C.UTF-8 \
         '$prefix/bin/tovzru95' --program '$prefix/share/tov/zru' --printer '$work/entry.pdf' 2>'$work/entry.err'; \
         echo status=\$?; sleep 60"
    eventually "the intro" shows "ZRU UNIVERSITY"
    keys Escape
    eventually "page 1" shows "PERSONAL DATA"
    keys F4
    eventually "the print menu" shows "TYPE DESIRED NUMBER"
    keys 5
    eventually "the copies prompt" shows "QUANTITY"
    keys 1
    eventually "the printer prompt" shows "MAKE SURE YOUR PRINTER IS READY"
    keys Enter
    local try
    for try in 1 2 3 4; do
        eventually "the printer error, try $try" shows "THE PRINTER IS NOT READY"
        keys Space
    done
    eventually "the unexpected error" shows "AN UNEXPECTED ERROR OCCURRED"
    keys Space
    eventually "page 1 again" shows "TYPE YOUR SOCIAL SECURITY NUMBER"
    keys F7
    eventually "the end" shows "status=0"
    [[ ! -e $work/entry.pdf ]] || fail "tovzru95 wrote a PDF without its module"
    [[ $(cat "$work/entry.err") == "tovzru95: printing failed: tov-pdf-printer.so is neither in $home/bin nor in $home/lib/tov" ]] ||
        fail "tovzru95 ended with '$(cat "$work/entry.err")'"
}

"check_$check"
echo "install $check: ok"
