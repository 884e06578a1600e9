# Sourced by the bench scripts: a work folder and an Xvfb of their own, gone at exit with
# every process whose PID is added to pids.
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; rm -rf "$work"' EXIT
exec 3< <(exec Xvfb -displayfd 1 -noreset -nolisten tcp -ac -screen 0 1024x768x24 2>/dev/null)
xvfb=$!
pids+=("$xvfb")
read -r -u 3 display
export DISPLAY=":$display"
unset WAYLAND_DISPLAY COLVANE_SAMPLER COLVANE_TEST_PROBE
