# Tries Debian's packages in a clean Debian system, never on the machine that
# runs the tests, one STEP at a time:
#   system_base  makes a minimal system of this machine's Debian release with
#                mmdebstrap, from the mirror that apt's own sources name, and
#                packs it into BASE
#   piuparts     piuparts installs the four packages into a copy of BASE,
#                purges them and fails on anything left behind
#   system       in another copy, apt installs the checks' package alone, as
#                a user would, with the commands of docs/packages.md
#                (sha256sum -c, sudo apt install ./PACKAGE.deb), and
#                in_system.sh checks there that a consumer's checks pass
#                with nothing of the library on the system, and that its
#                purge leaves nothing; then what builds the consumers, and all
#                the packages with the page's commands, which in_system.sh
#                checks there: the program from PATH, the consumers through
#                pkg-config and find_package, and nothing left after the purge
# The page names the packages of this version and architecture; the step runs
# its commands with the names of the packages in PACKAGES.
# A mirror that cannot be reached fails the step, with what apt's sources
# name; the step never passes without it. Every mount (/proc, piuparts' own)
# is made in a mount namespace of the step's own, so that none outlives it.
# Needs root, as mmdebstrap's root mode, chroot and piuparts do.
# usage: cmake -DSTEP=system_base|piuparts|system -DBASE=base.tar.gz -DWORK_DIR=... -DPACKAGES=...
#              -DMMDEBSTRAP=... -DMMDEBSTRAP_HOOKS=... -DPIUPARTS=... -DUNSHARE=... -DSOURCE_DIR=...
#              -DSONAME=libhandle.so.1 -DPROGRAM=UseHandle -DVERSION=1.2.0 -P check_deb_system.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../../cmake/common/process.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../../cmake/common/regex_escape.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../../cmake/scripts/doc_blocks.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/deb_packages.cmake")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
# The commands that mount, in a mount namespace that ends with them.
set(isolated "${UNSHARE}" --mount --propagation private)

# Sets `uri_var` to the mirror of this machine's release, `suite_var` to its
# code name, as apt's own sources name them (one-line sources.list files and
# deb822 .sources files alike), and fails unless the mirror answers.
function(debian_mirror uri_var suite_var)
  file(STRINGS /etc/os-release codename REGEX "^VERSION_CODENAME=")
  string(REGEX REPLACE "^VERSION_CODENAME=\"?([a-z]+)\"?$" "\\1" codename "${codename}")
  if(NOT codename)
    message(FATAL_ERROR "/etc/os-release names no VERSION_CODENAME: this machine's Debian release is unknown")
  endif()
  file(GLOB sources /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources)
  set(uri "")
  foreach(file IN LISTS sources)
    file(READ "${file}" text)
    if(file MATCHES "\\.sources$")
      # Paragraphs of fields: Types, URIs, Suites, Enabled.
      string(REGEX REPLACE "\n[ \t]*\n" ";" paragraphs "${text}")
      foreach(paragraph IN LISTS paragraphs)
        set(fields "")
        foreach(field Types URIs Suites Enabled)
          set(${field} "")
          if(paragraph MATCHES "(^|\n)${field}:[ \t]*([^\n]*)")
            string(STRIP "${CMAKE_MATCH_2}" ${field})
            separate_arguments(${field} UNIX_COMMAND "${${field}}")
          endif()
        endforeach()
        if("deb" IN_LIST Types AND codename IN_LIST Suites AND NOT Enabled STREQUAL "no")
          list(GET URIs 0 uri)
          break()
        endif()
      endforeach()
    else()
      string(REGEX MATCH "(^|\n)deb([ \t]+\\[[^]]*\\])?[ \t]+([^ \t\n]+)[ \t]+${codename}[ \t]" line "${text}")
      if(line)
        set(uri "${CMAKE_MATCH_3}")
      endif()
    endif()
    if(uri)
      break()
    endif()
  endforeach()
  if(NOT uri MATCHES "^https?://")
    message(FATAL_ERROR "apt's sources (${sources}) name no http mirror of ${codename}: "
                        "a clean Debian system cannot be made without one")
  endif()
  string(REGEX REPLACE "/+$" "" uri "${uri}")
  file(DOWNLOAD "${uri}/dists/${codename}/Release" "${WORK_DIR}/Release" STATUS status
       TIMEOUT 120 INACTIVITY_TIMEOUT 60)
  list(GET status 0 code)
  if(NOT code EQUAL 0)
    list(GET status 1 reason)
    message(FATAL_ERROR "Debian's mirror ${uri}, as apt's sources name it, cannot be reached (${reason}): "
                        "this test needs it to make a clean system, and cannot pass without it")
  endif()
  message(STATUS "Debian ${codename} from ${uri}")
  set(${uri_var} "${uri}" PARENT_SCOPE)
  set(${suite_var} "${codename}" PARENT_SCOPE)
endfunction()

debian_mirror(mirror suite)
# The four packages, by the names that their files begin with.
handle_deb_names()
file(GLOB debs LIST_DIRECTORIES false "${PACKAGES}/*.deb")
set(found "")
foreach(deb IN LISTS debs)
  get_filename_component(file "${deb}" NAME)
  string(REGEX REPLACE "_.*$" "" package "${file}")
  list(APPEND found "${package}")
  set(file_${package} "${file}")
endforeach()
list(SORT found)
list(SORT deb_packages)
if(NOT STEP STREQUAL "system_base" AND NOT found STREQUAL deb_packages)
  message(FATAL_ERROR "expected Debian's packages ${deb_packages} in ${PACKAGES}, found: ${debs}")
endif()

