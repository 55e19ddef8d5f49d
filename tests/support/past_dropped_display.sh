#!/usr/bin/env bash
# past_dropped_display.sh COMMAND [ARGS...]: runs a test command and gives its output and status, but runs it
# again, twice at most, when it failed only because the virtual display dropped its connection. Xvfb now and
# then closes a new client that connects in the very moment another one leaves; SFML then aborts with the
# message below before the test has begun. Any other failure stands as it is.
set -u
for try in 1 2 3; do
    output=$("$@" 2>&1)
    status=$?
    printf '%s\n' "$output"
    if [ $status -eq 0 ] || [ $try -eq 3 ] || ! grep -q "Failed to open X11 display" <<<"$output"; then
        exit $status
    fi
    echo "(the virtual display dropped the connection; running the test again)"
done
