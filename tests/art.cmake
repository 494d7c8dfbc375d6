# The pictures as drawn: sizes, transparency where the game needs it, colours.
add_executable(art_test art_test.cpp)
target_compile_definitions(art_test PRIVATE CRUMBLET_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")
target_link_libraries(art_test PRIVATE crumblet_assets GTest::gtest_main Qt6::Gui)
gtest_discover_tests(art_test)
