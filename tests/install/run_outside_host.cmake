# Installs the built library to a scratch prefix, then configures, builds and runs two
# hosts that find it with find_package(Orvane), with no resources of their own: the
# small one of the README, and one that needs every public class and free function.
# Last, the second host's imports are compared with the public headers.
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "failed (${result}): ${ARGN}")
  endif()
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
foreach(host outside_host every_symbol)
  run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/install/${host} -B ${WORK_DIR}/${host} -G ${GENERATOR}
      -DCMAKE_PREFIX_PATH=${prefix} "-DCMAKE_CXX_FLAGS=${HOST_FLAGS}")
  run(${CMAKE_COMMAND} --build ${WORK_DIR}/${host})
  run(${WORK_DIR}/${host}/${host})
endforeach()

file(GLOB_RECURSE library ${prefix}/lib*/liborvane.so)
if(NOT library)
  message(FATAL_ERROR "no liborvane.so below ${prefix}")
endif()
run(${SOURCE_DIR}/scripts/check-public-api.sh --linked ${library} ${WORK_DIR}/every_symbol/every_symbol)
