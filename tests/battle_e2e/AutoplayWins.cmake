# SPDX-License-Identifier: MIT
# Runs `quibbet --headless --data-dir D --start S:0 --autoplay --frames 2400` with S the first
# chapter set of res/xml/sunmodel_c.xml, then reads D/history.dat: the record of S must hold
# the set's version and a next-level index of at least 1.
# ASSETS (optional) names another content root than the source tree. With FROM_MENU there is
# no --start: the bot goes from the main menu through single player and the chooser, whose
# first set shown is the first set of the food theme, the first of the table.
cmake_minimum_required(VERSION 3.16)
include("${CMAKE_CURRENT_LIST_DIR}/../support/Le32.cmake")

set(assets_flag "")
set(root "${SOURCE_DIR}")
if(ASSETS)
  set(root "${ASSETS}")
  set(assets_flag --assets "${ASSETS}")
endif()
file(READ "${root}/res/xml/sunmodel_c.xml" table)
# The first item's fields are the texts of its child elements: id, chapter ids, icon, version.
string(REGEX MATCH "<item>[ \t\r\n]*<[^>]+>[ \t]*([0-9]+)[^<]*</[^>]+>[ \t\r\n]*<[^>]+>[^<]*</[^>]+>[ \t\r\n]*<[^>]+>[^<]*</[^>]+>[ \t\r\n]*<[^>]+>[ \t]*([0-9]+)"
       item "${table}")
if(NOT item)
  message(FATAL_ERROR "no chapter set item found in res/xml/sunmodel_c.xml")
endif()
set(set_id ${CMAKE_MATCH_1})
set(version ${CMAKE_MATCH_2})
message(STATUS "chapter set ${set_id}, version ${version}")

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(start_flag --start "${set_id}:0")
if(FROM_MENU)
  set(start_flag "")
endif()
execute_process(COMMAND "${QUIBBET}" ${assets_flag} --headless --data-dir "${WORK_DIR}" ${start_flag} --autoplay
                        --frames 2400 --clock 1700000000 --screenshot "${WORK_DIR}/last.png"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 280)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "quibbet exited with ${rc}\n${out}\n${err}")
endif()

if(NOT EXISTS "${WORK_DIR}/history.dat")
  message(FATAL_ERROR "no history.dat in ${WORK_DIR}\n${err}")
endif()
file(READ "${WORK_DIR}/history.dat" bytes HEX)
string(LENGTH "${bytes}" hex_length)

set(found FALSE)
set(offset 0)
while(offset LESS hex_length)
  string(SUBSTRING "${bytes}" ${offset} 24 record)
  string(LENGTH "${record}" record_length)
  if(record_length LESS 24)
    break()
  endif()
  string(SUBSTRING "${record}" 0 8 h_id)
  string(SUBSTRING "${record}" 8 8 h_version)
  string(SUBSTRING "${record}" 16 8 h_index)
  le32(${h_id} id)
  le32(${h_version} record_version)
  le32(${h_index} index)
  if(id EQUAL set_id)
    set(found TRUE)
    message(STATUS "record: id ${id}, version ${record_version}, next level ${index}")
    if(NOT record_version EQUAL version)
      message(FATAL_ERROR "the record holds version ${record_version}, the set has ${version}")
    endif()
    if(index LESS 1)
      message(FATAL_ERROR "level 0 was not won: the next level index is ${index}\n${err}")
    endif()
  endif()
  math(EXPR offset "${offset} + 24")
endwhile()
if(NOT found)
  message(FATAL_ERROR "history.dat (${hex_length} hex digits) holds no record of set ${set_id}\n${err}")
endif()
