# Shared by the DDL test scripts (sourced): finding the started servers, making a fresh
# database, running a script or a query with each platform's own command-line client.
# Platforms: firebird1 firebird3 firebird3-embedded postgresql mysql sqlite.

servers_dir=${DRAVELIN_SERVERS_DIR:-/tmp/dravelin-servers}

# Prints the message and ends the script with 1.
die() {
  echo "$*" >&2
  exit 1
}

# Checks the platform name; ends the script with 2 (usage) when it is unknown.
check_platform() {
  case $1 in
  firebird1 | firebird3 | firebird3-embedded | postgresql | mysql | sqlite) ;;
  *)
    echo "unknown platform \"$1\" (firebird1 firebird3 firebird3-embedded postgresql mysql sqlite)" >&2
    exit 2
    ;;
  esac
}

# Checks the database name: letters, digits and underscores, so that it needs no quoting.
check_database_name() {
  [[ $1 =~ ^[A-Za-z][A-Za-z0-9_]*$ ]] || {
    echo "bad database name \"$1\" (letters, digits, underscores)" >&2
    exit 2
  }
}

# Loads the connection settings of the platform's server. When the server is not running the
# script ends with 77 (skipped) and a message saying how to start it, or with 1 under CI=true.
load_server() {
  local name
  case $1 in
  firebird*) name=firebird ;;
  postgresql) name=postgresql ;;
  mysql) name=mariadb ;;
  sqlite)
    mkdir -p "$servers_dir/sqlite"
    return
    ;;
  esac
  if [ ! -r "$servers_dir/$name.env" ]; then
    echo "$name is not running: no $servers_dir/$name.env (start it with scripts/servers/start.sh $name, as root)" >&2
    [ "${CI:-}" = true ] && exit 1
    exit 77
  fi
  # shellcheck disable=SC1090
  . "$servers_dir/$name.env"
}

# Firebird's client, with the environment of the platform's mode: the server over TCP, or the
# engine loaded into isql-fb for embedded file access.
fb_isql() {
  local platform=$1
  shift
  if [ "$platform" = firebird3-embedded ]; then
    FIREBIRD=$FB_EMBEDDED_ROOT FIREBIRD_LOCK=$FB_EMBEDDED_LOCK ISC_USER=SYSDBA ISC_PASSWORD= \
      isql-fb -q -bail -ch UTF8 "$@"
  else
    local dialect=3
    [ "$platform" = firebird1 ] && dialect=1
    env -u FIREBIRD ISC_USER="$FB_USER" ISC_PASSWORD="$FB_PASSWORD" \
      isql-fb -q -bail -ch UTF8 -sql_dialect "$dialect" "$@"
  fi
}

# Firebird's service manager client, in the same environment as fb_isql.
fb_service() {
  if [ "$1" = firebird3-embedded ]; then
    FIREBIRD=$FB_EMBEDDED_ROOT FIREBIRD_LOCK=$FB_EMBEDDED_LOCK ISC_USER=SYSDBA ISC_PASSWORD= \
      fbsvcmgr "${@:2}"
  else
    env -u FIREBIRD ISC_USER="$FB_USER" ISC_PASSWORD="$FB_PASSWORD" fbsvcmgr "${@:2}"
  fi
}

# The connection string (Firebird), database name or file of DBNAME on the platform.
database_target() {
  local platform=$1 db=$2
  case $platform in
  firebird1 | firebird3) echo "$FB_HOST/$FB_PORT:$FB_DATA/$db.fdb" ;;
  firebird3-embedded) echo "$FB_EMBEDDED_DATA/$db.fdb" ;;
  sqlite) echo "$servers_dir/sqlite/$db.sqlite" ;;
  *) echo "$db" ;;
  esac
}

# The roles a script made: all but the superuser initdb made and the built-in pg_* roles.
pg_script_roles="rolname <> 'postgres' and rolname !~ '^pg_'"

pg_admin() { PGOPTIONS='-c client_min_messages=warning' psql -X -q -At -v ON_ERROR_STOP=1 -d postgres "$@"; }
mariadb_admin() { mariadb --defaults-file="$MARIADB_DEFAULTS" -N -B "$@"; }

