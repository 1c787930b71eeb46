# Every journeys/**/NAME.play is a test: one for each frame rate on its "# rates:" line, if it has
# one. It runs in a folder of its own under journeys/ in the build folder, where its shots stay.
set(journeys ${CMAKE_CURRENT_SOURCE_DIR}/journeys)
file(GLOB_RECURSE scripts CONFIGURE_DEPENDS RELATIVE ${journeys} ${journeys}/*.play)

function(add_journey name)
  set(folder ${PROJECT_BINARY_DIR}/journeys/${name})
  file(MAKE_DIRECTORY ${folder})
  add_test(NAME journey/${name} COMMAND playtest ${ARGN} WORKING_DIRECTORY ${folder})
endfunction()

foreach(script ${scripts})
  set(file ${journeys}/${script})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  string(REGEX REPLACE "\\.play$" "" name ${script})
  file(STRINGS ${file} line REGEX "^# rates:")
  string(REGEX MATCHALL "[0-9]+" rates "${line}")
  if(NOT rates)
    add_journey(${name} ${file})
  endif()
  foreach(rate ${rates})
    add_journey(${name}@${rate} --rate ${rate} ${file})
  endforeach()
endforeach()
