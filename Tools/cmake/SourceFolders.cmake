# Each library takes every source under its folder; CONFIGURE_DEPENDS makes the
# build re-check the glob, so adding a class needs no edit of any list.
function(kestu_add_folder_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_library(${name} STATIC ${sources} "${PROJECT_SOURCE_DIR}/Tools/cmake/Empty.cpp")
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}" "${PROJECT_BINARY_DIR}/Generated")
endfunction()
