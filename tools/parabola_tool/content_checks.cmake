# The content checks ./test runs through the tool itself.
add_test(NAME parabola_tool.validate_all_templates COMMAND parabola-tool validate)

if(NOT TARGET parabola)
  return()
endif()
set(solve_env "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")

# A level is solved and its winning replay wins again when the game plays it; slow (thousands of
# throws), so only the Release pass runs these. First on a fixture level with the game's own cup.
add_test(NAME parabola_tool.solve_fixture_and_replay
  COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:parabola-tool> -DGAME=$<TARGET_FILE:parabola> -DLEVELS=4
    -DOUT=${CMAKE_BINARY_DIR}/solve-fixture -DCONTENT=${PARABOLA_CONTENT_DIR}
    -DFIXTURE_LEVELS=${CMAKE_CURRENT_LIST_DIR}/testdata/levels -P ${CMAKE_CURRENT_LIST_DIR}/solve_and_replay.cmake)
set_tests_properties(parabola_tool.solve_fixture_and_replay PROPERTIES LABELS slow ENVIRONMENT "${solve_env}")

# Then every chapter-1 level the content has.
set(chapter_1_levels "")
foreach(n RANGE 1 12)
  if(EXISTS "${PARABOLA_CONTENT_DIR}/levels/Normal/Level ${n}.json")
    list(APPEND chapter_1_levels ${n})
  endif()
endforeach()
if(chapter_1_levels)
  string(REPLACE ";" "," chapter_1_levels "${chapter_1_levels}")
  add_test(NAME parabola_tool.solve_chapter_1
    COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:parabola-tool> -DGAME=$<TARGET_FILE:parabola>
      -DLEVELS=${chapter_1_levels} -DOUT=${CMAKE_BINARY_DIR}/solve-chapter-1
      -P ${CMAKE_CURRENT_LIST_DIR}/solve_and_replay.cmake)
  set_tests_properties(parabola_tool.solve_chapter_1 PROPERTIES LABELS slow ENVIRONMENT "${solve_env}")
endif()
