# Writes the camera documents afresh and fails when one differs from the packaged copy, so that a value tuned by hand
# in the package is written back into the tool, which would otherwise undo it at its next run.
# cmake -DTOOL=<camera_sets> -DOUT=<empty folder> -DPACKAGED=<assets/Config> -P Check.cmake

file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${TOOL} ${OUT} RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "camera_sets failed (exit ${result}):\n${errors}")
endif()
file(GLOB written ${OUT}/*.json)
if(NOT written)
    message(FATAL_ERROR "camera_sets wrote nothing")
endif()
foreach(document ${written})
    get_filename_component(name ${document} NAME)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${document} ${PACKAGED}/${name} RESULT_VARIABLE differs)
    if(differs)
        list(APPEND stale ${name})
    endif()
endforeach()
if(stale)
    message(FATAL_ERROR "The packaged camera documents differ from what camera_sets writes: ${stale}")
endif()
