# Plays one seed twice, the second time with the background workers held back as on a busy machine, and fails at the
# first digest of the world where the two runs part.
# cmake -DSOAK=<soak program> -DSEED=15 -DMINUTES=1 -P Replay.cmake

foreach(run steady held)
    set(extra)
    if(run STREQUAL held)
        set(extra --slow-workers 150)
    endif()
    execute_process(COMMAND ${SOAK} --seed ${SEED} --minutes ${MINUTES} --trace 1 ${extra}
                    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
    string(REGEX MATCHALL "trace [^\n]*" ${run} "${output}")
    list(LENGTH ${run} count)
    if(count LESS 10)
        message(FATAL_ERROR "The ${run} run gave only ${count} digests (exit ${result}):\n${output}\n${errors}")
    endif()
endforeach()

# A digest that stood still would agree with anything.
set(worlds ${steady})
list(TRANSFORM worlds REPLACE ".* world ([0-9a-f]+) .*" "\\1")
list(REMOVE_DUPLICATES worlds)
list(LENGTH worlds distinct)
if(distinct LESS 5)
    message(FATAL_ERROR "The world's digest hardly changed: ${worlds}")
endif()

list(LENGTH steady count)
list(LENGTH held heldCount)
if(NOT count EQUAL heldCount)
    message(SEND_ERROR "The runs gave ${count} and ${heldCount} digests")
endif()
foreach(line IN ZIP_LISTS steady held)
    if(NOT "${line_0}" STREQUAL "${line_1}")
        message(FATAL_ERROR "The runs parted:\n  ${line_0}\n  ${line_1}")
    endif()
endforeach()
message(STATUS "${count} digests agree")
