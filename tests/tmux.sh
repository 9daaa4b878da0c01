# The private tmux server that every end-to-end and performance script runs its programs in:
# the server named by `socket` (set it before the first call), UTF-8, no user configuration.
tmux_() { tmux -u -L "$socket" -f /dev/null "$@"; }
