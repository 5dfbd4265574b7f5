#!/usr/bin/env bash
# Runs a command beside a throwaway PostgreSQL server:
#
#   bash scripts/pgtest.sh ctest --test-dir build/test -R table
#
# The server is Debian's (package postgresql), with its own data folder in a
# temporary directory, listening on a Unix socket in that folder and on a free
# loopback port; it is stopped and its folder removed when the command ends.
# initdb and the server refuse to run as root: as root they run as the user
# postgres of Debian's package. The command finds the server through these
# environment variables (the tests skip the server cases without them):
#
#   ARCOVAN_PG_HOST      the socket folder (a host name for libpq)
#   ARCOVAN_PG_PORT      the port, on the socket and on 127.0.0.1
#   ARCOVAN_PG_USER      a superuser, trusted without a password
#   ARCOVAN_PG_PWUSER    a user that must give a password over 127.0.0.1 ...
#   ARCOVAN_PG_PASSWORD  ... and that password
#   ARCOVAN_PG_STOP, ARCOVAN_PG_START   scripts that stop and start the server
#
# Without a PostgreSQL server installed the command runs alone.
set -euo pipefail

bindir="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)"
if [[ -z "$bindir" || ! -x "$bindir/initdb" ]]; then
    echo "pgtest: no PostgreSQL server installed (package postgresql): the server tests skip" >&2
    exec "$@"
fi

dir="$(mktemp -d "${TMPDIR:-/tmp}/arcovan-pg.XXXXXX")"
chmod 755 "$dir"
runas=()
if [[ "$(id -u)" -eq 0 ]]; then
    chown postgres: "$dir"
    runas=(runuser -u postgres --)
fi

# A free loopback port: the first one nobody answers on.
port=""
for candidate in $(seq 54330 54430); do
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$candidate") 2>/dev/null; then
        port="$candidate"
        break
    fi
done
if [[ -z "$port" ]]; then
    echo "pgtest: no free port between 54330 and 54430" >&2
    exit 1
fi

stop() {
    (cd / && "${runas[@]}" "$bindir/pg_ctl" -D "$dir/data" -m immediate stop) >/dev/null 2>&1 || true
    rm -rf "$dir"
}
trap stop EXIT

password="station-$RANDOM$RANDOM"
# From / : the user postgres may not enter the folder the command runs in.
(cd / && "${runas[@]}" "$bindir/initdb" -D "$dir/data" -U arcovan_admin --auth-local=trust --auth-host=trust \
    --encoding=UTF8 --locale=C.UTF-8) >"$dir/initdb.log" 2>&1 || { cat "$dir/initdb.log" >&2; exit 1; }
# The station user must give its password over TCP; everyone else is trusted.
{
    echo "local all all trust"
    echo "host all arcovan_station 127.0.0.1/32 scram-sha-256"
    echo "host all all 127.0.0.1/32 trust"
} >"$dir/data/pg_hba.conf"

# German server messages for the tests that ask for them (lc_messages): the
# locale made with localedef (Debian's locales) where the machine lacks it.
locpath=""
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8' && command -v localedef >/dev/null; then
    mkdir -p "$dir/locales"
    if localedef -i de_DE -f UTF-8 "$dir/locales/de_DE.UTF-8" >/dev/null 2>&1 \
        || [[ -f "$dir/locales/de_DE.UTF-8/LC_MESSAGES/SYS_LC_MESSAGES" ]]; then
        chmod -R a+rX "$dir/locales"
        locpath="export LOCPATH=$dir/locales"
    fi
fi

cat >"$dir/start" <<EOF
#!/usr/bin/env bash
cd /
$locpath
exec ${runas[*]} "$bindir/pg_ctl" -D "$dir/data" -w -l "$dir/server.log" \
    -o "-c listen_addresses=127.0.0.1 -c port=$port -k $dir -c fsync=off" start >/dev/null
EOF
cat >"$dir/stop" <<EOF
#!/usr/bin/env bash
cd /
exec ${runas[*]} "$bindir/pg_ctl" -D "$dir/data" -w -m fast stop >/dev/null
EOF
chmod 755 "$dir/start" "$dir/stop"
"$dir/start" || { cat "$dir/server.log" >&2; exit 1; }

(cd / && "${runas[@]}" "$bindir/psql" -h "$dir" -p "$port" -U arcovan_admin -d postgres -q -v ON_ERROR_STOP=1 \
    -c "CREATE ROLE arcovan_station LOGIN CREATEDB PASSWORD '$password'") >/dev/null

export ARCOVAN_PG_HOST="$dir" ARCOVAN_PG_PORT="$port" ARCOVAN_PG_USER=arcovan_admin
export ARCOVAN_PG_PWUSER=arcovan_station ARCOVAN_PG_PASSWORD="$password"
export ARCOVAN_PG_STOP="$dir/stop" ARCOVAN_PG_START="$dir/start"
echo "pgtest: PostgreSQL $("$bindir/postgres" -V | awk '{print $3}') on $dir, port $port" >&2
status=0
"$@" || status=$?
exit "$status"
