# The game as a page: borivel.js and borivel.wasm, with the pictures of a
# native build packed into borivel.data. Included by the top CMakeLists.txt
# when the compiler is emscripten; scripts/web drives it.
set(BORIVEL_WEB_PICTURES "" CACHE PATH "the pictures built by a native build (its build/pictures)")
if(NOT EXISTS "${BORIVEL_WEB_PICTURES}/c0100.cds")
  message(FATAL_ERROR "BORIVEL_WEB_PICTURES must name a folder of built pictures (c0100.cds...)")
endif()
file(GLOB WEB_PICTURE_FILES CONFIGURE_DEPENDS ${BORIVEL_WEB_PICTURES}/*.cds)

# No PNG files in a page: its screen is the canvas.
list(REMOVE_ITEM CORE_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/platform/png_io.cpp)
file(GLOB WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/platform/web/*.cpp)
add_executable(borivel ${CORE_SOURCES} ${ENTRY_SOURCES} ${WEB_SOURCES})
target_include_directories(borivel PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(borivel PRIVATE
  BORIVEL_WITH_WEB=1
  BORIVEL_VERSION="${PROJECT_VERSION}"
  BORIVEL_INSTALL_PICTURES="/pictures")
# The game ends through exceptions; its blocking loop waits on the page's
# promises through asyncify.
target_compile_options(borivel PRIVATE -fexceptions -Oz -flto)
target_link_options(borivel PRIVATE
  -fexceptions
  -Oz
  -flto
  -sMALLOC=emmalloc
  -sASYNCIFY=1
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  -sEXIT_RUNTIME=0
  -sEXPORTED_FUNCTIONS=_main,_borivel_cp437,_borivel_check_save,_borivel_room_words,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString,allocateUTF8
  -lidbfs.js
  --preload-file ${BORIVEL_WEB_PICTURES}@/pictures)
set_target_properties(borivel PROPERTIES SUFFIX ".js" LINK_DEPENDS "${WEB_PICTURE_FILES}")
