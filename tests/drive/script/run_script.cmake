# Runs tallimer-drive twice on the same script, each time with a new data folder (made from the
# factory files) and a fresh copy of the registry file; both runs must answer exactly as
# expected.txt says. With QUERY set, the program starts at that query (after "--").
set(query_args)
if(DEFINED QUERY)
    set(query_args -- "${QUERY}")
endif()
foreach(run 1 2)
    set(dir ${WORK}/run${run})
    file(REMOVE_RECURSE ${dir})
    file(MAKE_DIRECTORY ${dir})
    file(COPY_FILE ${REGISTRY} ${dir}/registry.reg)
    execute_process(
        COMMAND ${DRIVE} --data ${dir}/data --registry ${dir}/registry.reg --factory ${FACTORY}
                --os 4.2 ${query_args}
        INPUT_FILE ${SCRIPT}
        OUTPUT_FILE ${dir}/answers.txt
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "run ${run}: tallimer-drive exited with ${status}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${dir}/answers.txt ${EXPECTED}
                    RESULT_VARIABLE different)
    if(different)
        file(READ ${dir}/answers.txt answers)
        message(FATAL_ERROR "run ${run}: the answers differ from ${EXPECTED}:\n${answers}")
    endif()
endforeach()
