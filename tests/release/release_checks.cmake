# What every release package must be, whatever its kind, for the scripts that
# try them; include() it.
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/copies.cmake")

# Fails unless `package`'s checksum file, PACKAGE.sha256, holds its SHA-256
# and its name as sha256sum writes and reads them. Prints its size and hash.
function(handle_expect_checksum package)
  get_filename_component(name "${package}" NAME)
  file(SIZE "${package}" size)
  message(STATUS "${name}: ${size} bytes")
  file(READ "${package}.sha256" checksum)
  file(SHA256 "${package}" actual)
  if(NOT checksum STREQUAL "${actual}  ${name}\n")
    message(FATAL_ERROR "${name}.sha256 holds '${checksum}', not '${actual}  ${name}'")
  endif()
  message(STATUS "${name}.sha256 matches: ${actual}")
endfunction()

# Fails unless every ELF and PE file under `tree` (what a package unpacks or
# installs) is stripped: no section of debug information and no symbol
# table. ELF is read with READELF, PE with OBJDUMP; archives of objects (a
# static library, an import library) keep the symbols that a link needs and
# are not ELF or PE files themselves. Fails too when `tree` holds no such file
# at all, since then nothing was checked.
function(handle_expect_stripped tree)
  handle_files_of("${tree}" files)
  set(checked "")
  set(unstripped "")
  foreach(file IN LISTS files)
    if(IS_SYMLINK "${tree}/${file}")
      continue()
    endif()
    file(READ "${tree}/${file}" magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")
      handle_run("${READELF}" -S -W "${tree}/${file}")
      string(REGEX MATCHALL "[ ]\\.(z?debug[._][^ ]*|symtab) " found "${out}")
    elseif(magic MATCHES "^4d5a")
      # The section headers, and the COFF symbol table, which objdump -t
      # lists unless there is none.
      handle_run("${OBJDUMP}" -h "${tree}/${file}")
      string(REGEX MATCHALL "[ ]\\.(z?debug[._$][^ ]*) " found "${out}")
      handle_run("${OBJDUMP}" -t "${tree}/${file}")
      if(out MATCHES "\n\\[ *[0-9]+\\]")
        list(APPEND found "the COFF symbol table")
      endif()
    else()
      continue()
    endif()
    list(APPEND checked "${file}")
    if(found)
      list(TRANSFORM found STRIP)
      list(REMOVE_DUPLICATES found)
      list(JOIN found ", " found)
      list(APPEND unstripped "${file} (${found})")
    endif()
  endforeach()
  if(NOT checked)
    message(FATAL_ERROR "${tree} holds no ELF or PE file to check for stripping")
  endif()
  if(unstripped)
    list(JOIN unstripped "\n  " unstripped)
    message(FATAL_ERROR "not stripped, in ${tree}:\n  ${unstripped}")
  endif()
  message(STATUS "stripped, without debug information or a symbol table: ${checked}")
endfunction()
