#!/bin/bash
# Prints how many jobs this machine can run at once: one a core, as far as its free memory goes.
set -euo pipefail

bytes_per_job=$((1200 * 1024 * 1024))

memory=$(($(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo) * 1024))
container_limit=$(cat /sys/fs/cgroup/memory.max 2>/dev/null || true)
if [[ $container_limit =~ ^[0-9]+$ ]] && ((container_limit < memory)); then
  memory=$container_limit
fi

jobs=$((memory / bytes_per_job))
cores=$(nproc)
echo $((jobs < 1 ? 1 : jobs > cores ? cores : jobs))
