# Runs the picture generator into a scratch folder and checks that it gives
# the files committed in resources/ with the same sizes and pixels (the PNG
# bytes may differ with the encoder's version).
# -DGENERATOR=<program> -DCOMPARE=<picture comparer> -DEXPECTED=<resources folder> -DOUT=<scratch folder>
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
  execute_process(COMMAND ${COMPARE} ${OUT}/${name} ${EXPECTED}/${name}
                  RESULT_VARIABLE same ERROR_VARIABLE why)
  if(NOT same EQUAL 0)
    string(STRIP "${why}" why)
    list(APPEND differ "${name} (${why})")
  endif()
endforeach()
if(differ)
  message(FATAL_ERROR "regenerated pictures differ from resources/: ${differ}")
endif()
message(STATUS "${count} pictures match resources/")
