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
#        protection properties IBT and SHSTK; with CET=bti, AArch64's branch
#        protection properties BTI and PAC (CET=none checks none). The
#        linker drops those properties from a linked file unless every input
#        has them, and Debian 12's C runtime start files do not, so they are
#        reported on linked files but not required.
#   pe   An exe or DLL must have the DllCharacteristics DYNAMIC_BASE and
#        NX_COMPAT.
set -u
usage() {
  echo "usage: check_hardening.sh elf READELF cet|bti|none FILE... | check_hardening.sh pe OBJDUMP FILE..." >&2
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

# The two properties of CET's kind, as readelf -n names them: its feature
# line, its two property names, and how this script names the pair.
set_properties() {
  case $1 in
    cet) feature="x86 feature:" first=IBT second=SHSTK ;;
    bti) feature="AArch64 feature:" first=BTI second=PAC ;;
    *) feature="" first="" second="" ;;
  esac
  pair="the $first and $second properties"
}

# ELF objects, named by readelf as FILE or ARCHIVE(MEMBER), and whether each
# carries both properties.
cet_of_objects() {
  "$tool" -nW "$1" | awk -v file="$1" -v feature="$feature" -v first="$first" -v second="$second" '
    /^File: / { if (name != "") print name, cet; name = substr($0, 7); cet = "no" }
    index($0, feature) && index($0, first) && index($0, second) { cet = "yes" }
    END { if (name == "") name = file; print name, (cet == "" ? "no" : cet) }'
}

check_elf() {
  file=$1
  header=$("$tool" -hW "$file") || { echo "check_hardening.sh: $tool cannot read $file" >&2; exit 2; }
  case $header in
    *"Type:"*"REL (Relocatable file)"*)
      [ "$cet" != none ] || { echo "skip: $file is an object, and no branch protection is required"; return; }
      # A here-document, not a pipe, so that `lacks` counts in this shell.
      objects=$(cet_of_objects "$file") || exit 2
      while read -r name carries; do
        if [ "$carries" = yes ]; then has "$name" "$pair"; else lacks "$name" "$pair"; fi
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
  if [ "$cet" != none ]; then
    if [ "$(cet_of_objects "$file" | awk '{ print $NF }')" = yes ]; then
      echo "note: $file has $pair"
    else
      echo "note: $file lacks $pair, which the linker drops when an input, such as a C runtime start file, lacks them"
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
    case $cet in cet | bti | none) ;; *) usage ;; esac
    set_properties "$cet"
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
