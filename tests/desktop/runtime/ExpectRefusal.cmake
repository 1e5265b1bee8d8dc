# Runs casefile with ARGS (a ;-list) and passes when it exits with code 2 and
# its error output names NAMED: a refused start must say what to fix.
#   cmake -DCASEFILE=<binary> -DARGS=<a;b;c> -DNAMED=<text> -P ExpectRefusal.cmake
# CLEAN_DIR, if given, is removed first, so an earlier run leaves nothing behind.
if(DEFINED CLEAN_DIR)
  file(REMOVE_RECURSE "${CLEAN_DIR}")
endif()
if(DEFINED SETUP_FILE)
  file(WRITE "${SETUP_FILE}" "${SETUP_TEXT}\n")
endif()
execute_process(COMMAND "${CASEFILE}" ${ARGS}
  RESULT_VARIABLE code ERROR_VARIABLE errors OUTPUT_VARIABLE output TIMEOUT 60)
if(NOT code EQUAL 2)
  message(FATAL_ERROR "expected exit code 2, got ${code}\n${errors}")
endif()
# NAMED may be a list: the file and the field, say.
foreach(name IN LISTS NAMED)
  string(FIND "${errors}" "${name}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the error does not name ${name}:\n${errors}")
  endif()
endforeach()
