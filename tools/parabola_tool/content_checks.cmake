# The content checks ./test runs through the tool itself.
add_test(NAME parabola_tool.validate_all_templates COMMAND parabola-tool validate)
