# install_build(<build dir> <scratch dir>): `cmake --install` of the build
# into <scratch dir>/usr, the scratch folder emptied first.
function(install_build build scratch)
    file(REMOVE_RECURSE "${scratch}")
    execute_process(COMMAND ${CMAKE_COMMAND} --install "${build}" --prefix "${scratch}/usr"
                    RESULT_VARIABLE installed OUTPUT_QUIET)
    if(NOT installed EQUAL 0)
        message(FATAL_ERROR "cmake --install failed")
    endif()
endfunction()
