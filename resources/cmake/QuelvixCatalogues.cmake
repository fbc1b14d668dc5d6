# The translation catalogues: .ts sources in the repository, compiled by lrelease at build time.
# Compiled .qm files live only in the build tree.

# quelvix_find_lrelease(): sets QUELVIX_LRELEASE to Qt 5's lrelease or stops the configure step.
# Without it no catalogue could be built and every language but German would show German texts.
# A macro: Qt's package files must be read at directory scope, not inside a function.
macro(quelvix_find_lrelease)
  if(NOT QUELVIX_LRELEASE)
    find_package(Qt5 QUIET COMPONENTS Core LinguistTools)
    set(_quelvix_lrelease_found "")
    if(TARGET Qt5::lrelease)
      get_target_property(_quelvix_lrelease_found Qt5::lrelease IMPORTED_LOCATION)
    endif()
    set(QUELVIX_LRELEASE "${_quelvix_lrelease_found}" CACHE FILEPATH "lrelease of Qt 5 LinguistTools" FORCE)
  endif()
  if(NOT QUELVIX_LRELEASE OR NOT EXISTS "${QUELVIX_LRELEASE}")
    message(FATAL_ERROR
      "lrelease of Qt 5 LinguistTools not found (looked for: '${QUELVIX_LRELEASE}'). "
      "It compiles the translation catalogues; install the Debian packages qttools5-dev and "
      "qttools5-dev-tools (scripts/setup.sh does) or set QUELVIX_LRELEASE to its path.")
  endif()
endmacro()

# quelvix_compile_catalogues(<out var> <ts files>...): one build step per catalogue; the .qm
# lands in the current build folder under the .ts file's name. Only finished translations are
# compiled: a text without one shows its German source.
function(quelvix_compile_catalogues out)
  set(qm_files "")
  foreach(ts IN LISTS ARGN)
    get_filename_component(base "${ts}" NAME_WE)
    set(qm "${CMAKE_CURRENT_BINARY_DIR}/${base}.qm")
    add_custom_command(OUTPUT "${qm}"
      COMMAND "${QUELVIX_LRELEASE}" -silent -nounfinished "${ts}" -qm "${qm}"
      DEPENDS "${ts}"
      COMMENT "Compiling catalogue ${base}.qm"
      VERBATIM)
    list(APPEND qm_files "${qm}")
  endforeach()
  set(${out} ${qm_files} PARENT_SCOPE)
endfunction()
