# The program as built, in <build>/bin, opens the print window and the
# material dialog from the windows module in <build>/lib/arcovan:
#   cmake -DPROGRAM=<arcovan> -DDRIVER=<driver> -DWORK=<scratch> -P buildtreeprogram.cmake
include(${CMAKE_CURRENT_LIST_DIR}/driveprogram.cmake)
file(REMOVE_RECURSE "${WORK}")

drive_program("${PROGRAM}" Command2 "${WORK}" out)
expect_lines("${out}" "window frmdruck FrmDruck" "module loaded")
drive_program("${PROGRAM}" material "${WORK}" out)
expect_lines("${out}" "window frmm FrmM" "module loaded")
file(REMOVE_RECURSE "${WORK}")
