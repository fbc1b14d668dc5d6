# The one version header of Quelvix4 and the launcher: target quelvix_version, whose users
# include "quelvix_version.h" (product version and source revision).
include_guard(GLOBAL)

set(QUELVIX_VERSION_HEADER_DIR ${CMAKE_BINARY_DIR}/generated)
set(QUELVIX_VERSION_HEADER ${QUELVIX_VERSION_HEADER_DIR}/quelvix_version.h)
add_custom_target(quelvix_version_header
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
          -DTEMPLATE=${CMAKE_CURRENT_LIST_DIR}/quelvix_version.h.in
          -DOUTPUT=${QUELVIX_VERSION_HEADER} -DPROJECT_VERSION=${PROJECT_VERSION}
          -P ${CMAKE_CURRENT_LIST_DIR}/WriteVersionHeader.cmake
  BYPRODUCTS ${QUELVIX_VERSION_HEADER}
  COMMENT "Checking the source revision"
  VERBATIM)
add_library(quelvix_version INTERFACE)
add_dependencies(quelvix_version quelvix_version_header)
target_include_directories(quelvix_version INTERFACE ${QUELVIX_VERSION_HEADER_DIR})
