#!/usr/bin/env bash
exec bash "$(dirname "$0")/_kills.sh" "$1" 8
