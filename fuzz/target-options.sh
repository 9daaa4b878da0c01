# Sourced by the fuzz run scripts: the libFuzzer options of one target, one per line, so that
# the smoke run and the long run fuzz a target alike. fuzz/dictionaries/<target>.dict gives the
# format's words, fuzz/max-lengths.txt the longest input where the default would be too long.
target_options() {
  local target="$1"
  [[ -f "fuzz/dictionaries/$target.dict" ]] && echo "-dict=fuzz/dictionaries/$target.dict"
  awk -v t="$target" '$1 == t { print "-max_len=" $2 }' fuzz/max-lengths.txt
}
