# Starts a virtual X display for the tools that watch the real program on screen, and waits
# until it answers. Sourced by tools/screenshots.sh and tools/startup-time.sh: it exports
# DISPLAY, sets kalvurem_xvfb to the server's process id for the caller's clean-up, and
# unsets QT_QPA_PLATFORM so the program shows its windows there. Arguments go to Xvfb.

kalvurem_start_virtual_display() {
    local display=":$((70 + RANDOM % 20))"
    Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp "$@" >/dev/null 2>&1 &
    kalvurem_xvfb=$!
    export DISPLAY="$display"
    for _ in $(seq 50); do
        xdpyinfo >/dev/null 2>&1 && break
        sleep 0.1
    done
    # A display number already taken makes the server give up at once; the display that
    # answered would then be someone else's.
    if ! kill -0 "$kalvurem_xvfb" 2>/dev/null; then
        echo "Xvfb could not start on $display (is it taken?); run again for another." >&2
        exit 1
    fi
    unset QT_QPA_PLATFORM
}
