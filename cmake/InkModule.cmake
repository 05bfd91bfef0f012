# One engine or game folder is one module: a static library named ink_<name>, reached by
# consumers as ink::<name>. Consumers get the whole archive, so components that register
# themselves by name (and are only ever created from level files) are never dropped by the linker.
function(ink_add_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  set(impl ink_${name})
  add_library(${impl} STATIC ${ARG_SOURCES})
  target_include_directories(${impl} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${impl} PRIVATE -Wall -Wextra)
  target_link_libraries(${impl} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE_DEPENDS})
  add_library(ink::${name} INTERFACE IMPORTED GLOBAL)
  target_link_libraries(ink::${name} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${impl}>")
endfunction()

# A GoogleTest executable whose cases CTest lists one by one.
function(ink_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} ink_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "INK_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
