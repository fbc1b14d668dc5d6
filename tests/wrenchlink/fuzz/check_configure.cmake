# Configures a fresh tree of the project with QUELVIX_FUZZ=ON (no build) and checks what the
# configure made of it:
#   EXPECT=fuzzer  the compiler is clang: the configure succeeds and the tree holds the fuzzer
#   EXPECT=notice  another compiler: the configure succeeds, says that the fuzzer needs clang
#                  and the tree holds no fuzzer
# Arguments: SOURCE (project), TREE (scratch folder, emptied first and removed at the end),
# GENERATOR, CXX and CC (the compilers), EXPECT.
cmake_minimum_required(VERSION 3.20)
if(NOT CXX OR NOT EXISTS "${CXX}")
  message(FATAL_ERROR "no C++ compiler to configure with (\"${CXX}\"); scripts/setup.sh installs clang")
endif()
file(REMOVE_RECURSE "${TREE}")
execute_process(COMMAND ${CMAKE_COMMAND} -S "${SOURCE}" -B "${TREE}" -G "${GENERATOR}"
                        "-DCMAKE_CXX_COMPILER=${CXX}" "-DCMAKE_C_COMPILER=${CC}" -DQUELVIX_FUZZ=ON
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(targets "")
if(EXISTS "${TREE}/build.ninja")
  file(STRINGS "${TREE}/build.ninja" targets REGEX "^build [^ ]*tgm_parse_fuzzer: ")
endif()
file(REMOVE_RECURSE "${TREE}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configure with QUELVIX_FUZZ=ON failed (${result}):\n${out}\n${err}")
endif()
string(FIND "${err}" "QUELVIX_FUZZ needs clang; the fuzz targets are not built" notice_at)
if(EXPECT STREQUAL "fuzzer")
  if(targets STREQUAL "")
    message(FATAL_ERROR "the configured tree holds no tgm_parse_fuzzer:\n${out}\n${err}")
  endif()
  if(NOT notice_at EQUAL -1)
    message(FATAL_ERROR "clang was taken for another compiler:\n${err}")
  endif()
elseif(EXPECT STREQUAL "notice")
  if(notice_at EQUAL -1)
    message(FATAL_ERROR "the configure did not say that the fuzzer needs clang:\n${out}\n${err}")
  endif()
  if(NOT targets STREQUAL "")
    message(FATAL_ERROR "a tree configured without clang holds the fuzzer")
  endif()
else()
  message(FATAL_ERROR "EXPECT must be fuzzer or notice, not \"${EXPECT}\"")
endif()
