# vantoro_add_subdirectories(): adds every folder under the current source
# folder that has a CMakeLists.txt, in name order, so a new test, tool or
# benchmark folder needs no line anywhere else. Only folders are looked up
# here; every target still lists its own sources.
function(vantoro_add_subdirectories)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
