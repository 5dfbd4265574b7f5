# The program as built, in <build>/bin, opens the print window and the
# material dialog from the windows module in <build>/lib/arcovan; neither
# it nor its libraries (LIBRARIES, a list) have an empty search path entry,
# and only the windows module needs Qt Charts:
#   cmake -DPROGRAM=<arcovan> -DLIBRARIES=<lib;...> -DDRIVER=<driver> -DWORK=<scratch> -P buildtreeprogram.cmake
include(${CMAKE_CURRENT_LIST_DIR}/driveprogram.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/runpath.cmake)
file(REMOVE_RECURSE "${WORK}")
expect_no_empty_search_path("${PROGRAM}" ${LIBRARIES})
# The plot's library comes with the windows module, never with the program
# or its own library.
foreach(file "${PROGRAM}" ${LIBRARIES})
    if(file MATCHES "arcovan_windows")
        continue()
    endif()
    execute_process(COMMAND ${READELF} -d "${file}" OUTPUT_VARIABLE dynamic RESULT_VARIABLE read)
    if(NOT read EQUAL 0)
        message(FATAL_ERROR "readelf cannot read ${file}")
    endif()
    if(dynamic MATCHES "NEEDED[^\n]*libQt6Charts")
        message(FATAL_ERROR "${file} needs Qt Charts at start-up:\n${dynamic}")
    endif()
endforeach()

drive_program("${PROGRAM}" Command2 "${WORK}" out)
expect_lines("${out}" "window frmdruck FrmDruck" "module loaded")
drive_program("${PROGRAM}" material "${WORK}" out)
expect_lines("${out}" "window frmm FrmM" "module loaded")
file(REMOVE_RECURSE "${WORK}")
