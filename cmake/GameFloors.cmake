# SPDX-License-Identifier: MIT
# The game's folders from the ground up, in the three libraries game/CMakeLists.txt builds.
# A folder includes only itself and the folders before it (cmake/CheckLayering.cmake), and a
# library compiles against its own headers and those of the libraries below it only.
set(GAME_CORE_FOLDERS kit xml data state rewards daily platform progress)
set(GAME_SCREEN_FOLDERS ui dialogs battle challenge twoplayer menus)
set(GAME_SHELL_FOLDERS shell)
set(GAME_FLOORS ${GAME_CORE_FOLDERS} ${GAME_SCREEN_FOLDERS} ${GAME_SHELL_FOLDERS})
