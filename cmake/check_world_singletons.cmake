# Checks that every singleton of game/ is kept per world (run by ctest as layering.*): a
# `static ... Ref<T> Instance` would be one pointer for the whole process, shared by the worlds
# the solver runs on several threads at once. Singletons are `static inline engine::WorldRef<T>`.
# ROOT is the source tree.
cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE headers "${ROOT}/game/*.h")
set(problems "")
foreach(h ${headers})
  file(STRINGS "${h}" lines REGEX "static[^;(]*[^d]Ref<[^;(]*>[ \t]+Instance")
  foreach(line ${lines})
    file(RELATIVE_PATH rel "${ROOT}" "${h}")
    string(STRIP "${line}" line)
    string(APPEND problems "  ${rel}: ${line}\n")
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "singletons shared by every world (declare them engine::WorldRef<T>):\n${problems}")
endif()
message(STATUS "every singleton is kept per world")
