# Every header compiles on its own: one generated file per header includes it (twice, for its guard) with
# none of our headers before it, and all of them compile as one object library, part of the normal build.
# A header that leans on what a unity batch or an earlier include happened to bring in fails here. No
# batches and no linking; the shared precompiled header (standard library, Qt, GoogleTest) stays, as in every
# build of the project, which keeps the check to a few seconds of each core per hundred headers, and the
# compile cache serves every unchanged header.
function(vit_header_check)
  set(rooms platform foundation returndata calculation jaarstukken print documents xbrl sending sendprogram
      returns tools framework mainwindow app)
  if(TARGET vit_bench)
    list(APPEND rooms bench)
  endif()
  set(headers "")
  foreach(room ${rooms})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${room}/*.h)
    list(APPEND headers ${found})
  endforeach()
  if(NOT VIT_TESTS)
    list(FILTER headers EXCLUDE REGEX "(^|/)tests/")
  endif()
  list(SORT headers)

  set(dir ${CMAKE_BINARY_DIR}/header_check)
  set(units "")
  foreach(header ${headers})
    string(REGEX REPLACE "[/.]" "_" unit ${header})
    file(CONFIGURE OUTPUT ${dir}/${unit}.cpp CONTENT "#include \"${header}\"\n#include \"${header}\"\n" @ONLY)
    list(APPEND units ${dir}/${unit}.cpp)
  endforeach()

  add_library(vit_header_check OBJECT ${units})
  set_target_properties(vit_header_check PROPERTIES UNITY_BUILD OFF AUTOMOC OFF)
  # Every library's include folders and definitions; the build waits for the generated headers.
  set(deps vitrt vitqt vitrtf pdfview foundation foundation_ui returndata calculation jaarstukken print_state
      print print_capture print_qt documents xbrl sending sending_qt sendprogram returns returns_qt tools tools_qt
      framework mainwindow_dialogen mainwindow xbrl_testsupport framework_testhulp vitqt_testmain vit_testpaths)
  foreach(dep ${deps})
    if(TARGET ${dep})
      target_link_libraries(vit_header_check PRIVATE ${dep})
    endif()
  endforeach()
  if(VIT_TESTS)
    target_link_libraries(vit_header_check PRIVATE GTest::gtest GTest::gmock Qt6::Test)
  endif()
  if(TARGET vit_bench)
    target_link_libraries(vit_header_check PRIVATE benchmark::benchmark)
  endif()
  if(VIT_TESTS)
    vit_pch(vit_header_check QT TEST)
  else()
    vit_pch(vit_header_check QT)
  endif()
endfunction()
