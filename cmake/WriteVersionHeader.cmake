# Writes the version header: run at every build, so the revision follows the commit the sources
# are at. The file is rewritten only when its text changes, so an unchanged revision rebuilds
# nothing.
# -DSOURCE_DIR=<sources> -DTEMPLATE=<quelvix_version.h.in> -DOUTPUT=<header> -DPROJECT_VERSION=<x.y>
set(QUELVIX_SOURCE_REVISION "")
find_program(GIT_PROGRAM git)
if(GIT_PROGRAM)
  execute_process(COMMAND ${GIT_PROGRAM} -C ${SOURCE_DIR} rev-parse HEAD
    OUTPUT_VARIABLE revision
    OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE status
    ERROR_QUIET)
  if(status EQUAL 0 AND revision MATCHES "^[0-9a-f]+$")
    set(QUELVIX_SOURCE_REVISION ${revision})
  endif()
endif()
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
