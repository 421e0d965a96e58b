# Helpers shared by every folder's CMakeLists.

# Sources of a folder tree, without its tests and their helpers (test_*.cpp).
function(parabola_sources out dir)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER all EXCLUDE REGEX "_test\\.cpp$")
  list(FILTER all EXCLUDE REGEX "/test_[^/]*\\.cpp$")
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# One test program per folder that holds *_test.cpp files; each test becomes a ctest case.
# Libraries are linked whole, so that components registered by static initialisers are kept.
function(parabola_folder_tests prefix dir)
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${dir}/*_test.cpp)
  set(folders "")
  foreach(t ${tests})
    get_filename_component(d ${t} DIRECTORY)
    list(APPEND folders ${d})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  foreach(d ${folders})
    file(GLOB files CONFIGURE_DEPENDS ${d}/*_test.cpp ${d}/test_*.cpp)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${d})
    string(REPLACE "/" "_" name "${rel}")
    add_executable(test_${name} ${files})
    target_link_libraries(test_${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(test_${name} PRIVATE PARABOLA_CONTENT_DIR="${PARABOLA_CONTENT_DIR}"
      PARABOLA_TEST_DATA_DIR="${d}/testdata" PARABOLA_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
    set_target_properties(test_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    # Test names are gtest's own: a parameterised case is named by its index or by the name its
    # suite gives it, never by its printed value (a table row prints as its bytes, pointers
    # included, which change from build to build).
    gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
      # One value per property: test discovery splits a list value into separate arguments.
      PROPERTIES ENVIRONMENT SDL_VIDEODRIVER=offscreen ENVIRONMENT_MODIFICATION SDL_AUDIODRIVER=set:dummy)
  endforeach()
endfunction()

function(parabola_whole_archive target)
  foreach(lib ${ARGN})
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
  endforeach()
endfunction()
