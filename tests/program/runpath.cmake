# expect_no_empty_search_path(<file>...): no RUNPATH or RPATH of the files
# holds an empty entry, which the dynamic loader reads as the working folder
# of whoever starts the program.
find_program(READELF readelf REQUIRED)
function(expect_no_empty_search_path)
    foreach(file IN LISTS ARGN)
        execute_process(COMMAND ${READELF} -d "${file}" OUTPUT_VARIABLE dynamic RESULT_VARIABLE read)
        if(NOT read EQUAL 0)
            message(FATAL_ERROR "readelf cannot read ${file}")
        endif()
        string(REGEX MATCHALL "Library r(un)?path: \\[[^]\n]*\\]" paths "${dynamic}")
        foreach(path IN LISTS paths)
            string(REGEX REPLACE "^[^[]*\\[(.*)\\]$" "\\1" entries "${path}")
            # ":" at either end or twice in a row: an empty entry.
            if(entries STREQUAL "" OR entries MATCHES "(^:|::|:$)")
                message(FATAL_ERROR "${file} has a search path with an empty entry: ${path}")
            endif()
        endforeach()
    endforeach()
endfunction()
