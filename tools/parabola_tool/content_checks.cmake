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

# Then, chapter by chapter, every normal level the content has.
foreach(chapter RANGE 1 15)
  set(chapter_levels "")
  math(EXPR first "12 * ${chapter} - 11")
  math(EXPR last "12 * ${chapter}")
  foreach(n RANGE ${first} ${last})
    if(EXISTS "${PARABOLA_CONTENT_DIR}/levels/Normal/Level ${n}.json")
      list(APPEND chapter_levels ${n})
    endif()
  endforeach()
  if(chapter_levels)
    string(REPLACE ";" "," chapter_levels "${chapter_levels}")
    add_test(NAME parabola_tool.solve_chapter_${chapter}
      COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:parabola-tool> -DGAME=$<TARGET_FILE:parabola>
        -DLEVELS=${chapter_levels} -DOUT=${CMAKE_BINARY_DIR}/solve-chapter-${chapter}
        -P ${CMAKE_CURRENT_LIST_DIR}/solve_and_replay.cmake)
    set_tests_properties(parabola_tool.solve_chapter_${chapter} PROPERTIES LABELS slow ENVIRONMENT "${solve_env}")
  endif()
endforeach()
