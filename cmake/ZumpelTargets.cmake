# Shared settings for every target of the project.

function(zumpel_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
  # No fused multiply-add: ARM compilers contract a * b + c by default, which
  # rounds differently from x86-64, so a replay would drift between processors.
  target_compile_options(${target} PUBLIC -ffp-contract=off)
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

# zumpel_runnable(VAR target): in VAR, a path that runs the target's
# executable from a test script. In a cross build that is a wrapper beside
# the tree that starts it under the emulator, as no binfmt handler is
# assumed; the wrapper also serves programs that a test spawns itself.
function(zumpel_runnable var target)
  if(CMAKE_CROSSCOMPILING)
    set(wrapper ${CMAKE_BINARY_DIR}/emulated/${target})
    file(GENERATE OUTPUT ${wrapper}
         CONTENT "#!/bin/sh\nexec ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${target}> \"$@\"\n"
         FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    set(${var} ${wrapper} PARENT_SCOPE)
  else()
    set(${var} $<TARGET_FILE:${target}> PARENT_SCOPE)
  endif()
endfunction()

# The driver and the save-fixture writer as test scripts run them.
zumpel_runnable(ZUMPEL_DRIVER zumpel)
zumpel_runnable(ZUMPEL_SAVE_FIXTURE save_fixture)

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
           COMMAND bash ${PROJECT_SOURCE_DIR}/tests/run_script.sh ${ZUMPEL_DRIVER} ${script} ${fixture})
  # Scripts check English texts, whatever the locale of the machine.
  set_tests_properties(${name} PROPERTIES TIMEOUT 300 ENVIRONMENT "LC_ALL=C.UTF-8")
endfunction()

# zumpel_add_script_tests(PREFIX prefix NAMES name ...)
# The scripts NAME.zs of the calling folder as script tests PREFIX_NAME.
# A script whose first lines hold "# fixture: NAME=VALUE ..." starts from
# that saved state (globals of the save files, written by the game's own
# writers; see tests/support/save_fixture.cpp). A NAME.after.zs beside it is
# run by a second launch on the same data directory, so it checks what the
# first run left on disk.
function(zumpel_add_script_tests)
  cmake_parse_arguments(ARG "" "PREFIX" "NAMES" ${ARGN})
  foreach(name ${ARG_NAMES})
    set(test ${ARG_PREFIX}_${name})
    set(script ${CMAKE_CURRENT_SOURCE_DIR}/${name}.zs)
    set(after ${CMAKE_CURRENT_SOURCE_DIR}/${name}.after.zs)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${script})
    file(STRINGS ${script} fixture_line REGEX "^# fixture:" LIMIT_COUNT 1)
    string(REGEX REPLACE "^# fixture: *" "" fields "${fixture_line}")
    separate_arguments(fields UNIX_COMMAND "${fields}")
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/fixtures/${name})
    add_test(NAME ${test}_fixture COMMAND save_fixture ${dir} ${fields})
    set_tests_properties(${test}_fixture PROPERTIES FIXTURES_SETUP ${test})
    if(EXISTS ${after})
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${after})
      add_test(NAME ${test}
               COMMAND bash ${PROJECT_SOURCE_DIR}/tests/support/run_relaunch.sh ${ZUMPEL_DRIVER} ${dir}
                       ${script} ${after})
    else()
      add_test(NAME ${test}
               COMMAND bash ${PROJECT_SOURCE_DIR}/tests/run_script.sh ${ZUMPEL_DRIVER} ${script} ${dir})
    endif()
    set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED ${test} TIMEOUT 300 ENVIRONMENT "LC_ALL=C.UTF-8")
  endforeach()
endfunction()
