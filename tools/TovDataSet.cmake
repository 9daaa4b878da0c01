# tov_compile_dataset(TARGET name SOURCE dir OUTPUT dir)
#
# Compiles the data-set source folder SOURCE into OUTPUT with tovdata at build time, whenever a file
# of the source or tovdata itself changes, and then checks the result with `tovdata check`: a data
# set that the checker refuses fails the build. TARGET names the custom target that does both.
function(tov_compile_dataset)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "TARGET;SOURCE;OUTPUT" "")
  if(NOT arg_TARGET OR NOT arg_SOURCE OR NOT arg_OUTPUT)
    message(FATAL_ERROR "tov_compile_dataset needs TARGET, SOURCE and OUTPUT")
  endif()
  get_filename_component(source ${arg_SOURCE} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  get_filename_component(output ${arg_OUTPUT} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_BINARY_DIR})
  file(GLOB source_files CONFIGURE_DEPENDS ${source}/*)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${arg_TARGET}.dataset-stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND $<TARGET_FILE:tovdata> compile ${source} ${output}
    COMMAND $<TARGET_FILE:tovdata> check ${output}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS tovdata ${source_files}
    COMMENT "Compiling and checking the data set ${arg_TARGET}"
    VERBATIM)
  add_custom_target(${arg_TARGET} ALL DEPENDS ${stamp})
endfunction()
