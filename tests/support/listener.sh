# Sourced by the clients' failure tests: start_listener MODE DIR starts listener.py (see there)
# in the background and sets listener_port once it listens; stop_listeners ends them all.
listener_pids=()
listener_port=
start_listener() {
  local port_file=$2/listener-port.$1
  python3 "$(dirname "${BASH_SOURCE[0]}")/listener.py" "$1" "$port_file" &
  listener_pids+=($!)
  for _ in $(seq 100); do
    if [ -s "$port_file" ]; then
      listener_port=$(cat "$port_file")
      return 0
    fi
    sleep 0.05
  done
  echo "the listener did not start" >&2
  return 1
}
stop_listeners() {
  local pid
  for pid in "${listener_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
