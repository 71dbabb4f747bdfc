# cmake -DPACK=DIR -P check_assets.cmake: fails unless DIR holds a generated pack.
if(NOT EXISTS ${PACK}/testString.xml)
  message(FATAL_ERROR "no asset pack in ${PACK}: build the default tree first "
                      "(cmake --preset default && cmake --build --preset default)")
endif()