# Drops the database DBNAME if it exists and creates it empty, with the default character set a
# server has out of the box (latin1 on MariaDB, none on Firebird), so that the script has to ask
# for what it needs. The server's users and roles stay. Fails with the client's message.
fresh_database() {
  local platform=$1 db=$2 target
  target=$(database_target "$platform" "$db")
  case $platform in
  firebird*)
    local file=${target#"$FB_HOST/$FB_PORT:"}
    if [ -e "$file" ]; then
      echo 'drop database;' | fb_isql "$platform" "$target" >/dev/null 2>&1 || rm -f "$file"
    fi
    local dialect=3
    [ "$platform" = firebird1 ] && dialect=1
    printf "set sql dialect %s;\ncreate database '%s';\n" "$dialect" "$target" | fb_isql "$platform" ||
      return 1
    ;;
  postgresql)
    pg_admin -c "drop database if exists \"$db\" with (force)" || return 1
    pg_admin -c "create database \"$db\"" || return 1
    ;;
  mysql)
    mariadb_admin -e "drop database if exists \`$db\`; create database \`$db\` character set latin1;" ||
      return 1
    ;;
  sqlite) rm -f "$target" ;;
  esac
}

# Drops the users and roles earlier scripts left on the server (they are server-wide); Firebird
# reads its users through DBNAME, which must exist. Fails with the client's message.
drop_script_accounts() {
  local platform=$1 db=$2 target
  target=$(database_target "$platform" "$db")
  case $platform in
  firebird*)
    local users
    users=$(printf "set heading off;\nselect trim(sec\$user_name) from sec\$users where sec\$user_name <> 'SYSDBA';\n" |
      fb_isql "$platform" "$target" | sed -e 's/[[:space:]]*$//' -e '/^$/d') || return 1
    local user service=service_mgr
    [ "$platform" = firebird3-embedded ] || service=$FB_HOST/$FB_PORT:service_mgr
    for user in $users; do
      fb_service "$platform" "$service" -action_delete_user -sec_username "$user" || return 1
    done
    ;;
  postgresql)
    local roles
    roles=$(pg_admin -c "select string_agg(quote_ident(rolname), ',') from pg_roles where $pg_script_roles") ||
      return 1
    if [ -n "$roles" ]; then
      local other
      for other in $(pg_admin -c "select datname from pg_database where datallowconn and not datistemplate"); do
        psql -X -q -v ON_ERROR_STOP=1 -d "$other" -c "drop owned by $roles" || return 1
      done
      pg_admin -c "drop role $roles" || return 1
    fi
    ;;
  mysql)
    local drops
    drops=$(mariadb_admin -e "select concat(if(is_role = 'Y', 'drop role ', 'drop user '), quote(user),
        if(is_role = 'Y', '', concat('@', quote(host))), ';') from mysql.user
      where concat(user, '@', host) not in ($(sed "s/.*/'&'/" "$servers_dir/mariadb/baseline-users" | paste -sd,))") ||
      return 1
    [ -z "$drops" ] || mariadb_admin -e "$drops" || return 1
    ;;
  esac
}

# A fresh database DBNAME on a server without the users and roles earlier scripts left.
reset_database() { fresh_database "$1" "$2" && drop_script_accounts "$1" "$2"; }

# Runs the script FILE on the database with the platform's client, stopping at the first
# error; returns non-zero with the client's message on stderr/stdout when a statement fails.
run_sql() {
  local platform=$1 db=$2 file=$3 target
  target=$(database_target "$platform" "$db")
  case $platform in
  firebird*) fb_isql "$platform" -i "$file" "$target" ;;
  postgresql)
    PGOPTIONS='-c client_min_messages=warning' \
      psql -X -q -v ON_ERROR_STOP=1 -d "$db" -f "$file"
    ;;
  mysql) mariadb --defaults-file="$MARIADB_DEFAULTS" --batch --database="$db" <"$file" ;;
  sqlite) sqlite3 -bail -batch -cmd 'PRAGMA foreign_keys = ON' "$target" <"$file" ;;
  esac
}

