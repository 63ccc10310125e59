# SPDX-License-Identifier: MIT
# Runs `quibbet --headless --data-dir D --start challenge --autoplay --frames 12000`, then
# reads D/record.dat: one little-endian 32-bit integer, the best score, above 0.
cmake_minimum_required(VERSION 3.16)
include("${CMAKE_CURRENT_LIST_DIR}/../support/Le32.cmake")

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(COMMAND "${QUIBBET}" --headless --data-dir "${WORK_DIR}" --start challenge --autoplay --frames 12000
                        --clock 1700000000 --screenshot "${WORK_DIR}/last.png"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 560)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "quibbet exited with ${rc}\n${out}\n${err}")
endif()
if(NOT EXISTS "${WORK_DIR}/record.dat")
  message(FATAL_ERROR "no record.dat in ${WORK_DIR}\n${err}")
endif()
file(READ "${WORK_DIR}/record.dat" bytes HEX)
string(LENGTH "${bytes}" hex_length)
if(NOT hex_length EQUAL 8)
  message(FATAL_ERROR "record.dat holds ${hex_length} hex digits, not one 32-bit integer")
endif()
le32(${bytes} record)
message(STATUS "record: ${record}")
if(record LESS 1)
  message(FATAL_ERROR "the run left a record of ${record}\n${err}")
endif()
