# Strict warnings for the project's own targets: tembrik_warnings(<target>).
function(tembrik_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(TEMBRIK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
