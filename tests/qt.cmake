# The Qt layers, with QtTest on the offscreen platform.
function(crumblet_qt_test name)
  add_executable(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE Qt6::Test Qt6::Widgets)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS qt TIMEOUT 60)
endfunction()

# The windows' layouts and what they show of the state.
crumblet_qt_test(qt_windows_test qt_windows_test.cpp)
target_link_libraries(qt_windows_test PRIVATE crumblet_mainwindow crumblet_status crumblet_test_support)

# Modal boxes keep every game timer ticking, on the real clock.
crumblet_qt_test(modal_ticks_test modal_ticks_test.cpp)
target_link_libraries(modal_ticks_test PRIVATE crumblet_app)

# The shop window's layout.
crumblet_qt_test(shop_window_test shop_window_test.cpp)
target_link_libraries(shop_window_test PRIVATE crumblet_shop)
