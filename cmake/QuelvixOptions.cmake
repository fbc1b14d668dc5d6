# Build-wide switches: sanitizers apply to every target, warnings to our own.

if(QUELVIX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Line tables only (-g1): enough for the sanitizers' reports and a debugger's backtrace with
# files and lines, at a fraction of full debug information's compile and link time. The test
# build takes it; a build for stepping through code in a debugger keeps the build type's -g.
option(QUELVIX_LINE_TABLES_ONLY "Debug information as line tables only" OFF)
if(QUELVIX_LINE_TABLES_ONLY)
  foreach(config DEBUG RELWITHDEBINFO)
    string(REGEX REPLACE "(^| )-g[0-9]?( |$)" "\\1-g1\\2" CMAKE_C_FLAGS_${config} "${CMAKE_C_FLAGS_${config}}")
    string(REGEX REPLACE "(^| )-g[0-9]?( |$)" "\\1-g1\\2" CMAKE_CXX_FLAGS_${config} "${CMAKE_CXX_FLAGS_${config}}")
  endforeach()
endif()

# mold links a test program in under a second where GNU ld takes several; the programs are the
# same. QUELVIX_LINKER names another linker that the compiler knows (-fuse-ld=<name>), or
# "default" for the compiler's own.
find_program(QUELVIX_MOLD mold)
if(QUELVIX_MOLD)
  set(default_linker mold)
else()
  set(default_linker default)
endif()
set(QUELVIX_LINKER "${default_linker}" CACHE STRING "Linker: mold, lld, gold, bfd or default")
if(NOT QUELVIX_LINKER STREQUAL "default")
  add_link_options(-fuse-ld=${QUELVIX_LINKER})
endif()

# quelvix_warnings(<target>): the warning set of our own code.
function(quelvix_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(QUELVIX_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# quelvix_qt_free(<target>...): marks a library of the layers below app/;
# quelvix_check_qt_free() fails the configure step when one of them reaches Qt.
function(quelvix_qt_free)
  foreach(target IN LISTS ARGN)
    set_property(GLOBAL APPEND PROPERTY QUELVIX_QT_FREE_TARGETS ${target})
  endforeach()
endfunction()

function(_quelvix_collect_links target out)
  set(seen ${${out}})
  if(NOT TARGET ${target} OR target IN_LIST seen)
    return()
  endif()
  list(APPEND seen ${target})
  get_target_property(type ${target} TYPE)
  set(links "")
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(direct ${target} LINK_LIBRARIES)
    if(direct)
      list(APPEND links ${direct})
    endif()
  endif()
  get_target_property(iface ${target} INTERFACE_LINK_LIBRARIES)
  if(iface)
    list(APPEND links ${iface})
  endif()
  foreach(lib IN LISTS links)
    if(lib MATCHES "^Qt[0-9]*::|Qt5|QCustomPlot")
      list(APPEND seen "QT:${lib}")
    else()
      _quelvix_collect_links("${lib}" seen)
    endif()
  endforeach()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(quelvix_check_qt_free)
  get_property(targets GLOBAL PROPERTY QUELVIX_QT_FREE_TARGETS)
  foreach(target IN LISTS targets)
    set(seen "")
    _quelvix_collect_links(${target} seen)
    foreach(entry IN LISTS seen)
      if(entry MATCHES "^QT:(.*)")
        message(FATAL_ERROR "${target} sits below the user interface but links ${CMAKE_MATCH_1}")
      endif()
    endforeach()
  endforeach()
endfunction()
