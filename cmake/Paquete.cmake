# Installation and the Debian packages.
#
# `cmake --install` lays out, under one prefix, what the programs expect
# beside themselves: zentoria-verify, libzentoria_engine.so and the settings
# folder PUB/ (with the two schemas); with the desktop program also zentoria,
# DOCUMENTACION/, the logo and the icon. The programs only read there, so the
# prefix may be read-only.
#
# With DESTDIR set (a staging root, as CPack uses) the system's share is laid
# out too: the programs on the PATH, zentoria-verify's manual page and bash
# completion, the menu entry and its icon. A plain
# `cmake --install --prefix DIR` leaves the system alone.

# Two components, one Debian package each: "verificador" (zentoria-verify) is
# the engine, the command-line verifier and the settings folder, without Qt,
# so a server installs it alone; "escritorio" (zentoria) is the desktop
# program on top of it.
install(TARGETS zentoria-verify zentoria_engine RUNTIME DESTINATION . COMPONENT verificador
        LIBRARY DESTINATION . COMPONENT verificador)
install(DIRECTORY ${ZENTORIA_PUB_DIR} DESTINATION PUB COMPONENT verificador)
install(CODE "set(_cliente \"${CMAKE_SOURCE_DIR}/client\")" COMPONENT verificador)
install(CODE [[
  if(NOT "$ENV{DESTDIR}" STREQUAL "")
    file(MAKE_DIRECTORY "$ENV{DESTDIR}/usr/bin" "$ENV{DESTDIR}/usr/share/man/man1")
    message(STATUS "Installing: $ENV{DESTDIR}/usr/bin/zentoria-verify -> ${CMAKE_INSTALL_PREFIX}/zentoria-verify")
    file(CREATE_LINK "${CMAKE_INSTALL_PREFIX}/zentoria-verify" "$ENV{DESTDIR}/usr/bin/zentoria-verify" SYMBOLIC)
    # Debian keeps its manual pages compressed, without a time stamp.
    message(STATUS "Installing: $ENV{DESTDIR}/usr/share/man/man1/zentoria-verify.1.gz")
    execute_process(COMMAND gzip -9 -n -c "${_cliente}/zentoria-verify.1"
                    OUTPUT_FILE "$ENV{DESTDIR}/usr/share/man/man1/zentoria-verify.1.gz" COMMAND_ERROR_IS_FATAL ANY)
    file(INSTALL DESTINATION "/usr/share/bash-completion/completions" TYPE FILE
         FILES "${_cliente}/completions/zentoria-verify")
  endif()
]] COMPONENT verificador)

if(ZENTORIA_DESKTOP)
  install(TARGETS zentoria RUNTIME DESTINATION . COMPONENT escritorio)
  install(FILES ${CMAKE_SOURCE_DIR}/data/DOCUMENTACION/versiones.txt DESTINATION DOCUMENTACION COMPONENT escritorio)
  install(FILES ${CMAKE_SOURCE_DIR}/desktop/shell/logo.svg ${CMAKE_SOURCE_DIR}/desktop/shell/zentoria.svg
          DESTINATION . COMPONENT escritorio)
  install(CODE "set(_origen \"${CMAKE_SOURCE_DIR}/desktop/shell\")" COMPONENT escritorio)
  install(CODE [[
    if(NOT "$ENV{DESTDIR}" STREQUAL "")
      file(MAKE_DIRECTORY "$ENV{DESTDIR}/usr/bin")
      message(STATUS "Installing: $ENV{DESTDIR}/usr/bin/zentoria -> ${CMAKE_INSTALL_PREFIX}/zentoria")
      file(CREATE_LINK "${CMAKE_INSTALL_PREFIX}/zentoria" "$ENV{DESTDIR}/usr/bin/zentoria" SYMBOLIC)
      # file(INSTALL) puts DESTDIR in front of these absolute folders itself.
      file(INSTALL DESTINATION "/usr/share/applications" TYPE FILE FILES "${_origen}/zentoria.desktop")
      file(INSTALL DESTINATION "/usr/share/icons/hicolor/scalable/apps" TYPE FILE FILES "${_origen}/zentoria.svg")
    endif()
  ]] COMPONENT escritorio)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zentoria)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Equipo de Zentoria <zentoria@localhost>")
# Staged with DESTDIR, so that the system's share above is laid out too.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /opt/zentoria)
set(CPACK_PACKAGING_INSTALL_PREFIX /opt/zentoria)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# Libraries from Debian found by dpkg-shlibdeps (Qt, libxml2, the C++ runtime).
# The engine is zentoria-verify's own: the desktop program's dependency on it
# is the package dependency below, and dpkg-shlibdeps finds it in the tree.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/bin)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_VERIFICADOR_PACKAGE_NAME zentoria-verify)
set(CPACK_DEBIAN_VERIFICADOR_DESCRIPTION "Verificador de remesas SEPA de línea de órdenes
 zentoria-verify verifica los ficheros de pagos SEPA que las empresas entregan
 a su banco: Norma 19.14 y Norma 34.14 planas de la AEB y XML ISO 20022
 pain.008.001.02 y pain.001.001.03. Incluye el motor de verificación y su
 carpeta de ajustes; no necesita entorno gráfico.")
set(CPACK_DEBIAN_ESCRITORIO_PACKAGE_NAME zentoria)
set(CPACK_DEBIAN_ESCRITORIO_DESCRIPTION "Verificador de remesas SEPA, programa de escritorio
 zentoria verifica los ficheros de pagos SEPA (Norma 19.14, Norma 34.14,
 pain.008 y pain.001) y muestra su informe, con calculadoras de CCC, IBAN,
 NIF y del identificador de acreedor. El motor y zentoria-verify vienen en el
 paquete zentoria-verify.")
# Loaded at run time, so no linked library names them: Qt's platform plugins
# and the helper process of the report's browser view.
set(CPACK_DEBIAN_ESCRITORIO_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6webenginecore6-bin")
set(CPACK_COMPONENTS_ALL verificador)
if(ZENTORIA_DESKTOP)
  list(APPEND CPACK_COMPONENTS_ALL escritorio)
endif()
include(CPack)
cpack_add_component(verificador)
cpack_add_component(escritorio DEPENDS verificador)
