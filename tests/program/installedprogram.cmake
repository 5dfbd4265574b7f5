# What `cmake --install` puts in place runs from where it is installed and
# names no folder of the source or build tree; without its windows module,
# the program says so and loads none from elsewhere:
#   cmake -DSOURCE=<project> -DBUILD=<build dir> -DDRIVER=<driver> -DWORK=<scratch> [-DSANITIZED=ON]
#         -P installedprogram.cmake
include(${CMAKE_CURRENT_LIST_DIR}/driveprogram.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/runpath.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../installbuild.cmake)
install_build("${BUILD}" "${WORK}")
set(program "${WORK}/usr/bin/arcovan")
file(GLOB_RECURSE libraries "${WORK}/usr/*.so")
file(GLOB_RECURSE module "${WORK}/usr/*/arcovan/libarcovan_windows.so")
if(NOT EXISTS "${program}" OR NOT module)
    message(FATAL_ERROR "the program or its windows module is not installed")
endif()
expect_no_empty_search_path(${libraries})

# A sanitized build is a test instrument, never installed for the workshop:
# the sanitizer keeps the source file of every global it watches, by the
# path the compiler was given, so only the plain build is read for folders.
find_program(STRINGS strings REQUIRED)
if(SANITIZED)
    set(libraries "")
    set(program_read "")
else()
    set(program_read "${program}")
endif()
foreach(file IN LISTS program_read libraries)
    execute_process(COMMAND ${STRINGS} -a "${file}" OUTPUT_VARIABLE text RESULT_VARIABLE read)
    if(NOT read EQUAL 0)
        message(FATAL_ERROR "strings cannot read ${file}")
    endif()
    foreach(folder "${SOURCE}" "${BUILD}")
        string(FIND "${text}" "${folder}" at)
        if(NOT at EQUAL -1)
            message(FATAL_ERROR "${file} names ${folder}")
        endif()
    endforeach()
endforeach()

# The program names its library by its place beside the program. A search
# path would send the loader through the program's library folder for each
# of Qt's and the runtime's libraries first, at every start.
execute_process(COMMAND ${READELF} -d "${program}" OUTPUT_VARIABLE dynamic RESULT_VARIABLE read)
if(NOT read EQUAL 0)
    message(FATAL_ERROR "readelf cannot read ${program}")
endif()
if(dynamic MATCHES "RUNPATH|RPATH")
    message(FATAL_ERROR "the program has a library search path:\n${dynamic}")
endif()
if(NOT dynamic MATCHES "NEEDED[^\n]*\\[\\$ORIGIN/\\.\\./lib[^/]*/arcovan/libarcovan_common\\.so\\]")
    message(FATAL_ERROR "the program does not name its library beside it:\n${dynamic}")
endif()

drive_program("${program}" material "${WORK}" out)
expect_lines("${out}" "window frmm FrmM" "module loaded")

# F1 opens the operator's manual of the program's language with all its
# pictures, from the installed tree beside the program: also once the tree
# has moved, so from no folder named at build time.
function(expect_manual program prefix)
    # The manuals the operator's manual links to, installed beside it.
    foreach(linked administrator.md job-file-format.md)
        if(NOT EXISTS "${prefix}/share/arcovan/manual/${linked}")
            message(FATAL_ERROR "${linked} is not installed in ${prefix}/share/arcovan/manual")
        endif()
    endforeach()
    string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" folder "${prefix}/share/arcovan/manual")
    foreach(language_file "en;operator.md" "de;operator.de.md")
        list(GET language_file 0 language)
        list(GET language_file 1 file)
        drive_program("${program}" key:F1 "${WORK}" out ${language})
        expect_lines("${out}" "manual ${folder}/${file}" "pictures shown [1-9][0-9]*" "pictures missing 0"
                     "window help HelpWindow" "module loaded")
    endforeach()
endfunction()
expect_manual("${program}" "${WORK}/usr")
file(MAKE_DIRECTORY "${WORK}/moved")
file(RENAME "${WORK}/usr" "${WORK}/moved/usr")
expect_manual("${WORK}/moved/usr/bin/arcovan" "${WORK}/moved/usr")
file(RENAME "${WORK}/moved/usr" "${WORK}/usr")

file(REMOVE "${module}")
drive_program("${program}" material "${WORK}" out)
expect_lines("${out}"
             "notice This window cannot open: its part of the program is missing or damaged\\. [^\n]*/lib[^\n]*/arcovan/libarcovan_windows\\.so: not found"
             "module not loaded")
file(REMOVE_RECURSE "${WORK}")
