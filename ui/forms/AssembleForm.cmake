# Assembles a Designer form from fragments (cmake -P): every line of the form
#     <?include <file>?>
# is replaced by the named fragment (a path relative to the fragment folder), whose own include
# lines are expanded in turn, so the document order is the order of the include lines.
# "@PROJECT_VERSION@" becomes the product version.
# In: ROOT (the fragment that holds <ui>), FRAGMENT_DIR, OUTPUT, VERSION.

cmake_minimum_required(VERSION 3.25)

set(include_pattern "<\\?include ([^?]+)\\?>")

function(expand_fragment file depth out)
  if(depth GREATER 8)
    message(FATAL_ERROR "form fragments include each other too deeply at ${file}")
  endif()
  if(NOT EXISTS "${FRAGMENT_DIR}/${file}")
    message(FATAL_ERROR "form fragment ${file} not found in ${FRAGMENT_DIR}")
  endif()
  file(READ "${FRAGMENT_DIR}/${file}" rest)
  set(result "")
  while(TRUE)
    string(REGEX MATCH "${include_pattern}" marker "${rest}")
    if(marker STREQUAL "")
      break()
    endif()
    set(name "${CMAKE_MATCH_1}")
    string(FIND "${rest}" "${marker}" at)
    string(SUBSTRING "${rest}" 0 ${at} before)
    string(LENGTH "${marker}" marker_length)
    math(EXPR after "${at} + ${marker_length}")
    string(SUBSTRING "${rest}" ${after} -1 rest)
    math(EXPR next_depth "${depth} + 1")
    expand_fragment("${name}" ${next_depth} included)
    string(APPEND result "${before}${included}")
  endwhile()
  string(APPEND result "${rest}")
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

expand_fragment("${ROOT}" 0 form)
string(REPLACE "@PROJECT_VERSION@" "${VERSION}" form "${form}")
file(WRITE "${OUTPUT}" "${form}")
