#!/bin/sh
# makensis for CPack (CPACK_NSIS_EXECUTABLE), which stores each file's time in
# the installer: first gives every file in the folder of the script that it
# builds, the staged install and the files that CPack writes beside it at each
# run, the time SOURCE_DATE_EPOCH, so that the installer's bytes do not depend
# on when it was built. Any other call (CPack asks for -VERSION) goes to
# makensis unchanged.
#
# usage: HANDLE_MAKENSIS=makensis SOURCE_DATE_EPOCH=SECONDS makensis-fixed-times.sh [OPTION]... SCRIPT.nsi
set -eu
for script; do :; done
case ${script:-} in
  *.nsi)
    case ${SOURCE_DATE_EPOCH:-} in
      '' | *[!0-9]*) echo "makensis-fixed-times.sh: SOURCE_DATE_EPOCH is '${SOURCE_DATE_EPOCH:-}', no time" >&2; exit 2 ;;
    esac
    find "$(dirname "$script")" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
    ;;
esac
exec "${HANDLE_MAKENSIS:?makensis-fixed-times.sh: HANDLE_MAKENSIS names no makensis}" "$@"
