# Runs the picture generator into a scratch folder and checks that it gives
# exactly the files committed in resources/, byte for byte.
# -DGENERATOR=<program> -DEXPECTED=<resources folder> -DOUT=<scratch folder>
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${GENERATOR} ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "generator failed: ${rc}")
endif()

file(GLOB_RECURSE made RELATIVE ${OUT} ${OUT}/*.png)
file(GLOB_RECURSE kept RELATIVE ${EXPECTED} ${EXPECTED}/*.png)
list(SORT made)
list(SORT kept)
if(NOT made STREQUAL kept)
  message(FATAL_ERROR "generated files differ from resources/:\n made: ${made}\n kept: ${kept}")
endif()
list(LENGTH made count)
if(count EQUAL 0)
  message(FATAL_ERROR "generator wrote no pictures")
endif()

set(differ "")
foreach(name IN LISTS made)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${name} ${EXPECTED}/${name}
                  RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    list(APPEND differ ${name})
  endif()
endforeach()
if(differ)
  message(FATAL_ERROR "regenerated pictures differ from resources/: ${differ}")
endif()
message(STATUS "${count} pictures match resources/")
