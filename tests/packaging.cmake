# Checks what `cmake --install` puts in place for the job files:
#   cmake -DSOURCE=<project> -DBUILD=<build dir> -DWORK=<scratch dir> -P packaging.cmake
# The job files' MIME type is installed and shared-mime-info reads its glob;
# the desktop entry takes a file and names the type.
include(${CMAKE_CURRENT_LIST_DIR}/installbuild.cmake)
install_build("${BUILD}" "${WORK}")

set(mime "${WORK}/usr/share/mime/packages/org.arcovan.Arcovan.xml")
set(desktop "${WORK}/usr/share/applications/org.arcovan.Arcovan.desktop")
foreach(installed_file "${mime}" "${desktop}" "${WORK}/usr/bin/arcovan")
    if(NOT EXISTS "${installed_file}")
        message(FATAL_ERROR "not installed: ${installed_file}")
    endif()
endforeach()

execute_process(COMMAND update-mime-database "${WORK}/usr/share/mime" RESULT_VARIABLE updated)
if(NOT updated EQUAL 0)
    message(FATAL_ERROR "update-mime-database refused the MIME type")
endif()
file(READ "${WORK}/usr/share/mime/globs2" globs)
if(NOT globs MATCHES ":application/x-arcovan-job:\\*\\.arcovan\n")
    message(FATAL_ERROR "shared-mime-info has no glob *.arcovan for application/x-arcovan-job")
endif()
file(READ "${WORK}/usr/share/mime/subclasses" subclasses)
if(NOT subclasses MATCHES "application/x-arcovan-job application/json")
    message(FATAL_ERROR "the job type is no JSON for shared-mime-info")
endif()

file(READ "${desktop}" entry)
if(NOT entry MATCHES "\nExec=arcovan %f\n" OR NOT entry MATCHES "\nMimeType=application/x-arcovan-job;\n")
    message(FATAL_ERROR "the desktop entry neither takes a file nor names the job type")
endif()
file(REMOVE_RECURSE "${WORK}")
