#!/bin/sh
# The voice of the screen-reader tests: speech-dispatcher's generic module
# runs it once per utterance, and it appends the text as one line to the
# file the test reads.
printf '%s\n' "$*" | tr '\n' ' ' >> "$CRAMDECK_SPOKEN"
printf '\n' >> "$CRAMDECK_SPOKEN"
