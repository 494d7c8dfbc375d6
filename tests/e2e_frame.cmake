# The real program under Xvfb: one composed frame checked pixel by pixel against the pictures,
# the status window read through AT-SPI, and a clean exit when the main window is closed.
add_test(NAME e2e_frame_shot
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/frame_shot.sh $<TARGET_FILE:crumblet> ${PROJECT_SOURCE_DIR})
set_tests_properties(e2e_frame_shot PROPERTIES LABELS e2e TIMEOUT 90)
