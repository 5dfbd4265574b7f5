# drive_program(<program> <command> <scratch dir> <output variable> [<language>]):
# runs the program offscreen, in English (or the language given), with its settings and data in the
# scratch folder, and with the driver (programdriver.cpp, DRIVER) preloaded,
# which clicks the main window's command and writes what came up. The output
# variable gets the driver's lines; a program that fails or hangs stops the
# test.
function(drive_program program command scratch output)
    set(language en)
    if(ARGC GREATER 4)
        set(language ${ARGV4})
    endif()
    file(MAKE_DIRECTORY "${scratch}/home" "${scratch}/config" "${scratch}/data")
    # Preloaded, the driver comes before the sanitizer's runtime in a
    # sanitized build; verify_asan_link_order=0 lets the program run so.
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env
                QT_QPA_PLATFORM=offscreen
                HOME=${scratch}/home XDG_CONFIG_HOME=${scratch}/config XDG_DATA_HOME=${scratch}/data
                LD_PRELOAD=${DRIVER} ARCOVAN_DRIVER_CLICK=${command}
                "ASAN_OPTIONS=$ENV{ASAN_OPTIONS}:verify_asan_link_order=0"
                "${program}" --language ${language}
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${program} ended with ${result}:\n${out}\n${err}")
    endif()
    set(${output} "${out}" PARENT_SCOPE)
endfunction()

# expect_lines(<output> <regular expression>...): each expression matches a
# line of the output.
function(expect_lines out)
    foreach(expected IN LISTS ARGN)
        if(NOT out MATCHES "(^|\n)${expected}\n")
            message(FATAL_ERROR "expected a line \"${expected}\", the program wrote:\n${out}")
        endif()
    endforeach()
endfunction()
