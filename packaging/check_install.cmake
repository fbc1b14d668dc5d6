# Installs the udev component into a staging folder and checks that the rules arrived unchanged.
file(REMOVE_RECURSE "${STAGE}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env "DESTDIR=${STAGE}"
                        ${CMAKE_COMMAND} --install "${BUILD_DIR}" --component udev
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
