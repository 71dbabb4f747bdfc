# A cross build replays every headless script of tests/ and whole bot games
# on the build machine's driver and on its own, and compares what both print
# (replay_compare.sh).
set(ZUMPEL_HOST_BUILD ${PROJECT_SOURCE_DIR}/build CACHE PATH "The build machine's tree, whose driver is the reference")

# Scripts that need a harness of their own (a data directory that is a
# file, FIFOs for save files, a catalogue with a line cut out) run only as
# their own tests.
set(harnessed saves/unsaveable_data_dir.zs saves/fifos_in_place_of_save_files.zs tutorial/help_missing_line.zs)
file(GLOB_RECURSE scripts CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/tests/*.zs)
list(FILTER scripts EXCLUDE REGEX "\\.after\\.zs$")
list(REMOVE_ITEM scripts ${harnessed})
list(TRANSFORM scripts PREPEND ${PROJECT_SOURCE_DIR}/tests/)

# Whole bot games: NAME|SEED|the rows tapped on the missions screen (x,y x,y ...).
# The ranking row, then chapters 0..3 (rows from the top) and one of each
# chapter's sub-missions.
set(bot_games
  "ranking_1|1|240,484"
  "ranking_2|2|240,484"
  "ranking_3|3|240,484"
  "mission_0_0|4|240,398 240,544"
  "mission_1_2|5|240,312 240,372"
  "mission_2_4|6|240,226 240,200"
  "mission_3_0|7|240,140 240,544"
)
foreach(game ${bot_games})
  string(REPLACE "|" ";" fields "${game}")
  list(GET fields 0 name)
  list(GET fields 1 SEED)
  list(GET fields 2 rows)
  string(REPLACE " " "\nwait 0.3\ntap " ROWS "${rows}")
  string(REPLACE "," " " ROWS "tap ${ROWS}")
  configure_file(bot_game.zs.in ${CMAKE_CURRENT_BINARY_DIR}/bot_${name}.zs @ONLY)
  list(APPEND scripts ${CMAKE_CURRENT_BINARY_DIR}/bot_${name}.zs)
endforeach()

foreach(script ${scripts})
  file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR}/tests ${script})
  if(name MATCHES "^\\.\\.")
    get_filename_component(name ${script} NAME)
  endif()
  string(REGEX REPLACE "\\.zs$" "" name "${name}")
  string(REGEX REPLACE "^cross/" "" name "${name}")
  string(REPLACE "/" "_" name "${name}")
  add_test(NAME cross_${name}
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/replay_compare.sh ${ZUMPEL_HOST_BUILD}/zumpel ${ZUMPEL_DRIVER}
                   ${ZUMPEL_HOST_BUILD}/tests/support/save_fixture ${script})
  set_tests_properties(cross_${name} PROPERTIES TIMEOUT 300 ENVIRONMENT "LC_ALL=C.UTF-8" LABELS cross)
endforeach()
