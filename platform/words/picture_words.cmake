# Gathers the words of every picture into a table of the game:
#     cmake -DART=DIR -DOUT=FILE.cpp -P picture_words.cmake
# Each art/<region>/<name>.pic gives its picture's place and size (its crop
# line); each art/<region>/descriptions.txt gives words: a picture's name, a
# blank and its words on one line, a line that begins with a blank going on
# with the one before, # starting a comment. A script of CMake's own, so
# that a build for another machine (the browser's) makes the same table.
file(GLOB pictures ${ART}/*/*.pic)
file(GLOB descriptions ${ART}/*/descriptions.txt)
list(SORT pictures)
list(SORT descriptions)

set(names "")
foreach(picture ${pictures})
  get_filename_component(name ${picture} NAME_WE)
  string(TOLOWER ${name} name)
  file(STRINGS ${picture} crop REGEX "^crop +[0-9]+ +[0-9]+ +[0-9]+ +[0-9]+" LIMIT_COUNT 1)
  if(NOT crop)
    message(FATAL_ERROR "${picture}: no crop line")
  endif()
  string(REGEX MATCHALL "[0-9]+" numbers "${crop}")
  string(REPLACE ";" ", " place_${name} "${numbers}")
  list(APPEND names ${name})
endforeach()

# A semicolon would split CMake's lists: it travels as another byte.
string(ASCII 1 semicolon)
# Reads the files of one language into the variables PREFIX_<name>.
macro(read_descriptions files prefix)
  foreach(description ${files})
    file(READ ${description} text)
    string(REPLACE ";" "${semicolon}" text "${text}")
    string(REPLACE "\r" "" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(last "")
    foreach(line IN LISTS lines)
      if(line MATCHES "^#" OR line MATCHES "^[ \t]*$")
        continue()
      endif()
      if(line MATCHES "^[ \t]+(.*)$")
        if(NOT last)
          message(FATAL_ERROR "${description}: a continued line with nothing before it: ${line}")
        endif()
        string(STRIP "${CMAKE_MATCH_1}" more)
        set(${prefix}_${last} "${${prefix}_${last}} ${more}")
        continue()
      endif()
      if(NOT line MATCHES "^([^ \t]+)[ \t]+(.+)$")
        message(FATAL_ERROR "${description}: a picture name without words: ${line}")
      endif()
      string(TOLOWER "${CMAKE_MATCH_1}" name)
      string(STRIP "${CMAKE_MATCH_2}" words)
      if(NOT DEFINED place_${name})
        message(FATAL_ERROR "${description}: no picture ${name} in ${ART}")
      endif()
      if(DEFINED ${prefix}_${name})
        message(FATAL_ERROR "${description}: ${name} has words twice")
      endif()
      set(${prefix}_${name} "${words}")
      set(last ${name})
    endforeach()
  endforeach()
endmacro()
file(GLOB english_descriptions ${ART}/*/descriptions.en.txt)
list(SORT english_descriptions)
read_descriptions("${descriptions}" words)
read_descriptions("${english_descriptions}" english)
# A picture in English (c0900e) has the words of the picture it stands for.
foreach(name ${names})
  if(name MATCHES "^(.*[0-9])e$")
    set(base ${CMAKE_MATCH_1})
  else()
    set(base "")
  endif()
  if(base AND DEFINED place_${base})
    if(NOT DEFINED words_${name})
      set(words_${name} "${words_${base}}")
    endif()
    if(NOT DEFINED english_${name})
      set(english_${name} "${english_${base}}")
    endif()
  endif()
endforeach()

set(table "")
list(SORT names)
list(LENGTH names count)
foreach(name ${names})
  set(words "${words_${name}}")
  set(english "${english_${name}}")
  string(REPLACE "${semicolon}" ";" words "${words}")
  string(REPLACE "${semicolon}" ";" english "${english}")
  string(FIND "${words}${english}" ")~\"" bad)
  if(NOT bad EQUAL -1)
    message(FATAL_ERROR "the words of ${name} hold )~\"")
  endif()
  string(APPEND table "    {\"${name}\", ${place_${name}}, R\"~(${words})~\", R\"~(${english})~\"},\n")
endforeach()

file(WRITE ${OUT} "// Made by platform/words/picture_words.cmake from art/: edit the descriptions there.
#include <cstddef>

#include \"platform/words/descriptions.h\"

namespace platform {
extern const PictureWords PictureWordsTable[];
extern const std::size_t PictureWordsCount;
const PictureWords PictureWordsTable[] = {
${table}};
const std::size_t PictureWordsCount = ${count};
}  // namespace platform
")
