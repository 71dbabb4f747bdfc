# The renderer a phone uses: the gallery drawn through SDL's opengles2
# renderer (Mesa's EGL on llvmpipe under a virtual X server) into
# <build>/gallery/opengles2/, every shot compared with the software one.
# SDL's software blender divides by 256 where the GPU divides by 255 and
# rounds each translucent layer it stacks (veils, plates, shadows, tinted
# text), a few steps per channel in all; anything past that is a fault.
set(ZUMPEL_GLES2_TOLERANCE 8)
set(gles2_env SDL_RENDER_DRIVER=opengles2 SDL_VIDEO_X11_FORCE_EGL=1)

add_executable(shot_compare shot_compare.cpp)
zumpel_target_defaults(shot_compare)
target_link_libraries(shot_compare PRIVATE PkgConfig::SDL2)

add_test(NAME gallery_gles2
         COMMAND bash ${PROJECT_SOURCE_DIR}/tests/window/with_xvfb.sh $<TARGET_FILE:gallery_test>)
set_tests_properties(gallery_gles2 PROPERTIES TIMEOUT 600 FIXTURES_SETUP gallery_gles2
                                              ENVIRONMENT "LC_ALL=C.UTF-8;${gles2_env}")
add_test(NAME gallery_gles2_compare
         COMMAND shot_compare ${ZUMPEL_GLES2_TOLERANCE} ${CMAKE_BINARY_DIR}/gallery
                 ${CMAKE_BINARY_DIR}/gallery/opengles2)
set_tests_properties(gallery_gles2_compare PROPERTIES TIMEOUT 120 FIXTURES_REQUIRED "gallery_software;gallery_gles2")

add_test(NAME window_xvfb_gles2
         COMMAND bash ${PROJECT_SOURCE_DIR}/tests/window/with_xvfb.sh bash ${CMAKE_CURRENT_SOURCE_DIR}/window_gles2.sh
                 $<TARGET_FILE:zumpel> ${PROJECT_SOURCE_DIR}/tests/window/window_xvfb.sh)
set_tests_properties(window_xvfb_gles2 PROPERTIES TIMEOUT 120)
