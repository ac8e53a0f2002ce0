# What an install adds beside the program and the pictures, so that a desktop
# finds the game: the menu entry, the icon, the AppStream metainfo, the manual
# page and the documents; and the Debian package built from that install.
#
# A plain `cmake --install` uses the usual layout (<prefix>/bin,
# <prefix>/share/borivel/pictures). scripts/package asks for the one Debian's
# games use, with
#   -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games -DCMAKE_INSTALL_DATADIR=share/games
# which puts the program in /usr/games and the pictures, and so the
# compiled-in default of --data, in /usr/share/games/borivel/pictures.
# Everything below goes under share/ itself, where desktops look for it.

# Reverse-DNS under the .example top-level name, which is reserved and never
# given to anyone: the ID claims no one's domain.
set(BORIVEL_APP_ID example.borivel.game)
set(BORIVEL_PICTURES_DIR ${CMAKE_INSTALL_FULL_DATADIR}/borivel/pictures)
set(packaging_source ${PROJECT_SOURCE_DIR}/packaging)
set(packaging_out ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${packaging_out})
find_program(GZIP_PROGRAM gzip REQUIRED)

# The icon: one pixel source of ours, drawn as a scalable picture and as
# PNGs at whole multiples of its size, so every pixel stays sharp.
add_executable(icongen ${packaging_source}/icongen.cpp)
target_link_libraries(icongen PRIVATE borivel_platform)
set(icon_source ${packaging_source}/icon.txt)
set(icon_files "")
foreach(size 16 32 48 64 128 256)
  set(png ${packaging_out}/icons/${size}x${size}/${BORIVEL_APP_ID}.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${packaging_out}/icons/${size}x${size}
    COMMAND icongen ${icon_source} --png ${size} ${png}
    DEPENDS icongen ${icon_source}
    COMMENT "Drawing the ${size}x${size} icon"
    VERBATIM)
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps)
  list(APPEND icon_files ${png})
endforeach()
set(svg ${packaging_out}/icons/scalable/${BORIVEL_APP_ID}.svg)
add_custom_command(
  OUTPUT ${svg}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${packaging_out}/icons/scalable
  COMMAND icongen ${icon_source} --svg ${svg}
  DEPENDS icongen ${icon_source}
  COMMENT "Drawing the scalable icon"
  VERBATIM)
install(FILES ${svg} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps)

# The menu entry and the manual page name the folders of this install.
configure_file(${packaging_source}/borivel.desktop.in ${packaging_out}/${BORIVEL_APP_ID}.desktop @ONLY)
configure_file(${packaging_source}/borivel.6.in ${packaging_out}/borivel.6 @ONLY)

# Debian wants the manual page and the changelog compressed, without a
# timestamp so that the same sources give the same package.
set(gzipped "")
foreach(pair "${packaging_out}/borivel.6|borivel.6.gz" "${packaging_source}/changelog|changelog.gz")
  string(REPLACE "|" ";" pair ${pair})
  list(GET pair 0 input)
  list(GET pair 1 output)
  add_custom_command(
    OUTPUT ${packaging_out}/${output}
    COMMAND ${GZIP_PROGRAM} -9nc ${input} > ${packaging_out}/${output}
    DEPENDS ${input}
    COMMENT "Compressing ${output}")
  list(APPEND gzipped ${packaging_out}/${output})
endforeach()

add_custom_target(packaging_files ALL DEPENDS ${icon_files} ${svg} ${gzipped})

install(FILES ${packaging_out}/${BORIVEL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${packaging_source}/borivel.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo RENAME ${BORIVEL_APP_ID}.metainfo.xml)
install(FILES ${packaging_out}/borivel.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${packaging_source}/copyright ${packaging_out}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package: `cpack -G DEB` in a build configured as above.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME borivel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The BORIVEL developers <borivel@borivel.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "graphical text adventure in French")
set(CPACK_PACKAGE_DESCRIPTION "You inherit the papers of your uncle BORIVEL: from your home you go
through the town, an asylum and an airport to Africa, up a river, through
a forest and into a volcano, and back home with what he left you.

The screen is a four-colour picture of the room, a compass of its exits
and the objects you carry; you type commands in plain French and the game
answers letter by letter, with a key click.")
include(CPack)
