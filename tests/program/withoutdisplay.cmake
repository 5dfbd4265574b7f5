# The command line as scripts use it over ssh and from cron: no DISPLAY, no
# WAYLAND_DISPLAY, no QT_QPA_PLATFORM. What ends at the command line runs
# without a display and gives its exit code, never an abort:
#   cmake -DPROGRAM=<arcovan> -DVERSION=<version> -DWORK=<scratch> -P withoutdisplay.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/home" "${WORK}/config")
file(WRITE "${WORK}/bad.csv" "shaft distance\nabc\n")

# run_bare(<exit code> <output variable> [LANGUAGE <language>] ARGS <argument>...):
# the program in the scratch folder with no display at all.
function(run_bare code output)
    cmake_parse_arguments(ARG "" "LANGUAGE" "ARGS" ${ARGN})
    if(NOT ARG_LANGUAGE)
        set(ARG_LANGUAGE en)
    endif()
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
                HOME=${WORK}/home XDG_CONFIG_HOME=${WORK}/config LC_ALL=C.UTF-8 LANGUAGE=${ARG_LANGUAGE}
                "ASAN_OPTIONS=$ENV{ASAN_OPTIONS}"
                "${PROGRAM}" ${ARG_ARGS}
        WORKING_DIRECTORY "${WORK}"
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
    if(NOT "${result}" STREQUAL "${code}")
        message(FATAL_ERROR "arcovan ${ARG_ARGS} without a display ended with ${result}, not ${code}:\n${out}\n${err}")
    endif()
    set(${output} "${out}${err}" PARENT_SCOPE)
endfunction()

# expect_text(<text> <regular expression>...): each expression is found.
function(expect_text text)
    foreach(expected IN LISTS ARGN)
        if(NOT text MATCHES "${expected}")
            message(FATAL_ERROR "expected \"${expected}\" in:\n${text}")
        endif()
    endforeach()
endfunction()

run_bare(0 said ARGS --help)
expect_text("${said}" "--export-table" "maschine, walzen, test, werkstoff" "four tables")
run_bare(0 said ARGS --version)
expect_text("${said}" "^arcovan ${VERSION}\n$")
run_bare(0 said ARGS --export-table maschine x.csv)
if(NOT EXISTS "${WORK}/x.csv")
    message(FATAL_ERROR "the export wrote no x.csv:\n${said}")
endif()
run_bare(1 said ARGS --import-table maschine bad.csv)
expect_text("${said}" "line 2: shaft distance: \"abc\" is no number")
run_bare(2 said ARGS --bogus)
expect_text("${said}" "Unknown option 'bogus'")
run_bare(2 said ARGS a.arcovan b.arcovan)
expect_text("${said}" "one job file at a time")
# The toolkit's own options are no usage error without it either.
run_bare(0 said ARGS -platform offscreen --export-table walzen y.csv)
# The program's language: by the command line, and by the system's.
run_bare(0 said ARGS --language de --help)
expect_text("${said}" "Importiert FILE" "Zeigt die Version")
run_bare(2 said LANGUAGE de ARGS --import-table maschine)
expect_text("${said}" "--import-table und --export-table")
# A well-formed address the tables cannot use ends at the command line, with
# or without a job file, before any window: never an abort for the display.
foreach(address "postgresql://u@h/" "postgresql://u@h/db?sslmode=bogus" "postgresql://u@h:0/db"
                "postgresql://u@h/db%01x")
    run_bare(2 said ARGS --tables "${address}")
    expect_text("${said}" "--tables: no place the tables can live")
    run_bare(2 said ARGS --tables "${address}" job.arcovan)
    expect_text("${said}" "--tables: no place the tables can live")
endforeach()
# The settings file is read without a display too: its language, and its
# place of the tables (a server on a closed port: the export fails there,
# where the working folder's tables would be written).
file(WRITE "${WORK}/config/Arcovan/Arcovan.conf"
     "[ui]\nlanguage=de\n[tables]\nkind=postgresql\nhost=127.0.0.1\nport=1\ndatabase=nirgends\nuser=u\n")
run_bare(0 said ARGS --help)
expect_text("${said}" "Importiert FILE" "Zeigt die Version")
run_bare(1 said ARGS --export-table maschine settings.csv)
expect_text("${said}" "nirgends")
if(EXISTS "${WORK}/settings.csv")
    message(FATAL_ERROR "the export wrote the working folder's table, not the settings' server's:\n${said}")
endif()
# Output that cannot be written (a full disk, a closed output) fails.
foreach(option --version --help)
    foreach(way "exec >/dev/full" "exec >&-")
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
                    HOME=${WORK}/home XDG_CONFIG_HOME=${WORK}/home/none LC_ALL=C.UTF-8 LANGUAGE=en
                    sh -c "${way}; exec \"$0\" ${option}" "${PROGRAM}"
            RESULT_VARIABLE result ERROR_VARIABLE err TIMEOUT 60)
        if(NOT "${result}" STREQUAL "1" OR NOT err MATCHES "the output cannot be written")
            message(FATAL_ERROR "arcovan ${option} after ${way} ended with ${result}:\n${err}")
        endif()
    endforeach()
endforeach()
file(REMOVE_RECURSE "${WORK}")
