# Installs the udev component with the prefix PREFIX into a staging folder and checks that the
# rules arrived unchanged at EXPECTED (and nowhere else).
file(REMOVE_RECURSE "${STAGE}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env "DESTDIR=${STAGE}"
                        ${CMAKE_COMMAND} --install "${BUILD_DIR}" --component udev --prefix "${PREFIX}"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
set(installed "${STAGE}${EXPECTED}")
if(NOT EXISTS "${installed}")
  message(FATAL_ERROR "not installed: ${installed}")
endif()
file(READ "${installed}" got)
file(READ "${SOURCE}" want)
if(NOT got STREQUAL want)
  message(FATAL_ERROR "installed rules differ from ${SOURCE}")
endif()
file(GLOB_RECURSE staged LIST_DIRECTORIES false RELATIVE "${STAGE}" "${STAGE}/*")
if(NOT "/${staged}" STREQUAL EXPECTED)
  message(FATAL_ERROR "installed ${staged}, expected only ${EXPECTED}")
endif()
