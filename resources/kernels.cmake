# The OpenCL program source, joined at build time from its parts into the one
# file the engine loads as the resource ":/kernels/MP_calc.cl".
# Sets MP_OPENCL_RESOURCE to the compiled resource source for the library that
# carries it (Q_INIT_RESOURCE(kernels)).
include(${CMAKE_SOURCE_DIR}/resources/kernels_parts.cmake)
set(_mp_cl_dir ${CMAKE_BINARY_DIR}/resources)
set(MP_OPENCL_JOINED ${_mp_cl_dir}/kernels/MP_calc.cl)
string(REPLACE ";" "|" _mp_cl_parts "${MP_OPENCL_PARTS}")
add_custom_command(OUTPUT ${MP_OPENCL_JOINED}
  COMMAND ${CMAKE_COMMAND} "-DOUT=${MP_OPENCL_JOINED}" "-DPARTS=${_mp_cl_parts}"
          -P ${CMAKE_SOURCE_DIR}/resources/kernels_join.cmake
  DEPENDS ${MP_OPENCL_PARTS} ${CMAKE_SOURCE_DIR}/resources/kernels_join.cmake
  COMMENT "Joining the OpenCL program source"
  VERBATIM)
configure_file(${CMAKE_SOURCE_DIR}/resources/kernels.qrc.in ${_mp_cl_dir}/kernels.qrc COPYONLY)
qt6_add_resources(MP_OPENCL_RESOURCE ${_mp_cl_dir}/kernels.qrc)
