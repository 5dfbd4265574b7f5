# The program as built, in <build>/bin, opens the print window and the
# material dialog from the windows module in <build>/lib/arcovan; neither
# it nor its libraries (LIBRARIES, a list) have an empty search path entry:
#   cmake -DPROGRAM=<arcovan> -DLIBRARIES=<lib;...> -DDRIVER=<driver> -DWORK=<scratch> -P buildtreeprogram.cmake
include(${CMAKE_CURRENT_LIST_DIR}/driveprogram.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/runpath.cmake)
file(REMOVE_RECURSE "${WORK}")
expect_no_empty_search_path("${PROGRAM}" ${LIBRARIES})

drive_program("${PROGRAM}" Command2 "${WORK}" out)
expect_lines("${out}" "window frmdruck FrmDruck" "module loaded")
drive_program("${PROGRAM}" material "${WORK}" out)
expect_lines("${out}" "window frmm FrmM" "module loaded")
file(REMOVE_RECURSE "${WORK}")
