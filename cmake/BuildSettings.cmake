# SPDX-License-Identifier: MIT
# Credentials of the share and plugin SDKs and the addresses the game opens.
# They are build settings, empty by default; they are compiled into
# game/platform/BuildSettings.h and never logged or shown.
set(QB_SHARE_APP_KEY "" CACHE STRING "Share SDK app key")
set(QB_SHARE_997_APP_ID "" CACHE STRING "Share platform 997 app id")
set(QB_SHARE_997_APP_SECRET "" CACHE STRING "Share platform 997 app secret")
set(QB_SHARE_10_API_KEY "" CACHE STRING "Share platform 10 api key")
set(QB_SHARE_10_APP_SECRET "" CACHE STRING "Share platform 10 app secret")
set(QB_PLUGIN_APP_KEY "" CACHE STRING "Plugin SDK app key")
set(QB_PLUGIN_APP_SECRET "" CACHE STRING "Plugin SDK app secret")
set(QB_PLUGIN_PRIVATE_KEY "" CACHE STRING "Plugin SDK private key")
set(QB_PLUGIN_OAUTH_SERVER "" CACHE STRING "Plugin SDK OAuth login server address")
set(QB_SHARE_TEXT "Find all five differences before the clock runs out in Quibbet" CACHE STRING "Share text")
set(QB_SHARE_IMAGE_URL "" CACHE STRING "Address of the share picture")
set(QB_SHARE_TITLE "Quibbet" CACHE STRING "Share title")
set(QB_STORE_URL "" CACHE STRING "Address of the developer's store page")
configure_file(${CMAKE_SOURCE_DIR}/cmake/BuildSettings.h.in
               ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY)
