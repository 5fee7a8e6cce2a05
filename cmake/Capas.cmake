# zentoria_capa(<library> CARPETAS <folder>... FUENTES <source>... SOBRE <library>...)
#
# One layer of the code: a static library built from its sources on top of
# the layers it names. Its headers are reachable, as "<folder>/<name>.h", only
# from the library itself and from what links it: each layer gets an include
# tree of its own (links to its headers, sub-folders left out), never the
# source root, so a lower layer that includes a higher one's header fails to
# compile.
function(zentoria_capa nombre)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "CARPETAS;FUENTES;SOBRE")
  add_library(${nombre} STATIC ${arg_FUENTES})
  set_target_properties(${nombre} PROPERTIES POSITION_INDEPENDENT_CODE ON
                        CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${nombre} PUBLIC ${arg_SOBRE})

  set(raiz ${CMAKE_BINARY_DIR}/capas/${nombre})
  file(REMOVE_RECURSE ${raiz})
  foreach(carpeta IN LISTS arg_CARPETAS)
    file(GLOB cabeceras CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${carpeta}/*.h)
    file(MAKE_DIRECTORY ${raiz}/${carpeta})
    foreach(cabecera IN LISTS cabeceras)
      get_filename_component(fichero ${cabecera} NAME)
      file(CREATE_LINK ${cabecera} ${raiz}/${carpeta}/${fichero} SYMBOLIC)
    endforeach()
  endforeach()
  target_include_directories(${nombre} PUBLIC ${raiz})
endfunction()
