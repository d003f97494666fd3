# Release packages, made by CPack: for Windows an NSIS installer and a ZIP,
# elsewhere a .tar.gz, each of the whole install, or with HANDLE_DEB_PACKAGES
# Debian's three packages of it (HandleDebianPackages.cmake), stripped, written to
# packages/ in the build tree with a SHA-256 checksum file beside it. Name,
# version, summary and licence come from the project; the installer installs
# under Program Files by default, shows the licence and offers an
# uninstaller.
set(CPACK_PACKAGE_NAME "${PROJECT_NAME}")
set(CPACK_PACKAGE_VENDOR "The Handle authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/packages")
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_STRIP_FILES ON)
if(WIN32)
  set(CPACK_GENERATOR NSIS ZIP)
  set(CPACK_PACKAGE_INSTALL_DIRECTORY "${PROJECT_NAME}")
  set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES")
  set(CPACK_NSIS_PACKAGE_NAME "${PROJECT_NAME} ${PROJECT_VERSION}")
  set(CPACK_NSIS_DISPLAY_NAME "${PROJECT_NAME} ${PROJECT_VERSION}")
elseif(HANDLE_DEB_PACKAGES)
  include(HandleDebianPackages)
else()
  set(CPACK_GENERATOR TGZ)
endif()
include(CPack)
