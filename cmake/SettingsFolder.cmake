# Lays out the engine's settings folder beside the programs: the committed
# catalogues and reference tables, the two 2009 ISO 20022 schemas, which are
# extracted from a Debian package and never committed, and the two 2019 ones,
# carried unchanged in data/xsd and checked against their published checksums.
set(ZENTORIA_XSD_CACHE ${CMAKE_SOURCE_DIR}/.cache/xsd CACHE PATH "Where the extracted ISO 20022 schemas are kept")
set(_xsds pain.008.001.02.xsd pain.001.001.03.xsd)

foreach(_xsd IN LISTS _xsds)
  if(NOT EXISTS ${ZENTORIA_XSD_CACHE}/${_xsd})
    execute_process(COMMAND ${CMAKE_SOURCE_DIR}/scripts/extract-schemas.sh ${ZENTORIA_XSD_CACHE}
                    RESULT_VARIABLE _rc)
    if(NOT _rc EQUAL 0)
      message(WARNING "Could not extract the ISO 20022 schemas; XML verification will report a missing schema")
    endif()
    break()
  endif()
endforeach()

file(GLOB _pub_data CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/PUB/*)
set(_pub_outputs)
foreach(_src IN LISTS _pub_data)
  get_filename_component(_name ${_src} NAME)
  add_custom_command(OUTPUT ${ZENTORIA_PUB_DIR}${_name}
                     COMMAND ${CMAKE_COMMAND} -E copy_if_different ${_src} ${ZENTORIA_PUB_DIR}${_name}
                     DEPENDS ${_src} VERBATIM)
  list(APPEND _pub_outputs ${ZENTORIA_PUB_DIR}${_name})
endforeach()
foreach(_xsd IN LISTS _xsds)
  if(EXISTS ${ZENTORIA_XSD_CACHE}/${_xsd})
    add_custom_command(OUTPUT ${ZENTORIA_PUB_DIR}${_xsd}
                       COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ZENTORIA_XSD_CACHE}/${_xsd} ${ZENTORIA_PUB_DIR}${_xsd}
                       DEPENDS ${ZENTORIA_XSD_CACHE}/${_xsd} VERBATIM)
    list(APPEND _pub_outputs ${ZENTORIA_PUB_DIR}${_xsd})
  endif()
endforeach()
set(_xsds_2019 "pain.008.001.08.xsd=3b2efe2239fceea22b17eb980df58c8b80db7322cf7781f8fd64ee8d17696210"
               "pain.001.001.09.xsd=05440a7e84f695e7dbc6677082f43623cd7393881b76a5e8d648ae21d7d728e3")
foreach(_par IN LISTS _xsds_2019)
  string(REPLACE "=" ";" _par "${_par}")
  list(GET _par 0 _xsd)
  list(GET _par 1 _esperado)
  set(_src ${CMAKE_SOURCE_DIR}/data/xsd/${_xsd})
  # An edited copy reconfigures the tree, and so is checked again.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_src})
  file(SHA256 ${_src} _suma)
  if(NOT _suma STREQUAL _esperado)
    message(FATAL_ERROR "${_src} is not the official schema (sha256 ${_suma}, expected ${_esperado})")
  endif()
  add_custom_command(OUTPUT ${ZENTORIA_PUB_DIR}${_xsd}
                     COMMAND ${CMAKE_COMMAND} -E copy_if_different ${_src} ${ZENTORIA_PUB_DIR}${_xsd}
                     DEPENDS ${_src} VERBATIM)
  list(APPEND _pub_outputs ${ZENTORIA_PUB_DIR}${_xsd})
endforeach()
add_custom_target(zentoria_pub ALL DEPENDS ${_pub_outputs})
