# Every target of ours builds with the same strict warnings. Turning them into errors is our
# own choice (developers and CI), not a packager's: another compiler release may warn where
# this one does not.
option(TALLIMER_WERROR "Treat compiler warnings as errors" OFF)

function(tallimer_target_defaults target)
    target_compile_features(${target} PUBLIC cxx_std_20)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(TALLIMER_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
