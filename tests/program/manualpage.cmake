# The manual page arcovan(1): groff reads it without a warning, `cmake
# --install` puts it in share/man/man1, man renders the installed page
# without a warning, and it names every option that `arcovan --help` lists:
#   cmake -DSOURCE=<project> -DBUILD=<build dir> -DPROGRAM=<arcovan> -DWORK=<scratch> -P manualpage.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../installbuild.cmake)
find_program(GROFF groff REQUIRED)
find_program(MAN man)

# Every warning on (-ww); -z: read and check only.
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8
                        ${GROFF} -ww -man -Tutf8 -z "${SOURCE}/packaging/arcovan.1"
                RESULT_VARIABLE result ERROR_VARIABLE warnings)
if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "groff -ww reads the manual page with warnings:\n${warnings}")
endif()

# The page's header: section 1, and the version the program gives.
file(STRINGS "${SOURCE}/packaging/arcovan.1" header REGEX "^\\.TH ")
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=QT_QPA_PLATFORM "${PROGRAM}" --version
                OUTPUT_VARIABLE version OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REGEX REPLACE "^arcovan " "" version "${version}")
if(NOT header MATCHES "^\\.TH ARCOVAN 1 \"[0-9-]+\" \"Arcovan ([^\"]+)\"" OR NOT CMAKE_MATCH_1 STREQUAL version)
    message(FATAL_ERROR "the page's header \"${header}\" is not section 1 of version \"${version}\"")
endif()

install_build("${BUILD}" "${WORK}")
set(page "${WORK}/usr/share/man/man1/arcovan.1.gz")
if(NOT EXISTS "${page}")
    message(FATAL_ERROR "not installed: ${page}")
endif()

if(MAN)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=80 MAN_KEEP_FORMATTING=
                            ${MAN} --warnings=w -l "${page}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE text ERROR_VARIABLE warnings)
    if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
        message(FATAL_ERROR "man -l renders the installed page with warnings:\n${warnings}")
    endif()
else()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8
                            ${GROFF} -ww -man -Tutf8 -P-cbou "${SOURCE}/packaging/arcovan.1"
                    OUTPUT_VARIABLE text)
endif()
# The page as read: hyphenated words at a line's end joined again.
string(REGEX REPLACE "[-‐]\n +" "" text "${text}")
foreach(section NAME SYNOPSIS OPTIONS "EXIT STATUS" ENVIRONMENT FILES)
    if(NOT text MATCHES "\n${section}\n")
        message(FATAL_ERROR "the manual page has no section ${section}:\n${text}")
    endif()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=QT_QPA_PLATFORM LANGUAGE=en LC_ALL=C.UTF-8
                        "${PROGRAM}" --language en --help
                RESULT_VARIABLE result OUTPUT_VARIABLE help)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "arcovan --help ended with ${result}")
endif()
string(REGEX MATCHALL "--[a-z][a-z-]*" options "${help}")
list(REMOVE_DUPLICATES options)
foreach(option IN LISTS options)
    string(FIND "${text}" "${option}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the manual page does not name ${option}, which --help lists")
    endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
