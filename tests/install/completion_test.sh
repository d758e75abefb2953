#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The bash completion of qx7-cli offers what each place of a command line takes:
# plan names after --plan, and only the files a command accepts.
# Usage: completion_test.sh SCRIPT QX7-CLI
set -euo pipefail
script=$1
cli=$2
fail() { echo "completion_test: $*" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# The plans shipped beside the program.
unset QX7_HOME
touch a.dat b.json c.csv d.txt

# What bash-completion gives a completion function, reduced to what this one uses.
_init_completion() {
    words=("${COMP_WORDS[@]}")
    cword=$COMP_CWORD
    cur=${words[cword]}
    prev=${words[cword - 1]:-}
}
_filedir() {
    local pattern=${1:-*}
    shopt -s extglob nullglob
    local f
    for f in $cur*; do
        [[ -d $f ]] && continue
        if [[ $pattern == '*' ]] || [[ $f == *.@($pattern) ]]; then COMPREPLY+=("$f"); fi
    done
}
compopt() { :; }
complete() { :; }
# shellcheck source=/dev/null
source "$script"

# complete WORDS...: COMPREPLY for the last word, one per line, sorted.
complete_line() {
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMPREPLY=()
    _qx7_cli
    printf "%s\n" "${COMPREPLY[@]}" | LC_ALL=C sort
}
expect() {
    local want=$1; shift
    local got
    got=$(complete_line "$@" | tr '\n' ' ' | sed 's/ $//')
    [[ $got == "$want" ]] || fail "'$*': got '$got', want '$want'"
}

expect "FRS FRS/GMRS\\ 15-22" "$cli" new -o x.dat --plan FR
expect "MURS Marine\\ VHF\\ simplex" "$cli" new --plan M
expect "a.dat" "$cli" info ""
expect "a.dat" "$cli" write --port COM1 ""
expect "b.json c.csv" "$cli" import ""
expect "a.dat b.json" "$cli" diff ""
expect "b.json c.csv" "$cli" export a.dat -o ""
expect "a.dat" "$cli" import c.csv -o ""
expect "a.dat" "$cli" write a.dat --backup ""
expect "--first-unit" "$cli" write a.dat --unit "UNIT {n}" --fi
expect "" "$cli" write a.dat --unit ""
expect "" "$cli" models ""
echo "completion_test: passed"
