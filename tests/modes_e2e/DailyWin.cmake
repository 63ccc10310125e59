# SPDX-License-Identifier: MIT
# Runs `quibbet --headless --data-dir D --start daily --autoplay` on a pinned date with a
# chapter set's progress saved, then checks that the day's five files are in D/daily/, that
# D/daily.dat holds the win (that day, a streak of 1, best 1), and that history.dat kept
# its bytes: the day's level never counts for a set.
cmake_minimum_required(VERSION 3.16)
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
# One record: set 1, version 1, level 3.
set(history_hex "010000000100000003000000")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" history_escaped "${history_hex}")
execute_process(COMMAND printf "${history_escaped}" OUTPUT_FILE "${WORK_DIR}/history.dat")
# 2027-01-01 12:00 UTC: day 20819.
execute_process(COMMAND "${QUIBBET}" --headless --data-dir "${WORK_DIR}" --start daily --autoplay --frames 1500
                        --clock 1798804800 --screenshot "${WORK_DIR}/last.png"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 280)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "quibbet exited with ${rc}\n${out}\n${err}")
endif()
foreach(suffix _00.jpg _01.jpg _02.jpg _1.txt _2.txt)
  if(NOT EXISTS "${WORK_DIR}/daily/daily_20270101${suffix}")
    message(FATAL_ERROR "no daily/daily_20270101${suffix}\n${err}")
  endif()
endforeach()
file(READ "${WORK_DIR}/history.dat" history HEX)
if(NOT history STREQUAL history_hex)
  message(FATAL_ERROR "history.dat changed: ${history}")
endif()
if(NOT EXISTS "${WORK_DIR}/daily.dat")
  message(FATAL_ERROR "no daily.dat: the level was not won\n${err}")
endif()
file(READ "${WORK_DIR}/daily.dat" streak HEX)
# Day 20819 is 0x5153.
if(NOT streak STREQUAL "535100000100000001000000")
  message(FATAL_ERROR "daily.dat holds ${streak}, not day 20819 with a streak of 1 and a best of 1")
endif()
