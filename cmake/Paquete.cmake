# Installation and the Debian package.
#
# `cmake --install` lays out, under one prefix, what the programs expect
# beside themselves: zentoria, zentoria-verify, libzentoria_engine.so, the
# settings folder PUB/ (with the two schemas), DOCUMENTACION/, the logo and
# the icon. The programs only read there, so the prefix may be read-only.
#
# With DESTDIR set (a staging root, as CPack uses) the system's share is laid
# out too: zentoria and zentoria-verify on the PATH, the menu entry and its
# icon. A plain `cmake --install --prefix DIR` leaves the system alone.

install(TARGETS zentoria zentoria-verify zentoria_engine RUNTIME DESTINATION . LIBRARY DESTINATION .)
install(DIRECTORY ${ZENTORIA_PUB_DIR} DESTINATION PUB)
install(FILES ${CMAKE_SOURCE_DIR}/data/DOCUMENTACION/versiones.txt DESTINATION DOCUMENTACION)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/shell/logo.svg ${CMAKE_SOURCE_DIR}/desktop/shell/zentoria.svg DESTINATION .)

set(ZENTORIA_FICHEROS_SISTEMA ${CMAKE_SOURCE_DIR}/desktop/shell)
install(CODE "set(_origen \"${ZENTORIA_FICHEROS_SISTEMA}\")")
install(CODE [[
  if(NOT "$ENV{DESTDIR}" STREQUAL "")
    file(MAKE_DIRECTORY "$ENV{DESTDIR}/usr/bin")
    foreach(_programa zentoria zentoria-verify)
      message(STATUS "Installing: $ENV{DESTDIR}/usr/bin/${_programa} -> ${CMAKE_INSTALL_PREFIX}/${_programa}")
      file(CREATE_LINK "${CMAKE_INSTALL_PREFIX}/${_programa}" "$ENV{DESTDIR}/usr/bin/${_programa}" SYMBOLIC)
    endforeach()
    # file(INSTALL) puts DESTDIR in front of these absolute folders itself.
    file(INSTALL DESTINATION "/usr/share/applications" TYPE FILE FILES "${_origen}/zentoria.desktop")
    file(INSTALL DESTINATION "/usr/share/icons/hicolor/scalable/apps" TYPE FILE FILES "${_origen}/zentoria.svg")
  endif()
]])

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zentoria)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Equipo de Zentoria <zentoria@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Verificador de remesas SEPA (Norma 19.14, Norma 34.14, pain.008 y pain.001)")
set(CPACK_PACKAGE_DESCRIPTION "Zentoria verifica los ficheros de pagos SEPA que las empresas entregan a su banco: \
Norma 19.14 y Norma 34.14 planas de la AEB y XML ISO 20022 pain.008.001.02 y pain.001.001.03. Incluye el \
programa de escritorio zentoria, con calculadoras de CCC, IBAN, NIF y del identificador de acreedor, y el \
verificador de línea de órdenes zentoria-verify.")
# Staged with DESTDIR, so that the system's share above is laid out too.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /opt/zentoria)
set(CPACK_PACKAGING_INSTALL_PREFIX /opt/zentoria)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# Libraries from Debian found by dpkg-shlibdeps (Qt, libxml2, the C++ runtime);
# the engine beside the programs is the package's own.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so no linked library names them: Qt's platform plugins
# and the helper process of the report's browser view.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6webenginecore6-bin")
include(CPack)