# Runs the queries of FILE (standard input when "-") and prints the result rows, one per line,
# values without headings or padding, tab-separated where a row has several columns.
query_sql() {
  local platform=$1 db=$2 file=$3 target
  target=$(database_target "$platform" "$db")
  case $platform in
  firebird*)
    { echo 'set heading off;'; cat "$file"; } | fb_isql "$platform" "$target" |
      sed -e 's/^[[:space:]]*//' -e 's/[[:space:]]*$//' -e '/^$/d'
    return "${PIPESTATUS[1]}"
    ;;
  postgresql)
    PGOPTIONS='-c client_min_messages=warning' \
      psql -X -q -At -F $'\t' -v ON_ERROR_STOP=1 -d "$db" -f "$file"
    ;;
  mysql) mariadb --defaults-file="$MARIADB_DEFAULTS" -N -B --database="$db" <"$file" ;;
  sqlite)
    sqlite3 -bail -batch -noheader -separator $'\t' -cmd 'PRAGMA foreign_keys = ON' "$target" <"$file"
    ;;
  esac
}

# Runs the steps of a behaviour file on the database, in order. A step starts at a marker line:
#   --@ ok              the statements succeed
#   --@ fails           the statements fail (a constraint or trigger refuses the change)
#   --@ expect VALUE    the single query prints exactly VALUE (one row, one column)
# Every line up to the next marker belongs to the step. Prints each failed step with its line
# and returns 1 when any failed.
run_behaviour() {
  local platform=$1 db=$2 file=$3 scratch
  scratch=$(mktemp -d)
  awk -v dir="$scratch" '
    /^--@[ \t]/ { n++; step = dir "/" n; sub(/^--@[ \t]+/, ""); print NR "\t" $0 > (step ".marker"); printf "" > (step ".sql"); next }
    n == 0 && !/^[ \t]*(--.*)?$/ { print "line " NR ": a statement before the first --@ marker" > "/dev/stderr"; exit 3 }
    n > 0 { print > (step ".sql") }
  ' "$file" || { rm -rf "$scratch"; echo "$file: bad behaviour file" >&2; return 1; }
  local marker failed=0 step line kind value out status
  for marker in $(ls "$scratch"/*.marker 2>/dev/null | sort -V); do
    step=${marker%.marker}
    IFS=$'\t' read -r line kind <"$marker"
    value=
    [[ $kind == expect\ * ]] && { value=${kind#expect }; kind=expect; }
    set +e
    if [ "$kind" = expect ]; then
      out=$(query_sql "$platform" "$db" "$step.sql" 2>&1)
    else
      out=$(run_sql "$platform" "$db" "$step.sql" 2>&1)
    fi
    status=$?
    set -e
    case $kind in
    ok) [ $status -eq 0 ] || { echo "$file:$line: step should succeed but failed:"$'\n'"$out"; failed=1; } ;;
    fails) [ $status -ne 0 ] || { echo "$file:$line: step should fail but succeeded"; failed=1; } ;;
    expect)
      if [ $status -ne 0 ] || [ "$out" != "$value" ]; then
        echo "$file:$line: expected \"$value\", got (exit $status):"$'\n'"$out"
        failed=1
      fi
      ;;
    *) echo "$file:$line: unknown marker \"--@ $kind\" (ok, fails, expect VALUE)"; failed=1 ;;
    esac
  done
  rm -rf "$scratch"
  return $failed
}

# Runs SCRIPT on a fresh database DBNAME, compares the catalogue with CATALOG (rewrites it
# instead when DRAVELIN_UPDATE_GOLDEN=1) and runs BEHAVIOUR when that file exists. RUNS holds the
# words of case_runs: "twice" runs the script a second time on DBNAME before the checks, "second"
# runs it afterwards on a second fresh database of the same server, whose catalogue must be the
# same. Prints what differs; returns 1 on any failure.
check_on_server() {
  local platform=$1 script=$2 catalog=$3 behaviour=$4 db=$5 runs=" ${6:-} "
  reset_database "$platform" "$db" || { echo "$platform: cannot create the database $db"; return 1; }
  run_sql "$platform" "$db" "$script" || { echo "$platform: the script failed: $script"; return 1; }
  if [[ $runs == *" twice "* ]]; then
    run_sql "$platform" "$db" "$script" ||
      { echo "$platform: the script failed when run again on $db: $script"; return 1; }
  fi
  compare_catalog "$platform" "$db" "$catalog" || return 1
  if [ -f "$behaviour" ]; then
    run_behaviour "$platform" "$db" "$behaviour" || { echo "$platform: behaviour checks failed"; return 1; }
  fi
  if [[ $runs == *" second "* ]]; then
    local second=${db}_2
    fresh_database "$platform" "$second" || { echo "$platform: cannot create the database $second"; return 1; }
    run_sql "$platform" "$second" "$script" ||
      { echo "$platform: the script failed on a second database of the server: $script"; return 1; }
    DRAVELIN_UPDATE_GOLDEN= compare_catalog "$platform" "$second" "$catalog" || return 1
  fi
}

# Compares the catalogue of DBNAME with CATALOG, or rewrites CATALOG when DRAVELIN_UPDATE_GOLDEN=1.
compare_catalog() {
  local platform=$1 db=$2 catalog=$3 listing
  listing=$(bash "$(dirname "${BASH_SOURCE[0]}")/catalog.sh" "$platform" "$db") || return 1
  if [ "${DRAVELIN_UPDATE_GOLDEN:-}" = 1 ]; then
    printf '%s\n' "$listing" >"$catalog"
    echo "$platform: wrote $catalog"
  elif [ ! -f "$catalog" ]; then
    echo "$platform: no $catalog (DRAVELIN_UPDATE_GOLDEN=1 writes it)"
    return 1
  elif ! diff -u --label "$catalog" --label "$platform catalogue of $db" "$catalog" - <<<"$listing"; then
    echo "$platform: the catalogue of $db differs from $catalog"
    return 1
  fi
}

# How often and where a case's script runs on PLATFORM (see check_on_server): "twice" when its
# arguments switch drop-tables on, so that it drops what it makes and must run again over its own
# work; "second" on the platforms whose users and roles belong to the whole server (PostgreSQL,
# Firebird), so that a second database of the server finds them made.
case_runs() {
  local platform=$1 case_dir=$2 runs=()
  if [ -f "$case_dir/args" ] && grep -q 'drop-tables=on' "$case_dir/args"; then runs+=(twice); fi
  case $platform in firebird* | postgresql) runs+=(second) ;; esac
  echo "${runs[*]}"
}

# The platform folder a case lives in (tests/ddl/<platform>/<case>).
case_platform() { basename "$(dirname "$(cd "$1" && pwd)")"; }

# A database name for the case: its platform and folder name, letters, digits and underscores.
case_database() {
  local name
  name="$(case_platform "$1")_$(basename "$(cd "$1" && pwd)")"
  echo "c_${name//[^A-Za-z0-9_]/_}"
}

# The platforms whose scripts run on a server here.
is_executable() {
  case $1 in firebird1 | firebird3 | postgresql | mysql | sqlite) return 0 ;; *) return 1 ;; esac
}

# Generates the case's script into OUT with `dravelin generate` (further arguments are passed
# on); fails with dravelin's message.
generate_case() {
  local dravelin=$1 case_dir=$2 out=$3 model args=("${@:4}")
  [ -r "$case_dir/model" ] || die "$case_dir: no model file"
  model=$(head -n 1 "$case_dir/model")
  if [ -f "$case_dir/args" ]; then
    local arg
    while IFS= read -r arg || [ -n "$arg" ]; do [ -n "$arg" ] && args+=("$arg"); done <"$case_dir/args"
  fi
  "$dravelin" generate "$case_dir/$model" -o "$out" "${args[@]}" ||
    die "$case_dir: dravelin generate failed"
}
