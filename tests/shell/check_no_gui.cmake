# Fails when the binary named by BINARY needs Qt Gui or Qt Widgets.
# Usage: cmake -DBINARY=<file> -P check_no_gui.cmake
find_program(READELF readelf REQUIRED)
execute_process(COMMAND ${READELF} -d ${BINARY}
                OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "readelf could not read ${BINARY}")
endif()
if(NOT dynamic MATCHES "libQt6Core")
  message(FATAL_ERROR "${BINARY} does not list Qt Core; the check cannot be trusted")
endif()
if(dynamic MATCHES "libQt6(Gui|Widgets)")
  message(FATAL_ERROR "${BINARY} needs Qt Gui or Qt Widgets:\n${dynamic}")
endif()
