# Shared settings for every target of the project.

function(zumpel_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  if(ZUMPEL_SANITIZE)
    target_compile_options(${target} PUBLIC -fsanitize=address,undefined -fno-omit-frame-pointer
                                            -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
  if(ZUMPEL_TSAN)
    target_compile_options(${target} PUBLIC -fsanitize=thread)
    target_link_options(${target} PUBLIC -fsanitize=thread)
  endif()
endfunction()

# zumpel_add_test(name SOURCES a_test.cpp ... LIBS lib ...)
# One GoogleTest executable per module, registered with ctest and a timeout.
function(zumpel_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  zumpel_target_defaults(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE ZUMPEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             ZUMPEL_BINARY_DIR="${PROJECT_BINARY_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT 300)
endfunction()

# zumpel_add_script_test(name SCRIPT file.zs [FIXTURE dir])
# A headless script run by the driver on a fresh data directory; the
# script's expect lines are its assertions.
function(zumpel_add_script_test name)
  cmake_parse_arguments(ARG "" "SCRIPT;FIXTURE" "" ${ARGN})
  get_filename_component(script "${ARG_SCRIPT}" ABSOLUTE)
  set(fixture "")
  if(ARG_FIXTURE)
    get_filename_component(fixture "${ARG_FIXTURE}" ABSOLUTE)
  endif()
  add_test(NAME ${name}
           COMMAND bash ${PROJECT_SOURCE_DIR}/tests/run_script.sh $<TARGET_FILE:zumpel> ${script} ${fixture})
  set_tests_properties(${name} PROPERTIES TIMEOUT 300)
endfunction()
