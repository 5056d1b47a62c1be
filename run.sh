#!/usr/bin/env bash
# Sets up what is missing, builds, and starts the trainer.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
exec build/app/mathetrainer "$@"
