# SPDX-License-Identifier: GPL-3.0-or-later
# cpack -G DEB in the build directory makes cramdeck_<version>_<arch>.deb.
set(CPACK_PACKAGE_NAME cramdeck)
set(CPACK_PACKAGE_VENDOR "The Cramdeck developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "flash-card trainer for quizzes written by a teacher")
# The extended description as Debian shows it: lines of at most 80 columns.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Cramdeck is a flash-card trainer for one machine shared by a class or a"
  "family. A teacher or parent writes quiz files of named lists of cards, each"
  "card with a question side and an answer side in rich text; students drill on"
  "them in plain or mixed order until every card has been answered correctly."
  ""
  "Typed answers can be graded by the program, cards answered wrongly come back"
  "in the same run, mistakes are recorded per student for runs over one's own"
  "mistakes, and a results report shows every student's score on every list."
  "A built-in editor formats the cards, and a password keeps students away from"
  "the teacher's options. Quiz files open from the file manager.")
set(CPACK_PACKAGE_CONTACT "The Cramdeck developers <cramdeck@cramdeck.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries the programs link against come from dpkg-shlibdeps; the SVG
# image and icon plugins are loaded at run time, so they are named here; so
# are the speech plugin and the dispatcher with its voices, which reading
# cards aloud loads and starts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
if(CRAMDECK_SPEECH)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS
         ", qt6-speech-speechd-plugin, speech-dispatcher, speech-dispatcher-espeak-ng")
endif()
# Qt's own texts (its dialogs' buttons) in the desktop's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libreoffice-writer")

# The documents every Debian package carries: its copyright and its
# changelog, compressed as for a native package.
set(doc ${CMAKE_INSTALL_DATADIR}/doc/cramdeck)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/../packaging/copyright DESTINATION ${doc})
set(changelog ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${changelog}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND gzip -9n -c ${CMAKE_CURRENT_LIST_DIR}/../packaging/changelog > ${changelog}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/../packaging/changelog VERBATIM)
add_custom_target(cramdeck_changelog ALL DEPENDS ${changelog})
install(FILES ${changelog} DESTINATION ${doc})
# The newest entry names the version being packaged.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../packaging/changelog newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^cramdeck \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog: the newest entry must be for ${PROJECT_VERSION}: ${newest}")
endif()

include(CPack)
