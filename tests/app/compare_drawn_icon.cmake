# Draws the icon afresh and compares it with the one in the repository, byte for byte.
execute_process(COMMAND ${PYTHON} ${SCRIPT} ${DRAWN} RESULT_VARIABLE drawn)
if(NOT drawn EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} failed: ${drawn}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${COMMITTED} ${DRAWN} RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "${COMMITTED} is not what ${SCRIPT} draws: run the script and commit its icon")
endif()