# Sets `var` to the commands of the block of docs/packages.md run by
# `block`, and fails unless each package that they name is one of these, by
# its file's name: the page shows the packages of this version.
function(page_commands block var)
  handle_doc_block_run_by("${SOURCE_DIR}/docs/packages.md" "${block}" commands)
  foreach(package IN LISTS deb_packages)
    handle_regex_escape(package_regex "${package}")
    string(REGEX MATCHALL "(^|[ /])${package_regex}_[^_ \n]+_[^_ .\n]+\\.deb" named "${commands}")
    list(TRANSFORM named REPLACE "^[ /]" "")
    list(REMOVE_DUPLICATES named)
    foreach(file IN LISTS named)
      if(NOT file STREQUAL file_${package})
        message(FATAL_ERROR "docs/packages.md's block run by ${block} names ${file}, not this build's "
                            "${file_${package}}")
      endif()
    endforeach()
  endforeach()
  set(${var} "${commands}" PARENT_SCOPE)
endfunction()

if(STEP STREQUAL "system_base")
  # mmdebstrap packs the system itself, from a tree under its TMPDIR. Its
  # merged-usr hook merges /usr as debootstrap does, so that the system holds
  # debootstrap's packages (usr-is-merged, not usrmerge and the perl that it
  # needs); its eatmydata hook spares dpkg's syncs, slow on a disk that other
  # builds write to, and leaves nothing of itself behind. BASE appears only
  # whole: a failed run leaves none, not even an earlier one.
  get_filename_component(base_dir "${BASE}" DIRECTORY)
  file(MAKE_DIRECTORY "${base_dir}")
  file(REMOVE "${BASE}")
  set(ENV{TMPDIR} "${WORK_DIR}")
  handle_run(${isolated} "${MMDEBSTRAP}" --variant=minbase "--hook-dir=${MMDEBSTRAP_HOOKS}/merged-usr"
             "--hook-dir=${MMDEBSTRAP_HOOKS}/eatmydata" "${suite}" "${WORK_DIR}/base.tar.gz" "${mirror}")
  file(RENAME "${WORK_DIR}/base.tar.gz" "${BASE}")
  file(SIZE "${BASE}" size)
  message(STATUS "a minimal Debian ${suite}, packed: ${BASE}, ${size} bytes")
elseif(STEP STREQUAL "piuparts")
  execute_process(COMMAND ${isolated} "${PIUPARTS}" "--tmpdir=${WORK_DIR}" "--basetgz=${BASE}"
                          "--distribution=${suite}" "--mirror=${mirror}" --no-upgrade-test
                          "--log-file=${WORK_DIR}/piuparts.log" ${debs}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "piuparts failed (${status}) on ${debs}:\n${out}${err}")
  endif()
  string(REGEX MATCHALL "[^\n]*(PASS|FAIL)[^\n]*" verdicts "${out}${err}")
  list(JOIN verdicts "\n" verdicts)
  message(STATUS "piuparts, installing and purging ${debs}:\n${verdicts}")
elseif(STEP STREQUAL "system")
  set(root "${WORK_DIR}/root")
  file(MAKE_DIRECTORY "${root}")
  handle_run(tar --numeric-owner -xzf "${BASE}" -C "${root}")
  # What the system's own check needs, under /tmp/handle: the packages, the
  # consumers and the client unit they build, and the check of a run.
  set(inside "${root}/tmp/handle")
  file(MAKE_DIRECTORY "${inside}/debs")
  file(GLOB checksums LIST_DIRECTORIES false "${PACKAGES}/*.deb.sha256")
  file(COPY ${debs} ${checksums} DESTINATION "${inside}/debs")
  # docs/packages.md's commands that check and install the checks' package
  # alone, and then all of them, which in_system.sh runs as a user would, in
  # the folder of the downloads.
  page_commands("release.deb.system (firewall checks)" commands)
  file(WRITE "${inside}/debs/page-commands-firewall.sh" "${commands}")
  page_commands("release.deb.system (all)" commands)
  file(WRITE "${inside}/debs/page-commands.sh" "${commands}")
  file(COPY "${SOURCE_DIR}/tests/package/consumer" DESTINATION "${inside}")
  # A user's project that calls the checks, on Account alone.
  set(firewall_consumer "${SOURCE_DIR}/tests/package/firewall_consumer")
  file(COPY "${firewall_consumer}/CMakeLists.txt" "${firewall_consumer}/account"
       DESTINATION "${inside}/firewall_consumer")
  file(COPY "${SOURCE_DIR}/src/UseHandle.cpp" "${SOURCE_DIR}/tests/program/check_run.sh"
            "${CMAKE_CURRENT_LIST_DIR}/in_system.sh" DESTINATION "${inside}")
  # The host's name service, so that apt reaches the mirror from inside.
  foreach(file /etc/resolv.conf /etc/hosts)
    if(EXISTS "${file}")
      file(COPY_FILE "${file}" "${root}${file}")
    endif()
  endforeach()
  # find_package(Handle MAJOR.MINOR CONFIG), as a user asks for this version.
  string(REGEX MATCH "^[0-9]+\\.[0-9]+" wanted "${VERSION}")
  execute_process(COMMAND ${isolated} sh -c "root=$1 && shift && mount -t proc proc \"$root/proc\" && exec chroot \"$root\" \"$@\""
                          sh "${root}" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LC_ALL=C
                          DEBIAN_FRONTEND=noninteractive HOME=/root sh /tmp/handle/in_system.sh "${PROGRAM}"
                          "${wanted}" "${firewall}" "lib${name}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message(STATUS "in the clean system:\n${out}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the packages do not hold in a clean Debian ${suite} (status ${status}):\n${err}")
  endif()
  file(REMOVE_RECURSE "${root}")
else()
  message(FATAL_ERROR "unknown STEP '${STEP}'")
endif()
