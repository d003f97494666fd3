# Fails unless CHANGELOG's newest release section is the project's version, at
# the release's date: "## [VERSION] - DATE", below "## [Unreleased]" and with
# no other release's section above it, so that a version raised without its
# section, or a section left under "Unreleased", is caught before a release.
# usage: cmake -DCHANGELOG=CHANGELOG.md -DVERSION=1.1.0 -DDATE=2026-12-18 -P check_changelog.cmake
cmake_minimum_required(VERSION 3.25)
file(STRINGS "${CHANGELOG}" sections REGEX "^## \\[")
list(TRANSFORM sections STRIP)
set(expected "## [Unreleased]" "## [${VERSION}] - ${DATE}")
list(LENGTH sections count)
if(count LESS 2)
  message(FATAL_ERROR "${CHANGELOG} has no section of a release, only: ${sections}")
endif()
list(SUBLIST sections 0 2 newest)
if(NOT newest STREQUAL expected)
  list(JOIN expected "', then '" expected)
  list(JOIN newest "', then '" newest)
  message(FATAL_ERROR "${CHANGELOG}'s first sections are '${newest}', not '${expected}'")
endif()
message(STATUS "${CHANGELOG}: version ${VERSION} has its section, dated ${DATE}")
