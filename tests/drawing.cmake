# The masked draw and whole frames, held against a literal reference of the raster construction.
add_library(crumblet_reference STATIC ${CMAKE_CURRENT_SOURCE_DIR}/reference/reference_draw.cpp)
target_include_directories(crumblet_reference PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/reference)
target_link_libraries(crumblet_reference PUBLIC crumblet_game)

add_executable(drawing_test
  ${CMAKE_CURRENT_SOURCE_DIR}/masked_draw_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/frame_pixels_test.cpp
)
target_link_libraries(drawing_test PRIVATE crumblet_reference crumblet_test_support crumblet_assets GTest::gtest_main)
gtest_discover_tests(drawing_test)
