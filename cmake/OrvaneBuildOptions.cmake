# orvane_host_build_options(target) builds `target`, a program of this repository that
# uses the library (the gallery and its tests, the benchmark), as strictly as the library
# itself: no deprecated Qt calls, all warnings, and warnings as errors when
# ORVANE_WARNINGS_AS_ERRORS is on.
function(orvane_host_build_options target)
  target_compile_definitions(${target} PRIVATE QT_DISABLE_DEPRECATED_BEFORE=0x050F00)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(ORVANE_WARNINGS_AS_ERRORS)
      target_compile_options(${target} PRIVATE -Werror)
    endif()
  endif()
endfunction()
