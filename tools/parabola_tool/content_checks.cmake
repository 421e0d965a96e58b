# The content checks ./test runs through the tool itself.
if(EXISTS ${PARABOLA_CONTENT_DIR}/levels)
  add_test(NAME parabola_tool.validate_all_templates COMMAND parabola-tool validate)
endif()
