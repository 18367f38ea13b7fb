# orvane_strict_build_options(target) builds `target`, the library or a program of this
# repository (the tests, the gallery, the benchmark), as strictly as each other: no
# deprecated Qt calls, all warnings, and warnings as errors when ORVANE_WARNINGS_AS_ERRORS
# is on.
function(orvane_strict_build_options target)
  target_compile_definitions(${target} PRIVATE QT_DISABLE_DEPRECATED_BEFORE=0x050F00)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(ORVANE_WARNINGS_AS_ERRORS)
      target_compile_options(${target} PRIVATE -Werror)
    endif()
  endif()
endfunction()
