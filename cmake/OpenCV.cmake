# SPDX-License-Identifier: MIT
# OpenCV's modules the photo levels use, from Debian's libopencv-*-dev (scripts/install-deps.sh),
# as the target qb_opencv. Those packages carry no CMake or pkg-config file of their own.
if(NOT TARGET qb_opencv)
  find_path(OPENCV_INCLUDE_DIR opencv2/photo.hpp PATH_SUFFIXES opencv4 REQUIRED)
  add_library(qb_opencv INTERFACE)
  target_include_directories(qb_opencv SYSTEM INTERFACE ${OPENCV_INCLUDE_DIR})
  foreach(module core imgproc imgcodecs photo)
    find_library(OPENCV_${module}_LIBRARY opencv_${module} REQUIRED)
    target_link_libraries(qb_opencv INTERFACE ${OPENCV_${module}_LIBRARY})
  endforeach()
endif()
