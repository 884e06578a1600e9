# bench/desktops.sh's latency: awk -f latency.awk MOVES SHOWN-LOG
# MOVES: "NS [X, Y]" a line, each move's CLOCK_MONOTONIC stamp; SHOWN-LOG: the program's
# "NS shown [X, Y]" and "NS frame" lines (tests/support/ShownValueLog.h). Prints in ms
# "median max arrival paint": from the move to the paint of its coordinates (median, max);
# to the watcher's report that paint answered, the last before it (on GNOME the screen
# share's frame; a report logged just after the paint came in the same dispatch, as X11's
# do), and from that report to the paint (medians). A move never shown counts as 2000 ms.
function median(values, n,    i, j, t) {
    for (i = 2; i <= n; i++)
        for (j = i; j > 1 && values[j - 1] > values[j]; j--) {
            t = values[j]; values[j] = values[j - 1]; values[j - 1] = t
        }
    return values[int((n + 1) / 2)]
}
FNR == NR { moved[++moves] = $1; sub(/^[0-9]+ /, ""); wanted[moves] = $0; next }
$2 == "frame" { frame[++frames] = $1; next }
$2 == "shown" { at[++shown] = $1; sub(/^[0-9]+ shown /, ""); text[shown] = $0 }
END {
    worst = 0
    for (m = 1; m <= moves; m++) {
        latency[m] = 2000
        for (s = 1; s <= shown; s++)
            if (at[s] >= moved[m] && text[s] == wanted[m]) {
                latency[m] = (at[s] - moved[m]) / 1e6
                break
            }
        if (latency[m] > worst) worst = latency[m]
        if (s > shown) continue
        report = 0
        for (f = 1; f <= frames && frame[f] <= at[s]; f++)
            if (frame[f] >= moved[m]) report = frame[f]
        if (!report && f <= frames && frame[f] - at[s] < 2e6) report = at[s]
        if (report) {
            arrival[++arrivals] = (report - moved[m]) / 1e6
            paint[arrivals] = (at[s] - report) / 1e6
        }
    }
    printf "%.1f %.1f %s %s\n", median(latency, moves), worst,
        arrivals ? sprintf("%.1f", median(arrival, arrivals)) : "-",
        arrivals ? sprintf("%.1f", median(paint, arrivals)) : "-"
}
