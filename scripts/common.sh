# Shared by the scripts beside it, which source it.

set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=${PRESET:-dev}
build=$root/build/$preset
PATH=$PATH:/usr/sbin

fail() {
    echo "${0##*/}: $*" >&2
    exit 1
}

install_packages() {
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' "$root/scripts/packages.txt"); do
        [[ $(dpkg-query -Wf '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "ask an administrator to run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}"
}

# build [TARGET...]
build() {
    [[ -f $build/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING
    cmake --build "$build" ${1:+--target "$@"}
}

# A private MariaDB lives in one folder, which also holds its `address` and its `admin.password`.

server_pid() {
    local pid
    pid=$(cat "$1/pid" 2>/dev/null) && grep -qsF -- "--datadir=$(realpath "$1")/data" "/proc/$pid/cmdline" &&
        echo "$pid"
}

# server_sql FOLDER [CLIENT ARGS]: runs standard input as the server's administrator.
server_sql() {
    mariadb --defaults-file="$1/admin.cnf" --host="$(<"$1/address")" --default-character-set=utf8mb4 "${@:2}"
}

server_create() (
    umask 077
    rm -rf "$1/data"
    mariadb-install-db --no-defaults --datadir="$1/data" --tmpdir="$1/tmp" --skip-test-db --skip-name-resolve \
        --innodb-log-file-size=32M >"$1/log" 2>&1 || fail "could not create a database server; see $1/log"
    password=$(openssl rand -hex 16)
    echo "CREATE USER IF NOT EXISTS admin IDENTIFIED BY '$password';
GRANT ALL ON *.* TO admin WITH GRANT OPTION;" >"$1/init.sql"
    printf '[client]\nuser=admin\npassword=%s\n' "$password" >"$1/admin.cnf"
    echo "$password" >"$1/admin.password"
)

# server_start FOLDER [SERVER ARGS]. The port is always 3306, so each server takes a loopback address of its
# own: the one it had before, if that is still free. Its temporary files stay in its folder too, since a server
# that starts removes every leftover temporary table it finds, another server's among them.
server_start() {
    mkdir -p "$1/tmp"
    local folder address pid
    folder=$(realpath "$1")
    server_pid "$folder" >/dev/null && return
    [[ -f $folder/admin.password ]] || server_create "$folder"
    for address in $(cat "$folder/address" 2>/dev/null) $(shuf -i 2-254 -n 10 | sed 's/^/127.0.0./'); do
        (: <>"/dev/tcp/$address/3306") 2>/dev/null && continue
        echo "$address" >"$folder/address"
        setsid mariadbd --no-defaults --datadir="$folder/data" --user="$(id -un)" --bind-address="$address" \
            --socket=socket --pid-file="$folder/pid" --tmpdir="$folder/tmp" --init-file="$folder/init.sql" \
            --skip-name-resolve --innodb-log-file-size=32M --max-allowed-packet=64M --table-open-cache=4000 \
            --table-definition-cache=4000 "${@:2}" </dev/null >>"$folder/log" 2>&1 &
        pid=$!
        while kill -0 "$pid" 2>/dev/null; do
            server_sql "$folder" -e 'DO 1' 2>/dev/null && return
            sleep 0.1
        done
    done
    fail "the database server did not start; see $folder/log"
}

# server_stop FOLDER: also after its server was killed, whose threads go on holding its address and its files for
# a moment after it stops showing its command line. It waits for the address to be free, so that the server can
# start again on it.
server_stop() {
    local pid wait
    if pid=$(server_pid "$1"); then
        kill "$pid"
        while server_pid "$1" >/dev/null; do sleep 0.1; done
    fi
    for ((wait = 0; wait < 100; ++wait)); do
        (: <>"/dev/tcp/$(<"$1/address")/3306") 2>/dev/null || return 0
        sleep 0.1
    done
}

# The tests' server, which trades durability for speed. It stops with the script, unless it was already
# running or KEEP_SERVER is set.
test_server_start() {
    server_pid "$build/server" >/dev/null || [[ ${KEEP_SERVER:-} ]] || trap 'server_stop "$build/server"' EXIT
    server_start "$build/server" --debug-no-sync --innodb-flush-log-at-trx-commit=0 --innodb-file-per-table=0 \
        --innodb-doublewrite=0
}

# install_on SERVER PROGRAM_FOLDER DATABASE [INSTALLER ARGS]: creates or updates a database on a private server.
# What is secret is made at random. A new database needs a company, such as this one.
sample_company=(--ruc 20000000001 --name 'EMPRESA DE PRUEBA S.A.C.' --address 'AV. PRINCIPAL 100'
    --ubigeo 150101 --department LIMA --province LIMA --district LIMA)
install_on() {
    "$build/bin/morvel-install" --folder "$2" --server "$(<"$1/address")" --database "$3" --server-admin admin \
        --server-password-file "$1/admin.password" "${@:4}" </dev/null >/dev/null
}
