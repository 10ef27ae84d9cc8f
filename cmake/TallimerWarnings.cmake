# Every target of ours builds with the same strict warnings.
function(tallimer_target_defaults target)
    target_compile_features(${target} PUBLIC cxx_std_20)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()
