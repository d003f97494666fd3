#!/bin/sh
# Fails unless each built file carries the hardening that the build promises,
# and names, for each file, every property that it lacks.
#
# usage: check_hardening.sh elf READELF CET FILE...
#        check_hardening.sh pe OBJDUMP FILE...
#   elf  A program must be position-independent (PIE); a program or shared
#        library must have full RELRO (a GNU_RELRO segment and immediate
#        binding) and a non-executable stack. With CET=cet, every object file,
#        on its own or in an archive, must carry the x86 control-flow
#        protection properties IBT and SHSTK (CET=no-cet checks none). The
#        linker drops those properties from a linked file unless every input
#        has them, and Debian 12's C runtime start files do not, so they are
#        reported on linked files but not required.
#   pe   An exe or DLL must have the DllCharacteristics DYNAMIC_BASE and
#        NX_COMPAT.
set -u
usage() {
  echo "usage: check_hardening.sh elf READELF cet|no-cet FILE... | check_hardening.sh pe OBJDUMP FILE..." >&2
  exit 2
}
[ "$#" -ge 3 ] || usage
format=$1 tool=$2
shift 2
missing=0
lacks() {
  echo "FAIL: $1 lacks $2"
  missing=$((missing + 1))
}
has() { echo "ok: $1 has $2"; }

# ELF objects, named by readelf as FILE or ARCHIVE(MEMBER), and whether each
# carries both properties.
cet_of_objects() {
  "$tool" -nW "$1" | awk -v file="$1" '
    /^File: / { if (name != "") print name, cet; name = substr($0, 7); cet = "no" }
    /x86 feature:.*IBT/ && /SHSTK/ { cet = "yes" }
    END { if (name == "") name = file; print name, (cet == "" ? "no" : cet) }'
}

check_elf() {
  file=$1
  header=$("$tool" -hW "$file") || { echo "check_hardening.sh: $tool cannot read $file" >&2; exit 2; }
  case $header in
    *"Type:"*"REL (Relocatable file)"*)
      [ "$cet" = cet ] || { echo "skip: $file is an object, and no CET is required"; return; }
      # A here-document, not a pipe, so that `lacks` counts in this shell.
      objects=$(cet_of_objects "$file") || exit 2
      while read -r name carries; do
        if [ "$carries" = yes ]; then has "$name" "the IBT and SHSTK properties"; else lacks "$name" "the IBT and SHSTK properties"; fi
      done <<EOF
$objects
EOF
      return
      ;;
  esac
  segments=$("$tool" -lW "$file") || exit 2
  dynamic=$("$tool" -dW "$file") || exit 2
  if printf '%s\n' "$segments" | grep -q '^ *GNU_RELRO '; then has "$file" "a GNU_RELRO segment"; else lacks "$file" "a GNU_RELRO segment (RELRO)"; fi
  if printf '%s\n' "$dynamic" | grep -Eq '\(BIND_NOW\)|\(FLAGS\) .*BIND_NOW|\(FLAGS_1\) .*[: ]NOW'; then
    has "$file" "immediate binding (BIND_NOW)"
  else
    lacks "$file" "immediate binding (BIND_NOW), so its RELRO is only partial"
  fi
  stack=$(printf '%s\n' "$segments" | awk '$1 == "GNU_STACK" { print $7 }')
  case $stack in
    RW) has "$file" "a non-executable stack" ;;
    "") lacks "$file" "a GNU_STACK segment, so its stack is executable" ;;
    *) lacks "$file" "a non-executable stack (GNU_STACK is $stack)" ;;
  esac
  case $header in
    *"Type:"*"EXEC ("*) lacks "$file" "position independence (PIE): it is a fixed-address executable" ;;
    *"Type:"*"DYN ("*)
      if printf '%s\n' "$dynamic" | grep -Eq '\(FLAGS_1\) .*PIE'; then
        has "$file" "position independence (PIE)"
      elif ! printf '%s\n' "$dynamic" | grep -q '(SONAME)'; then
        lacks "$file" "the PIE flag: it is neither a PIE program nor a shared library"
      fi
      ;;
  esac
  if [ "$cet" = cet ]; then
    if "$tool" -nW "$file" | grep 'x86 feature:.*IBT' | grep -q SHSTK; then
      echo "note: $file has the IBT and SHSTK properties"
    else
      echo "note: $file lacks the IBT and SHSTK properties, which the linker drops when an input, such as a C runtime start file, lacks them"
    fi
  fi
}

check_pe() {
  file=$1
  headers=$("$tool" -p "$file") || { echo "check_hardening.sh: $tool cannot read $file" >&2; exit 2; }
  for flag in DYNAMIC_BASE NX_COMPAT; do
    if printf '%s\n' "$headers" | grep -Eq "^[[:space:]]+$flag\$"; then has "$file" "$flag"; else lacks "$file" "$flag"; fi
  done
}

case $format in
  elf)
    cet=$1
    shift
    case $cet in cet | no-cet) ;; *) usage ;; esac
    for f in "$@"; do check_elf "$f"; done
    ;;
  pe) for f in "$@"; do check_pe "$f"; done ;;
  *) usage ;;
esac
if [ "$missing" -ne 0 ]; then
  echo "FAIL: $missing hardening properties missing" >&2
  exit 1
fi
echo "ok: every file has the hardening that the build promises"
