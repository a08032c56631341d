#!/usr/bin/env bash
# every_byte_flipped.sh PROGRAMS: flips a bit in every byte of two saved blocks, where the ordinary test flips samples.
set -euo pipefail
ZORVANE_EVERY_BYTE=1 "$1/foundation_tests" --gtest_filter='BitFlipTest.*'
