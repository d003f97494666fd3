# The files that each Debian package carries besides its component's, for
# HandleDebianPackages.cmake, which includes it with the packages' names and
# the folders of cmake/debian/ (debian_sources) and of the generated files
# (debian_generated) set: the copyright file and the changelog, the manual
# page, compressed as Debian asks, the runtime package's symbols file,
# checked against the library at every build, and its ldconfig trigger,
# lintian's overrides, and the objects' .comment sections removed. Sets
# handle_package_epoch, the changelog's date, the packages' file time.

# The copyright file, in Debian's machine-readable format, from LICENSE: its
# copyright line and the licence's text, Expat being Debian's name for it.
file(STRINGS "${PROJECT_SOURCE_DIR}/LICENSE" copyright REGEX "^Copyright \\(c\\) ")
string(REGEX REPLACE "^Copyright \\(c\\) " "" copyright "${copyright}")
file(READ "${PROJECT_SOURCE_DIR}/LICENSE" licence_text)
string(REGEX REPLACE "^.*\n(Permission is hereby granted)" "\\1" licence_text "${licence_text}")
string(STRIP "${licence_text}" licence_text)
string(REGEX REPLACE "\n\n" "\n.\n" licence_text "${licence_text}")
string(REPLACE "\n" "\n " licence_text " ${licence_text}")
if(NOT copyright OR NOT licence_text MATCHES "^ Permission is hereby granted")
  message(FATAL_ERROR "LICENSE holds no copyright line or MIT licence text for Debian's copyright file")
endif()
configure_file("${debian_sources}/copyright.in" "${debian_generated}/copyright" @ONLY)

# The changelog, whose entry's date is the packages' SOURCE_DATE_EPOCH and the
# manual page's date.
configure_file("${debian_sources}/changelog.in" "${debian_generated}/changelog" @ONLY)
execute_process(COMMAND "${HANDLE_DPKG_PARSECHANGELOG}" -l "${debian_generated}/changelog" -S Timestamp
                OUTPUT_VARIABLE handle_package_epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} "${handle_package_epoch}")
string(TIMESTAMP man_date "%Y-%m-%d" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${saved_epoch}")
configure_file("${debian_sources}/UseHandle.1.in" "${debian_generated}/${program_name}.1" @ONLY)

# gzip -9n: the most compression, as Debian asks of changelogs and manual
# pages, and neither name nor time in the header, so that the bytes depend on
# the text alone.
set(compressed "")
foreach(text changelog ${program_name}.1)
  add_custom_command(OUTPUT "${debian_generated}/${text}.gz"
                     COMMAND ${CMAKE_COMMAND} -E copy "${debian_generated}/${text}" "${debian_generated}/gzip/${text}"
                     COMMAND "${HANDLE_GZIP}" -9nf "${debian_generated}/gzip/${text}"
                     COMMAND ${CMAKE_COMMAND} -E rename "${debian_generated}/gzip/${text}.gz" "${debian_generated}/${text}.gz"
                     DEPENDS "${debian_generated}/${text}"
                     COMMENT "Compressing ${text} for the Debian packages" VERBATIM)
  list(APPEND compressed "${debian_generated}/${text}.gz")
endforeach()

# The symbols file of the runtime package, checked against the built library
# at every build: the committed list (cmake/debian/libhandle.symbols) must
# name exactly the symbols that the library exports, or the build fails and
# shows the difference. A change to the exported operations shows here and in
# the ABI baselines (tests/abi/) alike.
set(symbols_list "${debian_sources}/lib${library_name}.symbols")
add_custom_command(OUTPUT "${debian_generated}/symbols"
                   COMMAND ${CMAKE_COMMAND} "-DDPKG_GENSYMBOLS=${HANDLE_DPKG_GENSYMBOLS}"
                           "-DLIBRARY=$<TARGET_FILE:handle>" "-DSONAME=${soname}" "-DPACKAGE=${runtime_package}"
                           "-DVERSION=${deb_version}" "-DSYMBOLS=${symbols_list}"
                           "-DOUTPUT=${debian_generated}/symbols" "-DWORK_DIR=${debian_generated}/gensymbols"
                           -P "${PROJECT_SOURCE_DIR}/cmake/scripts/check_symbols.cmake"
                   DEPENDS handle "${symbols_list}" "${PROJECT_SOURCE_DIR}/cmake/scripts/check_symbols.cmake"
                   COMMENT "Checking ${soname}'s symbols against ${symbols_list}" VERBATIM)
add_custom_target(handle_debian_files ALL DEPENDS ${compressed} "${debian_generated}/symbols")
file(WRITE "${debian_generated}/triggers" "activate-noawait ldconfig\n")

# What each package holds besides its component's files: the copyright file,
# the changelog and lintian's overrides, each with its reason.
file(READ "${debian_sources}/lintian-overrides.in" overrides_template)
file(READ "${debian_sources}/lintian-overrides-runtime.in" runtime_overrides_template)
foreach(component IN LISTS CPACK_COMPONENTS_ALL)
  string(TOLOWER "${component}" lower)
  set(package "${${lower}_package}")
  set(text "${overrides_template}")
  if(component STREQUAL "Runtime")
    string(APPEND text "${runtime_overrides_template}")
  endif()
  string(CONFIGURE "${text}" text @ONLY)
  file(WRITE "${debian_generated}/${package}.overrides" "${text}")
  install(FILES "${debian_generated}/copyright"
          DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/doc/${package}" COMPONENT ${component})
  install(FILES "${debian_generated}/changelog.gz" DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/doc/${package}"
          RENAME changelog.Debian.gz COMPONENT ${component})
  install(FILES "${debian_generated}/${package}.overrides" DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides"
          RENAME "${package}" COMPONENT ${component})
endforeach()
install(FILES "${debian_generated}/${program_name}.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1" COMPONENT Program)

# The compiler's identification, in every object's .comment section, is of no
# use in a package. Removed after the install has stripped the files.
foreach(shipped IN ITEMS "Program;${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:handle_program>"
                         "Runtime;${CMAKE_INSTALL_LIBDIR}/$<TARGET_FILE_NAME:handle>")
  list(GET shipped 0 component)
  list(GET shipped 1 file)
  install(CODE "execute_process(COMMAND \"${HANDLE_OBJCOPY}\" --remove-section=.comment
                                        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${file}\"
                                COMMAND_ERROR_IS_FATAL ANY)" COMPONENT ${component})
endforeach()
