# Sourced by the benchmark scripts: start_own_xvfb starts an X server of the
# script's own (Xvfb, 1280x1024 or the screen given, as 1920x1080x24; no
# window manager) on the first free display
# number, which Xvfb picks and writes to the descriptor given, so that other
# X servers on the machine cannot take the number in between; exports
# DISPLAY and stops the server when the script ends.
start_own_xvfb() {
    local displayfile
    displayfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${1:-1280x1024x24}" -nolisten tcp 3>"$displayfile" 2>/dev/null &
    own_xvfb=$!
    trap 'kill "$own_xvfb" 2>/dev/null' EXIT
    for _ in $(seq 100); do
        [[ -s "$displayfile" ]] && break
        sleep 0.1
    done
    if [[ ! -s "$displayfile" ]]; then
        rm -f "$displayfile"
        echo "Xvfb did not start" >&2
        return 1
    fi
    DISPLAY=":$(head -1 "$displayfile")"
    export DISPLAY
    rm -f "$displayfile"
}
