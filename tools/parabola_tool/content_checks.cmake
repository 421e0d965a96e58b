# The content checks ./test runs through the tool itself.
add_test(NAME parabola_tool.validate_all_templates COMMAND parabola-tool validate)

# Every chapter-1 level is solved, and each winning replay wins again when the game plays it.
# Slow: it plays thousands of throws, so only the Release pass runs it.
set(chapter_1_levels "")
foreach(n RANGE 1 12)
  if(EXISTS "${PARABOLA_CONTENT_DIR}/levels/Normal/Level ${n}.json")
    list(APPEND chapter_1_levels ${n})
  endif()
endforeach()
if(chapter_1_levels AND TARGET parabola)
  string(REPLACE ";" "," chapter_1_levels "${chapter_1_levels}")
  add_test(NAME parabola_tool.solve_chapter_1
    COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:parabola-tool> -DGAME=$<TARGET_FILE:parabola>
      -DLEVELS=${chapter_1_levels} -DOUT=${CMAKE_BINARY_DIR}/solve-chapter-1
      -P ${CMAKE_CURRENT_LIST_DIR}/solve_and_replay.cmake)
  set_tests_properties(parabola_tool.solve_chapter_1 PROPERTIES LABELS slow
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endif()
