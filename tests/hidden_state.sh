#!/bin/sh
# Every variable that a command changes is in the game state. This fails,
# naming them, when an object file of world/, parser/ or screen/ holds a
# variable of its own that can change: anything in its data or bss that is
# not read-only, in a file or in a function, or an inline variable of a
# header that is not one of core/'s. Constants and tables that never change
# are read-only and pass.
#
#   hidden_state.sh SOURCE_DIR OBJECTS...
set -e
source="$1"; shift
found=0
for object in "$@"; do
    case "/$object" in */world/*|*/parser/*|*/screen/*) ;; *) continue ;; esac
    for entry in $(objdump -t "$object" | awk '$3 == "O" && $4 ~ /^\.(bss|data)/ && $4 !~ /^\.data\.rel\.ro/ {
            if ($NF !~ /^(_ZGV|DW\.ref|_ZStL8__ioinit|__|\.)/) print $2 ":" $NF }'); do
        binding="${entry%%:*}"
        name="$(echo "${entry#*:}" | c++filt)"
        plain="${name%\[abi:cxx11\]}"
        # A variable of the game state's list, or another inline variable
        # of core/ (the settings, the menu's hooks).
        if [ "$binding" = u ] && grep -qE "^  X\([A-Z0-9]+, $plain,|^inline .*[ *(]$plain( =|;|\))" "$source"/core/*.h; then
            continue
        fi
        echo "$(basename "$object"): $name can change outside the game state"
        found=1
    done
done
exit "$found"
