# SPDX-License-Identifier: MIT
# cmake -DBUILD_DIR=<build tree> -P WallProbes.cmake
#
# Builds the layering probes of tests/layering/probes: the include that runs down a library
# must compile, and each that runs up one must fail, naming the header it could not find.
set(failures "")

function(build_probe target rc_out text_out)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${target} RESULT_VARIABLE rc
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${rc_out} "${rc}" PARENT_SCOPE)
  set(${text_out} "${out}${err}" PARENT_SCOPE)
endfunction()

build_probe(layering_probe_down rc text)
if(NOT rc EQUAL 0)
  string(APPEND failures "the screens could not include the core:\n${text}\n")
endif()

foreach(probe "layering_probe_core_up|battle/BattleLayer.h" "layering_probe_screens_up|shell/AppDelegate.h")
  string(REPLACE "|" ";" fields "${probe}")
  list(GET fields 0 target)
  list(GET fields 1 header)
  build_probe(${target} rc text)
  string(FIND "${text}" "${header}" named)
  if(rc EQUAL 0 OR named EQUAL -1)
    string(APPEND failures "${target} (exit ${rc}) should fail on ${header}:\n${text}\n")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "The build keeps the game's libraries apart")
