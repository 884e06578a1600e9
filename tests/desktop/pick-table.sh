#!/bin/bash
# pick-table.sh [LOG...]: the table of the desktop tests' exact picks from their "pick:" lines
# (`ctest -L desktop -V`, or the tests run by hand): desktop, scale, picks, exact picks.
grep -ho 'pick: [^|]* | [^|]* |.*' "$@" | awk -F' [|] ' '
    { sub(/^pick: /, "", $1); key = $1 " | " $2; if (!(key in picks)) order[n++] = key
      picks[key]++; if ($NF == "exact") exact[key]++ }
    END { print "| desktop | scale | picks | exact picks |"; print "|---|---|---|---|"
          for (i = 0; i < n; i++) printf "| %s | %d | %d |\n", order[i], picks[order[i]], exact[order[i]] }'
