# The real program on a private Xvfb: start-up, both windows at their sizes, a clean exit when the
# main window is closed; and the error box for a missing background before the prompt.
foreach(scenario start no-background)
  add_test(NAME e2e_smoke_${scenario}
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/smoke.sh $<TARGET_FILE:crumblet> ${PROJECT_SOURCE_DIR} ${scenario})
  set_tests_properties(e2e_smoke_${scenario} PROPERTIES LABELS e2e TIMEOUT 60)
endforeach()
