#!/usr/bin/env bash
# A second graft over the output changes nothing.
bash "$1/../second_run.sh" "${@:2}"
